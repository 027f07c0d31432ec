#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

#include "base/JsonReader.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELTO_HAS_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PELTO_HAS_LSAN 1
#endif
#ifdef PELTO_HAS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// A valid document of exactly size bytes: an object with one long string.
QByteArray documentOfSize(qint64 size)
{
    const QByteArray head("{\"padding\":\"");
    const QByteArray tail("\"}");
    return head + QByteArray(static_cast<int>(size) - head.size() - tail.size(), 'x') + tail;
}

// An object of count keys "k0", "k1", ...; with repeat, the last key is the first one again.
QByteArray manyKeys(int count, bool repeat)
{
    QByteArray text("{");
    for (int i = 0; i < count; ++i) {
        text += "\"k" + QByteArray::number(repeat && i == count - 1 ? 0 : i) + "\":" + QByteArray::number(i) + ',';
    }
    text.chop(1);
    return text + '}';
}

// A value's text parsed on its own, wrapped in an array so that scalars parse too.
QJsonValue parsedValue(const QByteArray& text)
{
    return QJsonDocument::fromJson('[' + text + ']').array().at(0);
}

// Whether Qt's own parser takes the two key spellings for one key.
bool qtTakesForOne(const QByteArray& first, const QByteArray& second)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson("{\"" + first + "\":0,\"" + second + "\":0}", &error);
    return error.error == QJsonParseError::NoError && document.object().size() == 1;
}

} // namespace

class tst_JsonReader : public QObject
{
    Q_OBJECT

private slots:
    void documents_data();
    void documents();
    void sizeBound();
    void repeatedKeysLeakNothing_data();
    void repeatedKeysLeakNothing();
    void keyEscapesAsQtDecodesThem_data();
    void keyEscapesAsQtDecodesThem();
    void repeatedKeysAsQtTakesThem();
    void rawKeysAsQtComparesThem_data();
    void rawKeysAsQtComparesThem();
    void keysAsTheMapFormNamesThem_data();
    void keysAsTheMapFormNamesThem();
    void partsOfADocument_data();
    void partsOfADocument();
    void excerptIsShort_data();
    void excerptIsShort();
};

