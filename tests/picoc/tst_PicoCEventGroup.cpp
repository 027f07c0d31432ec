/*
 * Generates the definition strings of event groups from models built in memory and compares them
 * with the exact expected text. Modules and data point containers are set up once; the tests then
 * build groups whose members refer to containers by id, and definitionOf turns a group into its
 * rendered line. Generating also fills two static registries of KNX addresses, which some tests
 * inspect, so they are emptied before each run of a test. In the strings a section is a letter
 * with braces, and member entries are grouped under their CAN id.
 */
#include "PicoCGroupFixture.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCEventGroupKnx.h"
#include "picoc/PicoCInterpreter.h"

#include <QtTest>

#include <memory>

using namespace PicoCGroupFixture;

// The group definitions of "main.c": the sections every group type shares, the sections of each type, the KNX
// registries the input sections fill and the worked example of a unit with one group of each type.
class tst_PicoCEventGroup : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase and cleanupTestCase run once around the whole class, whereas init runs before
    // each test function and again before each row of a table.
    void initTestCase();
    void init();
    void cleanupTestCase();
    void definitions_data();
    void definitions();
    void workedExample();
    void knxRegistries();
    void knxAddressOwnedByFirstGroup();
    void knxGroupEntry_data();
    void knxGroupEntry();
    void plainGroupWritesNothing();
    void missingSensorModuleIsSkipped_data();
    void missingSensorModuleIsSkipped();

private:
    // Kept for the whole run: group members carry just a container id, and the addresses in the
    // expected strings come from the containers registered here.
    std::unique_ptr<ModuleManager> moduleManager;
    std::unique_ptr<DataPointManager> dataPointManager;
};

namespace {

// Container ids of the section tables beyond those of the worked example.
enum ContainerId : uint
{
    // The ids link a member in a table row to its container in initTestCase. The underlying type
    // is unsigned because the two high ids do not fit a signed 32-bit number.
    ShevOutputs = 101,
    BusBgu = 102,
    VentInputs = 103,
    WeatherInputs = 104,
    VentInputsTwoThree = 105,
    VentInputsModuleEight = 106,
    BusBguInputs = 107,
    SmokeDetectorInputs = 108,
    SmokeDetectorShared = 109,
    BusOnCanTwo = 110,
    OutOfRangeOutputs = 111,
    NotificationInputs = 112,
    VentInputFive = 113,
    // Ids are drawn from the whole 32-bit range; members carry them as signed decimal text.
    HighVentInputFive = 0x80000071u,
    // Read as a signed 32-bit number this is -2147483534, the form in which a member carries it. A
    // lookup has to bring both forms together to find the container.
    HighBusBguInputs = 0x80000072u,
};

// The index becomes the number in the variable name, as in ve_1, and is written into the model
// passed in. Besides returning text, a call can add to the static registries, so the order of
// calls within a test matters.
QString definitionOf(const Group& groupModel, int index = 0)
{
    groupModel->setIndex(index);
    std::unique_ptr<PicoCEventGroup> generator(PicoCEventGroup::create(groupModel, 1));
    QStringList out;
    PicoCInterpreter::renderCommands(out, generator->getCommands());
    return out.join(QString());
}

// The definition string of a generator's line, without "char* name=" and the quotes.
QString definitionString(const QString& line)
{
    // The length leaves out the opening quote, the closing quote and the semicolon. For char*
    // a="D{}"; the size is 14 and the quote stands at 8, so 14 - 8 - 3 = 3 characters remain: D{}.
    const int start = line.indexOf(QLatin1Char('"'));
    return line.mid(start + 1, line.size() - start - 3);
}

} // namespace

