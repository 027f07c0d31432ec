/*
 * Runs a TQ5Device against a simulated TQ5 and checks both ends of the exchange: the requests the
 * simulator receives, and the return values, signals and model contents that result. Each test
 * that talks to the device builds its own Rig and opens the device through it, so simulator and
 * model start afresh; the firmware image sits in the shared TQ5FirmwareManager, and the tests that
 * flash load it first. Faults are scripted before the operation they hit, by command and
 * occurrence. A configuration is 80 words followed by word 80, their sum, so a full read or write
 * takes 81 requests of its command.
 */
#include "TQ5ModelCompare.h"
#include "TQ5TestRig.h"
#include "tq5/TQ5FirmwareManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace TQ5TestRig;

namespace {

// A device configuration whose every group of words holds something: the kept words (21 to 31, 69 to 79)
// included, so a write that loses them shows.
QVector<quint16> deviceWords()
{
    QVector<quint16> words(80, 0);
    // The index in the low byte makes the words differ from one another before the overrides
    // below, so a word that lands in the wrong place shows. Word 10 becomes 0x030A (10 % 7 = 3)
    // and word 44 becomes 0x022C.
    for (int i = 0; i < 80; ++i) {
        words[i] = static_cast<quint16>(0x0100 * (i % 7) + i);
    }
    words[0] = 0x0005;
    words[2] = 0x0211;
    words[29] = 0x0032;
    words[30] = 0x0302;
    words[31] = 0x1408;
    words[45] = 0x10E4;
    return words;
}

// The tests' own reckoning of the checksum, independent of the device class. It adds the first 80
// entries and no more, so it can be given the 81 words of the simulator without counting the
// stored checksum in; a shorter vector would be read past its end.
quint16 sum(const QVector<quint16>& words)
{
    quint32 total = 0;
    for (int i = 0; i < 80; ++i) {
        total += words[i];
    }
    // The cast keeps the low 16 bits, as the checksum word has no room for a carry. The 32-bit
    // total cannot overflow: 80 times 0xFFFF is about 5.2 million.
    return static_cast<quint16>(total);
}

// Takes the first argument of each recorded emission, in the order of emission. A spy that
// recorded nothing gives an empty list, which is what the rows without messages expect.
QStringList messagesOf(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        out << args.at(0).toString();
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and one with a _data partner once for each
// row of it. A Rig local to the test function is therefore new for every row, and a scripted fault
// cannot reach into the next one.
class tst_TQ5Device : public QObject
{
    Q_OBJECT

private slots:
    void goldenRequests_data();
    void goldenRequests();
    void checksumWrapsAround();
    void readEditWriteRead();
    void freshDeviceObjectWritesTheDevicesOwnWords();
    void readFaultsLeaveTheModel_data();
    void readFaultsLeaveTheModel();
    void writeFaults_data();
    void writeFaults();
    void writeRepairsAHalfWrittenDevice();
    void lateAndShortReplies_data();
    void lateAndShortReplies();
    void infoAndStatus();
    void changeMode_data();
    void changeMode();
    void ignoredSwitchIsNoModeChange();
    void restart_data();
    void restart();
    void driveInfos();
    void commandsWithoutConnectionSendNothing();
};

// Each row names an operation, then picks one request out of all it sends by command and
// occurrence. The hex strings pin down the byte layout, so a change of byte order or of a field's
// place fails here even if device class and simulator were changed alike.
void tst_TQ5Device::goldenRequests_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("occurrence"); // 1-based among the requests of that command
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("first word read") << "read" << 0xA3 << 1 << report("0000a3");
    // Words count from 0 and occurrences from 1, so the 81st read asks for word 80, 0x50 in the
    // last two bytes.
    QTest::newRow("checksum word read") << "read" << 0xA3 << 81 << report("0000a30000000050");
    // The write reads the device's words first, then writes word 5 (drive line X3's off time) as 0x012C.
    QTest::newRow("word write") << "write" << 0xA1 << 6 << report("0000a100012c0005");
    QTest::newRow("mode query") << "probe" << 0xDC << 1 << report("0000dc");
    QTest::newRow("info") << "info" << 0xCB << 1 << report("0000cb");
    QTest::newRow("status") << "status" << 0x89 << 1 << report("000089");
    // The value 0 goes to word 80. It is the first word write of a restart that clears the
    // checksum, as no other word is written before it.
    QTest::newRow("checksum cleared") << "restart" << 0xA1 << 1 << report("0000a10000000050");
    QTest::newRow("first drive info") << "drives" << 0x87 << 1 << report("00008740");
    QTest::newRow("last drive info") << "drives" << 0x87 << 6 << report("00008745");
    QTest::newRow("first page erase") << "flash" << 0xD7 << 1 << report("0000d700000008003000");
    // The second erase lies 0x400 = 1024 bytes after the first, which is the page size the flash
    // loop steps by.
    QTest::newRow("second page erase") << "flash" << 0xD7 << 2 << report("0000d700000008003400");
    // The image's first four bytes are 11 22 33 44; they go out as the number 0x44332211, so the
    // first byte of the file is the lowest byte of the word.
    QTest::newRow("first flash word") << "flash" << 0xD3 << 1 << report("0000d300300044332211");
    // Nine bytes make three words. The third goes to 0x3008, eight bytes after the first, and
    // carries the last byte, 0x99, in its lowest place with 0xFF filling the three bytes the image
    // does not have.
    QTest::newRow("tail word") << "flash" << 0xD3 << 3 << report("0000d3003008ffffff99");
}

void tst_TQ5Device::goldenRequests()
{
    QFETCH(QString, operation);
    QFETCH(int, command);
    QFETCH(int, occurrence);
    QFETCH(QByteArray, request);

    Rig rig;
    rig.sim->setConfiguration(QVector<quint16>(80, 0));
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QTemporaryDir dir;
    if (operation == "read") {
        QVERIFY(device->readConfiguration());
    } else if (operation == "write") {
        rig.model.configuration()->controls[2].drivelineOffTime = 0x012C;
        QVERIFY(device->writeConfiguration(*rig.model.configuration()));
    } else if (operation == "probe") {
        QVERIFY(device->probe());
    } else if (operation == "info") {
        QVERIFY(device->readInfo());
    } else if (operation == "status") {
        QVERIFY(device->readStatus());
    } else if (operation == "restart") {
        QVERIFY(device->restart(true));
    } else if (operation == "drives") {
        device->setDriveInfoTimings(1, 1);
        device->readDriveInfos();
    } else if (operation == "flash") {
        // Nine bytes: two words and a tail of one byte.
        QFile image(dir.filePath("image.bin"));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray::fromHex("112233445566778899"));
        // Closing writes out what QFile still buffers; the firmware manager opens the file by name
        // and would otherwise find it short or empty.
        image.close();
        QVERIFY(TQ5FirmwareManager::instance()->load(image.fileName()));
        QVERIFY(device->flashFirmware());
    }
    const QList<QByteArray> sent = rig.written(static_cast<quint8>(command));
    // Fewer requests than the row counts on must fail the test here, since at() below may not be
    // called with an index out of range.
    QVERIFY(sent.size() >= occurrence);
    QCOMPARE(sent.at(occurrence - 1).toHex(), request.toHex());
}

