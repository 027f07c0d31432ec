/*
 * Runs the module registry against real module models and checks what it holds after units are
 * added, removed, moved or reset. Each test gets a fresh battery pack object, module manager and
 * data point manager, fills the registry mostly through addUnit() or createModules(), and then
 * acts either on the manager or on a module's own configuration item. Results are read back as CAN
 * ids, module pointers, item values, spied signals and expected log messages. Functions ending in
 * _data supply the rows for the test of the same name, which runs once per row.
 */
#include "base/HandedOverCall.h"
#include "managers/DataPointManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/StandardModuleModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Modules = ModuleManager::ModuleVector;
using Type = StandardModuleModel::ModuleType;

// The cast gives the same number whether plain char is signed or unsigned on the platform; without
// it a byte of 0xFF would read as -1 on one and 255 on another.
QList<int> signedKeys(const QList<char>& keys)
{
    QList<int> result;
    for (char key : keys) {
        result.append(static_cast<signed char>(key));
    }
    // Sorted so that a comparison depends on which keys exist and not on the order in which the
    // container hands them out.
    std::sort(result.begin(), result.end());
    return result;
}

// toInt() yields 0 for a value that does not convert, so an expected 0 matches such a value as
// well as a stored 0.
int item(const QSharedPointer<StandardModuleModel>& module, StandardModuleModel::ConfigItems configItem)
{
    return module->getConfigItem(configItem).toInt();
}

