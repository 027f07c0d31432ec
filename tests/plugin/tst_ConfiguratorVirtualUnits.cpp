// Virtual control units of the plug-in controller: their numbering as units are added and removed, the limit of 30
// units, and how the units are announced to the views.
#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "managers/ModuleController.h"

#include <QJSEngine>
#include <QTemporaryDir>
#include <QUrl>

using namespace ConfiguratorTestRig;

namespace {

// Widens the char keys of the module registry to int, so that they compare with plain lists and a
// failed comparison prints numbers. The result is ascending whatever order the registry gives its
// keys in.
QList<int> unitIds()
{
    QList<int> ids;
    for (char canId : ModuleManager::instance()->getAllModules().keys()) {
        ids << int(canId);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The number of drive modules tells the units apart.
int driveModules(int canId)
{
    // Counts by module type, not by module id, so the result stays with a unit when its CAN id
    // changes.
    int count = 0;
    for (const auto& model : ModuleManager::instance()->getModules(char(canId))) {
        count += model->getType() == Type::DM ? 1 : 0;
    }
    return count;
}

// Units are told apart by their names, which travel with their modules wherever the numbering moves them.
QString nameOf(int canId)
{
    // Module id 66 is the control unit's own entry. An address without one yields an empty name
    // instead of a null access, so a missing unit shows up as a failed comparison.
    const auto controlUnit = ModuleManager::instance()->getModule(char(canId), 66);
    return controlUnit ? controlUnit->getConfigItem(StandardModuleModel::NAME).toString() : QString();
}

using NamedUnits = QMap<int, QString>;

// Pairs each address with the name found there. Comparing this map checks two things at once:
// which addresses are taken, and which of the original units ended up at each.
NamedUnits namedUnits()
{
    QMap<int, QString> units;
    for (int canId : unitIds()) {
        units.insert(canId, nameOf(canId));
    }
    return units;
}

// The three fixed modules come first, then the drives: unitWithDrives(2) gives five entries,
// unitWithDrives(0) just the fixed three. The different drive counts are what lets driveModules()
// recognise a unit later.
QVariantList unitWithDrives(int drives)
{
    QVariantList types { Type::MM, Type::PM, Type::CM };
    for (int i = 0; i < drives; ++i) {
        types << Type::DM;
    }
    return types;
}

} // namespace

// Each test takes a plug-in from freshPlugin(), acts on it through its methods or UI events, and
// then compares the managers' contents with the signals the plug-in emitted. Signal arguments are
// checked by position, so a change to a signal's parameter order has to be carried over here.
class tst_ConfiguratorVirtualUnits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> rig;

    // The rig is a member, not a local, so that the plug-in outlives this call and stays usable
    // until cleanup() or the next call.
    Configurator* freshPlugin() { return freshVirtualPlugin(rig); }

private slots:
    // Qt Test runs this after each test function and after each data row, also when one fails, so
    // no row begins with the units of the row before.
    void cleanup() { rig.reset(); }

    // "units" counts the creations including the observed last one. A lastNewId of -1 marks a
    // creation that must be refused; maxReached is the value the last limit signal has to carry.
    void numbering_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QList<int>>("expectedIds");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<int>("lastNewId");
        QTest::addColumn<bool>("renumberedToOne");
        QTest::addColumn<bool>("maxReached");

        QList<int> thirty;
        for (int id = 1; id <= 30; ++id) {
            thirty << id;
        }
        // A lone unit sits at address 0 and the count is 0, not 1.
        QTest::newRow("first") << 1 << QList<int>({ 0 }) << 0 << 0 << false << false;
        // The second unit ends the lone numbering: the first one moves from 0 to 1, the new one
        // takes 2, and the count jumps from 0 to 2.
        QTest::newRow("second") << 2 << QList<int>({ 1, 2 }) << 2 << 2 << true << false;
        QTest::newRow("third") << 3 << QList<int>({ 1, 2, 3 }) << 3 << 3 << false << false;
        QTest::newRow("thirtieth") << 30 << thirty << 30 << 30 << false << true;
        // The 31st is refused: nothing changes.
        QTest::newRow("31st") << 31 << thirty << 30 << -1 << false << true;
    }

