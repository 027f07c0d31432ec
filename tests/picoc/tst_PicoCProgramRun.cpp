#include "GeneratorFixture.h"
#include "PicoCCompiler.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/BlockingSensor.h"
#include "picoc/PicoCEventGroup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace fixture;

// The program the tool uploads for a unit (timer file first, then "main.c" from the configuration) runs against the
// stub runtime: scripted module events and queues go in, the log of runtime calls comes out, group calls named by
// the definition they were handed. Each case checks that the program does what the configuration asks, not only
// that it compiles.
class tst_PicoCProgramRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void breakGlassOpensAndResetReleases();
    void ventButtonToggles();
    void delayedCommandFiresWithItsTimer();
    void blockingInputStopsVentCall();
    void powerBatteryAndMaintenance();
    void powerFailureBehaviour_data();
    void powerFailureBehaviour();
    void automationTimerDrivesVentGroup();
    void timerFileMatchesTimerCases_data();
    void timerFileMatchesTimerCases();
    void busDetectorDrivesGroups();
    void knxTelegramReachesOwningGroup();
    void driveLineFailureShowsOnLeds();
    void controlModuleWhereverItStands_data();
    void controlModuleWhereverItStands();
    void sensorModuleFirstWithoutControlModule();

private:
    QStringList run(const QByteArray& program, const QString& script);
};

