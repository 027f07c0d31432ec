// Groups of shapes a new installation has on its way to being finished, written to the simulated units through the
// plug-in controller's documents and read back: each group comes back as itself, none lost, none merged with another.
#include "ConfiguratorTestRig.h"

#include "link/Device.h"
#include "link/UsbHidConnection.h"
#include "model/eventgroups/Notification.h"
#include "picoc/PicoCInterpreter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

using namespace ConfiguratorTestRig;
using Group = QSharedPointer<EventGroupModel>;

namespace {

// Every group of the registry by its whole stored form, in a fixed order.
QStringList storedGroups()
{
    QStringList result;
    for (const Group& group : EventGroupManager::instance()->getEventGroups()) {
        result << QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(group->serialize())).toJson(QJsonDocument::Compact));
    }
    result.sort();
    return result;
}

QSharedPointer<StandardModuleModel> module(int canId, int moduleId)
{
    return ModuleManager::instance()->getModule(static_cast<char>(canId), static_cast<char>(moduleId));
}

QVector<SharedSensorActuator> sensors(int canId, int moduleId, EventGroupModel::Type type, SensorActuator::Type kind)
{
    const auto owner = module(canId, moduleId);
    return owner.isNull() ? QVector<SharedSensorActuator>() : owner->getSensorsFromType(type, kind);
}

QVector<SharedSensorActuator> actuators(int canId, int moduleId, EventGroupModel::Type type, SensorActuator::Type kind)
{
    const auto owner = module(canId, moduleId);
    return owner.isNull() ? QVector<SharedSensorActuator>() : owner->getActuatorsFromType(type, kind);
}

// A new group as the views make one: created, then named after its kind and the number of groups of the kind.
QSharedPointer<EventGroupController> newGroup(EventGroupModel::Type type, const QString& name)
{
    const auto controller = EventGroupManager::instance()->createEventGroup(type);
    controller->getModel()->setName(name);
    return controller;
}

// The groups a row adds to the installation read from the units, through the registry's functions the views use.
void addGroups(const QString& shape)
{
    EventGroupManager* groups = EventGroupManager::instance();
    const auto driveLine = [](int canId, int moduleId, EventGroupModel::Type type) {
        return actuators(canId, moduleId, type, SensorActuator::DRIVE_LINE);
    };
    if (shape == QLatin1String("SHEV group with only a drive line of unit 1")) {
        groups->addActuatorsToEventGroup(
            newGroup(EventGroupModel::SHEV, "SHEV group 3")->getUiId(), driveLine(1, 4, EventGroupModel::SHEV));
    } else if (shape == QLatin1String("SHEV group with only a drive line of unit 2")) {
        groups->addActuatorsToEventGroup(
            newGroup(EventGroupModel::SHEV, "SHEV group 3")->getUiId(), driveLine(2, 1, EventGroupModel::SHEV));
    } else if (shape == QLatin1String("SHEV group with drive lines of both units, no sensor")) {
        const int id = newGroup(EventGroupModel::SHEV, "SHEV group 3")->getUiId();
        groups->addActuatorsToEventGroup(id, driveLine(1, 4, EventGroupModel::SHEV));
        groups->addActuatorsToEventGroup(id, driveLine(2, 1, EventGroupModel::SHEV));
    } else if (shape == QLatin1String("SHEV group without members")) {
        newGroup(EventGroupModel::SHEV, "SHEV group 3");
    } else if (shape == QLatin1String("SHEV group with a sensor and no actuator")) {
        groups->addSensorsToEventGroup(newGroup(EventGroupModel::SHEV, "SHEV group 3")->getUiId(),
            sensors(1, 0, EventGroupModel::SHEV, SensorActuator::SMOKE_DETECTOR_ONE));
    } else if (shape == QLatin1String("two notification groups of one name, 0 s and 60 s")) {
        for (int delay : { 0, 60 }) {
            const auto controller = newGroup(EventGroupModel::NOTIFICATION, "Notificationgroup 2");
            groups->addSensorsToEventGroup(controller->getUiId(),
                sensors(1, 4, EventGroupModel::NOTIFICATION, SensorActuator::DRIVE_LINE_FAILURE));
            groups->addRelaysToEventGroup(controller->getUiId(),
                actuators(1, 5, EventGroupModel::NOTIFICATION, SensorActuator::RELAY_ONE).mid(0, 1));
            qobject_cast<Notification*>(controller->getModel().data())->setDelay(delay);
        }
    } else if (shape == QLatin1String("two unnamed SHEV groups with only drive lines")) {
        for (int moduleId : { 3, 4 }) {
            groups->addActuatorsToEventGroup(
                newGroup(EventGroupModel::SHEV, QString())->getUiId(), driveLine(1, moduleId, EventGroupModel::SHEV));
        }
    } else {
        QFAIL(qPrintable("no such shape: " + shape));
    }
}