// 80 words of 0xFFFF add up to 80 * 65536 - 80. The multiple of 65536 drops out in 16 bits and
// leaves -80, which is 0xFFB0.
void tst_TQ5Device::checksumWrapsAround()
{
    quint16 words[80];
    std::fill(std::begin(words), std::end(words), 0xFFFF);
    QCOMPARE(TQ5Device::checksum(words), quint16(0xFFB0));
}

// Checks the mapping between words and fields in both directions: a read fills the model, edited
// fields must change their own words alone, and a read into a second model must give the edited
// configuration back.
void tst_TQ5Device::readEditWriteRead()
{
    Rig rig;
    const QVector<quint16> original = deviceWords();
    rig.sim->setConfiguration(original);
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QSignalSpy loaded(&rig.model, &TQ5Model::configurationLoaded);
    QVERIFY(device->readConfiguration());
    QCOMPARE(loaded.count(), 1);
    // A reference, not a copy: the edits below go straight into the model that writeConfiguration
    // is given.
    TQ5Configuration& c = *rig.model.configuration();
    QCOMPARE(int(c.controls[0].drivelineOffTime), original[3]);
    QVERIFY(c.controls[0].positioningMode && !c.controls[1].positioningMode && c.controls[2].positioningMode);
    QCOMPARE(int(c.switchers[0].percent), 100);

    // Edit a few fields; the words they live in change, and nothing else.
    c.controls[1].drivelineStopTime = 4321;
    c.controls[5].useLK3 = true;
    c.switchers[23].bits.fill(true);
    c.switchers[23].percent = 55;
    c.coreBytes[0] = 90;
    QVERIFY(device->writeConfiguration(*rig.model.configuration()));
    QVector<quint16> expected = original;
    expected[10] = 4321;
    expected[1] = static_cast<quint16>(original[1] | 0x2000);
    // Switch input 24 is the last, in word 68 (45 + 23). All six line bits are 0x1F80 and 55 is
    // 0x37, together 0x1FB7.
    expected[68] = static_cast<quint16>(0x1F80 | 55);
    // Two bytes share this word and only the high one was edited: 0x022C becomes 0x5A2C, with 90 =
    // 0x5A above the untouched 0x2C.
    expected[44] = static_cast<quint16>((90 << 8) | (original[44] & 0xFF));
    const QVector<quint16> written = rig.sim->words();
    for (int i = 0; i < 80; ++i) {
        QVERIFY2(written[i] == expected[i],
            qPrintable(QStringLiteral("word %1: %2 instead of %3").arg(i).arg(written[i]).arg(expected[i])));
    }
    QCOMPARE(written[80], sum(expected));

    // A model of its own, so that the comparison sees what the device returned and not what the
    // first model still holds from the edits.
    TQ5Model second;
    device->setModel(&second);
    QVERIFY(device->readConfiguration());
    // The user name does not come back with the device's words, so it is carried over by hand to
    // keep it out of the comparison.
    second.configuration()->userName = c.userName;
    QCOMPARE(configurationDifference(*second.configuration(), c), QString());
}