namespace {

QStringList calls(const QStringList& log, const QString& pattern)
{
    return log.filter(QRegularExpression(pattern));
}

int indexOf(const QStringList& log, const QString& line, int from = 0)
{
    return log.indexOf(line, from);
}

// The distinct "ev" numbers of a timer file, ascending.
QList<int> timerEvents(const QByteArray& timerFile)
{
    QSet<int> numbers;
    const QJsonArray entries = QJsonDocument::fromJson(timerFile).array();
    for (const QJsonValue& entry : entries) {
        numbers.insert(entry.toObject().value(QStringLiteral("ev")).toInt());
    }
    QList<int> sorted = numbers.values();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The case labels of the program's ch_tmr, ascending.
QList<int> timerCases(const QByteArray& program)
{
    static const QRegularExpression function(
        QStringLiteral(R"(void ch_tmr\(\)\{char nr;while\(get_tmr\(&nr\)\)\{switch\(nr\)\{(.*?)\}\}\})"));
    static const QRegularExpression label(QStringLiteral(R"(case (-?\d+):)"));
    QList<int> labels;
    const QRegularExpressionMatch match = function.match(QString::fromLatin1(program));
    for (auto it = label.globalMatch(match.captured(1)); it.hasNext();) {
        labels << it.next().captured(1).toInt();
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

} // namespace

using MakeGroups = std::function<Groups(const Module&)>;
Q_DECLARE_METATYPE(MakeGroups)

void tst_PicoCProgramRun::init()
{
    PicoCInterpreter::resetRegistries();
}

void tst_PicoCProgramRun::cleanup()
{
    // Parked delay commands belong to the registry until the next generation; none may outlive the test.
    PicoCInterpreter::resetRegistries();
}

QStringList tst_PicoCProgramRun::run(const QByteArray& program, const QString& script)
{
    PicoCCompiler compiler;
    QStringList log;
    if (!compiler.checkSyntax(program)) {
        qWarning().noquote() << compiler.errorText() << program;
        return { QStringLiteral("does not compile") };
    }
    if (!compiler.run(program, script, &log)) {
        qWarning().noquote() << compiler.errorText() << program;
        return { QStringLiteral("does not run") };
    }
    if (qEnvironmentVariableIsSet("PELTO_PICOC_LOG")) {
        qDebug().noquote() << program << "\n" << log.join(QLatin1Char('\n'));
    }
    return log;
}

void tst_PicoCProgramRun::breakGlassOpensAndResetReleases()
{
    Module cm = module(StandardModuleModel::CM, 0);
    Group shev = group(EventGroupModel::SHEV,
        { sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN),
            sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_RESET) });
    QVERIFY(shev->getSensors().size() >= 2);
    const Unit unit(0, { cm }, { shev });
    const QStringList log = run(unit.program(),
        "passes 8\niomcount 0\niomtype 0 2\n"
        "events 2 0 16\nstates 2 0 16\n"
        "events 5 0 128\nstates 5 0 128\n");
    QCOMPARE(calls(log, "^eSG"), (QStringList { "eSG(0,0,1,16,sh_0)", "eSG(0,0,2,128,sh_0)" }));
}

void tst_PicoCProgramRun::ventButtonToggles()
{
    Module cm = module(StandardModuleModel::CM, 0);
    set(cm, StandardModuleModel::VENT_MODE_OPEN_BUTTON, StandardModuleModel::SELF_SUSTAIN_WITH_STOP);
    set(cm, StandardModuleModel::VENT_MODE_CLOSE_BUTTON, StandardModuleModel::SELF_SUSTAIN_WITH_STOP);
    Group vent = group(EventGroupModel::VENT,
        { sensor(cm, EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN) });
    QCOMPARE(vent->getSensors().size(), 1);
    const Unit unit(0, { cm }, { vent });
    // Three presses of the open button: open, stop, open again.
    // The main loop visits the unit's one module every second pass.
    const QStringList log = run(unit.program(),
        "passes 24\niomcount 0\niomtype 0 2\n"
        "events 2 0 2\nstates 2 0 2\nevents 6 0 2\nstates 6 0 0\n"
        "events 10 0 2\nstates 10 0 2\nevents 14 0 2\nstates 14 0 0\n"
        "events 18 0 2\nstates 18 0 2\n");
    QCOMPARE(calls(log, "^eVG\\(0,0,[01],"),
        (QStringList { "eVG(0,0,1,2,ve_0)", "eVG(0,0,0,2,ve_0)", "eVG(0,0,1,2,ve_0)" }));
    // Releasing the button between the presses sends RELEASE.
    QCOMPARE(calls(log, "^eVG\\(0,0,4,").size(), 2);
}

void tst_PicoCProgramRun::delayedCommandFiresWithItsTimer()
{
    Module cm = module(StandardModuleModel::CM, 0);
    Group shev
        = group(EventGroupModel::SHEV, { sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) });
    shev->setOpenDelay(10);
    const Unit unit(0, { cm }, { shev });
    const QStringList log = run(unit.program(),
        "passes 8\niomcount 0\niomtype 0 2\n"
        "events 1 0 16\nstates 1 0 16\ndel 5 0\n");
    const int started = indexOf(log, "set_del(0,10)");
    const int expired = indexOf(log, "get_del()=1 0");
    const int called = indexOf(log, "eSG(0,0,1,16,sh_0)");
    QVERIFY2(started >= 0 && expired > started && called > expired, qPrintable(log.join('\n')));
    QCOMPARE(log.at(called - 1), QStringLiteral("set_led(0,0,272,20)"));
    QCOMPARE(calls(log, "^eSG").size(), 1);
}

void tst_PicoCProgramRun::blockingInputStopsVentCall()
{
    Module dm = module(StandardModuleModel::DM, 1);
    Group vent = group(
        EventGroupModel::VENT, { sensor(dm, EventGroupModel::VENT, SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN) });
    vent->addSensor(SharedSensorActuator(new BlockingSensor(0, 1, StandardModuleModel::DM, EventGroupModel::VENT, 1)));
    QCOMPARE(vent->getSensors().size(), 2);
    const Unit unit(0, { dm }, { vent });
    // Pressed while the blocking input is active: no call. Pressed again after it dropped: the call goes out.
    const QStringList log = run(unit.program(),
        "passes 8\niomcount 1\niomtype 1 1\nedat 0 0 1 12 64\n"
        "events 1 1 16\nstates 1 1 16\nedat 4 0 1 12 0\nevents 5 1 16\n");
    QCOMPARE(calls(log, "^eVG\\(0,1,1,"), QStringList { "eVG(0,1,1,16,ve_0)" });
    const int unblocked = indexOf(log, "get_edat(0,1,12)=0");
    QVERIFY(unblocked > 0 && unblocked < indexOf(log, "eVG(0,1,1,16,ve_0)"));
}

