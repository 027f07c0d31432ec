// A lone unit ("canmcnt" 0) whose own CAN address is not 0: the program reads a lone unit as CAN id 0, and so its
// modules, their information, the repair of its composition, its service date and the views all sit at CAN id 0,
// whichever unit its document names: its own address, another unit's restored onto it, or none. Over both links,
// in the view variant, and a save to the unit read back gives the same installation.
#include "ConfiguratorTestRig.h"
#include "MemberCounts.h"
#include "link/UsbHidConnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace ConfiguratorTestRig;

namespace {

const QString fixturePath = QStringLiteral(PELTO_TEST_DATA_DIR "/sim/lone-unit-can2.json");

// The service date the unit's parameters carry.
const QDate serviceDate(2025, 3, 14);

// The document a lone unit at CAN address canId writes of the fixture's modules and their default groups: what a
// restore of that unit puts onto another.
QByteArray documentOfLoneUnit(int canId)
{
    BatteryPacks packs(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    const char id = static_cast<char>(canId);
    modules.createModules(id, 0, { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM });
    QList<QSharedPointer<EventGroupModel>> defaults = Configuration::createDefaultEventGroups(modules.getModules(id));
    groups.addEventGroups(defaults);
    // A group with the control module's relay output, whose identifier names the unit too.
    auto shev = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
    shev->addSensor(
        modules.getModule(id, 0)->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
    shev->addActuator(modules.getModule(id, 0)->getActuator(EventGroupModel::SHEV, SensorActuator::RELAY_ONE));
    shev->addActuator(modules.getModule(id, 2)->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
    const QByteArray document = simulatedUnit(canId, 0, modules, groups, dataPoints).files.value("meta.txt");
    DataPointManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    ModuleManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
    return document;
}

// Every registered group member's CAN id.
QSet<int> memberCanIds()
{
    QSet<int> canIds;
    for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
        for (const auto& sensor : group->getSensors()) {
            canIds << int(sensor->canId());
        }
        for (const auto& actuator : group->getActuators()) {
            canIds << int(actuator->canId());
        }
    }
    return canIds;
}

// The registered units with their modules as "id:type", in the registry's order.
QMap<int, QStringList> registeredModules()
{
    QMap<int, QStringList> units;
    const auto all = ModuleManager::instance()->getAllModules();
    for (auto unit = all.cbegin(); unit != all.cend(); ++unit) {
        QStringList modules;
        for (const auto& model : unit.value()) {
            modules << QStringLiteral("%1:%2").arg(int(model->getModuleId())).arg(int(model->getType()));
        }
        units.insert(int(unit.key()), modules);
    }
    return units;
}

// Units and modules as one line each, for comparing with a readable difference.
QStringList describe(const QMap<int, QStringList>& units)
{
    QStringList lines;
    for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
        lines << QStringLiteral("unit %1: %2").arg(unit.key()).arg(unit.value().join(' '));
    }
    return lines;
}

bool readAgainAfterSaving(const QSignalSpy& spy)
{
    const QList<MetaModule::Status> seen = statuses(spy);
    return seen.contains(MetaModule::SAVING) && seen.lastIndexOf(MetaModule::LOADED) > seen.indexOf(MetaModule::SAVING);
}

} // namespace

class tst_LoneUnitAddress : public QObject
{
    Q_OBJECT

private slots:
    void readAsLoneUnit_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<int>("documentCanId"); // -1: the unit holds no document
        for (bool usb : { false, true }) {
            const char* link = usb ? "USB HID" : "TCP";
            QTest::addRow("%s, own document at address 2", link) << usb << 2;
            QTest::addRow("%s, document of unit 5 restored onto it", link) << usb << 5;
            QTest::addRow("%s, no document", link) << usb << -1;
        }
    }