void tst_TQ5Device::freshDeviceObjectWritesTheDevicesOwnWords()
{
    // A new device object (as after a restart) has read nothing; its write still sends back the words the
    // configuration does not own as the device holds them.
    Rig rig;
    const QVector<quint16> original = deviceWords();
    rig.sim->setConfiguration(original);
    TQ5Device* device = rig.open();
    QVERIFY(device);
    rig.model.setDefaults();
    QVERIFY(device->writeConfiguration(*rig.model.configuration()));
    const QVector<quint16> written = rig.sim->words();
    for (int i : { 21, 25, 28, 29, 30, 31, 69, 75, 79 }) {
        QCOMPARE(written[i], original[i]);
    }
    // One word the configuration does own, as a counter-check: the device started with 0x0420
    // here, so 0x6432 shows that the defaults were really written.
    QCOMPARE(int(written[32]), 0x6432);
    QCOMPARE(written[80], sum(written));
}

// For the word reads the occurrence is the word number plus one: word 17 is the 18th read, and the
// checksum, word 80, the 81st.
void tst_TQ5Device::readFaultsLeaveTheModel_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("fault");

    QTest::newRow("word 17 times out") << 0xA3 << 18 << int(SimTQ5::Fault::TimeOut);
    QTest::newRow("word 3 with a bad first byte") << 0xA3 << 4 << int(SimTQ5::Fault::ErrorReply);
    QTest::newRow("word 40 write error") << 0xA3 << 41 << int(SimTQ5::Fault::WriteError);
    QTest::newRow("word 79 refused") << 0xA3 << 80 << int(SimTQ5::Fault::Refusal);
    QTest::newRow("checksum word times out") << 0xA3 << 81 << int(SimTQ5::Fault::TimeOut);
    QTest::newRow("checksum word with a bad first byte") << 0xA3 << 81 << int(SimTQ5::Fault::ErrorReply);
    QTest::newRow("checksum word write error") << 0xA3 << 81 << int(SimTQ5::Fault::WriteError);
    QTest::newRow("info times out") << 0xCB << 1 << int(SimTQ5::Fault::TimeOut);
    QTest::newRow("info with a bad first byte") << 0xCB << 1 << int(SimTQ5::Fault::ErrorReply);
    QTest::newRow("status refused") << 0x89 << 1 << int(SimTQ5::Fault::Refusal);
    QTest::newRow("status write error") << 0x89 << 1 << int(SimTQ5::Fault::WriteError);
}