void tst_PicoCProgramRun::powerBatteryAndMaintenance()
{
    BatteryPacks packs(nullptr);
    BatteryPacks::setInstance(&packs);
    Module cm = module(StandardModuleModel::CM, 0);
    set(cm, StandardModuleModel::CM_MAINTENANCE_ENABLED, true);
    set(cm, StandardModuleModel::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT, true);
    set(cm, StandardModuleModel::CM_MAINTENANCE_BLOCK_VENTILATION, true);
    Module pm = module(StandardModuleModel::PM, 65);
    set(pm, StandardModuleModel::PM_POWER_MONITORING, true);
    set(pm, StandardModuleModel::PM_POWER_FAILURE_BEHAVIOUR, StandardModuleModel::CLOSE_ALL_WINDOWS);
    set(pm, StandardModuleModel::PM_AKKU_MONITORING, true);
    set(pm, StandardModuleModel::PM_BATTERY_FAILURE_BEHAVIOUR, StandardModuleModel::OPEN_WINDOWS);
    QByteArray program;
    {
        const Unit unit(0, { cm, pm }, {});
        program = unit.program();
    }
    BatteryPacks::setInstance(nullptr);
    QVERIFY(program.contains("void ev_PM(char idx){"));
    QVERIFY(program.contains("void ev_CM(char idx){"));
    // The power module's event word is not cleared by the program, so mains and battery run apart. The unit's one
    // module and the power module are visited every second pass.
    QStringList log = run(program,
        "passes 18\niomcount 0\niomtype 0 2\npmstates 0 6\n"
        "events 2 65 2\npmstates 2 4\npmevents 2 1\npmevents 4 0\n"
        "pmstates 6 6\npmevents 6 1\npmevents 8 0\n"
        "events 10 0 8192\nstates 10 0 8192\nevents 14 0 8192\nstates 14 0 0\n");
    QCOMPARE(calls(log, "^set_all_dms|^set_led\\(0,0,"),
        (QStringList { "set_all_dms(2,3)", "set_all_dms(4,0)", "set_led(0,0,64,8)", "set_all_dms(5,3)",
            "set_led(0,0,0,8)", "set_all_dms(5,0)" }));
    log = run(program,
        "passes 8\niomcount 0\niomtype 0 2\npmstates 0 6\n"
        "events 2 65 4\npmstates 2 2\npmevents 2 1\npmevents 4 0\npmstates 6 6\n");
    QCOMPARE(calls(log, "^set_all_dms"), QStringList { "set_all_dms(1,0)" });
}

void tst_PicoCProgramRun::powerFailureBehaviour_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QStringList>("commands");

    // The command and lock for all drive modules when the mains fail, then when they return. The ventilation
    // behaviours keep the windows where they are and lock the one direction: no opening while ventilation is to
    // stay closed, no closing while it is to stay open.
    QTest::newRow("power saving") << int(StandardModuleModel::POWER_SAVING_MODE)
                                  << QStringList { "set_all_dms(4,3)", "set_all_dms(4,0)" };
    QTest::newRow("close all windows") << int(StandardModuleModel::CLOSE_ALL_WINDOWS)
                                       << QStringList { "set_all_dms(2,3)", "set_all_dms(4,0)" };
    QTest::newRow("open all windows") << int(StandardModuleModel::OPEN_ALL_WINDOWS)
                                      << QStringList { "set_all_dms(1,3)", "set_all_dms(4,0)" };
    QTest::newRow("close ventilation: opening locked")
        << int(StandardModuleModel::CLOSE_VENTILATION) << QStringList { "set_all_dms(4,1)", "set_all_dms(4,0)" };
    QTest::newRow("open ventilation: closing locked")
        << int(StandardModuleModel::OPEN_VENTILATION) << QStringList { "set_all_dms(4,2)", "set_all_dms(4,0)" };
}

