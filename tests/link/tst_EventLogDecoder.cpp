/*
 * Checks how the bytes of an event log become readable text. Small helpers build records byte by
 * byte, the table-driven tests feed them to EventLogDecoder::decode and compare the whole English
 * text, stamps and line ends included. Records are joined oldest first, while the decoded text
 * lists the newest first. Since a record's length follows from its count byte, many cases put an
 * odd record before a normal one, so that a wrong step shows up as garbage in the next.
 */
#include "link/EventLogDecoder.h"

#include <QtTest>

namespace {

// Takes the bytes from the highest to the lowest, so 0x01020304 becomes 01 02 03 04; the log's
// times and parameters are both stored in this order.
QByteArray be32(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.append(char((value >> shift) & 0xFF));
    }
    return bytes;
}

// One log record: packed time, event code, count byte as written, then the parameters.
QByteArray logRecord(quint32 time, quint16 code, quint8 countByte, const QVector<qint32>& parameters = {})
{
    // The count byte is independent of the number of parameters passed, so a case can announce 9
    // and supply 5. The fixed part takes 7 bytes and each parameter 4 more.
    QByteArray bytes = be32(time);
    bytes.append(char(code >> 8));
    bytes.append(char(code & 0xFF));
    bytes.append(char(countByte));
    for (const qint32 parameter : parameters) {
        bytes.append(be32(quint32(parameter)));
    }
    return bytes;
}

// Puts the fields side by side: seconds from bit 0, minutes from 6, hours from 12, day from 17,
// month from 22, years since 2000 from 26. The fields are not range-checked. Years from 2032 on
// set bit 31, hence the unsigned type.
quint32 packedTime(int year, int month, int day, int hour, int minute, int second)
{
    return (quint32(year - 2000) << 26) | (quint32(month) << 22) | (quint32(day) << 17) | (quint32(hour) << 12)
        | (quint32(minute) << 6) | quint32(second);
}

const quint32 march1 = 1690493257; // 1 March 2025, 14:05:09
const QString march1Stamp = QStringLiteral("01.03.2025 14:05:09 \r\n");

} // namespace

class TestEventLogDecoder : public QObject
{
    Q_OBJECT

    QTranslator english;

private slots:
    void initTestCase()
    {
        // The expected texts are English, so the translation must be installed before any
        // decoding; when a check here fails, Qt Test runs none of the test functions.
        QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
        QCoreApplication::installTranslator(&english);
        QCOMPARE(packedTime(2025, 3, 1, 14, 5, 9), march1);
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("one record with its stamp")
            << logRecord(march1, 61, 1, { 12 }) << march1Stamp + "Module 12, vent command: open\r\n\r\n";
        QTest::newRow("stamp fields below ten and above") << logRecord(packedTime(2031, 12, 9, 7, 45, 30), 21, 0)
                                                          << "09.12.2031 07:45:30 \r\nPower supply good!\r\n\r\n";
        // A year of 2000 or 2001 leaves only the line break of the stamp, although month, day and
        // time are set.
        QTest::newRow("year bits 0: blank stamp")
            << logRecord(packedTime(2000, 5, 17, 10, 11, 12), 21, 0) << "\r\nPower supply good!\r\n\r\n";
        QTest::newRow("year bits 1: blank stamp")
            << logRecord(packedTime(2001, 5, 17, 10, 11, 12), 22, 0) << "\r\nPower failure!\r\n\r\n";
        QTest::newRow("newest record first")
            << logRecord(march1, 21, 0) + logRecord(march1 + 1, 22, 0)
            << "01.03.2025 14:05:10 \r\nPower failure!\r\n\r\n" + march1Stamp + "Power supply good!\r\n\r\n";
        // The record really carries five parameters, so the next one decodes only if the reader
        // steps over five, not nine.
        QTest::newRow("count above five reads five parameters")
            << logRecord(march1, 37, 9, { 192, 168, 4, 1, 9876 }) + logRecord(march1, 21, 0)
            << march1Stamp + "Power supply good!\r\n\r\n" + march1Stamp
                + "Wi-Fi server enabled, IP 192.168.4.1, port 9876\r\n\r\n";
        // 0xFF is -1 as a signed byte; taken as 255 it would swallow the record that follows.
        QTest::newRow("negative count reads none")
            << logRecord(march1, 29, 0xFF) + logRecord(march1, 25, 1, { 812 })
            << march1Stamp + "Boot time 812 ms\r\n\r\n" + march1Stamp + "Bus signalling system OK\r\n\r\n";
        QTest::newRow("unknown code steps over its parameters") << logRecord(march1, 200, 2, { 0x12345678, -1 })
                + logRecord(march1, 17, 2, { 3, 41 }) << march1Stamp + "Weather module 3: wind 41\r\n\r\n";
        QTest::newRow("code 0 is skipped with its parameters") << logRecord(march1, 0, 3, { 1, 2, 3 })
                + logRecord(march1, 67, 3, { 2, 1, 250 }) << march1Stamp + "Module 2, threshold 1: 250\r\n\r\n";
        QTest::newRow("negative parameter")
            << logRecord(march1, 28, 1, { -1 }) << march1Stamp + "Bus signalling system fault -1\r\n\r\n";
        QTest::newRow("fewer parameters than placeholders") << logRecord(
            march1, 100, 1, { 5 }) << march1Stamp + "Event group type 5 called with a wrong module id: %2!\r\n\r\n";
        // Of the parameter's four bytes only 01 02 are there; the missing ones count as 0, giving
        // 0x01020000 = 16908288.
        QTest::newRow("short last record reads zeros") << logRecord(march1, 25, 1).append(char(0x01)).append(char(0x02))
                                                       << march1Stamp + "Boot time 16908288 ms\r\n\r\n";
        QTest::newRow("highest code") << logRecord(march1, 104, 2, { 1, 7 })
                                      << march1Stamp + "Weather module 1 fault state: 7\r\n\r\n";
        QTest::newRow("first code") << logRecord(march1, 1, 3, { 1, 5, 1 })
                                    << march1Stamp + "Control module started, firmware V1.5.1\r\n\r\n";
    }

