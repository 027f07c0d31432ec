/*
 * Builds streamed maps in memory, sound ones through Qt's own stream operators and damaged ones
 * byte by byte, and checks that the saved-map reader returns the first unchanged and refuses the
 * second. The helpers at the top compose: a big-endian number, the head of a one-entry map, then
 * lists, maps and hashes put behind it. Most cases go straight to SavedMapReader as bytes; a few
 * go through FileManager and a file in the shared temporary folder, to cover the logged message as
 * well. Refusals are judged by the empty map, the reason text and, for the size attacks on memory,
 * the growth of the process's peak memory.
 */
#include <QDataStream>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <sys/resource.h>

#include "base/FileManager.h"
#include "base/SavedMapReader.h"

namespace {

// The stream keeps Qt's default version and byte order, so these bytes have the layout that the
// hand-built pieces below imitate.
QByteArray streamed(const QVariantMap& map)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << map;
    return bytes;
}

// QDataStream writes big-endian unless told otherwise, so be32(14) gives the bytes 00 00 00 0E.
// Counts, byte lengths and type numbers in a streamed map all have this form.
QByteArray be32(quint32 value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// The head of a saved map with one entry named "config1", up to its value's type.
QByteArray oneEntryHead(quint32 type)
{
    // The entry count, then the key's length in bytes and not in characters: "config1" has 7
    // UTF-16 characters, hence 14. The type and one null flag byte follow, which makes 4 + 4 + 14
    // + 4 + 1 = 27 bytes before the value itself.
    return be32(1) + be32(14) + QByteArray::fromHex("0063006f006e0066006900670031") + be32(type) + QByteArray(1, '\0');
}

// levels lists, each holding the next as its only element.
QByteArray nestedLists(int levels)
{
    // The head and this count already open the first list, so the loop adds levels - 1 more. Each
    // costs 9 bytes: type, null flag and the count of 1.
    QByteArray bytes = oneEntryHead(QMetaType::QVariantList) + be32(1);
    const QByteArray level = be32(QMetaType::QVariantList) + QByteArray(1, '\0') + be32(1);
    for (int i = 1; i < levels; ++i) {
        bytes += level;
    }
    // The innermost list holds the int 7, so the stream is complete and every count in it is true.
    // Only its depth can be a reason to refuse it.
    bytes += be32(QMetaType::Int) + QByteArray(1, '\0') + be32(7);
    return bytes;
}

// A streamed map of the entries in their order, as Qt writes one, whether or not a key repeats.
QByteArray mapOf(const QVector<QPair<QString, QVariant>>& entries)
{
    // A QVariantMap cannot hold a key twice, so repeated keys need the count and the pairs written
    // by hand. Append makes the stream go on behind the count; otherwise it would start at the
    // front and overwrite it.
    QByteArray bytes = be32(quint32(entries.size()));
    QDataStream stream(&bytes, QIODevice::Append);
    for (const auto& entry : entries) {
        stream << entry.first << entry.second;
    }
    return bytes;
}

// The streamed map as a value of a map or a list: its type, its null flag and the map.
QByteArray mapValue(quint32 type, const QByteArray& map)
{
    return be32(type) + QByteArray(1, '\0') + map;
}

// The peak is a high-water mark that never falls, in kilobytes on Linux. The difference of two
// calls therefore shows only what went beyond the highest use so far, not every allocation in
// between.
long peakResidentKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A sound map with the shapes the tests need: nested maps and lists, mixed scalars, a null string
// and a non-ASCII name. Damaged rows are cut from its stream, so a changed key or value also moves
// the place where those cuts fall.
QVariantMap configurationLike()
{
    QVariantMap module { { QStringLiteral("type"), 7 }, { QStringLiteral("name"), QStringLiteral("KNX 1") },
        { QStringLiteral("items"), QVariantList { 1, 2.5, true, QString() } } };
    QVariantMap unit { { QStringLiteral("canId"), 1 }, { QStringLiteral("moduleModels"), QVariantList { module } } };
    return { { QStringLiteral("userName"), QStringLiteral("Jäger") }, { QStringLiteral("windowsversion"), "1.6.1" },
        { QStringLiteral("indicatorCanIdsCount"), 2 }, { QStringLiteral("config1"), unit },
        { QStringLiteral("config2"), unit } };
}

} // namespace

