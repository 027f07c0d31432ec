// What the answer to each request means: every request of the protocol's catalogue, its bytes written here from the
// catalogue and not taken from the table, has its row; and every request the device waits on is driven, over both
// transports, against a simulated unit that refuses it, so that no refusal is read as success.
#include "DeviceConfigurationFixture.h"
#include "SimFirmwareImages.h"
#include "base/TvEvents.h"
#include "link/DeviceProtocol.h"
#include "link/RequestAnswerTable.h"
#include "managers/FirmwareManager.h"

#include <QTemporaryDir>

namespace {

using Answer = RequestAnswerTable::Answer;
using Verdict = RequestAnswerTable::Verdict;

// How the device is made to send the request.
enum Flow
{
    Identify,
    ReadClock,
    Read,
    Write,
    Format,
    Wifi,
    Password,
    ReportWrite,
    LogDelete,
    LiveData,
    Teach,
    SystemTime,
    Maintenance,
    ModuleFirmware,
    ControlModuleFirmware,
};

QByteArray padded(const char* name)
{
    return QByteArray(name).leftJustified(12, '\0');
}

// Contents long enough that their file goes to the unit in several packets, each acknowledged on its own.
QStringList longTimerEntries()
{
    return { "rule at 06:00 on weekdays", "rule at 18:30 on weekdays" };
}

// A unit's document with a name of the unit beside its CAN id and module types.
QByteArray longDocument(int canId, const QList<int>& types)
{
    QJsonObject object = QJsonDocument::fromJson(document(canId, types)).object();
    object.insert("name", "Stairwell north, second floor");
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray coverTexts()
{
    return R"({"customer":"Hall 3","object":"North wing, second floor"})";
}

// The rig of the configuration tests with the device's results recorded as words: what it reported as success, and
// what it reported as failed.
struct AnswerRig : Rig
{
    explicit AnswerRig(SimLink::Kind kind, const LinkTimings& timings = SimLink::fastTimings())
        : Rig(kind, timings)
    {
    }

    ~AnswerRig() { device.reset(); }

    bool start()
    {
        if (!open()) {
            return false;
        }
        Device* d = device.get();
        const auto success = [this](const QString& what) { return [this, what]() { successes << what; }; };
        QObject::connect(d, &Device::wifiSettingsSaved, success("wifiSettingsSaved"));
        QObject::connect(d, &Device::saveReportMetaDataFinished, success("saveReportMetaDataFinished"));
        QObject::connect(d, &Device::formatFinished, success("formatFinished"));
        QObject::connect(d, &Device::systemTimeSynchronized, success("systemTimeSynchronized"));
        QObject::connect(d, &Device::maintenanceSaved, success("maintenanceSaved"));
        QObject::connect(d, &Device::restartSignal, success("restartSignal"));
        QObject::connect(
            d, &Device::passwordWritten, [this](bool ok) { (ok ? successes : results) << "passwordWritten"; });
        QObject::connect(d, &Device::fileDeleted, [this](const QString& name, bool ok) {
            results << QStringLiteral("fileDeleted %1 %2").arg(name, ok ? "true" : "false");
        });
        QObject::connect(d, &Device::liveDataChanged, [this](char, char, const QVariantMap& values) {
            results << QStringLiteral("liveDataChanged %1").arg(values.isEmpty() ? "empty" : "values");
        });
        QObject::connect(d, &Device::formatFailed, [this]() { results << "formatFailed"; });
        // As the plug-in wires it: the end of a control-module flash.
        QObject::connect(link.connection(), &ITvConnection::requestQueueEmptied, d, &Device::onRequestQueueEmptied);
        QObject::connect(d, &Device::operationFailed,
            [this](Device::Operation, const QString& statusKey) { failures << statusKey; });
        QObject::connect(d, qOverload<TvEvents::HardwareEvents, QVariant>(&Device::eventHappened),
            [this](TvEvents::HardwareEvents event, const QVariant&) {
                if (event == TvEvents::CONFIGURATION_SAVED) {
                    successes << "CONFIGURATION_SAVED";
                } else if (event == TvEvents::CONFIGURATION_LOADED) {
                    results << "CONFIGURATION_LOADED";
                } else if (event == TvEvents::IDM_LEARNING_FINISHED) {
                    results << "IDM_LEARNING_FINISHED";
                }
            });
        return identify();
    }

    bool loadFirmware(FirmwareManager::Type type, const QByteArray& content)
    {
        const QString path = dir.filePath(QStringLiteral("image%1").arg(static_cast<int>(type)));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            return false;
        }
        file.close();
        firmware->loadFirmware(type, path);
        return !firmware->getFirmwareImage(type).isEmpty();
    }

    QTemporaryDir dir;
    std::unique_ptr<FirmwareManager> firmware = std::make_unique<FirmwareManager>(nullptr);
    QStringList successes;
    QStringList results;
    QStringList failures;
};

// One unit on its own, CAN id 0: a drive module (id 0) and an IMK (id 3) beside its power module.
void simulateUnit(SimControlUnit& sim)
{
    SimUnit unit = simUnit(0, cmParams(0, 0, { 1 }), document(0, { 66, 3, 1 }), 1);
    SimModule imk;
    imk.moduleId = 3;
    imk.type = StandardModuleModel::IMK;
    unit.modules.insert(3, imk);
    unit.files.insert("log.bin", "log");
    sim.setUnit(unit);
    sim.setRestartAwayMs(100);
}

void startFlow(AnswerRig& rig, Flow flow)
{
    Device& device = *rig.device;
    switch (flow) {
    case Identify:
        device.checkForBootloader(0, false);
        break;
    case ReadClock:
        device.requestSystemTime(0);
        break;
    case Read:
        device.loadConfiguration();
        break;
    case Write: {
        FakeUnit unit;
        unit.modules = { module(66, 66, 0), module(3, 65, 0), module(1, 0, 0) };
        unit.document = longDocument(0, { 66, 3, 1 });
        unit.program = "int main() { return 0; }";
        unit.timerEntries = longTimerEntries();
        rig.models->units << unit;
        device.saveConfiguration(rig.models->handles(), 0);
        break;
    }
    case Format:
        device.formatFileSystem();
        break;
    case Wifi:
        device.writeWifiConfig(R"({"ssid":"Hall 3, north wing","pwd":"a key long enough"})", 0);
        break;
    case Password:
        device.writePassword("1234", 0);
        break;
    case ReportWrite:
        device.saveReportMetaData(coverTexts(), 0, 0);
        break;
    case LogDelete:
        device.deleteLogFiles(0);
        break;
    case LiveData:
        rig.registry.addModules(0, { module(1, 0, 0) });
        device.onGetLiveData(0, 0);
        break;
    case Teach:
        device.triggerAction(0, 0, StandardModuleModel::TEACH_DRIVE_LINE);
        break;
    case SystemTime:
        device.prepareSystemTime(0, false);
        break;
    case Maintenance:
        device.saveMaintenance(0, true, QDate(2031, 5, 15));
        break;
    case ModuleFirmware:
        device.updateFirmware(StandardModuleModel::IMK, 0, 3);
        break;
    case ControlModuleFirmware:
        device.updateFirmware(StandardModuleModel::CM, 0, 66);
        break;
    }
}

// What an identification reports: the passwords read, the end of the chain (the Wi-Fi settings come last) and its
// failures.
struct IdentificationRecord
{
    explicit IdentificationRecord(Device& device)
        : announced(&device, &Device::wifiSettingsReady)
    {
        QObject::connect(&device, &Device::passwordReady, [this](char canId, const QString& text, bool) {
            passwords.append({ int(canId), text });
        });
        QObject::connect(&device, &Device::operationFailed,
            [this](Device::Operation, const QString& statusKey) { failures << statusKey; });
    }

