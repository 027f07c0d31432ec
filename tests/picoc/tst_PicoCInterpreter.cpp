/*
 * Checks generated program text in two ways: by comparison with literal expected text and, for
 * some programs, by a run under a scripted runtime whose logged calls are compared. Pieces are
 * appended to string lists with declarations first and the main loop last, because the loop uses
 * variables and functions that must already be declared. Timer numbers and parked commands live in
 * static registries shared by the test functions, so these are emptied before each test function
 * and data row. The LED array counter survives that reset, which is why its test compares relative
 * values.
 */
#include "PicoCCompiler.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCInterpreter.h"

#include <QPointer>
#include <QtTest>

// Assembly of "main.c": declarations, main loop, the delay-timer function, the magnetic-clamp start-up, the shared
// registries and the conversion into bytes; every assembled program is also compiled.
class tst_PicoCInterpreter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void barePrograms_data();
    void barePrograms();
    void mainLoopCases_data();
    void mainLoopCases();
    void mainLoopDispatchesEventsInStub();
    void timerCounterIsShared();
    void delayTimersAcrossGenerations();
    void resetDeletesParkedCommands();
    void ledArraysKeepCounting();
    void delayTimerFunction();
    void magneticClampInit_data();
    void magneticClampInit();
    void magneticClampDrives_data();
    void magneticClampDrives();
    void mainLoopFromModules();
    void programBytes_data();
    void programBytes();
};

namespace {

// The index test is inclusive, so iomcount is the highest module index and not the number of
// modules: with iomcount 3 the loop visits 0, 1, 2 and 3. Four blocks are left open here: while,
// the index test, the event test and the switch. The expected cases go directly behind this text.
const QString loopStart
    = QStringLiteral("ioc=iomcount;while(1){if(aktiom <= ioc){if(events[aktiom]){switch(iomtype[aktiom]){");
// The pass that finds aktiom beyond ioc visits no module and just returns to 0, but it still
// reaches system_cm(0). A full round therefore takes ioc + 2 passes.
const QString loopEnd = QStringLiteral("aktiom++;}else{aktiom=0;}system_cm(0);}");

// The three flags select the calls made at module 0: checkBdDp, ch_deltmr and ch_tmr, in the order
// of the parameters. The pieces are joined without a separator, just as they are in the final
// program, so expected texts can be written as one string.
QString mainLoop(const QVector<int>& types, bool busDetector = false, bool delayTimers = false, bool timers = false)
{
    QStringList out;
    PicoCInterpreter::renderMainLoop(out, types, busDetector, delayTimers, timers);
    return out.join(QString());
}

// Event functions for every module type the main loop calls, so the loop compiles and runs on its own.
QString eventFunctionsStub()
{
    // Each stub reports itself through set_led, with its index and a number made from its name:
    // the code of the first letter plus the length. CM gives 67 + 2 = 69, SM 85, DM 70 and PM 82.
    // These four differ, but ACVM and ACDM also give 69, so a test that mixes those with CM could
    // not tell them apart by the number.
    QString text;
    for (const char* name : { "CM", "SM", "DM", "PM", "DMX", "WM", "IMK", "IDM", "ACVM", "ACDM" }) {
        text += QStringLiteral("void ev_%1(char idx){set_led(lcid,idx,%2,0);}")
                    .arg(QLatin1String(name))
                    .arg(QByteArray(name).at(0) + QByteArray(name).size());
    }
    // The two functions without an index use different arguments of set_all_dms, 9 and 8, so that
    // their calls can be counted separately in the log.
    return text + QStringLiteral("void checkBdDp(){set_all_dms(9,9);}void ch_tmr(){set_all_dms(8,8);}");
}

using Modules = QVector<QSharedPointer<StandardModuleModel>>;

// A module of the given type as the configuration holds it, with a drive operation mode where the type has one.
QSharedPointer<StandardModuleModel> module(int type, int id, const QVariant& operationMode = QVariant())
{
    // The id is narrowed to a char, so an id above 127 can come out negative in the generated
    // text, as the row with 0x90 expects.
    QSharedPointer<StandardModuleModel> result = StandardModuleModel::createModule(
        static_cast<StandardModuleModel::ModuleType>(type), QString(), static_cast<char>(id), 1, 0);
    // An invalid QVariant, the default argument, leaves the operation mode as createModule set it.
    // This makes it possible to test a drive whose mode was not chosen explicitly.
    if (operationMode.isValid()) {
        result->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, operationMode, false);
    }
    return result;
}

