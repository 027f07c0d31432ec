// The views' commands reaching the plug-in controller: every event with values of every shape, the matrix
// toggles and the new event groups, on virtual control units.
#include "ConfiguratorTestRig.h"

#include "base/TvEvents.h"
#include "managers/ModuleController.h"
#include "plugin/MatrixModelFactory.h"

#include <QStandardPaths>

using namespace ConfiguratorTestRig;

// Drives a Configurator through uiEventHappened and reads the outcome from its signals, the group
// models and the drive modules' configuration. A test, or one data row of it, starts from its own
// rig, and the managers reached through instance() are looked up only once that rig exists.
// newGroup then supplies the group id that the later events carry. A matrix row or column event
// has no flag for adding or removing: the group's present members decide, so the tests send the
// same event again and compare the counts. Cell edits go through the matrix model's setData
// instead and state the wanted value.
Q_DECLARE_METATYPE(EventGroupModel::Type)

namespace {

// Members of the group: sensors and actuators.
int membersOf(int uiId)
{
    const auto group = EventGroupManager::instance()->getEventGroupController(uiId);
    // An unknown group gives -1 rather than 0, so a missing group cannot pass for an empty one in
    // the comparisons with 0.
    return group ? group->getModel()->getSensors().size() + group->getModel()->getActuators().size() : -1;
}

// Takes the first match in the manager's order, so with two drive modules it names the first one.
// It returns -1 if the unit has no module of the type.
int moduleIdOfType(char canId, Type type)
{
    for (const auto& model : ModuleManager::instance()->getModules(canId)) {
        if (model->getType() == type) {
            return int(model->getModuleId());
        }
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills a table, and the slot of the same
// name then runs once per row, with cleanup after each row.
class tst_UiEventDispatcher : public QObject
{
    Q_OBJECT

private:
    // Owns the configurator that the tests use through plain pointers. Those pointers are valid
    // until cleanup or the next assignment to this member.
    std::unique_ptr<Rig> rig;

    // Returns a borrowed pointer into the rig. Without a unit not even the virtual device is
    // initialised, so the controller is met in its bare state.
    Configurator* freshPlugin(bool withUnit)
    {
        // cleanup has emptied the pointer by now. Otherwise the new Rig would be constructed while
        // the old one still lived, because make_unique runs before the assignment releases the old
        // object.
        rig = std::make_unique<Rig>();
        rig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        if (withUnit) {
            rig->configurator->initializeVirtualDevice();
            // The two drive modules are needed to tell a column edit from a row edit: in a KNX
            // group a row adds one drive line and the column adds two. The tests address this unit
            // with CAN id 0.
            rig->configurator->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM, Type::DM }, true);
        }
        return rig->configurator.get();
    }

    // Creates the group by the event the views send and takes its id from the second argument of
    // addNewEventGroup. The spy must exist before the event, since the signal is read as soon as
    // the call returns. The result is 0 if no signal came.
    int newGroup(Configurator* plugin, EventGroupModel::Type type)
    {
        QSignalSpy added(plugin, &Configurator::addNewEventGroup);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, int(type));
        return added.isEmpty() ? 0 : added.first().at(1).toInt();
    }

private slots:
    void initTestCase()
    {
        // Makes QStandardPaths return test locations, so a run does not touch the settings and
        // files of the user who starts it.
        QStandardPaths::setTestModeEnabled(true);
        // QSignalSpy can record an argument only if its type is known to the meta-type system.
        // newEventGroups reads the first argument of addNewEventGroup back as this enum.
        qRegisterMetaType<EventGroupModel::Type>();
    }

    // Runs after a failed row too, so a test that returned early leaves no configurator behind for
    // the next one.
    void cleanup() { rig.reset(); }