void tst_JsonReader::documents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("object") << QByteArray(R"({"a":1,"b":{"c":[1,2,"x"]}})") << true;
    QTest::newRow("array") << QByteArray(R"([1,"two",{"three":3}])") << true;
    QTest::newRow("same key in sibling objects") << QByteArray(R"([{"a":1},{"a":2}])") << true;
    QTest::newRow("same key in nested object") << QByteArray(R"({"a":{"a":{"a":1}}})") << true;
    QTest::newRow("key text as values") << QByteArray(R"({"a":"a","b":["a","a"],"c":"b"})") << true;
    QTest::newRow("quotes and braces inside strings") << QByteArray(R"({"a":"}\",\"a\":{","b":"\\","c":1})") << true;
    QTest::newRow("keys differing by escape") << QByteArray(R"({"a\n":1,"a":2,"a\\n":3})") << true;
    QTest::newRow("deep but allowed") << nested(200) << true;
    QTest::newRow("many keys") << manyKeys(100, false) << true;
    QTest::newRow("many keys in nested objects")
        << QByteArray("[" + manyKeys(40, false) + "," + manyKeys(40, false) + "]") << true;

    QTest::newRow("repeat after object") << QByteArray(R"({"a":{"b":1},"a":1})") << false;
    QTest::newRow("repeat after array") << QByteArray(R"({"a":[1,2],"a":{}})") << false;
    QTest::newRow("repeat of scalars") << QByteArray(R"({"a":1,"b":2,"a":3})") << false;
    QTest::newRow("repeat spelled with escape") << QByteArray(R"({"a":{},"\u0061":1})") << false;
    QTest::newRow("repeat spelled in UTF-8 and escape") << QByteArray("{\"\xc3\xa9\":[],\"\\u00e9\":1}") << false;
    // Qt reads a backslash before a byte above 0x7F as the two UTF-16 units the second key spells out.
    QTest::newRow("repeat spelled with an escaped high byte")
        << QByteArray("{\"\\\xc3\":[],\"\\ud7bf\\udfc3\":1}") << false;
    // Qt compares a key with an escape to one without by characters, reading a lone surrogate as the replacement
    // character.
    QTest::newRow("repeat spelled with a lone surrogate") << QByteArray("{\"\\udc00\":[],\"\xef\xbf\xbd\":1}") << false;
    QTest::newRow("lone surrogate beside a question mark") << QByteArray(R"({"\ud800":[],"?":1})") << true;
    QTest::newRow("repeat spelled as an escaped surrogate pair")
        << QByteArray("{\"\\ud83d\\ude00\":[],\"\xf0\x9f\x98\x80\":1}") << false;
    QTest::newRow("repeat spelled as escaped surrogate pairs of each kind")
        << QByteArray(R"({"x\ud83d\ude00y":[],"x\uD83D\uDE00y":1})") << false;
    // Two keys with escapes Qt compares unit by unit: lone surrogates apart, and a lone surrogate beside the
    // replacement character, are different keys although each is the same key as the replacement character unescaped.
    QTest::newRow("two lone surrogates") << QByteArray(R"({"\ud800":[],"\udc00":1})") << true;
    QTest::newRow("lone surrogate beside an escaped replacement character")
        << QByteArray(R"({"\ud800":[],"\ufffd":1})") << true;
    QTest::newRow("high and low surrogates apart in two keys") << QByteArray(R"({"\ud83d":[],"\ude00":1})") << true;
    QTest::newRow("repeat among many keys") << manyKeys(100, true) << false;
    QTest::newRow("repeat among few keys") << manyKeys(5, true) << false;
    QTest::newRow("repeat deep inside") << QByteArray(R"([{"x":[{"k":{},"k":{}}]}])") << false;
    QTest::newRow("repeat in truncated document") << QByteArray(R"({"a":{"b":1},"a":)") << false;
    QTest::newRow("too deep") << nested(JsonReader::maxNesting + 1) << false;
    QTest::newRow("no JSON") << QByteArray("meta data") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("unterminated string") << QByteArray(R"({"a":"b)") << false;
    // An escape that the bytes end in, or that takes the closing quote with it.
    QTest::newRow("backslash at the end") << QByteArray("{\"a\":\"b\\") << false;
    QTest::newRow("escaped quote at the end") << QByteArray("{\"a\":\"b\\\"") << false;
    QTest::newRow("escaped backslash before the end") << QByteArray("{\"a\":\"b\\\\\"}") << true;
}

void tst_JsonReader::documents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);

    QString error = QStringLiteral("stale");
    const QJsonDocument document = JsonReader::parse(bytes, &error);
    QCOMPARE(!document.isNull(), accepted);
    QCOMPARE(error.isEmpty(), accepted);
    if (accepted) {
        QCOMPARE(
            document.toJson(QJsonDocument::Compact), QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact));
    }
}

void tst_JsonReader::sizeBound()
{
    const QByteArray atBound = documentOfSize(JsonReader::maxDocumentBytes);
    QCOMPARE(atBound.size(), JsonReader::maxDocumentBytes);
    QString error;
    const QJsonDocument read = JsonReader::parse(atBound, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(read.object().value(QStringLiteral("padding")).toString().size(), atBound.size() - 14);

    const QByteArray overBound = documentOfSize(JsonReader::maxDocumentBytes + 1);
    QVERIFY(JsonReader::parse(overBound, &error).isNull());
    QVERIFY(error.contains(QString::number(JsonReader::maxDocumentBytes + 1)));

    // A caller's own, smaller bound.
    QVERIFY(!JsonReader::parse(documentOfSize(100), nullptr, 100).isNull());
    QVERIFY(JsonReader::parse(documentOfSize(101), nullptr, 100).isNull());
}

void tst_JsonReader::repeatedKeysLeakNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("object then scalar") << QByteArray(R"({"a":{"b":1},"a":1})");
    QTest::newRow("array then object") << QByteArray(R"({"a":[1,[2]],"a":{"c":[]}})");
    QTest::newRow("nested repeats") << QByteArray(R"({"x":{"a":{"b":{}},"a":[],"a":1}})");
    QTest::newRow("repeat spelled with an escaped high byte")
        << QByteArray("{\"x\":{\"\\\xc3\":[1,[2]],\"\\ud7bf\\udfc3\":{\"c\":[]}}}");
    QTest::newRow("repeat spelled as an escaped surrogate pair")
        << QByteArray("{\"x\":{\"\\ud83d\\ude00\":[1,[2]],\"\xf0\x9f\x98\x80\":{\"c\":[]}}}");
    QTest::newRow("repeat apart only behind a NUL byte")
        << QByteArray("{\"x\":{\"k\0a\":[1,[2]],\"k\0b\":{\"c\":[]}}}", 36);
}