    void numbering()
    {
        QFETCH(int, units);
        QFETCH(QList<int>, expectedIds);
        QFETCH(int, expectedCount);
        QFETCH(int, lastNewId);
        QFETCH(bool, renumberedToOne);
        QFETCH(bool, maxReached);

        Configurator* plugin = freshPlugin();
        // Creates all units but the last. Starting at 1 makes the drive counts run 1, 2, 0, 1, ...
        // so neighbouring units differ.
        for (int i = 1; i < units; ++i) {
            plugin->createVirtualControlUnit(unitWithDrives(i % 3), false);
        }
        // The spies are attached after the preparation, so they record the last creation alone and
        // exact signal counts can be expected below.
        QSignalSpy renumbered(plugin, &Configurator::changeCanIdInUi);
        QSignalSpy limit(plugin, &Configurator::controlUnitMaxReached);
        QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
        plugin->createVirtualControlUnit(unitWithDrives(units % 3), false);

        QCOMPARE(unitIds(), expectedIds);
        QCOMPARE(int(plugin->getCanIdsCount()), expectedCount);
        // Each control unit holds the count itself, so the older units must have been updated as
        // well, not just the new one.
        for (int id : expectedIds) {
            QCOMPARE(int(ModuleManager::instance()->getModule(char(id), 66)->getUnitCount()), expectedCount);
        }
        // The limit signal is expected on accepted creations too, with false while there is room.
        // Its last value is the one that counts.
        QVERIFY(!limit.isEmpty());
        QCOMPARE(limit.last().at(0).toBool(), maxReached);
        if (renumberedToOne) {
            QCOMPARE(renumbered.size(), 1);
            // The unit that moved is the one created first, with 1 % 3 = 1 drive module, so
            // finding one drive at address 1 shows that its modules moved along with the number.
            QCOMPARE(renumbered.first(), QList<QVariant>({ 1, 0, 2 }));
            QCOMPARE(driveModules(1), 1);
        } else {
            QVERIFY(renumbered.isEmpty());
        }
        if (lastNewId < 0) {
            // A refusal is one limit signal and no announcement; the unchanged ids and count were
            // compared above.
            QCOMPARE(limit.size(), 1);
            QVERIFY(announced.isEmpty());
        } else {
            QCOMPARE(announced.size(), 1);
            QCOMPARE(announced.first().at(0).toInt(), lastNewId);
            QCOMPARE(announced.first().at(3).toBool(), true);
            // Ties the announced address to the unit just created: the second has 2 % 3 = 2
            // drives, the third 3 % 3 = 0.
            QCOMPARE(driveModules(lastNewId), units % 3);
        }
    }