// Keeps the order of the log, so comparing the result with a list checks the sequence of calls as
// well as their number. Include the opening bracket in the prefix where another function's name
// could begin the same way.
QStringList callsStartingWith(const QStringList& log, const QString& prefix)
{
    QStringList result;
    for (const QString& line : log) {
        if (line.startsWith(prefix)) {
            result << line;
        }
    }
    return result;
}

} // namespace

// Test columns pass their values through QVariant, which needs the type registered. The macro
// specialises a template in the global namespace, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Modules)

void tst_PicoCInterpreter::init()
{
    // QtTest calls this before each test function and, in data-driven tests, before each row.
    // Without it, a timer number handed out by one test would shift those of the next, and
    // timerCounterIsShared could not expect 0 from its first call.
    PicoCInterpreter::resetRegistries();
}

void tst_PicoCInterpreter::barePrograms_data()
{
    QTest::addColumn<int>("canId");
    QTest::addColumn<QByteArray>("program");

    QTest::newRow("CAN id 1") << 1
                              << QByteArray("int aktiom=0;int i;int ioc;int lcid=1;char lastCommand[50];ioc=iomcount;"
                                            "while(1){if(aktiom <= ioc){if(events[aktiom]){switch(iomtype[aktiom]){}}"
                                            "events[aktiom]=0;aktiom++;}else{aktiom=0;}system_cm(0);}");
    QTest::newRow("CAN id 3") << 3 << QByteArray("int aktiom=0;int i;int ioc;int lcid=3;char lastCommand[50];");
    // The byte 0xFF is written as a signed value, so the declaration reads lcid=-1 and not
    // lcid=255.
    QTest::newRow("CAN id as signed byte")
        << 0xFF << QByteArray("int aktiom=0;int i;int ioc;int lcid=-1;char lastCommand[50];");
}

void tst_PicoCInterpreter::barePrograms()
{
    QFETCH(int, canId);
    QFETCH(QByteArray, program);

    QStringList out;
    PicoCInterpreter::createDeclarations(out, static_cast<char>(canId));
    QCOMPARE(out,
        (QStringList { "int aktiom=0;", "int i;", "int ioc;",
            "int lcid=" + QString::number(static_cast<signed char>(canId)) + ";", "char lastCommand[50];" }));
    // Just the row with id 1 gets a main loop and is compared in full. The other rows stop after
    // the declarations, which differ in nothing but lcid, and are compared by their beginning.
    if (canId == 1) {
        PicoCInterpreter::renderMainLoop(out, {}, false, false, false);
    }
    const QByteArray bytes = PicoCInterpreter::toProgramBytes(out);
    if (canId == 1) {
        QCOMPARE(bytes, program);
    } else {
        QVERIFY(bytes.startsWith(program));
    }
    PicoCCompiler compiler;
    QVERIFY2(compiler.checkSyntax(bytes), qPrintable(compiler.errorText()));
}

