// What the views ask the plug-in controller and the routines its flows share, against the simulated installation
// read over TCP: unit 1 (control unit "Stair North", power and control modules, a sensor module, two drive modules)
// and unit 2 (control unit, power and control modules, one drive module), two SHEV groups and a vent group.
#include "ConfiguratorTestRig.h"

#include "link/Device.h"
#include "managers/LiveDataPoller.h"
#include "managers/ModuleController.h"

#include <QCryptographicHash>
#include <QSettings>

using namespace ConfiguratorTestRig;

// sortCanIds_data uses QList<char> as a column type, and a column type has to be known to Qt's
// metatype system.
Q_DECLARE_METATYPE(QList<char>)

namespace {

// Turns the list carried by a signal into plain ints, so a test can compare it with a literal
// list. QVariant::toInt gives 0 for a value it cannot convert, so a wrong entry shows up as 0 and
// not as a missing one.
QList<int> ints(const QVariantList& values)
{
    QList<int> result;
    for (const QVariant& v : values) {
        result << v.toInt();
    }
    return result;
}

// Walks the manager's controllers and returns the first whose model has this name, or a null
// pointer when there is none. Callers that use the result check it first; deleteAUnitAndItsGroups
// uses the null result as proof that a group is gone.
QSharedPointer<EventGroupController> groupNamed(const QString& name)
{
    for (const auto& controller : EventGroupManager::instance()->getEventGroupControllers()) {
        if (controller->getModel()->getName() == name) {
            return controller;
        }
    }
    return {};
}

// Lower-case hex of the 64-byte hash, so 128 characters. Qt's Keccak_512 and Sha3_512 pad their
// input differently and give different digests, so one cannot stand in for the other in the
// password rows.
QString digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Keccak_512).toHex());
}

} // namespace

// One rig serves the whole class: Qt Test runs the slots in the order of declaration, and what one
// test changes in the plug-in or the managers stays for the next. A test that switches a mode or
// stores something therefore puts it back, or touches only what later tests set or do not read. A
// new test belongs before deleteAUnitAndItsGroups.
class tst_ConfiguratorQueries : public QObject
{
    Q_OBJECT

private slots:
    // When a check in here fails, Qt Test runs none of the test functions, so they can rely on a
    // loaded installation and a non-null mPlugin.
    void initTestCase()
    {
        // Makes QStandardPaths return test folders for locations such as application data, and so
        // has to come before the rig is built.
        QStandardPaths::setTestModeEnabled(true);
        // Registration at run time is what lets a queued signal carry this type.
        qRegisterMetaType<MetaModule::Status>();
        mRig = std::make_unique<Rig>();
        mRig->simulateInstallation();
        // The unit has to be found before its configuration can be loaded from it.
        QVERIFY(mRig->findUnit());
        QVERIFY(mRig->load());
        mPlugin = mRig->configurator.get();
    }

    // Also runs after a failed initTestCase; resetting an empty unique_ptr does nothing. mPlugin
    // points into the rig and must not be used from here on.
    void cleanupTestCase() { mRig.reset(); }