// Qt Test runs initTestCase once before the others, and runs each test that has a slot of the same
// name ending in _data once per row of that table. A new table needs its slot declared under
// exactly that name, or its rows are never used.
class tst_SavedMapReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writtenMapsReadBack_data();
    void writtenMapsReadBack();
    void damagedStreamsAreRefused_data();
    void damagedStreamsAreRefused();
    void readMapRefusesDamagedFile_data();
    void readMapRefusesDamagedFile();
    void fileAboveTheBoundIsRefusedUnread();
    void repeatedKeysAreRefused_data();
    void repeatedKeysAreRefused();
    void refusalSaysWhatAndWhere_data();
    void refusalSaysWhatAndWhere();

private:
    // Shared by all tests that need a file, and deleted with its content when the test object
    // goes.
    QTemporaryDir mDir;
};

void tst_SavedMapReader::initTestCase()
{
    // Standard locations now lead to test folders, so nothing here touches the user's own settings
    // or data. It has to come before the first FileManager is made.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(mDir.isValid());
}

void tst_SavedMapReader::writtenMapsReadBack_data()
{
    QTest::addColumn<QVariantMap>("map");
    const QDate date(2026, 3, 14);
    const QTime time(13, 45, 12, 250);
    QTest::newRow("empty") << QVariantMap();
    QTest::newRow("configuration") << configurationLike();
    // The long values do not fit smaller types: -(2^40) needs more than 32 bits, and 2^63 is one
    // more than a signed 64-bit number can hold.
    QTest::newRow("scalars") << QVariantMap { { "b", true }, { "i", -5 }, { "u", 7u }, { "l", -(qlonglong(1) << 40) },
        { "ul", qulonglong(1) << 63 }, { "d", 0.1 }, { "invalid", QVariant() } };
    // The byte array is given its length of 3 because its first byte is zero, which would end a
    // plain C string at once.
    QTest::newRow("texts") << QVariantMap { { "s", QStringLiteral("Lüftung 中") }, { "null", QString() },
        { "bytes", QByteArray("\0\1\2", 3) }, { "nullBytes", QByteArray() },
        { "list", QStringList { "a", QString(), "" } } };
    QTest::newRow("dates") << QVariantMap { { "date", date }, { "time", time }, { "local", QDateTime(date, time) },
        { "utc", QDateTime(date, time, Qt::UTC) }, { "offset", QDateTime(date, time, Qt::OffsetFromUTC, 3600) } };
    QTest::newRow("nested") << QVariantMap { { "hash", QVariantHash { { "k", QVariantList { QVariantMap() } } } } };
    QVariant deepest = 7;
    // Wraps the 7 in maxNesting - 1 lists. The map around them is the remaining level, so this is
    // the deepest value that must still be read.
    for (int level = 1; level < SavedMapReader::maxNesting; ++level) {
        deepest = QVariantList { deepest };
    }
    QTest::newRow("nested up to the bound") << QVariantMap { { "config1", deepest } };
}

void tst_SavedMapReader::writtenMapsReadBack()
{
    QFETCH(QVariantMap, map);
    const QString url = QUrl::fromLocalFile(mDir.filePath(QStringLiteral("written.Q7"))).toString();
    FileManager files;
    QVERIFY(files.writeMap(map, url));
    QCOMPARE(files.readMap(url), map);

    // Starts with text in it, to prove that a successful read clears the error and does not merely
    // leave it alone.
    QString error = QStringLiteral("stale");
    QCOMPARE(SavedMapReader::read(streamed(map), &error), map);
    QVERIFY(error.isEmpty());
}

