// Every request the program sends to a control unit, through a real connection of each kind, against the
// simulated installation of tests/data/sim/installation.json: the unit receives exactly the request, answers it
// the way the program reads it, and keeps what it was told.
#include "LinkTestData.h"
#include "SimCallbackRecorder.h"
#include "SimControlUnit.h"
#include "SimHidApi.h"
#include "SimLink.h"
#include "SimTcpServer.h"
#include "link/LinkTimings.h"
#include "link/TcpConnection.h"
#include "link/TcpConnectionWorker.h"
#include "link/UsbHidConnection.h"
#include "link/UsbHidConnectionWorker.h"
#include "managers/DataPointManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/BatteryPacks.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using namespace LinkTestData;
// Builds a table of requests with the reply and the effect expected from a simulated unit, then
// sends each one over TCP and HID through a real connection object. A row holds the request bytes,
// the flags and callbacks passed with it, and a check run on the simulated unit afterwards. The
// same table feeds a second test that cuts the raw byte stream at odd places without a connection.
// The remaining tests check the fixture file, the address a unit takes after a restart, and the
// separate simulator executable. Expected replies are mostly computed from the loaded fixture, so
// a unit must have its fixture before the table is built.
enum Callbacks
{
    NoContext,
    ResultOnly,
    ErrorOnly,
    Both
};

// Puts the high byte first, so 451 becomes 01 C3. Bits above the lowest 16 are dropped, which
// means a length over 65535 would wrap.
QByteArray be16(int value)
{
    return QByteArray(1, static_cast<char>((value >> 8) & 0xFF)) + QByteArray(1, static_cast<char>(value & 0xFF));
}

// Splits the value into two be16 halves, high half first: 10 becomes 00 00 00 0A.
QByteArray be32(int value)
{
    return be16((value >> 16) & 0xFFFF) + be16(value & 0xFFFF);
}

// Frames a text as the checksummed replies carry it: two bytes of length, two bytes of sum16 over
// the text alone, then the text. The four header bytes are counted in neither number.
QByteArray package(const QByteArray& text)
{
    return be16(text.size()) + be16(SimControlUnit::sum16(text)) + text;
}

using Check = std::function<void(const SimControlUnit&)>;

// One row of the table. The defaults describe a request without flags whose result callback is
// given; a row that awaits nothing sets NoContext and leaves expected empty.
struct Entry
{
    QByteArray request;
    // Bits from LinkTestData, combined with | and split into separate bool arguments when the
    // request is sent.
    int flags = None;
    Callbacks callbacks = ResultOnly;
    QString expected; // "r", "e", "any" (either one), or "" (nothing awaited)
    // An empty prefix matches whatever arrives, because startsWith() is true for an empty array.
    QByteArray prefix; // the reply starts with these bytes
    // Runs after the callbacks have been counted and looks at the unit's state; it may be empty.
    Check check;
};

// Lays out one firmware page as module id, type, a 16-bit page number and 128 filler bytes: 1 + 1
// + 2 + 128 = 132 bytes, the length that the firmware block request announces.
QByteArray block(int moduleId, int type, int page)
{
    QByteArray b;
    b.append(static_cast<char>(moduleId));
    b.append(static_cast<char>(type));
    b.append(be16(page));
    b.append(QByteArray(128, '\x5A'));
    return b;
}

