/*
 * Runs generator classes on small hand-built configurations and compares the C text they append to
 * string lists with exact expected strings; two test functions also pass generated text to
 * PicoCCompiler for a syntax check. The data-driven tests store callables instead of finished
 * results, so the generator work of a row starts only when the row runs. That matters because
 * PicoCInterpreter and PicoCEventGroup keep static registries and counters, which init() empties
 * before each row. Where a warning is expected, it is announced to Qt Test before the call that
 * writes it.
 */
#include "GeneratorFixture.h"
#include "PicoCCompiler.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/BlockingSensor.h"
#include "picoc/PicoCEventGroup.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace fixture;

// Test columns travel through QVariant, so both callable types used as column types must be
// registered as metatypes. Without these declarations addColumn() and QFETCH do not compile for
// them.
Q_DECLARE_METATYPE(std::function<QString()>)
Q_DECLARE_METATYPE(std::function<PicoCEvent*()>)

// The generated fragments of the event functions, group calls, feedback, timers and bus-detector function, each
// against its exact text, and the forms that keep a generated program runnable where the plain rules would not.
class tst_PicoCFragments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Qt Test pairs a data function with its test by the "_data" suffix. It runs once and builds
    // the whole table, then the test runs once per row.
    void fragments_data();
    void fragments();
    void dataPointsWithoutAddressesCompile();
    void knxCaseLabelsNeverRepeat();
    void groupCallWithoutCallName();
    void ruleWithoutCommandWritesNoCase();
    void moduleOutsideLastCommandArray();
    void releaseAndBlocking();
    void eventFunctionOrder();
    void sensorCollection_data();
    void sensorCollection();
};

namespace {

QString rendered(const QVector<PicoCCommand*>& nodes)
{
    // Pieces are joined without a separator, so the expected strings in the tests have no line
    // breaks or indentation between statements.
    QStringList out;
    PicoCInterpreter::renderCommands(out, nodes);
    return out.join(QString());
}

QString parked(int timer)
{
    // value() yields an empty list for a timer number with no block. Asking for such a timer gives
    // an empty string and adds no entry to the registry.
    return rendered(PicoCInterpreter::delayedCommands.value(timer));
}

Group indexed(Group group, int index)
{
    // Group is a shared handle: the index is set on the object itself, and the same handle comes
    // back so that the call can be nested. The index ends up as the suffix of the generated name,
    // for example index 2 of a vent group gives ve_2.
    group->setIndex(index);
    return group;
}

// A vent group on CAN id 0 with a vent switch of a control module and the given rules.
Group ventWithRules(int index, bool inverted, const QVector<int>& commands, const Module& cm)
{
    // The one sensor ties the group to the unit of the given module. The timer function depends on
    // it: with a module of unit 2, no function is written for unit 0.
    Group vent = group(EventGroupModel::VENT,
        { sensor(cm, EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP) });
    static_cast<Vent*>(vent.data())->setDirectionInverted(inverted);
    for (int command : commands) {
        // The position in commands becomes the rule index that callers later hand to
        // setRuleValue(), so the order of the list matters.
        static_cast<Vent*>(vent.data())->addRule(rule(command));
    }
    return indexed(vent, index);
}

QString knxPollFixture()
{
    // IMK module 4; addresses 1 and 3 owned by ve_0 with impulse containers on module 4; address 2 by we_1.
    Module imk = module(StandardModuleModel::IMK, 4);
    DataPoint impulse = dataPoint(0, 4, DataPointContainerModel::BUS_KNX, 11, { 1, 3 });
    impulse->setVentSwitchMode(DataPointContainerModel::IMPULSE);
    // The outer key is the module id, the inner key the KNX address, and the value the names of
    // the groups that own the address. Both registries are filled by hand here, since this fixture
    // builds no group definitions that would do it.
    PicoCEventGroup::knxGroupRegistry[4] = { { 1, { "ve_0" } }, { 3, { "ve_0" } }, { 2, { "we_1" } } };
    PicoCEventGroup::ventDataPointRegistry[1] = { impulse };
    PicoCEventGroup::ventDataPointRegistry[3] = { impulse };
    // The owner is declared before the sensor that points to it, so it is destroyed after the
    // sensor. Keep this order in every test that builds a PicoCSensor on the stack.
    QObject owner;
    PicoCSensor knx(&owner, SensorActuator::KNX_DATA_POINT_SENSOR);
    knx.addModuleGroup(imk, group(EventGroupModel::VENT));
    return rendered(knx.createStatements(false, 0));
}

// The program of a unit whose KNX data points (one of a vent group, one of a weather group, both on KNX module 2)
// and whose bus break-glass unit (in a SHEV group) have no address yet.
QByteArray programWithoutAddresses()
{
    Module cm = module(StandardModuleModel::CM, 0);
    Module imk = module(StandardModuleModel::IMK, 2);
    DataPoint ventPoint = dataPoint(0, 2, DataPointContainerModel::BUS_KNX, 301, {});
    ventPoint->setIsVent(true);
    ventPoint->setVentSwitchMode(DataPointContainerModel::IMPULSE);
    DataPoint weatherPoint = dataPoint(0, 2, DataPointContainerModel::BUS_KNX, 302, {});
    weatherPoint->setIsWeather(true);
    DataPoint busPoint = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 303, {});
    busPoint->clearAddresses();
    busPoint->setMode(DataPointContainerModel::BUS_BGU);
    // Both KNX members share module type and sensor type; only the group type differs between the
    // vent and the weather point.
    auto knx = [](const DataPoint& point, EventGroupModel::Type type) {
        return dataPointSensor(point, StandardModuleModel::IMK, type, SensorActuator::KNX_DATA_POINT_SENSOR);
    };
    Group vent = group(EventGroupModel::VENT, { knx(ventPoint, EventGroupModel::VENT) });
    Group weather = group(EventGroupModel::WEATHER, { knx(weatherPoint, EventGroupModel::WEATHER) });
    Group shev = group(EventGroupModel::SHEV,
        { dataPointSensor(busPoint, StandardModuleModel::CM, EventGroupModel::SHEV, SensorActuator::BUS_DATA_POINT) });
    const Unit unit(0, { cm, imk }, { vent, weather, shev }, { ventPoint, weatherPoint, busPoint });
    // The announcement covers exactly one message and has to come before program(). Qt Test also
    // fails the test if the message never arrives, so each caller of this helper checks the
    // warning too and must not announce it again.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("bus-detector data point 303 has no address"));
    return unit.program();
}