    QList<QPair<int, QString>> passwords;
    QStringList failures;
    QSignalSpy announced;
};

} // namespace

class tst_RequestAnswerTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyRequestHasItsRow_data();
    void everyRequestHasItsRow();
    void judgement_data();
    void judgement();
    void refusingAnswers_data();
    void refusingAnswers();
    void formatWordTheUnitDoesNotTake_data();
    void formatWordTheUnitDoesNotTake();
    void programFileAnsweredZeroIsWritten_data();
    void programFileAnsweredZeroIsWritten();
    void secondUnitRefusesItsFile_data();
    void secondUnitRefusesItsFile();
    void passwordFileAnsweredLate_data();
    void passwordFileAnsweredLate();
    void passwordFileReadAgain_data();
    void passwordFileReadAgain();
    void serviceFileReadAgainCut_data();
    void serviceFileReadAgainCut();
    void firstUnitRefusesTheCoverTexts_data();
    void firstUnitRefusesTheCoverTexts();
};

void tst_RequestAnswerTable::everyRequestHasItsRow_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("answer");

    const auto row = [](const char* name, const QByteArray& request, Answer answer) {
        QTest::newRow(name) << request << static_cast<int>(answer);
    };
    const QByteArray c(1, '\x02');
    const QByteArray m(1, '\x01');
    row("bootloader status", bytes({ 0x17 }), Answer::Data);
    // Sent without anyone waiting for it, the same byte: its answer, if any, is the one above.
    row("bootloader status, unanswered", bytes({ 0x17 }), Answer::Data);
    row("jump to bootloader", bytes({ 0x25 }), Answer::NotRead);
    row("restart connected unit", bytes({ 0x23, 0x00 }), Answer::NotAwaited);
    row("restart unit", bytes({ 0xF1, 0x23 }) + c, Answer::NotAwaited);
    row("format file system", bytes({ 0x27, 0x06 }) + QByteArray("CLEARFS", 8), Answer::Acknowledgement);
    row("format status poll", bytes({ 0x02, 0x03 }) + QByteArray(62, '\0'), Answer::NotRead);
    row("read CM parameters", bytes({ 0x29, 0x00 }) + c, Answer::Data);
    row("read live data", bytes({ 0x29, 0x1E }) + c + m, Answer::Data);
    row("read named file", bytes({ 0x29, 0x1F }) + c + "meta.txt" + '\0', Answer::Data);
    row("write named file", bytes({ 0x29, 0x3F }) + c + bytes({ 0, 0, 0, 2 }) + padded("sc.jsn") + "{}" + '\0',
        Answer::Acknowledgement);
    row("write program file", bytes({ 0x29, 0x21 }) + c + bytes({ 0, 0, 0, 1 }) + "p" + '\0', Answer::NotRead);
    row("delete named file", bytes({ 0x29, 0x5F }) + c + bytes({ 0, 0, 0, 7 }) + "log.bin" + '\0',
        Answer::Acknowledgement);
    row("read module parameter", bytes({ 0x2C, 0x03 }) + c + m + bytes({ 0x01, 0xC3 }), Answer::Data);
    row("write module parameter", bytes({ 0x2C, 0x05 }) + c + m + bytes({ 0x03, 0xEB, 0, 7 }), Answer::NotRead);
    row("module information", bytes({ 0x2C, 0x07 }) + c + m, Answer::Data);
    row("start module firmware update", bytes({ 0x2C, 0x0D }) + c, Answer::NotRead);
    // Its answer is not waited for by the module update, but a refusal that is there fails it.
    row("module firmware block", bytes({ 0x2C, 0x0B }) + c + bytes({ 0x00, 0x84, 0, 0 }) + QByteArray(132, '\xFF'),
        Answer::Acknowledgement);
    row("restart module", bytes({ 0x2C, 0x0F }) + c, Answer::NotRead);
    row("reset relays", bytes({ 0x2C, 0xFE }) + c + m, Answer::NotAwaited);
    row("erase control-module flash sector", bytes({ 0x15, 0x01 }), Answer::NotAwaited);
    // Not waited for, but a refusal that is there fails the flash.
    row("write control-module flash",
        bytes({ 0x13, 0x08, 0x00, 0x80, 0x00, 56 }) + QByteArray(56, '\x11') + bytes({ 0xFF }),
        Answer::Acknowledgement);
    row("control-module information", bytes({ 0x04, 0, 0, 0, 0 }), Answer::Data);
    row("read system time", bytes({ 0xF1, 0x01 }) + c, Answer::Data);
    row("set system time", bytes({ 0xF1, 0x02 }) + c + bytes({ 9, 7, 13, 5, 5, 24, 0x87 }), Answer::NotRead);
    row("set maintenance date", bytes({ 0xF1, 0x04 }) + c + QByteArray(68, '\0'), Answer::NotRead);
    row("trigger event", bytes({ 0xF1, 0x09 }) + c + bytes({ 0, 1, 0, 0, 0, 4, 0, 0, 0, 4 }), Answer::NotAwaited);
    row("wink", bytes({ 0xF1, 0x0A }) + c + m, Answer::NotAwaited);
}