// The column cases holds what stands inside the switch, and moduleZero what follows the clearing
// of the events. Both are empty where the types and flags add nothing, and the frame around them
// stays the same.
void tst_PicoCInterpreter::mainLoopCases_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<bool>("busDetector");
    QTest::addColumn<bool>("delayTimers");
    QTest::addColumn<bool>("timers");
    QTest::addColumn<QString>("cases");
    QTest::addColumn<QString>("moduleZero");

    QTest::newRow("no modules") << QVector<int> {} << false << false << false << ""
                                << "";
    QTest::newRow("control module only") << QVector<int> { 22 } << false << false << false
                                         << "case 2:if(aktiom==0){ev_CM(aktiom);}break;"
                                         << "";
    QTest::newRow("sensor module only") << QVector<int> { 2 } << false << false << false
                                        << "case 2:if(aktiom!=0){ev_SM(aktiom);}break;"
                                        << "";
    // Both module types arrive at run time under type code 2, so they must share one case; two
    // cases with the same label would not be valid C. The index decides between them: 0 is the
    // control module, and other indexes are sensor modules.
    QTest::newRow("control and sensor module share type 2")
        << QVector<int> { 2, 22 } << false << false << false
        << "case 2:if(aktiom==0){ev_CM(aktiom);}else{ev_SM(aktiom);}break;"
        << "";
    QTest::newRow("two drive modules give one case")
        << QVector<int> { 1, 1 } << false << false << false
        << "case 1:events[aktiom] &= 0x1FF;if(events[aktiom]) ev_DM(aktiom);break;"
        << "";
    // The mask is written back into events[aktiom] and the result tested again, so a module whose
    // set bits all lie outside the mask causes no call. 0x1FF keeps bits 0 to 8 and 0x3FFFF bits 0
    // to 17. Types 7 and 5 have no mask, so the event test around the switch is enough for them.
    QTest::newRow("masks and plain calls by type, in module order")
        << QVector<int> { 12, 11, 8, 7, 5, 4 } << false << false << false
        << "case 12:events[aktiom] &= 0x1FF;if(events[aktiom]) ev_ACDM(aktiom);break;"
           "case 11:events[aktiom] &= 0x1FF;if(events[aktiom]) ev_ACVM(aktiom);break;"
           "case 8:events[aktiom] &= 0x3FFFF;if(events[aktiom]) ev_IDM(aktiom);break;"
           "case 7:ev_IMK(aktiom);break;case 5:ev_WM(aktiom);break;"
           "case 4:events[aktiom] &= 0x1FF;if(events[aktiom]) ev_DMX(aktiom);break;"
        << "";
    // Power module events come through the separate variable pmevents, not through events[], so
    // they need no case. Their block stands outside the event test and is reached even when module
    // 0 has no events of its own.
    QTest::newRow("power module adds no case but its block at module 0")
        << QVector<int> { 3 } << false << false << false << ""
        << "if(aktiom==0){if(pmevents){ev_PM(65);}}";
    QTest::newRow("types without event case") << QVector<int> { 6, 10, 100, 0, 66 } << false << false << false << ""
                                              << "";
    QTest::newRow("module 0 statements in fixed order")
        << QVector<int> { 3 } << true << true << true << ""
        << "if(aktiom==0){checkBdDp();ch_deltmr();ch_tmr();if(pmevents){ev_PM(65);}}";
    QTest::newRow("delay timers only") << QVector<int> {} << false << true << false << ""
                                       << "if(aktiom==0){ch_deltmr();}";
}

void tst_PicoCInterpreter::mainLoopCases()
{
    QFETCH(QVector<int>, types);
    QFETCH(bool, busDetector);
    QFETCH(bool, delayTimers);
    QFETCH(bool, timers);
    QFETCH(QString, cases);
    QFETCH(QString, moduleZero);
    // The events are cleared after the switch and outside the event test, so they are cleared
    // whether or not a case matched. The module 0 statements come after that and before aktiom is
    // incremented; behind the increment, their test for index 0 would fail.
    QCOMPARE(mainLoop(types, busDetector, delayTimers, timers),
        loopStart + cases + "}}events[aktiom]=0;" + moduleZero + loopEnd);
}

