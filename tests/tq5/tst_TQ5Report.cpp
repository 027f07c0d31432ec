/*
 * Prints the TQ5 report to PDF from a model with known values, then reads the file back with the
 * command-line tools pdfinfo and pdftotext and checks what they return. fill() supplies the
 * values, write() prints them into a temporary directory, and page() gives the text of one page
 * for the tests to search. The tests share that directory, the fixed clock and the stored user
 * setting, and each prints its own PDF. Labels are matched by their "#" keys, as no translator is
 * installed here.
 */
#include "base/Clock.h"
#include "report/MetaDataModel.h"
#include "tq5/TQ5Model.h"
#include "tq5/TQ5Report.h"

#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns a null string when the program cannot be started or runs longer than 30 s, since
// waitForFinished() is false in both cases. A check for expected text then fails instead of
// hanging.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The model a report is printed from: values whose printed form the report fixes.
void fill(TQ5Model& model)
{
    const QByteArray info = QByteArray::fromHex("CC"
                                                "00"
                                                "03"
                                                "1002"
                                                "2AA4"
                                                "2103"
                                                "2C61"
                                                "000004D2");
    model.parseInfo(reinterpret_cast<const quint8*>(info.constData()), QStringLiteral("TQ5V2"));
    // 12.34 V; lines Open, Stop, Off, Closed, Open, Stop; X19 Open; collective fault, LK3 on lines 1 and 3.
    const QByteArray status = QByteArray::fromHex("8A"
                                                  "3034"
                                                  "0E4E"
                                                  "00"
                                                  "0000"
                                                  "0200"
                                                  "0029");
    model.parseStatus(reinterpret_cast<const quint8*>(status.constData()));
    TQ5Configuration& c = *model.configuration();
    c.userName = QStringLiteral("Carla Config");
    c.programVersion = QStringLiteral("1.6.1");
    // The array needs its size before setBit(). Bit 4 is the box that statusPageValues() expects
    // ticked for KNX; the clear bits leave LON empty.
    c.coreBits = QBitArray(6);
    c.coreBits.setBit(4);
    c.controls[0].drivelineStopTime = 4500;
    c.controls[1].drivelineStopTime = 9000;
    c.controls[4].drivelineStopTime = 30000;
    c.controls[5].drivelineStopTime = 4599;
    c.controls[0].autoCloseTime = 3600;
    c.controls[2].drivelineOffTime = 123;
    c.controls[3].startStop = true;
    c.switchers[0].bits.setBit(0);
    c.switchers[0].bits.setBit(5);
    // The top bit is set beside the percentage, making the byte 168. The page must still show 40
    // %, so only the low seven bits may be printed.
    c.switchers[0].percent = 0x80 | 40;
    c.switchers[1].percent = 75;
}

} // namespace

class tst_TQ5Report : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void statusPageValues();
    void drivelinePageValues_data();
    void drivelinePageValues();
    void switchInputPage();
    void coverNamesUserAndAuthor();

private:
    QString write(bool intelligent, const QString& name);
    QString page(const QString& path, int number);
    // Removes itself and the PDFs in it when the test object is destroyed, so a path from write()
    // stays valid for the whole run.
    QTemporaryDir mDir;
};

void tst_TQ5Report::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Clock::setSource([]() { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); });
    // Has to be stored before a report is printed: coverNamesUserAndAuthor() looks for this name
    // as the signed-in user.
    QSettings().setValue(TQ5Report::userSetting, QStringLiteral("Sam Signed"));
}

// Returns the path of the finished PDF, or an empty string if the report did not signal success
// exactly once. The cover and the model are declared before the report, which holds pointers to
// them, so they outlive it.
QString tst_TQ5Report::write(bool intelligent, const QString& name)
{
    MetaDataModel cover(nullptr);
    cover.setProject(QStringLiteral("Harbour Hall"));
    TQ5Model model;
    fill(model);
    TQ5Report report(&cover, &model, intelligent);
    // The spy must exist before create(). No event loop runs afterwards, so finished has to arrive
    // before create() returns.
    QSignalSpy finished(&report, &BaseReport::finished);
    const QString path = mDir.filePath(name);
    report.create(path);
    return finished.count() == 1 && finished.at(0).at(0).toBool() ? path : QString();
}

QString tst_TQ5Report::page(const QString& path, int number)
{
    // Equal first and last page numbers select one page, and "-" sends the text to standard
    // output. The -layout option keeps a label and its value on one line, which the patterns rely
    // on.
    return run("pdftotext", { "-f", QString::number(number), "-l", QString::number(number), "-layout", path, "-" });
}

void tst_TQ5Report::pages_data()
{
    QTest::addColumn<bool>("intelligent");
    QTest::addColumn<int>("pages");
    QTest::newRow("standard") << false << 3;
    // fill() gives both rows the same model, so the flag passed to the report alone decides
    // whether the fourth page is printed.
    QTest::newRow("intelligent") << true << 4;
}

void tst_TQ5Report::pages()
{
    QFETCH(bool, intelligent);
    QFETCH(int, pages);

    const QString path = write(intelligent, QStringLiteral("pages.pdf"));
    QVERIFY(!path.isEmpty());
    const QString info = run("pdfinfo", { path });
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Tevarin TQ5-Report")), qPrintable(info));
    // The line break in the pattern keeps an expected 3 from matching a count such as 30.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
    QVERIFY(info.contains("(A4)"));
    for (int n = 1; n <= pages; ++n) {
        QVERIFY(page(path, n).contains(QStringLiteral("#page %1 #from %2").arg(n).arg(pages)));
    }
    QVERIFY(page(path, 2).contains("Harbour Hall - #Status"));
    QVERIFY(page(path, 3).contains("Harbour Hall - #Controls"));
    if (intelligent) {
        QVERIFY(page(path, 4).contains("Harbour Hall - #Switchers"));
    }
}