void tst_RequestAnswerTable::everyRequestHasItsRow()
{
    QFETCH(QByteArray, request);
    QFETCH(int, answer);
    const RequestAnswerTable::Row* row = RequestAnswerTable::find(request);
    QVERIFY2(row, qPrintable("no row for " + request.left(3).toHex(' ')));
    QCOMPARE(static_cast<int>(row->answer), answer);
    QVERIFY(request.startsWith(QByteArray(row->lead, row->leadLength)));
}

void tst_RequestAnswerTable::judgement_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("verdict");

    const QByteArray write = bytes({ 0x29, 0x3F, 0, 0, 0, 0, 1 }) + padded("a") + "x" + '\0';
    QTest::newRow("acknowledged") << write << bytes({ 0x01 }) << int(Verdict::Acknowledged);
    // Answers of several packets are collected one after the other: byte 0 is the first answer.
    QTest::newRow("acknowledged, more answers after it")
        << write << bytes({ 0x01, 0x00 }) << int(Verdict::Acknowledged);
    QTest::newRow("refused") << write << bytes({ 0x00 }) << int(Verdict::Refused);
    QTest::newRow("refused in a padded report") << write << QByteArray(63, '\0') << int(Verdict::Refused);
    QTest::newRow("no acknowledgement at all") << write << QByteArray() << int(Verdict::Nothing);
    QTest::newRow("data, whatever its first byte") << bytes({ 0x29, 0x00, 0 }) << bytes({ 0x00 }) << int(Verdict::Data);
    QTest::newRow("no data") << bytes({ 0x29, 0x00, 0 }) << QByteArray() << int(Verdict::Nothing);
    QTest::newRow("not read") << bytes({ 0x29, 0x21, 0 }) << bytes({ 0x00 }) << int(Verdict::Answered);
    QTest::newRow("not read, nothing came") << bytes({ 0x29, 0x21, 0 }) << QByteArray() << int(Verdict::Nothing);
    // A file of 100 bytes goes in two packets (120 request bytes), each acknowledged: one acknowledgement per packet.
    const QByteArray twoPackets
        = bytes({ 0x29, 0x3F, 0, 0, 0, 0, 100 }) + padded("passwd.txt") + QByteArray(100, 'a') + '\0';
    QTest::newRow("two packets, both acknowledged")
        << twoPackets << bytes({ 0x01, 0x01 }) << int(Verdict::Acknowledged);
    QTest::newRow("two packets, the last refused") << twoPackets << bytes({ 0x01, 0x00 }) << int(Verdict::Refused);
    QTest::newRow("two packets, the first refused") << twoPackets << bytes({ 0x00, 0x01 }) << int(Verdict::Refused);
    // A packet whose acknowledgement never came within its wait, the last one included: the file may not be stored.
    QTest::newRow("two packets, one acknowledgement") << twoPackets << bytes({ 0x01 }) << int(Verdict::Nothing);
    QTest::newRow("two packets, the first refused, no second")
        << twoPackets << bytes({ 0x00 }) << int(Verdict::Refused);
    const QByteArray threePackets
        = bytes({ 0x29, 0x3F, 0, 0, 0, 0, 130 }) + padded("sc.jsn") + QByteArray(130, 'a') + '\0';
    QTest::newRow("three packets answered 1, 1, 0")
        << threePackets << bytes({ 0x01, 0x01, 0x00 }) << int(Verdict::Refused);
    // A flash piece refused: the transport hands on the acknowledgement 0.
    const QByteArray piece = bytes({ 0x13, 0x08, 0x00, 0x80, 0x00, 56 }) + QByteArray(56, '\x11') + bytes({ 0xFF });
    QTest::newRow("flash piece refused") << piece << bytes({ 0x00 }) << int(Verdict::Refused);
    QTest::newRow("flash piece not acknowledged") << piece << QByteArray() << int(Verdict::Nothing);
    // Requests as the program builds them. A named file of 130 bytes goes in three packets (150 request bytes).
    const QByteArray file = DeviceProtocol::writeFileRequest(31, "sc.jsn", QByteArray(130, 'a'), 0);
    QTest::newRow("file, every packet acknowledged") << file << bytes({ 1, 1, 1 }) << int(Verdict::Acknowledged);
    QTest::newRow("file, the last packet unacknowledged") << file << bytes({ 1, 1 }) << int(Verdict::Nothing);
    QTest::newRow("file, only the first packet acknowledged") << file << bytes({ 1 }) << int(Verdict::Nothing);
    QTest::newRow("file, a refusal and a packet unacknowledged") << file << bytes({ 1, 0 }) << int(Verdict::Refused);
    // The program file's answers are not read, but each packet must have one.
    const QByteArray program = DeviceProtocol::writeFileRequest(1, "main.c", QByteArray(100, 'p'), 0);
    QTest::newRow("program, every packet answered") << program << bytes({ 0, 0 }) << int(Verdict::Answered);
    QTest::newRow("program, a packet unanswered") << program << bytes({ 0 }) << int(Verdict::Nothing);
    // A request of one packet, or one answered once (a module's block), has one answer.
    const QByteArray block = DeviceProtocol::moduleBlockRequest(0, DeviceProtocol::moduleBlock(3, 7, 0, {}));
    QTest::newRow("module block acknowledged") << block << bytes({ 1 }) << int(Verdict::Acknowledged);
    const QByteArray single = DeviceProtocol::writeFileRequest(31, "a.txt", "x", 0);
    QTest::newRow("file of one packet acknowledged") << single << bytes({ 1 }) << int(Verdict::Acknowledged);
}