    void readAsLoneUnit()
    {
        QFETCH(bool, usb);
        QFETCH(int, documentCanId);
        Rig rig;
        QString error;
        QVERIFY2(rig.unit.loadFixtureFile(fixturePath, &error), qPrintable(error));
        QCOMPARE(rig.unit.ownCanId(), 2);
        QCOMPARE(rig.unit.lastCanAddress(), 0);
        rig.unit.setRestartAwayMs(100);

        // The unit reports a third drive module that no document lists, and a service date.
        SimUnit unit = rig.unit.unit(2);
        QJsonObject parameters = QJsonDocument::fromJson(unit.files.value("sc.jsn")).object();
        QCOMPARE(parameters.value("canadr").toInt(), 2);
        QCOMPARE(parameters.value("canmcnt").toInt(), 0);
        QJsonArray rows = parameters.value("modconf").toArray();
        rows.append(rows.last());
        parameters.insert("modconf", rows);
        parameters.insert("srvtime", JsonInterpreter::packDateTime(QDateTime(serviceDate, QTime(0, 0))));
        unit.files.insert("sc.jsn", QJsonDocument(parameters).toJson(QJsonDocument::Compact));
        SimModule third = unit.modules.value(3);
        third.moduleId = 4;
        unit.modules.insert(4, third);
        if (documentCanId < 0) {
            unit.files.remove("meta.txt");
        } else if (documentCanId != 2) {
            unit.files.insert("meta.txt", documentOfLoneUnit(documentCanId));
        } else {
            // The unit's own SHEV group also drives the control module's relay output, named as the unit at address
            // 2 names it.
            QJsonObject stored = QJsonDocument::fromJson(unit.files.value("meta.txt")).object();
            QJsonArray groups = stored.value("eventGroupModels").toArray();
            for (auto it = groups.begin(); it != groups.end(); ++it) {
                QJsonObject group = (*it).toObject();
                if (group.value("type").toInt() != EventGroupModel::SHEV) {
                    continue;
                }
                QJsonArray actuators = group.value("actuators").toArray();
                actuators.append(QJsonObject { { "cId", 2 }, { "egT", 1 }, { "mId", 0 }, { "modT", 22 }, { "saT", 85 },
                    { "st8", 0 }, { "uiId", "85/2;0;1;1;4" }, { "func", 4 }, { "oId", 1 } });
                group.insert("actuators", actuators);
                *it = group;
            }
            stored.insert("eventGroupModels", groups);
            unit.files.insert("meta.txt", QJsonDocument(stored).toJson(QJsonDocument::Compact));
        }
        const QByteArray document = unit.files.value("meta.txt");
        if (documentCanId >= 0) {
            QCOMPARE(QJsonDocument::fromJson(document).object().value("cId").toInt(), documentCanId);
            QCOMPARE(QJsonDocument::fromJson(document).object().value("cCnt").toInt(), 0);
        }
        rig.unit.setUnit(unit);

        rig.hid->setPresent(usb);
        QVERIFY(rig.findUnit(ProductRegistry::KLV5200_PLUS_VIEW));
        QCOMPARE(qobject_cast<UsbHidConnection*>(ControllerConnection::shared()) != nullptr, usb);
        Configurator* plugin = rig.configurator.get();
        QSignalSpy shown(plugin, &Configurator::fillControlUnit);
        QSignalSpy events(
            plugin->getDevice(), QOverload<TvEvents::HardwareEvents, QVariant>::of(&Device::eventHappened));
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->initialize(true);
        QVERIFY(waitForLoaded(status));

        // One unit, at CAN id 0, with every module the unit reports; the one its document lacks is made there.
        const QStringList modules { "66:66", "65:3", "0:22", "1:2", "2:1", "3:1", "4:1" };
        QCOMPARE(describe(registeredModules()), describe({ { 0, modules } }));
        for (const auto& model : ModuleManager::instance()->getModules(0)) {
            if (model->getType() == Type::MM) {
                continue;
            }
            const QString name = QString::number(int(model->getModuleId()));
            QVERIFY2(
                model->getConfigItem(StandardModuleModel::FIRMWARE_VERSION).toString() == "2.3.5", qPrintable(name));
            QVERIFY2(model->getConfigItem(StandardModuleModel::HARDWARE_REVISION).toString() == "1", qPrintable(name));
        }
        // Its document is read, not refused and replaced by the unit's parameters.
        QVERIFY(plugin->getDevice()->refusedDocuments().isEmpty());
        bool partLoaded = false;
        for (const QList<QVariant>& event : events) {
            if (event.at(0).value<TvEvents::HardwareEvents>() == TvEvents::CONFIGURATION_PART_LOADED) {
                QCOMPARE(event.at(1).toInt(), 0);
                partLoaded = true;
            }
        }
        QVERIFY(partLoaded);
        if (documentCanId >= 0) {
            // The unit's own service date reaches its control module.
            const auto controlModule = ModuleManager::instance()->getModule(0, 0);
            QVERIFY(controlModule->getConfigItem(StandardModuleModel::CM_MAINTENANCE_ENABLED).toBool());
            QCOMPARE(controlModule->getConfigItem(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDateTime().date(),
                serviceDate);
            // The document's groups keep every member, on the unit read, the relay output among them.
            QCOMPARE(registeredMemberCounts(), memberCounts(document));
            bool relayHeld = false;
            for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
                for (const auto& actuator : group->getActuators()) {
                    relayHeld = relayHeld || actuator->type() == SensorActuator::RELAY_ONE;
                }
            }
            QVERIFY(relayHeld);
            QCOMPARE(memberCanIds(), QSet<int> { 0 });
        }

        // The view variant's overview: the unit at CAN id 0, and its tiles.
        QList<int> shownUnits;
        for (const QList<QVariant>& unitShown : shown) {
            QVERIFY(!unitShown.at(5).toBool());
            shownUnits << unitShown.at(0).toInt();
        }
        QCOMPARE(shownUnits, QList<int> { 0 });
        QSignalSpy tiles(plugin, &Configurator::createModulesInViewLicenseView);
        plugin->getModulesForOverview(0);
        QCOMPARE(tiles.size(), 1);
        QCOMPARE(tiles.first().at(0).toList().size(), modules.size());

        // Saved to the unit and read back: the same installation.
        const QMap<int, QStringList> before = registeredModules();
        const QStringList describedBefore = describeUnit(ModuleManager::instance(), EventGroupManager::instance(), 0);
        // The view variant reads the unit's clock once it is loaded; the save waits for that to end.
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        status.clear();
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        // The program reads the unit again once it is back from its restart.
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
        QCOMPARE(describe(registeredModules()), describe(before));
        QCOMPARE(describeUnit(ModuleManager::instance(), EventGroupManager::instance(), 0), describedBefore);
        QVERIFY(!ModuleManager::instance()
                     ->getModule(0, 4)
                     ->getConfigItem(StandardModuleModel::FIRMWARE_VERSION)
                     .toString()
                     .isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_LoneUnitAddress)
#include "tst_LoneUnitAddress.moc"
