/*
 * Tests the maintenance operations of Device: passwords, clock and maintenance date, formatting,
 * Wi-Fi settings, event log, report data, teaching and test actions. Two harnesses carry them.
 * ScriptRig puts the device on a scripted connection, where a case decides the replies and can
 * count polls; SimRig runs it over TCP against simulated units, so a case can look at the files
 * and clocks left there. Both record signals as text lines, and a case typically starts an
 * operation, waits for its closing event and then compares events, statuses and requests. Password
 * digests are compared with a separate Keccak-512 written here.
 */
#include "DeviceTestSupport.h"
#include "LinkTestData.h"
#include "SimControlUnit.h"
#include "SimLink.h"
#include "SimLogCapture.h"
#include "SimScriptedConnection.h"
#include "base/Clock.h"
#include "link/Device.h"
#include "link/EventLogDecoder.h"
#include "link/RequestAnswerTable.h"
#include "picoc/SensorTypeTables.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <cstdint>
#include <memory>

namespace {

using namespace DeviceTestSupport;
using LinkTestData::bytes;

// Keccak-512 as first published (padding 0x01 ... 0x80), written from the permutation's definition so the
// program's digest is checked against something other than the library it uses.
QByteArray keccak512(const QByteArray& message)
{
    // One constant for each of the 24 rounds, mixed into lane 0 at the end of the round, so the
    // loop over this table also sets the number of rounds.
    static const uint64_t roundConstants[24]
        = { 0x0000000000000001ULL, 0x0000000000008082ULL, 0x800000000000808AULL, 0x8000000080008000ULL,
              0x000000000000808BULL, 0x0000000080000001ULL, 0x8000000080008081ULL, 0x8000000000008009ULL,
              0x000000000000008AULL, 0x0000000000000088ULL, 0x0000000080008009ULL, 0x000000008000000AULL,
              0x000000008000808BULL, 0x800000000000008BULL, 0x8000000000008089ULL, 0x8000000000008003ULL,
              0x8000000000008002ULL, 0x8000000000000080ULL, 0x000000000000800AULL, 0x800000008000000AULL,
              0x8000000080008081ULL, 0x8000000000008080ULL, 0x0000000080000001ULL, 0x8000000080008008ULL };
    // Indexed by x first, then y, while a lane sits at a[x + 5 * y]: rotations[1][0] = 1 belongs
    // to a[1] and rotations[0][1] = 36 to a[5].
    static const int rotations[5][5] = { { 0, 36, 3, 41, 18 }, { 1, 44, 10, 45, 2 }, { 62, 6, 43, 15, 61 },
        { 28, 55, 25, 21, 56 }, { 27, 20, 39, 8, 14 } };
    // A rotation by 0 is treated apart because shifting a 64-bit value by 64 is undefined.
    const auto rotl = [](uint64_t v, int n) { return n == 0 ? v : (v << n) | (v >> (64 - n)); };
    const auto permute = [&](uint64_t a[25]) {
        for (const uint64_t constant : roundConstants) {
            uint64_t c[5];
            uint64_t d[5];
            for (int x = 0; x < 5; ++x) {
                // c holds the parity of each column; all five must be ready before d is formed,
                // since d mixes the columns on both sides.
                c[x] = a[x] ^ a[x + 5] ^ a[x + 10] ^ a[x + 15] ^ a[x + 20];
            }
            for (int x = 0; x < 5; ++x) {
                d[x] = c[(x + 4) % 5] ^ rotl(c[(x + 1) % 5], 1);
            }
            for (int i = 0; i < 25; ++i) {
                // i % 5 is the column x of lane i, as the lanes lie in rows of five.
                a[i] ^= d[i % 5];
            }
            uint64_t b[25];
            for (int x = 0; x < 5; ++x) {
                for (int y = 0; y < 5; ++y) {
                    // Rotates and moves each lane in one step: the lane at x = 1, y = 0 is turned
                    // by 1 bit and lands at index 0 + 5 * 2 = 10. The separate array b keeps lanes
                    // that are still to be read from being overwritten.
                    b[y + 5 * ((2 * x + 3 * y) % 5)] = rotl(a[x + 5 * y], rotations[x][y]);
                }
            }
            for (int x = 0; x < 5; ++x) {
                for (int y = 0; y < 5; ++y) {
                    // Reads come from b alone, so writing a in place cannot disturb the other
                    // lanes of the row.
                    a[x + 5 * y] = b[x + 5 * y] ^ (~b[(x + 1) % 5 + 5 * y] & b[(x + 2) % 5 + 5 * y]);
                }
            }
            a[0] ^= constant;
        }
    };
    // The state has 200 bytes and a 64-byte digest takes twice its size as capacity, which leaves
    // 200 - 128 = 72 bytes per block.
    const int rate = 72;
    QByteArray padded = message;
    // SHA3-512 as later standardised pads with 0x06 here and gives other digests, so the two
    // cannot be swapped.
    padded.append('\x01');
    while (padded.size() % rate != 0) {
        padded.append('\0');
    }
    // The last byte is combined by OR, not replaced: a 71-byte message has the 0x01 there, and it
    // becomes 0x81. A message of exactly 72 bytes gets a whole further block of padding.
    padded[padded.size() - 1] = static_cast<char>(static_cast<quint8>(padded.at(padded.size() - 1)) | 0x80);
    uint64_t state[25] = {};
    for (int block = 0; block < padded.size(); block += rate) {
        for (int lane = 0; lane < rate / 8; ++lane) {
            uint64_t value = 0;
            // Lanes are little-endian, so the highest byte goes in first and is shifted up.
            for (int k = 7; k >= 0; --k) {
                value = (value << 8) | static_cast<quint8>(padded.at(block + lane * 8 + k));
            }
            state[lane] ^= value;
        }
        permute(state);
    }
    QByteArray digest;
    // The 64 bytes of output are fewer than the 72 of a block, so a single pass yields the digest
    // without another permutation.
    for (int lane = 0; lane < 8; ++lane) {
        for (int k = 0; k < 8; ++k) {
            digest.append(static_cast<char>((state[lane] >> (8 * k)) & 0xFF));
        }
    }
    return digest;
}

// A device on a scripted connection with its reports recorded in order.
struct ScriptRig
{
    ScriptRig()
        : timings(SimLink::fastTimings())
    {
        device = std::make_unique<Device>(nullptr, &connection, timings);
        QObject::connect(device.get(), &Device::newStatusMessage, [this](const QString& m) { statuses << m; });
        QObject::connect(device.get(), qOverload<TvEvents::HardwareEvents, QVariant>(&Device::eventHappened),
            [this](TvEvents::HardwareEvents e, const QVariant& v) {
                events << QStringLiteral("event %1 %2").arg(static_cast<int>(e)).arg(v.toString());
            });
        QObject::connect(device.get(), &Device::restartSignal, [this]() { events << "restartSignal"; });
        QObject::connect(device.get(), &Device::formatFinished, [this]() { events << "formatFinished"; });
        QObject::connect(device.get(), &Device::formatFailed, [this]() { events << "formatFailed"; });
        QObject::connect(device.get(), &Device::passwordWritten,
            [this](bool ok) { events << QStringLiteral("passwordWritten %1").arg(ok); });
        // The text argument is left out, so compared events stay short and show just the unit and
        // whether it stored the password.
        QObject::connect(device.get(), &Device::passwordReady, [this](char canId, const QString&, bool saved) {
            events << QStringLiteral("passwordReady %1 %2").arg(int(canId)).arg(saved);
        });
        QObject::connect(device.get(), &Device::connectionError, [this]() { events << "connectionError"; });
    }