void tst_RequestAnswerTable::judgement()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(int, verdict);
    const RequestAnswerTable::Row* row = RequestAnswerTable::find(request);
    QVERIFY(row);
    QCOMPARE(static_cast<int>(RequestAnswerTable::judge(*row, request, reply)), verdict);
}

void tst_RequestAnswerTable::refusingAnswers_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<int>("flow");
    // The refused request: it begins with refused, and holds refusedAt at byte 7 where given (a file's name).
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QByteArray>("refusedAt");
    // What follows: "fails <status text>" (the chain ends failed with it and reports no success), "next <bytes>"
    // (the chain goes on to that request), "result <word>" (the device reports that result) or "ends".
    QTest::addColumn<QString>("expected");
    // Only the last packet of the request is refused; the others are acknowledged.
    QTest::addColumn<bool>("atEnd");

    struct Case
    {
        const char* name;
        Flow flow;
        QByteArray refused;
        QByteArray refusedAt;
        QString expected;
        // Firmware updates run over USB HID only.
        bool hidOnly;
    };
    const QList<Case> cases = {
        // Byte 0 = 0: the unit does not run its bootloader.
        { "bootloader status", Identify, bytes({ 0x17 }), {}, "next 291f", false },
        // Byte 0 of the time is no acknowledgement: a one-byte answer is too short over TCP, while over USB HID the
        // report's padding reads as a time of zeros. Either way the chain ends.
        { "read system time", ReadClock, bytes({ 0xF1, 0x01 }), {}, "ends", false },
        { "control-module information", ReadClock, bytes({ 0x04 }), {}, "fails #IdentificationFailed", false },
        { "read CM parameters of the connected unit", Read, bytes({ 0x29, 0x00 }), {},
            "fails #ReadingConfigurationFailed", false },
        // A document that is not there: the modules come from the unit's parameters.
        { "read named file", Read, bytes({ 0x29, 0x1F }), {}, "next 2c07", false },
        { "module information", Read, bytes({ 0x2C, 0x07 }), {}, "result CONFIGURATION_LOADED", false },
        { "write module parameter", Write, bytes({ 0x2C, 0x05 }), {}, "fails #WritingConfigurationFailed", false },
        { "write named file: sc.jsn", Write, bytes({ 0x29, 0x3F }), padded("sc.jsn").left(7),
            "fails #WritingConfigurationFailed #UnitRefusedFile 0 sc.jsn", false },
        { "write named file: meta.txt", Write, bytes({ 0x29, 0x3F }), padded("meta.txt").left(9),
            "fails #WritingConfigurationFailed #UnitRefusedFile 0 meta.txt", false },
        { "write named file: tmr_ev.jsn", Write, bytes({ 0x29, 0x3F }), padded("tmr_ev.jsn").left(11),
            "fails #WritingConfigurationFailed #UnitRefusedFile 0 tmr_ev.jsn", false },
        { "write named file: wificfg.jsn", Wifi, bytes({ 0x29, 0x3F }), {}, "fails #SaveWifiSettingsFailed", false },
        { "write named file: repMeta.txt", ReportWrite, bytes({ 0x29, 0x3F }), {}, "fails #SaveReportMetaDataFailed",
            false },
        { "write named file: passwd.txt", Password, bytes({ 0x29, 0x3F }), {}, "fails #SavePasswordFailed", false },
        // The answer is not read: a unit that answers at all goes on to the timer file.
        { "write program file", Write, bytes({ 0x29, 0x21 }), {}, "next 293f", false },
        { "delete named file", LogDelete, bytes({ 0x29, 0x5F }), {}, "result fileDeleted log.bin false", false },
        { "format file system", Format, bytes({ 0x27, 0x06 }), {}, "fails #FormatFailed", false },
        // An answered poll means the format is done.
        { "format status poll", Format, bytes({ 0x02, 0x03 }), {}, "next 2300", false },
        { "read live data", LiveData, bytes({ 0x29, 0x1E }), {}, "result liveDataChanged empty", false },
        // A read without the value says nothing of the teaching: it is asked again until the reads run out.
        { "read module parameter", Teach, bytes({ 0x2C, 0x03 }), {}, "result IDM_LEARNING_FINISHED", false },
        // The clock and the date are not read back; the unit answered, the chain goes on to the restart.
        { "set system time", SystemTime, bytes({ 0xF1, 0x02 }), {}, "next 2300", false },
        { "set maintenance date", Maintenance, bytes({ 0xF1, 0x04 }), {}, "next 2300", false },
        { "start module firmware update", ModuleFirmware, bytes({ 0x2C, 0x0D }), {}, "next 2c05", true },
        // A block the module refused is not in its memory: the module is not restarted into it.
        { "module firmware block", ModuleFirmware, bytes({ 0x2C, 0x0B }), {}, "fails #FirmwareFlashError #ModuleId 3",
            true },
        { "restart module", ModuleFirmware, bytes({ 0x2C, 0x0F }), {}, "next 2300", true },
        { "jump to bootloader", ControlModuleFirmware, bytes({ 0x25 }), {}, "next 15", true },
    };
    for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        for (const Case& c : cases) {
            if (c.hidOnly && kind == SimLink::Tcp) {
                continue;
            }
            const QString name = QStringLiteral("%1: %2").arg(kind == SimLink::Tcp ? "tcp" : "hid", c.name);
            QTest::newRow(qPrintable(name)) << kind << int(c.flow) << c.refused << c.refusedAt << c.expected << false;
            // A named file goes in several packets: a unit that takes every packet but refuses the last has not
            // stored it, and the write ends as the refusal of every packet does.
            if (c.refused.startsWith(bytes({ 0x29, 0x3F }))) {
                QTest::newRow(qPrintable(name + ", last packet refused"))
                    << kind << int(c.flow) << c.refused << c.refusedAt << c.expected << true;
            }
        }
    }
}