void tst_PicoCInterpreter::mainLoopDispatchesEventsInStub()
{
    // The unit of the worked example: control, sensor, drive and power module, automation rules and bus detectors.
    const QString loop = mainLoop({ 22, 2, 1, 3 }, true, false, true);
    QCOMPARE(loop,
        QStringLiteral("ioc=iomcount;while(1){if(aktiom <= ioc){if(events[aktiom]){switch(iomtype[aktiom]){"
                       "case 2:if(aktiom==0){ev_CM(aktiom);}else{ev_SM(aktiom);}break;case 1:events[aktiom] "
                       "&= 0x1FF;if(events[aktiom]) ev_DM(aktiom);break;}}events[aktiom]=0;if(aktiom==0){"
                       "checkBdDp();ch_tmr();if(pmevents){ev_PM(65);}}aktiom++;}else{aktiom=0;}system_cm(0)"
                       ";}"));

    QStringList declarations;
    PicoCInterpreter::createDeclarations(declarations, 1);
    // The stub functions use lcid, so the declarations must precede them, and the loop calls the
    // functions, so it comes last.
    const QByteArray program = (declarations.join(QString()) + eventFunctionsStub() + loop).toLatin1();
    PicoCCompiler compiler;
    QStringList log;
    // The runtime reports the control module (index 0) and the sensor modules with the type code 2.
    const QString script = QStringLiteral("passes 40\niomcount 3\niomtype 0 2\niomtype 1 2\niomtype 2 1\n"
                                          "events 0 0 1\nevents 0 1 1\n"
                                          "events 10 2 0x200\n" // outside the drive module's mask
                                          "events 20 2 0x100\n"
                                          "pmevents 30 1\n"
                                          "pmevents 33 0\n");
    // With iomcount 3 a round takes five passes: four modules and the wrap. The event 0x200 is
    // masked to 0 and dropped, while 0x100 survives the mask and calls ev_DM. The loop does not
    // clear pmevents, so the script does: it is set from pass 30 to pass 33, which is shorter than
    // a round, and module 0 sees it once.
    QVERIFY2(compiler.run(program, script, &log), qPrintable(compiler.errorText()));
    // ev_CM at index 0, ev_SM at index 1 (the same type code), ev_DM once: the masked-out event does not call it.
    QCOMPARE(callsStartingWith(log, "set_led("),
        (QStringList { "set_led(1,0,69,0)", "set_led(1,1,85,0)", "set_led(1,2,70,0)", "set_led(1,65,82,0)" }));
    // Module-0 statements run on every visit of index 0, whether or not it had events.
    QCOMPARE(callsStartingWith(log, "set_all_dms(9,9)").size(), 8); // 40 passes over 4 modules and the wrap
    QCOMPARE(callsStartingWith(log, "set_all_dms(9,9)").size(), callsStartingWith(log, "set_all_dms(8,8)").size());
}

void tst_PicoCInterpreter::timerCounterIsShared()
{
    // The timer file numbers its automation rules from the value the last generation left; the generation then
    // starts its delay timers at 0 again.
    QCOMPARE(PicoCInterpreter::nextTimerIndex(), 0);
    // Automation rules and delay timers draw from the same counter, so after 0 and 1 the first
    // delay timer gets 2.
    QCOMPARE(PicoCInterpreter::nextTimerIndex(), 1);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(1, 0), 2);
    QCOMPARE(PicoCInterpreter::timerCounter, 3);
    PicoCInterpreter::resetRegistries();
    QCOMPARE(PicoCInterpreter::timerCounter, 0);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(1, 0), 0);
    QCOMPARE(PicoCInterpreter::nextTimerIndex(), 1);
}

void tst_PicoCInterpreter::delayTimersAcrossGenerations()
{
    // A known pair gets its old number back, and a new pair gets the next free one. The calls
    // below therefore give 0, 1, 0, 2, 1 and leave three entries, with the pair stored under its
    // timer number.
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(0, 3), 0);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(1, 3), 1);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(0, 3), 0);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(0, 4), 2);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(1, 3), 1);
    QCOMPARE(PicoCInterpreter::delayTimers.size(), 3);
    QCOMPARE(PicoCInterpreter::delayTimers.value(2), qMakePair(0, 4));

    // A second generation with another group list numbers its own pairs from 0.
    PicoCInterpreter::resetRegistries();
    QVERIFY(PicoCInterpreter::delayTimers.isEmpty());
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(0, 4), 0);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(0, 3), 1);

    // The registry changed from outside, its size kept: a timer given to another pair is that pair's now, and the
    // pair it replaced gets a new number.
    PicoCInterpreter::delayTimers[1] = qMakePair(6, 9);
    // Before the change, timer 1 belonged to (0, 3). A lookup that noticed changes by the number
    // of entries alone would still answer 1 for that pair. Expected are 1 for the new owner, 2 for
    // the displaced pair and 0 for the untouched one.
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(6, 9), 1);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(0, 3), 2);
    QCOMPARE(PicoCInterpreter::getDelayTimerIndex(0, 4), 0);
    QCOMPARE(PicoCInterpreter::delayTimers.size(), 3);
}

