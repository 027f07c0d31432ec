// The password (set, changed, deleted) and the Wi-Fi key go through every flow that carries them, against the
// simulated installation; then every output of the program is searched for them: log messages, status texts,
// the status log file, the settings file, saved configurations, SD-card sets, PDF reports read back as text.
// Only the units may hold them, and only in the files their protocol keeps them in.
#include "ConfiguratorTestRig.h"
#include "SimLogCapture.h"

#include "app/Pelto.h"
#include "base/FileManager.h"
#include "base/TvEvents.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

// Distinctive enough that no file holds them by chance, in any encoding below.
const QString firstPassword = QStringLiteral("5ec7e7a1d00d");
const QString secondPassword = QStringLiteral("c4a9e0f5b1d3");
const QString wifiKey = QStringLiteral("Wh1sper-Quartz");
const QString toolWifiKey = QStringLiteral("Amber7-Lantern");
// The key the unit reports for its network when it is read.
const QString unitWifiKey = QStringLiteral("Saffron3-Unit");

// The digest the units store for a password.
QByteArray digestOf(const QString& password)
{
    return QCryptographicHash::hash(QByteArray::fromHex(password.toLatin1()), QCryptographicHash::Keccak_512).toHex();
}

QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out;
    for (QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        if (bigEndian) {
            out.append(high).append(low);
        } else {
            out.append(low).append(high);
        }
    }
    return out;
}

// Every form in which a file could hold a text secret.
QList<QByteArray> encodingsOf(const QString& secret)
{
    const QByteArray bytes = secret.toUtf8();
    return { bytes, bytes.toLower(), bytes.toUpper(), utf16(secret, false), utf16(secret, true), bytes.toHex(),
        bytes.toHex().toUpper(), bytes.toBase64() };
}

// A password is hexadecimal digits: the bytes they spell are a secret too, and so is the digest.
QList<QByteArray> passwordEncodingsOf(const QString& password)
{
    const QByteArray digest = digestOf(password);
    return encodingsOf(password)
        + QList<QByteArray> { QByteArray::fromHex(password.toLatin1()), digest, digest.toUpper(),
              QByteArray::fromHex(digest), QByteArray::fromHex(digest).toBase64() };
}

QStringList filesBelow(const QString& folder)
{
    QStringList out;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        out << files.next();
    }
    return out;
}

QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    if (!pdftotext.waitForFinished(60000)) {
        return QString();
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class tst_SecretsNeverWritten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secretsStayOnTheUnits();

private:
    void runFlows();
    // The units restart after a change and are read again; the next flow starts once that is done.
    void waitForReload();

    QTemporaryDir mRoot;
    std::unique_ptr<SimLogCapture> mLogs;
    std::unique_ptr<Pelto> mPelto;
    std::unique_ptr<Rig> mRig;
    Configurator* mPlugin = nullptr;
    std::unique_ptr<QSignalSpy> mMessages;
    std::unique_ptr<QSignalSpy> mShown;
    std::unique_ptr<QSignalSpy> mReported;
};