// A failed read must be all or nothing: it returns false, sends no loaded signal and leaves the
// model as it was, even when the fault comes after 80 good words.
void tst_TQ5Device::readFaultsLeaveTheModel()
{
    QFETCH(int, command);
    QFETCH(int, occurrence);
    QFETCH(int, fault);

    Rig rig;
    // Every word 1, so a lost word shows in the checksum; the checksum, 80 = 0x0050, equals what a stale
    // block would hold for word 80 (its own request bytes), so a reply that is not taken cannot pass for it.
    QVector<quint16> words(80, 1);
    rig.sim->setConfiguration(words);
    TQ5Device* device = rig.open();
    QVERIFY(device);
    fillDistinct(*rig.model.configuration());
    // A second model filled the same way stands for the state before the read. The distinct values
    // make a single overwritten field show in the comparison.
    TQ5Model before;
    fillDistinct(*before.configuration());
    const TQ5Info infoBefore = *rig.model.info();
    QSignalSpy configurationLoaded(&rig.model, &TQ5Model::configurationLoaded);
    QSignalSpy infoLoaded(&rig.model, &TQ5Model::infoLoaded);
    QSignalSpy statusLoaded(&rig.model, &TQ5Model::statusLoaded);

    rig.sim->scriptFault(static_cast<quint8>(command), occurrence, static_cast<SimTQ5::Fault>(fault));
    bool ok = true;
    if (command == 0xA3) {
        ok = device->readConfiguration();
    } else if (command == 0xCB) {
        ok = device->readInfo();
    } else {
        ok = device->readStatus();
    }
    QVERIFY(!ok);
    QCOMPARE(configurationLoaded.count() + infoLoaded.count() + statusLoaded.count(), 0);
    QCOMPARE(configurationDifference(*rig.model.configuration(), *before.configuration()), QString());
    QCOMPARE(rig.model.info()->version, infoBefore.version);
    QCOMPARE(rig.model.status()->voltage, 0.0f);
}

// A complete write is 80 words and then the checksum, so occurrence 81 is the checksum and
// occurrence 13 is word 12. The last column tells how far the write got: 13 means that nothing
// followed the refused word.
void tst_TQ5Device::writeFaults_data()
{
    QTest::addColumn<int>("occurrence"); // of the 81 word writes
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("writes");

    // A failed exchange never takes the acknowledgement of the word written before it.
    QTest::newRow("checksum write refused") << 81 << int(SimTQ5::Fault::Refusal) << false << 81;
    QTest::newRow("checksum write times out") << 81 << int(SimTQ5::Fault::TimeOut) << false << 81;
    QTest::newRow("checksum reply with a bad first byte") << 81 << int(SimTQ5::Fault::ErrorReply) << false << 81;
    QTest::newRow("checksum write error") << 81 << int(SimTQ5::Fault::WriteError) << false << 81;
    // A word the device did not take ends the write: no checksum goes out over words it does not hold.
    QTest::newRow("word 12 refused") << 13 << int(SimTQ5::Fault::Refusal) << false << 13;
}