    void lastFilePath_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        // Nothing saved yet: the root of drive C, and where there is no such drive the user's documents.
        const QFileInfo driveC(QStringLiteral("C:/"));
        QTest::newRow("never saved") << QVariant()
                                     << (driveC.isRoot() && driveC.exists()
                                                ? QStringLiteral("C:\\")
                                                : QUrl::fromLocalFile(QStandardPaths::writableLocation(
                                                                          QStandardPaths::DocumentsLocation))
                                                        .toString()
                                                    + QLatin1Char('/'));
        QTest::newRow("saved folder") << QVariant(QStringLiteral("file:///home/user/plans/"))
                                      << QStringLiteral("file:///home/user/plans/");
    }

    void lastFilePath()
    {
        QFETCH(QVariant, stored);
        QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
        // An invalid QVariant stands for a key that does not exist, which is not the same as a key
        // with an empty value. Each row sets or removes the key itself, so the rows do not depend
        // on each other.
        if (stored.isValid()) {
            settings.setValue("editor/lastFilePath", stored);
        } else {
            settings.remove("editor/lastFilePath");
        }
        QTEST(mPlugin->getLastFilePath(), "expected");
        settings.remove("editor/lastFilePath");
    }

    void unitCountAndConnectionKind()
    {
        // QCOMPARE wants the same type on both sides, hence the cast.
        QCOMPARE(int(mPlugin->getCanIdsCount()), 2);
        QVERIFY(mPlugin->getIsConnectionTCP());
    }

    // With two units the report data lives on unit 1.
    void reportMetaDataIsReadFromUnitOne()
    {
        // The simulated unit keeps what it has received; without clearing, a request from the
        // loading phase could satisfy the check below.
        mRig->unit.clearRecords();
        mPlugin->getReportMetaData();
        // The expected bytes are built with the device's own request function, so the test pins
        // the file name and the unit, here 1, and not the byte layout.
        const QByteArray request = Device::readFileRequest(Device::namedFileCommand, QStringLiteral("repMeta.txt"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mRig->unit.receivedRequests().contains(request), chainTimeoutMs);
        // The request is seen before its answer has been dealt with. Waiting for the device to
        // become idle keeps the rest of this exchange out of the next test.
        QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
    }

    void modulesForOverview_data()
    {
        QTest::addColumn<int>("canId");
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("unit 1") << 1 << QList<int> { Type::MM, Type::PM, Type::CM, Type::SM, Type::DM, Type::DM };
        QTest::newRow("unit 2") << 2 << QList<int> { Type::MM, Type::PM, Type::CM, Type::DM };
        // An unknown unit is still answered, with one signal that carries empty lists.
        QTest::newRow("unknown unit") << 7 << QList<int>();
    }

    // The signal carries three things: the module types, the UI ids in the same order, and the
    // unit asked about. Types and ids are parallel lists, so both are compared in order and
    // unsorted.
    void modulesForOverview()
    {
        QFETCH(int, canId);
        QFETCH(QList<int>, types);
        QSignalSpy spy(mPlugin, &Configurator::createModulesInViewLicenseView);
        mPlugin->getModulesForOverview(canId);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(ints(spy.first().at(0).toList()), types);
        QVariantList uiIds;
        // The map is keyed by char, hence the cast. value() gives an empty list for a key that is
        // not there, so for unit 7 the expected ids are empty too.
        for (const auto& controller : ModuleManager::instance()->getModuleControllers().value(char(canId))) {
            uiIds << controller->getUiId();
        }
        QCOMPARE(spy.first().at(1).toList(), uiIds);
        QCOMPARE(spy.first().at(2).toInt(), canId);
    }

    void controlUnitName_data()
    {
        QTest::addColumn<int>("canId");
        QTest::addColumn<QString>("name");
        QTest::newRow("named") << 1 << QStringLiteral("Stair North");
        // The leading # marks the placeholder for a unit without a name; controlUnitName uses it
        // to tell this row from a real name.
        QTest::newRow("unnamed shows the number") << 2 << QStringLiteral("#ControlUnit 2");
        QTest::newRow("renamed") << 2 << QStringLiteral("Hall South");
        QTest::newRow("no such unit") << 9 << QString();
    }

    void controlUnitName()
    {
        QFETCH(int, canId);
        QFETCH(QString, name);
        // An empty name stands for no name.
        if (const auto unit = ModuleManager::instance()->getModule(char(canId), char(66))) {
            // Only unit 2 is written to; "Stair North" has to come from the simulated
            // installation. A placeholder row stores an empty name, so "#ControlUnit 2" must be
            // made up by the plug-in, while "Hall South" is stored as it is and read back.
            if (canId == 2) {
                unit->setConfigItem(StandardModuleModel::NAME, name.startsWith('#') ? QString() : name, false);
            }
        }
        QCOMPARE(mPlugin->getControlUnitName(canId), name);
    }

    void containsModuleOfType_data()
    {
        QTest::addColumn<int>("canId");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("contains");
        QTest::newRow("sensor module on unit 1") << 1 << int(Type::SM) << true;
        QTest::newRow("no sensor module on unit 2") << 2 << int(Type::SM) << false;
        // 31 asks about all units at once: unit 1 has a sensor module and unit 2 has none, and one
        // is enough for true.
        QTest::newRow("any unit with a sensor module") << 31 << int(Type::SM) << true;
        QTest::newRow("no unit with an IDM") << 31 << int(Type::IDM) << false;
    }

    void containsModuleOfType()
    {
        QFETCH(int, canId);
        QFETCH(int, type);
        QTEST(mPlugin->containsModuleOfType(canId, Type(type)), "contains");
    }

    // Exactly the installed and the available version of the module, in that order.
    void firmwareVersionsOfAModule()
    {
        // Unit 2, module 1: the same pair that is passed to updateFirmware and comes back as the
        // first two arguments of the signal.
        const auto model = ModuleManager::instance()->getModule(2, 1);
        QSignalSpy spy(mPlugin, &Configurator::updateFWVersion);
        mPlugin->updateFirmware(2, 1);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(2).value<StandardModuleModel::ConfigItems>(), StandardModuleModel::FIRMWARE_VERSION);
        QCOMPARE(spy.at(0).at(3).toString(), QStringLiteral("2.3.5"));
        QCOMPARE(
            spy.at(1).at(2).value<StandardModuleModel::ConfigItems>(), StandardModuleModel::AVAILABLE_FIRMWARE_VERSION);
        // The available version is compared with what the model holds, so this line keeps working
        // when another version becomes available; the installed one is fixed by the simulation.
        QCOMPARE(spy.at(1).at(3).toString(),
            model->getConfigItem(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION).toString());
        QCOMPARE(int(spy.at(0).at(0).value<char>()), 2);
        QCOMPARE(int(spy.at(0).at(1).value<char>()), 1);
    }

    // Two values are stored on module 2 of unit 1 and have to come back as one signal each, with
    // name, value, module id, module type and unit. The count of 2 holds because nothing before
    // has stored live data on this module; the next test uses module 3.
    void storedLiveDataOfTheViewVariant()
    {
        const auto model = ModuleManager::instance()->getModule(1, 2);
        model->storeLiveData(QStringLiteral("position"), 40);
        model->storeLiveData(QStringLiteral("current"), 2);
        QSignalSpy spy(mPlugin, &Configurator::updateGeneralInfo);
        // The order here is module, then unit, the reverse of getModule(1, 2) above. Swapped, the
        // call would ask for module 1 of unit 2.
        mPlugin->getStoredLiveDataForViewLicenseView(2, 1);
        QCOMPARE(spy.size(), 2);
        // "position" was stored first, yet "current" is expected first: the values come back in
        // alphabetical order of their names.
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("current"));
        QCOMPARE(spy.at(0).at(1).toInt(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("position"));
        QCOMPARE(spy.at(1).at(2).toInt(), 2);
        QCOMPARE(spy.at(1).at(3).value<StandardModuleModel::ModuleType>(), Type::DM);
        // The unit travels with the data: module id 2 exists on unit 2 as well.
        QCOMPARE(spy.at(0).at(4).toInt(), 1);
        QCOMPARE(spy.at(1).at(4).toInt(), 1);
        spy.clear();
        // Module 5 of unit 9 does not exist, and the answer is no signal at all, not an empty one.
        mPlugin->getStoredLiveDataForViewLicenseView(5, 9);
        QCOMPARE(spy.size(), 0);
    }

    void liveDataKeptForTheViewVariant()
    {
        const auto model = ModuleManager::instance()->getModule(1, 3);
        QVERIFY(model);
        // Name, value, module, unit: again the module comes before the unit, so this is module 3
        // of unit 1, the model fetched above.
        mPlugin->storeLiveDataForViewLicenseView(QStringLiteral("state"), 5, 3, 1);
        QCOMPARE(model->getStoredLiveData().value(QStringLiteral("state")).toInt(), 5);
        // A module that is not there keeps nothing and nothing breaks.
        mPlugin->storeLiveDataForViewLicenseView(QStringLiteral("state"), 5, 9, 9);
    }

    // RESET_RELAIS goes out as its 4-byte request without waiting for an answer; an action the device does not know
    // sends nothing.
    void deviceActionsOfTheModuleViews()
    {
        mRig->unit.clearRecords();
        // Unit 1, module 3, action 4. The unit and the module return as the last two bytes of the
        // request, 01 03. Action 7 in the next call is the unknown one.
        mPlugin->triggerAction(1, 3, 4);
        mPlugin->triggerAction(1, 3, 7);
        const QByteArray reset("\x2C\xFE\x01\x03", 4);
        QTRY_VERIFY_WITH_TIMEOUT(mRig->unit.receivedRequests().contains(reset), 5000);
        // The connection monitor's probes may come in between.
        QList<QByteArray> requests = mRig->unit.receivedRequests();
        requests.removeAll(QByteArray(1, '\x07'));
        // The whole list is compared, not just searched, so a second reset or a request for action
        // 7 that has arrived by now makes the test fail.
        QCOMPARE(requests, QList<QByteArray> { reset });
    }

    void controlUnitInUse_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("north uses unit 1")
            << "SHEV north" << int(EventGroupModel::SHEV) << QStringList { "1 used", "2 empty" };
        QTest::newRow("hall uses unit 2")
            << "SHEV hall" << int(EventGroupModel::SHEV) << QStringList { "1 empty", "2 used" };
        // The group exists but is no vent group. The type has to match as well as the UI id, or no
        // unit is reported.
        QTest::newRow("asked as the wrong type") << "SHEV north" << int(EventGroupModel::VENT) << QStringList();
    }

    // One signal is expected for each unit, saying whether the group uses it, and each must name
    // the group that was asked about.
    void controlUnitInUse()
    {
        QFETCH(QString, group);
        QFETCH(int, type);
        const auto controller = groupNamed(group);
        QVERIFY(controller);
        QSignalSpy spy(mPlugin, &Configurator::controlUnitUsage);
        mPlugin->getControlUnitInUse(controller->getUiId(), EventGroupModel::Type(type));
        QStringList answers;
        for (const auto& s : spy) {
            QCOMPARE(s.at(2).toInt(), controller->getUiId());
            // The flag in the signal is true when the group has nothing on that unit, so true
            // becomes "empty". A group on unit 1 alone gives "1 used" and "2 empty".
            answers << QStringLiteral("%1 %2").arg(s.at(0).toInt()).arg(s.at(1).toBool() ? "empty" : "used");
        }
        // Sorted because the order in which the units answer is not part of what is tested.
        answers.sort();
        QTEST(answers, "answers");
    }

    void wink()
    {
        mRig->unit.clearRecords();
        mPlugin->wink(2, 1);
        // Only the presence of the request is checked, so other requests, such as the connection
        // monitor's probes, may arrive around it.
        QTRY_VERIFY_WITH_TIMEOUT(mRig->unit.receivedRequests().contains(QByteArray("\xF1\x0A\x02\x01", 4)), 5000);
    }

    void currentConfigurations_data()
    {
        QTest::addColumn<int>("canId");
        QTest::addColumn<QList<int>>("units");
        QTest::newRow("all units") << 31 << QList<int> { 1, 2 };
        QTest::newRow("one unit") << 2 << QList<int> { 2 };
        QTest::newRow("no such unit") << 5 << QList<int>();
    }

    void currentConfigurations()
    {
        QFETCH(int, canId);
        QFETCH(QList<int>, units);
        QSignalSpy status(mPlugin, &Configurator::newStatusMessage);
        const auto configurations = mPlugin->getCurrentConfigurations(char(canId));
        QList<int> got;
        for (const auto& configuration : configurations) {
            // A configuration is matched to its unit through its first module, so each one
            // returned must hold at least one module.
            const char unit = configuration->getModuleModels().first()->getCanId();
            got << unit;
            // The elements are pointers, so this asks for the very models the manager holds, in
            // the same order, and not for equal copies. defaultConfiguration expects the opposite.
            QCOMPARE(configuration->getModuleModels(), ModuleManager::instance()->getModules(unit));
            QCOMPARE(configuration->getEventGroupModels(), EventGroupManager::instance()->getEventGroupsOfCanId(unit));
        }
        std::sort(got.begin(), got.end());
        QCOMPARE(got, units);
        // Start and end are both announced in every row, also for unit 5, where no configuration
        // is returned.
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("#GetCurrentConfiguration"));
        QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("#GotCurrentConfiguration"));
    }

    // The unit's own composition with factory values and the default groups; numbering 0 when asked to.
    void defaultConfiguration_data()
    {
        QTest::addColumn<bool>("zeroIds");
        QTest::addColumn<int>("canId");
        QTest::addColumn<int>("count");
        QTest::newRow("own numbering") << false << 2 << 2;
        QTest::newRow("numbered 0") << true << 0 << 0;
    }

    // Builds a default configuration for unit 2 and compares it, position by position, with the
    // modules the unit really has.
    void defaultConfiguration()
    {
        QFETCH(bool, zeroIds);
        QFETCH(int, canId);
        QFETCH(int, count);
        const auto configuration = mPlugin->createDefaultConfiguration(2, 2, zeroIds);
        const auto original = ModuleManager::instance()->getModules(2);
        const auto fresh = configuration->getModuleModels();
        QCOMPARE(fresh.size(), original.size());
        for (int i = 0; i < fresh.size(); ++i) {
            // The models must be new objects. If the default shared them with the manager, factory
            // values would overwrite the loaded installation.
            QVERIFY(fresh.at(i) != original.at(i));
            QCOMPARE(fresh.at(i)->getType(), original.at(i)->getType());
            // Numbering 0 applies to the unit only: the module ids stay those of the original in
            // both rows.
            QCOMPARE(fresh.at(i)->getModuleId(), original.at(i)->getModuleId());
            QCOMPARE(int(fresh.at(i)->getCanId()), canId);
        }
        QCOMPARE(int(fresh.first()->getUnitCount()), count);
        QVERIFY(!configuration->getEventGroupModels().isEmpty());
        QVERIFY(configuration->getDataPointModels().isEmpty());
    }

    void openControlUnitListsItsModules()
    {
        QSignalSpy spy(mPlugin, &Configurator::addNewModule);
        mPlugin->openControlUnit(1);
        QStringList added;
        for (const auto& s : spy) {
            QCOMPARE(s.at(0).toInt(), 1);
            // Written as module id, then type number: "2:1" is module 2 with type number 1, the
            // drive module that storedLiveDataOfTheViewVariant uses.
            added << QStringLiteral("%1:%2").arg(s.at(3).toInt()).arg(int(s.at(1).value<Type>()));
        }
        // Compared as emitted, so the order counts too. There are five entries against six types
        // for unit 1 in modulesForOverview: module 66, which holds the unit's name, is not listed.
        QCOMPARE(added, (QStringList { "65:3", "0:22", "1:2", "2:1", "3:1" }));
    }

    // The parameters compared are those of the unit a running restore is about (0: the connected unit), or the
    // unit's own when the restore is about all units (99).
    void moduleComposition_data()
    {
        QTest::addColumn<int>("operationCanId");
        QTest::addColumn<int>("canId");
        QTest::addColumn<bool>("matches");
        QTest::newRow("connected unit") << 0 << 1 << true;
        QTest::newRow("unit 2 against its own") << 2 << 2 << true;
        QTest::newRow("unit 2 in a restore of all") << 99 << 2 << true;
        // 0 picks the connected unit, which is unit 1. It has a sensor module and two drive
        // modules, unit 2 has no sensor module and one drive module, so the two do not match.
        QTest::newRow("unit 2 against the connected unit") << 0 << 2 << false;
        QTest::newRow("unit 1 against unit 2") << 2 << 1 << false;
    }

    void moduleComposition()
    {
        QFETCH(int, operationCanId);
        QFETCH(int, canId);
        mPlugin->setOperationCanId(operationCanId, 2);
        QTEST(mPlugin->checkModuleComposition(char(canId), 2), "matches");
        // The operation's unit stays in the plug-in until it is set again, so it is put back to 0
        // for the tests that follow.
        mPlugin->setOperationCanId(0, 0);
    }

    void toVariantList() { QCOMPARE(Configurator::toVariantList({ 3, -1, 0 }), (QVariantList { 3, -1, 0 })); }

    void sortCanIds_data()
    {
        QTest::addColumn<QList<char>>("ids");
        QTest::addColumn<QList<char>>("sorted");
        QTest::newRow("reversed") << QList<char> { 3, 1, 2 } << QList<char> { 1, 2, 3 };
        QTest::newRow("sorted") << QList<char> { 0, 4, 30 } << QList<char> { 0, 4, 30 };
        // Where char is signed, as on x86, char(-1) is -1 and goes before 2. Read as an unsigned
        // byte it would be 255 and go last.
        QTest::newRow("signed bytes") << QList<char> { 5, char(-1), 2 } << QList<char> { char(-1), 2, 5 };
        QTest::newRow("empty") << QList<char>() << QList<char>();
    }

    void sortCanIds()
    {
        QFETCH(QList<char>, ids);
        QTEST(Configurator::sortCanIds(ids), "sorted");
    }

    // A higher number means a higher priority and goes first: 1, 3, 2 becomes 3, 2, 1.
    void sortGroupsByPriority_data()
    {
        QTest::addColumn<QList<int>>("priorities");
        QTest::addColumn<QList<int>>("sorted");
        QTest::newRow("already sorted") << QList<int> { 5, 3, 1 } << QList<int> { 5, 3, 1 };
        QTest::newRow("ascending") << QList<int> { 1, 2, 3 } << QList<int> { 3, 2, 1 };
        QTest::newRow("mixed") << QList<int> { 1, 3, 2 } << QList<int> { 3, 2, 1 };
    }

    void sortGroupsByPriority()
    {
        QFETCH(QList<int>, priorities);
        QList<QSharedPointer<EventGroupController>> list;
        for (int priority : priorities) {
            // These models and controllers are built by hand and not handed to the manager, so the
            // installation's groups stay as they are.
            auto model = QSharedPointer<EventGroupModel>::create(QStringLiteral("p%1").arg(priority));
            model->setPriority(priority);
            auto controller = QSharedPointer<EventGroupController>::create(model);
            list << controller;
        }
        // Sorts the list it is given in place; the result is read from the same list below.
        Configurator::sortGroupControllersByPriority(list);
        QList<int> got;
        for (const auto& controller : list) {
            got << controller->getModel()->getPriority();
        }
        QTEST(got, "sorted");
    }

    void groupControllersOfOneType()
    {
        const auto shev = mPlugin->getGroupControllersOfType(EventGroupModel::SHEV);
        // The two SHEV groups, without the vent group. A type with no group, such as KNX below,
        // gives an empty list.
        QCOMPARE(shev.size(), 2);
        for (const auto& controller : shev) {
            QCOMPARE(controller->getModel()->getType(), EventGroupModel::SHEV);
        }
        QCOMPARE(mPlugin->getGroupControllersOfType(EventGroupModel::KNX).size(), 0);
    }

    // The value is a pair of unit and module, where 31 means every unit and 67 every module. Both
    // together poll only in the view variant. A pair with just one of the two, such as 2 and 67 or
    // 31 and 5, starts nothing even there.
    void restartLiveData_data()
    {
        QTest::addColumn<QVariantList>("value");
        QTest::addColumn<bool>("viewVariant");
        QTest::addColumn<bool>("polls");
        QTest::newRow("all modules in the view variant") << QVariantList { 31, 67 } << true << true;
        QTest::newRow("all modules outside it") << QVariantList { 31, 67 } << false << false;
        QTest::newRow("one module") << QVariantList { 2, 1 } << false << true;
        QTest::newRow("all modules of one unit") << QVariantList { 2, 67 } << true << false;
        QTest::newRow("one module of every unit") << QVariantList { 31, 5 } << true << false;
    }

    void restartLiveData()
    {
        QFETCH(QVariantList, value);
        QFETCH(bool, viewVariant);
        QFETCH(bool, polls);
        // Has to be set before the call, as restartLiveData decides by it whether a request for
        // all modules may poll.
        mPlugin->setViewPluginStarted(viewVariant);
        mPlugin->restartLiveData(value);
        QCOMPARE(ModuleManager::instance()->liveDataPoller()->isRunning(), polls);
        // The poller would otherwise go on into the next row and make its isRunning check
        // meaningless. Stopping does not take back a request already sent, hence the wait for the
        // idle device at the end.
        ModuleManager::instance()->stopLiveData();
        mPlugin->setViewPluginStarted(false);
        QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
    }

    // The typed text is read as hex digits, as the device does when it writes a password.
    void passwordCheck_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("correct");
        // fromHex turns the four digits into the two bytes 1A 2B, and these are digested, not the
        // four characters.
        const QString hash = digest(QByteArray::fromHex("1a2b"));
        QTest::newRow("same digits") << hash << QStringLiteral("1a2b") << true;
        // Upper and lower case digits give the same bytes. The row with the stored text in upper
        // case checks the other side: the two digests are compared without regard to case.
        QTest::newRow("upper-case digits") << hash << QStringLiteral("1A2B") << true;
        QTest::newRow("other digits") << hash << QStringLiteral("1a2c") << false;
        QTest::newRow("stored in upper case") << hash.toUpper() << QStringLiteral("1a2b") << true;
        // fromHex skips characters that are not hex digits, so "xyz" leaves no bytes and matches
        // the digest of no bytes.
        QTest::newRow("no hex digit digests nothing") << digest(QByteArray()) << QStringLiteral("xyz") << true;
        QTest::newRow("no stored password") << QString() << QStringLiteral("1a2b") << false;
    }

    void passwordCheck()
    {
        QFETCH(QString, stored);
        // Emptied through the deletion result, then filled as the device's read of the unit's file does.
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
        // The row without a stored password skips this and leaves the plug-in in the emptied
        // state, where no typed text may be accepted.
        if (!stored.isEmpty()) {
            mPlugin->onPasswordReady(1, stored, false);
        }
        QSignalSpy checked(mPlugin, &Configurator::passwordChecked);
        QFETCH(QString, typed);
        mPlugin->checkPassword(typed);
        // The answer is expected by the time checkPassword returns, with no waiting for the
        // device.
        QCOMPARE(checked.size(), 1);
        QTEST(checked.first().first().toBool(), "correct");
        mPlugin->onFileDeleted(QStringLiteral("passwd.txt"), true);
    }

    // Renaming a unit stores the name and lets every group view refresh its entry of every unit.
    void renameControlUnit()
    {
        QSignalSpy usage(mPlugin, &Configurator::controlUnitUsage);
        mPlugin->changeControlUnitName(2, QStringLiteral("Hall South"));
        QCOMPARE(mPlugin->getControlUnitName(2), QStringLiteral("Hall South"));
        // One signal for each pair of unit and group: with two units and three groups that makes
        // 6.
        QCOMPARE(usage.size(), 2 * EventGroupManager::instance()->getEventGroupControllers().size());
    }

    // Runs last: it changes the installation.
    void deleteAUnitAndItsGroups()
    {
        // Keeping the shared pointer holds the controller alive, so its UI id can still be read
        // after the manager has dropped the group.
        const auto hall = groupNamed(QStringLiteral("SHEV hall"));
        QVERIFY(hall);
        // Both signals write into one list because their relative order is what is tested; two
        // separate spies would not show it.
        QStringList order;
        connect(mPlugin, &Configurator::groupNeedsToBeDeleted, this,
            [&order](int uiId) { order << QStringLiteral("group %1").arg(uiId); });
        connect(mPlugin, &Configurator::deleteControlUnit, this,
            [&order](char canId) { order << QStringLiteral("unit %1").arg(int(canId)); });
        mPlugin->deleteVirtualControlUnit(2);
        // The unit is reported last, so once it is in the list the groups must be there too. The
        // wait runs the event loop and allows the deletion to finish later than the call.
        QTRY_VERIFY(order.contains(QStringLiteral("unit 2")));
        // Only "SHEV hall" goes with the unit: controlUnitInUse shows that it uses unit 2 alone,
        // while "SHEV north" uses unit 1 and has to remain.
        QCOMPARE(order, (QStringList { QStringLiteral("group %1").arg(hall->getUiId()), "unit 2" }));
        // The one unit left is renumbered 0.
        QCOMPARE(ModuleManager::instance()->getAllModules().keys(), QList<char> { 0 });
        QVERIFY(!groupNamed(QStringLiteral("SHEV hall")));
        QVERIFY(groupNamed(QStringLiteral("SHEV north")));
    }

private:
    std::unique_ptr<Rig> mRig;
    // Not owned: it points to the configurator inside mRig and is valid from the end of
    // initTestCase until cleanupTestCase.
    Configurator* mPlugin = nullptr;
};

// Runs the tests under a QCoreApplication, which gives the TCP link and the QTRY waits an event
// loop without needing a display. The .moc include below is needed because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_ConfiguratorQueries)
#include "tst_ConfiguratorQueries.moc"