void tst_TQ5Report::statusPageValues()
{
    const QString path = write(false, QStringLiteral("status.pdf"));
    const QString text = page(path, 2);
    QVERIFY2(text.contains(QRegularExpression("#SerialNumber\\s+1234\\s")), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression("#Product\\s+TQ5V2")));
    QVERIFY(text.contains(QRegularExpression("#Version\\s+2.1.3")));
    QVERIFY(text.contains(QRegularExpression("#Date\\s+2022-03-01")));
    QVERIFY(text.contains(QRegularExpression("#OperatingMode\\s+#StandardMode")));
    QVERIFY2(text.contains(QRegularExpression("#LON\\s+\\[ +\\]")), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression("#KNX\\s+\\[x\\]")));
    // The model holds 12.34 V; the page shows one decimal.
    QVERIFY(text.contains(QRegularExpression("#Voltage\\s+12.3 V")));
    QVERIFY(text.contains(QRegularExpression("#CompositeError\\s+\\[x\\]")));
    QVERIFY(text.contains(QRegularExpression("#BusError\\s+\\[ +\\]")));
    QVERIFY(text.contains(QRegularExpression("#LK3Errors\\s+L1 L3")));
    QVERIFY(text.contains(QRegularExpression("X19\\s+#Open")));
    QVERIFY(text.contains(QRegularExpression("X7\\s+#Off")));
    QVERIFY(text.contains(QRegularExpression("#Driveline 2\\s+#Stop")));
    QVERIFY(text.contains(QRegularExpression("#Driveline 4\\s+#Closed")));
}

void tst_TQ5Report::drivelinePageValues_data()
{
    QTest::addColumn<bool>("intelligent");
    QTest::newRow("standard") << false;
    QTest::newRow("intelligent") << true;
}

void tst_TQ5Report::drivelinePageValues()
{
    QFETCH(bool, intelligent);

    const QString text = page(write(intelligent, QStringLiteral("lines.pdf")), 3);
    for (int k = 1; k <= 6; ++k) {
        QVERIFY2(text.contains(QStringLiteral("#Control %1").arg(k)), qPrintable(text));
    }
    // Stop times print in whole seconds, as the drive-line view edits them: 45 s and 90 s keep their seconds, a
    // fraction of a second is dropped as the view drops it, and nothing prints in minutes (pdftotext may drop the
    // blank before the unit of a short value).
    const QRegularExpression stopTimes("#DriveStopTime\\s+(\\d+) ?([a-z]+)");
    // Collects the stop times in the order of the page text, so the comparison checks each value's
    // line as well as the value. Number and unit are joined again with one blank, whether or not
    // pdftotext kept it.
    QStringList printed;
    for (auto match = stopTimes.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        printed << found.captured(1) + QLatin1Char(' ') + found.captured(2);
    }
    QCOMPARE(printed, QStringList({ "45 s", "90 s", "0 s", "0 s", "300 s", "45 s" }));
    QVERIFY2(!text.contains(QRegularExpression("\\bmin\\b")), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression("#AutoCloseTime\\s+3600 s")));
    QVERIFY(text.contains(QRegularExpression("#StartStop\\s+\\[x\\]")));
    QCOMPARE(text.count("#VentilationDisabled"), 6);
    // The off time is printed once per line in the standard report and left out of the intelligent
    // one.
    QCOMPARE(text.count("#DriveOffTime"), intelligent ? 0 : 6);
    if (!intelligent) {
        QVERIFY(text.contains(QRegularExpression("#DriveOffTime\\s+123 s")));
    }
}

void tst_TQ5Report::switchInputPage()
{
    const QString path = write(true, QStringLiteral("inputs.pdf"));
    const QString text = page(path, 4);
    // The first pair: clamp X7, terminal 32 at 40 % acting on lines 1 and 6, terminal 33 at 75 %
    // (pdftotext gives two blanks in a row as one).
    const QRegularExpression first("X7\\s+32\\s+\\[x\\](\\s+\\[ +\\]){4}\\s+\\[x\\]\\s+40\\s*%");
    QVERIFY2(text.contains(first), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression("\\n\\s*33(\\s+\\[ +\\]){6}\\s+75\\s*%")));
    // Pairs X8 to X18 were not filled, so they print six empty boxes and 0 %. Together with X7
    // that makes the 12 terminals numbered 32 counted below.
    for (int pin = 8; pin <= 18; ++pin) {
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("X%1\\s+32(\\s+\\[ +\\]){6}\\s+0\\s*%").arg(pin))));
    }
    QCOMPARE(text.count(QRegularExpression("\\b32\\b")), 12);
    QVERIFY(page(write(false, QStringLiteral("standard.pdf")), 3).count(QRegularExpression("\\b32\\b")) == 0);
}

void tst_TQ5Report::coverNamesUserAndAuthor()
{
    const QString text = page(write(false, QStringLiteral("cover.pdf")), 1);
    QVERIFY2(text.contains(QRegularExpression("#userSignedIn\\s+Sam Signed")), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression("#ConfigurationAuthor\\s+Carla Config")));
    QVERIFY(!text.contains("#customer"));
    QVERIFY(text.contains("#versionNo: 1.6.1"));
}

// The report test runs with a GUI application object. The moc output has to be included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_TQ5Report)
#include "tst_TQ5Report.moc"