    int count(const QByteArray& head) const
    {
        int n = 0;
        for (const QByteArray& r : connection.requestData()) {
            n += r.startsWith(head) ? 1 : 0;
        }
        return n;
    }

    LinkTimings timings;
    // Declared before the device, which gets its address, so that it is destroyed after the
    // device.
    SimScriptedConnection connection;
    std::unique_ptr<Device> device;
    QStringList statuses;
    QStringList events;
};

// A simulated installation over TCP with the device on top.
struct SimRig : SimDeviceRig
{
    SimRig()
        : SimDeviceRig(SimLink::Tcp)
    {
        link.unit().setRestartAwayMs(100);
    }

    // Creates every unit from the own id to the last one: open(1, 3) gives 1, 2 and 3, and the
    // defaults give the single unit 0. The max() keeps the own unit in place when the last address
    // is smaller.
    bool open(int ownCanId = 0, int lastCanAddress = 0)
    {
        link.unit().setInstallation(ownCanId, lastCanAddress);
        for (int canId = ownCanId; canId <= std::max(ownCanId, lastCanAddress); ++canId) {
            SimUnit unit;
            unit.canId = canId;
            link.unit().setUnit(unit);
        }
        if (!openDevice()) {
            return false;
        }
        recordEvents(device.get(), events);
        // Takes signals without parameters. The text is captured by value because the QString made
        // from the literal is gone once the call to record returns.
        const auto record = [this](void (Device::*signal)(), const QString& text) {
            QObject::connect(device.get(), signal, [this, text]() { events << text; });
        };
        record(&Device::restartSignal, "restartSignal");
        record(&Device::systemTimeSynchronized, "systemTimeSynchronized");
        record(&Device::maintenanceSaved, "maintenanceSaved");
        record(&Device::wifiSettingsSaved, "wifiSettingsSaved");
        record(&Device::formatFinished, "formatFinished");
        record(&Device::formatFailed, "formatFailed");
        record(&Device::saveReportMetaDataFinished, "saveReportMetaDataFinished");
        return true;
    }

    QStringList events;
};

} // namespace

class tst_DeviceMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each case, also one that failed early, and takes away a clock source set by it;
    // otherwise the following cases would read the fixed time.
    void cleanup() { Clock::setSource({}); }

    void passwordDigest_data();
    void passwordDigest();
    void passwordRefused_data();
    void passwordRefused();
    void passwordOnEveryUnit();
    void passwordResultCombinesUnits_data();
    void passwordResultCombinesUnits();
    void passwordDeleteKeepsOthersOut_data();
    void passwordDeleteKeepsOthersOut();

    void setTimeRequest_data();
    void setTimeRequest();
    void systemTimeOfEveryUnit();
    void maintenanceRequest_data();
    void maintenanceRequest();
    void maintenanceDateOfEveryUnit();

    void formatPolls_data();
    void formatPolls();
    void formatEmptiesFileSystem();

    void wifiSettings();
    void eventLogAndReportData();
    void logReadAcrossLinkChange_data();
    void logReadAcrossLinkChange();

    void teachPolls_data();
    void teachPolls();
    void testActions();
};