void tst_PicoCEventGroup::initTestCase()
{
    moduleManager = std::make_unique<ModuleManager>(nullptr);
    // CAN ids 1 and 2 both get modules, so the tables can use the same module number on either and
    // check that the two are kept apart.
    registerModules(*moduleManager, modules(1), 1);
    registerModules(*moduleManager, modules(2), 2);
    // A drive module where a sensor module is expected, for the SHEV tests of a missing sensor module.
    moduleManager->addModule(2,
        QSharedPointer<ModuleController>::create(
            StandardModuleModel::createModule(StandardModuleModel::DM, QStringLiteral("drive"), 9, 2, 0)),
        -1);

    dataPointManager = std::make_unique<DataPointManager>(nullptr);
    const int knx = DataPointContainerModel::BUS_KNX;
    const int bus = DataPointContainerModel::BUS_DETECTOR;
    const int none = DataPointContainerModel::NONE;
    auto containers = workedExampleContainers();
    // The arguments run: CAN id, module id, bus, container id, mode, input addresses, output
    // addresses and the group type the container is flagged for. Many rows below depend on that
    // flag matching or not matching the group's type.
    containers << container(1, 7, knx, WeatherInputs, none, { 1, 2, 5 }, {}, EventGroupModel::WEATHER)
               << container(1, 7, knx, VentInputsTwoThree, none, { 2, 3 }, {}, EventGroupModel::VENT)
               << container(1, 8, knx, VentInputsModuleEight, none, { 2 }, {}, EventGroupModel::VENT)
               << container(
                      1, 3, bus, BusBguInputs, DataPointContainerModel::BUS_BGU, { 1, 2 }, {}, EventGroupModel::SHEV)
               << container(1, 3, bus, SmokeDetectorInputs, DataPointContainerModel::SMOKEDETECTOR, { 1, 2 }, {},
                      EventGroupModel::SHEV)
               << container(1, 3, bus, SmokeDetectorShared, DataPointContainerModel::SMOKEDETECTOR, { 2, 3 }, {},
                      EventGroupModel::SHEV)
               << container(
                      2, 3, bus, BusOnCanTwo, DataPointContainerModel::SMOKEDETECTOR, { 4 }, {}, EventGroupModel::SHEV)
               << container(1, 7, knx, OutOfRangeOutputs, none, {}, { 0, 1, 32, 33 }, EventGroupModel::SHEV)
               << container(1, 7, knx, NotificationInputs, none, { 3 }, {}, EventGroupModel::NOTIFICATION)
               << container(1, 7, knx, VentInputFive, none, { 5 }, {}, EventGroupModel::VENT)
               << container(1, 7, knx, HighVentInputFive, none, { 5 }, {}, EventGroupModel::VENT)
               << container(1, 3, bus, HighBusBguInputs, DataPointContainerModel::BUS_BGU, { 1, 2 }, {},
                      EventGroupModel::SHEV);
    // Bus containers of other modes behind KNX members.
    containers << container(1, 7, knx, 120, DataPointContainerModel::BUS_BGU, { 1 }, { 1 }, EventGroupModel::VENT)
               << container(
                      1, 7, knx, 121, DataPointContainerModel::SMOKEDETECTOR, { 1 }, { 1 }, EventGroupModel::SHEV);
    dataPointManager->addDataPoints(containers);
}

void tst_PicoCEventGroup::init()
{
    // The registries are static and shared by the generators, so without this an address claimed
    // in one row would still be owned in the next.
    PicoCInterpreter::resetRegistries();
}

void tst_PicoCEventGroup::cleanupTestCase()
{
    // The vent registry refers to containers, so it is emptied before the manager that was given
    // them goes away.
    PicoCInterpreter::resetRegistries();
    dataPointManager.reset();
    moduleManager.reset();
}

