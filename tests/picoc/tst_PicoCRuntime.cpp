/*
 * Checks that PicoCCompiler splits, compiles and runs PicoC source as expected, with one minimal
 * program and one that touches the wider runtime interface. Splitting and syntax checks are driven
 * by table rows that carry their expected result. The run tests pass a program together with a
 * text script of inputs, then compare the log of runtime calls that comes back. Each syntax check
 * or run builds its own compiler, so no error text or log carries over from one to the next.
 */
#include "PicoCCompiler.h"

#include <QtTest>

// The compiler harness itself: if it let a broken program through or mangled a good one, every generator test
// built on it would prove nothing.
class tst_PicoCRuntime : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // both must be renamed together.
    void topLevelItems_data();
    void topLevelItems();
    void checkSyntax_data();
    void checkSyntax();
    void runsProgramAgainstStub();
    void endsAfterScriptedPasses();
    void equalDefinitionsToldApart();
};

namespace {

// The loop walks aktiom from 0 to ioc inclusive, one slot per pass, and spends one more pass
// setting it back to 0. The empty switch handles no module type, so a pending event is just
// cleared. system_cm sits outside the if and runs in every pass, which lets a test count passes by
// its log lines.
const char* bareProgram = "int aktiom=0;int i;int ioc;int lcid=1;char lastCommand[50];ioc=iomcount;while(1){if(aktiom "
                          "<= ioc){if(events[aktiom]){switch(iomtype[aktiom]){}}events[aktiom]=0;aktiom++;}else{"
                          "aktiom=0;}system_cm(0);}";

// A program in the generator's one-line form that calls every runtime function the generated code uses.
QByteArray fullProgram()
{
    // Type 1 slots reach ev_DM and type 7 slots ev_IMK; other types only have their event cleared.
    // Bus detector, timers and power module are polled only while aktiom is 0, so with iomcount 2
    // their turn comes once in four passes (0, 1, 2 and the reset).
    return QByteArray("int aktiom=0;int i;int ioc;int lcid=1;char lastCommand[50];"
                      "char* sh_0=\"D{1(4,5)}R{1[6(4)]}L{1[7(A)]}C{{1[3(5)](4)}}B{1(32,35)}P{2,1}\";"
                      "char* ve_1=\"D{1(5)}R{}L{}M{1[7(13)]}P{1,100,100,100,0}\";"
                      "char* we_2=\"D{1(4)}R{}L{}M{}P{3,100,0}\";char* no_3=\"R{1[6(50)]}L{}M{}P{1}\";"
                      "char* kx_4=\"D{1(5)}R{}L{}K{1[7(A)]}\";"
                      "void ev_DM(char idx){if(get_event(idx,2,16)){eSG(lcid,idx,1,16,sh_0);"
                      "if(!(get_edat(0,3,12,0)&64)&&!(get_edat(0,3,12,0)&128)){eVG(lcid,4,((lastCommand[4]==1)?0:1),"
                      "2,ve_1);lastCommand[4]=((lastCommand[4]==1)?0:1);}}"
                      "if(states[idx]&32){eWG(lcid,0,2,1,we_2);eNG(lcid,0,1,64,no_3);eKX(lcid,0,1,2,kx_4);}}"
                      "void ev_IMK(char idx){char pos,spd,cmd;int ret;if(get_event(idx,1,1)){do{ret=get_knx(idx,1,"
                      "&pos,&spd,&cmd);switch(idx){case 2:switch(ret){case 1:case 2:case 5:eVG(lcid,0,cmd,0,ve_1);"
                      "eVG(lcid,0,4,0,ve_1);break;case 3:eWG(lcid,0,cmd==1?2:4,1,we_2);break;}break;}}while(ret);}}"
                      "void ev_PM(char idx){if(!(pmstates&4)){set_all_dms(2,3);}}"
                      "void checkBdDp(){char mid,mev;while(get_mmdev(&mid,&mev)){if(31==mid){if(mev&8){"
                      "char arr0[2]={3,5};set_led_a(1,arr0,2,16388,195);set_led(lcid,3,816,20);"
                      "eSG(lcid,0,1,16,sh_0);set_del(0,10);}}}}"
                      "void ch_deltmr(){char nr;while(get_del(&nr)){switch(nr){case 0:set_all_dms(1,0);break;}}}"
                      "void ch_tmr(){char nr;while(get_tmr(&nr)){switch(nr){case 3:eVG(lcid,0,1,16,ve_1);break;}}}"
                      "char dmMagnetics[2]={3,5};for (i=0;i<2;i++){set_dm(0,dmMagnetics[i],1,0,0);}"
                      "ioc=iomcount;while(1){if(aktiom <= ioc){if(events[aktiom]){switch(iomtype[aktiom]){"
                      "case 1:events[aktiom] &= 0x1FF;if(events[aktiom]) ev_DM(aktiom);break;"
                      "case 7:ev_IMK(aktiom);break;}}events[aktiom]=0;if(aktiom==0){checkBdDp();ch_deltmr();ch_tmr();"
                      "if(pmevents){ev_PM(65);}}aktiom++;}else{aktiom=0;}system_cm(0);}");
}

// Log order is kept. A prefix should run through the comma after the last argument of interest:
// "eVG(1,4," picks 4 alone, while "eVG(1,4" would also take 40.
QStringList calls(const QStringList& log, const QString& prefix)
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

void tst_PicoCRuntime::topLevelItems_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("items");