void tst_DeviceMaintenance::passwordDigest_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("spelledBytes");

    // The password is read as hexadecimal digits, so "1234" stands for the two bytes 12 34 and not
    // for four characters.
    QTest::newRow("four digits") << "1234" << bytes({ 0x12, 0x34 });
    QTest::newRow("blanks between the digits") << "1 2 3 4" << bytes({ 0x12, 0x34 });
    QTest::newRow("mixed case") << "DEADbeef" << bytes({ 0xDE, 0xAD, 0xBE, 0xEF });
    QTest::newRow("zero byte") << "00" << bytes({ 0x00 });
    // Longer than one block of the sponge (72 bytes).
    QString longPassword;
    QByteArray longBytes;
    for (int i = 0; i < 80; ++i) {
        // Each number becomes two digits with a leading zero, such as "0a" for 10; the 80 bytes
        // are padded to 144, two blocks.
        longPassword += QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'));
        longBytes.append(static_cast<char>(i));
    }
    QTest::newRow("two sponge blocks") << longPassword << longBytes;
}

void tst_DeviceMaintenance::passwordDigest()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, spelledBytes);

    // The reference itself: the published digest of the empty message.
    QCOMPARE(keccak512(QByteArray()).toHex(),
        QByteArray("0eab42de4c3ceb9235fc91acffe746b29c29a8c366b7c60e4e67c466f36a4304c00fa9caf9d87976ba469bcbe0671"
                   "3b435f091ef2769fb160cdab33d3670680e"));

    QString error;
    const QString digest = Device::passwordDigest(password, &error);
    QCOMPARE(digest, QString::fromLatin1(keccak512(spelledBytes).toHex()));
    QCOMPARE(digest.size(), 128);
    QCOMPARE(digest, digest.toLower());
    QVERIFY(error.isEmpty());
}

void tst_DeviceMaintenance::passwordRefused_data()
{
    QTest::addColumn<QString>("password");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("odd number of digits") << "123";
    // The blanks do not count, which leaves three digits and thus half a byte.
    QTest::newRow("odd with blanks") << "12 3";
    QTest::newRow("letter beyond f") << "12g4";
    QTest::newRow("punctuation") << "12-34";
    QTest::newRow("non-Latin character") << QStringLiteral("12\u00fc4");
}

void tst_DeviceMaintenance::passwordRefused()
{
    QFETCH(QString, password);

    QString error;
    QVERIFY(Device::passwordDigest(password, &error).isEmpty());
    QVERIFY(!error.isEmpty());

    ScriptRig rig;
    // The capture has to exist before the call, or lines logged by it would be missed.
    SimLogCapture log;
    rig.device->writePassword(password, 3);
    // Compared right after the call: a refusal is reported before writePassword returns, and no
    // request goes out.
    QCOMPARE(rig.events, QStringList { "passwordWritten 0" });
    QCOMPARE(rig.statuses, QStringList { "#PasswordInvalid" });
    QVERIFY(rig.connection.requests.isEmpty());
    QVERIFY(!rig.device->isBusy());
    // An empty text is contained in any line and blanks may well be, so these rows cannot be
    // searched for in the log.
    if (!password.trimmed().isEmpty()) {
        for (const QString& line : log.messages()) {
            QVERIFY2(!line.contains(password), qPrintable(line));
        }
    }
}

void tst_DeviceMaintenance::passwordOnEveryUnit()
{
    SimRig rig;
    QVERIFY(rig.open(1, 3));
    SimLogCapture log;
    QStringList order;
    // SimRig does not record passwordReady, so this connection keeps the text, here the digest,
    // and the order of the units.
    QObject::connect(rig.device.get(), &Device::passwordReady, [&order](char canId, const QString& text, bool saved) {
        order << QStringLiteral("%1 %2 %3").arg(int(canId)).arg(text).arg(saved);
    });
    QSignalSpy written(rig.device.get(), &Device::passwordWritten);

    rig.device->writePassword("12 34", 3);
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, chainTimeoutMs);
    QCOMPARE(written.first().first().toBool(), true);

    const QString digest = QString::fromLatin1(keccak512(bytes({ 0x12, 0x34 })).toHex());
    QCOMPARE(order, (QStringList { "1 " + digest + " 1", "2 " + digest + " 1", "3 " + digest + " 1" }));
    for (int canId = 1; canId <= 3; ++canId) {
        QCOMPARE(rig.link.unit().file(canId, "passwd.txt"), digest.toLatin1());
    }
    // Three units have two steps to a next unit, then the closing status.
    QCOMPARE(rig.statuses, (QStringList { "#SavePasswordNextUnit", "#SavePasswordNextUnit", "#PasswordSaved" }));
    // Neither the password nor its digest reach a log or a status text.
    for (const QString& line : log.messages() + rig.statuses) {
        QVERIFY2(!line.contains(digest) && !line.contains("12 34"), qPrintable(line));
    }

    // Reading it back gives the stored text; deleting removes it from every unit.
    QSignalSpy deleted(rig.device.get(), &Device::fileDeleted);
    // One fileDeleted is expected for all three units together, not one for each.
    rig.device->deletePasswords(3);
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, chainTimeoutMs);
    QCOMPARE(deleted.first(), (QVariantList { "passwd.txt", true }));
    for (int canId = 1; canId <= 3; ++canId) {
        QVERIFY(!rig.link.unit().hasFile(canId, "passwd.txt"));
    }
}

