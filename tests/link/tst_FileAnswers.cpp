// Every file read passes one rule: the payload, counted as it arrived, has the length its 4-byte header announces
// (modulo 65536). Only an answer with no bytes, or a whole header announcing 0, means the file is not there; an answer
// shorter than its header or its announced length was cut short, a longer one gained bytes, and neither is handed on:
// the password's read fails the identification, the log and the report's cover texts end with their error. Over both
// links, the real Device against the simulated unit; and a password file that is not there counts as deleted.
#include "DeviceTestSupport.h"
#include "link/EventLogDecoder.h"
#include "link/FileAnswer.h"

#include <QCryptographicHash>

using namespace DeviceTestSupport;

namespace {

QByteArray be32(int value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[3 - i] = char((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// A log of count records of 7 bytes: 3.4.2024 10:20:(30 + record), code 1 without parameters.
QByteArray logRecords(int count)
{
    QByteArray log;
    for (int i = 0; i < count; ++i) {
        const quint32 stamp = (24u << 26) | (4u << 22) | (3u << 17) | (10u << 12) | (20u << 6) | quint32(i);
        log += be32(int(stamp)) + QByteArray("\x00\x01\x00", 3);
    }
    return log;
}

// Units 1 to 3 of an installation reached at unit 1, each with a password file but unit 2.
void simulateUnit2WithoutPassword(SimControlUnit& sim)
{
    for (int canId = 1; canId <= 3; ++canId) {
        SimUnit unit;
        unit.canId = canId;
        if (canId != 2) {
            unit.files.insert(QStringLiteral("passwd.txt"), QByteArray(128, 'a'));
        }
        sim.setUnit(unit);
    }
    sim.setInstallation(1, 3);
}

} // namespace

class tst_FileAnswers : public QObject
{
    Q_OBJECT

private slots:
    // The rule alone, on answers as the links hand them on (the USB link fills its last report with zero bytes).
    void initTestCase() { qRegisterMetaType<Device::Operation>(); }

    void judged_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QByteArray>("content");
        using V = FileAnswer::Verdict;
        const QByteArray text("0123456789");
        QTest::newRow("no bytes") << QByteArray() << int(V::Missing) << QByteArray();
        QTest::newRow("a header announcing 0") << be32(0) << int(V::Missing) << QByteArray();
        QTest::newRow("a header announcing 0 in a filled report")
            << be32(0) + QByteArray(59, '\0') << int(V::Missing) << QByteArray();
        QTest::newRow("shorter than a header") << QByteArray(2, '\0') << int(V::CutShort) << QByteArray();
        QTest::newRow("whole") << be32(10) + text << int(V::Whole) << text;
        QTest::newRow("whole in a filled report") << be32(10) + text + QByteArray(49, '\0') << int(V::Whole) << text;
        QTest::newRow("whole, ending in zero bytes")
            << be32(12) + text + QByteArray(2, '\0') << int(V::Whole) << text + QByteArray(2, '\0');
        QTest::newRow("the header alone of a file") << be32(10) << int(V::CutShort) << QByteArray();
        QTest::newRow("cut short") << be32(10) + text.left(6) << int(V::CutShort) << QByteArray();
        QTest::newRow("a byte gained") << be32(10) + text + "x" << int(V::TooLong) << QByteArray();
        QTest::newRow("more zero bytes than a report fills")
            << be32(10) + text + QByteArray(63, '\0') << int(V::TooLong) << QByteArray();
        const QByteArray large(70000, 'L');
        QTest::newRow("64 KiB and more, announced modulo 65536")
            << be32(70000 % 65536) + large << int(V::Whole) << large;
        QTest::newRow("64 KiB and more, cut short")
            << be32(70000 % 65536) + large.left(60000) << int(V::CutShort) << QByteArray();
        QTest::newRow("three bytes lost under the fill of a report")
            << be32(10) + text.left(7) + QByteArray(52, '\0') << int(V::Whole) << text.left(7) + QByteArray(3, '\0');
        QTest::newRow("exactly 64 KiB announces 0")
            << be32(0) + large.left(65536) << int(V::Whole) << large.left(65536);
    }

    void judged()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, verdict);
        QFETCH(QByteArray, content);
        const FileAnswer answer(reply);
        QCOMPARE(int(answer.verdict()), verdict);
        QCOMPARE(answer.content(), content);
        // A text holds no zero byte: one among its announced length stands for bytes lost.
        const FileAnswer text(reply, FileAnswer::Content::Text);
        const bool zeroInside = content.contains('\0');
        QCOMPARE(int(text.verdict()), zeroInside ? int(FileAnswer::Verdict::CutShort) : verdict);
    }