void tst_SavedMapReader::damagedStreamsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray sound = streamed(configurationLike());
    QTest::newRow("list of 0x7FFFFFFF elements in 31 bytes") << QByteArray::fromHex(
        "000000010000000e0063006f006e00660069006700310000000900"
        "7fffffff") << QStringLiteral("count 2147483647 exceeds the remaining bytes");
    // 0x08000000 is 134217728. The 4096 bytes behind it are far too few for that many elements, so
    // the count has to be refused before anything is made for it.
    QTest::newRow("list of 0x08000000 elements") << oneEntryHead(QMetaType::QVariantList) + be32(0x08000000)
            + QByteArray(4096, '\0') << QStringLiteral("count 134217728 exceeds");
    QTest::newRow("map of 0x7FFFFFFF entries") << be32(0x7FFFFFFF) << QStringLiteral("count 2147483647 exceeds");
    QTest::newRow("string list of 0x10000000 strings")
        << oneEntryHead(QMetaType::QStringList) + be32(0x10000000) << QStringLiteral("count 268435456 exceeds");
    // Within the byte bound, but more values than the bound: Qt would make an object of every empty value.
    QTest::newRow("more values than the bound") << oneEntryHead(QMetaType::QVariantList)
            + be32(quint32(SavedMapReader::maxValues)) + QByteArray(int(SavedMapReader::maxValues) * 5, '\0')
                                                << QStringLiteral("more than %1 values").arg(SavedMapReader::maxValues);
    // Each string of a string list is a value of its own in memory: as many one-character strings as the bound
    // allows values, in one list under one key, are refused like as many values.
    {
        // A length of 2 bytes, then 'a' as big-endian UTF-16: six bytes for each string.
        QByteArray oneCharacter = be32(2);
        oneCharacter.append('\0').append('a');
        const quint32 count = quint32(SavedMapReader::maxValues);
        QTest::newRow("one-character strings in one string list")
            << oneEntryHead(QMetaType::QStringList) + be32(count) + oneCharacter.repeated(int(count))
            << QStringLiteral("more than %1 values").arg(SavedMapReader::maxValues);
    }
    // A hash costs as much as three values: as many one-entry hashes as the bound allows plain maps would take more
    // than a third more memory than the largest file the program writes.
    {
        // One list element: a hash of a single entry, "k" with the int 1. Were the bound 300, the
        // 100 hashes with their 100 ints would be 200 plain values and pass; at three for each
        // hash they come to 400 and must be refused.
        QByteArray oneEntryHash = be32(QMetaType::QVariantHash) + QByteArray(1, '\0') + be32(1);
        QDataStream key(&oneEntryHash, QIODevice::Append);
        key << QStringLiteral("k") << QVariant(1);
        const quint32 count = quint32(SavedMapReader::maxValues / 3);
        QTest::newRow("one-entry hashes within the plain bound")
            << oneEntryHead(QMetaType::QVariantList) + be32(count) + oneEntryHash.repeated(int(count))
            << QStringLiteral("more than %1 values").arg(SavedMapReader::maxValues);
    }
    QTest::newRow("30000 nested lists") << nestedLists(30000) << QStringLiteral("nested too deeply");
    // As many lists as maxNesting, plus the map around them, is one level above the bound. It is
    // the counterpart of the row that reads back a value nested up to the bound.
    QTest::newRow("nesting one level too deep")
        << nestedLists(SavedMapReader::maxNesting) << QStringLiteral("nested too deeply");
    // 0x7FFFFFF0 is even, so the refusal has to come from the missing bytes and not from the check
    // for odd lengths.
    QTest::newRow("string longer than the file") << oneEntryHead(QMetaType::QString) + be32(0x7FFFFFF0)
            + QByteArray(8, 'a') << QStringLiteral("value runs past the end");
    QTest::newRow("byte array longer than the file")
        << oneEntryHead(QMetaType::QByteArray) + be32(100) << QStringLiteral("value runs past the end");
    // All three bytes are present here, so only the length itself is wrong: UTF-16 text takes two
    // bytes a unit.
    QTest::newRow("odd string length") << oneEntryHead(QMetaType::QString) + be32(3) + QByteArray("abc")
                                       << QStringLiteral("odd string length");
    // The expected text holds the number Qt gives this type, so it depends on Qt's numbering; the
    // same goes for the user type in the next row.
    QTest::newRow("foreign value type") << oneEntryHead(QMetaType::QImage) + QByteArray(16, '\0')
                                        << QStringLiteral("value type 70 not accepted");
    QTest::newRow("user type by name") << oneEntryHead(QMetaType::User) + be32(4) + QByteArray("Evil")
                                       << QStringLiteral("value type 1024");
    // Eight bytes of date and four of time, then the time spec; 3 is Qt::TimeZone. Local, UTC and
    // offset dates are accepted, as the read-back rows show.
    QTest::newRow("time zone date") << oneEntryHead(QMetaType::QDateTime) + QByteArray(12, '\0') + QByteArray(1, '\x03')
                                    << QStringLiteral("time spec 3 not accepted");
    QTest::newRow("truncated") << sound.left(sound.size() - 1) << QStringLiteral("runs past the end");
    QTest::newRow("trailing bytes") << sound + QByteArray(1, '\0') << QStringLiteral("1 bytes follow the map");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("runs past the end");
    // Read as a number, the first four characters {"co are 0x7B22636F, a count of more than two
    // thousand million entries, so plain text already fails at the first count.
    QTest::newRow("text file") << QByteArray("{\"config1\": {}}\n") << QStringLiteral("exceeds the remaining bytes");
}

