/*
 * Tests the controller that stands between a view and one module's model. Edits enter through
 * onPropertyChanged as a list of item and value, and values leave through the changeProperty
 * signal, which a QSignalSpy records. The tests compare these pushes with what the model stores,
 * since the shown value and the stored one may differ. DriveProbe serves the cases that need a
 * single module, while TwoUnits builds modules and groups in real managers for edits that reach
 * into groups. The managers have a global instance, which is set back to null after each test so
 * that no state passes to the next.
 */
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/modules/MetaModule.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// A drive-like module of the test's own, holding the items whose edits have effects on the groups.
class DriveProbe : public StandardModuleModel
{
public:
    // The numbers are module id 3 and CAN id 1; they come back in reverse order at the end of each
    // packet, as 1, 3.
    DriveProbe()
        : StandardModuleModel(QStringLiteral("DM"), 3, 1)
    {
        type = DM;
        // A module holds an item only once its key is in specificValues; for other items the
        // controller pushes nothing and stores no edit. Adding or removing a key here also changes
        // the list that loadDataPushesEveryItem expects.
        specificValues.insert(DM_OPERATION_MODE, 0);
        specificValues.insert(DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, 0);
        specificValues.insert(DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, 0);
        specificValues.insert(DM_OFF_DELAY, 300);
    }
};

// The signal carries the property name first and the update second. The update is a list of item,
// value, CAN id and module id, so at(0) of the result is the item and at(1) its value.
QVariantList packet(const QList<QVariant>& arguments)
{
    return arguments.at(1).toList();
}

using Type = StandardModuleModel::ModuleType;

// Unit 1 holds a drive module (id 0) whose drive line sits in a vent, a weather and a KNX group; the groups' sensors
// all sit on unit 2 (a sensor, a weather and a KNX module), as in an installation whose central inputs are there.
struct TwoUnits
{
    // Modules must exist before the groups are filled, because the groups take their sensors and
    // the drive line from them.
    TwoUnits()
    {
        modules.createModules(1, 2, { Type::MM, Type::DM });
        modules.createModules(2, 2, { Type::MM, Type::SM, Type::WM, Type::IMK });
        drive = modules.getModule(1, 0);
        for (EventGroupModel::Type kind : kinds) {
            const auto group = groups.createEventGroup(kind)->getModel();
            group->setName(EventGroupModel::typeKey(kind));
            for (const auto& module : modules.getModules(2)) {
                for (const SharedSensorActuator& sensor : module->getSensors()) {
                    // The isEmpty check keeps each group at one sensor: the first on unit 2 whose
                    // group type fits. Later matches are passed over, but the loops run on to the
                    // end.
                    if (sensor->eventGroupType() == kind && group->getSensors().isEmpty()) {
                        group->addSensor(sensor);
                    }
                }
            }
            // Put there as a document would, without switching the module.
            group->setActuators({ drive->getActuator(kind, SensorActuator::DRIVE_LINE) });
            // Both halves matter: without a sensor the group would not span two units, and a null
            // drive line would make the later checks on its removal meaningless.
            QVERIFY(!group->getSensors().isEmpty() && !group->getActuators().first().isNull());
        }
    }

    // The kinds of group that still hold the drive line.
    QStringList holding() const
    {
        // The result follows the order of kinds, so tests can compare it with a fixed list such as
        // VENT, WEATHER, KNX. value(0) is enough because the constructor creates one group of each
        // kind.
        QStringList result;
        for (EventGroupModel::Type kind : kinds) {
            const auto group = groups.getEventGroupControllersOfType(kind).value(0)->getModel();
            if (!group->getActuatorsFromType({ SensorActuator::DRIVE_LINE }).isEmpty()) {
                result << EventGroupModel::typeKey(kind);
            }
        }
        return result;
    }

    // The constructor body loops over this list, and holding() reads it again, so a kind added
    // here is both set up and checked.
    const QVector<EventGroupModel::Type> kinds { EventGroupModel::VENT, EventGroupModel::WEATHER,
        EventGroupModel::KNX };
    // Members are destroyed in reverse order, so the groups go before the module manager.
    ModuleManager modules { nullptr };
    EventGroupManager groups { nullptr };
    QSharedPointer<StandardModuleModel> drive;
};

} // namespace