void tst_PicoCEventGroup::definitions_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<QString>("definition");

    const auto SHEV = EventGroupModel::SHEV;
    const auto VENT = EventGroupModel::VENT;
    const auto WEATHER = EventGroupModel::WEATHER;
    const auto NOTIFICATION = EventGroupModel::NOTIFICATION;
    const auto KNX = EventGroupModel::KNX;
    // Gives a SHEV group one sensor, which appears as 3(5) in section C. In the other group types
    // that use it, it leaves no trace in the string.
    const SharedSensorActuator anchor = smokeDetector(1, 3);

    // Drive lines.
    QTest::newRow("no actuators") << group(VENT, {}, {}) << "D{}R{}L{}M{}P{0,100,100,100,0}";
    // Within a CAN id the drive modules keep the order of the member list, here 5 before 4; they
    // are not sorted.
    QTest::newRow("drive lines in member order")
        << group(SHEV, { driveLineFailure(1, 4) }, { driveLine(1, 5, SHEV), driveLine(1, 4, SHEV) })
        << "D{1(5,4)}R{}L{}C{{1[](4)}}B{}P{0,1}";
    // A drive line flagged for another type is dropped, and CAN id 2, left without any, gets no
    // entry at all.
    QTest::newRow("drive line of another group type and CAN id without any")
        << group(WEATHER, {}, { driveLine(1, 4, WEATHER), driveLine(1, 5, SHEV), driveLine(2, 4, SHEV) })
        << "D{1(4)}R{}L{}M{}P{0,100,0}";
    // CAN ids come out in ascending order whatever the member order, and a repeated drive module
    // is listed twice.
    QTest::newRow("drive lines on two CAN ids")
        << group(WEATHER, {}, { driveLine(2, 4, WEATHER), driveLine(1, 5, WEATHER), driveLine(1, 5, WEATHER) })
        << "D{1(5,5)2(4)}R{}L{}M{}P{0,100,0}";

    // Relays.
    QTest::newRow("relay output 2 open") << group(WEATHER, {}, { relay(1, 6, 2, WEATHER, SimpleRelayActuator::OPEN) })
                                         << "D{}R{1[6(4)]}L{}M{}P{0,100,0}";
    // An output takes two bits, so its code is shifted left by 2 * (output - 1). Close is 2 on
    // output 1, stop is 3 on output 3: 2 + (3 << 4) = 50.
    QTest::newRow("relay outputs 1 close and 3 stop") << group(WEATHER, {},
        { relay(1, 6, 1, WEATHER, SimpleRelayActuator::CLOSE), relay(1, 6, 3, WEATHER, SimpleRelayActuator::STOP) })
                                                      << "D{}R{1[6(50)]}L{}M{}P{0,100,0}";
    // Open is 1, so output 6 gives 1 << 10 = 1024. The relay is flagged for SHEV but stays in the
    // vent group, unlike a drive line in the same position.
    QTest::newRow("relay set to none counts as open, whatever its group type") << group(
        VENT, {}, { relay(1, 6, 6, SHEV, SimpleRelayActuator::NONE) }) << "D{}R{1[6(1024)]}L{}M{}P{0,100,100,100,0}";
    // The codes are cut to two bits so that one output cannot spill into the next: 1 on output 1,
    // 2 << 2 = 8 on output 2 and 3 << 4 = 48 on output 3 add up to 57.
    QTest::newRow("relay code stays within its output's bits") << group(VENT, {},
        { relay(1, 6, 1, VENT, SimpleRelayActuator::UNCHECKED), relay(1, 6, 2, VENT, SimpleRelayActuator::CLOSE),
            relay(1, 6, 3, VENT, SimpleRelayActuator::POWER_SAVING_MODE) })
                                                               << "D{}R{1[6(57)]}L{}M{}P{0,100,100,100,0}";
    // Modules are sorted too, within their CAN id: module 6 comes before 9 although it is the last
    // member.
    QTest::newRow("relays of two modules on two CAN ids") << group(VENT, {},
        { relay(2, 6, 1, VENT, SimpleRelayActuator::OPEN), relay(1, 9, 1, VENT, SimpleRelayActuator::CLOSE),
            relay(1, 6, 1, VENT, SimpleRelayActuator::OPEN) })
                                                          << "D{}R{1[6(1)9(2)]2[6(1)]}L{}M{}P{0,100,100,100,0}";

    // KNX outputs.
    QTest::newRow("KNX outputs of a SHEV container")
        << group(SHEV, { anchor }, { knxOutput(1, 7, SHEV, ShevOutputs) }) << "D{}R{}L{1[7(A)]}C{{1[3(5)]()}}B{}P{0,1}";
    // A flag for the wrong group type empties the mask but keeps the module's entry, hence 7(0)
    // and not an empty section.
    QTest::newRow("KNX outputs of a container flagged for another group type")
        << group(VENT, {}, { knxOutput(1, 7, VENT, ShevOutputs) }) << "D{}R{}L{1[7(0)]}M{}P{0,100,100,100,0}";
    // The mask is hexadecimal with address n at bit n - 1: address 1 sets bit 0 and address 32
    // sets bit 31, giving 80000001. Addresses 0 and 33 have no bit and are reported as warnings
    // instead.
    QTest::newRow("KNX outputs outside 1 to 32 left out") << group(SHEV, { anchor },
        { knxOutput(1, 7, SHEV, OutOfRangeOutputs) }) << "D{}R{}L{1[7(80000001)]}C{{1[3(5)]()}}B{}P{0,1}";
    // Unlike a container with the wrong flag, these leave out the entry itself, so section L is
    // empty.
    QTest::newRow("KNX outputs of bus containers and unknown containers give no entry")
        << group(
               SHEV, { anchor }, { knxOutput(1, 7, SHEV, 120), knxOutput(1, 7, SHEV, 121), knxOutput(1, 7, SHEV, 999) })
        << "D{}R{}L{}C{{1[3(5)]()}}B{}P{0,1}";

    // KNX inputs.
    QTest::newRow("KNX inputs of a vent container")
        << group(VENT, { knxInput(1, 7, VENT, VentInputs) }, {}) << "D{}R{}L{}M{1[7(13)]}P{0,100,100,100,0}";
    // As with outputs, the entry remains with an empty mask when the container is not flagged for
    // the group's type.
    QTest::newRow("KNX inputs of a container flagged only for weather, in a vent group")
        << group(VENT, { knxInput(1, 7, VENT, WeatherInputs) }, {}) << "D{}R{}L{}M{1[7(0)]}P{0,100,100,100,0}";
    // The masks are combined with OR: addresses 1, 2 and 5 give 13, addresses 2 and 3 give 6,
    // together 17 in hexadecimal. The shared address 2 counts once.
    QTest::newRow("two KNX inputs of one module share one entry")
        << group(VENT, { knxInput(1, 7, VENT, VentInputs), knxInput(1, 7, VENT, VentInputsTwoThree) }, {})
        << "D{}R{}L{}M{1[7(17)]}P{0,100,100,100,0}";
    // Address 5 is bit 4, hence 10 in hexadecimal, and address 2 is bit 1, hence 2. Module 7 comes
    // first although its sensor is the second member.
    QTest::newRow("KNX inputs of two modules")
        << group(VENT, { knxInput(1, 8, VENT, VentInputsModuleEight), knxInput(1, 7, VENT, VentInputFive) }, {})
        << "D{}R{}L{}M{1[7(10)8(2)]}P{0,100,100,100,0}";
    QTest::newRow("KNX inputs of a notification container")
        << group(NOTIFICATION, { knxInput(1, 7, NOTIFICATION, NotificationInputs) }, {}) << "R{}L{}M{1[7(4)]}P{0}";
    // Holds the same address as VentInputFive, so the mask must be the same 10; an id that was not
    // found would leave no such entry.
    QTest::newRow("KNX inputs of a container whose id is above 0x7FFFFFFF")
        << group(VENT, { knxInput(1, 7, VENT, HighVentInputFive) }, {}) << "D{}R{}L{}M{1[7(10)]}P{0,100,100,100,0}";
    QTest::newRow("KNX inputs of bus containers give no entry")
        << group(VENT, { knxInput(1, 7, VENT, 120), knxInput(1, 7, VENT, 121) }, {})
        << "D{}R{}L{}M{}P{0,100,100,100,0}";

    // SHEV: C, B and P.
    QTest::newRow("SHEV sensors on drive modules only")
        << group(SHEV, { driveLineFailure(1, 4), driveLineFailure(1, 4) }, {}) << "D{}R{}L{}C{{1[](4,4)}}B{}P{0,1}";
    // Section C names a sensor module once, however many of its sensors are members, while the
    // drive modules in the row above are repeated. The bus data point adds its addresses in
    // section B.
    QTest::newRow("two sensors of one sensor module, and a bus data point of it")
        << group(SHEV, { smokeDetector(1, 3), smokeDetector(1, 3), busInput(1, 3, SmokeDetectorInputs) }, {})
        << "D{}R{}L{}C{{1[3(5)]()}}B{1(1,2)}P{0,1}";
    // Section C has one inner pair of braces per CAN id: sensor modules in square brackets, then
    // drive modules in round ones.
    QTest::newRow("SHEV sensors on two CAN ids") << group(SHEV, { smokeDetector(2, 3), driveLineFailure(1, 5) }, {})
                                                 << "D{}R{}L{}C{{1[](5)}{2[3(5)]()}}B{}P{0,1}";
    // The sensor is left out but its CAN id still opens an entry, so empty brackets remain.
    // Section D drops such a CAN id instead.
    QTest::newRow("SHEV sensor of another group type is left out of C")
        << group(SHEV, { knxInput(1, 7, VENT, VentInputs) }, {}) << "D{}R{}L{}C{{1[]()}}B{}P{0,1}";
    // Break-glass addresses are written with 30 added, so 1 and 2 become 31 and 32. Smoke detector
    // addresses, as in the rows around, are written unchanged.
    QTest::newRow("bus break-glass units count from 31")
        << group(SHEV, { busInput(1, 3, BusBguInputs) }, {}) << "D{}R{}L{}C{{1[3(5)]()}}B{1(31,32)}P{0,1}";
    QTest::newRow("bus break-glass units of a container whose id is above 0x7FFFFFFF")
        << group(SHEV, { busInput(1, 3, HighBusBguInputs) }, {}) << "D{}R{}L{}C{{1[3(5)]()}}B{1(31,32)}P{0,1}";
    // The address lists {1,2} and {2,3} are merged without duplicates, while module 3 is again
    // named once in section C.
    QTest::newRow("shared bus address listed once")
        << group(SHEV, { busInput(1, 3, SmokeDetectorInputs), busInput(1, 3, SmokeDetectorShared) }, {})
        << "D{}R{}L{}C{{1[3(5)]()}}B{1(1,2,3)}P{0,1}";
    // Section B puts a comma between CAN ids, which sections D, R, L, M and K do not.
    QTest::newRow("bus data points on two CAN ids")
        << group(SHEV, { busInput(2, 3, BusOnCanTwo), busInput(1, 3, SmokeDetectorInputs) }, {})
        << "D{}R{}L{}C{{1[3(5)]()}{2[3(5)]()}}B{1(1,2),2(4)}P{0,1}";
    // Module 3 comes from the member itself and is still listed in C; the addresses would come
    // from the container, so B stays empty.
    QTest::newRow("bus data point without container")
        << group(SHEV, { driveLineFailure(1, 4), busInput(1, 3, 999) }, {}) << "D{}R{}L{}C{{1[3(5)](4)}}B{}P{0,1}";

    auto shev = [&](int priority, bool inverted, bool closeWhenReset) {
        Group result = group(SHEV, { driveLineFailure(1, 4) }, {}, priority);
        // qSharedPointerCast does no check at run time. It is valid here because the group has
        // just been made with type SHEV.
        qSharedPointerCast<Shev>(result)->setDirectionInverted(inverted);
        qSharedPointerCast<Shev>(result)->setCloseWhenReset(closeWhenReset);
        return result;
    };
    // P holds the priority and a flag number in which inverted counts 2 and closing on reset
    // counts 1. The other SHEV rows expect P{0,1}, so a fresh group closes on reset and is not
    // inverted.
    QTest::newRow("SHEV flags: inverted") << shev(1, true, false) << "D{}R{}L{}C{{1[](4)}}B{}P{1,2}";
    QTest::newRow("SHEV flags: both") << shev(1, true, true) << "D{}R{}L{}C{{1[](4)}}B{}P{1,3}";
    QTest::newRow("SHEV flags: none") << shev(1, false, false) << "D{}R{}L{}C{{1[](4)}}B{}P{1,0}";

    // Notification, KNX, vent and weather parameters.
    QTest::newRow("notification group has no drive-line section") << group(NOTIFICATION, { anchor },
        { driveLine(1, 4, NOTIFICATION), relay(1, 6, 1, NOTIFICATION, SimpleRelayActuator::OPEN) })
                                                                  << "R{1[6(1)]}L{}M{}P{0}";
    // Sensor type t sets bit t - 74, so types 75 to 80 set bits 1 to 6, which is 7E in
    // hexadecimal. Bit 0 stays unused.
    QTest::newRow("KNX group of all six group objects") << group(KNX,
        { knxGroupSensor(1, 7, 75), knxGroupSensor(1, 7, 76), knxGroupSensor(1, 7, 77), knxGroupSensor(1, 7, 78),
            knxGroupSensor(1, 7, 79), knxGroupSensor(1, 7, 80) },
        {}) << "D{}R{}L{}K{1[7(7E)]}";
    // With no sensor of the group's own type the module is dropped but the CAN id stays, giving
    // 1[] in section K.
    QTest::newRow("KNX group sensors of another group type")
        << group(KNX, { knxGroupSensor(1, 7, 75, EventGroupModel::VENT) }, {}) << "D{}R{}L{}K{1[]}";
    // Types 75, 76 and 80 give the masks 2, 4 and 40. CAN ids and modules are sorted, whatever the
    // member order.
    QTest::newRow("KNX group sensors of two modules and two CAN ids")
        << group(KNX, { knxGroupSensor(2, 7, 80), knxGroupSensor(1, 9, 75), knxGroupSensor(1, 7, 76) }, {})
        << "D{}R{}L{}K{1[7(4)9(2)]2[7(40)]}";
    QTest::newRow("vent defaults") << group(VENT, { anchor }, {}) << "D{}R{}L{}M{}P{0,100,100,100,0}";
    // The first number in P is the priority, here 4; the numbers after it are the defaults of a
    // fresh weather group.
    QTest::newRow("weather defaults") << group(WEATHER, { anchor }, {}, 4) << "D{}R{}L{}M{}P{4,100,0}";
}