void tst_JsonReader::repeatedKeysLeakNothing()
{
    QFETCH(QByteArray, bytes);
    for (int i = 0; i < 100; ++i) {
        QVERIFY(JsonReader::parse(bytes).isNull());
    }
#ifdef PELTO_HAS_LSAN
    // Qt's parser loses the earlier value of a repeated key; nothing of it may be left unreachable.
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#else
    QSKIP("needs LeakSanitizer");
#endif
}

// Each escape a key may hold, against a spelling Qt decodes to the same key and one it decodes to another (both
// checked with Qt's own parser first): the reader refuses the first pair of keys and keeps both of the second.
void tst_JsonReader::keyEscapesAsQtDecodesThem_data()
{
    QTest::addColumn<QByteArray>("escape");
    QTest::addColumn<QByteArray>("sameKey");
    QTest::addColumn<QByteArray>("otherKey");

    QTest::newRow("backspace") << QByteArray("\\b") << QByteArray("\x08") << QByteArray("b");
    QTest::newRow("form feed") << QByteArray("\\f") << QByteArray("\x0c") << QByteArray("f");
    QTest::newRow("line feed") << QByteArray("\\n") << QByteArray("\n") << QByteArray("n");
    QTest::newRow("carriage return") << QByteArray("\\r") << QByteArray("\r") << QByteArray("r");
    QTest::newRow("tab") << QByteArray("\\t") << QByteArray("\t") << QByteArray("t");
    QTest::newRow("quote") << QByteArray("\\\"") << QByteArray("\\u0022") << QByteArray("\\\\");
    QTest::newRow("backslash") << QByteArray("\\\\") << QByteArray("\\u005c") << QByteArray("\\/");
    QTest::newRow("slash") << QByteArray("\\/") << QByteArray("/") << QByteArray("\\\\");
    QTest::newRow("other letter") << QByteArray("\\q") << QByteArray("q") << QByteArray("\\\\q");
    QTest::newRow("unit of a letter") << QByteArray("\\u0062") << QByteArray("b") << QByteArray("u0062");
    QTest::newRow("unit above 0x7F") << QByteArray("\\u00E9") << QByteArray("\xc3\xa9") << QByteArray("e");
    QTest::newRow("surrogate pair") << QByteArray("\\ud83d\\ude00") << QByteArray("\xf0\x9f\x98\x80")
                                    << QByteArray("\xef\xbf\xbd\xef\xbf\xbd");
    QTest::newRow("surrogate pair beside raw text")
        << QByteArray("x\\ud83d\\ude00y") << QByteArray("x\xf0\x9f\x98\x80y") << QByteArray("x\\ud83dy");
    QTest::newRow("lone high surrogate") << QByteArray("\\ud83d") << QByteArray("\xef\xbf\xbd")
                                         << QByteArray("\\ude00");
    QTest::newRow("lone low surrogate") << QByteArray("\\ude00") << QByteArray("\xef\xbf\xbd") << QByteArray("\\ufffd");
    QTest::newRow("high surrogate before raw text")
        << QByteArray("\\ud83d\xf0\x9f\x98\x80") << QByteArray("\xef\xbf\xbd\xf0\x9f\x98\x80")
        << QByteArray("\\ud83d\\ud83d");
    QTest::newRow("escaped byte above 0x7F")
        << QByteArray("\\\xc3") << QByteArray("\xed\x9e\xbf\xef\xbf\xbd") << QByteArray("\xc3\x83");
}

