/*
 * Checks reading and writing of maps, text and log lines against real files in a temporary folder.
 * Each test makes its own FileManager, hands it file URLs, and then looks at the bytes on disk
 * and, where it matters, at the last folder kept in QSettings. Expected errors are announced to
 * QtTest before the call that logs them, so a missing message fails the test as well. The tests
 * share the folder and the settings, and tell their files apart by name.
 */
#include <QDataStream>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "base/AppConstants.h"
#include "base/FileManager.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

// A file that cannot be opened reads as empty, so a comparison with non-empty bytes also catches a
// missing file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY leaves only this helper; the calling test runs on, already marked as failed.
// The file is closed on return, so the caller finds all bytes on disk.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString lastFilePath()
{
    return QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
        .value(QStringLiteral("editor/lastFilePath"))
        .toString();
}

// Counts messages of at least warning level while alive.
class MessageCounter
{
public:
    // Qt takes a plain function as handler, so the state is static and only one counter may live
    // at a time: a second would save this handler as its own predecessor and call itself without
    // end.
    MessageCounter()
    {
        sCount = 0;
        sPrevious = qInstallMessageHandler(&MessageCounter::handler);
    }
    ~MessageCounter() { qInstallMessageHandler(sPrevious); }
    int count() const { return sCount; }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The types are compared by name because QtInfoMsg has the highest value in the enum, so
        // "at least QtWarningMsg" would count it too.
        if (type != QtDebugMsg && type != QtInfoMsg) {
            ++sCount;
        }
        // Passed on, so that QtTest still logs the message.
        sPrevious(type, context, message);
    }
    static int sCount;
    static QtMessageHandler sPrevious;
};
int MessageCounter::sCount = 0;
QtMessageHandler MessageCounter::sPrevious = nullptr;

} // namespace

// Lets a test data column hold the function; QFETCH needs the same type.
Q_DECLARE_METATYPE(std::function<bool(FileManager&, const QString&)>)

class TestFileManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // If this fails, QtTest runs none of the test functions.
        QVERIFY(mDir.isValid());
    }

    void instanceFollowsConstructionAndSetInstance()
    {
        FileManager first;
        QCOMPARE(FileManager::instance(), &first);
        FileManager::setInstance(nullptr);
        QVERIFY(!FileManager::instance());
        FileManager::setInstance(&first);
    }

    // Pins the file format byte by byte. String lengths count bytes, not characters: "x" is stored
    // as 00000002 0078.
    void writeMapGoldenBytes()
    {
        FileManager files;
        const QString path = mDir.filePath("golden.Q7");
        QVERIFY(files.writeMap(QVariantMap { { "b", 1 }, { "a", QStringLiteral("x") } }, urlOf(path)));
        // Count, then the entries from the greatest key down: key (UTF-16 string), value (type, null flag, data).
        const QByteArray expected = QByteArray::fromHex("00000002"
                                                        "00000002"
                                                        "0062"
                                                        "00000002"
                                                        "00"
                                                        "00000001"
                                                        "00000002"
                                                        "0061"
                                                        "0000000a"
                                                        "00"
                                                        "00000002"
                                                        "0078");
        // Compared as hex so that a failure prints readable text.
        QCOMPARE(readAll(path).toHex(), expected.toHex());
        QCOMPARE(lastFilePath(), urlOf(mDir.path()) + "/");
    }

    void mapRoundTripWithNestedMapsAndLists()
    {
        FileManager files;
        const QVariantMap inner { { "cId", 3 }, { "names", QStringList { "a", "ä" } }, { "on", true } };
        const QVariantMap map { { "config1", inner }, { "indicatorCanIdsCount", 2 },
            { "list", QVariantList { 1, 2.5, QVariantMap { { "k", QByteArray("\x01\x02") } } } } };
        const QString url = urlOf(mDir.filePath("round.Q7"));
        QVERIFY(files.writeMap(map, url));
        QCOMPARE(files.readMap(url), map);
    }

    void readMapRefusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray whole;
        {
            QDataStream stream(&whole, QIODevice::WriteOnly);
            stream << QVariantMap { { "a", 1 }, { "b", QStringLiteral("text") } };
        }
        // The greatest key comes first, so the last entry is a = 1; without 3 bytes, only one of
        // the four bytes of its number is left.
        QTest::newRow("truncated") << whole.left(whole.size() - 3);
        // The map in front is whole, so only a check for leftover bytes can refuse this file.
        QTest::newRow("trailing bytes") << whole + QByteArray("junk");
        // Taken as an entry count, the first four characters would be 0x7b226e6f, over two
        // billion.
        QTest::newRow("foreign text") << QByteArray("{\"not\": \"a saved map\"}\n");
    }

    void readMapRefusesDamagedFiles()
    {
        QFETCH(QByteArray, bytes);
        FileManager files;
        const QString path = mDir.filePath("damaged.Q7");
        writeAll(path, bytes);
        // Every row must log this message, besides giving an empty map.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not a saved map"));
        QVERIFY(files.readMap(urlOf(path)).isEmpty());
    }

    void readMapOfMissingFileIsEmptyAndSilent()
    {
        FileManager files;
        MessageCounter counter;
        QVERIFY(files.readMap(urlOf(mDir.filePath("missing.Q7"))).isEmpty());
        // A string that is no file URL counts as a missing file, not as an error.
        QVERIFY(files.readMap(QStringLiteral("not a url")).isEmpty());
        QCOMPARE(counter.count(), 0);
    }

    void writeTextStoresFolderAndUtf8()
    {
        FileManager files;
        // The folder has to exist first: a write into a missing one fails, as
        // failedWritesReportFalseAndKeepTheOldFile shows.
        QDir(mDir.path()).mkpath("backup");
        const QString path = mDir.filePath("backup/cmtask.jsn");
        const QByteArray text = QStringLiteral("{\"CP_SD\":\"Straße\"}").toUtf8();
        QVERIFY(files.writeText(text, urlOf(path)));
        QCOMPARE(readAll(path), text);
        QCOMPARE(lastFilePath(), urlOf(mDir.filePath("backup")) + "/");
        // Replaced, not appended.
        QVERIFY(files.writeText("x", urlOf(path)));
        QCOMPARE(readAll(path), QByteArray("x"));
    }

    void failedWritesReportFalseAndKeepTheOldFile()
    {
        FileManager files;
        const QString url = urlOf(mDir.filePath("no-such-folder/file.Q7"));
        QTest::ignoreMessage(QtCriticalMsg, "couldn't open file");
        QVERIFY(!files.writeMap({ { "a", 1 } }, url));
        // The folder is remembered even though the file could not be written.
        QCOMPARE(lastFilePath(), urlOf(mDir.filePath("no-such-folder")) + "/");
        // Each announcement covers one message, so it is repeated before every call.
        QTest::ignoreMessage(QtCriticalMsg, "couldn't open file");
        QVERIFY(!files.writeText("a", url));
        QTest::ignoreMessage(QtCriticalMsg, "couldn't open file");
        QVERIFY(!files.appendLine("a", url));
        QTest::ignoreMessage(QtCriticalMsg, "couldn't open file");
        // A plain path without the file scheme is refused too.
        QVERIFY(!files.writeText("a", QStringLiteral("relative/path.txt")));
    }

    // A write that fails after its file was opened (the disk fills up) leaves the file as it was. A cap on the size
    // of written files stops the write for any user, root included, where a read-only file or folder would not.
    void failedReplaceKeepsTheOldFile_data()
    {
        using Write = std::function<bool(FileManager&, const QString&)>;
        QTest::addColumn<Write>("write");
        // Four times the 64 KiB cap set in the test, so neither write can fit. The lambdas copy
        // it, since they run after this function has returned.
        const QByteArray big(256 * 1024, 'x');
        QTest::newRow("writeText") << Write(
            [big](FileManager& files, const QString& url) { return files.writeText(big, url); });
        QTest::newRow("writeMap") << Write([big](FileManager& files, const QString& url) {
            return files.writeMap({ { "big", big } }, url);
        });
    }

    void failedReplaceKeepsTheOldFile()
    {
        using Write = std::function<bool(FileManager&, const QString&)>;
        QFETCH(Write, write);
        FileManager files;
        const QString path = mDir.filePath("kept.Q7");
        const QByteArray old("the file the user had");
        writeAll(path, old);
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit capped = before;
        // Only the soft limit is lowered; the hard one stays, so the old value can be set again
        // without special rights.
        capped.rlim_cur = 64 * 1024;
        // Past the cap a write fails with EFBIG instead of ending the process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &capped), 0);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("couldn't write file"));
        const bool written = write(files, urlOf(path));
        // Limit and signal handler are restored before the checks, because a failing QVERIFY
        // returns at once and would leave the cap on for later tests.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!written);
        QCOMPARE(readAll(path), old);
        // No partly written file with "kept" in its name may stay beside the old one.
        QCOMPARE(QDir(mDir.path()).entryList(QDir::Files).filter("kept"), QStringList { "kept.Q7" });
    }

    void appendLineKeepsOrder()
    {
        FileManager files;
        const QString path = mDir.filePath("log.txt");
        const QString before = lastFilePath();
        // The first call creates the file; appendLine adds the line break itself.
        QVERIFY(files.appendLine("first", urlOf(path)));
        QVERIFY(files.appendLine("second", urlOf(path)));
        QCOMPARE(readAll(path), QByteArray("first\nsecond\n"));
        QCOMPARE(lastFilePath(), before);
    }

private:
    // Deleted with its contents when the test object goes.
    QTemporaryDir mDir;
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFileManager)
#include "tst_FileManager.moc"