// The controller of one module: pushes of items, the control unit's default name and the view's edits.
class TestModuleController : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record the argument of refreshMatrix only if its type is known to the
    // meta-object system; editsReachTheModel reads that argument back.
    void initTestCase() { qRegisterMetaType<EventGroupModel::Type>(); }

    // Runs after each test function and each data row, also when a check failed and the test
    // returned early.
    void cleanup()
    {
        EventGroupManager::setInstance(nullptr);
        ModuleManager::setInstance(nullptr);
    }

    void servesItsModel()
    {
        // Here 66 is the module id and 2 the CAN id, as the getters below confirm.
        const QSharedPointer<StandardModuleModel> unit(new MetaModule(QStringLiteral("Halle"), 66, 2, 3));
        ModuleController controller(unit);
        QCOMPARE(controller.getModel(), unit);
        QCOMPARE(controller.getModuleId(), char(66));
        QCOMPARE(controller.getCanId(), char(2));
        QVERIFY(controller.parent() == nullptr);
    }

    void pushConfigItem()
    {
        const QSharedPointer<StandardModuleModel> module(new DriveProbe);
        ModuleController controller(module);
        QSignalSpy pushes(&controller, &TvController::changeProperty);

        // The value is both returned and sent. The spy can be read at once because this push
        // happens within the call.
        QCOMPARE(controller.pushConfigItem(StandardModuleModel::DM_OFF_DELAY), QVariant(300));
        QCOMPARE(pushes.count(), 1);
        QCOMPARE(pushes.at(0).at(0).toString(), QStringLiteral("mUpdateData"));
        QCOMPARE(packet(pushes.at(0)), QVariantList({ 55, 300, 1, 3 }));

        QCOMPARE(controller.pushConfigItem(StandardModuleModel::NAME), QVariant(QStringLiteral("DM")));
        QCOMPARE(packet(pushes.at(1)), QVariantList({ 0, QStringLiteral("DM"), 1, 3 }));

        // An item the module does not hold: -1, nothing sent.
        QCOMPARE(controller.pushConfigItem(StandardModuleModel::WM_HIGH_THRESHOLD), QVariant(-1));
        QCOMPARE(pushes.count(), 2);
    }

    void loadDataPushesEveryItem()
    {
        const QSharedPointer<StandardModuleModel> module(new DriveProbe);
        ModuleController controller(module);
        QSignalSpy pushes(&controller, &TvController::changeProperty);
        // A direct call pushes before it returns, unlike a LOAD_DATA request through
        // onPropertyChanged, whose pushes come later from the event loop.
        controller.loadData();
        QList<int> items;
        for (const auto& arguments : pushes) {
            const QVariantList update = packet(arguments);
            items.append(update.at(0).toInt());
            QCOMPARE(update.at(1), module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(items.last())));
            QCOMPARE(update.mid(2), QVariantList({ 1, 3 }));
        }
        // The items come in ascending number, not in the order DriveProbe inserts them: 55 is
        // inserted last there but is sent before 62, 68 and 69.
        QCOMPARE(items, QList<int>({ 0, 1, 2, 3, 4, 5, 55, 62, 68, 69 }));
    }

    // A control unit with a default name shows the name of the current language after LOAD_DATA and in the first
    // push of a new view (what a unit box gets when it opens); the stored name keeps it.
    void defaultControlUnitNameFollowsTheLanguage_data()
    {
        // Replacement needs both a default name and module id 66. "Zentrale 2" only begins like a
        // default and stays, and "Zentrale" on module 3 stays as well.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German default") << "Zentrale" << 66 << "Controlunit";
        QTest::newRow("Chinese default") << "设备" << 66 << "Controlunit";
        QTest::newRow("built from the unit's parameters") << "ControlUnit" << 66 << "Controlunit";
        QTest::newRow("own name") << "Zentrale 2" << 66 << "Zentrale 2";
        QTest::newRow("not the control unit") << "Zentrale" << 3 << "Zentrale";
    }

    void defaultControlUnitNameFollowsTheLanguage()
    {
        QFETCH(QString, name);
        QFETCH(int, moduleId);
        QFETCH(QString, shown);
        QTranslator english;
        // The translation is read from the resources built into the test program; without them
        // load() returns false and the test ends here.
        QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
        QCoreApplication::installTranslator(&english);

        const QSharedPointer<StandardModuleModel> unit(new MetaModule(name, static_cast<char>(moduleId), 0, 0));
        ModuleController controller(unit);
        QSignalSpy pushes(&controller, &TvController::changeProperty);
        controller.onPropertyChanged(QVariantList({ StandardModuleModel::LOAD_DATA, QString() }));
        // Nothing may be sent within the request itself. QTRY_VERIFY then runs the event loop
        // until the pushes arrive.
        QCOMPARE(pushes.count(), 0);
        QTRY_VERIFY(pushes.count() >= 6);
        QCOMPARE(packet(pushes.at(0)).at(0), QVariant(0));
        QCOMPARE(packet(pushes.at(0)).at(1), QVariant(shown));
        // The translated name exists only in the push. Were it written to the model, a later
        // change of language would find "Controlunit" stored in place of the original name.
        QCOMPARE(unit->getName(), name);

        QCOMPARE(controller.pushConfigItem(StandardModuleModel::NAME), QVariant(shown));
        QCOMPARE(packet(pushes.last()).at(1), QVariant(shown));
        QCOMPARE(unit->getName(), name);
        QCoreApplication::removeTranslator(&english);
    }

    // A unit whose name the user cleared is shown as the default name and its CAN id, in every push as in the
    // sidebar and the matrix (getModuleName), never as an empty title.
    void clearedControlUnitNameIsShownWithItsCanId()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        const QSharedPointer<StandardModuleModel> unit(new MetaModule(QStringLiteral("Treppe"), 66, 3, 1));
        ModuleController controller(unit);
        // The name is cleared before the spy exists, so whatever this edit sends is not among the
        // pushes checked below.
        controller.onPropertyChanged(QVariantList({ StandardModuleModel::NAME, QString() }));
        QCOMPARE(unit->getName(), QString());
        QSignalSpy pushes(&controller, &TvController::changeProperty);
        QCOMPARE(controller.pushConfigItem(StandardModuleModel::NAME), QVariant(QStringLiteral("Controlunit 3")));
        controller.onPropertyChanged(QVariantList({ StandardModuleModel::LOAD_DATA, QString() }));
        QTRY_VERIFY(pushes.count() >= 6);
        // The list holds the direct push as well as those of the load request, and each one that
        // carries the name, item 0, must show the default with CAN id 3.
        for (const QList<QVariant>& push : pushes) {
            if (packet(push).at(0) == QVariant(0)) {
                QCOMPARE(packet(push).at(1), QVariant(QStringLiteral("Controlunit 3")));
            }
        }
        QCOMPARE(unit->getName(), QString());
        QCoreApplication::removeTranslator(&english);
    }

    void loadDataRequestIsNotStored()
    {
        const QSharedPointer<StandardModuleModel> module(new DriveProbe);
        const auto before = module->getSpecificValues();
        ModuleController controller(module);
        QSignalSpy matrix(&controller, &ModuleController::refreshMatrix);
        // Three inputs that are not edits: item 176, which the probe does not hold, item 55
        // without a value, and an invalid variant. The second must not overwrite the stored 300.
        controller.onPropertyChanged(QVariantList({ 176, QString() }));
        controller.onPropertyChanged(QVariantList({ 55 }));
        controller.onPropertyChanged(QVariant());
        QCOMPARE(module->getSpecificValues(), before);
        QCOMPARE(matrix.count(), 0);
    }

    void editsReachTheModel_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("operation mode KNX") << 62 << QVariant(99) << true;
        QTest::newRow("operation mode clamp") << 62 << QVariant(1) << true;
        // The probe already starts at 0, so this row shows that the refresh follows the edit even
        // when the mode stays the same.
        QTest::newRow("operation mode standard") << 62 << QVariant(0) << true;
        QTest::newRow("group blocking") << 68 << QVariant(1) << false;
        QTest::newRow("module blocking") << 69 << QVariant(0) << false;
        QTest::newRow("any other") << 55 << QVariant(120) << false;
        QTest::newRow("value kept as sent") << 55 << QVariant(QStringLiteral("120")) << false;
    }

    void editsReachTheModel()
    {
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(bool, refresh);
        // The effects on the groups run only where a group registry exists; with one they must not disturb the
        // edit itself.
        for (bool withGroups : { false, true }) {
            QScopedPointer<EventGroupManager> groups(withGroups ? new EventGroupManager(nullptr) : nullptr);
            const QSharedPointer<StandardModuleModel> module(new DriveProbe);
            ModuleController controller(module);
            QSignalSpy matrix(&controller, &ModuleController::refreshMatrix);
            controller.onPropertyChanged(QVariantList({ item, value }));
            QCOMPARE(module->getConfigItem(static_cast<StandardModuleModel::ConfigItems>(item)), value);
            QCOMPARE(matrix.count(), refresh ? 1 : 0);
            if (refresh) {
                QCOMPARE(matrix.at(0).at(0).value<EventGroupModel::Type>(), EventGroupModel::NONE);
            }
            // The instance is cleared while the scoped pointer still owns the manager, which is
            // deleted at the end of this pass. After a failed check this line is skipped and
            // cleanup() does it.
            EventGroupManager::setInstance(nullptr);
        }
    }

    // A new operation mode takes the module's drive line out of the groups it can no longer serve, whatever unit
    // their sensors sit on; a value the module refuses changes neither the mode nor the groups.
    void operationModeEmptiesGroupsOfEveryUnit_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<QStringList>("holding");
        const QStringList all { "VENT", "WEATHER", "KNX" };
        // The drive starts in mode 0 with its line in all three groups. Modes 1 and 2 empty them
        // all, 99 leaves only the KNX group, and a refused value leaves mode 0 and every group as
        // it was.
        QTest::newRow("standard") << QVariant(0) << 0 << all;
        QTest::newRow("magnetic clamp") << QVariant(1) << 1 << QStringList();
        QTest::newRow("gas pressure") << QVariant(2) << 2 << QStringList();
        QTest::newRow("KNX") << QVariant(99) << 99 << QStringList { "KNX" };
        QTest::newRow("refused 3") << QVariant(3) << 0 << all;
        QTest::newRow("refused -1") << QVariant(-1) << 0 << all;
        QTest::newRow("refused text") << QVariant(QStringLiteral("clamp")) << 0 << all;
    }

    void operationModeEmptiesGroupsOfEveryUnit()
    {
        QFETCH(QVariant, mode);
        QFETCH(int, modeAfter);
        QFETCH(QStringList, holding);
        TwoUnits installation;
        // Checks the starting point, since the rows that expect an empty list would otherwise pass
        // with groups that never held the line.
        QCOMPARE(installation.holding(), QStringList({ "VENT", "WEATHER", "KNX" }));
        const auto controller = installation.modules.getModuleController(1, 0);
        QVERIFY(controller);
        // A refused number shows as a difference: 3 is sent but 0 remains. ignoreMessage then also
        // demands the warning, as the test fails if it does not come. The text "clamp" converts to
        // 0, so that row makes no such demand.
        if (modeAfter != mode.toInt()) {
            QTest::ignoreMessage(QtWarningMsg, "Configuration item 62 refused: value outside its range");
        }
        controller->onPropertyChanged(QVariantList { StandardModuleModel::DM_OPERATION_MODE, mode });
        QCOMPARE(installation.drive->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt(), modeAfter);
        QCOMPARE(installation.holding(), holding);
    }

    // A blocking mode the module refuses removes no blocking sensor from the groups.
    void refusedBlockingModeRemovesNothing_data()
    {
        // Item 68 belongs to sensor type 81 and item 69 to type 82. An accepted 0 takes that
        // sensor out of the groups; a refused value must leave it there.
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("sensorType");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("contact 1 module blocking") << 68 << 81 << QVariant(0) << false;
        QTest::newRow("contact 2 module blocking") << 69 << 82 << QVariant(0) << false;
        QTest::newRow("contact 1 refused 2") << 68 << 81 << QVariant(2) << true;
        QTest::newRow("contact 2 refused -1") << 69 << 82 << QVariant(-1) << true;
        // Both read as 0 where only the number counts.
        QTest::newRow("contact 1 refused text") << 68 << 81 << QVariant(QStringLiteral("module")) << true;
        QTest::newRow("contact 2 refused 0.4") << 69 << 82 << QVariant(0.4) << true;
    }

    void refusedBlockingModeRemovesNothing()
    {
        QFETCH(int, item);
        QFETCH(int, sensorType);
        QFETCH(QVariant, value);
        QFETCH(bool, kept);
        TwoUnits installation;
        const auto controller = installation.modules.getModuleController(1, 0);
        const auto configItem = static_cast<StandardModuleModel::ConfigItems>(item);
        // The probe state must differ from 0 first: a new value of 0 is then a real change, and a
        // refusal can be told by GROUP_BLOCKING still being stored.
        controller->onPropertyChanged(QVariantList { item, int(StandardModuleModel::GROUP_BLOCKING) });
        const auto type = static_cast<SensorActuator::Type>(sensorType);
        QVector<QSharedPointer<EventGroupModel>> holders;
        for (EventGroupModel::Type kind : { EventGroupModel::VENT, EventGroupModel::WEATHER }) {
            const auto group = installation.groups.getEventGroupControllersOfType(kind).value(0)->getModel();
            // The sensor is looked up by kind as well as type, so each group receives the one
            // meant for its own kind.
            const SharedSensorActuator sensor = installation.drive->getSensor(kind, type);
            QVERIFY(!sensor.isNull());
            QVERIFY(group->addSensor(sensor));
            holders.append(group);
        }
        if (kept) {
            QTest::ignoreMessage(QtWarningMsg,
                qPrintable(QStringLiteral("Configuration item %1 refused: value outside its range").arg(item)));
        }
        controller->onPropertyChanged(QVariantList { item, value });
        QCOMPARE(installation.drive->getConfigItem(configItem).toInt(),
            kept ? int(StandardModuleModel::GROUP_BLOCKING) : value.toInt());
        // The groups were kept from the setup, so the same objects are counted before and after
        // the edit, and only sensors of the type under test count.
        for (const auto& group : holders) {
            QCOMPARE(group->getSensorsFromType({ type }).size(), kept ? 1 : 0);
        }
    }

    // An edit of an item the module lacks changes nothing, also the control unit's address on another module.
    void editsOfItemsNotHeldChangeNothing()
    {
        const QSharedPointer<StandardModuleModel> module(new DriveProbe);
        ModuleController controller(module);
        const auto before = module->getSpecificValues();
        // The address needs its own check through getCanId, since it could change without any
        // trace in the specific values. On the control unit below, the same item does move the CAN
        // id, from 1 to 4.
        controller.onPropertyChanged(QVariantList({ StandardModuleModel::MM_CAN_ADDRESS, 5 }));
        controller.onPropertyChanged(QVariantList({ StandardModuleModel::MM_WIFI_PASSWORD, QStringLiteral("pw") }));
        QCOMPARE(module->getSpecificValues(), before);
        QCOMPARE(controller.getCanId(), char(1));

        const QSharedPointer<StandardModuleModel> unit(new MetaModule(QString(), 66, 1, 2));
        ModuleController unitController(unit);
        unitController.onPropertyChanged(QVariantList({ StandardModuleModel::MM_CAN_ADDRESS, 4 }));
        QCOMPARE(unitController.getCanId(), char(4));
    }
};

// The guiless main still creates a QCoreApplication, whose event loop the delayed pushes after
// LOAD_DATA need.
QTEST_GUILESS_MAIN(TestModuleController)
#include "tst_ModuleController.moc"