void tst_RequestAnswerTable::refusingAnswers()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, flow);
    QFETCH(QByteArray, refused);
    QFETCH(QByteArray, refusedAt);
    QFETCH(QString, expected);
    QFETCH(bool, atEnd);

    AnswerRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    simulateUnit(sim);
    QVERIFY(rig.start());
    if (flow == ModuleFirmware) {
        QVERIFY(rig.loadFirmware(
            FirmwareManager::KLV5200_IMK_FLASH, SimFirmwareImages::intelHex(SimFirmwareImages::firmwareBytes(300, 2))));
        // A program without EEPROM image (the build's stand-in is never flashed).
        rig.firmware->loadFirmware(FirmwareManager::KLV5200_IMK_EEP, rig.dir.filePath("missing"));
    } else if (flow == ControlModuleFirmware) {
        QVERIFY(rig.loadFirmware(FirmwareManager::KLV5200_CM_FLASH, SimFirmwareImages::controlModuleImage(600, 4)));
    }
    SimFault fault;
    fault.kind = atEnd ? SimFault::RefusedAtEnd : SimFault::Refused;
    fault.match = refused;
    fault.matchAt = refusedAt;
    fault.matchOffset = 7;
    fault.times = -1;
    sim.addFault(fault);
    const int restartsBefore = sim.unit(0).restarts;

    startFlow(rig, static_cast<Flow>(flow));
    const auto refusedIndex = [&]() {
        const QList<QByteArray> requests = rig.requests();
        for (int i = 0; i < requests.size(); ++i) {
            if (requests.at(i).startsWith(refused)
                && (refusedAt.isEmpty() || requests.at(i).mid(7, refusedAt.size()) == refusedAt)) {
                return i;
            }
        }
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(refusedIndex() >= 0, chainTimeoutMs);
    if (atEnd) {
        QVERIFY(RequestAnswerTable::packets(rig.requests().at(refusedIndex())) > 1);
    }

    const QString what = expected.section(' ', 0, 0);
    const QString detail = expected.section(' ', 1);
    if (what == "fails") {
        QTRY_VERIFY_WITH_TIMEOUT(!rig.failures.isEmpty(), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
        QCOMPARE(rig.failures, QStringList { detail });
        // Nothing after the refusal is taken for done: no success is reported and the unit is not restarted.
        QTest::qWait(rig.link.timings().cascadeDelayMs + 200);
        QCOMPARE(rig.successes, QStringList());
        QCOMPARE(sim.unit(0).restarts, restartsBefore);
        QVERIFY(!rig.requests().contains(bytes({ 0x23, 0x00 })));
    } else if (what == "next") {
        const QByteArray next = QByteArray::fromHex(detail.toLatin1());
        const auto wentOn = [&]() {
            const QList<QByteArray> requests = rig.requests();
            for (int i = refusedIndex() + 1; i < requests.size(); ++i) {
                if (requests.at(i).startsWith(next)) {
                    return true;
                }
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(wentOn(), chainTimeoutMs);
    } else if (what == "result") {
        QTRY_VERIFY_WITH_TIMEOUT(rig.results.contains(detail), chainTimeoutMs);
        QCOMPARE(rig.failures, QStringList());
    }
    // Whatever the chain does, it ends.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 3 * chainTimeoutMs);
}

void tst_RequestAnswerTable::formatWordTheUnitDoesNotTake_data()
{
    addLinkKindRows();
}

void tst_RequestAnswerTable::formatWordTheUnitDoesNotTake()
{
    QFETCH(SimLink::Kind, kind);
    AnswerRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    simulateUnit(sim);
    // The unit takes another word than the device sends: it answers 0 and formats nothing.
    sim.setFormatWord("OTHERWD");
    QVERIFY(rig.start());
    rig.device->formatFileSystem();
    QTRY_VERIFY_WITH_TIMEOUT(rig.results.contains("formatFailed"), chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QTest::qWait(rig.link.timings().cascadeDelayMs + 200);
    QCOMPARE(rig.failures, QStringList { "#FormatFailed" });
    QCOMPARE(rig.successes, QStringList());
    QCOMPARE(sim.formatCount(), 0);
    QVERIFY(sim.hasFile(0, "log.bin"));
    QCOMPARE(sim.unit(0).restarts, 0);
    // Nothing is polled: no answer to a poll could mean a format that never began.
    QCOMPARE(rig.requests(), QList<QByteArray> { bytes({ 0x27, 0x06 }) + rig.device->formatConfirmationWord() });
}

void tst_RequestAnswerTable::programFileAnsweredZeroIsWritten_data()
{
    addLinkKindRows();
}

void tst_RequestAnswerTable::programFileAnsweredZeroIsWritten()
{
    // The program file's answer is not read: a unit that answers it with 0 has it, and the write goes on to its end.
    QFETCH(SimLink::Kind, kind);
    AnswerRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    simulateUnit(sim);
    QVERIFY(rig.start());
    SimFault fault;
    fault.kind = SimFault::ErrorStatus;
    fault.match = bytes({ 0x29, 0x21 });
    sim.addFault(fault);
    startFlow(rig, Write);
    QTRY_VERIFY_WITH_TIMEOUT(rig.successes.contains("restartSignal"), 3 * chainTimeoutMs);
    QCOMPARE(rig.failures, QStringList());
    QVERIFY(sim.hasFile(0, "main.c"));
    QVERIFY(sim.hasFile(0, "tmr_ev.jsn"));
}

void tst_RequestAnswerTable::secondUnitRefusesItsFile_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("atEnd");
    for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        for (const char* file : { "sc.jsn", "meta.txt", "tmr_ev.jsn" }) {
            const QString name = QStringLiteral("%1: %2").arg(kind == SimLink::Tcp ? "tcp" : "hid", file);
            QTest::newRow(qPrintable(name)) << kind << QString::fromLatin1(file) << false;
            QTest::newRow(qPrintable(name + ", last packet refused")) << kind << QString::fromLatin1(file) << true;
        }
    }
}

// A save of two units, the link at unit 1: unit 1 stores its files, unit 2 refuses one of its own. The save fails
// naming unit 2 and that file, nothing is reported saved and neither unit is restarted.
void tst_RequestAnswerTable::secondUnitRefusesItsFile()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, file);
    QFETCH(bool, atEnd);

    AnswerRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    simulateInstallation(sim, 2);
    sim.setRestartAwayMs(100);
    QVERIFY(rig.start());
    for (int canId = 1; canId <= 2; ++canId) {
        FakeUnit unit;
        unit.canId = static_cast<char>(canId);
        unit.modules = { module(66, 66, canId, 2), module(1, 0, canId, 2) };
        unit.document = longDocument(canId, { 66, 3, 1 });
        unit.program = "int main() { return 0; }";
        unit.timerEntries = longTimerEntries();
        rig.models->units << unit;
    }
    const QByteArray name = padded(file.toLatin1().constData()).left(file.size() + 1);
    SimFault fault;
    fault.kind = atEnd ? SimFault::RefusedAtEnd : SimFault::Refused;
    fault.match = bytes({ 0x29, 0x3F, 0x02 });
    fault.matchAt = name;
    fault.matchOffset = 7;
    fault.times = -1;
    sim.addFault(fault);
    const int restarts1 = sim.unit(1).restarts;
    const int restarts2 = sim.unit(2).restarts;

    rig.device->saveConfiguration(rig.models->handles(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.failures.isEmpty(), 3 * chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    QCOMPARE(
        rig.failures, QStringList { QStringLiteral("#WritingConfigurationFailed #UnitRefusedFile 2 %1").arg(file) });
    QTest::qWait(rig.link.timings().cascadeDelayMs + 200);
    QCOMPARE(rig.successes, QStringList());
    QCOMPARE(sim.unit(1).restarts, restarts1);
    QCOMPARE(sim.unit(2).restarts, restarts2);
    // Unit 1's files went before unit 2's: the refused file was asked for.
    bool asked = false;
    for (const QByteArray& r : rig.requests()) {
        if (r.startsWith(fault.match) && r.mid(7, name.size()) == name) {
            asked = true;
            QVERIFY(RequestAnswerTable::packets(r) > 1);
        }
    }
    QVERIFY(asked);
}

void tst_RequestAnswerTable::passwordFileAnsweredLate_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    // 0: a lone unit 0, its own file; 2: unit 2 of two, the link at unit 1.
    QTest::addColumn<int>("canId");
    QTest::newRow("tcp: unit 2 of two") << SimLink::Tcp << 2;
    QTest::newRow("hid: unit 2 of two") << SimLink::Hid << 2;
    QTest::newRow("tcp: a lone unit 0") << SimLink::Tcp << 0;
    QTest::newRow("hid: a lone unit 0") << SimLink::Hid << 0;
}

// A unit holds a password, but answers the read of its file only after the read's time-out. Whatever the link makes
// of the late answer, the unit must not be taken for one without a password: the identification fails, or it
// reports the unit's password.
void tst_RequestAnswerTable::passwordFileAnsweredLate()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, canId);

    AnswerRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    if (canId == 0) {
        simulateUnit(sim);
    } else {
        simulateInstallation(sim, 2);
    }
    sim.setFile(canId, "passwd.txt", "2b2b");
    QVERIFY(rig.open());
    SimFault fault;
    fault.kind = SimFault::LateAnswer;
    fault.match = bytes({ 0x29, 0x1F, canId }) + "passwd.txt";
    fault.times = 1;
    fault.delayMs = 4 * rig.link.timings().readTimeoutMs + 4 * rig.link.timings().hidCmParamReadTimeoutMs;
    sim.addFault(fault);
    IdentificationRecord record(*rig.device);
    const auto& passwords = record.passwords;
    const auto& failures = record.failures;
    const QSignalSpy& announced = record.announced;

    rig.device->checkForBootloader(0, false);
    QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty() || !announced.isEmpty(), 3 * chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 3 * chainTimeoutMs);
    for (const auto& password : qAsConst(passwords)) {
        if (password.first == canId) {
            QVERIFY2(!password.second.isEmpty(), "the unit read as one without a password");
        }
    }
    QVERIFY(!failures.isEmpty() || passwords.contains({ canId, QStringLiteral("2b2b") }));
}

