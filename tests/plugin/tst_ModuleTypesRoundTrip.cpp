// Every module type the program has a model of, the CCC among them, in the first, middle and last place of a unit's
// modules, on a unit with and without a power module and on a lone unit at CAN address 0 and 2: read over TCP and
// USB HID, saved to the unit and read back, backed up and restored, saved to a "*.Q7" file and loaded. The same
// modules under the same ids, the same settings and the same group members come back each time, a relay output of
// the control module among the members. A type the program has no model of is refused, naming the unit and the
// type, on every way in: the unit's parameters over both links, and a stored configuration loaded, restored and
// imported.
#include "ConfiguratorTestRig.h"
#include "GeneratedInstallation.h"
#include "MemberCounts.h"
#include "SavedFileWaysIn.h"
#include "base/Bytes.h"
#include "base/Clock.h"
#include "base/FileManager.h"
#include "link/UsbHidConnection.h"
#include "plugin/SavedConfigurationFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

// Every further module type a unit can hold (the control unit and the power module have places of their own).
const QVector<int> knownTypes { Type::CM, Type::SM, Type::DM, Type::DMX, Type::WM, Type::RM6, Type::IMK, Type::IDM,
    Type::KXM, Type::ACVM, Type::ACDM, Type::CCC };

// The further modules turned by `shift`: over all shifts every type stands once first, once in the middle and once
// last.
QVector<int> turned(int shift)
{
    QVector<int> result;
    for (int i = 0; i < knownTypes.size(); ++i) {
        result << knownTypes.at((i + shift) % knownTypes.size());
    }
    return result;
}

QVector<int> unitTypes(bool powerModule, const QVector<int>& further)
{
    QVector<int> types { Type::MM };
    if (powerModule) {
        types << Type::PM;
    }
    return types + further;
}

// What the unit holds as "type:id": the control unit, the power module, the further modules from 0 in their order.
QStringList expectedModules(bool powerModule, const QVector<int>& further)
{
    QStringList modules { "66:66" };
    if (powerModule) {
        modules << "3:65";
    }
    for (int id = 0; id < further.size(); ++id) {
        modules << QStringLiteral("%1:%2").arg(further.at(id)).arg(id);
    }
    return modules;
}

QStringList registered(char canId)
{
    QStringList modules;
    for (const auto& model : ModuleManager::instance()->getModules(canId)) {
        modules << QStringLiteral("%1:%2").arg(int(model->getType())).arg(Bytes::signedByte(model->getModuleId()));
    }
    return modules;
}

// The control module's parameter file as the unit keeps it: one row for each of its further modules, of the module's
// type and its five words (0 where it has none), whatever the program would write of them.
QByteArray unitParameters(const QVector<QSharedPointer<StandardModuleModel>>& modules, int canId)
{
    QJsonObject parameters
        = QJsonDocument::fromJson(ModuleManager::buildCmParamsJson(modules, char(canId), 0, char(canId))).object();
    QJsonArray rows;
    for (const auto& module : modules) {
        if (module->getType() == Type::MM || module->getType() == Type::PM) {
            continue;
        }
        QJsonArray row { int(module->getType()) };
        const QVector<int> words = module->encodeParameterWords();
        for (int i = 0; i < 5; ++i) {
            row.append(words.value(i, 0));
        }
        rows.append(row);
    }
    parameters.insert("modconf", rows);
    return QJsonDocument(parameters).toJson(QJsonDocument::Compact);
}

constexpr int ventRuntime = 77;