void tst_TQ5Device::writeFaults()
{
    QFETCH(int, occurrence);
    QFETCH(int, fault);
    QFETCH(bool, result);
    QFETCH(int, writes);

    Rig rig;
    rig.sim->setConfiguration(deviceWords());
    TQ5Device* device = rig.open();
    QVERIFY(device);
    rig.model.setDefaults();
    rig.sim->scriptFault(0xA1, occurrence, static_cast<SimTQ5::Fault>(fault));
    QCOMPARE(device->writeConfiguration(*rig.model.configuration()), result);
    QCOMPARE(rig.sim->count(0xA1), writes);
    // Whatever the fault, word 80 keeps the sum of the words the device started with. After a
    // write that was cut off, that old sum no longer fits the new words, and this is how the next
    // read can tell.
    QCOMPARE(rig.sim->words().at(80), SimTQ5::checksum(deviceWords()));
}

void tst_TQ5Device::writeRepairsAHalfWrittenDevice()
{
    Rig rig;
    rig.sim->setConfiguration(deviceWords());
    // A write cut off after its first word: the words no longer match the checksum the device keeps.
    rig.sim->setWord(0, 0x0006);
    TQ5Device* device = rig.open();
    QVERIFY(device);
    // The read fails on the checksum: word 0 is one higher than the stored sum allows for. The
    // write must work all the same, so it may not insist on a matching checksum when it first
    // reads the device's words; otherwise a half-written device could never be repaired.
    QVERIFY(!device->readConfiguration());
    rig.model.setDefaults();
    QVERIFY(device->writeConfiguration(*rig.model.configuration()));
    QCOMPARE(rig.sim->words().at(80), SimTQ5::checksum(rig.sim->words()));
    QVERIFY(device->readConfiguration());
    // The words the configuration does not own kept the device's values.
    QCOMPARE(rig.sim->words().at(25), deviceWords().at(25));
}

// Builds a row for each pairing of a request with a fault, 9 times 3 = 27 rows, so a request added
// to the list is tried with all three kinds of reply.
void tst_TQ5Device::lateAndShortReplies_data()
{
    QTest::addColumn<QString>("operation"); // the one whose request gets the fault
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("fault");

    const struct
    {
        const char* name;
        const char* operation;
        int command;
        int occurrence;
    } requests[] = {
        { "word 17", "configuration", 0xA3, 18 },
        { "checksum word", "configuration", 0xA3, 81 },
        { "information", "info", 0xCB, 1 },
        { "status", "status", 0x89, 1 },
        { "mode query of a probe", "probe", 0xDC, 1 },
        { "page 10 erase", "flash", 0xD7, 10 },
        { "flash word 2", "flash", 0xD3, 2 },
        // The TQ5 made the switch; only the mode it reports after it is lost.
        { "mode query in the bootloader", "flash", 0xDC, 2 },
        { "mode query on the way back", "flash", 0xDC, 3 },
    };
    const struct
    {
        const char* name;
        SimTQ5::Fault fault;
    } faults[] = {
        { "answered after its read wait", SimTQ5::Fault::LateReply },
        { "answered after the next request went out", SimTQ5::Fault::ReplyAfterNextRequest },
        { "answered with 5 bytes", SimTQ5::Fault::ShortReply },
    };
    for (const auto& request : requests) {
        for (const auto& fault : faults) {
            QTest::addRow("%s %s", request.name, fault.name)
                << request.operation << request.command << request.occurrence << int(fault.fault);
        }
    }
}