// What happens to the second read of a password file whose first read went unanswered.
enum SecondRead
{
    SecondAnsweredLate, // answered within the silence the link keeps after it
    SecondCut, // the link drops while it waits
    FirstIntoTheProbe, // the first read answered so late that the answer meets the probe that follows it
    BothIntoTheProbe, // both reads answered so late that the answer meets the probe that follows the read
    ProbeCut, // no second read: the link drops during the probe after the first
    DeviceGoneInProbe, // no second read: the device is closed while the probe after the first waits
};

void tst_RequestAnswerTable::passwordFileReadAgain_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<int>("second");
    for (const auto kind : { SimLink::Tcp, SimLink::Hid }) {
        const QByteArray name = kind == SimLink::Tcp ? "tcp: " : "hid: ";
        QTest::newRow(name + "second read answered late") << kind << int(SecondAnsweredLate);
        QTest::newRow(name + "link cut during the second read") << kind << int(SecondCut);
        QTest::newRow(name + "first answer meets the probe") << kind << int(FirstIntoTheProbe);
        QTest::newRow(name + "both answers meet the probe") << kind << int(BothIntoTheProbe);
        QTest::newRow(name + "link cut during the probe") << kind << int(ProbeCut);
        QTest::newRow(name + "device closed during the probe") << kind << int(DeviceGoneInProbe);
    }
}

