/*
 * Runs Device against a simulated control unit over TCP and USB HID and checks both ends: the
 * request bytes that reached the unit and the signals and status texts that came back. Most cases
 * build a Rig, prepare the unit's files, clock or faults, open the link, start one operation and
 * wait until the device is no longer busy. They then compare the recorded requests with literal
 * bytes and the recorded events with an ordered list. The decoding helpers are tested without a
 * link, and a stub connection covers a restart that gets an answer. Where a case claims that
 * nothing more happens, it waits a while before it compares.
 */
#include "DeviceTestSupport.h"
#include "LinkTestData.h"
#include "SimControlUnit.h"
#include "SimHidApi.h"
#include "SimLink.h"
#include "SimTcpServer.h"
#include "link/Device.h"
#include "link/EventLogDecoder.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

namespace {

using namespace DeviceTestSupport;
using LinkTestData::bytes;
using LinkTestData::testData;

// A simulated unit, a real connection to it and the device on top, with the device's reports recorded in order.
struct Rig : SimDeviceRig
{
    explicit Rig(SimLink::Kind kind, const LinkTimings& timings = SimLink::fastTimings())
        : SimDeviceRig(kind, timings)
    {
    }

    // Fails when the link or the device does not come up. The recorders are connected after
    // openDevice, so whatever the device reports while it is being opened is not in events.
    bool open()
    {
        if (!openDevice()) {
            return false;
        }
        recordEvents(device.get(), events, &eventValues);
        QObject::connect(device.get(), &Device::restartSignal, [this]() { events << "restartSignal"; });
        QObject::connect(device.get(), &Device::restoreBackupFinished, [this]() { events << "restoreBackupFinished"; });
        QObject::connect(device.get(), &Device::wifiSettingsSaved, [this]() { events << "wifiSettingsSaved"; });
        QObject::connect(device.get(), &Device::bootloaderDetected, [this]() { events << "bootloaderDetected"; });
        QObject::connect(device.get(), &Device::incompatible, [this]() { events << "incompatible"; });
        return true;
    }

    // Holds texts in the order of emission: "event N" for a TvEvents number, and the plain signal
    // name for the signals connected in open(). Sharing one list is what lets a test check the
    // order between the two sorts.
    QStringList events;
    QVariantList eventValues;
};

// A connection that answers every request at once with one byte, so a restart request gets an answer instead of
// a dropped link; it records the flags of each request.
class AnsweringConnection : public ITvConnection
{
public:
    // The answer is queued rather than called directly, so it arrives from the event loop after
    // writeCommand has returned, as a real answer would. With context as the receiver, Qt drops
    // the queued call if that object is destroyed first. The error callback is ignored, so a
    // request sent here cannot fail.
    void writeCommand(QByteArray data, QObject* context, WriteResultCallback callback, ErrorResultCallback, bool, bool,
        bool, bool, bool isRestart, bool) override
    {
        requests << data;
        restartFlags << isRestart;
        if (context && callback) {
            QMetaObject::invokeMethod(
                context, [callback]() { callback(QByteArray(1, '\x01')); }, Qt::QueuedConnection);
        }
    }
    int getConnectionType() override { return 1; }
    void notifyConnected() override { emit isConnected(true); }
    // A probe sent over this connection never reports back, neither as answered nor as failed, so
    // it cannot disturb a test that uses it.
    void checkConnection(QObject*, SimpleCallback) override { }
    bool isFirmwareUpdateSupported(int, char, char) override { return false; }

    QList<QByteArray> requests;
    QList<bool> restartFlags;
};

} // namespace

// Qt Test runs the slots in the order declared here and calls a slot once for each row of its
// _data partner. Each test that needs a unit builds its own Rig, so a fault, a restart or a file
// left on one unit does not reach the next test.
class tst_Device : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void unpackReply_data();
    void unpackReply();
    void packageSumAndUnitList();

    void requestCatalogue_data();
    void requestCatalogue();
    void writeFilePackets_data();
    void writeFilePackets();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void emptyFileAndDeletes();
    void eventLogRead();

    void decodeTables();
    void identification_data();
    void identification();
    void identificationStops_data();
    void identificationStops();
    void identificationFailureEndsChain_data();
    void identificationFailureEndsChain();
    void systemTimesOfSeveralUnits();

    void completionCascade_data();
    void completionCascade();
    void restartThatIsAnswered();
    void overlappingOperationsAreRefused();
    void probeFailureReportedOnce();
    void watchedUnitLostWithItsLink();
    void unitLostWhileIdentifiedIsReported_data();
    void unitLostWhileIdentifiedIsReported();
    void errorCollection();
};

void tst_Device::initTestCase()
{
    // Qt then resolves the writable standard folders to test locations, so a run does not touch
    // the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    // The link kind travels through the data tables as a QVariant, and QSignalSpy stores the
    // arguments of moduleInfosReady the same way, so both types have to be known to the meta-type
    // system before the first test runs.
    qRegisterMetaType<SimLink::Kind>();
    qRegisterMetaType<QHash<StandardModuleModel::ConfigItems, QVariant>>();
}

// The header is big-endian. With a checksum it is two bytes of length and two of sum: 00 05 01 2C
// gives 5 and 300. Without one it is four bytes of length, and the sum keeps its earlier value, 9.
// The zero bytes after the header are dropped, so 61 00 62 63 00 becomes "abc". A reply shorter
// than its header gives an empty payload and changes neither value.
void tst_Device::unpackReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("withChecksum");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("sum");

    QTest::newRow("short reply keeps the header values")
        << bytes({ 0x00, 0x05, 0x01 }) << true << QByteArray() << 7 << 9;
    QTest::newRow("package with checksum")
        << bytes({ 0x00, 0x05, 0x01, 0x2C, 0x61, 0x00, 0x62, 0x63, 0x00 }) << true << QByteArray("abc") << 5 << 300;
    QTest::newRow("file header without checksum")
        << bytes({ 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63, 0x00, 0x00 }) << false << QByteArray("abc") << 3 << 9;
}