void tst_DeviceMaintenance::passwordResultCombinesUnits_data()
{
    QTest::addColumn<QList<int>>("replies"); // reply byte per unit; -1: the transfer fails
    QTest::addColumn<QStringList>("expectedEvents");
    // The status the write ends with: a failure names the units that stored the new password.
    QTest::addColumn<QString>("end");

    // Only a unit that stored the password holds it now.
    QTest::newRow("all stored") << QList<int> { 1, 1,
        1 } << QStringList { "passwordReady 1 1", "passwordReady 2 1", "passwordReady 3 1", "passwordWritten 1" }
                                << "#PasswordSaved";
    // A refusal does not stop the walk: unit 3 is still written and reported, and the combined
    // result is a failure.
    QTest::newRow("a unit before the last refused")
        << QList<int> { 1, 0, 1 } << QStringList { "passwordReady 1 1", "passwordReady 3 1", "passwordWritten 0" }
        << "#SavePasswordOnlyOnUnits 1, 3";
    QTest::newRow("first unit refused") << QList<int> { 0, 1, 1 }
                                        << QStringList { "passwordReady 2 1", "passwordReady 3 1", "passwordWritten 0" }
                                        << "#SavePasswordOnlyOnUnits 2, 3";
    QTest::newRow("every unit refused") << QList<int> { 0, 0, 0 } << QStringList { "passwordWritten 0" }
                                        << "#SavePasswordFailed";
    // A failed transfer does end the walk, unlike a refusal: unit 3 reports nothing, although its
    // reply in the list would be good.
    QTest::newRow("transfer to the second unit fails")
        << QList<int> { 1, -1, 1 } << QStringList { "passwordReady 1 1", "passwordWritten 0" }
        << "#SavePasswordOnlyOnUnits 1";
    QTest::newRow("transfer to the first unit fails")
        << QList<int> { -1, 1, 1 } << QStringList { "passwordWritten 0" } << "#SavePasswordFailed";
}

void tst_DeviceMaintenance::passwordResultCombinesUnits()
{
    QFETCH(QList<int>, replies);
    QFETCH(QStringList, expectedEvents);
    QFETCH(QString, end);

    ScriptRig rig;
    // Counts the requests and so picks the reply of the next unit; a request past the end of the
    // list gets 1.
    int next = 0;
    // The transports hand on one acknowledgement per packet of the password file.
    rig.connection.setScript([&](const QByteArray& request) {
        const int reply = replies.value(next++, 1);
        // Every packet's acknowledgement carries the same reply byte, so a refusing unit answers
        // with zeros throughout.
        return reply < 0
            ? SimScriptedConnection::error()
            : SimScriptedConnection::result(QByteArray(RequestAnswerTable::packets(request), static_cast<char>(reply)));
    });
    rig.device->writePassword("abcd", 3);
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.filter("passwordWritten").size() == 1, chainTimeoutMs);
    QTest::qWait(50);
    QCOMPARE(rig.events, expectedEvents);
    // value() gives an empty string for an index of -1, so a run without statuses fails the
    // comparison instead of asserting.
    QCOMPARE(rig.statuses.value(rig.statuses.size() - 1), end);
    QVERIFY(!rig.device->isBusy());
}

void tst_DeviceMaintenance::passwordDeleteKeepsOthersOut_data()
{
    QTest::addColumn<QString>("other");
    QTest::newRow("password write") << "write";
    QTest::newRow("password read") << "read";
}

void tst_DeviceMaintenance::passwordDeleteKeepsOthersOut()
{
    QFETCH(QString, other);

    SimRig rig;
    QVERIFY(rig.open(1, 3));
    for (int canId = 1; canId <= 3; ++canId) {
        rig.link.unit().setFile(canId, "passwd.txt", "old");
    }
    // Every delete is answered only after a while, so the other request arrives while the deletion waits.
    SimFault slow;
    slow.kind = SimFault::LateAnswer;
    slow.match = bytes({ 0x29, 0x5F });
    slow.times = -1;
    slow.delayMs = 60;
    rig.link.unit().addFault(slow);
    QSignalSpy deleted(rig.device.get(), &Device::fileDeleted);
    QSignalSpy written(rig.device.get(), &Device::passwordWritten);
    QSignalSpy ready(rig.device.get(), &Device::passwordReady);

    rig.device->deletePasswords(3);
    // The first delete is answered after 60 ms, so after 30 ms the other request meets a deletion
    // still under way.
    QTest::qWait(30);
    if (other == "write") {
        rig.device->writePassword("abcd", 3);
    } else {
        rig.device->getPassword(2);
    }
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, chainTimeoutMs);
    // Time for a write or read that slipped in to finish and show itself in the spies.
    QTest::qWait(300);

    // The deletion ran to its end on every unit and said so once; the other request was refused, not mixed in.
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first(), (QVariantList { "passwd.txt", true }));
    for (int canId = 1; canId <= 3; ++canId) {
        QVERIFY2(!rig.link.unit().hasFile(canId, "passwd.txt"), qPrintable(QString::number(canId)));
    }
    QVERIFY2(rig.statuses.contains("#DeviceBusy"), qPrintable(rig.statuses.join('|')));
    QVERIFY2(!rig.statuses.contains("#PasswordSaved"), qPrintable(rig.statuses.join('|')));
    QCOMPARE(written.count(), 0);
    QCOMPARE(ready.count(), 0);
    // Each recorded request has to be a deletion, which shows that the refused operation put
    // nothing on the link.
    for (const QByteArray& request : rig.requests()) {
        QVERIFY2(request.startsWith(bytes({ 0x29, 0x5F })), request.toHex().constData());
    }
    QVERIFY(!rig.device->isBusy());
}