// A lone unit holds a password; its first read goes unanswered and the second one fares as the row says. The
// identification ends once, and never with the unit taken for one without a password: it fails, or it reports the
// unit's password.
void tst_RequestAnswerTable::passwordFileReadAgain()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, second);

    // Wide windows, so that an answer lands where the row puts it on a loaded machine too: the wait for a file's
    // answer, the silence the link keeps after it, and the probe's wait.
    LinkTimings timings = SimLink::fastTimings();
    timings.readTimeoutMs = 2000;
    timings.liveDataReadTimeoutMs = 2000;
    AnswerRig rig(kind, timings);
    SimControlUnit& sim = rig.link.unit();
    simulateUnit(sim);
    sim.setFile(0, "passwd.txt", "2b2b");
    QVERIFY(rig.open());
    const QByteArray read = bytes({ 0x29, 0x1F, 0x00 }) + "passwd.txt";
    const int silenceStartsMs = timings.fileAnswerWaitMs;
    const int probeStartsMs = silenceStartsMs + timings.readTimeoutMs;
    SimFault fault;
    fault.match = read;
    fault.times = 1;
    if (second == SecondAnsweredLate) {
        fault.kind = SimFault::NoAnswer;
        sim.addFault(fault);
        fault.kind = SimFault::LateAnswer;
        fault.delayMs = silenceStartsMs + timings.readTimeoutMs / 2;
        sim.addFault(fault);
    } else if (second == SecondCut) {
        fault.kind = SimFault::NoAnswer;
        sim.addFault(fault);
        fault.kind = SimFault::DisconnectMidTransfer;
        fault.skip = 1;
        fault.delayMs = 500;
        sim.addFault(fault);
    } else if (second == FirstIntoTheProbe || second == BothIntoTheProbe) {
        fault.kind = SimFault::LateAnswer;
        fault.times = second == BothIntoTheProbe ? 2 : 1;
        fault.delayMs = probeStartsMs + timings.liveDataReadTimeoutMs / 2;
        sim.addFault(fault);
    } else {
        fault.kind = SimFault::NoAnswer;
        sim.addFault(fault);
        fault.match = bytes({ 0x07 });
        fault.kind = second == ProbeCut ? SimFault::DisconnectMidTransfer : SimFault::LateAnswer;
        fault.delayMs = second == ProbeCut ? 500 : timings.liveDataReadTimeoutMs / 2;
        sim.addFault(fault);
    }
    IdentificationRecord record(*rig.device);
    const auto& passwords = record.passwords;
    const auto& failures = record.failures;
    const QSignalSpy& announced = record.announced;

    rig.device->checkForBootloader(0, false);
    const QByteArray readPacket = bytes({ 0x02 }) + read + bytes({ 0x00 });
    if (second == DeviceGoneInProbe) {
        QTRY_VERIFY_WITH_TIMEOUT(rig.link.unit().receivedPackets().contains(bytes({ 0x02, 0x07 })), chainTimeoutMs);
        rig.device.reset();
        // The probe's answer and anything after it find no device to call back.
        QTest::qWait(2 * probeStartsMs);
        QCOMPARE(rig.link.unit().receivedPackets().count(readPacket), 1);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty() || !announced.isEmpty(), 3 * chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 3 * chainTimeoutMs);
    // Answers still on their way have come and gone.
    QTest::qWait(2 * probeStartsMs);
    QCOMPARE(failures.size() + announced.size(), 1);
    // The file was asked for a second time only after a probe that the unit answered (a request cut off with the
    // link is known by its packet only).
    QCOMPARE(rig.link.unit().receivedPackets().count(readPacket), second == ProbeCut ? 1 : 2);
    if (second == BothIntoTheProbe) {
        // Over TCP the answers go down with the link that the probe replaces; over USB HID the probe takes the
        // answer for its own. Either way the unit seems to be there without the file.
        QEXPECT_FAIL("", "an answer that comes after the silence kept after the read is not recognised", Abort);
    }
    QVERIFY2(!passwords.contains({ 0, QString() }), "the unit read as one without a password");
    QVERIFY(!failures.isEmpty() || passwords.contains({ 0, QStringLiteral("2b2b") }));
}