void tst_PicoCEventGroup::definitions()
{
    QFETCH(Group, group);
    QFETCH(QString, definition);
    if (QByteArray(QTest::currentDataTag()).contains("outside 1 to 32")) {
        // The expected warnings must be announced before the generator runs. Qt Test also fails
        // the row if one of them does not come, so this checks that both addresses are reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("address 0 is outside 1 to 32"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("address 33 is outside 1 to 32"));
    }
    const QString line = definitionOf(group, 0);
    QCOMPARE(definitionString(line), definition);
    // definitionString cuts off the end without looking at it, so the closing quote and semicolon
    // are checked separately.
    QVERIFY(line.endsWith(QStringLiteral("\";")));
}

void tst_PicoCEventGroup::workedExample()
{
    const QList<Group> groups = workedExampleGroups();
    QStringList lines;
    for (int i = 0; i < groups.size(); ++i) {
        // The groups are generated in list order with their position as index, which gives the
        // names sh_0 to kx_4 below. The registry checks afterwards depend on these calls.
        lines << definitionOf(groups.at(i), i);
    }
    QCOMPARE(lines,
        (QStringList {
            R"(char* sh_0="D{1(4,5)}R{1[6(4)]}L{1[7(A)]}C{{1[3(5)](4)}}B{1(32,35)}P{2,1}";)",
            R"(char* ve_1="D{1(5)}R{}L{}M{1[7(13)]}P{1,100,100,100,0}";)",
            R"(char* we_2="D{1(4)}R{}L{}M{}P{3,100,0}";)",
            R"(char* no_3="R{1[6(50)]}L{}M{}P{1}";)",
            R"(char* kx_4="D{1(5)}R{}L{}K{1[7(A)]}";)",
        }));

    const auto registry = PicoCEventGroup::knxGroupRegistry;
    // The registry maps a module id to its addresses, and an address to the names of the groups
    // that own it. Module 7 is the one module with KNX inputs registered by these groups.
    QCOMPARE(registry.keys(), QList<int> { 7 });
    const QHash<int, QStringList> expected { { 1, { "ve_1" } }, { 2, { "ve_1" } }, { 5, { "ve_1" } } };
    QCOMPARE(registry.value(7), expected);
    QCOMPARE(PicoCEventGroup::ventDataPointRegistry.size(), 3);
    // The vent registry goes from an address straight to the containers behind it, without the
    // module id as a key.
    for (int address : { 1, 2, 5 }) {
        const auto containers = PicoCEventGroup::ventDataPointRegistry.value(address);
        QCOMPARE(containers.size(), 1);
        QCOMPARE(containers.first()->getUiId(), int(VentInputs));
    }
}