void tst_PicoCInterpreter::resetDeletesParkedCommands()
{
    // The nodes have no QObject parent when created, so nothing but the reset can delete them
    // here. This one is not in the registry itself and must go together with the command that
    // holds it as a child.
    auto* grandchild = new PicoCCommand(nullptr, QStringLiteral("set_del(0,0)"));
    auto* parked = new PicoCCommand(nullptr, PicoCCommand::IF, { "if", "a" }, { grandchild });
    auto* other = new PicoCCommand(nullptr, QStringLiteral("eSG(lcid,0,1,16,sh_0)"));
    // A QPointer becomes null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<PicoCCommand> watched[] = { grandchild, parked, other };
    PicoCInterpreter::delayedCommands.insert(0, { parked });
    PicoCInterpreter::delayedCommands.insert(1, { other });
    PicoCInterpreter::resetRegistries();
    QVERIFY(PicoCInterpreter::delayedCommands.isEmpty());
    for (auto& node : watched) {
        QVERIFY(node.isNull());
    }
}

void tst_PicoCInterpreter::ledArraysKeepCounting()
{
    // The starting value depends on what ran earlier in the process, so the test checks the step
    // from one call to the next and not a fixed number.
    const int first = PicoCInterpreter::nextLedArrayIndex();
    PicoCInterpreter::resetRegistries();
    QCOMPARE(PicoCInterpreter::nextLedArrayIndex(), first + 1);
}

void tst_PicoCInterpreter::delayTimerFunction()
{
    QStringList out { "x;" };
    // Without parked commands the function returns false and leaves the list untouched; the entry
    // already in it shows that nothing is appended or cleared.
    QVERIFY(!PicoCInterpreter::createDelayTimerFunction(out, {}));
    QCOMPARE(out, QStringList { "x;" });

    // These commands are handed over directly and not through the registry, so the owner deletes
    // them at the end of the test. The function just reads them, which lets open be used again in
    // the second call.
    QObject owner;
    auto* open = new PicoCCommand(&owner, QStringLiteral("eSG(lcid,0,1,16,sh_0)"));
    auto* led = new PicoCCommand(&owner, QStringLiteral("set_led(0,0,0,8)"));
    auto* close = new PicoCCommand(&owner, QStringLiteral("set_all_dms(1,0)"));
    out.clear();
    QVERIFY(PicoCInterpreter::createDelayTimerFunction(out, { { 0, { open, led } } }));
    QCOMPARE(out.join(QString()),
        QStringLiteral("void ch_deltmr(){char nr;while(get_del(&nr)){switch(nr){case 0:"
                       "eSG(lcid,0,1,16,sh_0);set_led(0,0,0,8);break;}}}"));

    // Two timers: the case order follows the hash, both cases are written, and the parked nodes stay alive.
    out.clear();
    QVERIFY(PicoCInterpreter::createDelayTimerFunction(out, { { 0, { open } }, { 1, { close } } }));
    const QString text = out.join(QString());
    // The order of the two cases is not fixed, so the beginning, the end and each case are checked
    // separately.
    QVERIFY(text.startsWith("void ch_deltmr(){char nr;while(get_del(&nr)){switch(nr){case "));
    QVERIFY(text.endsWith("break;}}}"));
    QVERIFY(text.contains("case 0:eSG(lcid,0,1,16,sh_0);break;"));
    QVERIFY(text.contains("case 1:set_all_dms(1,0);break;"));
    QCOMPARE(open->getLines(), QVector<QString> { "eSG(lcid,0,1,16,sh_0)" });

    // The function runs the parked statements of the timer the runtime reports, and nothing else.
    QStringList declarations;
    PicoCInterpreter::createDeclarations(declarations, 1);
    QStringList loop;
    PicoCInterpreter::renderMainLoop(loop, {}, false, true, false);
    // Case 0 names sh_0, which must therefore be declared although that case does not run in this
    // script. No event function stubs are needed, because the loop is built without modules.
    declarations << QStringLiteral("char* sh_0=\"P{0,0}\";");
    const QByteArray program = (declarations + out + loop).join(QString()).toLatin1();
    PicoCCompiler compiler;
    QStringList log;
    // With iomcount 1 a round takes three passes, so module 0 is visited several times in 12
    // passes. The script reports timer 1 at pass 5, and the next visit of module 0 collects it
    // through get_del. One set_all_dms call and no eSG call show that case 1 ran once and case 0
    // did not.
    QVERIFY2(compiler.run(program, "passes 12\niomcount 1\ndel 5 1\n", &log), qPrintable(compiler.errorText()));
    QCOMPARE(callsStartingWith(log, "set_all_dms"), QStringList { "set_all_dms(1,0)" });
    QVERIFY(callsStartingWith(log, "eSG").isEmpty());
}