void tst_Device::unpackReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, withChecksum);
    QFETCH(QByteArray, payload);
    QFETCH(int, length);
    QFETCH(int, sum);

    // No connection is needed, since unpackReply works on the bytes it is given and on the two
    // header values the device keeps. The first call sets these to known values, which makes it
    // visible whether the second call overwrites them.
    Device device(nullptr, nullptr);
    // Earlier header values: length 7, sum 9.
    device.unpackReply(bytes({ 0x00, 0x07, 0x00, 0x09 }), true);
    QCOMPARE(device.unpackReply(reply, withChecksum), payload);
    QCOMPARE(static_cast<int>(device.expectedLength()), length);
    QCOMPARE(static_cast<int>(device.expectedChecksum()), sum);
}

// The sum adds the bytes as unsigned values and wraps at 16 bits: 300 bytes of 0xFF make 76500,
// which is kept as 10964. Asking for more bytes than there are, 5 of "abc", sums the three
// present: 97 + 98 + 99 = 294. A single unit is listed as CAN id 0 whether the count is 0 or 1;
// from there on the ids start at 1.
void tst_Device::packageSumAndUnitList()
{
    QCOMPARE(Device::packageSum("abc", 5), quint16(294));
    QCOMPARE(Device::packageSum("abc", 2), quint16(0x61 + 0x62));
    QCOMPARE(Device::packageSum(QByteArray(300, '\xFF'), 300), quint16((300 * 255) & 0xFFFF));
    QCOMPARE(Device::unitList(0), QList<char> { 0 });
    QCOMPARE(Device::unitList(1), QList<char> { 0 });
    QCOMPARE(Device::unitList(3), (QList<char> { 1, 2, 3 }));
    // A count no installation can have does not size the list.
    QCOMPARE(Device::unitList(200).size(), Device::maxCanAddress);
}

void tst_Device::requestCatalogue_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<QByteArray>>("expected");

    const QByteArray data300 = QByteArray(300, 'x');
    // A file request is 0x29, the file type with the action added, the unit and a closing zero
    // byte. Type 31 reads as 0x1F, writes as 0x3F (+0x20) and deletes as 0x5F (+0x40). Write and
    // delete carry a four-byte big-endian length after the unit, read does not. Names are cut to
    // 12 characters, yet a delete still states the uncut length, 15. A write of type 1 sends no
    // name at all.
    const QList<QPair<QString, QList<QByteArray>>> rows = {
        { "checkForBootloader(0, true)", { bytes({ 0x17 }) } },
        { "requestSystemTime(2)", { bytes({ 0xF1, 0x01, 0x02 }), bytes({ 0x04, 0x00, 0x00, 0x00, 0x00 }) } },
        { "readFile(31, log.bin, 2, 0)", { bytes({ 0x29, 0x1F, 0x02 }) + "log.bin" + bytes({ 0x00 }) } },
        { "readFile(31, 15 characters, 0, 0)", { bytes({ 0x29, 0x1F, 0x00 }) + "abcdefghijkl" + bytes({ 0x00 }) } },
        { "writeFile(1, main.c, 3 bytes, 0, 1)",
            { bytes({ 0x29, 0x21, 0x00, 0, 0, 0, 3 }) + "a;\n" + bytes({ 0x00 }) } },
        { "writeFile(31, 15 characters, 2 bytes, 0, 0)",
            { bytes({ 0x29, 0x3F, 0x00, 0, 0, 0, 2 }) + "abcdefghijkl" + "{}" + bytes({ 0x00 }) } },
        { "deleteFile(31, 2, log.bin)", { bytes({ 0x29, 0x5F, 0x02, 0, 0, 0, 7 }) + "log.bin" + bytes({ 0x00 }) } },
        { "deleteFile(31, 0, 15 characters)",
            { bytes({ 0x29, 0x5F, 0x00, 0, 0, 0, 15 }) + "abcdefghijkl" + bytes({ 0x00 }) } },
        { "restartConnectedDevice()", { bytes({ 0x23, 0x00 }) } },
        { "restartDevice(3)", { bytes({ 0xF1, 0x23, 0x03 }) } },
    };
    for (SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        for (const auto& row : rows) {
            QTest::addRow("%s %s", kind == SimLink::Tcp ? "tcp" : "hid", qPrintable(row.first))
                << kind << row.first << row.second;
        }
    }
}

// The row's text selects the call through the chain of comparisons below, so a new row needs a
// branch with exactly the same text; without one the test fails as an unknown operation.
void tst_Device::requestCatalogue()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, operation);
    QFETCH(QList<QByteArray>, expected);

    Rig rig(kind);
    // The rows address units 2 and 3 as well as the connected one, so these have to exist on the
    // simulated bus for their requests to be answered.
    for (int canId : { 1, 2, 3 }) {
        SimUnit unit;
        unit.canId = canId;
        rig.link.unit().setUnit(unit);
    }
    rig.link.unit().setRestartAwayMs(50);
    QVERIFY(rig.open());
    Device& device = *rig.device;

    const QString longName = QStringLiteral("abcdefghijklmno");
    if (operation == "checkForBootloader(0, true)") {
        device.checkForBootloader(0, true);
    } else if (operation == "requestSystemTime(2)") {
        device.requestSystemTime(2);
    } else if (operation == "readFile(31, log.bin, 2, 0)") {
        device.readFile(31, "log.bin", 2, 0);
    } else if (operation == "readFile(31, 15 characters, 0, 0)") {
        device.readFile(31, longName, 0, 0);
    } else if (operation == "writeFile(1, main.c, 3 bytes, 0, 1)") {
        device.writeFile(1, "main.c", "a;\n", 0, 1);
    } else if (operation == "writeFile(31, 15 characters, 2 bytes, 0, 0)") {
        device.writeFile(31, longName, "{}", 0, 0);
    } else if (operation == "deleteFile(31, 2, log.bin)") {
        device.deleteFile(31, 2, "log.bin");
    } else if (operation == "deleteFile(31, 0, 15 characters)") {
        device.deleteFile(31, 0, longName);
    } else if (operation == "restartConnectedDevice()") {
        QVERIFY(device.restartConnectedDevice());
    } else if (operation == "restartDevice(3)") {
        device.restartDevice(3);
    } else {
        QFAIL("unknown operation");
    }
    // Waiting for the number of requests comes first, because an operation that sends a second
    // request after the first answer, as requestSystemTime does, needs time to get there. The
    // exact bytes are compared after the quiet period, so that a surplus request fails the
    // comparison too.
    QTRY_COMPARE_WITH_TIMEOUT(rig.requests().size(), expected.size(), chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), chainTimeoutMs);
    // Nothing follows once the operation has ended.
    QTest::qWait(3 * rig.link.timings().readTimeoutMs);
    QCOMPARE(rig.requests(), expected);
}