void tst_PicoCEventGroup::knxRegistries()
{
    // A container flagged for weather in a vent group lists no address and registers nothing.
    definitionOf(group(EventGroupModel::VENT, { knxInput(1, 7, EventGroupModel::VENT, WeatherInputs) }, {}), 4);
    // value() also returns an empty hash for a missing key, so this holds whether module 7 has no
    // entry or an empty one.
    QCOMPARE(PicoCEventGroup::knxGroupRegistry.value(7), (QHash<int, QStringList>()));
    QVERIFY(PicoCEventGroup::ventDataPointRegistry.isEmpty());

    // A weather group registers its module's addresses for itself but no vent data points.
    definitionOf(group(EventGroupModel::WEATHER, { knxInput(1, 7, EventGroupModel::WEATHER, WeatherInputs) }, {}), 5);
    // Index 5 gives the name we_5, which becomes the owner of the three addresses of
    // WeatherInputs.
    const QHash<int, QStringList> weatherOwned { { 1, { "we_5" } }, { 2, { "we_5" } }, { 5, { "we_5" } } };
    QCOMPARE(PicoCEventGroup::knxGroupRegistry.value(7), weatherOwned);
    QVERIFY(PicoCEventGroup::ventDataPointRegistry.isEmpty());

    // A new generation starts from empty registries.
    PicoCInterpreter::resetRegistries();
    QVERIFY(PicoCEventGroup::knxGroupRegistry.isEmpty());
    QVERIFY(PicoCEventGroup::ventDataPointRegistry.isEmpty());
}