// The lone unit at canId (0 or its own address) on the simulated unit: its modules, their default groups, a drive
// module's vent runtime set on every drive module, and a SHEV group of a break-glass unit, the control module's relay
// output and a drive line. Its document names the unit's own address, as a lone unit at that address writes it.
void simulateUnit(Rig& rig, int canId, const QVector<int>& types)
{
    BatteryPacks packs(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    const char id = static_cast<char>(canId);
    modules.createModules(id, 0, types);
    QList<QSharedPointer<EventGroupModel>> defaults = Configuration::createDefaultEventGroups(modules.getModules(id));
    groups.addEventGroups(defaults);
    QSharedPointer<StandardModuleModel> controlModule;
    QSharedPointer<StandardModuleModel> driveModule;
    for (const auto& module : modules.getModules(id)) {
        if (module->getType() == Type::CM) {
            controlModule = module;
        }
        if (module->getSpecificValues().contains(StandardModuleModel::DM_VENT_RUNTIME)) {
            module->setConfigItem(StandardModuleModel::DM_VENT_RUNTIME, ventRuntime, true);
            if (!driveModule) {
                driveModule = module;
            }
        }
    }
    auto shev = groups.createEventGroup(EventGroupModel::SHEV)->getModel();
    shev->setName(QStringLiteral("Relay and drive"));
    shev->addSensor(controlModule->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
    const SharedSensorActuator relay = controlModule->getActuator(EventGroupModel::SHEV, SensorActuator::RELAY_ONE);
    [&]() { QVERIFY(relay); }();
    shev->addActuator(relay);
    shev->addActuator(driveModule->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
    SimUnit unit = simulatedUnit(canId, 0, modules, groups, dataPoints);
    unit.files.insert(QStringLiteral("sc.jsn"), unitParameters(modules.getModules(id), canId));
    rig.unit.setUnit(unit);
    rig.unit.setInstallation(canId, 0);
    rig.unit.setRestartAwayMs(100);
    DataPointManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    ModuleManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
}

// The module types the unit's parameter file lists, in its order.
QVector<int> writtenRowTypes(const SimControlUnit& unit, int canId)
{
    QVector<int> types;
    const QJsonObject parameters = QJsonDocument::fromJson(unit.file(canId, "sc.jsn")).object();
    for (const QJsonValue& row : parameters.value("modconf").toArray()) {
        types << row.toArray().at(0).toInt();
    }
    return types;
}

// The shape of row k: every combination of link, power module and address comes round.
struct Shape
{
    bool usb;
    bool powerModule;
    int address;

    explicit Shape(int k)
        : usb(k % 2 == 1)
        , powerModule((k / 2) % 2 == 0)
        , address((k / 4) % 2 == 0 ? 0 : 2)
    {
    }

    QString describe() const
    {
        return QStringLiteral("%1, %2, lone unit at %3")
            .arg(usb ? "USB HID" : "TCP", powerModule ? "power module" : "no power module")
            .arg(address);
    }
};

// Waits until the device is idle and reads the unit as the load button does; empty once read, else what failed.
QString readAgain(Rig& rig, const QString& after)
{
    Configurator* plugin = rig.configurator.get();
    if (!QTest::qWaitFor([&] { return !plugin->getDevice()->isBusy(); }, 3 * chainTimeoutMs) || !rig.load()) {
        return after + ": not read back";
    }
    return QString();
}

QString difference(const QStringList& before, const QStringList& after, const QString& step)
{
    if (before == after) {
        return QString();
    }
    QStringList lines { step + ":" };
    for (const QString& line : after) {
        if (!before.contains(line)) {
            lines << "  now: " + line;
        }
    }
    for (const QString& line : before) {
        if (!after.contains(line)) {
            lines << "  was: " + line;
        }
    }
    return lines.join('\n');
}

} // namespace

class tst_ModuleTypesRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Documents carry the time they were written: a fixed clock makes two of them comparable.
        Clock::setSource([]() { return QDateTime(QDate(2026, 3, 1), QTime(10, 30)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }

    // Each row turns the further modules by one, so that every type stands once first, once in the middle and once
    // last; the rows take every link, power module and address in turn.
    void everyKnownType_data()
    {
        QTest::addColumn<int>("shift");
        for (int shift = 0; shift < knownTypes.size(); ++shift) {
            const QVector<int> further = turned(shift);
            QTest::addRow("first %s, middle %s, last %s, %s",
                qPrintable(StandardModuleModel::moduleTypeKey(further.first())),
                qPrintable(StandardModuleModel::moduleTypeKey(further.at(further.size() / 2))),
                qPrintable(StandardModuleModel::moduleTypeKey(further.last())), qPrintable(Shape(shift).describe()))
                << shift;
        }
    }

    void everyKnownType()
    {
        QFETCH(int, shift);
        const Shape shape(shift);
        const QVector<int> further = turned(shift);
        const QStringList expected = expectedModules(shape.powerModule, further);

        Rig rig;
        simulateUnit(rig, shape.address, unitTypes(shape.powerModule, further));
        const QByteArray document = rig.unit.file(shape.address, "meta.txt");
        QCOMPARE(QJsonDocument::fromJson(document).object().value("cId").toInt(), shape.address);
        rig.hid->setPresent(shape.usb);
        QVERIFY(rig.findUnit());
        QCOMPARE(qobject_cast<UsbHidConnection*>(ControllerConnection::shared()) != nullptr, shape.usb);
        Configurator* plugin = rig.configurator.get();

        // Read: the lone unit at CAN id 0, every module under its own id, every group with all its members.
        QString failed = readAgain(rig, "read");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(registered(0), expected);
        QCOMPARE(registeredMemberCounts(), memberCounts(document));
        for (const auto& module : ModuleManager::instance()->getModules(0)) {
            if (module->getSpecificValues().contains(StandardModuleModel::DM_VENT_RUNTIME)) {
                QCOMPARE(module->getConfigItem(StandardModuleModel::DM_VENT_RUNTIME).toInt(), ventRuntime);
            }
        }
        bool relayHeld = false;
        for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
            for (const auto& actuator : group->getActuators()) {
                QCOMPARE(int(actuator->canId()), 0);
                relayHeld = relayHeld || actuator->type() == SensorActuator::RELAY_ONE;
            }
        }
        QVERIFY(relayHeld);
        const QStringList read = GeneratedInstallation::canonical();

        // Saved to the unit: a row for every further module, in their order; read back as it was.
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariantList { false });
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#EndWritingRAWData"))
                || statuses(status).contains(MetaModule::SAVING_FAILED),
            3 * chainTimeoutMs);
        QVERIFY2(!statuses(status).contains(MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('\n')));
        QCOMPARE(writtenRowTypes(rig.unit, shape.address), further);
        failed = readAgain(rig, "saved");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(!texts(messages).contains(
                     QStringLiteral("#The module configuration was changed. All eventgroups are deleted.")),
            qPrintable(texts(messages).join('\n')));
        failed = difference(read, GeneratedInstallation::canonical(), "saved to the unit and read back");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        // A backup, restored onto the unit, and read back.
        QTemporaryDir dir;
        const QString backup = QUrl::fromLocalFile(dir.filePath("backup.Q7")).toString();
        plugin->saveConfigurationToFile(backup, false, true);
        QCOMPARE(SavedConfigurationFile::unitIds(FileManager::readSavedMap(backup)), QList<int> { 0 });
        QSignalSpy finished(plugin, &Configurator::finishedRestoreBackup);
        messages.clear();
        plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { backup });
        plugin->uiEventHappened(E::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
        QVERIFY(finished.wait(3 * chainTimeoutMs) || !finished.isEmpty());
        QVERIFY2(texts(messages).contains("#EndRestoreBackup"), qPrintable(texts(messages).join('\n')));
        QCOMPARE(writtenRowTypes(rig.unit, shape.address), further);
        failed = readAgain(rig, "restored");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        failed = difference(read, GeneratedInstallation::canonical(), "restored and read back");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        // Saved to a file and loaded.
        const QString saved = QUrl::fromLocalFile(dir.filePath("saved.Q7")).toString();
        plugin->saveConfigurationToFile(saved, false, false);
        status.clear();
        plugin->uiEventHappened(E::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, saved);
        QVERIFY(waitForLoaded(status));
        QCOMPARE(registered(0), expected);
        failed = difference(read, GeneratedInstallation::canonical(), "saved to a file and loaded");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // A type without a model in the unit's parameters, first, in the middle or last: the read ends naming the unit
    // and the type; no module of the unit is made, least of all a second control unit, and nothing is written. The
    // control unit and the power module have places of their own, never a row: a row of either is refused alike.
    void unknownTypeInTheParameters_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("place");
        int k = 0;
        for (int type : { 0, 9, 13, int(Type::PM), int(Type::MM) }) {
            for (int place : { 0, 1, 2 }) {
                QTest::addRow("type %d %s, %s", type,
                    place == 0       ? "first"
                        : place == 1 ? "in the middle"
                                     : "last",
                    qPrintable(Shape(k).describe()))
                    << k << type << place;
                ++k;
            }
        }
    }

    void unknownTypeInTheParameters()
    {
        QFETCH(int, shift);
        QFETCH(int, type);
        QFETCH(int, place);
        const Shape shape(shift);
        const QVector<int> further { Type::CM, Type::DM, Type::CCC };
        Rig rig;
        simulateUnit(rig, shape.address, unitTypes(shape.powerModule, further));
        QJsonObject parameters = QJsonDocument::fromJson(rig.unit.file(shape.address, "sc.jsn")).object();
        QJsonArray rows = parameters.value("modconf").toArray();
        rows.insert(place == 0 ? 0
                : place == 1   ? rows.size() / 2 + 1
                               : rows.size(),
            QJsonArray { type, 0, 0, 0, 0, 0 });
        parameters.insert("modconf", rows);
        rig.unit.setFile(shape.address, "sc.jsn", QJsonDocument(parameters).toJson(QJsonDocument::Compact));
        rig.hid->setPresent(shape.usb);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        rig.unit.clearRecords();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->initialize(false);
        const QString refusal = QStringLiteral("#UnitModuleTypeUnknown 0 %1").arg(type);
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(refusal), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(ModuleManager::instance()->getModules(0).isEmpty());
        for (const QByteArray& request : rig.unit.receivedRequests()) {
            QVERIFY2(!(request.size() >= 2 && quint8(request.at(0)) == 0x29 && quint8(request.at(1)) == 0x3F),
                "a file was written to the refused unit");
        }
    }

    // The second unit of an installation holds a type without a model, read after the first was read in full
    // (the second read of an installation, or the first): the read ends naming that unit and type, and a "Save to
    // unit" then writes nothing to any unit of the installation: without the refused unit the installation the
    // program holds is not the installation, and its write would tell the first unit it is alone.
    void unknownTypeInASecondUnit_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::newRow("first read") << false;
        QTest::newRow("read again") << true;
    }

    void unknownTypeInASecondUnit()
    {
        QFETCH(bool, readBefore);
        Rig rig;
        rig.simulateUnits({ { 1, { Type::MM, Type::PM, Type::CM, Type::DM } },
            { 2, { Type::MM, Type::PM, Type::CM, Type::CCC, Type::DM } } });
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        if (readBefore) {
            QVERIFY(rig.load());
        }
        QJsonObject parameters = QJsonDocument::fromJson(rig.unit.file(2, "sc.jsn")).object();
        QJsonArray rows = parameters.value("modconf").toArray();
        rows.insert(1, QJsonArray { 9, 0, 0, 0, 0, 0 });
        parameters.insert("modconf", rows);
        rig.unit.setFile(2, "sc.jsn", QJsonDocument(parameters).toJson(QJsonDocument::Compact));
        const QByteArray firstParameters = rig.unit.file(1, "sc.jsn");
        const QByteArray firstDocument = rig.unit.file(1, "meta.txt");
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->initialize(false);
        QTRY_VERIFY_WITH_TIMEOUT(
            texts(messages).contains(QStringLiteral("#UnitModuleTypeUnknown 2 9")), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(ModuleManager::instance()->getModules(2).isEmpty());

        rig.unit.clearRecords();
        messages.clear();
        plugin->uiEventHappened(E::USER_PRESSED_SAVE, QVariantList { false });
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(QStringLiteral("#EndWritingRAWData"))
                || texts(messages).contains(QStringLiteral("#WritingConfigurationFailed")),
            3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), 3 * chainTimeoutMs);
        QVERIFY2(
            !texts(messages).contains(QStringLiteral("#EndWritingRAWData")), qPrintable(texts(messages).join('\n')));
        QCOMPARE(rig.unit.file(1, "sc.jsn"), firstParameters);
        QCOMPARE(rig.unit.file(1, "meta.txt"), firstDocument);
    }

    // The same in a stored configuration: loaded, restored or imported, the unit is refused by its entry and type.
    void unknownTypeInAStoredConfiguration_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("place");
        for (int way : { 0, 1, 2 }) {
            for (int type : { 0, 9, 13 }) {
                for (int place : { 0, 1, 2 }) {
                    QTest::addRow("%s, type %d %s",
                        way == 0       ? "load"
                            : way == 1 ? "restore"
                                       : "import",
                        type,
                        place == 0       ? "first"
                            : place == 1 ? "in the middle"
                                         : "last")
                        << way << type << place;
                }
            }
        }
    }

    void unknownTypeInAStoredConfiguration()
    {
        QFETCH(int, way);
        QFETCH(int, type);
        QFETCH(int, place);
        std::unique_ptr<Rig> rig;
        QTemporaryDir dir;
        const QString path = dir.filePath("crafted.Q7");
        QVariantMap file = SavedFileWaysIn::savedTwoUnits(rig, path);
        const int unit = 1;
        QVariantMap unitMap = SavedConfigurationFile::unitMap(file, unit);
        // The further modules after the control unit and the power module, the unknown one among them, numbered
        // in their order as the program numbers them.
        QVariantList entries = unitMap.value("moduleModels").toList();
        QVariantList further = entries.mid(2);
        QVariantMap unknown = further.first().toMap();
        unknown.insert("type", type);
        unknown.insert("specVal", QVariantMap());
        further.insert(place == 0 ? 0 : place == 1 ? 1 : further.size(), unknown);
        for (int id = 0; id < further.size(); ++id) {
            QVariantMap entry = further.at(id).toMap();
            entry.insert("id", id);
            further[id] = entry;
        }
        entries = entries.mid(0, 2) + further;
        unitMap.insert("moduleModels", entries);
        unitMap.insert("eventGroupModels", QVariantList());
        file.insert(SavedConfigurationFile::unitKey(unit), unitMap);
        const int entry = 2 + (place == 0 ? 0 : place == 1 ? 1 : further.size() - 1) + 1;
        bool wentOn = true;
        const QStringList shown = SavedFileWaysIn::handFile(rig, SavedFileWaysIn::FileWay(way), path, file, wentOn);
        const QString refusal
            = QStringLiteral("#UnitConfigurationModuleTypeUnknown %1 %2 %3").arg(unit).arg(entry).arg(type);
        QVERIFY2(shown.join('\n').contains(refusal), qPrintable(shown.join('\n')));
        QVERIFY(!wentOn);
    }
};

QTEST_GUILESS_MAIN(tst_ModuleTypesRoundTrip)
#include "tst_ModuleTypesRoundTrip.moc"