void tst_Device::writeFilePackets_data()
{
    addLinkKindRows();
}

// Follows one write from the call down to the packets: 3 bytes of head, 4 of length, 12 of name,
// 300 of content and the closing zero make 320 bytes. Cut into pieces of 63 these fill five
// packets and leave 5 bytes for a sixth.
void tst_Device::writeFilePackets()
{
    QFETCH(SimLink::Kind, kind);
    Rig rig(kind);
    SimUnit unit;
    unit.canId = 2;
    rig.link.unit().setUnit(unit);
    QVERIFY(rig.open());

    QByteArray content;
    for (int i = 0; i < 300; ++i) {
        content.append(static_cast<char>('A' + i % 26));
    }
    rig.device->writeFile(31, "sc.jsn", content, 2, 3);
    QTRY_COMPARE_WITH_TIMEOUT(rig.requests().size(), 1, chainTimeoutMs);

    // The length 300 is 00 00 01 2C, high byte first. It counts the content alone, not the name or
    // the closing zero. The short name "sc.jsn" is filled up with zeros to the fixed 12 bytes.
    const QByteArray expected = bytes({ 0x29, 0x3F, 0x02, 0x00, 0x00, 0x01, 0x2C }) + "sc.jsn" + QByteArray(6, '\0')
        + content + bytes({ 0x00 });
    QCOMPARE(expected.size(), 320);
    QCOMPARE(rig.requests().first(), expected);
    const QList<QByteArray> packets = rig.link.unit().receivedPackets();
    QCOMPARE(packets.size(), 6);
    QCOMPARE(packets.first(), QByteArray(1, '\x02') + expected.left(63));
    // Five full packets carry 5 * 63 = 315 request bytes, so the last one starts at offset 315. It
    // is sent short, without padding.
    QCOMPARE(packets.last(), QByteArray(1, '\x02') + expected.mid(315));
    QCOMPARE(rig.link.unit().file(2, "sc.jsn"), content);
}

void tst_Device::fileRoundTrip_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QByteArray>("content");
    const QByteArray fixture = testData("sim/installation.json");
    // testData gives an empty array when the file cannot be read. Checking the size here stops the
    // test before it has rows, instead of letting it pass on an empty content that the device
    // would not even send.
    QVERIFY(fixture.size() > 1000);
    QByteArray text;
    for (int i = 0; i < 40; ++i) {
        text += QStringLiteral("Zeile %1: Lüftung Süd, Öffnungsweite 30 %\n").arg(i).toUtf8();
    }
    for (SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        const char* k = kind == SimLink::Tcp ? "tcp" : "hid";
        QTest::addRow("%s installation fixture", k) << kind << fixture;
        QTest::addRow("%s utf-8 text", k) << kind << text;
        QTest::addRow("%s one byte", k) << kind << QByteArray("x");
        // 44 bytes of content and 20 of framing make a write request of 64 bytes, one more than
        // fits a packet, so the closing zero travels alone in a second packet.
        QTest::addRow("%s 63 bytes after the header", k) << kind << QByteArray(63 - 20 + 1, 'q');
    }
}

// Writes a file, reads it back and expects the same bytes. The contents include multi-byte UTF-8
// characters and lengths on both sides of a packet boundary.
void tst_Device::fileRoundTrip()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArray, content);
    Rig rig(kind);
    SimUnit unit;
    unit.canId = 2;
    rig.link.unit().setUnit(unit);
    QVERIFY(rig.open());
    Device& device = *rig.device;

    // The file name decides which signal ends the operation: repMeta.txt has a pair of its own for
    // saving and reading, while passwd.txt and log.bin are reported through other signals in the
    // tests below.
    QSignalSpy saved(&device, &Device::saveReportMetaDataFinished);
    QSignalSpy read(&device, &Device::reportMetaDataReady);
    // Carry 3 is not the unit written, so no end is reported for it; carry 2 is.
    device.writeFile(31, "repMeta.txt", content, 2, 3);
    device.writeFile(31, "repMeta.txt", content, 2, 2);
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, chainTimeoutMs);
    QCOMPARE(rig.link.unit().file(2, "repMeta.txt"), content);

    device.readFile(31, "repMeta.txt", 2, 0);
    QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, chainTimeoutMs);
    QCOMPARE(read.first().first().toByteArray(), content);
    // The length from the reply's header must be that of the content without framing, in bytes and
    // not in characters, which differ for the UTF-8 row.
    QCOMPARE(static_cast<int>(device.expectedLength()), content.size());
}