void tst_JsonReader::keyEscapesAsQtDecodesThem()
{
    QFETCH(QByteArray, escape);
    QFETCH(QByteArray, sameKey);
    QFETCH(QByteArray, otherKey);
    const QByteArray key = "a" + escape;
    QVERIFY(qtTakesForOne(key, "a" + sameKey));
    QVERIFY(!qtTakesForOne(key, "a" + otherKey));

    QString error;
    QVERIFY(JsonReader::parse("{\"" + key + "\":[],\"a" + sameKey + "\":1}", &error).isNull());
    QCOMPARE(error, QStringLiteral("an object repeats a key"));
    const QJsonDocument both = JsonReader::parse("{\"" + key + "\":[],\"a" + otherKey + "\":1}", &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(both.object().size(), 2);
}

// Random objects whose keys are spelled from pieces that Qt may decode alike (raw UTF-8, short escapes, escaped
// units, surrogate pairs, lone surrogates, an escaped byte above 0x7F), compared with Qt's own parser: the reader
// refuses an object exactly when Qt takes two of its keys for one, so no repeat Qt would merge passes and no object
// Qt keeps whole is refused. (Qt's comparison of keys is not transitive where lone surrogates meet the replacement
// character, and its sort may then keep both of two such keys; the reader refuses those too.)
void tst_JsonReader::repeatedKeysAsQtTakesThem()
{
    const QList<QByteArray> pieces { "a", "b", "q", "\xc3\xa9", "\xf0\x9f\x98\x80", "\xef\xbf\xbd", "\x08",
        "\xed\x9f\xbf", "\xee\x80\x80", "\\u0061", "\\u00e9", "\\u00E9", "\\ud83d\\ude00", "\\uD83D\\uDE00", "\\ud83d",
        "\\ude00", "\\ufffd", "\\ud7ff", "\\ue000", "\\b", "\\f", "\\n", "\\r", "\\t", "\\\\", "\\/", "\\\"", "\\u0008",
        "\\q", "\\\xc3" };
    const QList<QByteArray> values { "[1,[2]]", "{\"c\":[]}", "1" };
    QRandomGenerator random(9617);
    QHash<QByteArray, bool> pairs;
    int refused = 0;
    int accepted = 0;
    for (int document = 0; document < 3000; ++document) {
        const int count = random.bounded(8) == 0 ? 17 + random.bounded(8) : 2 + random.bounded(6);
        QList<QByteArray> keys;
        for (int k = 0; k < count; ++k) {
            QByteArray key;
            for (int p = 1 + random.bounded(3); p > 0; --p) {
                key += pieces.at(random.bounded(pieces.size()));
            }
            keys.append(key);
        }
        QByteArray text("{");
        QByteArray scalars("{");
        bool repeats = false;
        for (int k = 0; k < count; ++k) {
            text += '"' + keys.at(k) + "\":" + values.at(random.bounded(values.size())) + ',';
            scalars += '"' + keys.at(k) + "\":0,";
            for (int j = 0; j < k && !repeats; ++j) {
                const QByteArray pair = keys.at(j) + '\0' + keys.at(k);
                const auto known = pairs.constFind(pair);
                repeats
                    = known != pairs.constEnd() ? known.value() : pairs[pair] = qtTakesForOne(keys.at(j), keys.at(k));
            }
        }
        text.chop(1);
        scalars.chop(1);
        text += '}';
        scalars += '}';
        // Qt's whole object, with values it loses nothing of when it drops a key.
        QJsonParseError qtError {};
        const QJsonObject qt = QJsonDocument::fromJson(scalars, &qtError).object();
        QVERIFY2(qtError.error == QJsonParseError::NoError, text.constData());
        const bool qtMerges = qt.size() < count;

        const bool refusedHere = JsonReader::parse(text).isNull();
        QVERIFY2(refusedHere == repeats, text.toPercentEncoding("{}[]\":,").constData());
        QVERIFY2(!qtMerges || refusedHere, text.toPercentEncoding("{}[]\":,").constData());
        ++(refusedHere ? refused : accepted);
    }
    // Both outcomes come up often enough to mean something.
    QVERIFY(refused > 300);
    QVERIFY(accepted > 1000);
#ifdef PELTO_HAS_LSAN
    // Nothing Qt's parser could have lost of an accepted document is left unreachable.
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
}

// Qt compares two keys without an escape as C strings of their length: the bytes behind a NUL byte they hold are
// not compared, so two such keys of one length that agree up to it are one key to Qt, while a key with an escape is
// compared with them in full (each pair checked with Qt's own parser first).
void tst_JsonReader::rawKeysAsQtComparesThem_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("apart only behind a NUL") << QByteArray("\0a", 2) << QByteArray("\0b", 2) << true;
    QTest::newRow("apart only behind an inner NUL") << QByteArray("k\0ab", 4) << QByteArray("k\0\0c", 4) << true;
    QTest::newRow("apart in length behind a NUL") << QByteArray("\0a", 2) << QByteArray("\0ab", 3) << false;
    QTest::newRow("apart before a NUL") << QByteArray("a\0", 2) << QByteArray("b\0", 2) << false;
    QTest::newRow("NUL against no NUL") << QByteArray("k\0", 2) << QByteArray("kk") << false;
    QTest::newRow("apart behind an escaped NUL") << QByteArray("\0a", 2) << QByteArray("\\u0000b") << false;
    QTest::newRow("same as an escaped NUL") << QByteArray("\0a", 2) << QByteArray("\\u0000a") << true;
}