void tst_PicoCEventGroup::knxAddressOwnedByFirstGroup()
{
    const Group first = group(EventGroupModel::VENT, { knxInput(1, 7, EventGroupModel::VENT, VentInputs) }, {});
    // The same sensor appears twice on purpose, to show below that the vent registry does not
    // remove duplicates.
    const Group second = group(EventGroupModel::VENT,
        { knxInput(1, 7, EventGroupModel::VENT, VentInputFive), knxInput(1, 7, EventGroupModel::VENT, VentInputFive) },
        {});
    QCOMPARE(definitionString(definitionOf(first, 0)), QStringLiteral("D{}R{}L{}M{1[7(13)]}P{0,100,100,100,0}"));
    // Ownership does not alter the definition: address 5 already belongs to the first group, yet
    // the second group still lists it as mask 10.
    QCOMPARE(definitionString(definitionOf(second, 1)), QStringLiteral("D{}R{}L{}M{1[7(10)]}P{0,100,100,100,0}"));

    // The first group to be generated keeps the address, so swapping the two calls above would
    // make ve_1 the owner.
    QCOMPARE(PicoCEventGroup::knxGroupRegistry.value(7).value(5), QStringList { "ve_0" });
    // One element per pair of sensor and address, duplicates kept, in generation order.
    const auto atFive = PicoCEventGroup::ventDataPointRegistry.value(5);
    // One element comes from the first group and two from the doubled sensor of the second.
    // Address 1 occurs in VentInputs alone and therefore has one.
    QCOMPARE(atFive.size(), 3);
    QCOMPARE(atFive.at(0)->getUiId(), int(VentInputs));
    QCOMPARE(atFive.at(1)->getUiId(), int(VentInputFive));
    QCOMPARE(atFive.at(2)->getUiId(), int(VentInputFive));
    QCOMPARE(PicoCEventGroup::ventDataPointRegistry.value(1).size(), 1);
}