// Covers the cases around a file operation: a write with nothing to write, two deletes in a row
// that give one report, and a delete that goes through several units before it reports.
void tst_Device::emptyFileAndDeletes()
{
    Rig rig(SimLink::Tcp);
    rig.link.unit().setFile(0, "log.txt", "old");
    rig.link.unit().setFile(0, "log.bin", "\x01\x02");
    QVERIFY(rig.open());
    Device& device = *rig.device;

    device.writeFile(31, "sc.jsn", QByteArray(), 0, 0);
    QSignalSpy deleted(&device, &Device::fileDeleted);
    device.deleteFile(31, 0, "log.txt");
    device.deleteFile(31, 0, "log.bin");
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, chainTimeoutMs);
    QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("log.bin"));
    QCOMPARE(deleted.first().at(1).toBool(), true);
    // Deleting log.txt is not reported, deleting log.bin is. The wait gives a late second report
    // time to arrive, since the count of 1 was already reached before it.
    QTest::qWait(200);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(rig.requests().size(), 2); // the empty file was never sent
    QVERIFY(!rig.link.unit().hasFile(0, "log.txt"));
    QVERIFY(!rig.link.unit().hasFile(0, "log.bin"));

    // "passwd.txt" on every pending unit, then one report; a missing name or link reports failure at once.
    for (int canId : { 1, 2 }) {
        SimUnit unit;
        unit.canId = canId;
        unit.files.insert("passwd.txt", "ab");
        rig.link.unit().setUnit(unit);
    }
    // From here the spy counts afresh: one report for both units together, then a second for the
    // call without a name.
    deleted.clear();
    device.setPendingCanIds({ 2 });
    device.deleteFile(31, 1, "passwd.txt");
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, chainTimeoutMs);
    QCOMPARE(deleted.first().at(1).toBool(), true);
    QVERIFY(!rig.link.unit().hasFile(1, "passwd.txt"));
    QVERIFY(!rig.link.unit().hasFile(2, "passwd.txt"));
    device.deleteFile(31, 0, QString());
    // Compared without waiting, so the failure has to be reported before deleteFile returns.
    QCOMPARE(deleted.count(), 2);
    QCOMPARE(deleted.last().at(1).toBool(), false);
}

// Reads a binary log through the device and compares the resulting text with the decoder's own
// result for the untouched bytes. unpackReply drops zero bytes from a payload, which would shift
// the fields of these records, so the log has to reach the decoder with its zeros in place.
void tst_Device::eventLogRead()
{
    // Two records: time stamp, text number, parameter count, parameters; zero bytes are part of the records.
    const QByteArray log = bytes(
        { 0x61, 0x5E, 0x10, 0x00, 0x00, 0x00, 0x00, 0x61, 0x5E, 0x20, 0x00, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 0x02 });
    Rig rig(SimLink::Tcp);
    rig.link.unit().setFile(0, "log.bin", log);
    QVERIFY(rig.open());
    QSignalSpy ready(rig.device.get(), &Device::logReady);
    rig.device->readFile(31, "log.bin", 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, chainTimeoutMs);
    QCOMPARE(ready.first().at(0).toString(), EventLogDecoder::decode(log));
    // Without this check, two empty texts would count as equal and the comparison above would
    // prove nothing.
    QVERIFY(!ready.first().at(0).toString().isEmpty());
}

void tst_Device::decodeTables()
{
    // The first byte is skipped and the rest is read backwards: seconds 9, minutes 7, hours 13
    // come out after the date as 13, 7, 9. The last byte is taken as signed, so 0x87 becomes 135 -
    // 256 = -121. A reply one byte short gives an empty list rather than a partial time.
    QCOMPARE(Device::systemTimeList(bytes({ 0x00, 0x09, 0x07, 0x0D, 0x05, 0x05, 0x18, 0x87 })),
        (QVariantList { 5, 5, 24, 13, 7, 9, -121, true }));
    QVERIFY(Device::systemTimeList(bytes({ 0x00, 0x09, 0x07, 0x0D, 0x05, 0x05, 0x18 })).isEmpty());

    using Item = StandardModuleModel::ConfigItems;
    // The date fields are packed into bits. 0x615E begins with 011000, 0101 and 01111, which are
    // 24, 5 and 15, hence 15 May 2024. 0x2F7E splits into 0010111, 1011 and 11110, which are 23,
    // 11 and 30, hence 30 November 2023. The version takes the two halves of 0x23 and then the
    // next byte: 2.3.5.
    auto infos = Device::moduleInfos(bytes({ 2, 3, 0x61, 0x5E, 0x00, 0x00, 0x23, 0x05, 0x2F, 0x7E }));
    QCOMPARE(infos.value(Item::MM_CAN_ADDRESS).toInt(), 2);
    QCOMPARE(infos.value(Item::MM_CAN_LAST_ADDRESS).toInt(), 3);
    QCOMPARE(infos.value(Item::CM_MAINTENANCE_ENABLED).toBool(), true);
    QCOMPARE(infos.value(Item::CM_MAINTENANCE_DATE_TIME).toDate(), QDate(2024, 5, 15));
    QCOMPARE(infos.value(Item::FIRMWARE_VERSION).toString(), QStringLiteral("2.3.5"));
    QCOMPARE(infos.value(Item::FIRMWARE_DATE).toDate(), QDate(2023, 11, 30));
    QCOMPARE(infos.size(), 6);

    // A maintenance word of zero means that maintenance is off, and the date is then left out of
    // the hash instead of being stored as an invalid one. Code that reads the result has to check
    // for the key. The third part of the version is a signed byte, so 0xC8 shows as 200 - 256 =
    // -56.
    infos = Device::moduleInfos(bytes({ 0, 0, 0, 0, 0, 0, 0x23, 0xC8, 0x2F, 0x7E }));
    QCOMPARE(infos.value(Item::CM_MAINTENANCE_ENABLED).toBool(), false);
    QVERIFY(!infos.contains(Item::CM_MAINTENANCE_DATE_TIME));
    QCOMPARE(infos.value(Item::FIRMWARE_VERSION).toString(), QStringLiteral("2.3.-56"));
    // Nine bytes are one too few: the result is empty, not filled as far as the bytes go.
    QVERIFY(Device::moduleInfos(bytes({ 0, 0, 0, 0, 0, 0, 0x23, 0xC8, 0x2F })).isEmpty());
}