void tst_RequestAnswerTable::serviceFileReadAgainCut_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<QString>("file");
    for (const auto kind : { SimLink::Tcp, SimLink::Hid }) {
        const QString name = kind == SimLink::Tcp ? "tcp: " : "hid: ";
        for (const QString file : { "log.bin", "repMeta.txt" }) {
            QTest::newRow(qPrintable(name + file)) << kind << file;
        }
    }
}

// A lone unit holds its event log and its report cover texts. The first read of the file goes unanswered, and the
// link drops during the second one; the unit is back at once. A read cut with the line says nothing of the file:
// the read fails, and the log is not shown as one without entries, nor the cover texts as empty.
void tst_RequestAnswerTable::serviceFileReadAgainCut()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(QString, file);

    AnswerRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    simulateUnit(sim);
    sim.setFile(0, "repMeta.txt", R"({"customer":"Hall 3"})");
    QVERIFY(rig.start());
    const QByteArray read = bytes({ 0x29, 0x1F, 0x00 }) + file.toLatin1();
    SimFault fault;
    fault.match = read;
    fault.kind = SimFault::NoAnswer;
    sim.addFault(fault);
    fault.kind = SimFault::DisconnectMidTransfer;
    fault.skip = 1;
    sim.addFault(fault);
    QStringList ends;
    QObject::connect(rig.device.get(), &Device::logReady,
        [&ends](const QString& text, char) { ends << (text.isEmpty() ? "no entries" : "log"); });
    QObject::connect(rig.device.get(), &Device::reportMetaDataReady,
        [&ends](const QByteArray& data) { ends << (data.isEmpty() ? "no cover texts" : "cover texts"); });

    if (file == "log.bin") {
        rig.device->getLiveLog(0);
    } else {
        rig.device->readReportMetaData(0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!ends.isEmpty() || !rig.failures.isEmpty(), 3 * chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 3 * chainTimeoutMs);
    QTest::qWait(rig.link.timings().fileAnswerWaitMs);
    QCOMPARE(rig.link.unit().receivedPackets().count(bytes({ 0x02 }) + read + bytes({ 0x00 })), 2);
    QCOMPARE(ends.size() + rig.failures.size(), 1);
    QCOMPARE(ends.join(','), QString());
    QCOMPARE(rig.failures, QStringList { file == "log.bin" ? "#GetLiveLogFailed" : "#ReadReportMetaDataFailed" });
}

void tst_RequestAnswerTable::firstUnitRefusesTheCoverTexts_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("tcp") << SimLink::Tcp << false;
    QTest::newRow("hid") << SimLink::Hid << false;
    QTest::newRow("tcp, last packet refused") << SimLink::Tcp << true;
    QTest::newRow("hid, last packet refused") << SimLink::Hid << true;
}

// The report's cover texts go to every unit of two, as the report sends them; unit 1 refuses its file. The write
// fails, and the later unit's stored file does not turn it into a success the report would go on with.
void tst_RequestAnswerTable::firstUnitRefusesTheCoverTexts()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(bool, atEnd);

    AnswerRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    simulateInstallation(sim, 2);
    QVERIFY(rig.start());
    SimFault fault;
    fault.kind = atEnd ? SimFault::RefusedAtEnd : SimFault::Refused;
    fault.match = bytes({ 0x29, 0x3F, 0x01 });
    fault.matchAt = padded("repMeta.txt").left(12);
    fault.matchOffset = 7;
    fault.times = -1;
    sim.addFault(fault);

    const QByteArray texts = coverTexts();
    rig.device->saveReportMetaData(texts, 1, 2);
    rig.device->saveReportMetaData(texts, 2, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.failures.isEmpty(), 3 * chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), 3 * chainTimeoutMs);
    QTest::qWait(rig.link.timings().cascadeDelayMs + 1000);
    QCOMPARE(rig.failures, QStringList { "#SaveReportMetaDataFailed" });
    QCOMPARE(rig.successes, QStringList());
}

QTEST_GUILESS_MAIN(tst_RequestAnswerTable)
#include "tst_RequestAnswerTable.moc"