void tst_JsonReader::rawKeysAsQtComparesThem()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, same);
    QCOMPARE(qtTakesForOne(first, second), same);

    QString error;
    for (const QByteArray& text :
        { "{\"" + first + "\":[],\"" + second + "\":1}", "{\"" + second + "\":[],\"" + first + "\":1}" }) {
        const QJsonDocument read = JsonReader::parse(text, &error);
        QCOMPARE(read.isNull(), same);
        QCOMPARE(error, same ? QStringLiteral("an object repeats a key") : QString());
        // Among many keys, too.
        QByteArray many = manyKeys(40, false);
        many.chop(1);
        many += ",\"" + first + "\":[],\"" + second + "\":1}";
        QCOMPARE(JsonReader::parse(many).isNull(), same);
    }
}

namespace {

// Whether each key of every object, as Qt lists it, finds its own value again, and the object's map form keeps every
// key apart: what a reader of the object and a reader of its map form both rely on.
bool keysNameTheirValues(const QJsonValue& value)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(
            array.begin(), array.end(), [](const QJsonValue& element) { return keysNameTheirValues(element); });
    }
    if (!value.isObject()) {
        return true;
    }
    const QJsonObject object = value.toObject();
    if (object.toVariantMap().size() != object.size()) {
        return false;
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (!object.contains(member.key()) || !keysNameTheirValues(member.value())) {
            return false;
        }
    }
    return true;
}

} // namespace

// Qt's parser keeps a key's bytes, but turns a key into text as any UTF-8 text, passing over a byte-order mark that
// leads it: such a key is listed and mapped under a name that finds another key's value, or none. The reader takes
// a document exactly when every key names its own value (checked with Qt itself first), so that the device's reading
// of the parsed object and a saved file's reading of its map form read the same.
void tst_JsonReader::keysAsTheMapFormNamesThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("byte-order mark leading a key beside the key")
        << QByteArray("{\"name\":\"R\",\"\xEF\xBB\xBFname\":\"O\"}") << false;
    QTest::newRow("byte-order mark leading the only key") << QByteArray("{\"\xEF\xBB\xBFname\":\"\"}") << false;
    QTest::newRow("byte-order mark leading a key inside") << QByteArray("{\"x\":[{\"\xEF\xBB\xBF\":1}]}") << false;
    QTest::newRow("two byte-order marks leading a key")
        << QByteArray("{\"\xEF\xBB\xBF\xEF\xBB\xBFk\":1,\"\\ufeffk\":2}") << false;
    QTest::newRow("byte-order mark within a key") << QByteArray("{\"a\xEF\xBB\xBF\":1,\"a\":2}") << true;
    QTest::newRow("escaped byte-order mark leading a key") << QByteArray("{\"\\ufeffname\":1,\"name\":2}") << true;
    QTest::newRow("byte-order mark leading the document") << QByteArray("\xEF\xBB\xBF{\"name\":1}") << true;
    QTest::newRow("byte-order mark leading a value") << QByteArray("{\"x\":\"\xEF\xBB\xBFv\"}") << true;
}

void tst_JsonReader::keysAsTheMapFormNamesThem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QJsonParseError qtError {};
    const QJsonDocument qt = QJsonDocument::fromJson(bytes, &qtError);
    QCOMPARE(qtError.error, QJsonParseError::NoError);
    QCOMPARE(keysNameTheirValues(qt.object()), accepted);

    QString error;
    QCOMPARE(!JsonReader::parse(bytes, &error).isNull(), accepted);
    QCOMPARE(error.isEmpty(), accepted);
}