void tst_SavedMapReader::damagedStreamsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    // Taken once the row's bytes exist, so that their own memory belongs to the starting value and
    // only the reader's use is measured.
    const long before = peakResidentKb();
    QString error;
    QCOMPARE(SavedMapReader::read(bytes, &error), QVariantMap());
    // The rows give just a part of the message, so its wording around that part may change without
    // breaking them.
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Nothing the file declares is reserved: the peak grows by far less than one such reservation would take.
    QVERIFY2(peakResidentKb() - before < 64 * 1024, qPrintable(QString::number(peakResidentKb() - before)));
}

void tst_SavedMapReader::readMapRefusesDamagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("huge list") << QByteArray::fromHex("000000010000000e0063006f006e00660069006700310000000900"
                                                      "7fffffff");
    QTest::newRow("30000 nested lists") << nestedLists(30000);
    // Qt writes the last key first, so the 40 bytes are the count (4), the length and text of
    // "windowsversion" (4 + 28) and its value's type (4). The cut falls right before the null
    // flag.
    QTest::newRow("half a map") << streamed(configurationLike()).left(40);
}

void tst_SavedMapReader::readMapRefusesDamagedFile()
{
    QFETCH(QByteArray, bytes);
    const QString path = mDir.filePath(QStringLiteral("damaged.Q7"));
    QFile file(path);
    // The rows share one path. Truncating keeps the tail of a longer earlier row, such as the
    // nested lists, from standing behind a shorter one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Closing writes out what QFile still buffers; without it readMap could find a shorter file
    // than the row describes.
    file.close();

    FileManager files;
    // Must be set before the call that logs. It also fails the test if no such message comes, and
    // the pattern wants a reason of 1 to 80 characters on a single line.
    QTest::ignoreMessage(QtCriticalMsg,
        QRegularExpression(QStringLiteral("^file is not a saved map or is damaged: .*damaged\\.Q7 - .{1,80}$")));
    QCOMPARE(files.readMap(QUrl::fromLocalFile(path).toString()), QVariantMap());
}