void tst_PicoCProgramRun::powerFailureBehaviour()
{
    QFETCH(int, behaviour);
    QFETCH(QStringList, commands);

    BatteryPacks packs(nullptr);
    BatteryPacks::setInstance(&packs);
    Module cm = module(StandardModuleModel::CM, 0);
    Module pm = module(StandardModuleModel::PM, 65);
    set(pm, StandardModuleModel::PM_POWER_MONITORING, true);
    set(pm, StandardModuleModel::PM_POWER_FAILURE_BEHAVIOUR, behaviour);
    QByteArray program;
    {
        const Unit unit(0, { cm, pm }, {});
        program = unit.program();
    }
    BatteryPacks::setInstance(nullptr);
    // The mains fail (state bit 2 clear) and return.
    const QStringList log = run(program,
        "passes 10\niomcount 0\niomtype 0 2\npmstates 0 6\n"
        "events 2 65 2\npmstates 2 4\npmevents 2 1\npmevents 4 0\n"
        "pmstates 6 6\npmevents 6 1\npmevents 8 0\n");
    QCOMPARE(calls(log, "^set_all_dms"), commands);
}

void tst_PicoCProgramRun::automationTimerDrivesVentGroup()
{
    Module cm = module(StandardModuleModel::CM, 0);
    Group shev
        = group(EventGroupModel::SHEV, { sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) });
    Group vent = group(EventGroupModel::VENT,
        { sensor(cm, EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP) });
    for (int command : { 1, 2, 3 }) {
        static_cast<Vent*>(vent.data())->addRule(rule(command));
    }
    // A delay timer too: the program numbers it from 0 again, after the timer file took its numbers.
    shev->setOpenDelay(4);
    const Unit unit(0, { cm }, { shev, vent });
    // As for a second unit of one upload: what an earlier unit left in the counter does not shift this unit's numbers.
    PicoCInterpreter::timerCounter = 5;
    QByteArray timerFile;
    const QByteArray program = unit.program(&timerFile);
    QCOMPARE(timerEvents(timerFile), (QList<int> { 0, 1, 2 }));
    QVERIFY(program.contains("set_del(0,4)"));
    const QStringList log = run(program, "passes 8\niomcount 0\niomtype 0 2\ntmr 1 0\ntmr 3 1\ntmr 5 2\n");
    QCOMPARE(calls(log, "^eVG"), (QStringList { "eVG(0,0,1,16,ve_1)", "eVG(0,0,2,8,ve_1)", "eVG(0,0,4,32,ve_1)" }));
}

void tst_PicoCProgramRun::timerFileMatchesTimerCases_data()
{
    QTest::addColumn<MakeGroups>("make");
    QTest::addColumn<int>("counterStart");
    QTest::addColumn<QStringList>("firedCalls");

    // A vent group of the control module's stop switch, with rules of the given commands and month masks.
    auto vent = [](const Module& cm, const QVector<QPair<int, int>>& rules, bool inverted = false) {
        Group result = group(EventGroupModel::VENT,
            { sensor(cm, EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP) });
        auto* model = static_cast<Vent*>(result.data());
        model->setDirectionInverted(inverted);
        for (const auto& commandAndMonths : rules) {
            model->addRule(rule(commandAndMonths.first, commandAndMonths.second));
        }
        return result;
    };

    QTest::newRow("one vent group with rules") << MakeGroups([vent](const Module& cm) {
        return Groups { vent(cm, { { 1, 0xFFF }, { 2, 0xFFF }, { 3, 0xFFF } }) };
    }) << 0 << QStringList { "eVG(0,0,1,16,ve_0)", "eVG(0,0,2,8,ve_0)", "eVG(0,0,4,32,ve_0)" };

    QTest::newRow("several vent groups after another unit, with delay timers") << MakeGroups([vent](const Module& cm) {
        Group shev = group(
            EventGroupModel::SHEV, { sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) });
        shev->setOpenDelay(3);
        shev->setCloseDelay(2);
        return Groups { shev, vent(cm, { { 1, 0xFFF }, { 3, 0x00F } }), vent(cm, {}),
            vent(cm, { { 1, 0xFFF }, { 2, 2049 } }, true) };
    }) << 4 << QStringList { "eVG(0,0,1,16,ve_1)", "eVG(0,0,4,32,ve_1)", "eVG(0,0,2,16,ve_3)", "eVG(0,0,1,8,ve_3)" };

    // A rule without months has no timer-file entry and no case; it keeps a number from an earlier upload that
    // another rule now draws, and that rule's timer must still reach its own group.
    QTest::newRow("rules with and without timers") << MakeGroups([vent](const Module& cm) {
        Group withTimers = vent(cm, { { 1, 0xFFF }, { 2, 39 } });
        Group without = vent(cm, { { 2, 0 }, { 3, 0 } });
        static_cast<Vent*>(without.data())->setRuleValue(0, 0, 262);
        return Groups { withTimers, without };
    }) << 0 << QStringList { "eVG(0,0,1,16,ve_0)", "eVG(0,0,2,8,ve_0)" };
}