void tst_DeviceMaintenance::setTimeRequest_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QByteArray>("expected");

    // After the head F1 02 and a zero come second 9, minute 7, hour 13 (0D), day 5, month 5 and
    // year 24 (18). The last byte is the weekday with the flag in bit 7: Sunday is 7, and 7 | 0x80
    // = 0x87.
    QTest::newRow("Sunday with flag") << QDateTime(QDate(2024, 5, 5), QTime(13, 7, 9)) << true
                                      << bytes({ 0xF1, 0x02, 0x00, 0x09, 0x07, 0x0D, 0x05, 0x05, 0x18, 0x87 });
    // Monday is 1 and bit 7 stays clear without the flag; the year is 2031 - 2000 = 31 (1F).
    QTest::newRow("Monday without flag") << QDateTime(QDate(2031, 12, 1), QTime(0, 0, 59)) << false
                                         << bytes({ 0xF1, 0x02, 0x00, 0x3B, 0x00, 0x00, 0x01, 0x0C, 0x1F, 0x01 });
}

void tst_DeviceMaintenance::setTimeRequest()
{
    QFETCH(QDateTime, now);
    QFETCH(bool, flag);
    QFETCH(QByteArray, expected);

    QCOMPARE(Device::setSystemTimeRequest(0, now, flag), expected);

    // Through the device, with the clock it reads replaced.
    Clock::setSource([now]() { return now; });
    ScriptRig rig;
    rig.device->prepareSystemTime(0, flag);
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
    // Further requests may follow before the restart is signalled, so the first one is what must
    // carry the time.
    QCOMPARE(rig.connection.requestData().first(), expected);
}

void tst_DeviceMaintenance::systemTimeOfEveryUnit()
{
    const QDateTime now(QDate(2024, 5, 5), QTime(13, 7, 9));
    Clock::setSource([now]() { return now; });
    SimRig rig;
    QVERIFY(rig.open(1, 3));
    rig.device->prepareSystemTime(3, true);
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);

    for (int canId = 1; canId <= 3; ++canId) {
        // The unit holds the seven bytes that follow the three-byte head of the request.
        QCOMPARE(rig.link.unit().unit(canId).clock, bytes({ 0x09, 0x07, 0x0D, 0x05, 0x05, 0x18, 0x87 }));
    }
    // Both signals come once for the whole installation and not once per unit.
    QCOMPARE(rig.events, (QStringList { "systemTimeSynchronized", "restartSignal" }));
    QCOMPARE(rig.statuses,
        (QStringList { "#PreparingSystemtime...", "#setSystemTime 1", "#setSystemTime 2", "#setSystemTime 3",
            "#setSystemTimeNearlyFinished", "#RestartConnectedDevice" }));
    // One restart serves all three units; it is counted under CAN id 0.
    QCOMPARE(rig.link.unit().unit(0).restarts, 1);
}

void tst_DeviceMaintenance::maintenanceRequest_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("expected");

    // The layout after the three-byte head matches the clock request: a zero time, then day 14
    // (0E), month 3, year 25 (19) and weekday 5 for Friday. Zeros fill up to 71 bytes: 10 + 61.
    QTest::newRow("enabled") << true << QDate(2025, 3, 14)
                             << bytes({ 0xF1, 0x04, 0x02, 0, 0, 0, 0x0E, 0x03, 0x19, 0x05 }) + QByteArray(61, '\0');
    // The date is ignored when maintenance is not enabled: 3 head bytes and 68 zeros.
    QTest::newRow("not enabled") << false << QDate(2025, 3, 14) << bytes({ 0xF1, 0x04, 0x02 }) + QByteArray(68, '\0');
}

void tst_DeviceMaintenance::maintenanceRequest()
{
    QFETCH(bool, enabled);
    QFETCH(QDate, date);
    QFETCH(QByteArray, expected);

    const QByteArray request = Device::maintenanceRequest(2, enabled, date);
    QCOMPARE(request.size(), 71);
    QCOMPARE(request, expected);
}

