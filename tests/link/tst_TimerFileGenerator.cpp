/*
 * Checks how automation rules of a vent group become timer entries in JSON, and which timer number
 * each rule is left with. A rule's month mask is split into runs of adjacent months, one entry per
 * run, and the entries of one rule share its number. The numbers come from a process-wide counter
 * in PicoCInterpreter, so cases depend on it being reset before they run. The expected JSON is
 * compared byte for byte.
 */
#include "link/TimerFileGenerator.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "picoc/PicoCInterpreter.h"

#include <QtTest>

namespace {

AutomationRule rule(int hour, int minute, int days, int months)
{
    AutomationRule r;
    r.setHour(hour);
    r.setMinute(minute);
    r.setDays(days);
    r.setMonths(months);
    // Starting from -1 means that a number of 0 or more seen after generate() was written by the
    // generator.
    r.setTimerId(-1);
    return r;
}

// Builds one expected entry. QString::arg fills the lowest placeholder left, so the arg calls
// follow the order of the keys in the text, not that of the parameters; swapping two of them swaps
// values silently.
QByteArray entry(int ev, int hour, int minute, int days, int firstMonth, int lastMonth)
{
    return QStringLiteral(
        "{\"ev\":%1,\"fday\":1,\"fmon\":%2,\"hr\":%3,\"lday\":31,\"lmon\":%4,\"min\":%5,\"wdays\":%6}")
        .arg(ev)
        .arg(firstMonth)
        .arg(hour)
        .arg(lastMonth)
        .arg(minute)
        .arg(days)
        .toLatin1();
}

} // namespace

class tst_TimerFileGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void entries_data();
    void entries();
    void numbersContinueTheProgramCounter();
    void emptyAndCleared();
};

void tst_TimerFileGenerator::init()
{
    // The program generator sets the counter back when it starts a program; every case starts there.
    PicoCInterpreter::resetRegistries();
}

void tst_TimerFileGenerator::entries_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("timerId");

    QTest::newRow("all months") << 4095 << "[" + entry(0, 7, 30, 31, 1, 12) + "]" << 0;
    // Bit 0 is January: 39 = 1 + 2 + 4 + 32 sets bits 0, 1, 2 and 5, giving the runs 1 to 3 and 6
    // to 6.
    QTest::newRow("January to March and June")
        << 39 << "[" + entry(0, 7, 30, 31, 1, 3) + "," + entry(0, 7, 30, 31, 6, 6) + "]" << 0;
    QTest::newRow("January and December, no range across the new year")
        << 2049 << "[" + entry(0, 7, 30, 31, 1, 1) + "," + entry(0, 7, 30, 31, 12, 12) + "]" << 0;
    QTest::newRow("December alone") << 2048 << "[" + entry(0, 7, 30, 31, 12, 12) + "]" << 0;
    QTest::newRow("no months") << 0 << QByteArray("[]") << -1;
    // Bits above December are no months: they neither hold the last run open nor add a month.
    QTest::newRow("every bit up to 12") << 8191 << "[" + entry(0, 7, 30, 31, 1, 12) + "]" << 0;
    QTest::newRow("-1") << -1 << "[" + entry(0, 7, 30, 31, 1, 12) + "]" << 0;
    QTest::newRow("December and bit 12") << 0x1800 << "[" + entry(0, 7, 30, 31, 12, 12) + "]" << 0;
    QTest::newRow("January and bit 12") << 0x1001 << "[" + entry(0, 7, 30, 31, 1, 1) + "]" << 0;
    QTest::newRow("bit 12 alone") << 0x1000 << QByteArray("[]") << -1;
}

void tst_TimerFileGenerator::entries()
{
    QFETCH(int, months);
    QFETCH(QByteArray, json);
    QFETCH(int, timerId);

    Vent vent("Vent");
    vent.addRule(rule(7, 30, 31, months));
    TimerFileGenerator generator;
    // Works on the vent through its pointer, which is why the new timer number can be read back
    // from the vent's own rule below.
    generator.generate(&vent);
    QCOMPARE(generator.toJson(), json);
    QCOMPARE(vent.getRule(0).getTimerId(), timerId);
}

void tst_TimerFileGenerator::numbersContinueTheProgramCounter()
{
    QCOMPARE(PicoCInterpreter::nextTimerIndex(), 0); // something else drew a number first
    Vent vent("Vent");
    vent.addRule(rule(6, 0, 127, 1));
    vent.addRule(rule(7, 0, 127, 0)); // draws a number, yields nothing
    vent.addRule(rule(8, 15, 96, 2));
    Vent withoutRules("Empty");
    TimerFileGenerator generator;
    generator.generate(&vent);
    // Adds to the entries of the previous call instead of replacing them, so the first vent's
    // entries must still be there.
    generator.generate(&withoutRules);
    QCOMPARE(generator.toJson(), "[" + entry(1, 6, 0, 127, 1, 1) + "," + entry(3, 8, 15, 96, 2, 2) + "]");
    QCOMPARE(vent.getRule(0).getTimerId(), 1);
    QCOMPARE(vent.getRule(1).getTimerId(), -1);
    // The three rules drew 1, 2 and 3; the number of the rule without months is not reused, which
    // leaves a gap at 2.
    QCOMPARE(vent.getRule(2).getTimerId(), 3);
    // A group without rules draws nothing.
    QCOMPARE(PicoCInterpreter::nextTimerIndex(), 4);
}

void tst_TimerFileGenerator::emptyAndCleared()
{
    TimerFileGenerator generator;
    QCOMPARE(generator.toJson(), QByteArray("[]"));
    Vent vent("Vent");
    vent.addRule(rule(7, 30, 31, 4095));
    generator.generate(&vent);
    // Makes sure there is an entry to drop, otherwise the check after clear() would prove nothing.
    QCOMPARE(generator.entries().size(), 1);
    generator.clear();
    QCOMPARE(generator.toJson(), QByteArray("[]"));
}

QTEST_GUILESS_MAIN(tst_TimerFileGenerator)
#include "tst_TimerFileGenerator.moc"