    // Values the views never send must neither crash the program nor be read past their end.
    void everyEventWithOddValues_data()
    {
        // False leaves out the virtual device and the unit, so the same values also arrive before
        // anything was set up.
        QTest::addColumn<bool>("withManagers");
        QTest::addColumn<QVariant>("value");
        for (bool managers : { false, true }) {
            const char* prefix = managers ? "managers, " : "none, ";
            // The temporary byte array lives until the end of the statement, which is long enough
            // because newRow copies the tag.
            QTest::newRow(QByteArray(prefix).append("empty").constData()) << managers << QVariant();
            QTest::newRow(QByteArray(prefix).append("empty list").constData()) << managers << QVariant(QVariantList());
            // One element passes a check for an empty list but is too short for an event that
            // reads a second element, such as a matrix row.
            QTest::newRow(QByteArray(prefix).append("short list").constData())
                << managers << QVariant(QVariantList { 1 });
            QTest::newRow(QByteArray(prefix).append("text").constData()) << managers << QVariant(QStringLiteral("x"));
            QTest::newRow(QByteArray(prefix).append("map").constData())
                << managers << QVariant(QVariantMap { { "a", 1 } });
            // Five elements satisfy a length check up to five, but none of them is a number: toInt
            // on "a" gives 0. This row therefore tries the conversion of the elements, not the
            // length.
            QTest::newRow(QByteArray(prefix).append("list of texts").constData())
                << managers << QVariant(QVariantList { "a", "b", "c", "d", "e" });
        }
    }

