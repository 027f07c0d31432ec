#include "ReportTestSupport.h"
#include "base/AppConstants.h"
#include "base/Clock.h"
#include "base/ReportTextDictionary.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace ReportTestSupport;
using M = StandardModuleModel;

// The report engine end to end: units in CAN-id order, the cover sheet, the page frame with a footer total that
// matches the file, and a report that cannot be written.
class TestPrintManager : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    static QDateTime fixedNow() { return QDateTime(QDate(2026, 3, 9), QTime(14, 5)); }

    struct Result
    {
        bool ok = false;
        QString file;
        QStringList statusLines;
    };

    Result write(const QString& path, MetaDataModel* meta, const QVector<QSharedPointer<Configuration>>& units,
        const QHash<char, QHash<char, QVariantMap>>& liveData = {})
    {
        PrintManager manager(path, meta, true);
        QSignalSpy finished(&manager, &PrintManager::finished);
        QSignalSpy status(&manager, &PrintManager::newStatusMessage);
        manager.createReport(units, liveData);
        Result result;
        if (finished.size() == 1) {
            result.ok = finished.at(0).at(0).toBool();
            result.file = finished.at(0).at(1).toString();
        }
        for (const auto& line : status) {
            result.statusLines << line.at(0).toString();
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("settings"));
        Clock::setSource(fixedNow);
    }

    void cleanupTestCase() { Clock::setSource({}); }

    void unitsInCanIdOrderWithTheRealPageTotal()
    {
        Language english("en");
        Installation installation;
        installation.addUnit(3, "Drei", { M::CM, M::DM });
        installation.addUnit(1, "Eins", { M::CM });
        installation.addUnit(2, QString(), { M::CM, M::SM, M::DM });
        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        const QString path = folder.filePath("order.pdf");
        const Result result
            = write(path, &meta, { installation.document(3), installation.document(1), installation.document(2) });
        QVERIFY(result.ok);
        QCOMPARE(result.file, path);

        QCOMPARE(result.statusLines,
            QStringList({ "Sort configurations", "Set title", "Calculate page number", "Fill cover sheet",
                "Write module structure", "Write module data 1", "Write data points 1", "Write module data 2",
                "Write data points 2", "Write module data 3", "Write data points 3", "Write event groups" }));

        const QString info = pdfInfo(path);
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Tevarin KLV5200-Report")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595[.0-9]* x 84[12][.0-9]* pts \\(A4\\)")),
            qPrintable(info));

        const QStringList pages = pdfPageTexts(path);
        const int total = pages.size();
        // Cover, overview, a page per module (4 + 3 + 5) and the default groups' pages.
        QVERIFY2(total >= 14, qPrintable(QString::number(total)));
        const ReportTextDictionary dictionary;
        for (int n = 1; n <= total; ++n) {
            const QString footer = QStringLiteral("%1 %2 %3 %4")
                                       .arg(dictionary.text("page"))
                                       .arg(n)
                                       .arg(dictionary.text("from"))
                                       .arg(total);
            QVERIFY2(pages.at(n - 1).contains(footer), qPrintable(footer + "\n" + pages.at(n - 1)));
            QVERIFY(pages.at(n - 1).contains(dictionary.text("createdOn") + ": 09.03.2026 14:05"));
            QVERIFY(pages.at(n - 1).contains(dictionary.text("versionNo") + ": " + AppConstants::applicationVersion));
        }
        QVERIFY(pages.at(0).contains("Tower A - Configuration Report"));
        QVERIFY(pages.at(1).contains("Tower A - Configuration Overview"));

        // The module pages follow one another unit by unit: 1, then 2, then 3; an unnamed unit is a "Controlunit".
        const QStringList titles = { "Tower A - Eins (1)", "Tower A - Controlunit (2)", "Tower A - Drei (3)" };
        int unitOfPreviousPage = 0;
        for (int n = 3; n <= total; ++n) {
            for (int unit = 0; unit < 3; ++unit) {
                if (pages.at(n - 1).contains(titles.at(unit))) {
                    QVERIFY2(unit >= unitOfPreviousPage, qPrintable(pages.at(n - 1)));
                    unitOfPreviousPage = unit;
                }
            }
        }
        QCOMPARE(unitOfPreviousPage, 2);
        QCOMPARE(pages.filter(titles.at(0)).size(), 3);
        QCOMPARE(pages.filter(titles.at(1)).size(), 5);
        QCOMPARE(pages.filter(titles.at(2)).size(), 4);
    }

    // The footer's date and time are those of the moment its page is drawn: while the clock moves on during the
    // report, the later pages show the later minute, and after midnight the next day.
    void footerTimeOfEachPage_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("stepSeconds");
        QTest::newRow("across a minute") << QDateTime(QDate(2026, 3, 9), QTime(14, 5, 40)) << 20;
        QTest::newRow("across midnight") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 10)) << 25;
    }

    void footerTimeOfEachPage()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, stepSeconds);
        Language english("en");
        Installation installation;
        installation.addUnit(1, "Eins", { M::CM, M::DM });
        MetaDataModel meta(nullptr);
        const QString path = folder.filePath("clock.pdf");
        // The clock is read once for each page's footer, and each reading finds it a step further on.
        auto readings = std::make_shared<int>(0);
        Clock::setSource([readings, start, stepSeconds] { return start.addSecs(qint64((*readings)++) * stepSeconds); });
        const auto fixedAgain = qScopeGuard([] { Clock::setSource(fixedNow); });
        QVERIFY(write(path, &meta, { installation.document(1) }).ok);

        const QStringList pages = pdfPageTexts(path);
        QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
        const ReportTextDictionary dictionary;
        for (int n = 1; n <= pages.size(); ++n) {
            const QDateTime taken = start.addSecs(qint64(n - 1) * stepSeconds);
            const QString footer
                = dictionary.text("createdOn") + ": " + taken.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
            QVERIFY2(pages.at(n - 1).contains(footer), qPrintable(footer + "\n" + pages.at(n - 1)));
        }
    }

    // Every unit is printed: a lone unit whose CAN id is not 0 or 1, and two units with the same CAN id in their
    // given order.
    void everyUnitIsPrinted()
    {
        Language english("en");
        Installation installation;
        installation.addUnit(2, "Zwei", { M::CM });
        installation.addUnit(5, "Fuenf", { M::CM });
        MetaDataModel meta(nullptr);
        const QString path = folder.filePath("lone.pdf");
        QVERIFY(write(path, &meta, { installation.document(2) }).ok);
        QString all = pdfPageTexts(path).join('\f');
        QCOMPARE(all.count(" - Zwei (2) - "), 3);

        auto second = installation.document(5);
        auto first = installation.document(2);
        QVERIFY(write(path, &meta, { second, first, second }).ok);
        const QStringList pages = pdfPageTexts(path);
        QCOMPARE(pages.filter(" - Fuenf (5) - ").size(), 6);
        QVERIFY(pages.join('\f').indexOf(" - Zwei (2) - ") < pages.join('\f').indexOf(" - Fuenf (5) - "));
    }

    // A control unit is named in the report as the views name it, in the report's language: the internal name a unit
    // read from its parameters holds, a default name of another language and an emptied name all print as the default
    // name ("Controlunit" in English, "Zentrale" in German), a user's name as stored. The unit titles keep their form
    // "Name (1)", the overview its "Name 1", the control unit's page its display name, and the group pages label the
    // unit's members "Name (1) - ".
    void unitNamesFollowTheViews_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("printed");
        // The control unit's page title ends in its display name: an emptied name's carries the CAN id.
        QTest::addColumn<QString>("pageName");
        for (const QString& language : { QStringLiteral("en"), QStringLiteral("de") }) {
            const QString word = language == QLatin1String("en") ? "Controlunit" : "Zentrale";
            const QByteArray tag = language.toLatin1();
            QTest::newRow(tag + ", internal name") << language << "ControlUnit" << word << word;
            QTest::newRow(tag + ", emptied name") << language << "" << word << word + " 1";
            QTest::newRow(tag + ", a user's name") << language << "Stair North"
                                                   << "Stair North"
                                                   << "Stair North";
        }
        QTest::newRow("en, the German default name") << "en"
                                                     << "Zentrale"
                                                     << "Controlunit"
                                                     << "Controlunit";
        QTest::newRow("de, the English default name") << "de"
                                                      << "Controlunit"
                                                      << "Zentrale"
                                                      << "Zentrale";
        QTest::newRow("de, a user's name holding a default") << "de"
                                                             << "Zentrale Nord"
                                                             << "Zentrale Nord"
                                                             << "Zentrale Nord";
    }

    void unitNamesFollowTheViews()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, printed);
        QFETCH(QString, pageName);
        Language catalogue(language.toLatin1().constData());
        Installation installation;
        installation.addUnit(1, "Vorher", { M::CM });
        installation.modules.getModule(1, 66)->setConfigItem(M::NAME, stored, false);
        auto group = installation.groups.createEventGroup(EventGroupModel::SHEV)->getModel();
        group->setName("RWA");
        group->addSensor(installation.modules.getModule(1, 0)->getSensor(
            EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        const QString path = folder.filePath("names.pdf");
        QVERIFY(write(path, &meta, { installation.document(1) }).ok);
        const QString all = pdfPageTexts(path).join('\f');

        QVERIFY2(all.contains("Tower A - " + printed + " (1) - " + pageName + "\n"), qPrintable(all));
        QVERIFY2(all.contains(printed + " 1\n"), qPrintable(all));
        QVERIFY2(all.contains(printed + " (1) - " + QCoreApplication::translate("QTranslator", "#Sensors")),
            qPrintable(all));
        // No other spelling of the unit stands beside it.
        for (const QString& other : { "ControlUnit", "Control unit", "Steuerzentrale", "Controlunit", "Zentrale" }) {
            if (!printed.contains(other) && !pageName.contains(other)) {
                QVERIFY2(!all.contains(other), qPrintable(other + "\n" + all));
            }
        }
    }

    void coverSheetBlocks_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("shownLabels");
        QTest::addColumn<QStringList>("hiddenLabels");
        const QStringList all
            = { "customerData", "constructorData", "objectData", "serviceDate", "serviceRepresentative" };
        QTest::newRow("project only, no user")
            << QString() << QStringList({ "", "", "", "", "" }) << QStringList({ "userSignedIn" }) << all;
        QTest::newRow("all filled") << "Hanna Berg"
                                    << QStringList({ "Stadtwerke Nord", "Elektro Sued GmbH", "Halle 4", "2026-03-09",
                                           "K. Lind" })
                                    << (QStringList({ "userSignedIn" }) + all) << QStringList();
        QTest::newRow("customer and date")
            << "Hanna Berg" << QStringList({ "Stadtwerke Nord", "", "", "2026-03-09", "" })
            << QStringList({ "userSignedIn", "customerData", "serviceDate" })
            << QStringList({ "constructorData", "objectData", "serviceRepresentative" });
        QTest::newRow("markup stays text")
            << "<b>admin</b>" << QStringList({ "<i>Kunde</i> & Co", "", "", "", "" })
            << QStringList({ "userSignedIn", "customerData" }) << QStringList({ "serviceDate" });
    }

    void coverSheetBlocks()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, shownLabels);
        QFETCH(QStringList, hiddenLabels);
        Language english("en");
        QSettings settings;
        if (user.isEmpty()) {
            settings.remove(AppConstants::userNameKey);
        } else {
            settings.setValue(AppConstants::userNameKey, user);
        }
        settings.sync();

        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        meta.setCustomer(texts.at(0));
        meta.setConstructor(texts.at(1));
        meta.setObject(texts.at(2));
        meta.setServiceDate(texts.at(3));
        meta.setServiceRepresentative(texts.at(4));
        const QString path = folder.filePath("cover.pdf");
        PrintManager manager(path, &meta, true);
        // Later edits of the model do not reach a report already set up.
        meta.setProject("Changed");
        QSignalSpy finished(&manager, &PrintManager::finished);
        manager.createReport({}, {});
        QVERIFY(finished.at(0).at(0).toBool());

        const QString cover = pdfPageTexts(path).value(0);
        QVERIFY(cover.contains("Tower A - Configuration Report"));
        QVERIFY(!cover.contains("Changed"));
        const ReportTextDictionary dictionary;
        for (const QString& label : shownLabels) {
            QVERIFY2(cover.contains(dictionary.text(label)), qPrintable(label + "\n" + cover));
        }
        for (const QString& label : hiddenLabels) {
            QVERIFY2(!cover.contains(dictionary.text(label)), qPrintable(label + "\n" + cover));
        }
        for (const QString& text : texts + QStringList(user)) {
            QVERIFY2(cover.contains(text), qPrintable(text + "\n" + cover));
        }
        settings.remove(AppConstants::userNameKey);
    }

    // A customer text of several paragraphs wraps inside the page and pushes the next block below its last line.
    void longCoverTextWrapsInsideThePage()
    {
        Language english("en");
        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        QString customer;
        for (int paragraph = 1; paragraph <= 3; ++paragraph) {
            customer += QStringLiteral("Paragraph %1 ").arg(paragraph);
            for (int word = 0; word < 60; ++word) {
                customer += QStringLiteral("Lueftungsanlage%1 ").arg(word);
            }
            customer += '\n';
        }
        customer += QString(300, QChar('X'));
        meta.setCustomer(customer);
        meta.setObject("Halle 4");
        const QString path = folder.filePath("wrap.pdf");
        QVERIFY(write(path, &meta, {}).ok);

        const QString bbox = run("pdftotext", { "-bbox", "-f", "1", "-l", "1", path, "-" });
        const QRegularExpression word(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
        double lastCustomerY = 0;
        double objectLabelY = 0;
        int words = 0;
        for (auto m = word.globalMatch(bbox); m.hasNext();) {
            const auto match = m.next();
            ++words;
            QVERIFY2(match.captured(3).toDouble() <= 595.3, qPrintable(match.captured(5)));
            if (match.captured(5).startsWith("Lueftungsanlage") || match.captured(5).startsWith("XXX")) {
                lastCustomerY = qMax(lastCustomerY, match.captured(4).toDouble());
                // Nothing of the text runs into the footer (its rule stands at 13250 of 14031 units).
                QVERIFY(match.captured(4).toDouble() < 13250.0 / 1200 * 72);
            }
            if (match.captured(5) == "Halle") {
                objectLabelY = match.captured(2).toDouble();
            }
        }
        QVERIFY(words > 180);
        QVERIFY(objectLabelY > lastCustomerY);
    }

    // A cover sheet of two pages, from a long customer text or one read back from a unit, moves every following
    // page number on by one, and the footer's total is the file's page count.
    void longCoverSheetNumbersTheFollowingPages()
    {
        Language english("en");
        Installation installation;
        installation.addUnit(1, "Eins", { M::CM, M::DM });
        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        QString customer;
        for (int paragraph = 1; paragraph <= 12; ++paragraph) {
            for (int word = 0; word < 90; ++word) {
                customer += QStringLiteral("Kundenangabe%1 ").arg(word);
            }
            customer += '\n';
        }
        meta.setCustomer(customer);
        meta.setServiceDate("2026-03-09");
        const QString path = folder.filePath("long cover.pdf");
        QVERIFY(write(path, &meta, { installation.document(1) }).ok);

        const QStringList pages = pdfPageTexts(path);
        // The cover takes two pages; the overview is the third.
        QVERIFY2(pages.value(1).contains("Tower A - Configuration Report"), qPrintable(pages.value(1)));
        QVERIFY2(pages.value(2).contains("Tower A - Configuration Overview"), qPrintable(pages.value(2)));
        const ReportTextDictionary dictionary;
        const QString mismatch = footerMismatch(pages, dictionary.text("page"), dictionary.text("from"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The report goes to a temporary file beside the target; a write that fails leaves the older report in place.
    void failedWriteKeepsTheOlderReport()
    {
        const QString path = folder.filePath("kept.pdf");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older report");
        }
        Installation installation;
        installation.addUnit(1, "Eins", { M::CM, M::DM, M::DM, M::SM });
        MetaDataModel meta(nullptr);

        // Files may grow to 4 kB only: the report cannot be written completely.
        rlimit previous {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        limited.rlim_cur = 4096;
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const Result result = write(path, &meta, { installation.document(1) });
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!result.ok);
        QCOMPARE(result.file, path);
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older report"));
        QCOMPARE(QDir(folder.path()).entryList({ "kept.pdf*" }, QDir::Files), QStringList({ "kept.pdf" }));
    }

    void folderNotWritable()
    {
        if (geteuid() == 0) {
            QSKIP("permissions do not bind the superuser; the file-size test covers the failed write");
        }
        QTemporaryDir locked;
        const QString path = locked.filePath("report.pdf");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older report");
        }
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        MetaDataModel meta(nullptr);
        const Result result = write(path, &meta, {});
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result.ok);
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older report"));
    }

    // A file URL becomes its local path; a URL that names no local file is a failed report.
    void fileUrls()
    {
        MetaDataModel meta(nullptr);
        const QString path = folder.filePath("url report.pdf");
        PrintManager fromUrl(QUrl::fromLocalFile(path).toString(), &meta, false);
        QCOMPARE(fromUrl.getFilePath(), path);
        QSignalSpy finished(&fromUrl, &PrintManager::finished);
        fromUrl.createReport({}, {});
        QVERIFY(finished.at(0).at(0).toBool());
        QVERIFY(QFile::exists(path));

        PrintManager remote("http://127.0.0.1/report.pdf", &meta, false);
        QSignalSpy failed(&remote, &PrintManager::finished);
        remote.createReport({}, {});
        QCOMPARE(failed.size(), 1);
        QVERIFY(!failed.at(0).at(0).toBool());
    }
};

QTEST_MAIN(TestPrintManager)
#include "tst_PrintManager.moc"