void tst_Device::identification_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QByteArray>("ssid");
    QTest::addColumn<QByteArray>("password");
    // The commissioning tool's search: the unit alone, its installation's other units not yet on the bus.
    QTest::addColumn<bool>("commissioning");
    QTest::newRow("tcp") << SimLink::Tcp << QByteArray("Tevarin-AP-0815") << QByteArray("sesam öffne") << false;
    QTest::newRow("hid") << SimLink::Hid << QByteArray("Tevarin-AP-0815") << QByteArray("sesam öffne") << false;
    QTest::newRow("tcp empty wifi fields") << SimLink::Tcp << QByteArray() << QByteArray() << false;
    // 20 bytes fill the field, which leaves no zero byte inside it to mark the end of the text.
    QTest::newRow("hid fields of full width") << SimLink::Hid << QByteArray(20, 'n') << QByteArray(20, 'p') << false;
    QTest::newRow("tcp commissioning") << SimLink::Tcp << QByteArray("KLV5200+2") << QByteArray("sesam öffne") << true;
    QTest::newRow("hid commissioning") << SimLink::Hid << QByteArray("KLV5200+2") << QByteArray("sesam öffne") << true;
}

// Checks a whole identification, both the requests and the order of the reports. The chain asks
// for the bootloader status, the password, the system time and the module infos, then for the
// passwords of the other units. It announces the unit and its wifi settings last, so that
// listeners find the passwords already known.
void tst_Device::identification()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArray, ssid);
    QFETCH(QByteArray, password);
    QFETCH(bool, commissioning);

    Rig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    sim.setInstallation(2, 3);
    // The connected unit is number 2 of 3, but the device addresses it as 0 until the module infos
    // tell its id. Its password and time are therefore expected under id 0 below.
    SimUnit unit = sim.unit(2);
    unit.files.insert("passwd.txt", "4f3c2a");
    unit.clock = bytes({ 9, 7, 13, 5, 5, 24, 0x87 });
    unit.maintenanceWord = 0x615E0000;
    sim.setUnit(unit);
    // The other units of the installation: each one's password is read before the unit is announced.
    SimUnit third;
    third.canId = 3;
    third.files.insert("passwd.txt", "5e6f");
    sim.setUnit(third);
    sim.setFirmware(0x23, 5, 0x2F7E);
    sim.setWifi(ssid, password);
    QVERIFY(rig.open());
    Device& device = *rig.device;

    QStringList order;
    QHash<StandardModuleModel::ConfigItems, QVariant> infos;
    QStringList wifi;
    connect(&device, &Device::passwordReady, this, [&](char canId, const QString& text, bool wasSaved) {
        order << QStringLiteral("password %1 %2 %3").arg(int(canId)).arg(text).arg(wasSaved ? "true" : "false");
    });
    connect(&device, &Device::updateSystemTime, this, [&](const QVariantList& list, char canId) {
        QStringList values;
        for (const QVariant& v : list) {
            values << v.toString();
        }
        order << QStringLiteral("time %1 %2").arg(int(canId)).arg(values.join(','));
    });
    connect(
        &device, &Device::moduleInfosReady, this, [&](const QHash<StandardModuleModel::ConfigItems, QVariant>& hash) {
            // The unit is announced once the identification has ended: a read started from here is not refused.
            order << (device.isBusy() ? "infos while busy" : "infos");
            infos = hash;
        });
    connect(&device, &Device::wifiSettingsReady, this, [&](const QString& name, const QString& key) {
        order << "wifi";
        wifi = QStringList { name, key };
    });

    device.setIsVks(commissioning);
    device.checkForBootloader(0, false);
    // The device must be busy before the call returns. Otherwise the wait on the next line would
    // be satisfied before the chain has begun.
    QVERIFY(device.isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), chainTimeoutMs);

    QList<QByteArray> requests { bytes({ 0x17 }), bytes({ 0x29, 0x1F, 0x00 }) + "passwd.txt" + bytes({ 0 }),
        bytes({ 0xF1, 0x01, 0x00 }), bytes({ 0x04, 0, 0, 0, 0 }) };
    QStringList expected { "password 0 4f3c2a false", "time 0 5,5,24,13,7,9,-121,true" };
    if (!commissioning) {
        // Units 1 and 3 are asked for, not 2, whose password was read as that of unit 0 at the
        // start. In the commissioning search these reads are left out and the chain goes straight
        // on to the announcement.
        requests << bytes({ 0x29, 0x1F, 0x01 }) + "passwd.txt" + bytes({ 0 })
                 << bytes({ 0x29, 0x1F, 0x03 }) + "passwd.txt" + bytes({ 0 });
        // The two spaces are intended: the test gives unit 1 no password file, so the text between
        // them is empty. A missing password is reported like any other and does not end the chain.
        expected << "password 1  false"
                 << "password 3 5e6f false";
    }
    expected << "infos"
             << "wifi";
    QCOMPARE(rig.requests(), requests);
    QCOMPARE(order, expected);
    QCOMPARE(device.ownCanId(), 2);
    QCOMPARE(device.canIdsCount(), 3);
    QCOMPARE(infos.value(StandardModuleModel::FIRMWARE_VERSION).toString(), QStringLiteral("2.3.5"));
    QCOMPARE(infos.value(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDate(), QDate(2024, 5, 15));
    QCOMPARE(wifi, (QStringList { QString::fromUtf8(ssid), QString::fromUtf8(password) }));
    // Status texts are reported on failures and refusals, so a clean identification leaves none.
    QVERIFY(rig.statuses.isEmpty());
}

void tst_Device::identificationStops_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<bool>("skipPasswordRead");
    QTest::addColumn<QStringList>("events");
    for (SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        const char* k = kind == SimLink::Tcp ? "tcp" : "hid";
        QTest::addRow("%s bootloader", k) << kind << true << false << QStringList { "bootloaderDetected" };
        QTest::addRow("%s bootloader, skipping the password", k)
            << kind << true << true << QStringList { "bootloaderDetected" };
        QTest::addRow("%s application, skipping the password", k) << kind << false << true << QStringList {};
    }
}