// The danger is a reply that arrives late and is then taken for the answer to a later request. The
// test lets one request go wrong, changes everything the device would report, and runs all five
// operations; a leftover reply would show as an old value or as a failed operation.
void tst_TQ5Device::lateAndShortReplies()
{
    QFETCH(QString, operation);
    QFETCH(int, command);
    QFETCH(int, occurrence);
    QFETCH(int, fault);

    QTemporaryDir dir;
    QFile file(dir.filePath("image.bin"));
    const QByteArray image = QByteArray::fromHex("112233445566778899");
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
    file.close();
    QVERIFY(TQ5FirmwareManager::instance()->load(file.fileName()));

    Rig rig;
    rig.sim->setConfiguration(deviceWords());
    // 24.5 V and no errors until the fault; 12 V with errors after it.
    rig.sim->setStatus(QByteArray::fromHex("5FB4055500555501550000"));
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QSignalSpy configurationLoaded(&rig.model, &TQ5Model::configurationLoaded);
    QSignalSpy infoLoaded(&rig.model, &TQ5Model::infoLoaded);
    QSignalSpy statusLoaded(&rig.model, &TQ5Model::statusLoaded);

    // Each operation's first request differs from the last one of the operation before it.
    const QStringList operations = { "configuration", "info", "probe", "status", "flash" };
    const auto run = [device](const QString& name) {
        if (name == "configuration") {
            return device->readConfiguration();
        }
        if (name == "info") {
            return device->readInfo();
        }
        if (name == "status") {
            return device->readStatus();
        }
        if (name == "probe") {
            return device->probe();
        }
        return device->flashFirmware();
    };

    // The request that got no whole answer in time fails, and the model learns nothing from it.
    rig.sim->scriptFault(static_cast<quint8>(command), occurrence, static_cast<SimTQ5::Fault>(fault));
    QVERIFY(!run(operation));
    QCOMPARE(configurationLoaded.count() + infoLoaded.count() + statusLoaded.count(), 0);
    QCOMPARE(rig.model.status()->voltage, 0.0f);
    // A flash cut off there still brings the TQ5 back to its firmware.
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);

    // The TQ5 changes; every later operation, starting with the one after the faulted one, gets its own answer.
    QVector<quint16> words = deviceWords();
    // Word 3 was 0x0303. With the new value, a configuration put together from earlier replies
    // cannot equal the one expected below.
    words[3] = 0x0777;
    rig.sim->setConfiguration(words);
    rig.sim->setInfo(QByteArray::fromHex("00031002"
                                         "2AA4"
                                         "2103"
                                         "2B74"
                                         "00054321"));
    // Drive line X1 open, composite error, undervoltage and an LK3 error on line 1.
    rig.sim->setStatus(QByteArray::fromHex("2EE0"
                                           "0556"
                                           "00"
                                           "5555"
                                           "0155"
                                           "000D"));
    // Starts with the operation after the faulted one and goes round the list, so the faulted one
    // is repeated last. For "status", index 3, the order is flash, configuration, info, probe,
    // status.
    const int first = operations.indexOf(operation) + 1;
    for (int k = 0; k < operations.size(); ++k) {
        const QString next = operations.at((first + k) % operations.size());
        QVERIFY2(run(next), qPrintable(next));
    }
    // Each operation ran once in the loop and the faulted run sent no signal, so exactly one
    // configuration was loaded.
    QCOMPARE(configurationLoaded.count(), 1);
    const auto read = device->words();
    QCOMPARE(QVector<quint16>(read.begin(), read.end()), words);
    QCOMPARE(rig.model.info()->version, QVersionNumber(2, 1, 3));
    QCOMPARE(rig.model.info()->serialNumber, quint32(0x54321));
    const TQ5Status status = *rig.model.status();
    QCOMPARE(status.voltage, 12.0f);
    QCOMPARE(int(status.states[0]), 2);
    QVERIFY(status.compositeError && status.undervoltage && !status.busError);
    QCOMPARE(status.lk3ErrorText(), QStringLiteral("L1"));
    QVERIFY(rig.sim->flash().left(image.size()) == image);
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
}