    void everyEventWithOddValues()
    {
        QFETCH(bool, withManagers);
        QFETCH(QVariant, value);
        Configurator* plugin = freshPlugin(withManagers);
        // The keys from -1 to 95 go to one and the same plug-in, so a later event also meets
        // whatever state the earlier ones left behind.
        for (int event = -1; event <= 95; ++event) {
            if (event == TvEvents::USER_PRESSED_START_VIRTUAL_CONTROL_UNIT) {
                continue; // replaces the registries; tried on its own below
            }
            plugin->uiEventHappened(event, value);
        }
        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_VIRTUAL_CONTROL_UNIT, value);
        // Getting through the loop is the main result. The manager is looked up only here, after
        // the registries were replaced, and must exist even in the rows that began without a unit.
        QVERIFY(ModuleManager::instance());
    }

    void unknownAndForeignKeysChangeNothing_data()
    {
        QTest::addColumn<int>("event");
        // The last key, 200, lies beyond the range that the test of odd values runs through.
        for (int event : { 1, 2, 5, 9, 12, 19, 31, 38, 39, 40, 41, 90, 200 }) {
            QTest::newRow(QByteArray::number(event).constData()) << event;
        }
    }

    void unknownAndForeignKeysChangeNothing()
    {
        QFETCH(int, event);
        Configurator* plugin = freshPlugin(true);
        // The spies are attached after the unit was created, so that signals sent during the
        // set-up do not count against the event.
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy loaded(plugin, &Configurator::groupsLoaded);
        const int groups = EventGroupManager::instance()->getEventGroups().size();
        // The list is as long as that of a matrix row or column, so a key is not ignored merely
        // because its value is too short.
        plugin->uiEventHappened(event, QVariantList { 0, 0, 0 });
        QVERIFY(messages.isEmpty());
        QVERIFY(status.isEmpty());
        QVERIFY(loaded.isEmpty());
        QCOMPARE(EventGroupManager::instance()->getEventGroups().size(), groups);
    }

    // The type numbers are cast to EventGroupModel::Type in the test. The parameter list is
    // compared as a whole with the seventh signal argument, so its length and order count: seven
    // entries for SHEV, six for VENT, none for KNX.
    void newEventGroups_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantList>("parameter");
        QTest::newRow("SHEV") << 1 << QVariantList { QString(), true, true, false, true, 0, 0 };
        QTest::newRow("VENT") << 2 << QVariantList { QString(), true, true, 0, 0, false };
        QTest::newRow("WEATHER") << 3 << QVariantList { false };
        QTest::newRow("NOTIFICATION") << 5 << QVariantList { QString(), 0 };
        QTest::newRow("KNX") << 7 << QVariantList();
    }

    void newEventGroups()
    {
        QFETCH(int, type);
        QFETCH(QVariantList, parameter);
        Configurator* plugin = freshPlugin(true);
        // The signal is spied on here and not through newGroup, which passes on only the id, while
        // this test checks the whole argument list.
        QSignalSpy added(plugin, &Configurator::addNewEventGroup);
        QSignalSpy loaded(plugin, &Configurator::groupsLoaded);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_ADD_NEW_EVENTGROUP, type);
        QCOMPARE(added.size(), 1);
        const QList<QVariant> group = added.first();
        QCOMPARE(group.at(0).value<EventGroupModel::Type>(), EventGroupModel::Type(type));
        // The id in the signal must already lead to a controller, because a receiver may look the
        // group up as soon as it hears of it.
        QVERIFY(EventGroupManager::instance()->getEventGroupController(group.at(1).toInt()));
        QCOMPARE(group.at(2).toList(), QVariantList { 0 });
        QCOMPARE(group.at(3).toBool(), true);
        QCOMPARE(group.at(4).toString(), QString());
        QCOMPARE(group.at(5).toInt(), 0);
        QCOMPARE(group.at(6).toList(), parameter);
        QCOMPARE(loaded.size(), 1);
    }

    // A click on a row or a column fills it; a click on a full one empties it, so two clicks return to the start.
    void matrixToggles_data()
    {
        QTest::addColumn<bool>("isRow");
        QTest::addColumn<QVariantList>("columnTypes");
        QTest::addColumn<bool>("isSensorColumn");
        // False means that the second click leaves the number of members as it was. The two
        // columns that include KNX or bus data points expect this.
        QTest::addColumn<bool>("secondClickEmpties");

        QTest::newRow("drive module row") << true << QVariantList() << false << true;
        QTest::newRow("drive line column") << false << QVariantList { SensorActuator::DRIVE_LINE } << false << true;
        QTest::newRow("column with knx data points")
            << false << QVariantList { SensorActuator::DRIVE_LINE, SensorActuator::KNX_DATA_POINT_ACTUATOR } << false
            << false;
        QTest::newRow("sensor column with bus data points")
            << false << QVariantList { SensorActuator::BREAKING_GLASS_UNIT_OPEN, SensorActuator::BUS_DATA_POINT }
            << true << false;
    }

    void matrixToggles()
    {
        QFETCH(bool, isRow);
        QFETCH(QVariantList, columnTypes);
        QFETCH(bool, isSensorColumn);
        QFETCH(bool, secondClickEmpties);
        Configurator* plugin = freshPlugin(true);
        const int uiId = newGroup(plugin, EventGroupModel::SHEV);
        QVERIFY(uiId != 0);
        QCOMPARE(membersOf(uiId), 0);
        // A row is sent as CAN id, module id and group id, a column as its types, the group id and
        // 1 for sensors or 0 for actuators. The types are wrapped in a QVariant so that they stay
        // one nested element.
        const QVariantList value = isRow ? QVariantList { 0, moduleIdOfType(0, Type::DM), uiId }
                                         : QVariantList { QVariant(columnTypes), uiId, isSensorColumn ? 1 : 0 };
        const int event = isRow ? TvEvents::USER_PRESSED_MATRIX_ROW : TvEvents::USER_PRESSED_MATRIX_COLUMN;

        QSignalSpy refreshed(plugin, &Configurator::refreshMatrix);
        plugin->uiEventHappened(event, value);
        // The count is measured and not predicted, since it depends on what the modules offer. It
        // only has to be above zero, or the comparisons below would prove nothing.
        const int filled = membersOf(uiId);
        QVERIFY(filled > 0);
        plugin->uiEventHappened(event, value);
        // With n members after the first click, the three clicks give n, 0, n where the second one
        // empties, and n, n, n otherwise.
        QCOMPARE(membersOf(uiId), secondClickEmpties ? 0 : filled);
        plugin->uiEventHappened(event, value);
        QCOMPARE(membersOf(uiId), filled);
        // One refresh belongs to each click, whether it filled, emptied or changed nothing.
        QCOMPARE(refreshed.size(), 3);
    }

    // A header click on an output column fills the column and a second click empties it, for every kind and every
    // output column. A relay output is matched by its unit, module and output number: a vent group's relay module
    // offers each output once per function (open, close, stop), and the column takes in one of them per output, as
    // the row does, never all three.
    void outputColumnsOfEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        for (EventGroupModel::Type kind : { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
                 EventGroupModel::NOTIFICATION, EventGroupModel::KNX }) {
            const QString name = EventGroupModel::typeKey(kind);
            QTest::addRow("%s, drive lines", qPrintable(name)) << int(kind) << int(SensorActuator::DRIVE_LINE);
            // The loop relies on the relay enumerators following one another without a gap. The
            // tag counts from one, so RELAY_ONE gives output 1.
            for (int relay = SensorActuator::RELAY_ONE; relay <= SensorActuator::RELAY_SIX; ++relay) {
                QTest::addRow("%s, relay output %d", qPrintable(name), relay - SensorActuator::RELAY_ONE + 1)
                    << int(kind) << relay;
            }
        }
    }

    void outputColumnsOfEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        // The rig is built by hand because the unit of freshPlugin has no relay module, and the
        // relay columns need one.
        rig = std::make_unique<Rig>();
        rig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        Configurator* plugin = rig->configurator.get();
        plugin->initializeVirtualDevice();
        plugin->createVirtualControlUnit({ Type::MM, Type::PM, Type::CM, Type::DM, Type::RM6, Type::DM }, false);
        const int uiId = newGroup(plugin, EventGroupModel::Type(kind));
        QVERIFY(uiId != 0);
        // The model is fetched once and kept, so both clicks are judged on the same object.
        const auto group = EventGroupManager::instance()->getEventGroupController(uiId)->getModel();
        ModuleManager* modules = ModuleManager::instance();
        const auto column = QVariantList { QVariantList { type }, uiId, 0 };

        plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_COLUMN, column);
        // Per module: its drive lines of the kind each, one relay object per output number.
        int expectedAll = 0;
        for (const auto& module : modules->getModules(0)) {
            const auto offered = module->getActuatorsFromType(EventGroupModel::Type(kind), SensorActuator::Type(type));
            // This is asked after the click. A KNX group has by then switched the drive module to
            // KNX operation, and the module must still count as selectable for that group.
            const bool selectable = modules->isDriveLineSelectable(kind, 0, module->getModuleId());
            // A refused module or an empty offer gives 0. Two drive lines offered give 2, as each
            // is an object of its own. Three relay objects for one output, one per function, give
            // 1.
            const int expected = !selectable || offered.isEmpty() ? 0
                : type == SensorActuator::DRIVE_LINE              ? offered.size()
                                                                  : 1;
            int held = 0;
            for (const auto& actuator : group->getActuators()) {
                held += actuator->moduleId() == module->getModuleId() && actuator->type() == type ? 1 : 0;
            }
            // Comparing inside the loop ties a mismatch to one module. Two errors that cancel out
            // in the total would otherwise go unnoticed.
            QCOMPARE(held, expected);
            expectedAll += expected;
        }
        // Vent and SHEV groups take every output column of these modules.
        QVERIFY(expectedAll > 0 || (kind != EventGroupModel::VENT && kind != EventGroupModel::SHEV));
        // The total shows that the click added nothing beyond the members counted above, for
        // instance an actuator of another type.
        QCOMPARE(group->getActuators().size(), expectedAll);

        plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_COLUMN, column);
        QCOMPARE(group->getActuators().size(), 0);
    }

    // However a user edit puts a drive line into a KNX group or takes it out, the drive module follows: KNX
    // operation while a KNX group drives it (its line leaves the vent group), standard operation once none does.
    void knxMembershipSwitchesTheDriveModule_data()
    {
        QTest::addColumn<QString>("edit");
        // A cell and a row belong to one module, while the column reaches both drive modules of
        // the unit.
        QTest::addColumn<int>("drivesSwitched");
        QTest::newRow("cell") << "cell" << 1;
        QTest::newRow("row") << "row" << 1;
        QTest::newRow("column") << "column" << 2;
    }

    void knxMembershipSwitchesTheDriveModule()
    {
        QFETCH(QString, edit);
        QFETCH(int, drivesSwitched);
        Configurator* plugin = freshPlugin(true);
        QVector<QSharedPointer<StandardModuleModel>> drives;
        for (const auto& model : ModuleManager::instance()->getModules(0)) {
            if (model->getType() == Type::DM) {
                drives.append(model);
            }
        }
        // The expected lists below have exactly two entries, one per drive module, so another
        // number of modules must stop the test here.
        QCOMPARE(drives.size(), 2);
        const int knx = newGroup(plugin, EventGroupModel::KNX);
        const int vent = newGroup(plugin, EventGroupModel::VENT);
        const auto ventGroup = EventGroupManager::instance()->getEventGroupController(vent)->getModel();
        for (const auto& drive : drives) {
            // The lines are added to the model directly, without an event. Both are in the vent
            // group before the first click, which makes their leaving it visible.
            QVERIFY(ventGroup->addActuator(drive->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE)));
        }
        // Reads the configuration afresh at each call and keeps the order of drives, so the first
        // entry belongs to the module that the cell and row edits address.
        const auto modes = [&drives]() {
            QList<int> result;
            for (const auto& drive : drives) {
                result << drive->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt();
            }
            return result;
        };
        const int first = int(drives.first()->getModuleId());

        auto* factory = plugin->property("matrixModels").value<QObject*>();
        // The scoped pointer deletes the cell model at the end of the test, before cleanup drops
        // the rig. A missing factory gives a null model, so the check below fails instead of the
        // call crashing.
        QScopedPointer<QAbstractItemModel> cells(qobject_cast<QAbstractItemModel*>(factory
                ? qobject_cast<MatrixModelFactory*>(factory)->getActuators(0, first, knx, EventGroupModel::KNX)
                : nullptr));
        QVERIFY(cells);
        // Finds the role number by the name that the views use. A name the model does not know
        // gives -1.
        const auto role = [&cells](const QByteArray& name) { return cells->roleNames().key(name, -1); };
        int driveCell = -1;
        for (int row = 0; row < cells->rowCount(); ++row) {
            const auto codes = cells->data(cells->index(row, 0), role("types")).value<QVector<int>>();
            if (codes.value(0) == SensorActuator::DRIVE_LINE) {
                driveCell = row;
            }
        }
        QVERIFY(driveCell >= 0);
        // Only the cell edit uses the argument. Row and column toggle, so the calls must
        // alternate, beginning with true on a group without the line. A failed check in here
        // leaves only the lambda, though the test is still marked as failed.
        const auto click = [&](bool add) {
            if (edit == "cell") {
                QVERIFY(cells->setData(cells->index(driveCell, 0), add, role("checked")));
            } else if (edit == "row") {
                plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_ROW, QVariantList { 0, first, knx });
            } else {
                plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_COLUMN,
                    QVariantList { QVariant(QVariantList { SensorActuator::DRIVE_LINE }), knx, 0 });
            }
        };
        const auto knxGroup = EventGroupManager::instance()->getEventGroupController(knx)->getModel();
        const QList<int> standard { 0, 0 };
        QList<int> knxMode = standard;
        // The switched modules come first in the list. A cell or row edit expects KNX operation
        // followed by 0, the column expects KNX operation twice.
        for (int i = 0; i < drivesSwitched; ++i) {
            knxMode[i] = StandardModuleModel::KNX_MODE;
        }

        click(true);
        QCOMPARE(knxGroup->getActuatorsFromType({ SensorActuator::DRIVE_LINE }).size(), drivesSwitched);
        QCOMPARE(modes(), knxMode);
        // Both lines began in the vent group and a line that joins the KNX group leaves it: one
        // remains after a cell or row edit, none after the column.
        QCOMPARE(ventGroup->getActuators().size(), 2 - drivesSwitched);

        // Another KNX group holding nothing of these modules does not keep them with KNX.
        newGroup(plugin, EventGroupModel::KNX);
        click(false);
        QCOMPARE(knxGroup->getActuatorsFromType({ SensorActuator::DRIVE_LINE }).size(), 0);
        // Both modules must be back at 0, including after the column edit, which had switched the
        // two of them.
        QCOMPARE(modes(), standard);
    }

    // Whether a drive module's line may join a group depends on the group's kind and the module's operation mode:
    // ventilation and weather groups take it in standard operation only, KNX groups in standard and KNX operation.
    // A cell, a row and a column keep that one rule alike: a row or column adds only what its cells could tick,
    // leaves the drive module's operation mode alone where its line may not join, and a second click still empties
    // the row or column though a line of it was never added.
    void matrixEditsKeepTheCellRule_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("selectable");
        const QList<QPair<int, const char*>> modes { { StandardModuleModel::STANDARD, "standard" },
            { StandardModuleModel::MAGNETIC_CLAMP, "magnetic clamp" },
            { StandardModuleModel::GAS_PRESSURE, "gas pressure" }, { StandardModuleModel::KNX_MODE, "knx" } };
        const QList<QPair<int, const char*>> kinds { { EventGroupModel::VENT, "vent" },
            { EventGroupModel::WEATHER, "weather" }, { EventGroupModel::KNX, "knx" } };
        for (const char* edit : { "cell", "row", "column" }) {
            for (const auto& kind : kinds) {
                for (const auto& mode : modes) {
                    // Standard operation suits the three kinds, and KNX operation suits the KNX
                    // group alone. Of the twelve pairs of kind and mode for one edit, four are
                    // therefore selectable.
                    const bool selectable = mode.first == StandardModuleModel::STANDARD
                        || (kind.first == EventGroupModel::KNX && mode.first == StandardModuleModel::KNX_MODE);
                    const QString tag
                        = QStringLiteral("%1, %2 group, %3")
                              .arg(QLatin1String(edit), QLatin1String(kind.second), QLatin1String(mode.second));
                    QTest::newRow(qPrintable(tag)) << QString(edit) << kind.first << mode.first << selectable;
                }
            }
        }
    }

    void matrixEditsKeepTheCellRule()
    {
        QFETCH(QString, edit);
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(bool, selectable);
        Configurator* plugin = freshPlugin(true);
        QVector<QSharedPointer<StandardModuleModel>> drives;
        for (const auto& model : ModuleManager::instance()->getModules(0)) {
            if (model->getType() == Type::DM) {
                // The mode is set on both modules before the group and its cell model exist, so
                // the cells are built on the mode under test.
                model->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, mode, true);
                drives.append(model);
            }
        }
        QCOMPARE(drives.size(), 2);
        const auto groupType = static_cast<EventGroupModel::Type>(kind);
        const int uiId = newGroup(plugin, groupType);
        const auto group = EventGroupManager::instance()->getEventGroupController(uiId)->getModel();
        const int first = int(drives.first()->getModuleId());
        auto* factory = qobject_cast<MatrixModelFactory*>(plugin->property("matrixModels").value<QObject*>());
        QVERIFY(factory);
        QScopedPointer<QAbstractItemModel> cells(
            qobject_cast<QAbstractItemModel*>(factory->getActuators(0, first, uiId, groupType)));
        QVERIFY(cells);
        const auto role = [&cells](const QByteArray& name) { return cells->roleNames().key(name, -1); };
        int driveCell = -1;
        for (int row = 0; row < cells->rowCount(); ++row) {
            if (cells->data(cells->index(row, 0), role("types")).value<QVector<int>>().value(0)
                == SensorActuator::DRIVE_LINE) {
                driveCell = row;
            }
        }
        QVERIFY(driveCell >= 0);
        // The cell's enabled state is checked first. The edits below must then agree with it,
        // whichever way they reach the group.
        QCOMPARE(cells->data(cells->index(driveCell, 0), role("enabled")).toBool(), selectable);

        const auto click = [&](bool add) {
            if (edit == "cell") {
                // The view offers a disabled cell no click; a write that reaches it anyway changes nothing.
                cells->setData(cells->index(driveCell, 0), add, role("checked"));
            } else if (edit == "row") {
                plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_ROW, QVariantList { 0, first, uiId });
            } else {
                plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_COLUMN,
                    QVariantList { QVariant(QVariantList { SensorActuator::DRIVE_LINE }), uiId, 0 });
            }
        };
        const auto modes = [&drives]() {
            QList<int> result;
            for (const auto& drive : drives) {
                result << drive->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt();
            }
            return result;
        };
        // This is the number of drive modules an edit reaches, and so the number of lines it may
        // add at most.
        const int clicked = edit == "column" ? 2 : 1;

        click(true);
        const int lines = group->getActuatorsFromType({ SensorActuator::DRIVE_LINE }).size();
        // A column click on a vent group gives 2 lines in standard operation and 0 with gas
        // pressure. A row click gives 1 and 0.
        QCOMPARE(lines, selectable ? clicked : 0);
        QList<int> expectedModes { mode, mode };
        if (selectable && groupType == EventGroupModel::KNX) {
            // Only the modules that were reached change. A row click on a KNX group in standard
            // operation expects KNX operation for the first module and standard for the second.
            for (int i = 0; i < clicked; ++i) {
                expectedModes[i] = StandardModuleModel::KNX_MODE;
            }
        }
        QCOMPARE(modes(), expectedModes);
        // The cell model was created before the click, so it has to show the new membership
        // without being built again.
        QCOMPARE(cells->data(cells->index(driveCell, 0), role("checked")).toBool(), selectable);

        click(false);
        // The members of every type are counted, so whatever else a row click added must be gone
        // too, even where the drive line itself was refused.
        QCOMPARE(membersOf(uiId), 0);
        if (selectable && groupType == EventGroupModel::KNX) {
            // Once no KNX group drives them, the modules return to standard operation.
            expectedModes = { StandardModuleModel::STANDARD, clicked == 2 ? int(StandardModuleModel::STANDARD) : mode };
        }
        // With a KNX group and both modules starting in KNX operation, a row edit returns the
        // first to standard and leaves the second in KNX operation, as it was never reached. Where
        // the line was refused, both still have their starting mode.
        QCOMPARE(modes(), expectedModes);
    }

    // A SHEV group that may not raise the alarm takes no smoke detector, smoke-detector fault or drive-line failure:
    // their cells are disabled, and a click on the row or the column adds none of them either, while the group
    // that may raise it takes them from every edit alike.
    void shevEditsKeepTheCellRule_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("sensorType");
        QTest::addColumn<bool>("canActivate");
        const QList<QPair<int, const char*>> types { { SensorActuator::SMOKE_DETECTOR_ONE, "smoke detector" },
            { SensorActuator::SMOKE_DETECTOR_FAULT_ONE, "smoke detector fault" },
            { SensorActuator::DRIVE_LINE_FAILURE, "drive-line failure" } };
        for (const char* edit : { "cell", "row", "column" }) {
            for (const auto& type : types) {
                for (bool canActivate : { true, false }) {
                    QTest::addRow("%s, %s, %s", edit, type.second, canActivate ? "alarm" : "no alarm")
                        << QString(edit) << type.first << canActivate;
                }
            }
        }
    }

    void shevEditsKeepTheCellRule()
    {
        QFETCH(QString, edit);
        QFETCH(int, sensorType);
        QFETCH(bool, canActivate);
        Configurator* plugin = freshPlugin(true);
        const int uiId = newGroup(plugin, EventGroupModel::SHEV);
        const auto group = EventGroupManager::instance()->getEventGroupController(uiId)->getModel();
        // As the group's switch sets it: the group is empty, so nothing is removed on the way.
        EventGroupManager::instance()->getEventGroupController(uiId)->applyUiChange(
            EventGroupModel::SHEV_CAN_ACTIVATE_SHEV, canActivate);
        auto* factory = qobject_cast<MatrixModelFactory*>(plugin->property("matrixModels").value<QObject*>());
        QVERIFY(factory);

        // The first module with a cell of the type.
        int moduleId = -1;
        int cell = -1;
        QScopedPointer<QAbstractItemModel> cells;
        for (const auto& model : ModuleManager::instance()->getModules(0)) {
            // The reset deletes the model of the module tried before. After the break, cells holds
            // the model of the module that was found, and the rest of the test works on it.
            cells.reset(qobject_cast<QAbstractItemModel*>(
                factory->getSensors(0, int(model->getModuleId()), uiId, EventGroupModel::SHEV)));
            QVERIFY(cells);
            const int typesRole = cells->roleNames().key("types", -1);
            for (int row = 0; row < cells->rowCount() && cell < 0; ++row) {
                // The whole list of types is searched, since a sensor cell can stand for several
                // types and the wanted one need not come first.
                if (cells->data(cells->index(row, 0), typesRole).value<QVector<int>>().contains(sensorType)) {
                    cell = row;
                }
            }
            if (cell >= 0) {
                moduleId = int(model->getModuleId());
                break;
            }
        }
        // Without such a cell the rows that expect nothing to be added would pass without having
        // tried anything.
        QVERIFY2(cell >= 0, "no module of the unit has a cell of the type");
        const auto role = [&cells](const QByteArray& name) { return cells->roleNames().key(name, -1); };
        const QVector<int> cellTypes = cells->data(cells->index(cell, 0), role("types")).value<QVector<int>>();
        QCOMPARE(cells->data(cells->index(cell, 0), role("enabled")).toBool(), canActivate);

        const auto click = [&](bool add) {
            if (edit == "cell") {
                cells->setData(cells->index(cell, 0), add, role("checked"));
            } else if (edit == "row") {
                plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_ROW, QVariantList { 0, moduleId, uiId });
            } else {
                // The column is addressed with the complete list of types of the cell, not just
                // the one under test.
                QVariantList types;
                for (int type : cellTypes) {
                    types << type;
                }
                plugin->uiEventHappened(
                    TvEvents::USER_PRESSED_MATRIX_COLUMN, QVariantList { QVariant(types), uiId, 1 });
            }
        };
        // Counts only the type under test, because a row click can add other sensors of the module
        // that need no permission to raise the alarm.
        const auto held = [&]() {
            int count = 0;
            for (const auto& sensor : group->getSensors()) {
                count += sensor->type() == sensorType ? 1 : 0;
            }
            return count;
        };

        click(true);
        // Only presence is compared, not a number: a column click may find the type in more than
        // one module.
        QCOMPARE(held() > 0, canActivate);
        QCOMPARE(cells->data(cells->index(cell, 0), role("checked")).toBool(), canActivate);
        click(false);
        QCOMPARE(held(), 0);
    }

    void matrixOfUnknownModuleOrGroupOnlyRefreshes()
    {
        Configurator* plugin = freshPlugin(true);
        const int uiId = newGroup(plugin, EventGroupModel::SHEV);
        QSignalSpy refreshed(plugin, &Configurator::refreshMatrix);
        // The unit has five modules and none with the id 77. The next event names an existing
        // place but the id after that of the new group, and the third tries the same id with a
        // column.
        plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_ROW, QVariantList { 0, 77, uiId });
        plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_ROW, QVariantList { 0, 0, uiId + 1 });
        plugin->uiEventHappened(TvEvents::USER_PRESSED_MATRIX_COLUMN, QVariantList { QVariantList { 1 }, uiId + 1, 0 });
        QCOMPARE(refreshed.size(), 3);
        // The existing group must not receive the members meant for the unknown one.
        QCOMPARE(membersOf(uiId), 0);
    }

    void renamingAndDeletingGroups()
    {
        Configurator* plugin = freshPlugin(true);
        const int uiId = newGroup(plugin, EventGroupModel::VENT);
        plugin->uiEventHappened(
            TvEvents::USER_PRESSED_UPDATE_EVENTGROUP_NAME, QVariantList { uiId, QStringLiteral("Office") });
        QCOMPARE(EventGroupManager::instance()->getEventGroupController(uiId)->getModel()->getName(),
            QStringLiteral("Office"));
        // The spy is attached just before the deletion, so it counts only the signal that releases
        // the waiting view.
        QSignalSpy splash(plugin, &Configurator::disableSplash);
        // The id is passed as a double, the form in which a number from JavaScript can arrive, and
        // must still find the group.
        plugin->uiEventHappened(
            TvEvents::USER_PRESSED_DELETE_EVENTGROUP, QVariantList { double(uiId), int(EventGroupModel::VENT) });
        QCOMPARE(splash.size(), 1);
        QVERIFY(!EventGroupManager::instance()->getEventGroupController(uiId));
    }

    // A virtual unit exists, but no unit is connected. The save must report its failure exactly
    // once, because a view that shows a save in progress depends on that status to end it.
    void savingWithoutUnitFails()
    {
        Configurator* plugin = freshPlugin(true);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.first().at(0).toInt(), 31);
        QCOMPARE(status.first().at(1).value<MetaModule::Status>(), MetaModule::SAVING_FAILED);
    }

    void virtualUnitsThroughEvents()
    {
        Configurator* plugin = freshPlugin(false);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_VIRTUAL_CONTROL_UNIT, QVariant());
        const QVariantList types { Type::MM, Type::PM, Type::CM, Type::DM };
        plugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT, QVariantList { types, false });
        // The second unit is created without the flag, which may be left out. The explicit
        // QVariant keeps the types as one nested element, since braces around the list alone could
        // be taken as a copy of it.
        plugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT, QVariantList { QVariant(types) });
        QCOMPARE(ModuleManager::instance()->getAllModules().size(), 2);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_DELETE_VIRTUAL_CONTROL_UNIT, 1);
        // The removal may finish only in the event loop, so the count is polled until it is right
        // or the time runs out. The creation above is checked at once.
        QTRY_COMPARE(ModuleManager::instance()->getAllModules().size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included after it.
// Without that the linker would miss its meta-object.
QTEST_MAIN(tst_UiEventDispatcher)
#include "tst_UiEventDispatcher.moc"