void tst_JsonReader::partsOfADocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");

    QTest::newRow("compact") << QByteArray(R"({"a":1,"list":[{"x":[1,{"y":"]"}]},2,"s"],"b":{"c":"}"}})") << true;
    QTest::newRow("white space") << QByteArray(
        " \r\n{ \"a\" :\t-1.5e3 ,\n\"list\" : [ true , null ,{ } , [ ] ] , \"b\":\"x\" }\n")
                                 << true;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"list\":[1,2]}") << true;
    QTest::newRow("escaped key and quotes in strings")
        << QByteArray(R"({"l\u0069st":["a\"],[","\\"],"q\"":"{"})") << true;
    QTest::newRow("empty object") << QByteArray("{}") << true;
    QTest::newRow("empty list") << QByteArray(R"({"list":[]})") << true;
    QTest::newRow("list of a user text") << QByteArray("{\"list\":[\"L\xc3\xbc"
                                                       "ftung \\\\ 1\"]}")
                                         << true;

    QTest::newRow("array at the top") << QByteArray(R"([{"list":[1]}])") << false;
    QTest::newRow("repeated key at the top") << QByteArray(R"({"list":[1],"list":[2]})") << false;
    QTest::newRow("no JSON") << QByteArray("meta data") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// The parts a reader takes from the bytes without building the document: the top-level values and the elements of
// a list, each of which must parse to what Qt's own parser makes of the whole document.
void tst_JsonReader::partsOfADocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);

    QHash<QByteArray, JsonReader::Span> values;
    QCOMPARE(JsonReader::topLevelValues(bytes, &values), found);
    QVector<JsonReader::Span> listed;
    if (!found) {
        // Bytes that are no object have no list; repeated keys are refused by the parser before any part is read.
        if (!bytes.contains("\"list\":[1],\"list\"")) {
            QVERIFY(!JsonReader::topLevelArray(bytes, "list", &listed));
        }
        return;
    }
    // The list's elements found without walking behind it are those of the whole walk; a key the object lacks has
    // none, and a value that is no list none either.
    QVERIFY(JsonReader::topLevelArray(bytes, "list", &listed));
    QVector<JsonReader::Span> absent { { 1, 2 } };
    QVERIFY(JsonReader::topLevelArray(bytes, "absent", &absent));
    QVERIFY(absent.isEmpty());
    QCOMPARE(JsonReader::topLevelArray(bytes, "a", &absent), !values.contains("a"));
    const QJsonObject whole = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(values.size(), whole.size());
    for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
        const QString key = QString::fromUtf8(value.key());
        QVERIFY2(whole.contains(key), value.key().constData());
        const QByteArray text = bytes.mid(value->begin, value->end - value->begin);
        QCOMPARE(parsedValue(text), whole.value(key));
    }
    if (!values.contains("list")) {
        return;
    }
    QVector<JsonReader::Span> elements;
    QVERIFY(JsonReader::arrayElements(bytes, values.value("list"), &elements));
    const QJsonArray list = whole.value(QStringLiteral("list")).toArray();
    QCOMPARE(elements.size(), list.size());
    QCOMPARE(listed.size(), elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        QCOMPARE(listed.at(i).begin, elements.at(i).begin);
        QCOMPARE(listed.at(i).end, elements.at(i).end);
    }
    for (int i = 0; i < elements.size(); ++i) {
        QCOMPARE(parsedValue(bytes.mid(elements.at(i).begin, elements.at(i).end - elements.at(i).begin)), list.at(i));
    }
    // A value that is no list has no elements.
    if (values.contains("a")) {
        QVERIFY(!JsonReader::arrayElements(bytes, values.value("a"), &elements));
    }
}

void tst_JsonReader::excerptIsShort_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << QByteArray("{bad") << QStringLiteral("\"{bad\" (4 bytes)");
    QTest::newRow("control bytes") << QByteArray("a\0\n\xff", 4) << QStringLiteral("\"a...\" (4 bytes)");
    QTest::newRow("30 MB") << QByteArray(30 * 1024 * 1024,
        '{') << QStringLiteral("\"%1...\" (31457280 bytes)").arg(QString(JsonReader::logExcerptBytes, '{'));
}

void tst_JsonReader::excerptIsShort()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(JsonReader::excerpt(bytes), expected);
}

QTEST_GUILESS_MAIN(tst_JsonReader)
#include "tst_JsonReader.moc"