    // The items before the loop take 13+6+8+11+21+13 = 72 characters, so mid(72) is the whole
    // while loop. Editing the start of bareProgram changes this offset.
    QTest::newRow("declarations and loop")
        << QString::fromLatin1(bareProgram)
        << QStringList { "int aktiom=0;", "int i;", "int ioc;", "int lcid=1;", "char lastCommand[50];", "ioc=iomcount;",
               QString::fromLatin1(bareProgram).mid(72) };
    // The program text holds an escaped quote, which must not end the string; otherwise the brace
    // after it would be counted as code.
    QTest::newRow("braces and semicolons inside a definition string")
        << "char* sh_0=\"D{1(4,5)};\\\"}\";x=1;" << QStringList { "char* sh_0=\"D{1(4,5)};\\\"}\";", "x=1;" };
    // The list's closing brace does not end its item, the semicolon after it does. Semicolons
    // inside the for header split nothing.
    QTest::newRow("initialiser list and for header")
        << "char dmMagnetics[2]={3,5};for (i=0;i<2;i++){set_dm(0,dmMagnetics[i],1,0,0);}"
        << QStringList { "char dmMagnetics[2]={3,5};", "for (i=0;i<2;i++){set_dm(0,dmMagnetics[i],1,0,0);}" };
    QTest::newRow("function definitions")
        << "void ch_tmr(){char nr;}void ev_CM(char idx){if(a){b;}else{c;}}"
        << QStringList { "void ch_tmr(){char nr;}", "void ev_CM(char idx){if(a){b;}else{c;}}" };
    // After a closing brace the splitter has to look ahead: else, or the while of a do loop, still
    // belongs to the same item.
    QTest::newRow("if with else and do loop at top level")
        << "if(a){b;}else{c;}do{d;}while(e);" << QStringList { "if(a){b;}else{c;}", "do{d;}while(e);" };
}

void tst_PicoCRuntime::topLevelItems()
{
    QFETCH(QString, program);
    QFETCH(QStringList, items);
    QCOMPARE(PicoCCompiler::topLevelItems(program), items);
}

void tst_PicoCRuntime::checkSyntax_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("compiles");

    QTest::newRow("bare program") << QByteArray(bareProgram) << true;
    QTest::newRow("every runtime call") << fullProgram() << true;
    // Each failing row holds a single mistake, so a row that unexpectedly compiles points at one
    // kind of check.
    QTest::newRow("unknown runtime function") << QByteArray("int i;i=set_leds(0,0,0,0);") << false;
    QTest::newRow("runtime function with too few arguments") << QByteArray("int i;set_del(0);") << false;
    QTest::newRow("string where a number belongs") << QByteArray("char* sh_0=\"P{}\";set_del(sh_0,1);") << false;
    QTest::newRow("unbalanced braces") << QByteArray("int i;while(1){system_cm(0);") << false;
    QTest::newRow("undeclared variable") << QByteArray("int i;i=aktiom;") << false;
}

void tst_PicoCRuntime::checkSyntax()
{
    QFETCH(QByteArray, program);
    QFETCH(bool, compiles);
    PicoCCompiler compiler;
    QCOMPARE(compiler.checkSyntax(program), compiles);
    if (compiles) {
        QVERIFY2(compiler.errorText().isEmpty(), qPrintable(compiler.errorText()));
    } else {
        QVERIFY(!compiler.errorText().isEmpty());
    }
}