// A file larger than any the program writes is refused before a byte of it is read.
void tst_SavedMapReader::fileAboveTheBoundIsRefusedUnread()
{
    const QString path = mDir.filePath(QStringLiteral("large.Q7"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Sparse: the file costs no disk space and holds a sound map's start, then zeros.
    file.write(streamed(configurationLike()));
    // One byte above the bound is the smallest size that has to be refused.
    QVERIFY(file.resize(SavedMapReader::maxFileBytes + 1));
    file.close();

    const long before = peakResidentKb();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("more than a saved map holds")));
    // The static function is called without a FileManager object, unlike readMap in the other
    // tests.
    QCOMPARE(FileManager::readSavedMap(QUrl::fromLocalFile(path).toString()), QVariantMap());
    QVERIFY2(peakResidentKb() - before < 16 * 1024, qPrintable(QString::number(peakResidentKb() - before)));
    // A failed check returns before this line; the file then goes with the temporary folder.
    QFile::remove(path);
}

void tst_SavedMapReader::repeatedKeysAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("repeated");

    const QVariantMap unit { { QStringLiteral("cId"), 1 } };
    QTest::newRow("unit key twice") << mapOf({ { "config1", unit }, { "config1", QVariantMap() } }) << "config1";
    // Another key stands between the two, so comparing each key only with the one before it would
    // miss the repeat.
    QTest::newRow("unit key twice, apart")
        << mapOf({ { "config1", unit }, { "config2", unit }, { "config1", unit } }) << "config1";
    // A module entry in a unit's list names its "id" twice.
    {
        const QByteArray module = mapOf({ { "id", 2 }, { "type", 7 }, { "id", 3 } });
        const QByteArray list
            = be32(QMetaType::QVariantList) + QByteArray(1, '\0') + be32(1) + mapValue(QMetaType::QVariantMap, module);
        QByteArray unitBytes = be32(1);
        QDataStream key(&unitBytes, QIODevice::Append);
        key << QStringLiteral("moduleModels");
        // Appended as raw bytes, because streaming a QByteArray would put its length in front of
        // it.
        unitBytes += list;
        QByteArray file = be32(1);
        QDataStream fileKey(&file, QIODevice::Append);
        fileKey << QStringLiteral("config1");
        file += mapValue(QMetaType::QVariantMap, unitBytes);
        QTest::newRow("key twice in a nested entry") << file << "id";
    }
    {
        QByteArray file = be32(1);
        QDataStream fileKey(&file, QIODevice::Append);
        fileKey << QStringLiteral("specVal");
        // A hash is streamed like a map, as a count and then key and value pairs, so mapOf serves
        // for both and only the type differs.
        file += mapValue(QMetaType::QVariantHash, mapOf({ { "4", 1 }, { "4", 2 } }));
        QTest::newRow("key twice in a hash") << file << "4";
    }
    // Each key takes 6000000 bytes in the stream. The caller gets the repeated key back whole,
    // while the error text must stay short.
    QTest::newRow("long key twice") << mapOf(
        { { QString(3000000, QLatin1Char('k')), 1 }, { QString(3000000, QLatin1Char('k')), 2 } })
                                    << QString(3000000, QLatin1Char('k'));
    // The one row that must be accepted, marked by the empty expected key. "config1" is the
    // beginning of "config10", so a comparison by prefix would wrongly report a repeat.
    QTest::newRow("keys that differ") << mapOf({ { "config1", unit }, { "config10", unit }, { "", 1 } }) << QString();
}

void tst_SavedMapReader::repeatedKeysAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, repeated);

    QString error;
    QString repeatedKey = QStringLiteral("stale");
    const QVariantMap map = SavedMapReader::read(bytes, &error, &repeatedKey);
    QCOMPARE(repeatedKey, repeated);
    if (repeated.isEmpty()) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The 3 is the number of entries in the only accepted row; another accepted row with a
        // different number would need its own expected size.
        QCOMPARE(map.size(), 3);
        return;
    }
    QCOMPARE(map, QVariantMap());
    QVERIFY2(error.contains("repeats"), qPrintable(error.left(200)));
    // The log line shows at most the key's first characters and its length.
    QVERIFY2(error.size() < 200, qPrintable(error.left(200)));
}