// The answer to the first request can end the chain: a unit in its bootloader is reported as such,
// whether or not the password was to be skipped. With the application running and the password
// skipped, the chain ends without an event.
void tst_Device::identificationStops()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(bool, bootloader);
    QFETCH(bool, skipPasswordRead);
    QFETCH(QStringList, events);

    Rig rig(kind);
    rig.link.unit().setBootloaderMode(bootloader);
    QVERIFY(rig.open());
    rig.device->checkForBootloader(0, skipPasswordRead);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QTest::qWait(3 * rig.link.timings().readTimeoutMs);
    QCOMPARE(rig.requests(), QList<QByteArray> { bytes({ 0x17 }) });
    QCOMPARE(rig.events, events);
}

// requestCount is how far the chain gets, with the failing request included: bootloader status,
// password, system time and module infos are 1 to 4. The last row has no silent request; there the
// module infos are answered, but their unit count of 99 is refused.
void tst_Device::identificationFailureEndsChain_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QByteArray>("silentRequest");
    QTest::addColumn<int>("lastCanAddress");
    QTest::addColumn<int>("requestCount");
    for (SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        const char* k = kind == SimLink::Tcp ? "tcp" : "hid";
        QTest::addRow("%s bootloader status unanswered", k) << kind << bytes({ 0x17 }) << 3 << 1;
        if (kind == SimLink::Tcp) {
            // A unit that leaves the read unanswered but still answers the probe has no password file, and the
            // chain goes on (tst_DeviceConfiguration); one that answers neither is gone. Over USB HID an
            // unanswered read is an empty file.
            QTest::addRow("%s password and probe unanswered", k) << kind << bytes({ 0x29, 0x1F }) << 3 << 2;
        }
        QTest::addRow("%s system time unanswered", k) << kind << bytes({ 0xF1, 0x01 }) << 3 << 3;
        QTest::addRow("%s unit count out of range", k) << kind << QByteArray() << 99 << 4;
    }
}

// Wherever the chain breaks, the outcome has to be the same: one failure status, an empty list of
// pending units, no unit announced and a unit count of 0. The device must be usable again
// afterwards.
void tst_Device::identificationFailureEndsChain()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QByteArray, silentRequest);
    QFETCH(int, lastCanAddress);
    QFETCH(int, requestCount);

    Rig rig(kind);
    rig.link.unit().setInstallation(2, lastCanAddress);
    if (!silentRequest.isEmpty()) {
        SimFault fault;
        fault.kind = SimFault::NoAnswer;
        fault.match = silentRequest;
        // With -1 the fault does not wear off, so a repeated request stays unanswered as well.
        fault.times = -1;
        rig.link.unit().addFault(fault);
        if (silentRequest.startsWith(bytes({ 0x29, 0x1F }))) {
            // The probe 0x07 has to be silent too, because a unit that still answers it counts as
            // one without a password file.
            fault.match = bytes({ 0x07 });
            rig.link.unit().addFault(fault);
        }
    }
    QVERIFY(rig.open());
    QSignalSpy infos(rig.device.get(), &Device::moduleInfosReady);
    // The list is filled beforehand so that the check for an empty one below shows that the
    // failure cleared it.
    rig.device->setPendingCanIds({ 1, 3 });
    rig.device->checkForBootloader(0, false);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 4 * chainTimeoutMs);
    QCOMPARE(rig.statuses, QStringList { "#IdentificationFailed" });
    QVERIFY(rig.device->pendingCanIds().isEmpty());
    QCOMPARE(infos.count(), 0);
    QCOMPARE(rig.device->canIdsCount(), 0);
    // The transport may have started an unanswered request over; distinct requests are what counts.
    QList<QByteArray> distinct;
    for (const QByteArray& r : rig.requests()) {
        if (!distinct.contains(r)) {
            distinct << r;
        }
    }
    QCOMPARE(distinct.size(), requestCount);

    // The device takes the next chain after a failed one.
    rig.link.unit().clearFaults();
    rig.link.unit().setInstallation(2, 3);
    // Starting at the system time is enough to get the module infos, which follow it in the chain.
    // They bring the unit count back from 0 to 3.
    rig.device->requestSystemTime(0);
    QTRY_COMPARE_WITH_TIMEOUT(infos.count(), 1, chainTimeoutMs);
    QCOMPARE(rig.device->canIdsCount(), 3);
}

// Reads the times of several units in one run: the first is requested directly, and the others are
// taken from the pending list one by one as the answers come in.
void tst_Device::systemTimesOfSeveralUnits()
{
    Rig rig(SimLink::Tcp);
    SimControlUnit& sim = rig.link.unit();
    for (int canId : { 1, 2, 3 }) {
        SimUnit unit;
        unit.canId = canId;
        // The seconds are set to the CAN id, so that the seconds recorded below show which unit's
        // clock an answer came from.
        unit.clock = bytes({ canId, 0, 0, 1, 1, 24, 1 });
        sim.setUnit(unit);
    }
    sim.setInstallation(1, 3);
    QVERIFY(rig.open());
    Device& device = *rig.device;
    QList<int> seconds;
    QList<int> units;
    connect(&device, &Device::updateSystemTime, this, [&](const QVariantList& list, char canId) {
        units << canId;
        seconds << list.at(5).toInt();
    });
    // This connection drives the loop: each time that arrives starts the request for the next
    // pending unit. Being direct, it runs while updateSystemTime is still being emitted, before
    // the device goes on to ask for the module infos.
    connect(&device, &Device::updateSystemTime, &device, &Device::onGetNextSystemTime, Qt::DirectConnection);
    QSignalSpy infos(&device, &Device::moduleInfosReady);

    device.setPendingCanIds({ 2, 3 });
    device.requestSystemTime(1);
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), chainTimeoutMs);

    const QByteArray info = bytes({ 0x04, 0, 0, 0, 0 });
    // The answer of unit 1 first sends the request to unit 2 and then its own request for the
    // infos, so the two kinds overlap: time 1, time 2, info, time 3, info, info. After unit 3
    // nothing is pending, and its info request comes directly.
    QCOMPARE(rig.requests(false),
        (QList<QByteArray> {
            bytes({ 0xF1, 0x01, 1 }), bytes({ 0xF1, 0x01, 2 }), info, bytes({ 0xF1, 0x01, 3 }), info, info }));
    QCOMPARE(units, (QList<int> { 1, 2, 3 }));
    QCOMPARE(seconds, (QList<int> { 1, 2, 3 }));
    QCOMPARE(infos.count(), 3);
    // An empty list sends nothing.
    rig.link.unit().clearRecords();
    device.onGetNextSystemTime();
    QTest::qWait(100);
    QVERIFY(rig.requests().isEmpty());
}