void tst_DeviceMaintenance::maintenanceDateOfEveryUnit()
{
    SimRig rig;
    QVERIFY(rig.open(1, 2));
    rig.device->saveMaintenance(2, true, QDate(2025, 3, 14));
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
    QCOMPARE(rig.events, (QStringList { "maintenanceSaved", "restartSignal" }));
    for (int canId = 1; canId <= 2; ++canId) {
        // mid(3) cuts off the head and the CAN id, leaving the 68 bytes that each unit stores.
        QCOMPARE(rig.link.unit().unit(canId).maintenance,
            Device::maintenanceRequest(canId, true, QDate(2025, 3, 14)).mid(3));
    }
}

void tst_DeviceMaintenance::formatPolls_data()
{
    QTest::addColumn<int>("unansweredPolls"); // polls before the first answer; -1: none is answered
    QTest::addColumn<bool>("errorsInsteadOfSilence");
    QTest::addColumn<int>("expectedPolls");
    QTest::addColumn<QStringList>("expectedEvents");

    QTest::newRow("finished at the first poll") << 0 << true << 1 << QStringList { "formatFinished", "restartSignal" };
    QTest::newRow("polling again") << 5 << true << 6 << QStringList { "formatFinished", "restartSignal" };
    QTest::newRow("empty answers poll again") << 3 << false << 4 << QStringList { "formatFinished", "restartSignal" };
    // The first poll and 60 repetitions make 61: with 60 unanswered the 61st still counts, and if
    // that one fails too, no further poll is sent.
    QTest::newRow("the last poll still succeeds")
        << 60 << true << 61 << QStringList { "formatFinished", "restartSignal" };
    QTest::newRow("giving up") << -1 << true << 61 << QStringList { "formatFailed" };
}

void tst_DeviceMaintenance::formatPolls()
{
    QFETCH(int, unansweredPolls);
    QFETCH(bool, errorsInsteadOfSilence);
    QFETCH(int, expectedPolls);
    QFETCH(QStringList, expectedEvents);

    ScriptRig rig;
    // The script reads polls and unansweredPolls by reference, so resetting them further down
    // changes its replies for the second format.
    int polls = 0;
    rig.connection.setScript([&](const QByteArray& request) {
        if (request.startsWith("\x02\x03")) {
            ++polls;
            if (unansweredPolls < 0 || polls <= unansweredPolls) {
                return errorsInsteadOfSilence ? SimScriptedConnection::error()
                                              : SimScriptedConnection::result(QByteArray());
            }
        }
        if (request.startsWith("\x23")) {
            return SimScriptedConnection::error(); // the unit restarts without answering
        }
        return SimScriptedConnection::result(bytes({ 1 }));
    });
    rig.device->formatFileSystem();
    QTRY_VERIFY_WITH_TIMEOUT(
        rig.events.contains("formatFailed") || rig.events.contains("restartSignal"), chainTimeoutMs);
    QTest::qWait(50);

    QCOMPARE(rig.events, expectedEvents);
    QCOMPARE(polls, expectedPolls);
    const QList<QByteArray> requests = rig.connection.requestData();
    QCOMPARE(requests.first(), QByteArray("\x27\x06", 2) + rig.device->formatConfirmationWord());
    QCOMPARE(requests.first().size(), 10);
    // A poll is 64 bytes long, the two head bytes followed by zeros.
    QCOMPARE(requests.at(1), QByteArray("\x02\x03", 2) + QByteArray(62, '\0'));
    QVERIFY(!rig.device->isBusy());

    // A second format starts counting afresh.
    polls = 0;
    // After a run that gave up at 61, a count carried over by the device would end the second
    // format too early.
    unansweredPolls = 0;
    rig.events.clear();
    rig.device->formatFileSystem();
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
    QCOMPARE(polls, 1);
}

void tst_DeviceMaintenance::formatEmptiesFileSystem()
{
    SimRig rig;
    QVERIFY(rig.open());
    for (const char* name : { "passwd.txt", "wificfg.jsn", "repMeta.txt", "log.bin", "sc.jsn" }) {
        rig.link.unit().setFile(0, name, "content");
    }
    rig.device->formatFileSystem();
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
    QCOMPARE(rig.events, (QStringList { "formatFinished", "restartSignal" }));
    // The unit's control-module parameters outlast the format: the unit goes on reporting its modules.
    QCOMPARE(rig.link.unit().unit(0).files.keys(), QStringList { "sc.jsn" });
    QCOMPARE(rig.link.unit().formatCount(), 1);
}

void tst_DeviceMaintenance::wifiSettings()
{
    SimRig rig;
    QVERIFY(rig.open());
    SimLogCapture log;
    const QByteArray json = R"({"pwd":"s3cretKey","ssid":"Hall"})";
    rig.device->writeWifiConfig(json, 0);
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), chainTimeoutMs);
    QCOMPARE(rig.link.unit().file(0, "wificfg.jsn"), json);
    QCOMPARE(rig.events,
        (QStringList { QStringLiteral("event %1").arg(int(TvEvents::CONFIGURATION_SAVED)), "wifiSettingsSaved",
            "restartSignal" }));
    // The key is part of the file on the unit, but must not appear in any log line or status text.
    for (const QString& line : log.messages() + rig.statuses) {
        QVERIFY2(!line.contains("s3cretKey"), qPrintable(line));
    }
}

