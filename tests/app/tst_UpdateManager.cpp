/*
 * Drives UpdateManager through its whole path, from manifest check over download and digest check
 * to the start of the unpacker, against an HTTP server on the loopback address. The helpers at the
 * top build a set of files and a manifest whose digests match them; a test then spoils one part
 * and looks at the signals, the server's request list, the update folder and the recorded
 * launches. init() gives every test function and data row a new server, empty settings and no
 * update folder, and points the global base URL at that server. Expected log messages are
 * announced before the call that causes them, since QtTest fails a test whose announced message
 * does not come.
 */
#include "LocalHttpServer.h"
#include "app/IProcessLauncher.h"
#include "app/TevarinHttpRequestHandler.h"
#include "app/UpdateManager.h"
#include "base/AppConstants.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Stands in for the detached unpacker: records what would have been started and starts nothing.
class RecordingLauncher : public IProcessLauncher
{
public:
    // The arguments of one startDetached() call, kept for comparison after install().
    struct Call
    {
        QString program;
        QStringList arguments;
        QString workingDirectory;
    };

    // Reports success every time, so the manager takes the unpacker as started.
    bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory) override
    {
        calls.append(Call { program, arguments, workingDirectory });
        return true;
    }

    // In call order; an empty list proves that nothing was launched.
    QList<Call> calls;
};

// One file of the served update: where the server has it, which manifest key points to it and the name the
// program must store it under.
struct ServedFile
{
    // True places the entry under "Pelto"/"TvZipper"/"windows", false directly under
    // "Pelto"/"windows".
    bool unpackerSection;
    // The digest goes into the same section under this key with "-sha256" appended, for example
    // "download-dll-sha256".
    QString key;
    // Without a leading slash: it is written to the manifest as a relative URL, and the tests add
    // the "/" when they register it with the server.
    QString serverPath;
    QString storedName;
    // Both the served body and the source of the digest. Changing it after manifestFor() makes the
    // two disagree.
    QByteArray content;
};

// The order matters, as tests pick entries by index: 0 is the archive, 1 the unpacker, 2
// Qt5Core.dll and 4 vcruntime140.dll. The first five form the required set; the two further
// libraries must stay at the end because furtherLibrariesAreOptional() cuts them off with mid(0,
// 5).
QList<ServedFile> servedFiles()
{
    // The server's file names deliberately differ from the stored ones.
    return {
        { false, "download-url", "releases/1.6.2/archive.bin", "pelto.dat", "program archive 1.6.2" },
        { true, "download-url", "tools/zipper.bin", "TvZipper.exe", "unpacker" },
        { true, "download-dll", "tools/core.bin", "Qt5Core.dll", "core library" },
        { true, "extension-dll", "tools/cpp.bin", "msvcp140.dll", "c++ runtime" },
        { true, "extension2-dll", "tools/rt.bin", "vcruntime140.dll", "runtime" },
        { true, "extension3-dll", "tools/x3.bin", "extension3.dll", "further library 3" },
        { true, "extension4-dll", "tools/x4.bin", "extension4.dll", "further library 4" },
    };
}