void tst_PicoCProgramRun::timerFileMatchesTimerCases()
{
    QFETCH(MakeGroups, make);
    QFETCH(int, counterStart);
    QFETCH(QStringList, firedCalls);

    Module cm = module(StandardModuleModel::CM, 0);
    const Unit unit(0, { cm }, make(cm));
    PicoCInterpreter::timerCounter = counterStart;
    QByteArray timerFile;
    const QByteArray program = unit.program(&timerFile);
    const QList<int> events = timerEvents(timerFile);
    QVERIFY(!events.isEmpty());
    QCOMPARE(timerCases(program), events);

    // Every timer of the file fires once: each answers with the call of its own rule.
    QString script = QStringLiteral("passes 4\niomcount 0\niomtype 0 2\n");
    for (int event : events) {
        script += QStringLiteral("tmr 1 %1\n").arg(event);
    }
    QCOMPARE(calls(run(program, script), "^eVG"), firedCalls);
}

void tst_PicoCProgramRun::busDetectorDrivesGroups()
{
    Module cm = module(StandardModuleModel::CM, 0);
    DataPoint bgu = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 101, { 1 });
    bgu->setMode(DataPointContainerModel::BUS_BGU);
    DataPoint smoke = dataPoint(0, 0, DataPointContainerModel::BUS_DETECTOR, 102, { 5 });
    smoke->setMode(DataPointContainerModel::SMOKEDETECTOR);
    auto member = [](const DataPoint& dp, EventGroupModel::Type type) {
        return dataPointSensor(dp, StandardModuleModel::CM, type, SensorActuator::BUS_DATA_POINT);
    };
    Group shev
        = group(EventGroupModel::SHEV, { member(bgu, EventGroupModel::SHEV), member(smoke, EventGroupModel::SHEV) });
    Group vent = group(EventGroupModel::VENT, { member(bgu, EventGroupModel::VENT) });
    const Unit unit(0, { cm }, { shev, vent }, { bgu, smoke });
    const QStringList log = run(unit.program(),
        "passes 8\niomcount 0\niomtype 0 2\n"
        "mmdev 1 31 8\nmmdev 2 31 32\nmmdev 3 31 0\nmmdev 4 5 2\nmmdev 5 7 8\n");
    QCOMPARE(calls(log, "^e[SV]G"),
        (QStringList {
            "eSG(0,0,1,16384,sh_0)", "eVG(0,0,1,65536,ve_1)", "eVG(0,0,4,0,ve_1)", "eSG(0,0,1,16384,sh_0)" }));
}