void tst_PicoCEventGroup::knxGroupEntry_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QString>("entry");
    QTest::newRow("group one") << QVector<int> { 75 } << "7(2)";
    QTest::newRow("group six") << QVector<int> { 80 } << "7(40)";
    // Type 77 sets bit 3 and type 75 sets bit 1: 8 + 2 = A. The order of the types has no effect,
    // as the bits are combined.
    QTest::newRow("one and three") << QVector<int> { 77, 75 } << "7(A)";
    QTest::newRow("repeated type") << QVector<int> { 76, 76 } << "7(4)";
    // Called directly, the function writes an entry even for an empty list; the empty 1[] in the
    // definitions table arises because the module is not listed there.
    QTest::newRow("none") << QVector<int> {} << "7(0)";
    // Types 90 and 91 would set bits 16 and 17, just past a 16-bit mask, so nothing is left of
    // them.
    QTest::newRow("beyond 16 bits dropped") << QVector<int> { 75 + 15, 75 + 16 } << "7(0)";
}

void tst_PicoCEventGroup::knxGroupEntry()
{
    QFETCH(QVector<int>, types);
    QFETCH(QString, entry);
    QCOMPARE(PicoCEventGroupKnx::getKnxGroupEntry(7, types), entry);
}

void tst_PicoCEventGroup::plainGroupWritesNothing()
{
    const Group none = EventGroupModel::getNewModel(EventGroupModel::NONE, QString());
    none->setSensors({ smokeDetector(1, 3) });
    std::unique_ptr<PicoCEventGroup> generator(PicoCEventGroup::create(none, 1));
    QVERIFY(generator->getCommands().isEmpty());
    // metaObject() is virtual and names the actual class, so this proves that create returned the
    // base generator and not one of its subclasses.
    QCOMPARE(generator->metaObject(), &PicoCEventGroup::staticMetaObject);
}