// Every sensor and actuator of the unit's modules carries the unit's CAN id.
bool elementsOnCanId(const Modules& modules, char canId)
{
    // An empty list passes, so a true result says nothing about whether the unit exists; tests
    // that need this compare the module list too.
    for (const QSharedPointer<StandardModuleModel>& module : modules) {
        if (module->getCanId() != canId) {
            return false;
        }
        for (const SharedSensorActuator& element : module->getSensorsActuators()) {
            if (element->canId() != canId) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// The registry with real module models: adding, removing and moving control units keeps the CAN ids of the
// units, of their modules, sensors and actuators and the count in every control-unit module consistent.
class TestModuleManager : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<BatteryPacks> mBatteryPacks;
    // Also what ModuleManager::instance() returns while a test runs, which
    // clearEmptiesTheRegistry() checks.
    QScopedPointer<ModuleManager> mManager;
    // Called directly in canIdChangeReachesDataPoints() alone. That test makes no connection
    // between the two managers itself, yet expects the containers to follow a moved unit.
    QScopedPointer<DataPointManager> mDataPoints;

    // A control unit as the tool builds a virtual one: control unit, power, control, drive and relay module.
    void addUnit(char canId, char count)
    {
        // Modules other than the control unit (66) and the power module (65) are numbered from 0
        // in list order, so the control module gets id 0, the drive module 1 and the relay module
        // 2. Tests address modules by these ids, so changing this list changes what they look up.
        mManager->createModules(canId, count, { Type::MM, Type::PM, Type::CM, Type::DM, Type::RM6 });
    }

private slots:
    // Runs once before all tests. QSignalSpy can only record an argument whose type is known to
    // the meta-type system, and controllersForwardMatrixRefresh() reads this type back from its
    // spy.
    void initTestCase() { qRegisterMetaType<EventGroupModel::Type>(); }

    // Qt Test calls this before each test function and again before each data row, so no row sees
    // units left by the one before.
    void init()
    {
        mBatteryPacks.reset(new BatteryPacks(nullptr));
        mManager.reset(new ModuleManager(nullptr));
        mDataPoints.reset(new DataPointManager(nullptr));
    }

    void cleanup()
    {
        // Torn down in the reverse order of init(). Since reset(new ...) builds the new object
        // before it deletes the old one, emptying the pointers here keeps two managers from
        // existing at the same time.
        mDataPoints.reset();
        mManager.reset();
        mBatteryPacks.reset();
    }

    void addModulesRenumbersAllButControlUnitAndPowerModule()
    {
        // The ids given below are 66, 65, 7 and 3 and become 66, 65, 0 and 1: the first two are
        // kept, the others are replaced by a running number whatever they were.
        QSignalSpy status(mManager.data(), &ModuleManager::newStatusMessage);
        const Modules modules {
            StandardModuleModel::createModule(Type::MM, QString(), 66, 1, 2),
            StandardModuleModel::createModule(Type::PM, QStringLiteral("PM"), 65, 1, 2),
            StandardModuleModel::createModule(Type::DM, QStringLiteral("DM"), 7, 1, 2),
            StandardModuleModel::createModule(Type::WM, QStringLiteral("WM"), 3, 1, 2),
        };
        mManager->addModules(1, modules);
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.first().first().toString(), QStringLiteral("#AddModules"));

        QList<int> ids;
        for (const auto& module : mManager->getModules(1)) {
            ids.append(module->getModuleId());
        }
        QCOMPARE(ids, QList<int>({ 66, 65, 0, 1 }));
        // Shared pointers compare by address, so this shows that the model passed in was
        // renumbered in place: the WM created with id 3 is now found under id 1.
        QCOMPARE(mManager->getModule(1, 1), modules.at(3));
        QCOMPARE(mManager->getModuleController(1, 66)->getModel(), modules.at(0));

        // A second list is appended after the first and numbered from 0 again.
        mManager->addModules(1, { StandardModuleModel::createModule(Type::RM6, QStringLiteral("RM6"), 9, 1, 2) });
        QCOMPARE(mManager->getModules(1).size(), 5);
        QCOMPARE(mManager->getModules(1).last()->getModuleId(), char(0));

        mManager->addModules(2, {});
        // One message per call, also for the empty list: this was the third call.
        QCOMPARE(status.count(), 3);
        QVERIFY(mManager->getModules(2).isEmpty());
    }

    void addAndRemoveByPosition()
    {
        addUnit(1, 1);
        QCOMPARE(mManager->getModules(1).size(), 5);

        // The return value is an index into the unit's list, not a module id: with the ids 66, 65,
        // 0, 1, 2 the module with id 0 stands at index 2.
        const int position = mManager->removeModule(1, 0); // the control module, third in the list
        QCOMPARE(position, 2);
        QCOMPARE(mManager->getModules(1).at(2)->getType(), Type::DM);
        // -1 reports that nothing was removed, both for a module id the unit lacks (42) and for a
        // CAN id with no unit (9).
        QCOMPARE(mManager->removeModule(1, 42), -1);
        QCOMPARE(mManager->removeModule(9, 0), -1);

        // The replacement goes back to the freed position; index 0 makes a controller the first.
        auto replacement = QSharedPointer<ModuleController>::create(
            StandardModuleModel::createModule(Type::SM, QStringLiteral("SM"), 0, 1, 1));
        // The list is MM, PM, DM, RM6 after the removal, so inserting at 2 puts the SM between PM
        // and DM.
        mManager->addModule(1, replacement, position);
        QCOMPARE(mManager->getModules(1).at(2)->getType(), Type::SM);
        auto first = QSharedPointer<ModuleController>::create(
            StandardModuleModel::createModule(Type::CCC, QStringLiteral("CCC"), 5, 1, 1));
        mManager->addModule(1, first, 0);
        // The control unit is now second, so its place at the front of a list is not a rule of the
        // registry.
        QCOMPARE(mManager->getModules(1).first()->getType(), Type::CCC);

        // An unregistered CAN id gets an entry whatever the index.
        mManager->addModule(4,
            QSharedPointer<ModuleController>::create(
                StandardModuleModel::createModule(Type::DM, QStringLiteral("DM"), 0, 4, 1)),
            7);
        QCOMPARE(mManager->getModules(4).size(), 1);
    }

    void controllersForwardMatrixRefresh()
    {
        addUnit(0, 0);
        QSignalSpy refresh(mManager.data(), &ModuleManager::refreshMatrix);
        // Emits on behalf of the controllers, the drive module (1) and then the control unit (66),
        // because only the relay through the manager is under test.
        emit mManager->getModuleController(0, 1)->refreshMatrix(EventGroupModel::VENT);
        emit mManager->getModuleController(0, 66)->refreshMatrix();
        QCOMPARE(refresh.count(), 2);
        QCOMPARE(refresh.at(0).first().value<EventGroupModel::Type>(), EventGroupModel::VENT);
        // The second emit passed no type, and the signal's default argument arrives as NONE.
        QCOMPARE(refresh.at(1).first().value<EventGroupModel::Type>(), EventGroupModel::NONE);
    }

    // Removing the first of three units moves the other two down; both count two units.
    void removeFirstOfThreeUnits()
    {
        for (char canId : { 1, 2, 3 }) {
            addUnit(canId, 3);
        }
        // Kept before the removal so that the comparisons below show the very same model objects
        // under their new CAN ids, not newly built ones with equal content.
        const Modules second = mManager->getModules(2);
        const Modules third = mManager->getModules(3);
        // Created after the units were added, so it counts only the signals of the removal.
        QSignalSpy counts(mManager.data(), &ModuleManager::changeCanIdsCountInUi);

        // The last argument asks for renumbering: unit 2 becomes 1 and unit 3 becomes 2. With
        // false the remaining units keep their ids, as removeWithoutRenumbering() shows.
        mManager->removeControlUnit(1, 0, true);

        QCOMPARE(signedKeys(mManager->getAllModules().keys()), QList<int>({ 1, 2 }));
        QCOMPARE(mManager->getModules(1), second);
        QCOMPARE(mManager->getModules(2), third);
        QVERIFY(elementsOnCanId(second, 1));
        QVERIFY(elementsOnCanId(third, 2));
        for (char canId : { 1, 2 }) {
            const auto controlUnit = mManager->getModule(canId, 66);
            QCOMPARE(item(controlUnit, StandardModuleModel::MM_CAN_ADDRESS), int(canId));
            QCOMPARE(item(controlUnit, StandardModuleModel::MM_CAN_LAST_ADDRESS), 2);
        }
        // One signal for each remaining unit; the argument at index 0 is the CAN id, the one at
        // index 1 the new count.
        QCOMPARE(counts.count(), 2);
        for (const auto& arguments : counts) {
            QCOMPARE(arguments.at(1).value<char>(), char(2));
        }
    }

    // The last remaining unit goes back to CAN id 0 and counts as a single unit.
    void removeDownToOneUnit()
    {
        addUnit(1, 2);
        addUnit(2, 2);
        const Modules first = mManager->getModules(1);
        mManager->removeControlUnit(2, 0, true);
        QCOMPARE(signedKeys(mManager->getAllModules().keys()), QList<int>({ 0 }));
        QCOMPARE(mManager->getModules(0), first);
        QVERIFY(elementsOnCanId(first, 0));
        // A single unit holds 0 here and not 1, so this item equals the number of units only from
        // two units on.
        QCOMPARE(item(mManager->getModule(0, 66), StandardModuleModel::MM_CAN_LAST_ADDRESS), 0);
        QCOMPARE(mManager->getModule(0, 66)->getCanId(), char(0));
    }

    void removeWithoutRenumbering()
    {
        addUnit(1, 2);
        addUnit(2, 2);
        mManager->removeControlUnit(1, 0, false);
        QCOMPARE(signedKeys(mManager->getAllModules().keys()), QList<int>({ 2 }));
        // Without renumbering the count is left alone as well: it still says 2 although one unit
        // remains.
        QCOMPARE(item(mManager->getModule(2, 66), StandardModuleModel::MM_CAN_LAST_ADDRESS), 2);
    }

    // Setting the control unit's address moves the whole unit: its modules, sensors and actuators.
    void addressItemMovesTheUnit()
    {
        addUnit(1, 2);
        addUnit(2, 2);
        const Modules unit = mManager->getModules(1);
        // No call to the manager: writing the item alone has to move the unit in the registry.
        unit.first()->setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, 5, false);

        // The old CAN id must find nothing afterwards. A unit registered under both ids would pass
        // the checks on id 5 but fail here.
        QVERIFY(mManager->getModule(1, 66).isNull());
        QCOMPARE(mManager->getModule(5, 66), unit.first());
        QCOMPARE(mManager->getModules(5), unit);
        QVERIFY(elementsOnCanId(unit, 5));
        QCOMPARE(item(unit.first(), StandardModuleModel::MM_CAN_ADDRESS), 5);
        QCOMPARE(signedKeys(mManager->getAllModules().keys()), QList<int>({ 2, 5 }));
    }

    void changeCanIdMovesEverything()
    {
        addUnit(1, 1);
        const Modules unit = mManager->getModules(1);
        // The direct way to the same result as the address item; true reports that the move took
        // place.
        QVERIFY(mManager->changeCanId(1, 5, 0, false));
        QVERIFY(elementsOnCanId(unit, 5));
        QCOMPARE(mManager->getModule(5, 66), unit.first());
        QVERIFY(mManager->getModule(1, 66).isNull());
        QCOMPARE(mManager->getModule(5, 66)->getCanId(), char(5));
    }

    // The data points of a unit follow it wherever the registry moves it; those of the other units stay put.
    // Each unit k holds a KNX and a bus-detector container, ui ids 10k and 10k+1.
    void canIdChangeReachesDataPoints_data()
    {
        QTest::addColumn<int>("unitCount");
        // Either "address A to B" or "remove A"; the test splits it at the spaces and reads A as
        // the second word and B as the last.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("expected"); // CAN id of every container by ui id order, -1 = removed

        QTest::newRow("address item") << 2 << "address 1 to 5" << QList<int>({ 5, 5, 2, 2 });
        // Traced: ui ids 10 and 11 go with unit 1, ui ids 20 and 21 follow unit 2 down to CAN id
        // 1, and 30 and 31 follow unit 3 down to 2.
        QTest::newRow("remove first of three") << 3 << "remove 1" << QList<int>({ -1, -1, 1, 1, 2, 2 });
        QTest::newRow("remove middle of three") << 3 << "remove 2" << QList<int>({ 1, 1, -1, -1, 2, 2 });
        // The one unit left falls back to CAN id 0, so its containers must show 0 and not 1.
        QTest::newRow("remove down to one") << 2 << "remove 2" << QList<int>({ 0, 0, -1, -1 });
        QTest::newRow("refused move") << 2 << "address 1 to 2" << QList<int>({ 1, 1, 2, 2 });
    }

    void canIdChangeReachesDataPoints()
    {
        QFETCH(int, unitCount);
        QFETCH(QString, action);
        QFETCH(QList<int>, expected);

        QVector<QSharedPointer<DataPointContainerModel>> containers;
        for (int canId = 1; canId <= unitCount; ++canId) {
            addUnit(static_cast<char>(canId), static_cast<char>(unitCount));
            for (uint protocol :
                { uint(DataPointContainerModel::BUS_KNX), uint(DataPointContainerModel::BUS_DETECTOR) }) {
                // Each unit adds two containers, so the size is even at a unit's first container
                // and odd at its second: unit 2 gets ui ids 20 and 21.
                containers.append(QSharedPointer<DataPointContainerModel>::create(static_cast<char>(canId), char(0),
                    protocol, QStringLiteral("dp"), uint(canId * 10 + containers.size() % 2)));
            }
        }
        mDataPoints->addDataPoints(containers);

        const QStringList words = action.split(' ');
        const char from = static_cast<char>(words.at(1).toInt());
        if (words.first() == QLatin1String("address")) {
            // CAN id 2 is the only occupied target in the rows. The messages must be announced
            // before the call that logs them, and Qt Test fails the row if one of them does not
            // come.
            if (words.last() == QLatin1String("2")) {
                QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("CAN id 2 is in use"));
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the control unit was not moved"));
            }
            mManager->getModule(from, 66)->setConfigItem(
                StandardModuleModel::MM_CAN_ADDRESS, words.last().toInt(), false);
        } else {
            // The tool takes a unit's data points out before it removes the unit.
            for (const auto& container : mDataPoints->getDataPointsOfCanId(from)) {
                mDataPoints->removeContainer(container->getUiId());
            }
            mManager->removeControlUnit(from, 0, true);
        }

        QList<int> canIds;
        for (const auto& container : containers) {
            // The test's own shared pointers keep removed containers alive, so a container's CAN
            // id alone cannot show that it is gone. Looking up its ui id in the manager decides
            // between the id and -1.
            const bool registered = !mDataPoints->getDataPoint(uint(container->getUiId())).isNull();
            canIds.append(registered ? int(static_cast<signed char>(container->getCanId())) : -1);
        }
        QCOMPARE(canIds, expected);
        // Every unit still registered holds exactly its own data points.
        for (char canId : mManager->getAllModules().keys()) {
            for (const auto& container : mDataPoints->getDataPointsOfCanId(canId)) {
                QCOMPARE(container->getCanId(), canId);
            }
            QVERIFY(elementsOnCanId(mManager->getModules(canId), canId));
        }
    }

    // Another unit's CAN id is refused with a status message: neither unit is dropped or changed.
    void movingOntoAnOccupiedCanIdIsRefused()
    {
        addUnit(1, 2);
        addUnit(2, 2);
        const Modules first = mManager->getModules(1);
        const Modules second = mManager->getModules(2);
        QSignalSpy status(mManager.data(), &ModuleManager::newStatusMessage);

        // Each ignoreMessage() covers a single message, which is why it is repeated before the
        // second attempt.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("CAN id 2 is in use"));
        QVERIFY(!mManager->changeCanId(1, 2, 0, false));
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.first().first().toString(), QStringLiteral("#CanIdAlreadyInUse 2"));
        QCOMPARE(mManager->getModules(1), first);
        QCOMPARE(mManager->getModules(2), second);
        QVERIFY(elementsOnCanId(first, 1));
        QVERIFY(elementsOnCanId(second, 2));

        // The same request through the control unit's address item leaves the unit where it is.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("CAN id 2 is in use"));
        first.first()->setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, 2, false);
        QCOMPARE(status.count(), 2);
        QCOMPARE(mManager->getModules(1), first);
        QCOMPARE(mManager->getModules(2), second);
        // The refused address must not remain in the item: it reads 1 again, in line with the
        // model's CAN id.
        QCOMPARE(item(first.first(), StandardModuleModel::MM_CAN_ADDRESS), 1);
        QCOMPARE(first.first()->getCanId(), char(1));

        // Moving a unit onto its own CAN id also returns false, and the unit must survive it.
        QVERIFY(!mManager->changeCanId(2, 2, 0, true));
        QCOMPARE(mManager->getModules(2), second);
    }

    void sortedControllersListEveryUnitAscending()
    {
        // Registered out of order on purpose, so that ascending keys cannot come from the order of
        // insertion.
        for (char canId : { 7, 3, 1, 2 }) {
            addUnit(canId, 4);
        }
        // A unit given an empty module list does not appear among the sorted keys, so callers need
        // not expect an empty list for this case.
        mManager->addModules(9, {});
        const auto sorted = mManager->getSortedModuleControllers();
        QCOMPARE(signedKeys(sorted.keys()), QList<int>({ 1, 2, 3, 7 }));
        QCOMPARE(sorted.firstKey(), char(1));
        QCOMPARE(sorted.lastKey(), char(7));
        QCOMPARE(sorted.value(3).size(), 5);

        mManager->clear();
        QVERIFY(mManager->getSortedModuleControllers().isEmpty());
        // Asked again with a different unit after clear(), so a result kept from before would show
        // up as extra keys.
        addUnit(0, 0);
        QCOMPARE(signedKeys(mManager->getSortedModuleControllers().keys()), QList<int>({ 0 }));
    }

    void setCanIdsCountReachesEveryControlUnit()
    {
        // Starts with a count of 0, so the 2 read at the end can only come from setCanIdsCount().
        addUnit(1, 0);
        addUnit(2, 0);
        mManager->addModules(3, { StandardModuleModel::createModule(Type::DM, QStringLiteral("DM"), 0, 3, 0) });
        QSignalSpy counts(mManager.data(), &ModuleManager::changeCanIdsCountInUi);
        mManager->setCanIdsCount(2);
        QCOMPARE(counts.count(), 2); // the unit without a control-unit module gets nothing
        // The units are notified in ascending CAN id order.
        QCOMPARE(counts.at(0).at(0).value<char>(), char(1));
        QCOMPARE(counts.at(1).at(0).value<char>(), char(2));
        QCOMPARE(item(mManager->getModule(2, 66), StandardModuleModel::MM_CAN_LAST_ADDRESS), 2);
    }

    void lookUpsPerUnit()
    {
        mManager->createModules(1, 2, { Type::MM, Type::IMK, Type::DM, Type::IMK });
        mManager->createModules(2, 2, { Type::MM, Type::WM });
        // These are module ids, not list positions: the control unit keeps 66, so the three
        // modules after it are 0, 1 and 2.
        QCOMPARE(mManager->getImkIds(1), QList<int>({ 0, 2 }));
        QVERIFY(mManager->getImkIds(2).isEmpty());
        // No unit has CAN id 31, yet the answer is true because unit 1 holds an IMK. An
        // unregistered id such as 5 below gives false.
        QVERIFY(mManager->containsModuleOfType(31, Type::IMK));
        QVERIFY(!mManager->containsModuleOfType(2, Type::IMK));
        QVERIFY(mManager->containsModuleOfType(2, Type::WM));
        QVERIFY(!mManager->containsModuleOfType(5, Type::WM));
        QCOMPARE(mManager->getModuleTypesPerCanId().value(1), QVariantList({ 66, 7, 1, 7 }));
        const QVariantList uiIds = mManager->getModuleUiIdsPerCanId().value(2);
        QCOMPARE(uiIds.size(), 2);
        // The WM is second in the list but has module id 0, since the control unit takes no
        // running number.
        QCOMPARE(uiIds.at(1).toInt(), mManager->getModuleController(2, 0)->getUiId());
        QVERIFY(mManager->getModule(3, 0).isNull());
        QVERIFY(mManager->getModules(3).isEmpty());
    }

    void driveLineSelectability_data()
    {
        QTest::addColumn<int>("moduleType");
        QTest::addColumn<int>("operationMode");
        QTest::addColumn<int>("groupType");
        QTest::addColumn<bool>("selectable");
        // The operation mode decides which group types a drive module accepts: in KNX mode (99) it
        // takes KNX but neither vent nor weather, in clamp mode (1) it takes SHEV but not KNX.
        QTest::newRow("DM standard, vent") << int(Type::DM) << 0 << int(EventGroupModel::VENT) << true;
        QTest::newRow("DM KNX mode, vent") << int(Type::DM) << 99 << int(EventGroupModel::VENT) << false;
        QTest::newRow("DM KNX mode, weather") << int(Type::DM) << 99 << int(EventGroupModel::WEATHER) << false;
        QTest::newRow("DM KNX mode, KNX") << int(Type::DM) << 99 << int(EventGroupModel::KNX) << true;
        QTest::newRow("DM clamp, KNX") << int(Type::DM) << 1 << int(EventGroupModel::KNX) << false;
        QTest::newRow("DM clamp, SHEV") << int(Type::DM) << 1 << int(EventGroupModel::SHEV) << true;
        QTest::newRow("ACVM gas, notification") << int(Type::ACVM) << 2 << int(EventGroupModel::NOTIFICATION) << true;
        QTest::newRow("DMX standard, none") << int(Type::DMX) << 0 << int(EventGroupModel::NONE) << false;
        // A relay module accepts both rows, even a group type of 42, so the filter by mode does
        // not apply to it.
        QTest::newRow("relay module, vent") << int(Type::RM6) << 0 << int(EventGroupModel::VENT) << true;
        QTest::newRow("relay module, other kind") << int(Type::RM6) << 0 << 42 << true;
    }

    void driveLineSelectability()
    {
        QFETCH(int, moduleType);
        QFETCH(int, operationMode);
        QFETCH(int, groupType);
        QFETCH(bool, selectable);
        mManager->createModules(0, 0, { Type::MM, moduleType });
        // The module after the control unit has id 0. The mode is written for the relay rows too,
        // which keeps the test body the same for every row.
        mManager->getModule(0, 0)->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, operationMode, true);
        QCOMPARE(mManager->isDriveLineSelectable(groupType, 0, 0), selectable);
        // With 1 as the last argument the answer is false in every row, also in those where 0
        // gives true.
        QVERIFY(!mManager->isDriveLineSelectable(groupType, 0, 1));
    }

    void setModuleValueByTypeAndUnit()
    {
        mManager->createModules(1, 2, { Type::MM, Type::DM, Type::ACVM, Type::WM });
        mManager->createModules(2, 2, { Type::MM, Type::DM });
        // With false only the unit named first is changed, and in it every module whose type is
        // listed: the DM (id 0) and the ACVM (id 1). Unit 2 keeps the default of 300.
        mManager->setModuleValue(1, { int(Type::DM), int(Type::ACVM) }, false, StandardModuleModel::DM_OFF_DELAY, 120);
        QCOMPARE(item(mManager->getModule(1, 0), StandardModuleModel::DM_OFF_DELAY), 120);
        QCOMPARE(item(mManager->getModule(1, 1), StandardModuleModel::DM_OFF_DELAY), 120);
        QCOMPARE(item(mManager->getModule(2, 0), StandardModuleModel::DM_OFF_DELAY), 300);

        // With true the CAN id is not used to choose: 9 is no registered unit, yet the DMs of both
        // units change. The ACVM keeps 120 because its type is not listed.
        mManager->setModuleValue(9, { int(Type::DM) }, true, StandardModuleModel::DM_OFF_DELAY, 90);
        QCOMPARE(item(mManager->getModule(1, 0), StandardModuleModel::DM_OFF_DELAY), 90);
        QCOMPARE(item(mManager->getModule(2, 0), StandardModuleModel::DM_OFF_DELAY), 90);
        QCOMPARE(item(mManager->getModule(1, 1), StandardModuleModel::DM_OFF_DELAY), 120);
    }

    // An item number that names no item is refused; the log names the number, never the value.
    void unknownItemIsRefusedWithoutItsValue()
    {
        mManager->createModules(0, 0, { Type::MM, Type::DM });
        // A plain string must match the whole message, unlike a regular expression. If the value
        // were added to this line, the expected message would never come and the test would fail.
        QTest::ignoreMessage(QtCriticalMsg, "refused configuration item 4242");
        mManager->setModuleValue(0, { int(Type::DM) }, true, 4242, QStringLiteral("secret-value"));
    }

    void defaultsAreReloadedAndPushed()
    {
        mManager->createModules(1, 2, { Type::MM, Type::DM, Type::WM });
        mManager->createModules(2, 2, { Type::MM, Type::DM });
        for (char canId : { 1, 2 }) {
            // Set away from the default of 300 first, as the reload would otherwise change nothing
            // that can be seen.
            mManager->getModule(canId, 0)->setConfigItem(StandardModuleModel::DM_OFF_DELAY, 10, true);
        }
        mManager->getModule(1, 1)->setConfigItem(StandardModuleModel::WM_SWITCH_ON_DELAY, 5, true);

        QSignalSpy pushed(mManager->getModuleController(2, 0).data(), &TvController::changeProperty);
        // Resets the DMs of both units from 10 to 300, while the WM keeps its 5 until
        // loadModulesDefaults() brings it to 20.
        mManager->loadModuleDefaults(0, Type::DM);
        QCOMPARE(item(mManager->getModule(1, 0), StandardModuleModel::DM_OFF_DELAY), 300);
        QCOMPARE(item(mManager->getModule(2, 0), StandardModuleModel::DM_OFF_DELAY), 300);
        QCOMPARE(item(mManager->getModule(1, 1), StandardModuleModel::WM_SWITCH_ON_DELAY), 5);
        // Only asks for at least one signal, so the test does not depend on how many properties a
        // reload reports.
        QVERIFY(pushed.count() > 0);

        mManager->loadModulesDefaults(1);
        QCOMPARE(item(mManager->getModule(1, 1), StandardModuleModel::WM_SWITCH_ON_DELAY), 20);
    }

    void moduleTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("CM") << 22 << "CM+";
        QTest::newRow("DM") << 1 << "DM";
        QTest::newRow("KXM") << 10 << "KXM";
        QTest::newRow("CCC") << 100 << "CCC";
        // An empty name does not mean an unknown type: the control unit has a type of its own and
        // still gives none, just as 0 and 9 do.
        QTest::newRow("control unit") << 66 << "";
        QTest::newRow("no module") << 0 << "";
        QTest::newRow("unknown") << 9 << "";
    }

    void moduleTypeNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(ModuleManager::moduleTypeName(static_cast<Type>(type)), name);
    }

    // Removing a unit stops the live data; a thread-pool task may do it while the GUI thread runs its loop.
    void stopLiveDataFromAnotherThread()
    {
        addUnit(1, 2);
        addUnit(2, 2);
        bool stopped = false;
        // The task writes to a local variable by reference, so the result may be read only once
        // the future is finished.
        const QFuture<void> worker = ThreadHandOff::run([this, &stopped] {
            stopped = mManager->stopLiveData();
            mManager->removeControlUnit(2, 0, false);
        });
        // Keeps processing this thread's events while it polls, so work that the task hands over
        // to this thread can run. A blocking wait on the future would stop the event loop.
        QTRY_VERIFY(worker.isFinished());
        ThreadHandOff::takeOver();
        QVERIFY(stopped);
        QCOMPARE(signedKeys(mManager->getAllModules().keys()), QList<int>({ 1 }));
    }

    void clearEmptiesTheRegistry()
    {
        addUnit(1, 2);
        addUnit(2, 2);
        mManager->clear();
        QVERIFY(mManager->getAllModules().isEmpty());
        QVERIFY(mManager->getModuleControllers().isEmpty());
        // Clearing an empty registry is allowed, and the manager stays the registered instance
        // afterwards: clear() drops the units, not the object.
        mManager->clear();
        QCOMPARE(ModuleManager::instance(), mManager.data());
    }
};

// Creates a QCoreApplication without a GUI, which provides the event loop the thread test needs
// and lets the tests run without a display.
QTEST_GUILESS_MAIN(TestModuleManager)
#include "tst_ModuleManager.moc"