void tst_PicoCProgramRun::knxTelegramReachesOwningGroup()
{
    Module cm = module(StandardModuleModel::CM, 0);
    Module imk = module(StandardModuleModel::IMK, 2);
    DataPoint point = dataPoint(0, 2, DataPointContainerModel::BUS_KNX, 201, { 3 });
    point->setIsVent(true);
    point->setVentSwitchMode(DataPointContainerModel::IMPULSE);
    DataPoint weatherPoint = dataPoint(0, 2, DataPointContainerModel::BUS_KNX, 202, { 4 });
    weatherPoint->setIsWeather(true);
    Group vent = group(EventGroupModel::VENT,
        { dataPointSensor(
            point, StandardModuleModel::IMK, EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_SENSOR) });
    Group weather = group(EventGroupModel::WEATHER,
        { dataPointSensor(
            weatherPoint, StandardModuleModel::IMK, EventGroupModel::WEATHER, SensorActuator::KNX_DATA_POINT_SENSOR) });
    const Unit unit(0, { cm, imk }, { vent, weather }, { point, weatherPoint });
    const QByteArray program = unit.program();
    // The group definitions registered each address with the group that owns it; the poll used them up.
    QVERIFY(PicoCEventGroup::knxGroupRegistry.isEmpty());
    QVERIFY(PicoCEventGroup::ventDataPointRegistry.isEmpty());
    // Object 6 is address 3's second object; object 7 is address 4.
    const QStringList log = run(program,
        "passes 16\niomcount 2\niomtype 2 7\nevents 1 2 1\nknx 1 2 6 0 0 1\n"
        "events 5 2 1\nknx 5 2 7 0 0 1\nevents 9 2 1\nknx 9 2 9 0 0 1\n");
    QCOMPARE(calls(log, "^e[VW]G"), (QStringList { "eVG(0,0,1,0,ve_0)", "eVG(0,0,4,0,ve_0)", "eWG(0,0,2,1,we_1)" }));
}

void tst_PicoCProgramRun::driveLineFailureShowsOnLeds()
{
    // A drive line of a SHEV group reports its failure through the group's sensor modules' LEDs.
    Module cm = module(StandardModuleModel::CM, 0);
    Module sm = module(StandardModuleModel::SM, 1);
    Module dm = module(StandardModuleModel::DM, 2);
    Group shev = group(EventGroupModel::SHEV,
        { sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN),
            sensor(sm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) });
    const SharedSensorActuator driveLine = dm->getActuator(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE);
    QVERIFY(driveLine);
    shev->addActuator(driveLine);
    const Unit unit(0, { cm, sm, dm }, { shev });
    const QStringList log = run(unit.program(),
        "passes 16\niomcount 2\niomtype 0 2\niomtype 1 2\niomtype 2 1\n"
        "events 1 2 256\nstates 1 2 256\nevents 7 2 256\nstates 7 2 0\n");
    QCOMPARE(
        calls(log, "^set_led_a"), (QStringList { "set_led_a(0,{0,1},2,16388,195)", "set_led_a(0,{0,1},2,4097,195)" }));
}

void tst_PicoCProgramRun::controlModuleWhereverItStands_data()
{
    // The unit's further modules in their order (their ids are their places), each by its type.
    QTest::addColumn<QVector<int>>("types");
    QTest::newRow("control module first") << QVector<int> { StandardModuleModel::CM, StandardModuleModel::SM };
    QTest::newRow("sensor module first") << QVector<int> { StandardModuleModel::SM, StandardModuleModel::CM };
    QTest::newRow("CCC first") << QVector<int> { StandardModuleModel::CCC, StandardModuleModel::CM,
        StandardModuleModel::SM };
    QTest::newRow("CCC first, no sensor module") << QVector<int> { StandardModuleModel::CCC, StandardModuleModel::CM };
    QTest::newRow("sensor modules around the control module") << QVector<int> { StandardModuleModel::SM,
        StandardModuleModel::SM, StandardModuleModel::CM, StandardModuleModel::SM };
}