// Each row sets flags on the device and lists what a finished restart then reports. restartSignal
// comes last in every row, and CONFIGURATION_SAVED comes first in every row but the plain one.
void tst_Device::completionCascade_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("events");
    const QString saved = QStringLiteral("event %1").arg(int(TvEvents::CONFIGURATION_SAVED));
    for (SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        const char* k = kind == SimLink::Tcp ? "tcp" : "hid";
        QTest::addRow("%s plain", k) << kind << "plain" << QStringList { "restartSignal" };
        QTest::addRow("%s commissioning tool", k) << kind << "vks" << QStringList { saved, "restartSignal" };
        QTest::addRow("%s changing CAN id", k) << kind << "canId" << QStringList { saved, "restartSignal" };
        QTest::addRow("%s changing CAN id in the commissioning tool", k)
            << kind << "canId vks" << QStringList { saved, "restartSignal" };
        QTest::addRow("%s restore", k) << kind << "restore"
                                       << QStringList { saved, "restoreBackupFinished", "restartSignal" };
        QTest::addRow("%s changing CAN id and restore: the first only", k)
            << kind << "canId restore" << QStringList { saved, "restartSignal" };
        QTest::addRow("%s wifi", k) << kind << "wifi" << QStringList { saved, "wifiSettingsSaved", "restartSignal" };
    }
}

void tst_Device::completionCascade()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, setup);
    QFETCH(QStringList, events);

    Rig rig(kind);
    rig.link.unit().setRestartAwayMs(100);
    QVERIFY(rig.open());
    Device& device = *rig.device;
    device.setIsVks(setup.contains("vks"));
    device.setIsChangingCanId(setup.contains("canId"));
    device.setIsLoadingForRestore(setup.contains("restore"));
    // Monitoring is switched on so that the check after restartConnectedDevice can show that a
    // restart stops it at once. Probes would otherwise take the restarting unit for a lost one.
    device.startMonitoring();
    if (setup == "wifi") {
        // No restart is requested here: saving the wifi file makes the device restart the unit by
        // itself, which the status and the restart count below confirm.
        device.writeFile(31, "wificfg.jsn", "{\"ssid\":\"a\"}", 0, 0);
    } else {
        QVERIFY(device.restartConnectedDevice());
        QVERIFY(!device.isMonitoring());
    }
    // As restartSignal ends each expected list, the events before it are complete once it has
    // arrived.
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
    QCOMPARE(rig.events, events);
    QCOMPARE(rig.statuses.first(), QStringLiteral("#RestartConnectedDevice"));
    QVERIFY(!device.isBusy());
    QCOMPARE(rig.link.unit().unit(0).restarts, 1);

    // One restart serves one flag, and the changed CAN id goes before the restore. The first
    // restart uses up the CAN id flag, so the second reports the restore without the test setting
    // anything again.
    if (setup == "canId restore") {
        // The second flag is still set and is reported by the next restart.
        rig.events.clear();
        QVERIFY(device.restartConnectedDevice());
        QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
        QCOMPARE(rig.events,
            (QStringList { QStringLiteral("event %1").arg(int(TvEvents::CONFIGURATION_SAVED)), "restoreBackupFinished",
                "restartSignal" }));
    }
}

// A restart usually shows as a dropped link. This case makes sure that an answer ends it just as
// well, with restartSignal sent once and the device free again.
void tst_Device::restartThatIsAnswered()
{
    // Declared before the device, so it is destroyed after it and the device's pointer to it stays
    // valid throughout.
    AnsweringConnection connection;
    Device device(nullptr, &connection, SimLink::fastTimings());
    QSignalSpy restarted(&device, &Device::restartSignal);
    QVERIFY(device.restartConnectedDevice());
    QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, chainTimeoutMs);
    QCOMPARE(connection.requests, QList<QByteArray> { bytes({ 0x23, 0x00 }) });
    QCOMPARE(connection.restartFlags, QList<bool> { true });
    QVERIFY(!device.isBusy());

    // Without a connection nothing starts.
    Device alone(nullptr, nullptr, SimLink::fastTimings());
    QSignalSpy statuses(&alone, &Device::newStatusMessage);
    QVERIFY(!alone.restartConnectedDevice());
    QVERIFY(!alone.isBusy());
    QCOMPARE(statuses.count(), 1);
    QSignalSpy connectionError(&alone, &Device::connectionError);
    alone.restartDevice(2);
    // Compared without waiting: with no connection, restartDevice has to report the error before
    // it returns.
    QCOMPARE(connectionError.count(), 1);
}

// One operation runs at a time, and a second is refused with a status text instead of being
// queued. Three refusals during the restart and one during the identification make the four
// counted at the end.
void tst_Device::overlappingOperationsAreRefused()
{
    Rig rig(SimLink::Hid);
    rig.link.unit().setRestartAwayMs(100);
    QVERIFY(rig.open());
    Device& device = *rig.device;

    QVERIFY(device.restartConnectedDevice());
    device.checkForBootloader(0, false);
    device.requestSystemTime(0);
    QVERIFY(!device.restartConnectedDevice());
    QCOMPARE(rig.statuses.count("#DeviceBusy"), 3);
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
    // The single request on the wire shows that the refused calls sent nothing, neither during the
    // restart nor after it.
    QCOMPARE(rig.requests(), QList<QByteArray> { bytes({ 0x23, 0x00 }) });

    // Identification is refused while a restart runs, and a restart while identification runs.
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), chainTimeoutMs);
    // The device may be free before the unit is back. Twice the 100 ms it stays away leaves a
    // margin, so that the identification below meets a unit that answers.
    QTest::qWait(2 * rig.link.unit().restartAwayMs());
    device.checkForBootloader(0, true);
    QVERIFY(!device.restartConnectedDevice());
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), chainTimeoutMs);
    QCOMPARE(rig.statuses.count("#DeviceBusy"), 4);
}

