/*
 * Checks the two-column report from outside: a sample report is written to a real PDF in a
 * temporary folder, and the tools pdfinfo and pdftotext read back its title, page size and text.
 * The sample also records how far drawBlock() moved the drawing position, so that spacing can be
 * checked as numbers. create() emits its signals before it returns, so spies set up beforehand
 * hold the outcome right after the call. Expected texts starting with # are untranslated keys,
 * seen while no translator is installed.
 */
#include "base/Clock.h"
#include "report/MetaDataModel.h"
#include "tq5/TwoColumnsReport.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// A concrete report of two pages: a few rows in both columns, blocks of one and of three lines.
class SampleReport : public TwoColumnsReport
{
public:
    explicit SampleReport(MetaDataModel* coverSheet)
        : TwoColumnsReport(coverSheet)
    {
        setTitle(QStringLiteral("Sample TQ5 report"));
        setVersionText(QStringLiteral("1.6.1"));
        setSignedInUser(signedIn);
        // The total is printed as given, not counted: the cover and the one newPage() in
        // drawContent() make two.
        setPageTotal(2);
    }

    void drawContent() override
    {
        newPage(QStringLiteral("Second page"), 0);
        drawColumnHeading(1, QStringLiteral("Left heading"), false);
        drawLeftRow(1, QStringLiteral("Stop time"), valueText(QStringLiteral("25"), mSecondUnit));
        drawRightRow(1, QStringLiteral("Supply"), valueText(QStringLiteral("24.5"), mVoltUnit));
        drawLeftRow(2, QStringLiteral("Start-stop"), checkBoxText(true));
        advance(750);
        const int before = y();
        drawBlock(QStringLiteral("One line"), QStringLiteral("short"));
        oneLineAdvance = y() - before;
        int mark = y();
        drawBlock(QStringLiteral("Two lines"), QStringLiteral("first\nsecond"));
        twoLineAdvance = y() - mark;
        mark = y();
        drawBlock(QStringLiteral("Three lines"), QStringLiteral("first\nsecond\nthird"));
        threeLineAdvance = y() - mark;
        mark = y();
        drawBlock(QStringLiteral("Wrapped"), longText());
        wrappedAdvance = y() - mark;
    }

    static QString longText()
    {
        // Words of a fixed pattern; long enough for about three lines of the printable width.
        QStringList words;
        // Sixty items of 18 characters, joined by blanks: 60 * 18 + 59 = 1139 characters.
        // threeLineBlockAdvancesThreeLines() rebuilds the same pattern to find each item, so both
        // must change together.
        for (int i = 0; i < 60; ++i) {
            words << QStringLiteral("word%1").arg(i, 2, 10, QChar('0')) + QStringLiteral(" lorem ipsum");
        }
        return words.join(QLatin1Char(' '));
    }

    QString signedIn = QStringLiteral("Anna Admin");
    int oneLineAdvance = 0;
    int twoLineAdvance = 0;
    int threeLineAdvance = 0;
    int wrappedAdvance = 0;
};

// Gives the program's standard output, or an empty string when it cannot start or runs longer than
// 30 seconds. A check that a text is absent passes on an empty string, so callers first check for
// a text that must be there.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class tst_TwoColumnsReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void columns_data();
    void columns();
    void smallTexts();
    void writesTwoA4Pages();
    void coverPageShowsOnlyFilledBlocks();
    void threeLineBlockAdvancesThreeLines();
    void secondRunReplacesTheFile();
    void failures();

private:
    QTemporaryDir mDir;
};

void tst_TwoColumnsReport::initTestCase()
{
    // Reports take their creation time from this clock when they are constructed, so the fixed
    // time must be in place before the first one; the footer check relies on it.
    Clock::setSource([]() { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); });
}

// The two widths share 4462 units: the value gets the ratio's part cut to a whole number, the
// label the rest. For 0.25, 1115.5 becomes 1115 and the label gets 3347. The left value starts 50
// units after the label's width (3397), the right one 4862 further on (8259).
void tst_TwoColumnsReport::columns_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("rightX");
    QTest::newRow("half") << 0.5f << 2231 << 2231 << 2281 << 7143;
    QTest::newRow("quarter") << 0.25f << 1115 << 3347 << 3397 << 8259;
    QTest::newRow("back to a fifth") << 0.2f << 892 << 3570 << 3620 << 8482;
}