// The control module and the sensor modules report under the same type code; the control module's events are those
// of its own index, wherever it stands. A break-glass unit on the control module calls the control module's group,
// one on a sensor module that module's group, and the control module's maintenance blocks the ventilation.
void tst_PicoCProgramRun::controlModuleWhereverItStands()
{
    QFETCH(QVector<int>, types);
    Modules modules;
    Module cm;
    Groups groups;
    for (int id = 0; id < types.size(); ++id) {
        modules << module(static_cast<StandardModuleModel::ModuleType>(types.at(id)), id);
        if (types.at(id) == StandardModuleModel::CM) {
            cm = modules.last();
        }
    }
    set(cm, StandardModuleModel::CM_MAINTENANCE_ENABLED, true);
    set(cm, StandardModuleModel::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT, true);
    set(cm, StandardModuleModel::CM_MAINTENANCE_BLOCK_VENTILATION, true);
    // One SHEV group per module that has a break-glass unit, the control module's first: sh_0 is the control
    // module's, sh_1, sh_2 ... those of the sensor modules in their order.
    groups << group(
        EventGroupModel::SHEV, { sensor(cm, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) });
    QVector<int> sensorModuleIds;
    for (const Module& member : qAsConst(modules)) {
        if (member->getType() == StandardModuleModel::SM) {
            sensorModuleIds << member->getModuleId();
            groups << group(EventGroupModel::SHEV,
                { sensor(member, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) });
        }
    }
    const int cmId = cm->getModuleId();
    const Unit unit(0, modules, groups);
    const QByteArray program = unit.program();

    // The runtime's module list as the unit reports it: the CCC by its own type, control and sensor modules as 2.
    // The break-glass unit of the control module, then that of each sensor module, then the maintenance contact.
    const int visit = types.size() + 1;
    QString script
        = QStringLiteral("passes %1\niomcount %2\n").arg(visit * (sensorModuleIds.size() + 3)).arg(types.size() - 1);
    for (int id = 0; id < types.size(); ++id) {
        script += QStringLiteral("iomtype %1 %2\n").arg(id).arg(types.at(id) == StandardModuleModel::CCC ? 100 : 2);
    }
    QStringList expected { QStringLiteral("eSG(0,%1,1,16,sh_0)").arg(cmId) };
    script += QStringLiteral("events 1 %1 16\nstates 1 %1 16\n").arg(cmId);
    for (int i = 0; i < sensorModuleIds.size(); ++i) {
        const int at = visit * (i + 1) + 1;
        script += QStringLiteral("events %1 %2 16\nstates %1 %2 16\n").arg(at).arg(sensorModuleIds.at(i));
        expected << QStringLiteral("eSG(0,%1,1,16,sh_%2)").arg(sensorModuleIds.at(i)).arg(i + 1);
    }
    const int maintenance = visit * (sensorModuleIds.size() + 1) + 1;
    script += QStringLiteral("events %1 %2 8192\nstates %1 %2 8192\n").arg(maintenance).arg(cmId);
    const QStringList log = run(program, script);
    QCOMPARE(calls(log, "^eSG"), expected);
    QCOMPARE(calls(log, "^set_all_dms"), QStringList { "set_all_dms(5,3)" });
    // The maintenance contact lights the control module's own LED, not that of the module in the first place.
    QCOMPARE(calls(log, "^set_led\\("), QStringList { QStringLiteral("set_led(0,%1,64,8)").arg(cmId) });
}

// A unit without a control module has no index whose events are the control module's: a sensor module in the
// first place reports its break-glass unit like one in any other place.
void tst_PicoCProgramRun::sensorModuleFirstWithoutControlModule()
{
    const Module first = module(StandardModuleModel::SM, 0);
    const Module second = module(StandardModuleModel::SM, 1);
    const Groups groups {
        group(
            EventGroupModel::SHEV, { sensor(first, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) }),
        group(
            EventGroupModel::SHEV, { sensor(second, EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN) }),
    };
    const Unit unit(0, { first, second }, groups);
    const QString script = QStringLiteral("passes 12\niomcount 1\niomtype 0 2\niomtype 1 2\n"
                                          "events 1 0 16\nstates 1 0 16\nevents 5 1 16\nstates 5 1 16\n");
    const QStringList log = run(unit.program(), script);
    QCOMPARE(calls(log, "^eSG"), (QStringList { "eSG(0,0,1,16,sh_0)", "eSG(0,1,1,16,sh_1)" }));
}

QTEST_GUILESS_MAIN(tst_PicoCProgramRun)
#include "tst_PicoCProgramRun.moc"