// One function of a program, from its head to its closing brace.
QString functionText(const QByteArray& program, const QString& head)
{
    // The head passed in ends with the opening brace, so the scan meets that brace first and depth
    // starts at 1.
    const QString text = QString::fromLatin1(program);
    const int start = text.indexOf(head);
    // A missing function gives an empty string, which then fails the comparison with the expected
    // text. The same happens below if the braces never balance.
    if (start < 0) {
        return QString();
    }
    int depth = 0;
    for (int i = start; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('{')) {
            // For "void f(){if(x){}}" depth runs 1, 2, 1, 0 and the text up to the last brace is
            // returned. The decrement sits behind the && so that it happens only on a closing
            // brace.
            ++depth;
        } else if (text.at(i) == QLatin1Char('}') && --depth == 0) {
            return text.mid(start, i - start + 1);
        }
    }
    return QString();
}

} // namespace

void tst_PicoCFragments::init()
{
    // Qt Test calls this before each test function and before each data row. Timer numbers depend
    // on it: the set_del rows expect their first timer to be 0 and, for a release, no parked block
    // at all.
    PicoCInterpreter::resetRegistries();
    // The counter supplies the number in arr0, arr1 and so on. Without the reset, the expected
    // array names would depend on which rows ran earlier.
    PicoCInterpreter::ledArrayCounter = 0;
    PicoCEventGroup::knxGroupRegistry.clear();
    PicoCEventGroup::ventDataPointRegistry.clear();
}