void tst_SecretsNeverWritten::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<MetaModule::Status>();
    QVERIFY(mRoot.isValid());
    // Settings and the status log go where this test can search them.
    for (const char* folder : { "settings", "work", "files" }) {
        QVERIFY(QDir(mRoot.path()).mkpath(QString::fromLatin1(folder)));
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mRoot.filePath("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.filePath("settings"));
    QVERIFY(QDir::setCurrent(mRoot.filePath("work")));
    mPelto = std::make_unique<Pelto>();
    mLogs = std::make_unique<SimLogCapture>();
    mRig = std::make_unique<Rig>();
    mRig->simulateInstallation();
    mRig->unit.setWifi("Hall", unitWifiKey.toUtf8());
    // Found as the rig finds a unit, with every output of the controller recorded from its first moment: the unit
    // reports its key while it is identified.
    mRig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
    mPlugin = mRig->configurator.get();
    // The status messages reach the status log as the program wires a plug-in.
    connect(mPlugin, &Configurator::newStatusMessage, mPelto.get(), &Pelto::newStatusMessage);
    mMessages = std::make_unique<QSignalSpy>(mPlugin, &Configurator::newStatusMessage);
    mShown = std::make_unique<QSignalSpy>(mPlugin, &Configurator::messageSend);
    mReported = std::make_unique<QSignalSpy>(mPlugin, &Configurator::wifiSettings);
    QSignalSpy found(mPlugin, &Configurator::foundControlUnit);
    QVERIFY(found.wait(chainTimeoutMs) || !found.isEmpty());
    QVERIFY(mRig->load());
}

void tst_SecretsNeverWritten::cleanupTestCase()
{
    mMessages.reset();
    mShown.reset();
    mReported.reset();
    mRig.reset();
    mLogs.reset();
    mPelto.reset();
}

void tst_SecretsNeverWritten::waitForReload()
{
    QTest::qWait(300);
    QTRY_VERIFY_WITH_TIMEOUT(!mPlugin->getDevice()->isBusy(), chainTimeoutMs);
}

void tst_SecretsNeverWritten::runFlows()
{
    // Set, then changed by the user who entered the first one.
    for (const QString& password : { firstPassword, secondPassword }) {
        QSignalSpy written(mPlugin, &Configurator::passwordWritten);
        mPlugin->uiEventHappened(TvEvents::SET_PASSWORD, QVariantList { password, 2 });
        QVERIFY(written.wait(chainTimeoutMs));
        QCOMPARE(written.at(0).at(0).toBool(), true);
        waitForReload();
        mPlugin->checkPassword(password);
    }
    QCOMPARE(mRig->unit.file(1, QStringLiteral("passwd.txt")), digestOf(secondPassword));

    QSignalSpy saved(mPlugin, &Configurator::wifiSettingsSaved);
    mPlugin->uiEventHappened(
        TvEvents::USER_PRESSED_SAVE_WIFI_SETTINGS, QVariantList { wifiKey, QStringLiteral("Hall"), 1, 1 });
    QVERIFY(saved.wait(chainTimeoutMs));
    QVERIFY(mRig->unit.file(1, QStringLiteral("wificfg.jsn")).contains(wifiKey.toUtf8()));
    waitForReload();
    mPlugin->checkPassword(secondPassword);
    // The commissioning tool's way: the key alone, for the unit's own network.
    saved.clear();
    mPlugin->uiEventHappened(TvEvents::CHANGE_WIFI_SETTINGS, QVariantList { toolWifiKey, 1 });
    QVERIFY(saved.wait(chainTimeoutMs));
    waitForReload();
    mPlugin->checkPassword(secondPassword);

    const QString files = mRoot.filePath("files");
    QSignalSpy status(mPlugin, &Configurator::updateControlUnitStatus);
    mPlugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE,
        QVariantList { QUrl::fromLocalFile(files + "/installation.Q7").toString(), false });
    QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS), chainTimeoutMs);
    QVERIFY(QDir(files).mkpath("card") && QDir(files).mkpath("restore"));
    mPlugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_BACKUP_ON_SD_CARD,
        QVariantList { QUrl::fromLocalFile(files + "/card").toString() });
    mPlugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD,
        QVariantList { QUrl::fromLocalFile(files + "/restore").toString() });
    QVERIFY(QFile::exists(files + "/card/cmtask.jsn"));
    status.clear();
    mPlugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_PDF_REPORT,
        QVariantList { QUrl::fromLocalFile(files + "/report.pdf").toString(), true });
    QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::REPORT_FINISHED), chainTimeoutMs);
    waitForReload();

    QSignalSpy deleted(mPlugin, &Configurator::fileDeleted);
    mPlugin->uiEventHappened(TvEvents::DELETE_PASSWORD, 2);
    QVERIFY(deleted.wait(chainTimeoutMs));
    QCOMPARE(deleted.at(0).at(1).toBool(), true);
    waitForReload();
}