// The files of each unit that a write leaves there.
QMap<QString, QByteArray> writtenFiles(SimControlUnit& unit, int units)
{
    QMap<QString, QByteArray> files;
    for (int canId = 1; canId <= units; ++canId) {
        for (const char* name : { "meta.txt", "main.c", "tmr_ev.jsn", "sc.jsn" }) {
            files.insert(QStringLiteral("%1/%2").arg(canId).arg(QLatin1String(name)),
                unit.file(canId, QString::fromLatin1(name)));
        }
    }
    return files;
}

// The types of the inputs of the named group, sorted.
QList<int> inputTypes(const QString& name)
{
    QList<int> types;
    for (const Group& group : EventGroupManager::instance()->getEventGroups()) {
        if (group->getName() == name) {
            for (const SharedSensorActuator& sensor : group->getSensors()) {
                types << int(sensor->type());
            }
        }
    }
    std::sort(types.begin(), types.end());
    return types;
}

} // namespace

class tst_GroupsKeptThroughTheUnits : public QObject
{
    Q_OBJECT

    // Unit 1: control module 0, sensor module 1, drive modules 2 to 4 and relay module 5; unit 2: control module 0 and
    // drive module 1; each unit with its default groups.
    void simulate(Rig& rig)
    {
        rig.units = 2;
        rig.simulateUnits({ { 1, { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM, Type::DM, Type::RM6 } },
            { 2, { Type::MM, Type::PM, Type::CM, Type::DM } } });
    }

    // Starts a write and waits until it ends: the units restart with what they were given, and the program reads
    // the whole installation back from them. True when the write was taken and the read ended loaded.
    static bool writtenAndReadBack(Rig& rig, const std::function<void()>& write)
    {
        QSignalSpy status(rig.configurator.get(), &Configurator::updateControlUnitStatus);
        QSignalSpy messages(rig.configurator.get(), &Configurator::newStatusMessage);
        const QList<Group> before = EventGroupManager::instance()->getEventGroups();
        write();
        if (!writeEndsLoaded(status, messages)) {
            return false;
        }
        // The groups now in the registry are the ones read, none of the ones written.
        for (const Group& group : EventGroupManager::instance()->getEventGroups()) {
            if (before.contains(group)) {
                qWarning() << "group" << group->getName() << "was not read back";
                return false;
            }
        }
        QTest::qWait(300);
        Device* device = rig.configurator->getDevice();
        return QTest::qWaitFor([device] { return device->hasConnection() && !device->isBusy(); }, chainTimeoutMs);
    }