void tst_PicoCFragments::fragments_data()
{
    // The column holds a callable because the table is complete before the first init() runs. Text
    // produced here would be built on registries that no reset had prepared, and rows would
    // influence each other.
    QTest::addColumn<std::function<QString()>>("produce");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ch_tmr of a vent group")
        << std::function<QString()>([] {
               Module cm = module(StandardModuleModel::CM, 0);
               Group vent = ventWithRules(2, false, { 1, 3 }, cm);
               // The arguments are the rule index and then the value that becomes the case label:
               // rule 0 gets "case 3", rule 1 gets "case 4". Command 1 is written as eVG action 1
               // with event value 16, command 3 as action 4 with event value 32.
               static_cast<Vent*>(vent.data())->setRuleValue(0, 3, 262);
               static_cast<Vent*>(vent.data())->setRuleValue(1, 4, 262);
               QStringList out;
               PicoCTimerGenerator::createTimerFunction(out, { vent }, 0);
               return out.join(QString());
           })
        << "void ch_tmr(){char nr;while(get_tmr(&nr)){switch(nr){case 3:eVG(lcid,0,1,16,ve_2);break;"
           "case 4:eVG(lcid,0,4,32,ve_2);break;}}}";
    QTest::newRow("ch_tmr with the direction inverted")
        << std::function<QString()>([] {
               Module cm = module(StandardModuleModel::CM, 0);
               // Inversion swaps actions 1 and 2 and leaves action 4 alone. Command 1 becomes
               // action 2 and command 2 becomes action 1, while the event values 16 and 8 still
               // follow the original command.
               Group vent = ventWithRules(5, true, { 1, 2, 3 }, cm);
               for (int i = 0; i < 3; ++i) {
                   static_cast<Vent*>(vent.data())->setRuleValue(i, i, 262);
               }
               QStringList out;
               PicoCTimerGenerator::createTimerFunction(out, { vent }, 0);
               return out.join(QString());
           })
        << "void ch_tmr(){char nr;while(get_tmr(&nr)){switch(nr){case 0:eVG(lcid,0,2,16,ve_5);break;"
           "case 1:eVG(lcid,0,1,8,ve_5);break;case 2:eVG(lcid,0,4,32,ve_5);break;}}}";
    QTest::newRow("ch_tmr: a vent group without a sensor of this unit") << std::function<QString()>([] {
        // The third argument puts the module on unit 2, while the function is generated for unit
        // 0.
        Module cm = module(StandardModuleModel::CM, 0, 2);
        Group vent = ventWithRules(0, false, { 1 }, cm);
        QStringList out;
        const bool written = PicoCTimerGenerator::createTimerFunction(out, { vent }, 0);
        // The return value is put in front of the text, so "0" proves two things at once:
        // createTimerFunction() returned false and it appended nothing.
        return QString::number(written) + out.join(QString());
    }) << "0";
    QTest::newRow("checkBdDp")
        << std::function<QString()>([] {
               // Break-glass addresses appear as device numbers 30 higher, so addresses 1 and 2
               // give 31 and 32 and share one condition. The smoke detector keeps its address: 5
               // stays 5.
               DataPoint bgu = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 21, { 1, 2 });
               bgu->setMode(DataPointContainerModel::BUS_BGU);
               DataPoint smoke = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 22, { 5 });
               smoke->setMode(DataPointContainerModel::SMOKEDETECTOR);
               auto member = [](const DataPoint& dp, EventGroupModel::Type type) {
                   return dataPointSensor(dp, StandardModuleModel::CM, type, SensorActuator::BUS_DATA_POINT);
               };
               Group shev = indexed(group(EventGroupModel::SHEV,
                                        { member(bgu, EventGroupModel::SHEV), member(smoke, EventGroupModel::SHEV) }),
                   0);
               // The break-glass point is a member of both groups, so their branches merge into
               // one chain under the same device test: bits 8 and 16 call sh_0, bits 32 and 64
               // call ve_3. The final else, which sends action 4, comes from the vent group.
               Group vent = indexed(group(EventGroupModel::VENT, { member(bgu, EventGroupModel::VENT) }), 3);
               QStringList out;
               PicoCBusDetectorDataPointsInterpreter::createCheckFunction(out, { shev, vent }, { bgu, smoke }, 0);
               return out.join(QString());
           })
        << "void checkBdDp(){char mid,mev;while(get_mmdev(&mid,&mev)){if((31==mid) || (32==mid)){if(mev&8){"
           "eSG(lcid,0,1,16384,sh_0);}else if(mev&16){eSG(lcid,0,2,32768,sh_0);}else if(mev&32){"
           "eVG(lcid,0,1,65536,ve_3);}else if(mev&64){eVG(lcid,0,2,131072,ve_3);}else{eVG(lcid,0,4,0,ve_3);}}"
           "if(5==mid){if(mev&10){eSG(lcid,0,1,16384,sh_0);}}}}";
    // A break-glass point at address 4 (device 34) that only vent groups 1 and 2 hold: the vent branches open the
    // block, with "if" rather than "else if".
    QTest::newRow("checkBdDp: a break-glass point of vent groups only")
        << std::function<QString()>([] {
               DataPoint bgu = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 23, { 4 });
               bgu->setMode(DataPointContainerModel::BUS_BGU);
               auto member = [&bgu] {
                   return dataPointSensor(
                       bgu, StandardModuleModel::CM, EventGroupModel::VENT, SensorActuator::BUS_DATA_POINT);
               };
               Group first = indexed(group(EventGroupModel::VENT, { member() }), 1);
               Group second = indexed(group(EventGroupModel::VENT, { member() }), 2);
               QStringList out;
               // Groups that hold the same point share each branch, and their calls follow the
               // order of the group list: ve_1 before ve_2.
               PicoCBusDetectorDataPointsInterpreter::createCheckFunction(out, { first, second }, { bgu }, 0);
               return out.join(QString());
           })
        << "void checkBdDp(){char mid,mev;while(get_mmdev(&mid,&mev)){if(34==mid){if(mev&32){"
           "eVG(lcid,0,1,65536,ve_1);eVG(lcid,0,1,65536,ve_2);}else if(mev&64){eVG(lcid,0,2,131072,ve_1);"
           "eVG(lcid,0,2,131072,ve_2);}else{eVG(lcid,0,4,0,ve_1);eVG(lcid,0,4,0,ve_2);}}}}";
    // The vent group's member with the point's ui id sits on CAN id 3: the vent group is no member on unit 0.
    QTest::newRow("checkBdDp: a member on another CAN id is left out")
        << std::function<QString()>([] {
               DataPoint bgu = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 24, { 1 });
               bgu->setMode(DataPointContainerModel::BUS_BGU);
               Group shev = indexed(group(EventGroupModel::SHEV,
                                        { dataPointSensor(bgu, StandardModuleModel::CM, EventGroupModel::SHEV,
                                            SensorActuator::BUS_DATA_POINT) }),
                   0);
               // The member is constructed directly so that its CAN id can differ from that of the
               // point. Its ui id still matches, which leaves the CAN id as the one thing that can
               // exclude it. If it were accepted, the expected text would also need branches for
               // bits 32 and 64 and a final else.
               const SharedSensorActuator elsewhere(new DataPointSensor(3, 0, StandardModuleModel::CM,
                   EventGroupModel::VENT, SensorActuator::BUS_DATA_POINT, static_cast<uint>(bgu->getUiId())));
               Group vent = indexed(group(EventGroupModel::VENT, { elsewhere }), 1);
               QStringList out;
               PicoCBusDetectorDataPointsInterpreter::createCheckFunction(out, { shev, vent }, { bgu }, 0);
               return out.join(QString());
           })
        << "void checkBdDp(){char mid,mev;while(get_mmdev(&mid,&mev)){if(31==mid){if(mev&8){"
           "eSG(lcid,0,1,16384,sh_0);}else if(mev&16){eSG(lcid,0,2,32768,sh_0);}}}}";
    QTest::newRow("checkBdDp: a group that holds the point twice is listed once")
        << std::function<QString()>([] {
               DataPoint bgu = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 25, { 2 });
               bgu->setMode(DataPointContainerModel::BUS_BGU);
               auto member = [&bgu] {
                   return dataPointSensor(
                       bgu, StandardModuleModel::CM, EventGroupModel::SHEV, SensorActuator::BUS_DATA_POINT);
               };
               // Set as a stored list gives it: adding refuses a second equal member.
               Group shev = indexed(group(EventGroupModel::SHEV), 0);
               shev->setSensors({ member(), member() });
               QStringList out;
               // Both members lead to the same group, yet each branch holds a single eSG call.
               // Listing the group once per member would send every command twice.
               PicoCBusDetectorDataPointsInterpreter::createCheckFunction(out, { shev }, { bgu }, 0);
               return out.join(QString());
           })
        << "void checkBdDp(){char mid,mev;while(get_mmdev(&mid,&mev)){if(32==mid){if(mev&8){"
           "eSG(lcid,0,1,16384,sh_0);}else if(mev&16){eSG(lcid,0,2,32768,sh_0);}}}}";
    QTest::newRow("checkBdDp without a bus device") << std::function<QString()>([] {
        QStringList out;
        // Mode NONE makes the point no bus device although it has an address. The function is
        // still written, but without the polling loop, because there would be no device number to
        // compare.
        DataPoint plain = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 1, { 1 });
        plain->setMode(DataPointContainerModel::NONE);
        PicoCBusDetectorDataPointsInterpreter::createCheckFunction(out, {}, { plain }, 0);
        return out.join(QString());
    }) << "void checkBdDp(){char mid,mev;}";
    // A vent address a owns the two return values 2a-1 and 2a: address 1 gives cases 1 and 2,
    // address 3 gives 5 and 6, and both join one block because they lead to the same call. The
    // weather address 2 gets only case 3. Impulse mode adds the second vent call with action 4
    // after the one that passes cmd on.
    QTest::newRow("KNX poll of a KNX module") << std::function<QString()>(knxPollFixture)
                                              << "char pos,spd,cmd;int ret;if(get_event(idx,1,1)){"
                                                 "do{ret=get_knx(idx,1,&pos,&spd,&cmd);switch(idx){case 4:switch(ret){"
                                                 "case 1:case 2:case 5:case 6:eVG(lcid,0,cmd,0,ve_0);"
                                                 "eVG(lcid,0,4,0,ve_0);break;case 3:eWG(lcid,0,cmd==1?2:4,1,we_1);"
                                                 "break;}break;}}while(ret);}";
    // The module keeps its own case, with an empty inner switch, and the loop still calls get_knx
    // until it returns zero.
    QTest::newRow("KNX poll of data points without addresses")
        << std::function<QString()>([] { return functionText(programWithoutAddresses(), "void ev_IMK(char idx){"); })
        << "void ev_IMK(char idx){char pos,spd,cmd;int ret;if(get_event(idx,1,1)){"
           "do{ret=get_knx(idx,1,&pos,&spd,&cmd);switch(idx){case 2:switch(ret){}break;}}while(ret);}}";
    QTest::newRow("checkBdDp: a bus device without addresses")
        << std::function<QString()>([] { return functionText(programWithoutAddresses(), "void checkBdDp(){"); })
        << "void checkBdDp(){char mid,mev;}";
    QTest::newRow("KNX poll empties the registries") << std::function<QString()>([] {
        // Rendering the poll uses up what the fixture registered, so the registries have to be
        // filled again before another poll is rendered. Sizes are never negative, so a sum of 0
        // means that both are empty.
        knxPollFixture();
        return QString::number(
            PicoCEventGroup::knxGroupRegistry.size() + PicoCEventGroup::ventDataPointRegistry.size());
    }) << "0";
    QTest::newRow("set_del: a delayed open is parked") << std::function<QString()>([] {
        QObject owner;
        PicoCSensor sensor(&owner, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
        Group shev = indexed(group(EventGroupModel::SHEV), 0);
        shev->setOpenDelay(10);
        // The list already holds the group call when the feedback is added. createDelayFeedback()
        // moves that call into the block of timer 0, behind an LED statement, and leaves set_del
        // with the delay of 10 and another LED statement in its place.
        QStringList out { "eSG(lcid,3,1,32,sh_0)" };
        sensor.createDelayFeedback(out, shev, SensorActuator::BREAKING_GLASS_UNIT_OPEN, false, 3);
        return out.join(QLatin1Char(';')) + " | " + parked(0);
    }) << "set_del(0,10);set_led(lcid,3,816,20) | set_led(0,3,272,20);eSG(lcid,3,1,32,sh_0);";
    QTest::newRow("set_del: the release stops the timer") << std::function<QString()>([] {
        QObject owner;
        PicoCSensor sensor(&owner, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
        Group shev = indexed(group(EventGroupModel::SHEV), 0);
        shev->setOpenDelay(10);
        // On a release the call stays in the list and runs at once. The same timer number is set
        // to 0 instead of 10, and the count of 0 shows that nothing was parked.
        QStringList out { "eSG(lcid,3,1,32,sh_0)" };
        sensor.createDelayFeedback(out, shev, SensorActuator::BREAKING_GLASS_UNIT_OPEN, true, 3);
        return out.join(QLatin1Char(';')) + " | " + QString::number(PicoCInterpreter::delayedCommands.size());
    }) << "eSG(lcid,3,1,32,sh_0);set_del(0,0);set_led(lcid,3,816,20) | 0";
    QTest::newRow("set_del: stop with both delays") << std::function<QString()>([] {
        QObject owner;
        PicoCSensor sensor(&owner, SensorActuator::VENT_SWITCH_FRONT_PANEL_STOP);
        Group weather = indexed(group(EventGroupModel::WEATHER), 4);
        // Each delay has a timer of its own. A stop cannot know which of them is running, so it
        // sets both timers 0 and 1 to 0 and writes the LED statement for each.
        weather->setOpenDelay(5);
        weather->setCloseDelay(6);
        QStringList out;
        sensor.createDelayFeedback(out, weather, SensorActuator::BREAKING_GLASS_UNIT_RESET_RELEASE, true, 3);
        return out.join(QLatin1Char(';'));
    }) << "set_del(0,0);set_led(lcid,3,0,20);set_del(1,0);set_led(lcid,3,0,20)";
    QTest::newRow("set_del: a second sensor shares the block without a second LED") << std::function<QString()>([] {
        QObject owner;
        PicoCSensor sensor(&owner, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
        Group shev = indexed(group(EventGroupModel::SHEV), 0);
        shev->setOpenDelay(10);
        QStringList first { "eSG(lcid,3,1,16,sh_0)" };
        // The second call below is for the same group and the same delay, so it reuses timer 0 and
        // appends its group call to the existing block. The LED statement at the start of the
        // block is not repeated.
        sensor.createDelayFeedback(first, shev, SensorActuator::BREAKING_GLASS_UNIT_OPEN, false, 3);
        QStringList second { "eSG(lcid,3,1,32,sh_0)" };
        sensor.createDelayFeedback(second, shev, SensorActuator::SMOKE_DETECTOR_ONE, false, 3);
        return second.join(QLatin1Char(';')) + " | " + parked(0);
    }) << "set_del(0,10);set_led(lcid,3,816,20) | set_led(0,3,272,20);eSG(lcid,3,1,16,sh_0);eSG(lcid,3,1,32,sh_0);";
    QTest::newRow("LED statements of several sensor modules")
        << std::function<QString()>([] {
               QObject owner;
               PicoCSensor sensor(&owner, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
               QStringList out;
               // Two LEDs of one module go through a char array and set_led_a, a single LED
               // through a plain set_led. The array number keeps rising across calls, so that the
               // two declarations can stand in the same function without a name clash.
               sensor.createModuleLeds(out, { { 1, { 3, 5 } } }, false, true);
               sensor.createModuleLeds(out, { { 1, { 3, 5 } } }, true, true);
               sensor.createModuleLeds(out, { { 2, { 7 } } }, false, true);
               sensor.createModuleLeds(out, { { 2, { 7 } } }, true, false);
               return out.join(QLatin1Char(';'));
           })
        << "char arr0[2]={3,5};set_led_a(1,arr0,2,16388,195);char arr1[2]={3,5};set_led_a(1,arr1,2,4097,195);"
           "set_led(2,7,4097,195)";
    QTest::newRow("vent switch toggle") << std::function<QString()>([] {
        Module cm = module(StandardModuleModel::DM, 4);
        set(cm, StandardModuleModel::VENT_MODE_OPEN_BUTTON, StandardModuleModel::SELF_SUSTAIN_WITH_STOP);
        QObject owner;
        PicoCSensor sensor(&owner, SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN);
        Group vent = indexed(group(EventGroupModel::VENT), 2);
        sensor.addModuleGroup(cm, vent);
        // The toggle is evaluated twice from the same expression, so the group call has to come
        // before the assignment. With lastCommand[4] at 0 the call sends 1 and then stores 1; on
        // the next press both give 0. With the assignment first, the call would send the opposite
        // command.
        return sensor.createGroupCall(4, vent, SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN, false).join(';');
    }) << "eVG(lcid,4,((lastCommand[4]==1)?0:1),2,ve_2);lastCommand[4]=((lastCommand[4]==1)?0:1)";
    QTest::newRow("vent impulse button") << std::function<QString()>([] {
        Module dm = module(StandardModuleModel::DM, 4);
        set(dm, StandardModuleModel::VENT_MODE_OPEN_BUTTON, StandardModuleModel::IMPULSE_GENERATOR);
        QObject owner;
        PicoCSensor sensor(&owner, SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN);
        Group vent = indexed(group(EventGroupModel::VENT), 2);
        sensor.addModuleGroup(dm, vent);
        // An impulse is the open command 1 followed directly by command 4. The value remembered in
        // lastCommand is 1, the command that was asked for, and not the trailing 4.
        return sensor.createGroupCall(4, vent, SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN, false).join(';');
    }) << "eVG(lcid,4,1,2,ve_2);eVG(lcid,4,4,2,ve_2);lastCommand[4]=1";
    // The rain sensor (event bit 1, default command CLOSE) of weather module 2 in weather group 0: an inverted group
    // opens where it would close, and releases as usual.
    auto weatherCalls = [](bool inverted) {
        // The flag is captured by value because the callable runs long after weatherCalls has
        // returned. The inner helpers that capture by reference elsewhere in this table are used
        // up within the same call.
        return std::function<QString()>([inverted] {
            Module wm = module(StandardModuleModel::WM, 2);
            QObject owner;
            PicoCSensor sensor(&owner, SensorActuator::RAIN);
            Group weather = indexed(group(EventGroupModel::WEATHER), 0);
            static_cast<Weather*>(weather.data())->setDirectionInverted(inverted);
            sensor.addModuleGroup(wm, weather);
            return sensor.createGroupCall(2, weather, SensorActuator::RAIN, false).join(';') + " | "
                + sensor.createGroupCall(2, weather, SensorActuator::RAIN, true).join(';');
        });
    };
    QTest::newRow("weather group") << weatherCalls(false) << "eWG(lcid,2,2,1,we_0) | eWG(lcid,2,4,1,we_0)";
    QTest::newRow("weather group, direction inverted")
        << weatherCalls(true) << "eWG(lcid,2,1,1,we_0) | eWG(lcid,2,4,1,we_0)";
    QTest::newRow("maintenance") << std::function<QString()>([] {
        Module cm = module(StandardModuleModel::CM, 0);
        set(cm, StandardModuleModel::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT, true);
        set(cm, StandardModuleModel::CM_MAINTENANCE_BLOCK_VENTILATION, true);
        QObject owner;
        PicoCSensor sensor(&owner, SensorActuator::MAINTENANCE);
        // Maintenance belongs to no event group, so the sensor type alone decides the result here.
        // Another sensor type in such a group gives a warning and no call, as
        // groupCallWithoutCallName() shows. A release repeats both statements with a zero value.
        Group none = group(EventGroupModel::NONE);
        sensor.addModuleGroup(cm, none);
        return sensor.createGroupCall(0, none, SensorActuator::MAINTENANCE, false).join(';') + " | "
            + sensor.createGroupCall(0, none, SensorActuator::MAINTENANCE, true).join(';');
    }) << "set_led(0,0,64,8);set_all_dms(5,3) | set_led(0,0,0,8);set_all_dms(5,0)";
    QTest::newRow("dmMagnetics") << std::function<QString()>([] {
        QStringList out;
        // The list length is written twice, as the array size and as the loop bound, and both must
        // agree: two ids give [2] and i<2.
        PicoCInterpreter::renderMagneticClampInit(out, { 3, 5 });
        return out.join(QString());
    }) << "char dmMagnetics[2]={3,5};for (i=0;i<2;i++){set_dm(0,dmMagnetics[i],1,0,0);}";
}

void tst_PicoCFragments::fragments()
{
    QFETCH(std::function<QString()>, produce);
    QFETCH(QString, expected);
    // The generator code of the row runs here, after init() has reset the shared state.
    QCOMPARE(produce(), expected);
}

void tst_PicoCFragments::dataPointsWithoutAddressesCompile()
{
    const QByteArray program = programWithoutAddresses();
    // This check must follow the generation, which is what would have filled the registry. Points
    // without addresses leave no entry behind.
    QVERIFY(PicoCEventGroup::knxGroupRegistry.isEmpty());
    PicoCCompiler compiler;
    // The generated program is added to the failure text, since the error of the compiler alone
    // would not show what it refers to.
    QVERIFY2(compiler.checkSyntax(program), qPrintable(compiler.errorText() + QLatin1Char('\n') + program));
}

void tst_PicoCFragments::knxCaseLabelsNeverRepeat()
{
    // Module 4's address 1 has its impulse container on another KNX module, address 2 on module 4: walked in the
    // plain way, address 2's block would join address 1 a second time and the switch would not compile.
    Module imk = module(StandardModuleModel::IMK, 4);
    // Points 11 and 12 both belong to ve_0 in the registry of module 4, but point 11 sits on
    // module 5. That split is what makes address 1 look like a plain address at first and like a
    // member of the impulse block later.
    DataPoint elsewhere = dataPoint(0, 5, DataPointContainerModel::BUS_KNX, 11, { 1 });
    elsewhere->setVentSwitchMode(DataPointContainerModel::IMPULSE);
    DataPoint here = dataPoint(0, 4, DataPointContainerModel::BUS_KNX, 12, { 2 });
    here->setVentSwitchMode(DataPointContainerModel::IMPULSE);
    PicoCEventGroup::knxGroupRegistry[4] = { { 1, { "ve_0" } }, { 2, { "ve_0" } } };
    PicoCEventGroup::ventDataPointRegistry[1] = { elsewhere };
    PicoCEventGroup::ventDataPointRegistry[2] = { here };
    QObject owner;
    PicoCSensor knx(&owner, SensorActuator::KNX_DATA_POINT_SENSOR);
    knx.addModuleGroup(imk, group(EventGroupModel::VENT));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("KNX address 1 of module 4 already has its case"));
    // Address 1 is written first, as cases 1 and 2 without the extra stop. When address 2 gathers
    // its impulse block, address 1 is already taken and is dropped with the warning, which leaves
    // cases 3 and 4. C does not allow the same case label twice in one switch.
    const QString cases = knx.createKnxCases(4);
    QCOMPARE(cases,
        QStringLiteral("case 1:case 2:eVG(lcid,0,cmd,0,ve_0);break;"
                       "case 3:case 4:eVG(lcid,0,cmd,0,ve_0);eVG(lcid,0,4,0,ve_0);break;"));

    // The whole event function, as the regression fixture, compiles.
    Group vent = group(EventGroupModel::VENT);
    vent->addSensor(
        dataPointSensor(here, StandardModuleModel::IMK, EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_SENSOR));
    // No consistent configuration leads the group definitions to these registries, so they are filled by hand
    // after the reset that starts a generation.
    PicoCInterpreter::resetRegistries();
    PicoCEventGroup::knxGroupRegistry[4] = { { 1, { "ve_0" } }, { 2, { "ve_0" } } };
    PicoCEventGroup::ventDataPointRegistry[1] = { elsewhere };
    PicoCEventGroup::ventDataPointRegistry[2] = { here };
    // The earlier announcement was consumed by createKnxCases(), and building the whole function
    // raises the warning again.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("KNX address 1 of module 4 already has its case"));
    QStringList out;
    PicoCEvent event({ vent }, { imk }, 0, 0, StandardModuleModel::IMK);
    // The head is a list with the return type and name first and the parameter after it; the
    // commands of the event become the body.
    PicoCCommand function(nullptr, PicoCCommand::FUNCTION, event.getFunctionHead(), event.getCommands());
    PicoCInterpreter::renderCommand(out, &function);
    // The function uses lcid and ve_0 without declaring them, so they are declared in front of it
    // to let it compile on its own.
    const QString program = QStringLiteral("int lcid=0;char* ve_0=\"ve_0\";") + out.join(QString());
    PicoCCompiler compiler;
    QVERIFY2(compiler.checkSyntax(program.toLatin1()), qPrintable(compiler.errorText()));
}

void tst_PicoCFragments::groupCallWithoutCallName()
{
    QObject owner;
    Module cm = module(StandardModuleModel::CM, 0);
    PicoCSensor sensor(&owner, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
    Group none = group(EventGroupModel::NONE);
    sensor.addModuleGroup(cm, none);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no group call for a group of type"));
    // The result is an empty list, not a call with an empty function name, so nothing that fails
    // to compile reaches the program.
    QCOMPARE(sensor.createGroupCall(0, none, SensorActuator::BREAKING_GLASS_UNIT_OPEN, false), QStringList());
}

void tst_PicoCFragments::ruleWithoutCommandWritesNoCase()
{
    Module cm = module(StandardModuleModel::CM, 0);
    Group vent = ventWithRules(1, false, { 0, 2 }, cm);
    // Both rules receive a case label, 7 and 8, so the absence of "case 7" below can only come
    // from the command 0 of the first rule.
    static_cast<Vent*>(vent.data())->setRuleValue(0, 7, 262);
    static_cast<Vent*>(vent.data())->setRuleValue(1, 8, 262);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("automation rule 0 of vent group 1 has command 0"));
    QStringList out;
    QVERIFY(PicoCTimerGenerator::createTimerFunction(out, { vent }, 0));
    QCOMPARE(out.join(QString()),
        QStringLiteral("void ch_tmr(){char nr;while(get_tmr(&nr)){switch(nr){case 8:eVG(lcid,0,2,8,ve_1);break;}}}"));

    // Only rules without a command: no function at all.
    Group unset = ventWithRules(2, false, { 0 }, cm);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has command 0"));
    // The list still holds the first function. It is emptied so that the last check speaks only
    // about the second call.
    out.clear();
    QVERIFY(!PicoCTimerGenerator::createTimerFunction(out, { unset }, 0));
    QVERIFY(out.isEmpty());
}

void tst_PicoCFragments::moduleOutsideLastCommandArray()
{
    Module odd = module(StandardModuleModel::DM, 60);
    set(odd, StandardModuleModel::VENT_MODE_OPEN_BUTTON, StandardModuleModel::SELF_SUSTAIN_WITH_STOP);
    QObject owner;
    PicoCSensor sensor(&owner, SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN);
    Group vent = indexed(group(EventGroupModel::VENT), 0);
    sensor.addModuleGroup(odd, vent);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("module id 60 lies outside"));
    // In this mode a button normally toggles through lastCommand. With id 60 that would index past
    // the array, so the call falls back to the fixed open command 1 and both the ternary and the
    // assignment disappear.
    QCOMPARE(sensor.createGroupCall(60, vent, SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN, false),
        QStringList { "eVG(lcid,60,1,2,ve_0)" });
}

void tst_PicoCFragments::releaseAndBlocking()
{
    // A vent group with a blocking input on drive module 3 wraps each active call, never the release; a SHEV group
    // of the same sensor is never wrapped, and SHEV calls come first.
    Module dm = module(StandardModuleModel::DM, 3);
    set(dm, StandardModuleModel::VENT_MODE_OPEN_BUTTON, StandardModuleModel::SELF_SUSTAIN);
    set(dm, StandardModuleModel::VENT_MODE_CLOSE_BUTTON, StandardModuleModel::DEADMAN);
    QObject owner;
    PicoCSensor sensor(&owner, SensorActuator::VENT_SWITCH_FRONT_PANEL_CLOSE);
    Group vent = indexed(group(EventGroupModel::VENT), 1);
    // The two blocking inputs differ in their last argument, so the group accepts both. They show
    // up as the tests for 64 and 128, joined with && so that either input alone is enough to
    // block.
    vent->addSensor(SharedSensorActuator(new BlockingSensor(0, 3, StandardModuleModel::DM, EventGroupModel::VENT, 1)));
    vent->addSensor(SharedSensorActuator(new BlockingSensor(0, 3, StandardModuleModel::DM, EventGroupModel::VENT, 2)));
    Group knx = indexed(group(EventGroupModel::KNX), 2);
    sensor.addModuleGroup(dm, vent);
    sensor.addModuleGroup(dm, knx);
    // The call and the lastCommand assignment are each wrapped in their own blocking test, so a
    // blocked press does not change the remembered command either. The KNX call kx_2 follows
    // without a test.
    const QString text = rendered(sensor.createStatements(false, 1));
    const QString active
        = QStringLiteral("if(get_event(idx,2,1)){if(states[idx]&1){switch(idx){case 3:"
                         "if(!(get_edat(0,3,12,0)&64)&&!(get_edat(0,3,12,0)&128)){eVG(lcid,3,2,1,ve_1);}"
                         "if(!(get_edat(0,3,12,0)&64)&&!(get_edat(0,3,12,0)&128)){lastCommand[3]=2;}"
                         "eKX(lcid,3,2,1,kx_2);break;}}");
    // The text is compared in two halves, so that a failure shows whether the active or the
    // release part is wrong. The second comparison takes everything that is left, so extra
    // trailing text fails too.
    QCOMPARE(text.left(active.size()), active);
    // A dead-man close button stops the windows when it is let go.
    QCOMPARE(text.mid(active.size()), QStringLiteral("else{switch(idx){case 3:eVG(lcid,3,0,1,ve_1);break;}}}"));
}

void tst_PicoCFragments::eventFunctionOrder()
{
    // A weather module: the wind wrappers first, from the largest bit, then the rain sensor without a wrapper.
    Module wm = module(StandardModuleModel::WM, 2);
    // The sensors are added as rain, WIND1, WIND3, while the expected order of bits is 8, 2, 1.
    // The output order therefore comes from the event bits and not from the order of the members.
    Group weather = indexed(group(EventGroupModel::WEATHER,
                                { sensor(wm, EventGroupModel::WEATHER, SensorActuator::RAIN),
                                    sensor(wm, EventGroupModel::WEATHER, SensorActuator::WIND1),
                                    sensor(wm, EventGroupModel::WEATHER, SensorActuator::WIND3) }),
        0);
    // Adding a sensor can be refused, so the size is checked first. Otherwise a lost member would
    // appear as a confusing difference in the long text below.
    QVERIFY(weather->getSensors().size() == 3);
    PicoCEvent event({ weather }, { wm }, 0, 0, StandardModuleModel::WM);
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    QCOMPARE(event.getFunctionHead(), (QVector<QString> { "void ev_WM", "char idx" }));
    QCOMPARE(rendered(event.getCommands()),
        QStringLiteral("if(get_event(idx,2,8)){if(states[idx]&8){switch(idx){case 2:eWG(lcid,2,2,8,we_0);break;}}"
                       "else{switch(idx){case 2:eWG(lcid,2,4,8,we_0);break;}}}"
                       "if(get_event(idx,2,2)){if(states[idx]&2){switch(idx){case 2:eWG(lcid,2,2,2,we_0);break;}}"
                       "else{switch(idx){case 2:eWG(lcid,2,4,2,we_0);break;}}}"
                       "if(get_event(idx,2,1)){if(states[idx]&1){switch(idx){case 2:eWG(lcid,2,2,1,we_0);break;}}"
                       "else{switch(idx){case 2:eWG(lcid,2,4,1,we_0);break;}}}"));
}

void tst_PicoCFragments::sensorCollection_data()
{
    // Which sensors a module type's event function serves: a configuration, the module type, and the event tests
    // ("get_event(idx,2,<bit>)") its function holds, in order.
    QTest::addColumn<std::function<PicoCEvent*()>>("make");
    QTest::addColumn<QStringList>("eventTests");

    // Returns its argument unchanged, but turns the lambda into a std::function. The stream
    // operator of a row takes the type of its operand, and that type must be exactly the one
    // declared for the column.
    auto events = [](std::function<PicoCEvent*()> make) { return make; };
    QTest::newRow("SHEV group that may not activate keeps its reset") << events([] {
        Module cm = module(StandardModuleModel::CM, 0);
        Group shev = group(EventGroupModel::SHEV,
            { sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN),
                sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_RESET) });
        // The flag removes only the sensor that would activate the group. The reset remains and
        // gives the single test for bit 128.
        static_cast<Shev*>(shev.data())->setCanActivateShev(false);
        return new PicoCEvent({ shev }, { cm }, 0, 0, StandardModuleModel::CM);
    }) << QStringList { "128" };
    QTest::newRow("vent group that may not open keeps close and stop") << events([] {
        Module cm = module(StandardModuleModel::CM, 0);
        Group vent = group(EventGroupModel::VENT,
            { sensor(cm, EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN),
                sensor(cm, EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE),
                sensor(cm, EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP) });
        // Of three switches only the opening one is dropped. The two remaining tests are listed
        // with the larger bit first.
        static_cast<Vent*>(vent.data())->setCanOpenWindow(false);
        return new PicoCEvent({ vent }, { cm }, 0, 0, StandardModuleModel::CM);
    }) << QStringList { "4", "1" };
    QTest::newRow("sensors of another unit or module type are not served") << events([] {
        Module cm = module(StandardModuleModel::CM, 0);
        Module other = module(StandardModuleModel::CM, 0, 2);
        Module sm = module(StandardModuleModel::SM, 1);
        Group shev = group(EventGroupModel::SHEV,
            { sensor(other, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN),
                sensor(sm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) });
        // Each member fails for its own reason: one module is on unit 2 while the event is built
        // for unit 0, the other is of type SM while the function is for CM.
        return new PicoCEvent({ shev }, { cm, sm }, 0, 0, StandardModuleModel::CM);
    }) << QStringList {};
    QTest::newRow("maintenance needs a contact or the ventilation block") << events([] {
        Module cm = module(StandardModuleModel::CM, 0);
        set(cm, StandardModuleModel::CM_MAINTENANCE_ENABLED, true);
        return new PicoCEvent({}, { cm }, 0, 0, StandardModuleModel::CM);
    }) << QStringList {};
    QTest::newRow("maintenance with its contact") << events([] {
        Module cm = module(StandardModuleModel::CM, 0);
        set(cm, StandardModuleModel::CM_MAINTENANCE_ENABLED, true);
        set(cm, StandardModuleModel::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT, true);
        return new PicoCEvent({}, { cm }, 0, 0, StandardModuleModel::CM);
    }) << QStringList { "8192" };
    QTest::newRow("one test per event bit, largest bit first, also for a bit of two groups") << events([] {
        Module cm = module(StandardModuleModel::CM, 0);
        Group shev = group(EventGroupModel::SHEV,
            { sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN),
                sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_RESET),
                sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE),
                sensor(cm, EventGroupModel::SHEV, SensorActuator::CONTROL_MODULE_RESET_SWITCH) });
        // This sensor type is also in the SHEV group, so five members share four event bits. A
        // second test of the same bit would split the work of one event over two blocks, so the
        // calls of both groups belong under one.
        Group notification = group(EventGroupModel::NOTIFICATION,
            { sensor(cm, EventGroupModel::NOTIFICATION, SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE) });
        return new PicoCEvent({ shev, notification }, { cm }, 0, 0, StandardModuleModel::CM);
    }) << QStringList { "256", "128", "16", "8" };
}

void tst_PicoCFragments::sensorCollection()
{
    QFETCH(std::function<PicoCEvent*()>, make);
    QFETCH(QStringList, eventTests);
    // The callable returns a new object, and the scoped pointer deletes it even when the
    // comparison fails and leaves the function early.
    QScopedPointer<PicoCEvent> event(make());
    const QString body = rendered(event->getCommands());
    QStringList found;
    // The second argument is fixed to 2, so the KNX poll test get_event(idx,1,1) would not match.
    // The captured third argument is the event bit.
    const QRegularExpression test(QStringLiteral("if\\(get_event\\(idx,2,(\\d+)\\)\\)"));
    // Matches come from left to right, so comparing the lists checks the order of the tests as
    // well as their bits.
    for (auto it = test.globalMatch(body); it.hasNext();) {
        found << it.next().captured(1);
    }
    QCOMPARE(found, eventTests);
}

// The main function creates a QCoreApplication, so no display is needed. The include below is
// required because a class with Q_OBJECT is defined in a source file and its moc output has to be
// compiled along with it.
QTEST_GUILESS_MAIN(tst_PicoCFragments)
#include "tst_PicoCFragments.moc"