void tst_SecretsNeverWritten::secretsStayOnTheUnits()
{
    mRig->unit.clearRecords();
    runFlows();
    if (QTest::currentTestFailed()) {
        return;
    }
    // The key came from the unit, so the outputs below had the chance to hold it.
    QVERIFY(!mReported->isEmpty());
    QCOMPARE(mReported->first().at(1).toString(), unitWifiKey);
    // The status log is written from the event queue.
    QCoreApplication::processEvents();

    QStringList written;
    for (const QString& folder : { mRoot.path(), FileManager::temporaryFilesFolder(),
             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) }) {
        written += filesBelow(folder);
    }
    written.removeDuplicates();
    // What the run must have written, so the search below searches something.
    for (const QString& name :
        QStringList { "work/statusLogger.txt", "files/installation.Q7", "files/card/cmtask.jsn", "files/report.pdf" }) {
        QVERIFY2(written.contains(mRoot.filePath(name)), qPrintable(name));
    }
    QVERIFY(!filesBelow(mRoot.filePath("files/restore")).isEmpty());
    QVERIFY(!filesBelow(mRoot.filePath("settings")).isEmpty());
    QVERIFY(QFileInfo(mRoot.filePath("work/statusLogger.txt")).size() > 0);

    QStringList texts
        = mLogs->messages() + ConfiguratorTestRig::texts(*mMessages) + ConfiguratorTestRig::texts(*mShown);
    const QList<QByteArray> secrets = passwordEncodingsOf(firstPassword) + passwordEncodingsOf(secondPassword)
        + encodingsOf(wifiKey) + encodingsOf(toolWifiKey);
    for (const QString& path : qAsConst(written)) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray content = file.readAll();
        for (const QByteArray& secret : secrets) {
            QVERIFY2(!content.contains(secret), qPrintable(path + ": " + QString::fromLatin1(secret.toHex())));
        }
        if (path.endsWith(QLatin1String(".pdf"))) {
            const QString text = pdfText(path);
            QVERIFY2(!text.isEmpty(), qPrintable(path));
            texts << text;
        }
    }
    for (const QString& text : qAsConst(texts)) {
        const QByteArray bytes = text.toUtf8();
        for (const QByteArray& secret : secrets) {
            QVERIFY2(!bytes.contains(secret), qPrintable(text.left(200)));
        }
        for (const QString& secret : { firstPassword, secondPassword, wifiKey, toolWifiKey, unitWifiKey }) {
            QVERIFY2(!text.contains(secret, Qt::CaseInsensitive), qPrintable(text.left(200)));
        }
    }

    // The units keep the Wi-Fi key in "wificfg.jsn", which they read it from, and a password only as its digest
    // in "passwd.txt" (deleted again at the end). No other file on them holds either, and the password itself
    // never travelled.
    for (int canId : { 1, 2 }) {
        const SimUnit unit = mRig->unit.unit(canId);
        for (auto it = unit.files.cbegin(); it != unit.files.cend(); ++it) {
            for (const QByteArray& secret : secrets) {
                const bool allowed = it.key() == QLatin1String("wificfg.jsn")
                    && (secret == wifiKey.toUtf8() || secret == toolWifiKey.toUtf8());
                QVERIFY2(allowed || !it.value().contains(secret),
                    qPrintable(QStringLiteral("unit %1, %2").arg(canId).arg(it.key())));
            }
        }
        QVERIFY(!unit.files.contains(QStringLiteral("passwd.txt")));
    }
    QVERIFY(mRig->unit.file(1, QStringLiteral("wificfg.jsn")).contains(toolWifiKey.toUtf8()));
    for (const QByteArray& request : mRig->unit.receivedRequests()) {
        for (const QString& password : { firstPassword, secondPassword }) {
            for (const QByteArray& form :
                encodingsOf(password) + QList<QByteArray> { QByteArray::fromHex(password.toLatin1()) }) {
                QVERIFY2(!request.contains(form), request.toHex().constData());
            }
        }
    }
}

QTEST_MAIN(tst_SecretsNeverWritten)
#include "tst_SecretsNeverWritten.moc"