using Kind = SavedMapReader::Refusal::Kind;
// Lets Kind be a column of a test table and be fetched again. It has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Kind)

// A map the program would save, and what its own reader says of it: the kind of the problem, where it stands and the
// key a map repeats. A map the reader refuses is not written, and the writer's user learns the reader's reason.
void tst_SavedMapReader::refusalSaysWhatAndWhere_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("repeatedKey");

    // Puts the given hash into the second module of "config0". Places count list elements from
    // one, so problems in it are expected under moduleModels[2].
    const auto unitWithModule = [](const QString& hashKey, const QVariant& hash) {
        const QVariantMap unitControl { { "type", 66 }, { "id", 66 } };
        const QVariantMap module { { "type", 3 }, { "id", 65 }, { hashKey, hash } };
        return QVariantMap { { "indicatorCanIdsCount", 0 },
            { "config0", QVariantMap { { "moduleModels", QVariantList { unitControl, module } } } } };
    };
    QTest::newRow("sound") << streamed(unitWithModule("comVal", QVariantHash { { "0", "PM" } })) << Kind::None
                           << QString() << QString();
    QTest::newRow("null among a module's items")
        << streamed(unitWithModule("comVal", QVariantHash { { "0", QVariant::fromValue(nullptr) } }))
        << Kind::ValueNotAccepted << "config0 / moduleModels[2] / comVal / 0" << QString();
    // The zone is a fixed hour from UTC, yet the date carries the time zone spec and is refused,
    // whereas the same offset given as Qt::OffsetFromUTC reads back.
    QTest::newRow("a date of a time zone")
        << streamed(unitWithModule(
               "specVal", QVariantHash { { "43", QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone(3600)) } }))
        << Kind::ValueNotAccepted << "config0 / moduleModels[2] / specVal / 43" << QString();
    QTest::newRow("null at the top") << streamed(QVariantMap { { "config1", QVariant::fromValue(nullptr) } })
                                     << Kind::ValueNotAccepted << "config1" << QString();
    // For a repeated key the place names the map that holds it, here "specVal", and the key comes
    // separately. For a value not accepted, the place ends with the value's own key.
    QByteArray twice = be32(1);
    {
        QDataStream fileKey(&twice, QIODevice::Append);
        fileKey << QStringLiteral("specVal");
    }
    twice += mapValue(QMetaType::QVariantHash, mapOf({ { "4", 1 }, { "4", 2 } }));
    QTest::newRow("a key twice in a hash") << twice << Kind::KeyRepeated << "specVal"
                                           << "4";
    // The stream ends with the four bytes of "PM". Cutting three leaves one byte behind a length
    // that promises four, so the damage lies in that very value.
    const QByteArray sound = streamed(unitWithModule("comVal", QVariantHash { { "0", "PM" } }));
    // Qt writes a map's entries from the last key to the first: the module's items stand last.
    QTest::newRow("cut short") << sound.left(sound.size() - 3) << Kind::Damaged
                               << "config0 / moduleModels[2] / comVal / 0" << QString();
}

void tst_SavedMapReader::refusalSaysWhatAndWhere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Kind, kind);
    QFETCH(QString, place);
    QFETCH(QString, repeatedKey);

    const SavedMapReader::Refusal refusal = SavedMapReader::refusal(bytes);
    QCOMPARE(refusal.kind, kind);
    QCOMPARE(refusal.place, place);
    QCOMPARE(refusal.repeatedKey, repeatedKey);
    // The problem text and the kind must agree: there is a text exactly when the kind is not None,
    // and check gives the same text for the same bytes.
    QCOMPARE(refusal.problem.isEmpty(), kind == Kind::None);
    QCOMPARE(refusal.problem, SavedMapReader::check(bytes));
}

QTEST_GUILESS_MAIN(tst_SavedMapReader)
#include "tst_SavedMapReader.moc"