    // The views hand their command values over as JavaScript arrays; the controller reads them as lists.
    void unitFromTheViewsArray()
    {
        Configurator* plugin = freshPlugin();
        QJSEngine engine;
        // The outer array holds the two arguments of createVirtualControlUnit(): the module types
        // and the flag for default groups. The two trailing 1s are the drive modules counted at
        // the end.
        const QJSValue value = engine.evaluate(QStringLiteral("[[66, 3, 22, 1, 1], false]"));
        QVERIFY(value.isArray());
        // The variant wraps the QJSValue itself and not a converted list, so the conversion is
        // left to the receiving side, which is what this test is about.
        plugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT, QVariant::fromValue(value));
        // Polls while events are processed, so the test also holds if the unit is created after
        // uiEventHappened() has returned.
        QTRY_COMPARE(unitIds(), QList<int>({ 0 }));
        QCOMPARE(driveModules(0), 2);
    }

    void defaultGroupsOnRequest()
    {
        Configurator* plugin = freshPlugin();
        plugin->createVirtualControlUnit(unitWithDrives(2), false);
        // Establishes that the first unit brought no groups, so whatever is found after the second
        // creation stems from its flag.
        QVERIFY(EventGroupManager::instance()->getEventGroups().isEmpty());
        plugin->createVirtualControlUnit(unitWithDrives(2), true);
        const auto groups = EventGroupManager::instance()->getEventGroups();
        QVERIFY(!groups.isEmpty());
        for (const auto& group : groups) {
            // The second unit has address 2, since its creation moved the first from 0 to 1. Its
            // default groups must involve that unit alone.
            QCOMPARE(group->getAllInvolvedCanIdsAsList(), QVariantList({ 2 }));
        }
    }

    void deletingRenumbersTheRest_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QList<int>>("expectedIds");
        QTest::addColumn<QList<int>>("expectedDrives");
        QTest::addColumn<int>("expectedCount");

        // Units 1, 2, 3 hold 1, 2 and 3 drive modules.
        QTest::newRow("first") << 1 << QList<int>({ 1, 2 }) << QList<int>({ 2, 3 }) << 2;
        // Unit 3 with its three drives moves down to address 2, so the drives by address read 1,
        // 3.
        QTest::newRow("middle") << 2 << QList<int>({ 1, 2 }) << QList<int>({ 1, 3 }) << 2;
        QTest::newRow("last") << 3 << QList<int>({ 1, 2 }) << QList<int>({ 1, 2 }) << 2;
    }

    void deletingRenumbersTheRest()
    {
        QFETCH(int, deleted);
        QFETCH(QList<int>, expectedIds);
        QFETCH(QList<int>, expectedDrives);
        QFETCH(int, expectedCount);

        Configurator* plugin = freshPlugin();
        for (int drives : { 1, 2, 3 }) {
            plugin->createVirtualControlUnit(unitWithDrives(drives), false);
        }
        QSignalSpy deletedSpy(plugin, &Configurator::deleteControlUnit);
        plugin->deleteVirtualControlUnit(char(deleted));
        // Waits for the signal before looking at the registry, so a deletion announced later is
        // covered too.
        QTRY_COMPARE(deletedSpy.size(), 1);
        // The signal names the address the unit had when it was deleted, although another unit may
        // hold that number by now.
        QCOMPARE(int(deletedSpy.first().at(0).value<char>()), deleted);
        QCOMPARE(unitIds(), expectedIds);
        QList<int> drives;
        for (int id : expectedIds) {
            drives << driveModules(id);
            // The registry key and the CAN id stored in the module are separate values;
            // renumbering has to change both.
            QCOMPARE(int(ModuleManager::instance()->getModule(char(id), 66)->getCanId()), id);
        }
        QCOMPARE(drives, expectedDrives);
        QCOMPARE(int(plugin->getCanIdsCount()), expectedCount);
    }

    // Deleting a unit deletes the groups it leaves without sensors or without actuators, and only those: a group of
    // another unit that has no drive line yet, and a group just created, stay.
    void deletingAUnitKeepsTheUnfinishedGroupsOfOthers()
    {
        Configurator* plugin = freshPlugin();
        for (int drives : { 2, 2, 2 }) {
            plugin->createVirtualControlUnit(unitWithDrives(drives), false);
        }
        EventGroupManager* groups = EventGroupManager::instance();
        // Shorthands for the members used below: module() fetches by unit and module id,
        // driveLine() gives the drive lines a module offers to a SHEV group.
        const auto module
            = [](int canId, int moduleId) { return ModuleManager::instance()->getModule(char(canId), char(moduleId)); };
        const auto driveLine = [&module](int canId, int moduleId) {
            return module(canId, moduleId)->getActuatorsFromType(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE);
        };
        const auto detector
            = module(1, 0)->getSensorsFromType(EventGroupModel::SHEV, SensorActuator::SMOKE_DETECTOR_ONE);
        // The vent group has an input of unit 1 and no actuator. It lacks actuators before the
        // deletion already, so the deletion is not what leaves it without them.
        const int vent = groups->createEventGroup(EventGroupModel::VENT)->getUiId();
        QVERIFY(!groups->addSensorsToEventGroup(vent,
            module(1, 0)->getSensorsFromType(
                EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)));
        const int created = groups->createEventGroup(EventGroupModel::SHEV)->getUiId();
        // This group's sensor is in unit 1 and its drive lines are all in unit 3, so deleting unit
        // 3 leaves it without actuators. It is the one group expected to go.
        const int emptied = groups->createEventGroup(EventGroupModel::SHEV)->getUiId();
        QVERIFY(!groups->addSensorsToEventGroup(emptied, detector));
        QVERIFY(!groups->addActuatorsToEventGroup(emptied, driveLine(3, 1)));
        // Spans units 1 and 3: it loses the drive line of unit 3 but keeps that of unit 1, so it
        // must survive with one actuator.
        const int spanning = groups->createEventGroup(EventGroupModel::SHEV)->getUiId();
        QVERIFY(!groups->addSensorsToEventGroup(spanning, detector));
        QVERIFY(!groups->addActuatorsToEventGroup(spanning, driveLine(1, 1) + driveLine(3, 1)));

        QSignalSpy deletedGroups(plugin, &Configurator::groupNeedsToBeDeleted);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_DELETE_VIRTUAL_CONTROL_UNIT, 3);
        QTRY_COMPARE(unitIds(), QList<int>({ 1, 2 }));
        QCOMPARE(deletedGroups.size(), 1);
        QCOMPARE(deletedGroups.first().at(0).toInt(), emptied);
        QList<int> kept;
        for (const auto& controller : groups->getEventGroupControllers()) {
            kept << controller->getUiId();
        }
        // Both lists are sorted because the order in which the manager returns its groups is not
        // part of what is tested.
        std::sort(kept.begin(), kept.end());
        QList<int> expected { vent, created, spanning };
        std::sort(expected.begin(), expected.end());
        QCOMPARE(kept, expected);
        QCOMPARE(groups->getEventGroupController(spanning)->getModel()->getActuators().size(), 1);
    }

    // Units that did not answer a read keep their places: a new unit comes after the last CAN address and after
    // every unit held, a deleted one takes the units above it one down with the last address, and whatever the
    // plug-in then holds saves to a file and loads back the same, each address up to the last with its box.
    void unitsBesideMissingOnes_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QList<int>>("lost");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<NamedUnits>("expected");
        QTest::addColumn<int>("expectedLast");

        using Units = NamedUnits;
        // units: created as 1 .. units (a single one as 0), named u1 ..; lost: taken out without renumbering;
        // deleted: -1 adds a unit (named "new"), else the unit deleted.
        QTest::newRow("{1,3,4} of 4, add")
            << 4 << QList<int> { 2 } << -1 << Units { { 1, "u1" }, { 3, "u3" }, { 4, "u4" }, { 5, "new" } } << 5;
        // The gap moves down with the units: u3 goes to 2, u4 to 3, and address 1 is now the empty
        // one.
        QTest::newRow("{1,3,4} of 4, delete 1")
            << 4 << QList<int> { 2 } << 1 << Units { { 2, "u3" }, { 3, "u4" } } << 3;
        // The new unit goes to 6, after the last address 5, although 4 and 5 hold no unit.
        QTest::newRow("{3} of 5, add") << 5 << QList<int> { 1, 2, 4, 5 } << -1 << Units { { 3, "u3" }, { 6, "new" } }
                                       << 6;
        QTest::newRow("{0} of 0, add") << 1 << QList<int> {} << -1 << Units { { 1, "u0" }, { 2, "new" } } << 2;
        QTest::newRow("first missing, add")
            << 3 << QList<int> { 1 } << -1 << Units { { 2, "u2" }, { 3, "u3" }, { 4, "new" } } << 4;
        QTest::newRow("first missing, delete 3") << 3 << QList<int> { 1 } << 3 << Units { { 2, "u2" } } << 2;
        QTest::newRow("first missing, delete 2") << 3 << QList<int> { 1 } << 2 << Units { { 2, "u3" } } << 2;
        QTest::newRow("middle missing, add")
            << 3 << QList<int> { 2 } << -1 << Units { { 1, "u1" }, { 3, "u3" }, { 4, "new" } } << 4;
        QTest::newRow("middle missing, delete 1") << 3 << QList<int> { 2 } << 1 << Units { { 2, "u3" } } << 2;
        // The last address drops from 3 to 2 while address 2 stays missing, so u1 keeps address 1
        // and does not fall back to 0.
        QTest::newRow("middle missing, delete 3") << 3 << QList<int> { 2 } << 3 << Units { { 1, "u1" } } << 2;
        QTest::newRow("last missing, add")
            << 3 << QList<int> { 3 } << -1 << Units { { 1, "u1" }, { 2, "u2" }, { 4, "new" } } << 4;
        QTest::newRow("last missing, delete 1") << 3 << QList<int> { 3 } << 1 << Units { { 1, "u2" } } << 2;
        // With no address missing, the remaining unit is a lone one again and returns to address 0
        // with a last address of 0.
        QTest::newRow("none missing, delete 2 of 2") << 2 << QList<int> {} << 2 << Units { { 0, "u1" } } << 0;
        QTest::newRow("none missing, delete 1 of 2") << 2 << QList<int> {} << 1 << Units { { 0, "u2" } } << 0;
    }

    void unitsBesideMissingOnes()
    {
        QFETCH(int, units);
        QFETCH(QList<int>, lost);
        QFETCH(int, deleted);
        QFETCH(NamedUnits, expected);
        QFETCH(int, expectedLast);

        Configurator* plugin = freshPlugin();
        for (int i = 0; i < units; ++i) {
            plugin->createVirtualControlUnit(unitWithDrives(1), false);
        }
        ModuleManager* modules = ModuleManager::instance();
        // The names are set before any unit is lost, so each records the address its unit started
        // from.
        for (int canId : unitIds()) {
            modules->getModule(char(canId), 66)
                ->setConfigItem(StandardModuleModel::NAME, QStringLiteral("u%1").arg(canId), false);
        }
        for (int canId : lost) {
            // Takes the unit out but leaves the last address as it was: after losing 3 of 3, the
            // next unit still goes to 4.
            modules->removeControlUnit(char(canId), 0, false);
        }

        QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
        QSignalSpy filled(plugin, &Configurator::fillControlUnit);
        if (deleted < 0) {
            plugin->createVirtualControlUnit(unitWithDrives(2), false);
            // The new unit takes the highest address, so the last key of the expected map is where
            // to find it. The check comes before the name is set because the pointer would
            // otherwise be used while null.
            const auto added = modules->getModule(char(expected.lastKey()), 66);
            QVERIFY2(added, qPrintable(QStringLiteral("no unit at %1").arg(expected.lastKey())));
            added->setConfigItem(StandardModuleModel::NAME, QStringLiteral("new"), false);
        } else {
            plugin->deleteVirtualControlUnit(char(deleted));
        }
        QCOMPARE(namedUnits(), expected);
        QCOMPARE(int(plugin->getCanIdsCount()), expectedLast);
        for (int canId : expected.keys()) {
            const auto controlUnit = modules->getModule(char(canId), 66);
            // The control unit also stores its address and the last address as configuration
            // items, and these must follow the renumbering along with the CAN id of every module.
            QCOMPARE(controlUnit->getConfigItem(StandardModuleModel::MM_CAN_ADDRESS).toInt(), canId);
            QCOMPARE(controlUnit->getConfigItem(StandardModuleModel::MM_CAN_LAST_ADDRESS).toInt(), expectedLast);
            for (const auto& module : modules->getModules(char(canId))) {
                QCOMPARE(int(module->getCanId()), canId);
            }
        }
        if (deleted < 0) {
            // The views get a box for the new unit at its own CAN id, and one for each address below it that enters
            // the numbering only now and holds no unit.
            QVERIFY(!announced.isEmpty());
            QCOMPARE(announced.last().at(0).toInt(), expected.lastKey());
            for (const QList<QVariant>& unit : filled) {
                // Argument 0 is the address and argument 5 marks a missing unit, so the mark must
                // be set exactly where no unit is expected.
                QCOMPARE(unit.at(5).toBool(), !expected.contains(unit.at(0).toInt()));
            }
        }

        // What the plug-in holds now saves and loads back as it is, with a box for every address up to the last.
        QTemporaryDir dir;
        const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("units.Q7"))).toString();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy saved(plugin, &Configurator::updateControlUnitStatus);
        plugin->saveConfigurationToFile(url, false, true);
        QCOMPARE(statuses(saved).last(), MetaModule::SAVING_TO_FILE_SUCCESS);
        QVERIFY(texts(messages).contains(QStringLiteral("#EndSavingConfigurationToFile")));

        // The new plug-in starts empty, so the units found below come from the file. It also needs
        // spies of its own, as those above are bound to the previous plug-in.
        plugin = freshPlugin();
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy loadedBoxes(plugin, &Configurator::initializeControlUnit);
        QSignalSpy loadedFills(plugin, &Configurator::fillControlUnit);
        plugin->loadConfigurationFromFile(url, true);
        QVERIFY(waitForLoaded(status));
        QCOMPARE(namedUnits(), expected);
        QCOMPARE(int(plugin->getCanIdsCount()), expectedLast);
        QList<int> boxes;
        for (const QList<QVariant>& unit : loadedBoxes) {
            boxes << unit.at(0).toInt();
        }
        QList<int> expectedBoxes = expected.keys();
        // Adds the addresses that have no unit: units at 2 and 3 with last address 3 give boxes 1,
        // 2, 3. A lone unit has last address 0 and just its box at 0, hence the bound of 2.
        for (int id = 1; expectedLast >= 2 && id <= expectedLast; ++id) {
            if (!expectedBoxes.contains(id)) {
                expectedBoxes << id;
            }
        }
        std::sort(expectedBoxes.begin(), expectedBoxes.end());
        // The recorded boxes are not sorted, so this also requires that they are announced in
        // ascending order.
        QCOMPARE(boxes, expectedBoxes);
        QSet<int> missing;
        for (const QList<QVariant>& unit : loadedFills) {
            if (unit.at(5).toBool()) {
                missing << unit.at(0).toInt();
            }
        }
        // Together with the loop below, this splits the boxes into held and missing ones: the
        // sizes must add up, and no held unit may be marked missing.
        QCOMPARE(missing.size() + expected.size(), expectedBoxes.size());
        for (int id : expected.keys()) {
            QVERIFY(!missing.contains(id));
        }
    }

    // A new unit may not pass CAN address 30, whatever units are held below it.
    void addingStopsAtTheLastAddress_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("lastAddress");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("maxReached");
        // The unit takes address 30, so it is accepted and the limit is reported as reached at the
        // same time. From 28 it takes 29, which leaves room for one more.
        QTest::newRow("3 units of 29") << 3 << 29 << true << true;
        QTest::newRow("3 units of 30") << 3 << 30 << false << true;
        QTest::newRow("3 units of 28") << 3 << 28 << true << false;
    }

    void addingStopsAtTheLastAddress()
    {
        QFETCH(int, units);
        QFETCH(int, lastAddress);
        QFETCH(bool, accepted);
        QFETCH(bool, maxReached);
        Configurator* plugin = freshPlugin();
        for (int i = 0; i < units; ++i) {
            plugin->createVirtualControlUnit(unitWithDrives(1), false);
        }
        // Raises the last address above the three units held at 1 to 3, so the limit is met by the
        // address and not by the number of units.
        ModuleManager::instance()->setCanIdsCount(char(lastAddress));
        const QList<int> before = unitIds();
        QSignalSpy limit(plugin, &Configurator::controlUnitMaxReached);
        QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
        plugin->createVirtualControlUnit(unitWithDrives(1), false);
        QCOMPARE(limit.last().at(0).toBool(), maxReached);
        if (accepted) {
            // The new address is higher than those held, so appending it keeps the list in the
            // ascending order unitIds() returns.
            QCOMPARE(unitIds(), before + QList<int> { lastAddress + 1 });
            QCOMPARE(int(plugin->getCanIdsCount()), lastAddress + 1);
        } else {
            QCOMPARE(limit.size(), 1);
            QVERIFY(announced.isEmpty());
            QCOMPARE(unitIds(), before);
            QCOMPARE(int(plugin->getCanIdsCount()), lastAddress);
        }
    }

    void pushingUnitsShowsGaps()
    {
        Configurator* plugin = freshPlugin();
        for (int drives : { 1, 2, 3 }) {
            plugin->createVirtualControlUnit(unitWithDrives(drives), false);
        }
        // Unit 2 lost without renumbering: it is shown as missing, with an empty name and an id of its own.
        ModuleManager::instance()->removeControlUnit(2, 0, false);
        QSignalSpy filled(plugin, &Configurator::fillControlUnit);
        plugin->pushControlUnits(true);
        // Three fills for two held units: the gap at address 2 gets one as well.
        QCOMPARE(filled.size(), 3);
        QList<int> ids;
        for (const QList<QVariant>& unit : filled) {
            ids << unit.at(0).toInt();
            QCOMPARE(unit.at(4).toBool(), true);
        }
        QCOMPARE(ids, QList<int>({ 1, 2, 3 }));
        // Index 1 is unit 2, given that the order 1, 2, 3 was checked just before. Argument 2 is
        // the name, argument 5 the missing mark.
        QCOMPARE(filled.at(1).at(2).toString(), QString());
        QCOMPARE(filled.at(1).at(5).toBool(), true);
        QCOMPARE(filled.at(0).at(5).toBool(), false);
        // For a held unit, argument 1 is the UI id of its control unit's controller.
        QCOMPARE(filled.at(0).at(1).toInt(), ModuleManager::instance()->getModuleController(1, 66)->getUiId());
    }
};

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_ConfiguratorVirtualUnits)
#include "tst_ConfiguratorVirtualUnits.moc"