// Gives 64 lower-case hex digits.
QString sha256Hex(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Sets root["Pelto"]["windows"][key] or root["Pelto"]["TvZipper"]["windows"][key].
void setEntry(QJsonObject& root, bool unpackerSection, const QString& key, const QJsonValue& value)
{
    // QJsonObject works by value, so each level is taken out, changed and put back from the inside
    // outwards; leaving out one insert would lose the change. A level that does not exist yet
    // reads as an empty object and is created on the way back.
    QJsonObject application = root.value("Pelto").toObject();
    if (unpackerSection) {
        QJsonObject unpacker = application.value("TvZipper").toObject();
        QJsonObject platform = unpacker.value("windows").toObject();
        platform.insert(key, value);
        unpacker.insert("windows", platform);
        application.insert("TvZipper", unpacker);
    } else {
        QJsonObject platform = application.value("windows").toObject();
        platform.insert(key, value);
        application.insert("windows", platform);
    }
    root.insert("Pelto", application);
}

// Removes just this key and writes the levels back as setEntry() does. A digest that belongs to a
// removed file entry stays in the manifest.
void removeEntry(QJsonObject& root, bool unpackerSection, const QString& key)
{
    QJsonObject application = root.value("Pelto").toObject();
    QJsonObject unpacker = application.value("TvZipper").toObject();
    // The inner "windows" object comes from the section the flag names; the matching branch below
    // must write it back to the same place.
    QJsonObject platform = (unpackerSection ? unpacker : application).value("windows").toObject();
    platform.remove(key);
    if (unpackerSection) {
        unpacker.insert("windows", platform);
        application.insert("TvZipper", unpacker);
    } else {
        application.insert("windows", platform);
    }
    root.insert("Pelto", application);
}

// The digests are computed from the contents at the time of the call. With an empty list the
// manifest carries only a version and a change log, enough for a check but not for a download.
QJsonObject manifestFor(const QString& version, const QList<ServedFile>& files)
{
    QJsonObject root;
    setEntry(root, false, "latest-version", version);
    // The keys are "de" and "eng", which differ from the stored UI codes "DE" and "EN"; the
    // manifest() rows show which text each code must select.
    setEntry(root, false, "changelog",
        QJsonObject { { "de", "<b>Neu</b> in " + version }, { "eng", "<b>New</b> in " + version } });
    for (const ServedFile& file : files) {
        setEntry(root, file.unpackerSection, file.key, file.serverPath);
        setEntry(root, file.unpackerSection, file.key + "-sha256", sha256Hex(file.content));
    }
    return root;
}

QByteArray toJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// Each test creates its own UpdateManager on the stack, so no request or state of one manager
// reaches the next test. Signals are counted with spies that are set up before the call under
// test.
class TestUpdateManager : public QObject
{
    Q_OBJECT

private:
    // Lives from init() to cleanup(). Its port is known only after listen(), so URLs must be taken
    // from it and not written down.
    LocalHttpServer* mServer = nullptr;
    // Asked for once, after the test mode is on. init() deletes this folder before every test.
    QString mUpdateFolder;

    // Serves all files and the given manifest.
    void serve(const QJsonObject& manifest, const QList<ServedFile>& files = servedFiles())
    {
        // Manifest and files are registered independently, so a test can serve contents that do
        // not fit the digests. A later setResponse() for one path replaces what was registered
        // here.
        for (const ServedFile& file : files) {
            mServer->setResponse("/" + file.serverPath, file.content);
        }
        mServer->setResponse("/peltoUpdates.json", toJson(manifest), 200, "application/json");
    }

    // Runs the check and waits until the manager has taken the manifest.
    void receiveManifest(UpdateManager& manager)
    {
        // This uses the start-up check, which reports a lost connection by none of the three
        // signals; the wait then runs its full 5000 ms and the test fails. Such a failure leaves
        // only this helper, and the calling test goes on.
        QSignalSpy newer(&manager, &UpdateManager::newVersionAvailable);
        QSignalSpy upToDate(&manager, &UpdateManager::versionUptoDate);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        manager.checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(newer.count() + upToDate.count() + errors.count() > 0, 5000);
    }

    // Downloads and waits for the outcome: true when updateReady came.
    bool downloadAndWait(UpdateManager& manager, QSignalSpy& errors)
    {
        // The ready spy is new for each call and starts at 0, while the caller's error spy keeps
        // its earlier entries. The wait therefore compares with the count before: with 1 old
        // error, one updateReady gives 1 + 1 > 1.
        QSignalSpy ready(&manager, &UpdateManager::updateReady);
        const int errorsBefore = errors.count();
        manager.download();
        // On failure the macro executes a plain return, which a function returning bool does not
        // allow, hence the void lambda. After a time-out the code goes on and returns false, as no
        // updateReady came.
        [&]() { QTRY_VERIFY_WITH_TIMEOUT(ready.count() + errors.count() > errorsBefore, 5000); }();
        // Give stray replies a moment: a second updateReady or a late error would be a fault.
        QTest::qWait(50);
        return ready.count() == 1 && errors.count() == errorsBefore;
    }

    QString stored(const QString& name) const { return QDir(mUpdateFolder).filePath(name); }

    // An unreadable file gives an empty array. The served contents are all non-empty, so an absent
    // file still fails the comparison.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // Must come before the folder is asked for: test mode moves the standard locations to
        // separate test directories, and init() deletes the folder with everything in it.
        QStandardPaths::setTestModeEnabled(true);
        // Requests go straight to the loopback server, never through a proxy from the environment.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        mUpdateFolder = UpdateManager::updateFolder();
        // A guard for init(): QDir takes an empty path as the current directory, which would then
        // be deleted recursively. If initTestCase() fails, QtTest runs no test function.
        QVERIFY(!mUpdateFolder.isEmpty());
        QVERIFY(mUpdateFolder.endsWith("/Pelto"));
    }

    void init()
    {
        // Runs before each data row too, so the port can change from row to row.
        mServer = new LocalHttpServer(this);
        QVERIFY(mServer->listen());
        // A global that the manager reads; it can be set only once the server listens and knows
        // its port.
        AppConstants::updateBaseUrl = mServer->baseUrl();
        // Otherwise a language stored by an earlier row would decide which change log the next one
        // gets.
        QSettings(AppConstants::settingsOrganization, AppConstants::applicationName).clear();
        QDir(mUpdateFolder).removeRecursively();
    }

    void cleanup()
    {
        delete mServer;
        mServer = nullptr;
        // Keeps the global from pointing to a server that no longer exists.
        AppConstants::updateBaseUrl.clear();
    }

    void processWideInstance()
    {
        // Holds only while no manager is alive, which is why the other tests keep theirs as local
        // variables.
        QCOMPARE(UpdateManager::instance(), nullptr);
        {
            UpdateManager manager;
            QCOMPARE(UpdateManager::instance(), &manager);
            // A newly built manager takes over as the instance, even while an older one lives.
            UpdateManager second;
            QCOMPARE(UpdateManager::instance(), &second);
            // Puts the older one back. At the end of the block "second" is destroyed first, then
            // "manager", and afterwards no dangling pointer may remain.
            UpdateManager::setInstance(&manager);
            QCOMPARE(UpdateManager::instance(), &manager);
        }
        QCOMPARE(UpdateManager::instance(), nullptr);
    }

    void isNewer_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch newer") << "1.6.2"
                                     << "1.6.1" << true;
        QTest::newRow("equal") << "1.6.1"
                               << "1.6.1" << false;
        // As text "1.10" would sort before "1.9"; as numbers 10 is greater than 9.
        QTest::newRow("numeric, not textual") << "1.10"
                                              << "1.9" << true;
        // With equal leading parts the longer version wins, even when the extra part is 0. A part
        // that is absent is thus not treated as 0.
        QTest::newRow("more parts") << "1.6.1.0"
                                    << "1.6.1" << true;
        QTest::newRow("fewer parts") << "1.6"
                                     << "1.6.1" << false;
        QTest::newRow("empty") << ""
                               << "1.6.1" << false;
        QTest::newRow("older") << "1.5.9"
                               << "1.6.1" << false;
        // The first differing part decides: 2 > 1, and the 99s are not looked at.
        QTest::newRow("major decides") << "2.0"
                                       << "1.99.99" << true;
        // Read as 1, 0, 5 against 1, 0, 4, so the last part decides.
        QTest::newRow("text part counts as 0") << "1.x.5"
                                               << "1.0.4" << true;
        // Read as 1, 0, 2 against 1, 0, 1.
        QTest::newRow("empty part counts as 0") << "1..2"
                                                << "1.0.1" << true;
    }

    void isNewer()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, newer);
        QCOMPARE(UpdateManager::isNewer(a, b), newer);
    }

    void manifest_data()
    {
        // The rows rest on the program's own version: 1.6.2 must be newer and 1.6.1 must not. When
        // that version is raised, the version numbers here have to follow. An error of -1 means
        // that none is expected.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stalled");
        QTest::addColumn<QString>("language"); // stored UI language, empty: none stored
        QTest::addColumn<QString>("outcome"); // "newer", "upToDate" or "error"
        QTest::addColumn<QString>("changeLog");
        QTest::addColumn<int>("error");

        const QByteArray newer = toJson(manifestFor("1.6.2", servedFiles()));
        QTest::newRow("newer, German") << newer << 200 << false << "DE"
                                       << "newer"
                                       << "<b>Neu</b> in 1.6.2" << -1;
        QTest::newRow("newer, English") << newer << 200 << false << "EN"
                                        << "newer"
                                        << "<b>New</b> in 1.6.2" << -1;
        // There is no French text in the manifest, so the English one is shown; the same goes for
        // a user without a stored language.
        QTest::newRow("newer, French") << newer << 200 << false << "FR"
                                       << "newer"
                                       << "<b>New</b> in 1.6.2" << -1;
        QTest::newRow("newer, none stored") << newer << 200 << false << ""
                                            << "newer"
                                            << "<b>New</b> in 1.6.2" << -1;
        QTest::newRow("equal") << toJson(manifestFor("1.6.1", {})) << 200 << false << "DE"
                               << "upToDate"
                               << "" << -1;
        QTest::newRow("older") << toJson(manifestFor("1.5", {})) << 200 << false << ""
                               << "upToDate"
                               << "" << -1;
        // Valid JSON without a version counts as up to date, in line with isNewer(), where an
        // empty version is never newer.
        QTest::newRow("no version") << QByteArray("{\"Pelto\":{}}") << 200 << false << ""
                                    << "upToDate"
                                    << "" << -1;
        QTest::newRow("not JSON") << QByteArray("<html>update</html>") << 200 << false << ""
                                  << "error"
                                  << "" << int(UpdateManager::JSON_CORRUPT);
        QTest::newRow("404") << QByteArray() << 404 << false << ""
                             << "error"
                             << "" << int(UpdateManager::NO_CONNECTION);
        // The body alone would be a good manifest, so this row shows that the HTTP status decides
        // first.
        QTest::newRow("server error with JSON body") << newer << 500 << false << ""
                                                     << "error"
                                                     << "" << int(UpdateManager::NO_CONNECTION);
        QTest::newRow("stalls past the time-out") << newer << 200 << true << ""
                                                  << "error"
                                                  << "" << int(UpdateManager::NO_CONNECTION);
    }

    void manifest()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, stalled);
        QFETCH(QString, language);
        QFETCH(QString, outcome);
        QFETCH(QString, changeLog);
        QFETCH(int, error);

        // Written before the manager exists, so it finds the language whenever it reads it.
        if (!language.isEmpty()) {
            QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
                .setValue("translator/language", language);
        }
        mServer->setResponse("/peltoUpdates.json", body, status, "application/json");
        mServer->setStalled("/peltoUpdates.json", stalled);
        // Only the connection failures log this line. Announcing it for the other rows would make
        // them fail.
        if (error == UpdateManager::NO_CONNECTION) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^JSON download failed\\."));
        }

        UpdateManager manager;
        // Short enough for the stalled row to end well within the 5000 ms wait below.
        manager.setManifestTimeout(300);
        QSignalSpy newer(&manager, &UpdateManager::newVersionAvailable);
        QSignalSpy upToDate(&manager, &UpdateManager::versionUptoDate);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        // The check on request is used because the start-up check would not signal the connection
        // errors expected here.
        manager.checkForUpdatesOnRequest();
        QTRY_VERIFY_WITH_TIMEOUT(newer.count() + upToDate.count() + errors.count() > 0, 5000);
        // Time for a second signal to arrive, which the exact counts below would then catch.
        QTest::qWait(20);

        // One request in all: finding a newer version must not start the download by itself.
        QCOMPARE(mServer->requestedPaths(), QStringList { "/peltoUpdates.json" });
        QCOMPARE(mServer->requests().first().method, QByteArray("GET"));
        QCOMPARE(newer.count(), outcome == "newer" ? 1 : 0);
        QCOMPARE(upToDate.count(), outcome == "upToDate" ? 1 : 0);
        QCOMPARE(errors.count(), outcome == "error" ? 1 : 0);
        if (outcome == "newer") {
            QCOMPARE(newer.first().at(0).toString(), QString("1.6.2"));
            QCOMPARE(newer.first().at(1).toString(), changeLog);
        }
        if (outcome == "error") {
            QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::UpdateErrors(error));
        }
    }

    // The one real-time case: the manifest request gives up after 5000 ms, not earlier.
    void manifestTimeoutIsFiveSeconds()
    {
        // Uses the manager's default time-out, so setManifestTimeout() must not be called here.
        mServer->setStalled("/peltoUpdates.json");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^JSON download failed\\."));
        UpdateManager manager;
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QElapsedTimer clock;
        clock.start();
        manager.checkForUpdatesOnRequest();
        // The wait is the upper bound, the next line the lower one: the error has to come between
        // 4500 and 10000 ms. The 500 ms below the nominal value leave room for timer inaccuracy.
        QVERIFY(errors.wait(10000));
        QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::NO_CONNECTION);
    }

    // A server that cannot be reached: the check the program runs at every start keeps it to the log, or a
    // computer without a connection would meet the error dialog at each start; the check the user asked for
    // reports it.
    void unreachableServer_data()
    {
        QTest::addColumn<QString>("server"); // "refused", "hangs up", "404", "stalls"
        QTest::addColumn<bool>("askedByUser");
        // Four kinds of failure with two kinds of check give eight rows.
        for (const char* server : { "refused", "hangs up", "404", "stalls" }) {
            QTest::addRow("%s, at start-up", server) << QString(server) << false;
            QTest::addRow("%s, asked by the user", server) << QString(server) << true;
        }
    }

    void unreachableServer()
    {
        QFETCH(QString, server);
        QFETCH(bool, askedByUser);
        const QString path = QStringLiteral("/peltoUpdates.json");
        // "404" has no branch: init() has made a new server, and nothing is registered for the
        // path.
        if (server == "refused") {
            // The base URL keeps the port, on which nobody accepts connections any more.
            mServer->stopListening();
        } else if (server == "hangs up") {
            // The registered manifest announces a newer version, so a reply that got through would
            // show up in the counts below.
            mServer->setResponse(path, toJson(manifestFor("1.6.2", {})));
            mServer->setHangingUp(path);
        } else if (server == "stalls") {
            mServer->setResponse(path, toJson(manifestFor("1.6.2", {})));
            mServer->setStalled(path);
        }
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^JSON download failed\\."));

        UpdateManager manager;
        manager.setManifestTimeout(300);
        QSignalSpy newer(&manager, &UpdateManager::newVersionAvailable);
        QSignalSpy upToDate(&manager, &UpdateManager::versionUptoDate);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        if (askedByUser) {
            manager.checkForUpdatesOnRequest();
        } else {
            manager.checkForUpdates();
        }
        // The silent case gives no signal of the manager to wait for, so the test waits on the
        // request object, a child of the manager. It is fetched before the event loop runs again,
        // which puts the spy in place before the failure can arrive.
        auto* request = manager.findChild<TevarinHttpRequestHandler*>();
        QVERIFY(request);
        QSignalSpy failed(request, &TevarinHttpRequestHandler::httpRequestFailed);
        QVERIFY(failed.wait(5000));
        // Lets work queued by the failure run, so that an error sent a little later is still
        // counted.
        QCoreApplication::processEvents();

        QCOMPARE(newer.count() + upToDate.count(), 0);
        if (askedByUser) {
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::NO_CONNECTION);
        } else {
            // In the silent case the log line announced above is the only trace of the failure.
            QCOMPARE(errors.count(), 0);
        }
    }

    // After a silent start-up check the user's own check still reports the missing connection.
    void userCheckAfterSilentStartUpCheckReports()
    {
        mServer->stopListening();
        // Announced twice because two checks fail and each announcement covers one message.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^JSON download failed\\."));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^JSON download failed\\."));
        UpdateManager manager;
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        manager.checkForUpdates();
        // Taken before the second check, while the start-up request is the manager's only one.
        auto* startUp = manager.findChild<TevarinHttpRequestHandler*>();
        QVERIFY(startUp);
        QSignalSpy startUpFailed(startUp, &TevarinHttpRequestHandler::httpRequestFailed);
        QVERIFY(startUpFailed.wait(5000));
        // Must be checked before the second check starts; later an error would be expected anyway.
        QCOMPARE(errors.count(), 0);
        manager.checkForUpdatesOnRequest();
        QVERIFY(errors.wait(5000));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::NO_CONNECTION);
    }

    void emptyBaseUrlSkipsTheCheck()
    {
        // Undoes what init() has set; cleanup() clears it once more, which does no harm.
        AppConstants::updateBaseUrl.clear();
        UpdateManager manager;
        QSignalSpy newer(&manager, &UpdateManager::newVersionAvailable);
        QSignalSpy upToDate(&manager, &UpdateManager::versionUptoDate);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("update check skipped"));
        manager.checkForUpdates();
        QTest::qWait(100);
        // The sum covers versionUptoDate as well: a skipped check must not claim that the program
        // is current.
        QCOMPARE(newer.count() + upToDate.count() + errors.count(), 0);
        QVERIFY(mServer->requests().isEmpty());
    }

    void downloadWithoutManifest()
    {
        UpdateManager manager;
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        // The error is counted right after the call, without an event loop in between, so it must
        // be emitted inside download() itself.
        manager.download();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::JSON_CORRUPT);
        QTest::qWait(50);
        QVERIFY(mServer->requests().isEmpty());
    }

    void downloadStoresEveryFileUnderItsFixedName()
    {
        const QList<ServedFile> files = servedFiles();
        serve(manifestFor("1.6.2", files));
        // A file an earlier attempt left behind must not survive into the new set.
        QVERIFY(QDir().mkpath(mUpdateFolder));
        QFile stale(stored("stale.dll"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        UpdateManager manager;
        receiveManifest(manager);
        // Drops the manifest request, so that the list compared below holds the file requests
        // alone.
        mServer->clearRequests();
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        // downloadAndWait() has a ready spy of its own; this one lets the test see the count as
        // well.
        QSignalSpy ready(&manager, &UpdateManager::updateReady);
        QVERIFY(downloadAndWait(manager, errors));
        QCOMPARE(ready.count(), 1);

        QStringList expectedPaths;
        for (const ServedFile& file : files) {
            expectedPaths.append("/" + file.serverPath);
            QCOMPARE(readFile(stored(file.storedName)), file.content);
        }
        // The requests go out in manifest order, but over parallel connections the server may see them in
        // any order: each file once is what counts.
        QStringList requested = mServer->requestedPaths();
        requested.sort();
        expectedPaths.sort();
        QCOMPARE(requested, expectedPaths);
        // Comparing the whole listing, not just the expected names, is what exposes a leftover:
        // stale.dll would be an eighth name.
        QStringList storedNames = QDir(mUpdateFolder).entryList(QDir::Files);
        storedNames.sort();
        QStringList expectedNames;
        for (const ServedFile& file : files) {
            expectedNames.append(file.storedName);
        }
        expectedNames.sort();
        QCOMPARE(storedNames, expectedNames);
    }

    void furtherLibrariesAreOptional()
    {
        // Both the manifest and the server leave out extension3.dll and extension4.dll, so they
        // are neither announced nor available.
        const QList<ServedFile> files = servedFiles().mid(0, 5);
        serve(manifestFor("1.6.2", files), files);
        UpdateManager manager;
        // The plain pointer is kept to read the calls; ownership goes to the shared pointer handed
        // to the manager, so it is valid only as long as that holds the launcher.
        RecordingLauncher* launcher = new RecordingLauncher;
        manager.setLauncher(QSharedPointer<IProcessLauncher>(launcher));
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QVERIFY(downloadAndWait(manager, errors));
        // One request for the manifest and five for the files.
        QCOMPARE(mServer->requests().size(), 1 + 5);
        manager.install();
        QCOMPARE(launcher->calls.size(), 1);
    }

    void verifiedSetStartsTheUnpacker()
    {
        serve(manifestFor("1.6.2", servedFiles()));
        UpdateManager manager;
        auto launcher = QSharedPointer<RecordingLauncher>::create();
        manager.setLauncher(launcher);
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QVERIFY(downloadAndWait(manager, errors));

        manager.install();
        QCOMPARE(errors.count(), 0);
        QCOMPARE(launcher->calls.size(), 1);
        const RecordingLauncher::Call call = launcher->calls.first();
        QCOMPARE(call.program, stored("TvZipper.exe"));
        // The order is the unpacker's command line: the action, the archive, then the target
        // directory, which is where the running program lies. Both paths use the platform's
        // separators.
        QCOMPARE(call.arguments,
            QStringList({ "extract", QDir::toNativeSeparators(stored("pelto.dat")),
                QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) }));
        QCOMPARE(call.workingDirectory, mUpdateFolder);
        // Shows that the target is not simply the current directory. For this to hold, the test
        // must be started from a directory other than the one its binary is in.
        QVERIFY(call.arguments.at(2) != QDir::toNativeSeparators(QDir::currentPath()));
    }

    void installWithoutDownloadStartsNothing()
    {
        serve(manifestFor("1.6.2", servedFiles()));
        UpdateManager manager;
        auto launcher = QSharedPointer<RecordingLauncher>::create();
        manager.setLauncher(launcher);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Update refused"));
        // Each refusal both logs and signals within install(), so the two calls need an
        // announcement each and add up to two errors.
        manager.install(); // no manifest yet
        receiveManifest(manager);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Update refused"));
        manager.install(); // manifest, but no files
        QCOMPARE(errors.count(), 2);
        for (const QList<QVariant>& error : qAsConst(errors)) {
            QCOMPARE(error.at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::ARCHIVE_LOST);
        }
        QVERIFY(launcher->calls.isEmpty());
    }

    // A file changed or lost after the download is caught before anything is started.
    void tamperedFileOnDiskStartsNothing_data()
    {
        // The rows cover a required file of each section, an optional library, which must match
        // too once the manifest names it, and a deleted file instead of a changed one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("remove");
        QTest::newRow("archive changed") << "pelto.dat" << false;
        QTest::newRow("unpacker changed") << "TvZipper.exe" << false;
        QTest::newRow("further library changed") << "extension4.dll" << false;
        QTest::newRow("runtime removed") << "vcruntime140.dll" << true;
    }

    void tamperedFileOnDiskStartsNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, remove);
        serve(manifestFor("1.6.2", servedFiles()));
        UpdateManager manager;
        auto launcher = QSharedPointer<RecordingLauncher>::create();
        manager.setLauncher(launcher);
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QVERIFY(downloadAndWait(manager, errors));

        if (remove) {
            QVERIFY(QFile::remove(stored(name)));
        } else {
            // The file object ends with this block, which flushes and closes it; the added byte is
            // on disk before install() reads the file.
            QFile file(stored(name));
            QVERIFY(file.open(QIODevice::Append));
            file.write("!");
        }
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Update refused"));
        manager.install();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::ARCHIVE_LOST);
        QVERIFY(launcher->calls.isEmpty());
    }

    void tamperedDownloadIsRefused()
    {
        QList<ServedFile> files = servedFiles();
        // The digests are taken before the next line replaces the archive's content, so the server
        // delivers something the manifest does not describe.
        const QJsonObject manifest = manifestFor("1.6.2", files);
        files[0].content = "someone else's archive";
        serve(manifest, files);

        UpdateManager manager;
        auto launcher = QSharedPointer<RecordingLauncher>::create();
        manager.setLauncher(launcher);
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Update refused"));
        // False could also mean that the wait ran out; the error count and code below tell a
        // refusal from that.
        QVERIFY(!downloadAndWait(manager, errors));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::ARCHIVE_LOST);

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Update refused"));
        // The refused set must not become installable afterwards: a second call gives a second
        // error and no launch.
        manager.install();
        QCOMPARE(errors.count(), 2);
        QVERIFY(launcher->calls.isEmpty());
    }

    // Entries that cannot be trusted refuse the download before a single request goes out.
    void unusableManifestEntries_data()
    {
        QTest::addColumn<bool>("unpackerSection");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined: remove the key; "%PORT" stands for the server's port

        QTest::newRow("digest missing") << true << "download-dll-sha256" << QJsonValue(QJsonValue::Undefined);
        // Six valid hex digits where 64 are needed.
        QTest::newRow("digest too short") << false << "download-url-sha256" << QJsonValue("abcdef");
        // The right length but no hex digit, so checking the length alone would not be enough.
        QTest::newRow("digest not hex") << true << "extension4-dll-sha256" << QJsonValue(QString(64, 'g'));
        // Only the file entry goes; its digest stays behind and must not make up for it.
        QTest::newRow("required file missing") << true << "extension2-dll" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("other host") << false << "download-url" << QJsonValue("http://127.0.0.2/pelto.dat");
        // With the port equal to the server's, only the host name can give the entry away.
        QTest::newRow("other host, same port") << false << "download-url" << QJsonValue("http://127.0.0.2:%PORT/p.dat");
        // A value starting with "//" takes the scheme from the base URL but names its own host, so
        // it looks relative and is not.
        QTest::newRow("other host, network path") << true << "download-url" << QJsonValue("//127.0.0.3/zip.exe");
        QTest::newRow("other scheme") << true << "extension-dll" << QJsonValue("file:///etc/passwd");
        // Same host, different port: both have to match the base URL.
        QTest::newRow("other port") << true << "extension3-dll" << QJsonValue("http://127.0.0.1:1/x3.bin");
    }

    void unusableManifestEntries()
    {
        QFETCH(bool, unpackerSection);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        if (value.isString()) {
            // The port cannot be put in by the data function, which runs before init() has created
            // a server for the row.
            value = value.toString().replace("%PORT", QString::number(mServer->port()));
        }
        QJsonObject manifest = manifestFor("1.6.2", servedFiles());
        if (value.isUndefined()) {
            removeEntry(manifest, unpackerSection, key);
        } else {
            setEntry(manifest, unpackerSection, key, value);
        }
        serve(manifest);

        UpdateManager manager;
        auto launcher = QSharedPointer<RecordingLauncher>::create();
        manager.setLauncher(launcher);
        QSignalSpy newer(&manager, &UpdateManager::newVersionAvailable);
        receiveManifest(manager);
        // Such a manifest still announces the version.
        QCOMPARE(newer.count(), 1);
        // Leaves the list empty, so that any request seen later comes from download().
        mServer->clearRequests();

        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Update refused"));
        manager.download();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::ARCHIVE_LOST);
        // A request sent in spite of the error would need the event loop to reach the server; the
        // wait gives it the chance.
        QTest::qWait(50);
        QVERIFY(mServer->requests().isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Update refused"));
        manager.install();
        QVERIFY(launcher->calls.isEmpty());
    }

    void relativeUrlsResolveAgainstTheBase()
    {
        // A base with a path: relative values go below it, a value with a leading "/" from the host's root.
        QList<ServedFile> files = servedFiles();
        // Built first, with the usual relative paths; below only the places where the server keeps
        // the files change. The contents stay as they are, so the digests remain right.
        QJsonObject manifest = manifestFor("1.6.2", files);
        // The entry "a/b/pelto.dat" must resolve to "/updates/a/b/pelto.dat".
        files[0].serverPath = "updates/a/b/pelto.dat";
        setEntry(manifest, false, "download-url", "a/b/pelto.dat");
        files[1].serverPath = "tools/zipper.bin";
        // The leading slash must lead to "/tools/zipper.bin", outside "/updates/".
        setEntry(manifest, true, "download-url", "/tools/zipper.bin");
        // The manifest still says "tools/core.bin" for entry 2, which has to be fetched from
        // "/updates/tools/core.bin".
        for (int i = 2; i < files.size(); ++i) {
            files[i].serverPath = "updates/" + files[i].serverPath;
        }
        for (const ServedFile& file : files) {
            mServer->setResponse("/" + file.serverPath, file.content);
        }
        mServer->setResponse("/updates/peltoUpdates.json", toJson(manifest));
        // The slash at the end matters: by the usual URL rules a relative path replaces everything
        // after the last slash, so without it "updates" would be dropped.
        AppConstants::updateBaseUrl = mServer->baseUrl() + "updates/";

        UpdateManager manager;
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QVERIFY(downloadAndWait(manager, errors));
        QCOMPARE(readFile(stored("pelto.dat")), files[0].content);
        QCOMPARE(readFile(stored("TvZipper.exe")), files[1].content);
    }

    void failedDownloadIsReported_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stalled");
        QTest::newRow("404") << 404 << false;
        // A redirect counts as a failed download.
        QTest::newRow("redirect") << 302 << false;
        QTest::newRow("stalled") << 200 << true;
    }

    void failedDownloadIsReported()
    {
        QFETCH(int, status);
        QFETCH(bool, stalled);
        const QList<ServedFile> files = servedFiles();
        serve(manifestFor("1.6.2", files));
        // Entry 2 is Qt5Core.dll, the name looked for at the end. The other files are served
        // normally, so one failure must be enough to fail the set.
        const QString brokenPath = "/" + files[2].serverPath;
        mServer->setResponse(brokenPath, "nothing here", status);
        mServer->setStalled(brokenPath, stalled);

        UpdateManager manager;
        // Shortens the time without data after which a download gives up; the stalled row depends
        // on it.
        manager.setDownloadInactivityTimeout(300);
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QSignalSpy ready(&manager, &UpdateManager::updateReady);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Download failed\\."));
        manager.download();
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
        // Longer than the 300 ms time-out, so a further error from another expiring timer would
        // still be counted.
        QTest::qWait(400);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).value<UpdateManager::UpdateErrors>(), UpdateManager::DOWNLOAD_FAILED);
        QCOMPARE(ready.count(), 0);
        // The broken reply has a body, which must not end up under the library's name.
        QVERIFY(!QFile::exists(stored("Qt5Core.dll")));
    }

    void secondDownloadInOneRunCompletes()
    {
        serve(manifestFor("1.6.2", servedFiles()));
        UpdateManager manager;
        auto launcher = QSharedPointer<RecordingLauncher>::create();
        manager.setLauncher(launcher);
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QVERIFY(downloadAndWait(manager, errors));
        // The second run meets the files of the first in the update folder and must again end in
        // exactly one updateReady.
        QVERIFY(downloadAndWait(manager, errors));
        // Two downloads still lead to one launch per install() call.
        manager.install();
        QCOMPARE(launcher->calls.size(), 1);
        QCOMPARE(errors.count(), 0);
    }

    // Asking again while a download hangs drops the old job silently; the new one completes.
    void downloadRestartedWhileRunning()
    {
        const QList<ServedFile> files = servedFiles();
        serve(manifestFor("1.6.2", files));
        const QString hangingPath = "/" + files[0].serverPath;
        mServer->setStalled(hangingPath);
        UpdateManager manager;
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QSignalSpy ready(&manager, &UpdateManager::updateReady);
        manager.download();
        // Makes sure the first job really is waiting for the archive; otherwise the second call
        // might come before anything hangs.
        QTRY_VERIFY_WITH_TIMEOUT(mServer->requestedPaths().contains(hangingPath), 5000);
        QTest::qWait(50);
        // Lifted before the second call, so that the new request for the archive gets its answer.
        mServer->setStalled(hangingPath, false);
        manager.download();
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 5000);
        // Gives the dropped job time to report something; one updateReady and no error must
        // remain.
        QTest::qWait(100);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(readFile(stored("pelto.dat")), files[0].content);
    }

    void downloadAfterAFailureCompletes()
    {
        const QList<ServedFile> files = servedFiles();
        serve(manifestFor("1.6.2", files));
        // Entry 4 is vcruntime140.dll, one of the required files.
        mServer->setResponse("/" + files[4].serverPath, "gone", 404);
        UpdateManager manager;
        receiveManifest(manager);
        QSignalSpy errors(&manager, &UpdateManager::errorWhileUpdate);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Download failed\\."));
        QVERIFY(!downloadAndWait(manager, errors));
        mServer->setResponse("/" + files[4].serverPath, files[4].content);
        // The spy already holds the first error, so this passes only because downloadAndWait()
        // looks at new errors alone.
        QVERIFY(downloadAndWait(manager, errors));
    }
};

// Creates a QCoreApplication: the network code needs an event loop, but no display.
QTEST_GUILESS_MAIN(TestUpdateManager)
#include "tst_UpdateManager.moc"