namespace {

// A log of one record: 3.4.2024 10:20:30, code 1 without parameters.
QByteArray oneLogRecord()
{
    // Packs the time into 32 bits: year since 2000 from bit 26, month from 22, day from 17, hour
    // from 12, minute from 6 and second from 0. This date gives 0x6106A51E, stored high byte first
    // as 61 06 A5 1E.
    const quint32 stamp = (24u << 26) | (4u << 22) | (3u << 17) | (10u << 12) | (20u << 6) | 30u;
    return bytes(
        { int(stamp >> 24), int((stamp >> 16) & 0xFF), int((stamp >> 8) & 0xFF), int(stamp & 0xFF), 0x00, 0x01, 0x00 });
}

} // namespace

void tst_DeviceMaintenance::eventLogAndReportData()
{
    SimRig rig;
    QVERIFY(rig.open());
    const QByteArray log = oneLogRecord();
    rig.link.unit().setFile(0, "log.bin", log);
    // The text log is stored too, because deleteLogFiles() has to remove both files.
    rig.link.unit().setFile(0, "log.txt", "text");

    QSignalSpy logReady(rig.device.get(), &Device::logReady);
    rig.device->getLiveLog(0);
    QTRY_COMPARE_WITH_TIMEOUT(logReady.count(), 1, chainTimeoutMs);
    QCOMPARE(logReady.first().at(0).toString(), EventLogDecoder::decode(log));
    // The line above compares against the decoder itself; this fixed text checks the date without
    // it.
    QVERIFY(logReady.first().at(0).toString().startsWith("03.04.2024 10:20:30"));
    QCOMPARE(rig.statuses, QStringList { "#GetLiveLog" });

    QSignalSpy deleted(rig.device.get(), &Device::fileDeleted);
    rig.device->deleteLogFiles(0);
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, chainTimeoutMs);
    // Two files go but one signal is expected, so a second one gets time to arrive.
    QTest::qWait(100);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first(), (QVariantList { "log.bin", true }));
    QVERIFY(!rig.link.unit().hasFile(0, "log.bin"));
    QVERIFY(!rig.link.unit().hasFile(0, "log.txt"));

    // Cover data for the report: written once per unit, the last one ends the upload; read back unchanged.
    const QByteArray cover = R"({"customer":"Hall 3"})";
    rig.device->saveReportMetaData(cover, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("saveReportMetaDataFinished"), chainTimeoutMs);
    QCOMPARE(rig.link.unit().file(0, "repMeta.txt"), cover);
    QSignalSpy ready(rig.device.get(), &Device::reportMetaDataReady);
    rig.device->readReportMetaData(0);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, chainTimeoutMs);
    QCOMPARE(ready.first().first().toByteArray(), cover);
}

void tst_DeviceMaintenance::logReadAcrossLinkChange_data()
{
    QTest::addColumn<bool>("sentWithoutLink");
    // Pressed while the restarted unit's link is being replaced: the request finds no link at all.
    QTest::newRow("no link when sent") << true;
    // The link the request went out on goes unanswered and is replaced before the request gives up.
    QTest::newRow("link replaced before it failed") << false;
}

// A read that failed because of its link says nothing of the file: the unit the new link reaches answers the probe,
// and an empty log would be shown for a unit that holds one.
void tst_DeviceMaintenance::logReadAcrossLinkChange()
{
    QFETCH(bool, sentWithoutLink);
    SimRig rig;
    QVERIFY(rig.open());
    const QByteArray log = oneLogRecord();
    rig.link.unit().setFile(0, "log.bin", log);

    // A second, separate link whose unit leaves the log request unanswered; the file lies on the
    // unit of the rig, so just the new link can deliver it.
    SimLink old(SimLink::Tcp);
    SimFault silent;
    silent.match = bytes({ 0x29, 0x1F });
    silent.times = -1;
    old.unit().addFault(silent);
    // The old link is opened only for the row that uses it.
    QVERIFY(sentWithoutLink || old.open());
    Device device(nullptr, sentWithoutLink ? nullptr : old.connection(), rig.link.timings());
    QSignalSpy logReady(&device, &Device::logReady);
    QSignalSpy failed(&device, &Device::operationFailed);
    device.getLiveLog(0);
    // Comes straight after the request, and the test runs no event loop between the two calls, so
    // the link changes while the read is still unsettled.
    device.setConnection(rig.link.connection());

    // Ends on either signal, so a wrongly reported log makes the next comparison fail instead of
    // running into the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(logReady.count() + failed.count() > 0, chainTimeoutMs);
    QCOMPARE(logReady.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("#GetLiveLogFailed"));

    // Asked again on the link that is there, the unit's log arrives.
    device.getLiveLog(0);
    QTRY_COMPARE_WITH_TIMEOUT(logReady.count(), 1, chainTimeoutMs);
    QCOMPARE(logReady.first().at(0).toString(), EventLogDecoder::decode(log));
}

void tst_DeviceMaintenance::teachPolls_data()
{
    QTest::addColumn<int>("runningReads"); // reads that still show bit 15; -1: all of them
    QTest::addColumn<int>("expectedReads");
    QTest::addColumn<QString>("expectedStatus");

    // The value is read high byte first: 00 80 is 0x0080 with bit 15 clear, 80 00 is 0x8000 with
    // it set. Bytes read in the wrong order would swap finished and running.
    QTest::newRow("finished at once (0x00 0x80)") << 0 << 1 << "#Teach driveline moduleId 4 finished";
    QTest::newRow("running three times (0x80 0x00)") << 3 << 4 << "#Teach driveline moduleId 4 finished";
    QTest::newRow("finished at the 20th read") << 19 << 20 << "#Teach driveline moduleId 4 finished";
    // All 21 reads still show the bit, so the device stops asking and the status leaves the
    // outcome open.
    QTest::newRow("giving up") << -1 << 21 << "#Teach driveline moduleId 4 maybe failed";
}