void tst_TwoColumnsReport::columns()
{
    QFETCH(float, ratio);
    QFETCH(int, value);
    QFETCH(int, label);
    QFETCH(int, leftX);
    QFETCH(int, rightX);

    MetaDataModel cover(nullptr);
    SampleReport report(&cover);
    QCOMPARE(report.valueWidth(), 892);
    QCOMPARE(report.labelWidth(), 3570);
    // Moves away from the starting widths first, so that the row for a fifth shows a real change
    // back to 892 and not the untouched default.
    report.setValueRatio(0.5f);
    report.setValueRatio(ratio);
    QCOMPARE(report.valueWidth(), value);
    QCOMPARE(report.labelWidth(), label);
    QCOMPARE(report.leftValueX(), leftX);
    QCOMPARE(report.rightValueX(), rightX);
    QCOMPARE(report.contentWidth(), 4312);
}

void tst_TwoColumnsReport::smallTexts()
{
    MetaDataModel cover(nullptr);
    SampleReport report(&cover);
    QCOMPARE(report.checkBoxText(false), QStringLiteral("[  ]"));
    QCOMPARE(report.checkBoxText(false).size(), 4);
    QCOMPARE(report.checkBoxText(true), QStringLiteral("[x]"));
    QCOMPARE(BaseReport::valueText("12", "s"), QStringLiteral("12 s"));
    QCOMPARE(BaseReport::valueText("12"), QStringLiteral("12"));
}

void tst_TwoColumnsReport::writesTwoA4Pages()
{
    MetaDataModel cover(nullptr);
    cover.setProject(QStringLiteral("Harbour Hall"));
    SampleReport report(&cover);
    QSignalSpy finished(&report, &BaseReport::finished);
    QSignalSpy status(&report, &BaseReport::newStatusMessage);
    const QString path = mDir.filePath("two.pdf");
    report.create(path);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).toString(), path);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("#ReportFinished"));

    const QString info = run("pdfinfo", { path });
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Sample TQ5 report")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2")), qPrintable(info));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));

    const QString page1 = run("pdftotext", { "-f", "1", "-l", "1", "-layout", path, "-" });
    const QString page2 = run("pdftotext", { "-f", "2", "-l", "2", "-layout", path, "-" });
    QVERIFY2(page1.contains("Harbour Hall"), qPrintable(page1));
    QVERIFY(page1.contains("Anna Admin"));
    // The cover counts as page 1; newPage() raises the number before it draws the footer of the
    // next page.
    QVERIFY(page1.contains("#page 1 #from 2"));
    QVERIFY(page2.contains("#page 2 #from 2"));
    QVERIFY(page2.contains("#versionNo: 1.6.1"));
    // The same default locale and short formats as in the report's constructor, so the expected
    // text follows the machine's settings.
    const QLocale locale;
    QVERIFY2(page2.contains(QStringLiteral("#createdOn: %1 %2")
                                .arg(locale.toString(QDate(2026, 12, 14), QLocale::ShortFormat),
                                    locale.toString(QTime(9, 30), QLocale::ShortFormat))),
        qPrintable(page2));
    QVERIFY(page2.contains("Second page"));
    QVERIFY(page2.contains(QRegularExpression("Stop time\\s+25 s")));
    QVERIFY(page2.contains(QRegularExpression("Supply\\s+24.5 V")));
    QVERIFY(page2.contains(QRegularExpression("Start-stop\\s+\\[x\\]")));
}

void tst_TwoColumnsReport::coverPageShowsOnlyFilledBlocks()
{
    QTranslator english;
    // The checks below look for English words, so a missing translation file must stop the test
    // here; #constructor, for example, is expected as Contractor.
    QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
    QCoreApplication::installTranslator(&english);

    MetaDataModel cover(nullptr);
    SampleReport empty(&cover);
    empty.signedIn.clear();
    const QString emptyPath = mDir.filePath("empty.pdf");
    empty.create(emptyPath);
    const QString emptyText = run("pdftotext", { "-f", "1", "-l", "1", emptyPath, "-" });
    // This check also shows that pdftotext gave a text: the two absence checks after it would pass
    // on an empty one.
    QVERIFY2(emptyText.contains("Signed-in user"), qPrintable(emptyText));
    QVERIFY(!emptyText.contains("Customer"));
    QVERIFY(!emptyText.contains("Service date"));

    cover.setCustomer(QStringLiteral("Port Authority"));
    cover.setConstructor(QStringLiteral("Builders Ltd"));
    cover.setObject(QStringLiteral("North wing"));
    cover.setServiceDate(QStringLiteral("2026-12-01"));
    cover.setServiceRepresentative(QStringLiteral("Ben Service"));
    SampleReport full(&cover);
    const QString fullPath = mDir.filePath("full.pdf");
    full.create(fullPath);
    const QString text = run("pdftotext", { "-f", "1", "-l", "1", fullPath, "-" });
    const QStringList order { "Signed-in user", "Anna Admin", "Customer", "Port Authority", "Contractor",
        "Builders Ltd", "Building", "North wing", "Service date", "2026-12-01", "Service representative",
        "Ben Service" };
    // Each search starts after the end of the previous hit, so a part that stands only earlier on
    // the page counts as missing.
    int at = 0;
    for (const QString& part : order) {
        const int found = text.indexOf(part, at);
        QVERIFY2(found >= 0, qPrintable(part + " missing or out of order in: " + text));
        at = found + part.size();
    }
    // Later tests expect the bare keys again, such as #OpenFileError.
    QCoreApplication::removeTranslator(&english);
}