void tst_PicoCInterpreter::magneticClampInit_data()
{
    QTest::addColumn<QVector<int>>("moduleIds");
    QTest::addColumn<QString>("text");

    // Without clamps nothing is written, so the program has no array of length 0.
    QTest::newRow("none") << QVector<int> {} << "";
    QTest::newRow("one drive") << QVector<int> { 4 }
                               << "char dmMagnetics[1]={4};for (i=0;i<1;i++){set_dm(0,dmMagnetics[i],1,0,0);}";
    QTest::newRow("two drives in module order")
        << QVector<int> { 3, 5 } << "char dmMagnetics[2]={3,5};for (i=0;i<2;i++){set_dm(0,dmMagnetics[i],1,0,0);}";
}

void tst_PicoCInterpreter::magneticClampInit()
{
    QFETCH(QVector<int>, moduleIds);
    QFETCH(QString, text);
    QStringList out;
    PicoCInterpreter::renderMagneticClampInit(out, moduleIds);
    QCOMPARE(out.join(QString()), text);

    // Between the functions and the main loop, at file level: it runs once, before the first pass.
    QStringList program;
    // The start-up text uses the loop variable i without declaring it, so the declarations must
    // stand before it.
    PicoCInterpreter::createDeclarations(program, 1);
    program << out;
    PicoCInterpreter::renderMainLoop(program, {}, false, false, false);
    PicoCCompiler compiler;
    QStringList log;
    QVERIFY2(
        compiler.run(PicoCInterpreter::toProgramBytes(program), "passes 5\n", &log), qPrintable(compiler.errorText()));
    QStringList expected;
    for (int id : moduleIds) {
        expected << QStringLiteral("set_dm(0,%1,1,0,0)").arg(id);
    }
    QCOMPARE(callsStartingWith(log, "set_dm"), expected);
    // The filtered comparison above shows that five passes do not repeat the calls. This one shows
    // that they are the first entries of the log, ahead of anything the main loop calls.
    QCOMPARE(log.mid(0, expected.size()), expected);
}