void tst_DeviceMaintenance::teachPolls()
{
    QFETCH(int, runningReads);
    QFETCH(int, expectedReads);
    QFETCH(QString, expectedStatus);

    ScriptRig rig;
    int reads = 0;
    rig.connection.setScript([&](const QByteArray& request) {
        if (request.startsWith("\x2C\x03")) {
            ++reads;
            const bool running = runningReads < 0 || reads <= runningReads;
            return SimScriptedConnection::result(running ? bytes({ 1, 0x80, 0x00 }) : bytes({ 1, 0x00, 0x80 }));
        }
        return SimScriptedConnection::result(bytes({ 1 }));
    });
    rig.device->triggerAction(2, 4, StandardModuleModel::TEACH_DRIVE_LINE);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.events.isEmpty(), chainTimeoutMs);
    QTest::qWait(50);

    QCOMPARE(reads, expectedReads);
    // The event comes for a finished and for an abandoned teach alike; the status text is what
    // tells them apart.
    QCOMPARE(rig.events, QStringList { QStringLiteral("event %1 2").arg(int(TvEvents::IDM_LEARNING_FINISHED)) });
    QCOMPARE(rig.statuses, (QStringList { "#StartTeachDriveLineFrom #ModuleId 4", expectedStatus }));
    const QList<QByteArray> requests = rig.connection.requestData();
    // Three writes start the teach before the first read; comparing the first four requests leaves
    // the repeated reads to the counter.
    QCOMPARE(requests.mid(0, 4),
        (QList<QByteArray> { bytes({ 0x2C, 0x05, 2, 4, 0x01, 0xE9, 0, 0 }),
            bytes({ 0x2C, 0x05, 2, 4, 0x01, 0xE4, 0x64, 0 }), bytes({ 0x2C, 0x05, 2, 4, 0x01, 0xE5, 0, 0 }),
            bytes({ 0x2C, 0x03, 2, 4, 0x01, 0xC3 }) }));
    QVERIFY(rig.connection.requests.at(0).isCMParam);
}

void tst_DeviceMaintenance::testActions()
{
    ScriptRig rig;
    // A pulse: the event bit of the sensor type (the second smoke detector fault: bit 10), then state 0.
    QCOMPARE(SENSOR_TYPE_EVENT_BIT.value(7), 0x400);
    rig.device->triggerSensor(1, 5, SensorActuator::Type(7));
    QTRY_COMPARE_WITH_TIMEOUT(rig.connection.requests.size(), 2, chainTimeoutMs);
    // 0x400 as four bytes, high byte first, is 00 00 04 00. Both requests carry it as the mask,
    // followed by the state: the bit set, then all zero.
    QCOMPARE(rig.connection.requestData(),
        (QList<QByteArray> { bytes({ 0xF1, 0x09, 1, 0, 5, 0, 0, 4, 0, 0, 0, 4, 0 }),
            bytes({ 0xF1, 0x09, 1, 0, 5, 0, 0, 4, 0, 0, 0, 0, 0 }) }));
    QCOMPARE(rig.statuses.first(), QStringLiteral("#TriggerEvent #ModuleId 5"));
    QVERIFY(!rig.connection.requests.at(0).hasContext);

    rig.connection.requests.clear();
    // Actions 1 and 2 send nothing: of the five calls, the relay reset, wink and the restart
    // account for the three requests expected.
    rig.device->triggerAction(1, 5, 1);
    rig.device->triggerAction(1, 5, 2);
    rig.device->triggerAction(1, 5, StandardModuleModel::RESET_RELAIS);
    rig.device->wink(1, 5);
    rig.device->restartDevice(3);
    QTRY_COMPARE_WITH_TIMEOUT(rig.connection.requests.size(), 3, chainTimeoutMs);
    QCOMPARE(rig.connection.requestData(),
        (QList<QByteArray> { bytes({ 0x2C, 0xFE, 1, 5 }), bytes({ 0xF1, 0x0A, 1, 5 }), bytes({ 0xF1, 0x23, 3 }) }));
    QVERIFY(rig.statuses.contains("#RestartDevice"));

    // Without a connection each reports the missing link.
    Device unconnected(nullptr, nullptr, rig.timings);
    QSignalSpy connectionError(&unconnected, &Device::connectionError);
    unconnected.wink(1, 5);
    unconnected.triggerEvent(1, 5, SensorActuator::Type(7), true);
    unconnected.triggerAction(1, 5, StandardModuleModel::RESET_RELAIS);
    unconnected.restartDevice(1);
    // Four calls without a link give four errors, each raised before its call returns, as nothing
    // is waited for.
    QCOMPARE(connectionError.count(), 4);
}

QTEST_GUILESS_MAIN(tst_DeviceMaintenance)
#include "tst_DeviceMaintenance.moc"