void tst_TQ5Device::infoAndStatus()
{
    Rig rig;
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QVERIFY(device->readInfo());
    QCOMPARE(rig.model.info()->product, QStringLiteral("TQ5V2"));
    QCOMPARE(rig.model.info()->version, QVersionNumber(2, 1, 2));
    QCOMPARE(rig.model.info()->releaseDate, QDate(2021, 11, 20));
    QCOMPARE(rig.model.info()->serialNumber, quint32(0x12345));
    QVERIFY(device->readStatus());
    QCOMPARE(rig.model.status()->voltage, 24.5f);
    QCOMPARE(int(rig.model.status()->states[0]), int(TQ5Model::Closed));
    QVERIFY(device->ping());

    // Any word read before the failed one must not be written into the model either: nothing moves
    // before the whole read is good.
    rig.sim->scriptFault(0xA3, 81, SimTQ5::Fault::Refusal);
    // auto makes this a copy of the words, so the comparison after the failed read is against
    // their earlier state.
    const auto words = device->words();
    QVERIFY(!device->readConfiguration());
    QCOMPARE(device->words(), words);
}

// With flags of -1 the simulator reports the mode it is in; other values are reported as they
// stand. A switch costs two mode queries, one before and one to confirm it; when the device is
// already in the wanted mode, or reports no valid one, a single query settles it and no message is
// sent.
void tst_TQ5Device::changeMode_data()
{
    QTest::addColumn<int>("deviceMode");
    QTest::addColumn<int>("flags"); // -1: as the device's mode
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("modeQueries");
    QTest::addColumn<int>("switches");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("already in the firmware")
        << int(SimTQ5::Mode::Firmware) << -1 << int(TQ5Device::Firmware) << true << 1 << 0 << QStringList();
    QTest::newRow("firmware to bootloader")
        << int(SimTQ5::Mode::Firmware) << -1 << int(TQ5Device::Bootloader) << true << 2 << 1
        << QStringList { "#Device.ChangeMode", "#Device.Mode: [Bootloader]" };
    QTest::newRow("flags 0x03 count as bootloader")
        << int(SimTQ5::Mode::Bootloader) << 0x03 << int(TQ5Device::Bootloader) << true << 1 << 0 << QStringList();
    QTest::newRow("flags 0x00 fail") << int(SimTQ5::Mode::Firmware) << 0x00 << int(TQ5Device::Bootloader) << false << 1
                                     << 0 << QStringList();
}

void tst_TQ5Device::changeMode()
{
    QFETCH(int, deviceMode);
    QFETCH(int, flags);
    QFETCH(int, target);
    QFETCH(bool, result);
    QFETCH(int, modeQueries);
    QFETCH(int, switches);
    QFETCH(QStringList, messages);

    Rig rig;
    rig.sim->setMode(static_cast<SimTQ5::Mode>(deviceMode));
    rig.sim->setModeFlags(flags);
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QSignalSpy status(device, &TQ5Device::newStatusMessage);
    QCOMPARE(device->changeMode(static_cast<TQ5Device::Mode>(target), true), result);
    QCOMPARE(rig.sim->count(0xDC), modeQueries);
    QCOMPARE(rig.sim->switches(), switches);
    // Queries and switches together are all the requests there were, so neither opening the device
    // nor changing its mode sends anything else.
    QCOMPARE(rig.sim->requests().size(), modeQueries + switches);
    QCOMPARE(messagesOf(status), messages);
    // The device lock is free again.
    QVERIFY(device->ping());
}