// Reads the expected contents from the given unit, so the replies follow the fixture when it
// changes. The map is keyed by row name: a name used twice would replace the earlier row, and
// iteration runs in name order, not in the order written here. Byte strings are built with an
// explicit length because many hold zero bytes, at which a plain literal would end.
QMap<QString, Entry> catalogue(const SimControlUnit& unit)
{
    QMap<QString, Entry> entries;
    const char c = 2; // a unit of the installation other than the connected one (CAN id 1)
    const QByteArray scJsn = unit.file(2, "sc.jsn");
    const QByteArray metaTxt = unit.file(2, "meta.txt");
    const SimModule dm = unit.module(2, 1);

    entries["bootloader status"] = { QByteArray(1, '\x17'), ReadAfter, ResultOnly, "r", QByteArray(1, '\0'), {} };
    entries["bootloader status, unanswered"] = { QByteArray(1, '\x17'), None, NoContext, "", {}, {} };
    entries["jump to bootloader"] = { QByteArray(1, '\x25'), Restart, Both, "any", {},
        [](const SimControlUnit& u) { QVERIFY(u.bootloaderMode()); } };
    entries["restart connected unit"] = { QByteArray("\x23\x00", 2), Restart, ErrorOnly, "e", {},
        [](const SimControlUnit& u) { QCOMPARE(u.unit(0).restarts, 1); } };
    entries["restart unit"] = { QByteArray("\xF1\x23", 2) + c, None, NoContext, "", {},
        [](const SimControlUnit& u) { QTRY_COMPARE(u.unit(2).restarts, 1); } };
    // The length 8 takes in the literal's closing zero after its seven characters. The check
    // proves that formatting reaches the connected unit only: it is left with sc.jsn, while unit 2
    // still has files.
    entries["format file system"] = { QByteArray("\x27\x06", 2) + QByteArray("SIMFMT1", 8), None, ResultOnly, "r",
        QByteArray(1, '\x01'), [](const SimControlUnit& u) {
            QCOMPARE(u.formatCount(), 1);
            QCOMPARE(u.unit(0).files.keys(), QStringList { "sc.jsn" });
            QVERIFY(!u.unit(2).files.isEmpty());
        } };
    // Padded to 64 bytes, one more than the 63 that fit in a report, so this request needs a
    // second report for its last byte.
    entries["format status poll"]
        = { QByteArray("\x02\x03", 2) + QByteArray(62, '\0'), None, Both, "r", QByteArray(1, '\x01'), {} };
    entries["read CM parameters"]
        = { QByteArray("\x29\x00", 2) + c, Checksum | PayloadLength, ResultOnly, "r", package(scJsn), {} };
    entries["read live data"]
        = { QByteArray("\x29\x1E", 2) + c + '\x01', Livedata, Both, "r", package(dm.liveData), {} };
    // The reply to a named read starts with a 32-bit size and has no checksum, unlike the packaged
    // parameter file above.
    entries["read named file"] = { QByteArray("\x29\x1F", 2) + c + "meta.txt" + '\0', PayloadLength, ResultOnly, "r",
        be32(metaTxt.size()) + metaTxt, {} };
    const QByteArray content(100, 'w');
    // The name field is 12 bytes wide, so the 11 characters of "wificfg.jsn" get one zero.
    // leftJustified() does not shorten by default, so a longer name would push the content out of
    // place. The size field says 100 and leaves out the closing zero, which must not end up in the
    // stored file.
    entries["write named file"] = { QByteArray("\x29\x3F", 2) + c + be32(content.size())
            + QByteArray("wificfg.jsn").leftJustified(12, '\0') + content + '\0',
        ReadAfter, ResultOnly, "r", QByteArray(1, '\x01'),
        [content](const SimControlUnit& u) { QCOMPARE(u.file(2, "wificfg.jsn"), content); } };
    const QByteArray program("int main() { return 0; }\n");
    // This request carries no file name; the unit stores the text as main.c. The size counts the
    // 25 text bytes without the closing zero.
    entries["write program file"]
        = { QByteArray("\x29\x21", 2) + c + be32(program.size()) + program + '\0', ReadAfter, ResultOnly, "r",
              QByteArray(1, '\x01'), [program](const SimControlUnit& u) { QCOMPARE(u.file(2, "main.c"), program); } };
    // Here the 32-bit number is the length of the name, 10 for "passwd.txt", again without the
    // closing zero.
    entries["delete named file"] = { QByteArray("\x29\x5F", 2) + c + be32(10) + "passwd.txt" + '\0', None, ResultOnly,
        "r", QByteArray(1, '\x01'), [](const SimControlUnit& u) { QVERIFY(!u.hasFile(2, "passwd.txt")); } };
    entries["read module parameter"] = { QByteArray("\x2C\x03", 2) + c + '\x01' + be16(451), None, ResultOnly, "r",
        QByteArray(1, '\x01') + be16(dm.parameters.value(451)), {} };
    // The parameter number 1003 travels as 03 EB and the value 7 as 00 07; the check reads the
    // value back from module 1 of unit 2.
    entries["write module parameter"] = { QByteArray("\x2C\x05", 2) + c + '\x01' + be16(1003) + be16(7), CmParam,
        ResultOnly, "r", QByteArray(1, '\x01'),
        [](const SimControlUnit& u) { QCOMPARE(u.module(2, 1).parameters.value(1003), 7); } };
    // The indexes are positions in the whole 11-byte reply. The first two bytes are cut off by
    // mid(2) below and replaced with the request's own two command bytes, so the fields after them
    // keep their places.
    QByteArray info(11, '\0');
    info[2] = static_cast<char>(dm.hardwareRevision);
    info[7] = static_cast<char>(dm.firmwareVersion);
    info[8] = static_cast<char>(dm.firmwarePatch);
    info.replace(9, 2, be16(dm.firmwareDate));
    entries["module information"] = { QByteArray("\x2C\x07", 2) + c + '\x01', ReadAfter, ResultOnly, "r",
        QByteArray("\x2C\x07", 2) + info.mid(2), {} };
    entries["start module firmware update"]
        = { QByteArray("\x2C\x0D", 2) + c, None, ResultOnly, "r", QByteArray(1, '\x01'), {} };
    const QByteArray page = block(2, 7, 223);
    // The sum covers the whole 132-byte block, including its module id, type and page number. The
    // block names module 2 itself, which is why the check looks at module 2 of unit 2, page 223.
    entries["module firmware block"]
        = { QByteArray("\x2C\x0B", 2) + c + be16(132) + be16(SimControlUnit::sum16(page)) + page,
              CmParam | ReadAfter | Livedata, Both, "r", QByteArray(1, '\x01'),
              [](const SimControlUnit& u) { QCOMPARE(u.module(2, 2).pages.value(223), QByteArray(128, '\x5A')); } };
    entries["restart module"] = { QByteArray("\x2C\x0F", 2) + c, None, Both, "r", QByteArray(1, '\x01'), {} };
    entries["reset relays"] = { QByteArray("\x2C\xFE", 2) + c + '\x01', None, NoContext, "", {}, {} };
    entries["erase control-module flash sector"] = { QByteArray("\x15\x01", 2), None, NoContext, "", {}, {} };
    // 0x38 is 56, the number of data bytes that follow the address. With the command, four address
    // bytes, the count and the last byte, the request comes to 1 + 4 + 1 + 56 + 1 = 63 bytes,
    // exactly one report's payload.
    QByteArray flashWrite = QByteArray(1, '\x13') + be32(0x08008000) + '\x38' + QByteArray(56, '\x11');
    flashWrite.append('\xFF');
    // No reply tells when the write is done, so the check polls the flash. Address 0x08008000 is
    // found at offset 0x8000 of the simulated flash, and the byte after the data must read 0xFF.
    entries["write control-module flash"]
        = { flashWrite, CmParam | ReadAfter | Livedata, NoContext, "", {}, [](const SimControlUnit& u) {
               QTRY_COMPARE(u.flash().mid(0x8000, 56), QByteArray(56, '\x11'));
               QCOMPARE(static_cast<quint8>(u.flash().at(0x8000 + 56)), 0xFF);
           } };
    // The first word packs 24, 5 and 15 from bit 26, 22 and 17 upwards, giving 61 5E 00 00; the
    // second packs 23, 11 and 30 into 2F 7E. The two names are filled with zeros to 20 bytes each,
    // so a changed name must keep to that width.
    QByteArray cmInfo = QByteArray("\x01\x04", 2) + be32((24 << 26) | (5 << 22) | (15 << 17)) + '\x23' + '\x05'
        + be16((23 << 9) | (11 << 5) | 30) + QByteArray("PeltoSim").leftJustified(20, '\0')
        + QByteArray("simulated").leftJustified(20, '\0');
    entries["control-module information"]
        = { QByteArray("\x04\x00\x00\x00\x00", 5), CmParam | ReadAfter, ResultOnly, "r", cmInfo, {} };
    // These bytes are written out instead of being read from the unit, so they must be kept in
    // step with the fixture by hand.
    entries["read system time"] = { QByteArray("\xF1\x01", 2) + c, ReadAfter, ResultOnly, "r",
        QByteArray("\x01\x09\x07\x0D\x05\x05\x18\x07", 8), {} };
    const QByteArray time("\x01\x02\x03\x04\x05\x19\x87", 7);
    entries["set system time"] = { QByteArray("\xF1\x02", 2) + c + time, None, ResultOnly, "r", QByteArray(1, '\x01'),
        [time](const SimControlUnit& u) { QCOMPARE(u.unit(2).clock, time); } };
    const QByteArray maintenance = QByteArray(3, '\0') + QByteArray("\x0F\x05\x18\x03", 4) + QByteArray(61, '\0');
    // The bytes 0F 05 18 in the request are 15, 5 and 24, which the unit packs into one word as
    // (24 << 26) | (5 << 22) | (15 << 17). It must keep that word in its own state and also write
    // it to "srvtime" in its parameter file.
    entries["set maintenance date"] = { QByteArray("\xF1\x04", 2) + c + maintenance, None, ResultOnly, "r",
        QByteArray(1, '\x01'), [](const SimControlUnit& u) {
            QCOMPARE(u.unit(2).maintenanceWord, quint32((24u << 26) | (5u << 22) | (15u << 17)));
            const QJsonObject sc = QJsonDocument::fromJson(u.file(2, "sc.jsn")).object();
            QCOMPARE(sc.value("srvtime").toInt(), static_cast<int>((24u << 26) | (5u << 22) | (15u << 17)));
        } };
    entries["trigger event"]
        = { QByteArray("\xF1\x09", 2) + c + '\0' + '\x01' + be32(4) + be32(4), None, NoContext, "", {}, {} };
    entries["wink"] = { QByteArray("\xF1\x0A", 2) + c + '\x01', None, NoContext, "", {}, {} };
    return entries;
}

} // namespace

