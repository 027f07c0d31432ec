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

    QTest::newRow("repeat after object") << QByteArray(R"({"a":{"b":1},"a":1})") << false;
    QTest::newRow("repeat after array") << QByteArray(R"({"a":[1,2],"a":{}})") << false;
    QTest::newRow("repeat of scalars") << QByteArray(R"({"a":1,"b":2,"a":3})") << false;
    QTest::newRow("repeat spelled with escape") << QByteArray(R"({"a":{},"\u0061":1})") << false;
    QTest::newRow("repeat spelled in UTF-8 and escape") << QByteArray("{\"\xc3\xa9\":[],\"\\u00e9\":1}") << false;
    QTest::newRow("repeat deep inside") << QByteArray(R"([{"x":[{"k":{},"k":{}}]}])") << false;
    QTest::newRow("repeat in truncated document") << QByteArray(R"({"a":{"b":1},"a":)") << false;
    QTest::newRow("too deep") << nested(JsonReader::maxNesting + 1) << false;
    QTest::newRow("no JSON") << QByteArray("meta data") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("unterminated string") << QByteArray(R"({"a":"b)") << false;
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