    void decodes()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, text);
        QCOMPARE(EventLogDecoder::decode(log), text);
    }

    // The cases above in one file: every record must stay aligned after the ones that are skipped or clipped.
    void wholeLog()
    {
        // Seven records go in and five come out, in reverse: codes 200 and 0 leave no text, and
        // the record of the year 2000 has a blank stamp.
        const QByteArray log = logRecord(march1, 61, 1, { 12 }) + logRecord(packedTime(2000, 1, 1, 0, 0, 3), 21, 0)
            + logRecord(march1, 37, 9, { 10, 0, 0, 7, 80 }) + logRecord(march1, 29, 0xFF)
            + logRecord(march1, 200, 2, { 1, 2 }) + logRecord(march1, 0, 3, { 1, 2, 3 })
            + logRecord(march1, 28, 1, { -1 });
        const QString expected = march1Stamp + "Bus signalling system fault -1\r\n\r\n" + march1Stamp
            + "Bus signalling system OK\r\n\r\n" + march1Stamp + "Wi-Fi server enabled, IP 10.0.0.7, port 80\r\n\r\n"
            + "\r\nPower supply good!\r\n\r\n" + march1Stamp + "Module 12, vent command: open\r\n\r\n";
        QCOMPARE(EventLogDecoder::decode(log), expected);
    }

    void longLogKeepsItsNewestRecords_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("kept");
        QTest::newRow("as many as a unit keeps") << EventLogDecoder::maxRecords << EventLogDecoder::maxRecords;
        QTest::newRow("one more") << EventLogDecoder::maxRecords + 1 << EventLogDecoder::maxRecords;
        // About 30 MB: what a damaged or hostile file may hold.
        QTest::newRow("30 MB") << 30 * 1024 * 1024 / 11 << EventLogDecoder::maxRecords;
    }

    void longLogKeepsItsNewestRecords()
    {
        QFETCH(int, records);
        QFETCH(int, kept);
        QByteArray log;
        // Each record has one parameter and so takes 7 + 4 = 11 bytes.
        log.reserve(records * 11);
        for (int i = 0; i < records; ++i) {
            // The record's index serves as its boot time, so the text shows which records were
            // kept: with one more than the limit, index 0 drops out and the text ends with index
            // 1.
            log += logRecord(march1, 25, 1, { i });
        }
        const QString text = EventLogDecoder::decode(log);
        const QString record = march1Stamp + QStringLiteral("Boot time %1 ms\r\n\r\n");
        QCOMPARE(text.count(QStringLiteral("Boot time ")), kept);
        QVERIFY(text.startsWith(record.arg(records - 1)));
        QVERIFY(text.endsWith(record.arg(records - kept)));
    }

    void keysCoverEveryCode()
    {
        // Codes run from 0 to 104, which makes 105 keys; a new code at the end changes the size
        // and the last key here.
        QCOMPARE(EventLogDecoder::logTextKeys.size(), 105);
        QCOMPARE(EventLogDecoder::logTextKeys.first(), QStringLiteral("LOGTEXT_0"));
        QCOMPARE(EventLogDecoder::logTextKeys.last(), QStringLiteral("LOGTEXT_104"));
    }
};

QTEST_GUILESS_MAIN(TestEventLogDecoder)
#include "tst_EventLogDecoder.moc"