// QtTest runs the private slots in the order declared and calls a slot ending in _data first to
// get the rows of its namesake. The class has no fields: each test sets up its own unit or
// process, so none depends on what another one changed.
class tst_SimCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyRequestIsAnswered_data();
    void everyRequestIsAnswered();
    void requestLengthsFollowFromTheBytes();
    void fixtureDescribesTheInstallation();
    void fixtureHoldsWhatTheProgramWrites();
    void restartTakesTheParameterAddress_data();
    void restartTakesTheParameterAddress();
    void executableServesTheFixture();
};

// Makes one row per transport and name, 2 * 28 = 56 in all. The unit here serves only to build the
// names; each row loads its own later.
void tst_SimCatalogue::everyRequestIsAnswered_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("name");
    SimControlUnit unit;
    QVERIFY(unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/installation.json"));
    const QStringList names = catalogue(unit).keys();
    // Catches a name used twice, which would silently drop a row from the map. Adding a request to
    // the table means raising this number.
    QCOMPARE(names.size(), 28);
    for (const QString transport : { "tcp", "hid" }) {
        for (const QString& name : names) {
            QTest::newRow(qPrintable(transport + ": " + name)) << transport << name;
        }
    }
}

// Each row gets a new link and unit, so a format or restart in one row cannot disturb the next.
// The order matters: the fixture is loaded first, the expectations are taken from the untouched
// unit, and only then is the link opened and the request sent.
void tst_SimCatalogue::everyRequestIsAnswered()
{
    QFETCH(QString, transport);
    QFETCH(QString, name);
    SimLink link(transport == "tcp" ? SimLink::Tcp : SimLink::Hid, fastTimings());
    SimControlUnit& unit = link.unit();
    QString error;
    QVERIFY2(unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/installation.json", &error), qPrintable(error));
    // Keeps the simulated restart short, so the restart rows fit well within the timeouts below.
    unit.setRestartAwayMs(50);
    const Entry entry = catalogue(unit).value(name);
    QVERIFY(link.open());
    ITvConnection* connection = link.connection();

    SimCallbackRecorder recorder;
    // Rows without a context also pass two empty callbacks, the way a caller sends a request whose
    // answer it does not await.
    QObject* context = entry.callbacks == NoContext ? nullptr : &recorder;
    const bool result = entry.callbacks == ResultOnly || entry.callbacks == Both;
    const bool failure = entry.callbacks == ErrorOnly || entry.callbacks == Both;
    connection->writeCommand(entry.request, context, result ? recorder.result() : WriteResultCallback(),
        failure ? recorder.error() : ErrorResultCallback(), entry.flags & Checksum, entry.flags & PayloadLength,
        entry.flags & CmParam, entry.flags & ReadAfter, entry.flags & Restart, entry.flags & Livedata);

    // Waits for the exact bytes on the unit's side first, so a failure here points to sending and
    // a later one to the reply.
    QTRY_VERIFY_WITH_TIMEOUT(unit.receivedRequests().contains(entry.request), 5000);
    if (entry.expected.isEmpty()) {
        QTest::qWait(100);
        QCOMPARE(recorder.total(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(recorder.total(), 1, 10000);
        // Lingers after the first callback so that a second one would be counted: a request must
        // end in one result or one error, not both.
        QTest::qWait(50);
        QCOMPARE(recorder.total(), 1);
        if (entry.expected != "any") {
            QCOMPARE(recorder.order, entry.expected);
        }
        // For "any" rows the reply may sit in either list, so it is taken from whichever one was
        // filled.
        const QByteArray reply = recorder.results.isEmpty() ? recorder.errors.first() : recorder.results.first();
        QVERIFY2(reply.startsWith(entry.prefix),
            qPrintable(QString("reply %1, expected to start with %2")
                           .arg(QString(reply.toHex(' ')), QString(entry.prefix.toHex(' ')))));
    }
    // A failing QVERIFY or QCOMPARE inside the check returns from the lambda alone; the failure is
    // recorded and the link is still closed below.
    if (entry.check) {
        entry.check(unit);
    }
    QVERIFY(link.close());
}

// Feeds the requests as one stream of reports, each an 0x02 byte and up to 63 bytes of request.
// Nothing in the stream marks where a request ends, so the unit has to work out the length from
// the bytes themselves. The 139-byte firmware block, for example, goes in as pieces of 63, 63 and
// 13 bytes.
void tst_SimCatalogue::requestLengthsFollowFromTheBytes()
{
    // A stream cut at every possible place reassembles into the same requests.
    SimControlUnit reference;
    QVERIFY(reference.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/installation.json"));
    const QMap<QString, Entry> entries = catalogue(reference);
    QByteArray stream;
    QList<QByteArray> requests;
    for (const Entry& entry : entries) {
        if (entry.request.at(0) == '\x23' || entry.request.at(0) == '\x25'
            || entry.request.startsWith(QByteArray("\xF1\x23", 2))) {
            continue; // these change what the unit answers afterwards
        }
        requests.append(entry.request);
        for (int offset = 0; offset < entry.request.size(); offset += 63) {
            stream.append('\x02');
            stream.append(entry.request.mid(offset, 63));
        }
    }
    // A cut of 1 delivers single bytes and 64 is the size of a full report; 7 and 100 split
    // reports or join parts of several. Each cut starts with a new unit, so its list of received
    // requests begins empty.
    for (int cut : { 1, 7, 64, 100 }) {
        SimControlUnit unit;
        QVERIFY(unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/installation.json"));
        for (int offset = 0; offset < stream.size(); offset += cut) {
            unit.receiveStream(stream.mid(offset, cut));
        }
        QCOMPARE(unit.receivedRequests(), requests);
    }
}

// Pins the facts about the installation that the other tests rely on, such as unit 1 being the
// connected one and the last address being 4.
void tst_SimCatalogue::fixtureDescribesTheInstallation()
{
    SimControlUnit unit;
    QVERIFY(unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/installation.json"));
    QCOMPARE(unit.ownCanId(), 1);
    QCOMPARE(unit.lastCanAddress(), 4);
    for (int canId : { 1, 2, 3, 4 }) {
        const QJsonObject sc = QJsonDocument::fromJson(unit.file(canId, "sc.jsn")).object();
        QCOMPARE(sc.value("canadr").toInt(), canId);
        QVERIFY(unit.hasFile(canId, "meta.txt"));
        // The power module, the control module and two more.
        QCOMPARE(unit.unit(canId).modules.size(), 4);
    }
    // CAN id 0 addresses the connected unit.
    QCOMPARE(unit.file(0, "sc.jsn"), unit.file(1, "sc.jsn"));
    // The patch number is a signed byte: 0xC8 on the wire is -56 here, not 200.
    QCOMPARE(unit.module(1, 2).firmwarePatch, qint8(-56));
    QString error;
    // A fixture without content must be refused with a message, not accepted as an empty
    // installation.
    QVERIFY(!unit.loadFixture(QJsonObject(), &error));
    QVERIFY(!error.isEmpty());
}

// The units' files are the ones the program writes: each parameter file is the program's own for the modules its
// document lists, every "modconf" row is one the program reads, and each document reads as a configuration of its
// unit. Unit 4 is the exception kept on purpose: its document lists no modules while its parameters list some.
void tst_SimCatalogue::fixtureHoldsWhatTheProgramWrites()
{
    QFile file(PELTO_TEST_DATA_DIR "/sim/installation.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray units = QJsonDocument::fromJson(file.readAll()).object().value("units").toArray();
    QCOMPARE(units.size(), 4);
    for (const QJsonValue& value : units) {
        const QJsonObject unit = value.toObject();
        const int canId = unit.value("canId").toInt();
        const QJsonObject files = unit.value("files").toObject();
        const QVariantMap parameters = files.value("sc.jsn").toObject().toVariantMap();
        const QVariantMap document = files.value("meta.txt").toObject().toVariantMap();
        QVERIFY2(Configuration::isConfigurationMap(document), qPrintable(QString::number(canId)));
        QCOMPARE(document.value("cId").toInt(), canId);
        const QVector<int> types = ModuleManager::getModuleTypesFromCmParams(parameters);
        // Every row is read: the control unit and the power module's place, then one type per row.
        QCOMPARE(types.size(), 2 + parameters.value("modconf").toList().size());
        // Makes sure there is at least one "modconf" row, for unit 4 too, so the comparison of
        // types below is not between empty lists.
        QVERIFY(types.size() > 2);

        // Configuration is not handed these managers, yet the loaded modules are read back from
        // the registry, so they have to exist before loadFromMap(). Building new ones for each
        // unit keeps one unit's modules apart from the next unit's.
        BatteryPacks packs(nullptr);
        ModuleManager registry(nullptr);
        // The bus data-point entries of the parameter file come from the data-point registry.
        DataPointManager points(nullptr);
        Configuration read;
        read.loadFromMap(document);
        QVERIFY(read.isLoaded());
        const QVector<QSharedPointer<StandardModuleModel>> modules = registry.getModules(static_cast<char>(canId));
        if (canId == 4) {
            QVERIFY(modules.isEmpty());
            continue;
        }
        QVector<int> documentTypes;
        for (const auto& module : modules) {
            documentTypes << module->getType();
        }
        QCOMPARE(documentTypes, types);
        // Writes the parameter file anew from the loaded modules, with the number of units as the
        // last address, to compare it with the stored one.
        const QJsonObject written
            = QJsonDocument::fromJson(ModuleManager::buildCmParamsJson(modules, static_cast<char>(canId),
                                          static_cast<char>(units.size()), static_cast<char>(canId)))
                  .object();
        const QJsonObject stored = files.value("sc.jsn").toObject();
        // Takes the keys of both objects. A key that only one side has reads as undefined on the
        // other and fails the comparison, so missing and surplus keys are both found.
        QStringList keys = written.keys() + stored.keys();
        keys.removeDuplicates();
        for (const QString& key : qAsConst(keys)) {
            QVERIFY2(written.value(key) == stored.value(key),
                qPrintable(QStringLiteral("unit %1 %2: %3 written, %4 stored")
                               .arg(canId)
                               .arg(key, QString(QJsonDocument(QJsonObject { { key, written.value(key) } }).toJson()),
                                   QString(QJsonDocument(QJsonObject { { key, stored.value(key) } }).toJson()))));
        }
    }
    // The packs were local to the loop and are destroyed by now, so the instance is cleared to
    // leave no pointer to them for later code.
    BatteryPacks::setInstance(nullptr);
}

// The rows cover an address taken over, one left at 0, one refused and one kept. In the refused
// row the unit ignores "canmcnt" as well: 2 is written, but the last address stays 4.
void tst_SimCatalogue::restartTakesTheParameterAddress_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("address"); // the "canadr" written to the connected unit's parameter file
    QTest::addColumn<int>("last"); // the "canmcnt" written beside it
    QTest::addColumn<int>("ownCanId"); // the CAN id it answers as after its restart
    QTest::addColumn<int>("lastCanAddress");
    QTest::newRow("a new unit given address 1 of 2") << "single-unit.json" << 1 << 2 << 1 << 2;
    QTest::newRow("a new unit left at 0") << "single-unit.json" << 0 << 0 << 0 << 0;
    // Another unit of the installation answers to that address already: the unit keeps its own.
    QTest::newRow("an address the bus has") << "installation.json" << 2 << 2 << 1 << 4;
    // The unit keeps its address in an installation that grew by a unit: it takes the new last address.
    QTest::newRow("its own address, one unit more") << "single-unit-can2.json" << 2 << 3 << 2 << 3;
}

// A real unit comes back from its restart under the address its parameter file names; the commissioning tool gives
// each new unit its address that way and then writes to it under that address.
void tst_SimCatalogue::restartTakesTheParameterAddress()
{
    QFETCH(QString, fixture);
    QFETCH(int, address);
    QFETCH(int, last);
    QFETCH(int, ownCanId);
    QFETCH(int, lastCanAddress);
    SimControlUnit unit;
    QVERIFY(unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/" + fixture));
    QJsonObject parameters = QJsonDocument::fromJson(unit.file(0, "sc.jsn")).object();
    parameters.insert("canadr", address);
    parameters.insert("canmcnt", last);
    const QByteArray written = QJsonDocument(parameters).toJson(QJsonDocument::Compact);
    unit.setFile(0, "sc.jsn", written);
    // Has to be read before the restart, which may change it; the last check needs the old
    // address.
    const int before = unit.ownCanId();

    const SimOutcome restart = unit.receivePacket(QByteArray("\x23\x00", 2));
    QVERIFY(restart.awayMs >= 0);
    QCOMPARE(unit.ownCanId(), ownCanId);
    QCOMPARE(unit.lastCanAddress(), lastCanAddress);
    // The unit keeps its files and is reached under its address and as the connected unit.
    QCOMPARE(unit.file(ownCanId, "sc.jsn"), written);
    QCOMPARE(unit.file(0, "sc.jsn"), written);
    QCOMPARE(unit.unit(ownCanId).canId, ownCanId);
    // After a move, the old address must no longer lead to the files. Address 0 is left out
    // because it still reaches the connected unit whatever its own address is, as in a move from 0
    // to 1.
    if (ownCanId != before && before != 0) {
        QVERIFY(!unit.hasFile(before, "sc.jsn"));
    }
}

// Runs the simulator as its own process and talks to it over TCP, which also covers its command
// line and its start message.
void tst_SimCatalogue::executableServesTheFixture()
{
    quint16 port = 0;
    {
        // Port 0 lets the system pick a free port. The inner scope closes the probe again, so that
        // the simulator can listen on that port.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(PELTO_BINARY_DIR "/tests/sim/pelto-sim",
        { PELTO_TEST_DATA_DIR "/sim/installation.json", QString::number(port) });
    QVERIFY(sim.waitForStarted(5000));
    QByteArray output;
    // The output may arrive in pieces, so each poll appends what is new and searches the whole
    // text. Connecting before this message could find nobody listening.
    QTRY_VERIFY_WITH_TIMEOUT((output += sim.readAllStandardOutput()).contains("listening on 127.0.0.1"), 10000);

    auto connection = std::make_unique<TcpConnection>("127.0.0.1", port, nullptr, fastTimings());
    QSignalSpy connected(connection.get(), &ITvConnection::isConnected);
    QVERIFY(connected.wait(5000));
    QVERIFY(connected.first().first().toBool());
    SimCallbackRecorder recorder;
    // The two true arguments stand in the places of CmParam and ReadAfter, the same flags as in
    // the "control-module information" row.
    connection->writeCommand(QByteArray("\x04\x00\x00\x00\x00", 5), &recorder, recorder.result(), recorder.error(),
        false, false, true, true, false, false);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.total(), 1, 10000);
    QCOMPARE(recorder.order, QString("r"));
    QVERIFY(recorder.results.first().startsWith(QByteArray("\x01\x04", 2)));
    // The connection goes first, while the simulator is still running, so it closes against a live
    // peer. The process is then killed and waited for, and the count of workers must fall to 0,
    // which shows that the connection left none behind.
    connection.reset();
    sim.kill();
    sim.waitForFinished(5000);
    QTRY_COMPARE(TcpConnectionWorker::instances(), 0);
}

// The tests need an event loop but no windows, so a guiless main is enough. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_SimCatalogue)
#include "tst_SimCatalogue.moc"