    // The whole installation written as the save button does, and read back.
    static bool saveAll(Rig& rig)
    {
        return writtenAndReadBack(
            rig, [&rig] { rig.configurator->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant()); });
    }

    // One unit's document written alone, as a restore of one unit does, and the installation read back.
    static bool saveOne(Rig& rig, char canId)
    {
        return writtenAndReadBack(rig, [&rig, canId] {
            Configurator& configurator = *rig.configurator;
            configurator.getDevice()->saveConfiguration(
                configurator.getCurrentConfigurations(canId), configurator.getCanIdsCount());
        });
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
    }

    // Each shape is written to the units and read back; the registry then holds the same groups, field for field.
    void writtenAndReadBack_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("added");
        QTest::newRow("SHEV group with only a drive line of unit 1")
            << "SHEV group with only a drive line of unit 1" << 1;
        QTest::newRow("SHEV group with only a drive line of unit 2")
            << "SHEV group with only a drive line of unit 2" << 1;
        QTest::newRow("SHEV group with drive lines of both units, no sensor")
            << "SHEV group with drive lines of both units, no sensor" << 1;
        QTest::newRow("SHEV group without members") << "SHEV group without members" << 1;
        QTest::newRow("SHEV group with a sensor and no actuator") << "SHEV group with a sensor and no actuator" << 1;
        QTest::newRow("two notification groups of one name, 0 s and 60 s")
            << "two notification groups of one name, 0 s and 60 s" << 2;
        QTest::newRow("two unnamed SHEV groups with only drive lines")
            << "two unnamed SHEV groups with only drive lines" << 2;
    }

    void writtenAndReadBack()
    {
        QFETCH(QString, shape);
        QFETCH(int, added);
        Rig rig;
        simulate(rig);
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        const int before = EventGroupManager::instance()->getEventGroups().size();
        addGroups(shape);
        // Building the documents aligns the groups with their modules' settings (a detector's fault joins its
        // group): what the units are given is the registry after that.
        rig.configurator->getCurrentConfigurations(31);
        const QStringList written = storedGroups();
        QCOMPARE(written.size(), before + added);

        QVERIFY(saveAll(rig));
        QCOMPARE(storedGroups(), written);
    }

    // Copies of one group that spans two units, left different by a write of one unit (the delay changed, then only
    // unit 2 written, as a restore of one unit does): the units now run two different groups, and both are read
    // back as they are, neither dropped for the other. Written again as a whole, each stays itself.
    void copiesLeftDifferentByAWriteOfOneUnit()
    {
        Rig rig;
        simulate(rig);
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        const auto controller = newGroup(EventGroupModel::NOTIFICATION, "Notificationgroup 2");
        EventGroupManager* groups = EventGroupManager::instance();
        groups->addSensorsToEventGroup(
            controller->getUiId(), sensors(1, 4, EventGroupModel::NOTIFICATION, SensorActuator::DRIVE_LINE_FAILURE));
        groups->addSensorsToEventGroup(
            controller->getUiId(), sensors(2, 1, EventGroupModel::NOTIFICATION, SensorActuator::DRIVE_LINE_FAILURE));
        groups->addRelaysToEventGroup(
            controller->getUiId(), actuators(1, 5, EventGroupModel::NOTIFICATION, SensorActuator::RELAY_ONE).mid(0, 1));
        QVERIFY(saveAll(rig));
        const int count = EventGroupManager::instance()->getEventGroups().size();

        const auto read = EventGroupManager::instance()->getEventGroupControllersOfType(EventGroupModel::NOTIFICATION);
        QCOMPARE(read.size(), 1);
        qobject_cast<Notification*>(read.first()->getModel().data())->setDelay(60);
        QVERIFY(saveOne(rig, 2));
        QCOMPARE(EventGroupManager::instance()->getEventGroups().size(), count + 1);
        QList<int> delays;
        for (const auto& copy :
            EventGroupManager::instance()->getEventGroupControllersOfType(EventGroupModel::NOTIFICATION)) {
            QCOMPARE(copy->getModel()->getName(), QStringLiteral("Notificationgroup 2"));
            QCOMPARE(copy->getModel()->getSensors().size(), 2);
            delays << qobject_cast<Notification*>(copy->getModel().data())->getDelay();
        }
        std::sort(delays.begin(), delays.end());
        QCOMPARE(delays, (QList<int> { 0, 60 }));

        rig.configurator->getCurrentConfigurations(31);
        const QStringList written = storedGroups();
        QVERIFY(saveAll(rig));
        QCOMPARE(storedGroups(), written);
    }

    // A lone unit at CAN id 0 is its installation's lowest unit: a group without members and one with only a drive
    // line stand in its document and come back, over TCP and over USB.
    void loneUnitZeroKeepsUnfinishedGroups_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::newRow("TCP") << false;
        QTest::newRow("USB HID") << true;
    }

    void loneUnitZeroKeepsUnfinishedGroups()
    {
        QFETCH(bool, usb);
        Rig rig;
        rig.units = 0;
        rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM, Type::DM } } });
        rig.hid->setPresent(usb);
        QVERIFY(rig.findUnit());
        QCOMPARE(qobject_cast<UsbHidConnection*>(ControllerConnection::shared()) != nullptr, usb);
        QVERIFY(rig.load());
        const int before = EventGroupManager::instance()->getEventGroups().size();
        newGroup(EventGroupModel::SHEV, QStringLiteral("SHEV group 3"));
        const auto driven = newGroup(EventGroupModel::SHEV, QStringLiteral("SHEV group 4"));
        EventGroupManager::instance()->addActuatorsToEventGroup(
            driven->getUiId(), actuators(0, 4, EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
        QCOMPARE(driven->getModel()->getActuators().size(), 1);
        rig.configurator->getCurrentConfigurations(31);
        const QStringList written = storedGroups();
        QCOMPARE(written.size(), before + 2);
        QVERIFY(saveAll(rig));
        QCOMPARE(storedGroups(), written);
    }

    // Each shape saved to the units and to a file, then brought back the ways a file comes back: loaded and saved to
    // the units, or restored to all units or to the connected unit 1 alone; the installation read back holds the
    // same groups. (A restore of one unit whose file differs from what the other units hold leaves copies of the
    // groups those units share different: they are read back as two, as a write of one unit leaves them.)
    void keptThroughTheFile_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("way"); // 0: load, then save to the units; 31: restore all units; else the unit
        const QString across = QStringLiteral("SHEV group with drive lines of both units, no sensor");
        QTest::newRow("drive lines of both units, loaded, then saved to the units") << across << 0;
        QTest::newRow("drive lines of both units, restored to all units") << across << 31;
        QTest::newRow("drive lines of both units, restored to unit 1") << across << 1;
        QTest::newRow("without members, restored to unit 1") << QStringLiteral("SHEV group without members") << 1;
    }

    void keptThroughTheFile()
    {
        QFETCH(QString, shape);
        QFETCH(int, way);
        Rig rig;
        simulate(rig);
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        addGroups(shape);
        rig.configurator->getCurrentConfigurations(31);
        const QStringList written = storedGroups();
        QVERIFY(saveAll(rig));
        QCOMPARE(storedGroups(), written);
        QTemporaryDir dir;
        const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("installation.Q7"))).toString();
        Configurator& configurator = *rig.configurator;
        QSignalSpy saved(&configurator, &Configurator::updateControlUnitStatus);
        configurator.saveConfigurationToFile(url, false, true);
        QCOMPARE(saved.last().at(1).value<MetaModule::Status>(), MetaModule::SAVING_TO_FILE_SUCCESS);
        if (way == 0) {
            QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
            configurator.loadConfigurationFromFile(url, true);
            QVERIFY(waitForLoaded(status));
            QCOMPARE(storedGroups(), written);
            QVERIFY(saveAll(rig));
        } else {
            QSignalSpy finished(&configurator, &Configurator::finishedRestoreBackup);
            QSignalSpy messages(&configurator, &Configurator::newStatusMessage);
            configurator.uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { url });
            if (way == 31) {
                configurator.uiEventHappened(TvEvents::USER_PRESSED_RESTORE_BACKUP_ALL, QString());
            } else {
                configurator.uiEventHappened(TvEvents::USER_PRESSED_RESTORE_BACKUP, way);
            }
            QVERIFY(finished.wait(3 * chainTimeoutMs) || !finished.isEmpty());
            QVERIFY2(
                texts(messages).contains(QStringLiteral("#EndRestoreBackup")), qPrintable(texts(messages).join('|')));
            Device* device = configurator.getDevice();
            QVERIFY(QTest::qWaitFor([device] { return device->hasConnection() && !device->isBusy(); }, chainTimeoutMs));
            // The units hold what was restored; the installation is read from them as the load button does.
            QVERIFY(rig.load());
        }
        QCOMPARE(storedGroups(), written);
    }

    // A unit's program names a group by a variable that its definitions give; a group the document holds without a
    // sensor of the unit gets no definition there, so no line of the program may name it either (the unit would
    // refuse to run a program that names a variable it never declared).
    void programNamesOnlyDefinedGroups_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("SHEV group with only a drive line of unit 1") << "SHEV group with only a drive line of unit 1";
        QTest::newRow("SHEV group with only a drive line of unit 2") << "SHEV group with only a drive line of unit 2";
        QTest::newRow("SHEV group with drive lines of both units, no sensor")
            << "SHEV group with drive lines of both units, no sensor";
        QTest::newRow("SHEV group without members") << "SHEV group without members";
        QTest::newRow("two unnamed SHEV groups with only drive lines")
            << "two unnamed SHEV groups with only drive lines";
    }

    void programNamesOnlyDefinedGroups()
    {
        QFETCH(QString, shape);
        Rig rig;
        simulate(rig);
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        addGroups(shape);
        for (const QSharedPointer<Configuration>& configuration : rig.configurator->getCurrentConfigurations(31)) {
            const QString program = QString::fromUtf8(PicoCInterpreter::createMainProgram(configuration));
            QSet<QString> defined;
            const QRegularExpression definition(QStringLiteral("char\\* ([a-z]+_[0-9]+)=\""));
            for (auto it = definition.globalMatch(program); it.hasNext();) {
                defined.insert(it.next().captured(1));
            }
            const QRegularExpression named(QStringLiteral("\\b(sh_[0-9]+)\\b"));
            for (auto it = named.globalMatch(program); it.hasNext();) {
                const QString variable = it.next().captured(1);
                QVERIFY2(defined.contains(variable),
                    qPrintable(QStringLiteral("unit %1 names %2 undefined")
                                   .arg(int(configuration->getCanId()))
                                   .arg(variable)));
            }
        }
    }

    // Where every group has a sensor, the documents, programs and timer files the units get are byte for byte those
    // of documents that hold each unit's groups with a sensor of it and every vent group.
    void unchangedWhereEveryGroupHasASensor_data()
    {
        QTest::addColumn<bool>("defaults");
        QTest::newRow("groups of their own, rules and a vent group") << false;
        QTest::newRow("default groups, a relay module") << true;
    }

    void unchangedWhereEveryGroupHasASensor()
    {
        QFETCH(bool, defaults);
        Rig rig;
        if (defaults) {
            simulate(rig);
        } else {
            rig.simulateInstallation();
        }
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator& configurator = *rig.configurator;
        ModuleManager* modules = ModuleManager::instance();
        EventGroupManager* groups = EventGroupManager::instance();
        DataPointManager* dataPoints = DataPointManager::instance();

        for (const Group& group : groups->getEventGroups()) {
            QVERIFY2(!group->getSensors().isEmpty(), qPrintable(group->getName()));
        }
        QVector<QSharedPointer<Configuration>> bySensors;
        for (char canId : { 1, 2 }) {
            bySensors << QSharedPointer<Configuration>::create(modules->getModules(canId),
                groups->getEventGroupsOfCanId(canId), dataPoints->getDataPointsOfCanId(canId));
        }
        const QVector<QSharedPointer<Configuration>> current = configurator.getCurrentConfigurations(31);
        QMap<QString, QByteArray> written[2];
        int i = 0;
        for (const auto& documents : { bySensors, current }) {
            PicoCInterpreter::resetRegistries();
            PicoCInterpreter::ledArrayCounter = 0;
            QVERIFY(writtenAndReadBack(
                rig, [&] { configurator.getDevice()->saveConfiguration(documents, configurator.getCanIdsCount()); }));
            written[i++] = writtenFiles(rig.unit, 2);
        }
        QVERIFY(!written[0].value("1/main.c").isEmpty());
        QVERIFY(!written[0].value("1/tmr_ev.jsn").isEmpty());
        QVERIFY(!written[0].value("2/main.c").isEmpty());
        QCOMPARE(written[1], written[0]);
    }

    // A break-glass unit's open and reset inputs in a SHEV group bring its failure inputs along while their
    // surveillance raises the alarm: the writer's documents join them to the group the installation holds, and the
    // group comes back with them, each way. Surveillance switched off, the next write takes them out again; none
    // stays behind as a member of its own.
    void breakGlassFailuresFollowTheSurveillance_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("file") << "file";
        QTest::newRow("units over TCP") << "units over TCP";
        QTest::newRow("units over USB HID") << "units over USB HID";
    }

    void breakGlassFailuresFollowTheSurveillance()
    {
        QFETCH(QString, way);
        Rig rig;
        simulate(rig);
        if (way == QLatin1String("units over USB HID")) {
            rig.server.goAway();
            rig.hid->setPresent(true);
        }
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        QTemporaryDir dir;
        const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("installation.Q7"))).toString();
        const auto roundTrip = [&]() -> bool {
            if (way != QLatin1String("file")) {
                return saveAll(rig);
            }
            Configurator& configurator = *rig.configurator;
            QSignalSpy saved(&configurator, &Configurator::updateControlUnitStatus);
            configurator.saveConfigurationToFile(url, false, true);
            if (!statuses(saved).contains(MetaModule::SAVING_TO_FILE_SUCCESS)) {
                return false;
            }
            QSignalSpy status(&configurator, &Configurator::updateControlUnitStatus);
            configurator.loadConfigurationFromFile(url, true);
            return waitForLoaded(status);
        };
        const int hall = newGroup(EventGroupModel::SHEV, QStringLiteral("Hall"))->getUiId();
        EventGroupManager* groups = EventGroupManager::instance();
        for (SensorActuator::Type input :
            { SensorActuator::BREAKING_GLASS_UNIT_OPEN, SensorActuator::BREAKING_GLASS_UNIT_RESET }) {
            groups->addSensorsToEventGroup(hall, sensors(2, 0, EventGroupModel::SHEV, input));
        }
        groups->addActuatorsToEventGroup(hall, actuators(2, 1, EventGroupModel::SHEV, SensorActuator::DRIVE_LINE));
        const QList<int> withFailures { SensorActuator::BREAKING_GLASS_UNIT_OPEN,
            SensorActuator::BREAKING_GLASS_UNIT_RESET, SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE,
            SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE };

        rig.configurator->getCurrentConfigurations(31);
        QCOMPARE(inputTypes(QStringLiteral("Hall")), withFailures);
        const QStringList written = storedGroups();
        QVERIFY(roundTrip());
        QCOMPARE(storedGroups(), written);
        QCOMPARE(inputTypes(QStringLiteral("Hall")), withFailures);

        for (StandardModuleModel::ConfigItems item : { StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE,
                 StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE }) {
            module(2, 0)->setConfigItem(item, int(StandardModuleModel::OFF), true);
        }
        QVERIFY(roundTrip());
        QCOMPARE(inputTypes(QStringLiteral("Hall")),
            (QList<int> { SensorActuator::BREAKING_GLASS_UNIT_OPEN, SensorActuator::BREAKING_GLASS_UNIT_RESET }));
    }
};

QTEST_MAIN(tst_GroupsKeptThroughTheUnits)
#include "tst_GroupsKeptThroughTheUnits.moc"