void tst_PicoCRuntime::runsProgramAgainstStub()
{
    // In the timed lines the first number is the pass, followed by index and value. At pass 5
    // event 0x10 reaches slot 1 while get_edat(0,3,12,0) gives 64, which holds the vent call back;
    // from pass 10 it gives 0, so the event at pass 12 gets through. pmevents is on for passes 45
    // to 48, exactly one round of four, so ev_PM runs once; a longer span could break the count
    // below.
    const QString script = QStringLiteral("passes 60\n"
                                          "iomcount 2\n"
                                          "iomtype 0 22\n"
                                          "iomtype 1 1\n"
                                          "iomtype 2 7\n"
                                          "events 5 1 0x10\n"
                                          "edat 0 0 3 12 64\n"
                                          "edat 10 0 3 12 0\n"
                                          "events 12 1 0x10\n"
                                          "states 12 1 32\n"
                                          "knx 20 2 3 50 0 1\n"
                                          "events 20 2 1\n"
                                          "mmdev 30 31 8\n"
                                          "del 40 0\n"
                                          "tmr 40 3\n"
                                          "pmevents 45 1\n"
                                          "pmevents 49 0\n"
                                          "pmstates 45 0\n");
    PicoCCompiler compiler;
    QStringList log;
    QVERIFY2(compiler.run(fullProgram(), script, &log), qPrintable(compiler.errorText()));

    // The start-up code runs once, before the main loop.
    QCOMPARE(log.mid(0, 2), (QStringList { "set_dm(0,3,1,0,0)", "set_dm(0,5,1,0,0)" }));
    QCOMPARE(calls(log, "set_dm").size(), 2);

    // Group calls name the definition they were handed. The drive-module event reaches ev_DM twice; the first time
    // blocking input one stops the vent call.
    QCOMPARE(calls(log, "eSG(1,1,"), (QStringList { "eSG(1,1,1,16,sh_0)", "eSG(1,1,1,16,sh_0)" }));
    QCOMPARE(calls(log, "eVG(1,4,"), QStringList { "eVG(1,4,1,2,ve_1)" });
    // Bit 32 of the state word is set only from pass 12, so the first ev_DM call skips this branch
    // and the count stays at one.
    QCOMPARE(calls(log, "eNG(1,0,1,64,").size(), 1);
    QCOMPARE(calls(log, "eKX(1,0,1,2,").size(), 1);
    // The KNX telegram (object 3, command open) reaches the weather group as a close; with the state word above
    // that makes two weather calls.
    QVERIFY(log.contains("get_knx(2,1)=3"));
    QCOMPARE(calls(log, "eWG(1,0,2,1,").size(), 2);
    // Bus detector, delay timer, automation timer and power module.
    QVERIFY(log.contains("get_mmdev()=1 31 8"));
    // The array is logged by its contents, so wrong elements would show here and not just a wrong
    // pointer.
    QVERIFY(log.contains("set_led_a(1,{3,5},2,16388,195)"));
    QVERIFY(log.contains("set_led(1,3,816,20)"));
    QVERIFY(log.contains("set_del(0,10)"));
    QVERIFY(log.contains("get_del()=1 0"));
    QCOMPARE(calls(log, "set_all_dms(1,0)").size(), 1);
    QVERIFY(log.contains("get_tmr()=1 3"));
    QCOMPARE(calls(log, "eVG(1,0,1,16,").size(), 1);
    QCOMPARE(calls(log, "set_all_dms(2,3)").size(), 1);
    QCOMPARE(log.last(), QStringLiteral("end after 60 passes"));
}

void tst_PicoCRuntime::endsAfterScriptedPasses()
{
    PicoCCompiler compiler;
    QStringList log;
    QVERIFY2(
        compiler.run(bareProgram, QStringLiteral("passes 7\niomcount 1\n"), &log), qPrintable(compiler.errorText()));
    QCOMPARE(calls(log, "system_cm(0)").size(), 7);
    QCOMPARE(log.last(), QStringLiteral("end after 7 passes"));
    // No event is pending, so no module function runs and no runtime query is made.
    QCOMPARE(log.size(), 8);
}

void tst_PicoCRuntime::equalDefinitionsToldApart()
{
    // Two groups without members have the same definition text; the log must still name the group called.
    const QByteArray program("int lcid=0;char* ve_0=\"D{}R{}L{}M{}P{0}\";char* ve_1=\"D{}R{}L{}M{}P{0}\";"
                             "eVG(lcid,0,1,2,ve_1);eVG(lcid,0,2,8,ve_0);eVG(lcid,0,4,0,\"P{}\");"
                             "while(1){system_cm(0);}");
    PicoCCompiler compiler;
    QStringList log;
    QVERIFY2(compiler.run(program, QStringLiteral("passes 1\n"), &log), qPrintable(compiler.errorText()));
    // ve_1 is called before ve_0 on purpose: a lookup by text that took the first match would log
    // ve_0 for both. A literal passed without a variable is logged as its quoted text.
    QCOMPARE(calls(log, "eVG"), (QStringList { "eVG(0,0,1,2,ve_1)", "eVG(0,0,2,8,ve_0)", "eVG(0,0,4,0,\"P{}\")" }));
}

QTEST_GUILESS_MAIN(tst_PicoCRuntime)
#include "tst_PicoCRuntime.moc"