// Monitoring has to stay quiet while the unit answers, report its loss once and then stop by
// itself.
void tst_Device::probeFailureReportedOnce()
{
    Rig rig(SimLink::Tcp);
    QVERIFY(rig.open());
    Device& device = *rig.device;
    QSignalSpy linkState(rig.link.connection(), &ITvConnection::isConnected);

    device.startMonitoring();
    QTest::qWait(3 * rig.link.timings().monitorIntervalMs);
    QVERIFY(rig.events.isEmpty());
    QVERIFY(device.isMonitoring());

    rig.link.tcpServer()->goAway();
    const QString removed = QStringLiteral("event %1").arg(int(TvEvents::DEVICE_REMOVED));
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains(removed), chainTimeoutMs);
    // Four rounds of interval and probe time-out would be enough for further probes to fail, so a
    // monitor that kept running would show up as a second event.
    QTest::qWait(4 * (rig.link.timings().monitorIntervalMs + rig.link.timings().probeReadTimeoutMs));
    QCOMPARE(rig.events, QStringList { removed });
    QVERIFY(!device.isMonitoring());
    QVERIFY(!linkState.isEmpty());
    QCOMPARE(linkState.last().first().toBool(), false);
}

// A unit that is only watched (no operation runs) and whose link gives up is reported lost by the device itself: the
// link is replaced together with the probes still queued on it, so no probe can report the loss afterwards.
void tst_Device::watchedUnitLostWithItsLink()
{
    // A probe due within the test could find the unit gone on its own; only the link's report may tell here.
    LinkTimings timings = SimLink::fastTimings();
    timings.monitorIntervalMs = 600000;
    Rig rig(SimLink::Hid, timings);
    QVERIFY(rig.open());
    Device& device = *rig.device;
    device.startMonitoring();
    QVERIFY(!device.isBusy());
    QSignalSpy linkState(rig.link.connection(), &ITvConnection::isConnected);

    // Unplugged: the next request finds the unit gone and the link gives up.
    rig.link.hidApi()->setPresent(false);
    // A request outside the guarded operations: it makes the link notice the missing unit while
    // the device itself stays idle, which is the state this test is about.
    device.wink(0, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!linkState.isEmpty(), chainTimeoutMs);
    QCOMPARE(linkState.last().first().toBool(), false);
    // Closes the link as its owner does once it has given up. The loss must be reported even
    // though no further probe can be sent over it.
    QVERIFY(rig.link.close());

    const QString removed = QStringLiteral("event %1").arg(int(TvEvents::DEVICE_REMOVED));
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains(removed), chainTimeoutMs);
    QTest::qWait(100);
    QCOMPARE(rig.events, QStringList { removed });
    QVERIFY(!device.isMonitoring());
}

void tst_Device::unitLostWhileIdentifiedIsReported_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::newRow("tcp") << SimLink::Tcp;
    QTest::newRow("hid") << SimLink::Hid;
}

// The link drops in the middle of an identification and the unit stays away: the identification fails, and the
// unit is then reported lost, so that the link is replaced by one that looks for it until it is back.
void tst_Device::unitLostWhileIdentifiedIsReported()
{
    QFETCH(SimLink::Kind, kind);
    Rig rig(kind);
    QVERIFY(rig.open());
    Device& device = *rig.device;
    SimFault cut;
    cut.kind = SimFault::DisconnectMidTransfer;
    // The fault waits for the system time request, by which time the bootloader status and the
    // password have been read, so the chain is cut well after its start.
    cut.match = bytes({ 0xF1, 0x01 });
    cut.afterPackets = 1;
    // Keeps the unit away for a minute, so that the link cannot recover by connecting again and
    // the loss becomes final.
    cut.delayMs = 60000;
    rig.link.unit().addFault(cut);
    device.checkForBootloader(0, false);
    QTRY_VERIFY_WITH_TIMEOUT(!device.isBusy(), 4 * chainTimeoutMs);
    QVERIFY2(rig.statuses.contains("#IdentificationFailed"), qPrintable(rig.statuses.join('|')));

    const QString removed = QStringLiteral("event %1").arg(int(TvEvents::DEVICE_REMOVED));
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains(removed), chainTimeoutMs);
    QTest::qWait(2 * rig.link.timings().monitorIntervalMs);
    QCOMPARE(rig.events.count(removed), 1);
}

// Errors are kept in the order they occurred, each as a map from an error number to its data: 5
// for writing and 6 for reading.
void tst_Device::errorCollection()
{
    Rig rig(SimLink::Hid);
    rig.link.unit().setRestartAwayMs(100);
    QVERIFY(rig.open());
    Device& device = *rig.device;
    device.onWriteErrorOccured();
    device.onReadErrorOccured();
    QCOMPARE(device.errors().size(), 2);
    QCOMPARE(device.errors().at(0).keys(), QList<int> { 5 });
    QCOMPARE(device.errors().at(1).keys(), QList<int> { 6 });

    // The error a restart causes is not recorded; the one after it is.
    QVERIFY(device.restartConnectedDevice());
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
    // The restart leaves room for one error to be passed over. This call uses it up although the
    // restart has already ended, so the size stays at 2 and the next error makes it 3.
    device.onWriteErrorOccured();
    QCOMPARE(device.errors().size(), 2);
    device.onWriteErrorOccured();
    QCOMPARE(device.errors().size(), 3);
}

// Runs with a QCoreApplication, which supplies the event loop for sockets, timers and queued calls
// without needing a display.
QTEST_GUILESS_MAIN(tst_Device)
#include "tst_Device.moc"