void tst_TwoColumnsReport::threeLineBlockAdvancesThreeLines()
{
    MetaDataModel cover(nullptr);
    SampleReport report(&cover);
    const QString path = mDir.filePath("blocks.pdf");
    report.create(path);
    // 250 for the title, the text's height, 500 after it; each further line adds the same line spacing.
    const int oneLine = report.oneLineAdvance - 750;
    // For example, if one line is 150 high and two lines are 330 high, spacing is 180, and three
    // lines must be 150 + 2 * 180 = 510 high.
    const int spacing = report.twoLineAdvance - 750 - oneLine;
    // A spacing above zero also keeps the remainder further down from dividing by zero.
    QVERIFY(oneLine > 0 && spacing > 0);
    QCOMPARE(report.threeLineAdvance - 750, oneLine + 2 * spacing);
    // The long text wraps onto several lines, each a line spacing below the one before.
    const int wrapped = report.wrappedAdvance - 750 - oneLine;
    // Two spacings beyond the first line mean at least three lines.
    QVERIFY(wrapped >= 2 * spacing);
    QCOMPARE(wrapped % spacing, 0);
    // Every word stays on the page: wrapping keeps inside the printable width.
    const QString text = run("pdftotext", { "-f", "2", "-l", "2", path, "-" }).simplified();
    // simplified() has turned the line breaks into single blanks, so an item split between two
    // lines is still found.
    for (int i = 0; i < 60; ++i) {
        QVERIFY2(text.contains(QStringLiteral("word%1 lorem ipsum").arg(i, 2, 10, QChar('0'))), qPrintable(text));
    }
}

void tst_TwoColumnsReport::secondRunReplacesTheFile()
{
    const QString path = mDir.filePath("again.pdf");
    MetaDataModel cover(nullptr);
    cover.setProject(QStringLiteral("First run"));
    SampleReport first(&cover);
    first.create(path);
    // The first report copied the project name when it was constructed; the second needs the new
    // name before its constructor runs.
    cover.setProject(QStringLiteral("Second run"));
    SampleReport second(&cover);
    QSignalSpy finished(&second, &BaseReport::finished);
    second.create(path);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    const QString text = run("pdftotext", { path, "-" });
    QVERIFY(text.contains("Second run"));
    QVERIFY(!text.contains("First run"));
}

void tst_TwoColumnsReport::failures()
{
    MetaDataModel cover(nullptr);
    SampleReport report(&cover);
    QSignalSpy finished(&report, &BaseReport::finished);
    QSignalSpy status(&report, &BaseReport::newStatusMessage);
    // There is no old file to remove here, so the run gets as far as opening the new one, which
    // fails in a missing folder.
    const QString path = mDir.filePath("no/such/folder/r.pdf");
    report.create(path);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("#OpenFileError"));

    // A file that cannot be removed (its folder is read-only) stays as it was.
    QTemporaryDir locked;
    const QString kept = locked.filePath("kept.pdf");
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old report");
    file.close();
    // On Unix, removing a file needs write permission on its folder, not on the file; execute
    // permission stays, so that the file can still be reached by its path.
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Tries the removal itself, since an administrator account may ignore the permissions.
    if (QFile::remove(kept)) {
        QSKIP("this user may remove files from read-only folders");
    }
    SampleReport second(&cover);
    QSignalSpy finished2(&second, &BaseReport::finished);
    QSignalSpy status2(&second, &BaseReport::newStatusMessage);
    second.create(kept);
    // Given back before the checks, since a failing check leaves the function at once and the
    // temporary folder could then not be cleared.
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(finished2.count(), 1);
    QCOMPARE(finished2.at(0).at(0).toBool(), false);
    QCOMPARE(status2.at(0).at(0).toString(), QStringLiteral("#DeleteFileError"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old report"));
}

// The report draws text with QFont and QPainter, which need a GUI application object; this main
// creates the application before the tests run.
QTEST_MAIN(tst_TwoColumnsReport)
#include "tst_TwoColumnsReport.moc"