void tst_PicoCEventGroup::missingSensorModuleIsSkipped_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("log");

    // CAN id 2 holds drive module 9 and no module 12.
    QTest::newRow("module of another class")
        << group(EventGroupModel::SHEV, { smokeDetector(2, 9), driveLineFailure(2, 4) }, {})
        << "D{}R{}L{}C{{2[](4)}}B{}P{0,1}"
        << "of another class";
    // The missing module comes first in the list, which shows that the generator goes on after the
    // warning and still writes module 3.
    QTest::newRow("module missing") << group(EventGroupModel::SHEV, { smokeDetector(2, 12), smokeDetector(2, 3) }, {})
                                    << "D{}R{}L{}C{{2[3(5)]()}}B{}P{0,1}"
                                    << "that is missing";
}

void tst_PicoCEventGroup::missingSensorModuleIsSkipped()
{
    QFETCH(Group, group);
    QFETCH(QString, definition);
    QFETCH(QString, log);
    // Announced before generating, and required: the row fails if no warning matches, so a module
    // may not be skipped silently.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    // The rest of the definition must stay well formed, with the skipped module leaving no
    // placeholder behind.
    QCOMPARE(definitionString(definitionOf(group, 0)), definition);
}

QTEST_GUILESS_MAIN(tst_PicoCEventGroup)
#include "tst_PicoCEventGroup.moc"
