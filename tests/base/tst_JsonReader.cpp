#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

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