void tst_PicoCInterpreter::magneticClampDrives_data()
{
    QTest::addColumn<Modules>("modules");
    QTest::addColumn<QString>("text");

    const int clamp = StandardModuleModel::MAGNETIC_CLAMP;
    QTest::newRow("no modules") << Modules {} << "";
    // The array follows the order of the module list: the ids come out as 9, 3, 5, 4, sorted
    // neither by id nor by type.
    QTest::newRow("drive types in configuration order")
        << Modules { module(StandardModuleModel::ACVM, 9, clamp), module(StandardModuleModel::DM, 3, clamp),
               module(StandardModuleModel::ACDM, 5, clamp), module(StandardModuleModel::DMX, 4, clamp) }
        << "char dmMagnetics[4]={9,3,5,4};for (i=0;i<4;i++){set_dm(0,dmMagnetics[i],1,0,0);}";
    // One of eight entries remains. Three drives have other modes, IDM and PM are left out
    // although their mode is set to clamp, drive 6 keeps its initial mode, and the null pointer is
    // skipped.
    QTest::newRow("other operation modes and types left out")
        << Modules { module(StandardModuleModel::DM, 1, StandardModuleModel::STANDARD),
               module(StandardModuleModel::DM, 2, StandardModuleModel::GAS_PRESSURE),
               module(StandardModuleModel::DM, 3, StandardModuleModel::KNX_MODE),
               module(StandardModuleModel::IDM, 4, clamp), module(StandardModuleModel::PM, 65, clamp),
               module(StandardModuleModel::DM, 6), module(StandardModuleModel::DMX, 7, clamp), nullptr }
        << "char dmMagnetics[1]={7};for (i=0;i<1;i++){set_dm(0,dmMagnetics[i],1,0,0);}";
    // The id 0x90 is 144, which as a signed byte is 144 - 256 = -112.
    QTest::newRow("module id as signed byte")
        << Modules { module(StandardModuleModel::DM, 0x90, clamp) }
        << "char dmMagnetics[1]={-112};for (i=0;i<1;i++){set_dm(0,dmMagnetics[i],1,0,0);}";
}

void tst_PicoCInterpreter::magneticClampDrives()
{
    QFETCH(Modules, modules);
    QFETCH(QString, text);
    QStringList out;
    PicoCInterpreter::createMagneticClampInit(out, modules);
    QCOMPARE(out.join(QString()), text);
}

void tst_PicoCInterpreter::mainLoopFromModules()
{
    // Module types count, not module objects: two drive modules give one case, modules without a case add none.
    const Modules modules { module(StandardModuleModel::CM, 0), module(StandardModuleModel::SM, 2),
        module(StandardModuleModel::DM, 3), module(StandardModuleModel::PM, 65), module(StandardModuleModel::DM, 4),
        module(StandardModuleModel::RM6, 5), nullptr };
    QStringList out;
    // The expected text comes from the same renderer, so this checks how module objects are
    // reduced to types; the literal text is covered by mainLoopCases. The list contains a null
    // pointer, which must be passed over.
    PicoCInterpreter::createMainLoop(out, modules, 0, true, false, true);
    QCOMPARE(out.join(QString()), mainLoop({ 22, 2, 1, 3 }, true, false, true));
}

void tst_PicoCInterpreter::programBytes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    // Lines are joined with nothing between them, so each line must bring its own semicolon or
    // space. An empty line leaves no trace.
    QTest::newRow("nothing between lines") << QStringList { "int i;", "", "x;" } << QByteArray("int i;x;");
    // The literals are split before the b because a hexadecimal escape takes in as many hex digits
    // as follow, and b is one of them.
    QTest::newRow("Latin-1 kept") << QStringList { QString::fromUtf8("a\xC3\xA9"
                                                                     "b") }
                                  << QByteArray("a\xE9"
                                                "b");
    // The length is given explicitly because the array contains a zero byte; built from the
    // literal alone, it would end after the x.
    QTest::newRow("beyond Latin-1 becomes 0")
        << QStringList { QString::fromUtf8("x\xE2\x82\xACy") } << QByteArray("x\0y", 3);
    QTest::newRow("no lines") << QStringList {} << QByteArray();
}

void tst_PicoCInterpreter::programBytes()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(PicoCInterpreter::toProgramBytes(lines), bytes);
}

// Provides a main function with a core application and no GUI. The class with Q_OBJECT is defined
// in a source file, so the generated moc code has to be included after it.
QTEST_GUILESS_MAIN(tst_PicoCInterpreter)
#include "tst_PicoCInterpreter.moc"
