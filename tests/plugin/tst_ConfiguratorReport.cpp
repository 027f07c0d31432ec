// The report started from the views against a simulated installation of three units read over TCP: the cover texts
// stored on every unit, the live data collected, the PDF drawn at the last unit's answer; the report of a virtual
// unit and of the commissioning tool; the assembly instructions opened through the desktop services.
#include "ConfiguratorTestRig.h"
#include "PdfText.h"

#include "base/AppConstants.h"
#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "report/MetaDataModel.h"
#include "report/PrintManager.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

// Receives what the program hands to the desktop's viewer.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class tst_ConfiguratorReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        QVERIFY(mDir.isValid());
        mRig = std::make_unique<Rig>();
        mRig->simulateInstallation(3);
        QVERIFY(mRig->findUnit());
        QVERIFY(mRig->load());
        mPlugin = mRig->configurator.get();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &mViewer, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        mRig.reset();
    }

    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs); }

    void reportOfThreeUnits()
    {
        MetaDataModel* cover = mPlugin->getMetaDataModel();
        cover->setProject(QStringLiteral("Harbour Tower"));
        mRig->unit.clearRecords();
        const QString path = mDir.filePath(QStringLiteral("reports/three.pdf"));
        QDir().mkpath(mDir.filePath(QStringLiteral("reports")));
        const QString url = QUrl::fromLocalFile(path).toString();
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { url, false });
        QCOMPARE(texts(messages).value(0), QStringLiteral("#StartCreatingPDF"));
        QCOMPARE(statuses(status).value(0), MetaModule::REPORT_STARTED);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::REPORT_FINISHED), chainTimeoutMs * 2);
        QVERIFY(!statuses(status).contains(MetaModule::REPORT_FAILED));
        QVERIFY(texts(messages).contains(QStringLiteral("#GetLiveDatas")));
        QVERIFY(texts(messages).contains(QStringLiteral("#EndCreatingPDF")));

        // The same cover texts on each unit, written once each; only the project is filled in.
        QCOMPARE(writesOf(mRig->unit, "repMeta.txt"), (QList<int> { 1, 2, 3 }));
        const QByteArray expected(
            "{\"const\":\"\",\"cust\":\"\",\"date\":\"\",\"obj\":\"\",\"proN\":\"Harbour Tower\",\"repres\":\"\"}");
        for (int canId : { 1, 2, 3 }) {
            QCOMPARE(mRig->unit.file(canId, QStringLiteral("repMeta.txt")), expected);
        }
        // Every module of the three units was asked for its live values before the report was drawn.
        int modules = 0;
        for (int canId : { 1, 2, 3 }) {
            modules += ModuleManager::instance()->getModules(char(canId)).size();
        }
        QVERIFY(liveDataRequests(mRig->unit) >= modules - 3);

        QVERIFY(QFile::exists(path));
        QVERIFY(pdfText(path).contains(QStringLiteral("Harbour Tower")));
        QCOMPARE(mPlugin->getLastFilePath(),
            QUrl::fromLocalFile(mDir.filePath(QStringLiteral("reports"))).toString() + QLatin1Char('/'));
        QCOMPARE(mPlugin->getPrintManager()->getFilePath(), path);
    }

    // The cover texts come back from the first unit into the form's model.
    void coverTextsReadBack()
    {
        MetaDataModel* cover = mPlugin->getMetaDataModel();
        mRig->unit.setFile(1, QStringLiteral("repMeta.txt"),
            "{\"const\":\"Builder\",\"cust\":\"Port Authority\",\"date\":\"2026-03-14\",\"obj\":\"Pier "
            "4\",\"proN\":\"Harbour Tower\",\"repres\":\"J. Doe\"}");
        cover->setProject(QString());
        cover->setCustomer(QString());
        mPlugin->getReportMetaData();
        QTRY_COMPARE_WITH_TIMEOUT(cover->project(), QStringLiteral("Harbour Tower"), chainTimeoutMs);
        QCOMPARE(cover->customer(), QStringLiteral("Port Authority"));
        QCOMPARE(cover->constructor(), QStringLiteral("Builder"));
        QCOMPARE(cover->object(), QStringLiteral("Pier 4"));
        QCOMPARE(cover->serviceDate(), QStringLiteral("2026-03-14"));
        QCOMPARE(cover->serviceRepresentative(), QStringLiteral("J. Doe"));
    }

    // A virtual unit has nothing stored and nothing live: the report is drawn at once. A place that is no local
    // file ends the report as failed.
    void reportWithoutUnitData_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        // The file the report is written to: the name as chosen, with ".pdf" when it was typed without it.
        QTest::addColumn<QString>("written");
        const auto url = [this](const char* name) { return QUrl::fromLocalFile(mDir.filePath(name)).toString(); };
        QTest::newRow("local file") << url("virtual.pdf") << true << mDir.filePath(QStringLiteral("virtual.pdf"));
        QTest::newRow("name without extension")
            << url("report1") << true << mDir.filePath(QStringLiteral("report1.pdf"));
        QTest::newRow("extension in capitals") << url("r.PDF") << true << mDir.filePath(QStringLiteral("r.PDF"));
        QTest::newRow("no local file") << QStringLiteral("virtual.pdf") << false << QString();
    }

    void reportWithoutUnitData()
    {
        QFETCH(QString, url);
        QFETCH(bool, ok);
        QFETCH(QString, written);
        mRig->unit.clearRecords();
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { url, true });
        const MetaModule::Status end = ok ? MetaModule::REPORT_FINISHED : MetaModule::REPORT_FAILED;
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(end), chainTimeoutMs);
        QVERIFY(texts(messages).contains(ok ? QStringLiteral("#EndCreatingPDF") : QStringLiteral("#ErrorCreatingPDF")));
        QTest::qWait(300);
        QVERIFY(writesOf(mRig->unit, "repMeta.txt").isEmpty());
        QCOMPARE(liveDataRequests(mRig->unit), 0);
        if (ok) {
            QVERIFY2(QFile::exists(written), qPrintable(QDir(mDir.path()).entryList(QDir::Files).join(' ')));
            QVERIFY(pdfText(written).contains(QStringLiteral("Stair North")));
            QVERIFY(!QFile::exists(mDir.filePath(QStringLiteral("report1"))));
        }
    }

    // The commissioning tool's documentation as its page sends it: the report (live data read, no cover texts on the
    // units) and the configuration file go to the tool's own folder, made when it is missing; the technician's choice
    // then takes both under one name and nothing stays behind. A second run that the technician leaves without taking
    // its results leaves nothing either.
    void commissioningToolDocumentation()
    {
        const QString pdf = FileManager::temporaryFilesFolder() + QStringLiteral("/Report.pdf");
        const QString q7 = FileManager::temporaryFilesFolder() + QStringLiteral("/Report.Q7");
        QVERIFY(QDir(FileManager::temporaryFilesFolder()).removeRecursively());
        // The next file dialog starts in the last folder the user chose, never in the tool's own hidden one.
        const QString before = QUrl::fromLocalFile(mDir.path()).toString() + QLatin1Char('/');
        FileManager::rememberFolder(before + QStringLiteral("earlier.Q7"));
        mRig->unit.clearRecords();
        QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
        QSignalSpy popups(mPlugin, &Configurator::messageSend);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_CREATE_PDF_REPORT, QVariant());
        QCOMPARE(statuses(status).value(0), MetaModule::REPORT_STARTED);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::REPORT_FINISHED), chainTimeoutMs * 2);
        QVERIFY(writesOf(mRig->unit, "repMeta.txt").isEmpty());
        QVERIFY(liveDataRequests(mRig->unit) > 0);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE, QVariant());
        QCOMPARE(statuses(status).last(), MetaModule::SAVING_TO_FILE_SUCCESS);
        QCOMPARE(mPlugin->getLastFilePath(), before);

        QDir().mkpath(mDir.filePath(QStringLiteral("results")));
        const QString chosen = mDir.filePath(QStringLiteral("results/FA-4711"));
        mPlugin->uiEventHappened(TvEvents::MOVE_FILES, QUrl::fromLocalFile(chosen + QStringLiteral(".pdf")).toString());
        QVERIFY2(pdfText(chosen + QStringLiteral(".pdf")).contains(QStringLiteral("Stair North")),
            qPrintable(pdfText(chosen + QStringLiteral(".pdf"))));
        const QVariantMap saved
            = FileManager::readSavedMap(QUrl::fromLocalFile(chosen + QStringLiteral(".Q7")).toString());
        QCOMPARE(saved.value(QStringLiteral("indicatorCanIdsCount")).toInt(), 3);
        QVERIFY(saved.contains(QStringLiteral("config3")));
        QCOMPARE(mPlugin->getLastFilePath(),
            QUrl::fromLocalFile(mDir.filePath(QStringLiteral("results"))).toString() + QLatin1Char('/'));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(q7));
        QVERIFY(popups.isEmpty());

        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_CREATE_PDF_REPORT, QVariant());
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).count(MetaModule::REPORT_FINISHED) == 2, chainTimeoutMs * 2);
        mPlugin->uiEventHappened(TvEvents::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE, QVariant());
        QVERIFY(QFile::exists(pdf));
        QVERIFY(QFile::exists(q7));
        mPlugin->uiEventHappened(TvEvents::DELETE_TEMP_FILES, QVariant());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(q7));
    }

    // The user's language names the file only when it is one of the six and its file is there.
    void assemblyInstructionsFile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        const QStringList both { "MOI_KLV5200Plus_EN.pdf", "MOI_KLV5200Plus_DE.pdf" };
        QTest::newRow("language present") << "DE" << both << "MOI_KLV5200Plus_DE.pdf";
        QTest::newRow("language missing") << "PL" << both << "MOI_KLV5200Plus_EN.pdf";
        QTest::newRow("fallback missing too") << "PL" << QStringList() << "MOI_KLV5200Plus_EN.pdf";
        QTest::newRow("no language") << "" << both << "MOI_KLV5200Plus_EN.pdf";
        QTest::newRow("not one of the six")
            << "de" << QStringList { "MOI_KLV5200Plus_de.pdf" } << "MOI_KLV5200Plus_EN.pdf";
        QTest::newRow("a path") << "../../secret/x" << QStringList() << "MOI_KLV5200Plus_EN.pdf";
    }

    void assemblyInstructionsFile()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        for (const QString& name : present) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString base = folder.path() + QLatin1Char('/');
        QCOMPARE(Configurator::assemblyInstructionsFile(base, "MOI_KLV5200Plus_", language, "EN"), base + expected);
    }

    // The events open the fallbacks beside the program (none are shipped with the tests) as local file URLs.
    void assemblyInstructionsOpened_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("file");
        QTest::newRow("control unit") << int(TvEvents::USER_PRESSED_OPEN_ASSEMBLY_INSTRUCTIONS)
                                      << "/Assembly_Instructions/KLV5200plus/MOI_KLV5200Plus_EN.pdf";
        QTest::newRow("KNX") << int(TvEvents::USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS)
                             << "/Assembly_Instructions/KNX/MOI_ETS_PDB_TQ5_KLV5200Plus_DE.pdf";
    }

    void assemblyInstructionsOpened()
    {
        QFETCH(int, event);
        QFETCH(QString, file);
        QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
            .setValue(QStringLiteral("translator/language"), QStringLiteral("PL"));
        mViewer.urls.clear();
        QSignalSpy messages(mPlugin, &Configurator::newStatusMessage);
        mPlugin->uiEventHappened(event, QVariant());
        QCOMPARE(mViewer.urls.size(), 1);
        QCOMPARE(mViewer.urls.first(), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + file));
        QVERIFY(texts(messages).value(0).startsWith(QStringLiteral("#OpenAssemblyInstructions MOI_")));
        QVERIFY(texts(messages).value(0).endsWith(QStringLiteral("_PL.pdf")));
    }

private:
    std::unique_ptr<Rig> mRig;
    Configurator* mPlugin = nullptr;
    QTemporaryDir mDir;
    UrlRecorder mViewer;
};

QTEST_MAIN(tst_ConfiguratorReport)
#include "tst_ConfiguratorReport.moc"