    // Each file the device reads, answered whole, not there, stalled for good after part of it, grown by five bytes
    // on the way, or (over TCP, whose answers come byte by byte) cut within its header.
    void everyFileRead_data()
    {
        QTest::addColumn<SimLink::Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("answer");
        for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
            for (const char* file : { "passwd.txt", "log.bin", "repMeta.txt" }) {
                QStringList answers { "whole", "not there", "stalled", "grown" };
                if (kind == SimLink::Tcp) {
                    answers << "cut within its header";
                }
                for (const QString& answer : answers) {
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2, %3").arg(kind == SimLink::Tcp ? "tcp" : "hid", file, answer)))
                        << kind << QString::fromLatin1(file) << answer;
                }
            }
        }
    }

    void everyFileRead()
    {
        QFETCH(SimLink::Kind, kind);
        QFETCH(QString, file);
        QFETCH(QString, answer);
        SimDeviceRig rig(kind);
        QVERIFY(rig.openDevice());
        // Each file longer than one USB report, so that a stall leaves the answer short on either link.
        const QByteArray content = file == "passwd.txt"
            ? QCryptographicHash::hash("1a2b", QCryptographicHash::Keccak_512).toHex()
            : file == "log.bin"
            ? logRecords(16)
            : QByteArray(R"({"customer":"Hall 3","object":"North wing, stairs A and B, smoke vents of the roof"})");
        QVERIFY(content.size() > 63);
        if (answer != "not there") {
            rig.link.unit().setFile(0, file, content);
        }
        SimFault fault;
        fault.match = QByteArray("\x29\x1F\x00", 3) + file.toLatin1();
        fault.delayMs = 10 * rig.link.timings().fileAnswerWaitMs;
        if (answer == "stalled") {
            fault.kind = SimFault::SplitAnswer;
            fault.keptBytes = 4 + 21; // the header and 3 records of the log
            rig.link.unit().addFault(fault);
        } else if (answer == "cut within its header") {
            fault.kind = SimFault::SplitAnswer;
            fault.keptBytes = 3;
            rig.link.unit().addFault(fault);
        } else if (answer == "grown") {
            fault.kind = SimFault::ChangedFile;
            fault.changedBytes = 5;
            rig.link.unit().addFault(fault);
        }

        QSignalSpy password(rig.device.get(), &Device::passwordReady);
        QSignalSpy log(rig.device.get(), &Device::logReady);
        QSignalSpy cover(rig.device.get(), &Device::reportMetaDataReady);
        QSignalSpy failed(rig.device.get(), &Device::operationFailed);
        if (file == "passwd.txt") {
            rig.device->getPassword(0);
        } else if (file == "log.bin") {
            rig.device->getLiveLog(0);
        } else {
            rig.device->readReportMetaData(0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(password.size() + log.size() + cover.size() + failed.size() > 0, chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);

        const bool handedOn = answer == "whole" || answer == "not there";
        const QByteArray expected = answer == "whole" ? content : QByteArray();
        if (!handedOn) {
            QCOMPARE(password.size() + log.size() + cover.size(), 0);
            QCOMPARE(failed.size(), 1);
            const QString key = file == "passwd.txt" ? "#IdentificationFailed"
                : file == "log.bin"                  ? "#GetLiveLogFailed"
                                                     : "#ReadReportMetaDataFailed";
            QCOMPARE(failed.first().at(1).toString(), key);
            return;
        }
        QVERIFY2(failed.isEmpty(), qPrintable(rig.statuses.join('|')));
        if (file == "passwd.txt") {
            QCOMPARE(password.size(), 1);
            QCOMPARE(password.first().at(1).toString(), QString::fromLatin1(expected));
        } else if (file == "log.bin") {
            QCOMPARE(log.size(), 1);
            QCOMPARE(log.first().at(0).toString(), EventLogDecoder::decode(expected));
        } else {
            QCOMPARE(cover.size(), 1);
            QCOMPARE(cover.first().at(0).toByteArray(), expected);
        }
    }

    // Units 1 to 3, unit 2 without a password file: deleting the passwords removes the others' and reports every
    // file gone, since a file that is not there is gone too. A unit that keeps its file after its delete is not.
    void passwordsDeletedWhereSomeHaveNone_data()
    {
        QTest::addColumn<SimLink::Kind>("kind");
        QTest::addColumn<bool>("unitKeepsIt");
        QTest::newRow("tcp") << SimLink::Tcp << false;
        QTest::newRow("hid") << SimLink::Hid << false;
        QTest::newRow("tcp, unit 3 keeps its file") << SimLink::Tcp << true;
        QTest::newRow("hid, unit 3 keeps its file") << SimLink::Hid << true;
    }

    void passwordsDeletedWhereSomeHaveNone()
    {
        QFETCH(SimLink::Kind, kind);
        QFETCH(bool, unitKeepsIt);
        SimDeviceRig rig(kind);
        SimControlUnit& sim = rig.link.unit();
        simulateUnit2WithoutPassword(sim);
        if (unitKeepsIt) {
            SimFault refused;
            refused.kind = SimFault::Refused;
            refused.match = QByteArray("\x29\x5F\x03", 3);
            sim.addFault(refused);
        }
        passwordsDeleted(rig, unitKeepsIt);
    }

    // A unit refuses the delete of a file it does not hold, and this one leaves the read of a missing file unanswered:
    // whether the file is gone is read as every file is read, so a file counts as not there only after a second read
    // left unanswered while the unit answers the probe, and a unit that misses one read of a file it holds keeps it.
    void passwordGoneOnlyWhenTwoReadsGoUnanswered_data()
    {
        QTest::addColumn<SimLink::Kind>("kind");
        QTest::addColumn<bool>("unitKeepsIt"); // unit 3 keeps its file and misses the first read of it
        for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
            const QString link = kind == SimLink::Tcp ? "tcp" : "hid";
            QTest::newRow(qPrintable(link + ", unit 2 holds none")) << kind << false;
            QTest::newRow(qPrintable(link + ", unit 3 keeps its file, one read unanswered")) << kind << true;
        }
    }

    void passwordGoneOnlyWhenTwoReadsGoUnanswered()
    {
        QFETCH(SimLink::Kind, kind);
        QFETCH(bool, unitKeepsIt);
        SimDeviceRig rig(kind);
        SimControlUnit& sim = rig.link.unit();
        simulateUnit2WithoutPassword(sim);
        sim.setSilentOnMissingFiles(true);
        // Unit 2 refuses the delete of the file it does not hold.
        SimFault refused;
        refused.kind = SimFault::Refused;
        refused.match = QByteArray("\x29\x5F\x02", 3);
        sim.addFault(refused);
        if (unitKeepsIt) {
            refused.match = QByteArray("\x29\x5F\x03", 3);
            sim.addFault(refused);
            SimFault busy;
            busy.kind = SimFault::NoAnswer;
            busy.match = QByteArray("\x29\x1F\x03", 3);
            sim.addFault(busy);
        }
        passwordsDeleted(rig, unitKeepsIt);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(!sim.hasFile(2, QStringLiteral("passwd.txt")));
    }

    // A delete the unit refuses, whose check (the file read once more) is cut by the link breaking: the delete has
    // failed, and that is all. It is said once, for the file deleted; the read that checked it is no read of the log or
    // the password, so no log read fails and no identification ends with it.
    void deleteCheckCutByTheLink_data()
    {
        QTest::addColumn<SimLink::Kind>("kind");
        QTest::addColumn<QString>("file");
        // The unit that refuses the delete and whose check is cut.
        QTest::addColumn<int>("canId");
        for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
            const char* link = kind == SimLink::Tcp ? "tcp" : "hid";
            QTest::addRow("%s, log of unit 1", link) << kind << "log.bin" << 1;
            QTest::addRow("%s, password of unit 3, the last", link) << kind << "passwd.txt" << 3;
            QTest::addRow("%s, password of unit 1, before the others", link) << kind << "passwd.txt" << 1;
        }
    }

    void deleteCheckCutByTheLink()
    {
        QFETCH(SimLink::Kind, kind);
        QFETCH(QString, file);
        QFETCH(int, canId);
        SimDeviceRig rig(kind);
        SimControlUnit& sim = rig.link.unit();
        simulateUnit2WithoutPassword(sim);
        sim.setFile(1, QStringLiteral("log.bin"), logRecords(2));
        SimFault refused;
        refused.kind = SimFault::Refused;
        refused.match = QByteArray("\x29\x5F", 2) + char(canId);
        refused.matchAt = file.toLatin1();
        refused.matchOffset = 7;
        sim.addFault(refused);
        SimFault cut;
        cut.kind = SimFault::DisconnectMidTransfer;
        cut.match = QByteArray("\x29\x1F", 2) + char(canId);
        cut.matchAt = file.toLatin1();
        cut.matchOffset = 3;
        cut.delayMs = 300;
        sim.addFault(cut);
        QVERIFY(rig.openDevice());
        qRegisterMetaType<Device::Operation>();
        QSignalSpy deleted(rig.device.get(), &Device::fileDeleted);
        QSignalSpy failed(rig.device.get(), &Device::operationFailed);
        QSignalSpy logs(rig.device.get(), &Device::logReady);
        QSignalSpy passwords(rig.device.get(), &Device::passwordReady);
        if (file == QLatin1String("passwd.txt")) {
            rig.device->deletePasswords(3);
        } else {
            rig.device->deleteLogFiles(char(canId));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!deleted.isEmpty(), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
        QTest::qWait(500);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.first(), (QVariantList { file, false }));
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(1).toString()));
        QVERIFY(logs.isEmpty());
        QVERIFY(passwords.isEmpty());
        QVERIFY2(!rig.statuses.contains(QStringLiteral("#GetLiveLogFailed")), qPrintable(rig.statuses.join('|')));
        QVERIFY2(!rig.statuses.contains(QStringLiteral("#IdentificationFailed")), qPrintable(rig.statuses.join('|')));
        QVERIFY(sim.hasFile(canId, file));
    }

private:
    // Opens the device and deletes the passwords of units 1 to 3: one report, for the password file, that the file is
    // gone everywhere unless unit 3 keeps its own; unit 1's is gone in any case.
    void passwordsDeleted(SimDeviceRig& rig, bool unitKeepsIt)
    {
        SimControlUnit& sim = rig.link.unit();
        QVERIFY(rig.openDevice());
        QSignalSpy deleted(rig.device.get(), &Device::fileDeleted);
        rig.device->deletePasswords(3);
        QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
        QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("passwd.txt"));
        QCOMPARE(deleted.first().at(1).toBool(), !unitKeepsIt);
        QVERIFY(!sim.hasFile(1, QStringLiteral("passwd.txt")));
        QCOMPARE(sim.hasFile(3, QStringLiteral("passwd.txt")), unitKeepsIt);
        QCOMPARE(deleted.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_FileAnswers)
#include "tst_FileAnswers.moc"