// Success has to rest on the mode the device reports after the switch and not on the switch having
// been sent. The message names the mode found, Firmware, although the bootloader was asked for.
void tst_TQ5Device::ignoredSwitchIsNoModeChange()
{
    Rig rig;
    rig.sim->setSwitchIgnored(true);
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QSignalSpy status(device, &TQ5Device::newStatusMessage);
    // The device answers both mode queries, but stays in its firmware.
    QVERIFY(!device->changeMode(TQ5Device::Bootloader, true));
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
    QCOMPARE(messagesOf(status), (QStringList { "#Device.ChangeMode", "#Device.Mode: [Firmware]" }));
    // A restart goes by way of the bootloader, so it must fail too when the device does not leave
    // its firmware.
    QVERIFY(!device->restart(false));
}

void tst_TQ5Device::restart_data()
{
    QTest::addColumn<bool>("clearChecksum");
    QTest::addColumn<int>("checksumWrites");
    QTest::newRow("clearing the checksum") << true << 1;
    QTest::newRow("keeping the checksum") << false << 0;
}

void tst_TQ5Device::restart()
{
    QFETCH(bool, clearChecksum);
    QFETCH(int, checksumWrites);

    Rig rig;
    rig.sim->setConfiguration(deviceWords());
    // Taken before the restart, as the row that keeps the checksum compares with it afterwards.
    const quint16 checksum = rig.sim->words()[80];
    TQ5Device* device = rig.open();
    QVERIFY(device);
    QVERIFY(device->restart(clearChecksum));
    QCOMPARE(rig.sim->count(0xA1), checksumWrites);
    QCOMPARE(rig.sim->words()[80], clearChecksum ? quint16(0) : checksum);
    // One switch into the bootloader and one back to the firmware.
    QCOMPARE(rig.sim->switches(), 2);
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
    // The checksum write comes before the first mode switch.
    const QList<QByteArray> requests = rig.sim->requests();
    if (clearChecksum) {
        // The command is the second byte of a request as the simulator keeps it, one place earlier
        // than in the golden requests.
        QCOMPARE(quint8(requests.first().at(1)), quint8(0xA1));
    }
    // The same device object must be able to talk to the TQ5 after the restart, without being
    // opened again.
    QVERIFY(device->readInfo());
}

void tst_TQ5Device::driveInfos()
{
    Rig rig;
    TQ5Device* device = rig.open();
    QVERIFY(device);
    device->setDriveInfoTimings(5, 40);
    QSignalSpy status(device, &TQ5Device::newStatusMessage);
    device->readDriveInfos();
    QCOMPARE(rig.sim->count(0x87), 6);
    // The requests are counted as soon as the call returns, but the messages may come later.
    // QTRY_COMPARE turns the event loop until there are seven: one for each of the six drives and
    // the closing one.
    QTRY_COMPARE(status.count(), 7);
    QCOMPARE(messagesOf(status), (QStringList { "@ .", "@ .", "@ .", "@ .", "@ .", "@ .", "#driveInfosReceived" }));
}

void tst_TQ5Device::commandsWithoutConnectionSendNothing()
{
    Rig rig;
    TQ5Device* device = rig.open();
    QVERIFY(device);
    // The device is opened first and then unplugged, so each command meets a connection that has
    // been lost, not one that never existed.
    rig.api->setPlugged(rig.sim, false);
    QVERIFY(!device->ping());
    QVERIFY(!device->readInfo());
    QVERIFY(!device->readConfiguration());
    QVERIFY(!device->writeConfiguration(*rig.model.configuration()));
    QVERIFY(!device->changeMode(TQ5Device::Bootloader, true));
    QVERIFY(!device->restart(true));
    // Returns nothing to check, so the request count below is what covers it.
    device->readDriveInfos();
    QCOMPARE(rig.sim->requests().size(), 0);
}

// Needs no GUI: QCoreApplication is enough for the signals and for the event loop that driveInfos
// waits in.
QTEST_GUILESS_MAIN(tst_TQ5Device)
#include "tst_TQ5Device.moc"
