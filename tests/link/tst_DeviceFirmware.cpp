#include "DeviceTestSupport.h"
#include "FirmwareDeviceRig.h"
#include "SimControlUnit.h"
#include "SimFirmwareImages.h"
#include "SimHidApi.h"
#include "SimLink.h"
#include "SimScriptedConnection.h"
#include "link/Device.h"
#include "managers/FirmwareManager.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

namespace {

using namespace DeviceTestSupport;

// A firmware update sends the image block by block and restarts the unit: it gets more time than other chains. The
// waits end as soon as the update ends either way, and the limit stays just above the device's own stall limit
// (maxProcessPolls polls of the scaled process interval), so a broken transfer fails its test within seconds instead
// of running the suite into CTest's time-out.
const int updateTimeoutMs = 20000;
const int regionOffset = 0x8000;

using SimFirmwareImages::controlModuleImage;
using SimFirmwareImages::firmwareBytes;
using SimFirmwareImages::intelHex;

quint16 be16(const QByteArray& bytes, int at)
{
    return static_cast<quint16>((static_cast<quint8>(bytes.at(at)) << 8) | static_cast<quint8>(bytes.at(at + 1)));
}

quint16 sum16(const QByteArray& bytes)
{
    quint16 sum = 0;
    for (char c : bytes) {
        sum = static_cast<quint16>(sum + static_cast<quint8>(c));
    }
    return sum;
}

// A simulated unit over USB HID with a device and a firmware store on top; the device's reports in order.
struct Rig : FirmwareDeviceRig
{
    explicit Rig(SimLink::Kind kind = SimLink::Hid, const LinkTimings& timings = SimLink::fastTimings())
        : FirmwareDeviceRig(kind, timings)
    {
    }

    ~Rig() { device.reset(); }

    bool open()
    {
        if (!openWithStore()) {
            return false;
        }
        recordEvents(device.get(), events, &eventValues);
        QObject::connect(device.get(), &Device::restartSignal, [this]() { events << "restartSignal"; });
        QObject::connect(device.get(), &Device::updateNotSupported, [this]() { events << "updateNotSupported"; });
        QObject::connect(device.get(), &Device::connectionError, [this]() { events << "connectionError"; });
        QObject::connect(device.get(), &Device::operationFailed,
            [this](Device::Operation operation, const QString&) { failures << operation; });
        return true;
    }

    // Waits until the running update or restart has ended, with success or without; true for the restart.
    bool waitForRestart()
    {
        const int failed = failures.size();
        return QTest::qWaitFor(
                   [&]() { return events.contains("restartSignal") || failures.size() > failed; }, updateTimeoutMs)
            && events.contains("restartSignal");
    }

    // Takes an image (also a generated placeholder) out of the store.
    void unload(FirmwareManager::Type type) { manager->loadFirmware(type, dir.filePath("missing")); }

    // Requests since the start, probes left out, repeats included.
    QList<QByteArray> requests() { return SimDeviceRig::requests(false); }

    QList<QByteArray> requestsStartingWith(const QByteArray& head)
    {
        QList<QByteArray> result;
        for (const QByteArray& r : requests()) {
            if (r.startsWith(head)) {
                result << r;
            }
        }
        return result;
    }

    QStringList events;
    QVariantList eventValues;
    QList<Device::Operation> failures;
};

const QString finished = QStringLiteral("event %1").arg(static_cast<int>(TvEvents::FIRMWARE_UPDATE_FINISHED));

// How the unit acknowledges the pieces of the control-module flash, the bootloader parameter and the module blocks.
enum Acknowledgement
{
    Acknowledged,
    EmptyAnswers, // carried out, answered with status 0 (the transport hands over nothing)
    NoAnswers // carried out, not answered at all
};

// Makes the unit acknowledge every request that begins with one of heads as acknowledgement says.
void acknowledge(SimControlUnit& unit, Acknowledgement acknowledgement, const QList<QByteArray>& heads)
{
    if (acknowledgement == Acknowledged) {
        return;
    }
    for (const QByteArray& head : heads) {
        SimFault fault;
        fault.kind = acknowledgement == EmptyAnswers ? SimFault::ErrorStatus : SimFault::TakenWithoutAnswer;
        fault.match = head;
        fault.times = -1;
        unit.addFault(fault);
    }
}

} // namespace

class tst_DeviceFirmware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void requestBytes();
    void controlModuleUpdate_data();
    void controlModuleUpdate();
    void moduleUpdate_data();
    void moduleUpdate();
    void refusedBeforeAnythingIsSent_data();
    void refusedBeforeAnythingIsSent();
    void failedTransferIsNoSuccess_data();
    void failedTransferIsNoSuccess();
    void refusedPieceFailsTheFlash_data();
    void refusedPieceFailsTheFlash();
    void refusedModuleBlockFailsTheUpdate_data();
    void refusedModuleBlockFailsTheUpdate();
    void silenceAfterTheLineBrokeIsAFailure();
    void quietUnitCostsNoSilencePerPiece_data();
    void quietUnitCostsNoSilencePerPiece();
    void imageOfRealSizeIsSentWhole_data();
    void imageOfRealSizeIsSentWhole();
    void notSupportedOverTcp();
};

void tst_DeviceFirmware::requestBytes()
{
    // The block sum covers module id, type, page and data.
    const QByteArray block = Device::moduleBlock(3, 7, 0, QByteArray());
    QCOMPARE(block.size(), 132);
    QCOMPARE(block.left(4), QByteArray("\x03\x07\x00\x00", 4));
    QCOMPARE(block.mid(4), QByteArray(128, '\xFF'));
    const QByteArray request = Device::moduleBlockRequest(0, block);
    QCOMPARE(request.size(), 139);
    QCOMPARE(request.left(7), QByteArray("\x2C\x0B\x00\x00\x84\x7F\x8A", 7));
    QCOMPARE(request.mid(7), block);

    // A short last piece is padded with 0xFF up to the 63 bytes of the request.
    const QByteArray piece = firmwareBytes(44, 1);
    const QByteArray write = Device::flashWriteRequest(0x08008038, piece);
    QCOMPARE(write.size(), 63);
    QCOMPARE(write.left(6), QByteArray("\x13\x08\x00\x80\x38\x2C", 6));
    QCOMPARE(write.mid(6, 44), piece);
    QCOMPARE(write.mid(50), QByteArray(13, '\xFF'));

    // Page numbers above 255 use both bytes.
    QCOMPARE(Device::moduleBlock(1, 8, 2048, QByteArray("\x01", 1)).left(5), QByteArray("\x01\x08\x08\x00\x01", 5));
}

void tst_DeviceFirmware::controlModuleUpdate_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QList<quint32>>("writtenAddresses");
    QTest::addColumn<int>("acknowledgement");
    QTest::addColumn<bool>("updated");

    // Images too short to carry a version are written all the same, but the update cannot be proven: the unit
    // does not report the image's version afterwards.
    const quint32 start = 0x08008000;
    QTest::newRow("100 bytes: a full and a short piece")
        << firmwareBytes(100, 3) << QList<quint32> { start, start + 56 } << int(Acknowledged) << false;
    QByteArray gap = firmwareBytes(56 * 4, 5);
    gap.replace(56, 56, QByteArray(56, '\xFF'));
    gap.replace(56 * 3, 56, QByteArray(56, '\xFF'));
    QTest::newRow("erased pieces are not sent")
        << gap << QList<quint32> { start, start + 2 * 56 } << int(Acknowledged) << false;
    QTest::newRow("exactly one piece") << firmwareBytes(56, 9) << QList<quint32> { start } << int(Acknowledged)
                                       << false;
    QList<quint32> eleven;
    for (quint32 piece = 0; piece < 11; ++piece) {
        eleven << start + 56 * piece;
    }
    const QByteArray versioned = controlModuleImage(600, 4);
    QTest::newRow("image with its version, acknowledged") << versioned << eleven << int(Acknowledged) << true;
    QTest::newRow("image with its version, no acknowledgements") << versioned << eleven << int(NoAnswers) << true;
}

void tst_DeviceFirmware::controlModuleUpdate()
{
    QFETCH(QByteArray, image);
    QFETCH(QList<quint32>, writtenAddresses);
    QFETCH(int, acknowledgement);
    QFETCH(bool, updated);

    Rig rig;
    QVERIFY(rig.open());
    QVERIFY(rig.load(FirmwareManager::KLV5200_CM_FLASH, image));
    acknowledge(rig.link.unit(), static_cast<Acknowledgement>(acknowledgement), { QByteArray(1, '\x13') });
    QObject::connect(
        rig.link.connection(), &ITvConnection::requestQueueEmptied, rig.device.get(), &Device::onRequestQueueEmptied);

    rig.device->updateFirmware(StandardModuleModel::CM, 0, 66);
    QVERIFY(rig.waitForRestart());

    // The flash holds the image from the region's start, 0xFF everywhere else.
    const QByteArray flash = rig.link.unit().flash();
    QByteArray expected(flash.size(), '\xFF');
    expected.replace(regionOffset, image.size(), image);
    QCOMPARE(flash, expected);

    // Sectors 1 to 5 are erased first, then only pieces holding data are written.
    QList<QByteArray> erases = rig.requestsStartingWith("\x15");
    QCOMPARE(erases, (QList<QByteArray> { "\x15\x01", "\x15\x02", "\x15\x03", "\x15\x04", "\x15\x05" }));
    QList<quint32> addresses;
    for (const QByteArray& write : rig.requestsStartingWith("\x13")) {
        QCOMPARE(write.size(), 63);
        addresses << ((quint32(quint8(write[1])) << 24) | (quint32(quint8(write[2])) << 16)
            | (quint32(quint8(write[3])) << 8) | quint8(write[4]));
    }
    QCOMPARE(addresses, writtenAddresses);
    const QList<QByteArray> all = rig.requests();
    QVERIFY(all.indexOf(QByteArray("\x15\x05")) < all.indexOf(rig.requestsStartingWith("\x13").first()));
    // After the restart the unit is asked for its firmware version.
    QCOMPARE(all.mid(all.indexOf(QByteArray("\x23\x00", 2))),
        (QList<QByteArray> { QByteArray("\x23\x00", 2), QByteArray("\x04\x00\x00\x00\x00", 5) }));

    QCOMPARE(rig.statuses,
        (QStringList { "#GetNewFirmware", "#JumpToBootloader", "A #CM+ in bootloader. Reconnecting ... ",
            "#FlashControlModule", "#EraseFlash", "#WriteNewFlash", "#processing", "#WriteNewFlashFinished",
            "#handleSuccessfulFlash", "#RestartConnectedDevice",
            updated ? "#FinishedFalshing" : "#FirmwareNotUpdated" }));
    if (updated) {
        QCOMPARE(rig.events, (QStringList { finished, "restartSignal" }));
        QCOMPARE(rig.eventValues.first().toList(), (QVariantList { 22, 0, 66 }));
        QVERIFY(rig.failures.isEmpty());
    } else {
        QCOMPARE(rig.events, QStringList { "restartSignal" });
        QCOMPARE(rig.failures, QList<Device::Operation> { Device::Operation::Firmware });
    }
    QVERIFY(!rig.device->isUpdatingFirmware());
    QVERIFY(!rig.device->isBusy());
    QVERIFY(!rig.link.unit().bootloaderMode());
}

void tst_DeviceFirmware::moduleUpdate_data()
{
    QTest::addColumn<int>("programBytes");
    QTest::addColumn<int>("eepromBytes");
    QTest::addColumn<int>("canId");
    QTest::addColumn<int>("acknowledgement");

    QTest::newRow("three pages and one EEPROM page of 119 bytes") << 300 << 119 << 0 << int(Acknowledged);
    QTest::newRow("whole program of 224 pages, two EEPROM pages") << 28672 << 256 << 0 << int(Acknowledged);
    QTest::newRow("program only") << 128 << 0 << 0 << int(Acknowledged);
    // A module on another unit of the installation is reached through that unit.
    QTest::newRow("module on unit 2") << 300 << 119 << 2 << int(Acknowledged);
    // A block answered with status 0 is refused (refusedModuleBlockFailsTheUpdate); the bootloader parameter's
    // status 0 still moves on.
    QTest::newRow("bootloader parameter answered with status 0") << 300 << 119 << 0 << int(EmptyAnswers);
    QTest::newRow("no acknowledgements") << 300 << 119 << 0 << int(NoAnswers);
}

void tst_DeviceFirmware::moduleUpdate()
{
    QFETCH(int, programBytes);
    QFETCH(int, eepromBytes);
    QFETCH(int, canId);
    QFETCH(int, acknowledgement);

    Rig rig;
    QVERIFY(rig.open());
    const char moduleId = 3;
    SimModule simModule;
    simModule.moduleId = moduleId;
    simModule.type = StandardModuleModel::IMK;
    // A single unit, or an installation of units 1 and 2 reached through unit 1.
    rig.link.unit().setInstallation(canId == 0 ? 0 : 1, canId == 0 ? 0 : 2);
    SimUnit unit;
    unit.canId = canId;
    unit.modules.insert(moduleId, simModule);
    rig.link.unit().setUnit(unit);
    QList<QByteArray> heads { QByteArray("\x2C\x05", 2) };
    if (acknowledgement != EmptyAnswers) {
        heads << QByteArray("\x2C\x0B", 2);
    }
    acknowledge(rig.link.unit(), static_cast<Acknowledgement>(acknowledgement), heads);
    QVERIFY(rig.load(FirmwareManager::KLV5200_IMK_FLASH, intelHex(firmwareBytes(programBytes, 11))));
    if (eepromBytes > 0) {
        QVERIFY(rig.load(FirmwareManager::KLV5200_IMK_EEP, intelHex(firmwareBytes(eepromBytes, 13))));
    } else {
        rig.unload(FirmwareManager::KLV5200_IMK_EEP);
    }
    const QByteArray program = rig.manager->getFirmwareImage(FirmwareManager::KLV5200_IMK_FLASH)
                                   .left(rig.manager->getFirmwareLength(FirmwareManager::KLV5200_IMK_FLASH));
    const QByteArray eeprom = rig.manager->getFirmwareImage(FirmwareManager::KLV5200_IMK_EEP)
                                  .left(rig.manager->getFirmwareLength(FirmwareManager::KLV5200_IMK_EEP));
    const int programPages = (program.size() + 127) / 128;
    const int eepromPages = (eeprom.size() + 127) / 128;

    rig.device->updateFirmware(StandardModuleModel::IMK, canId, moduleId);
    QVERIFY(rig.waitForRestart());

    // Start, bootloader parameter, page 0 cleared, program pages downwards, EEPROM pages downwards, end marker,
    // module restart, restart of the connected unit.
    QList<QByteArray> requests = rig.requests();
    const char unitId = static_cast<char>(canId);
    QCOMPARE(requests.takeFirst(), QByteArray("\x2C\x0D", 2) + unitId);
    QCOMPARE(requests.takeFirst(), QByteArray("\x2C\x05", 2) + unitId + QByteArray("\x03\x00\x65\x80\x00", 5));
    QList<int> pages;
    while (!requests.isEmpty() && requests.first().startsWith("\x2C\x0B")) {
        const QByteArray request = requests.takeFirst();
        QCOMPARE(request.size(), 139);
        const QByteArray block = request.mid(7);
        QCOMPARE(be16(request, 5), sum16(block));
        QCOMPARE(block.at(0), moduleId);
        QCOMPARE(block.at(1), char(StandardModuleModel::IMK));
        pages << be16(block, 2);
    }
    QList<int> expectedPages { 0 };
    for (int p = programPages - 1; p >= 0; --p) {
        expectedPages << p;
    }
    for (int p = eepromPages - 1; p >= 0; --p) {
        expectedPages << 2032 + p;
    }
    expectedPages << 2048;
    QCOMPARE(pages, expectedPages);
    // The module restarts, then the connected unit; once it is back the module is asked for its version.
    QCOMPARE(requests,
        (QList<QByteArray> { QByteArray("\x2C\x0F", 2) + unitId, QByteArray("\x23\x00", 2),
            QByteArray("\x2C\x07", 2) + unitId + char(moduleId) }));

    // Every block was accepted with its sum; the pages hold the images, 0xFF beyond their ends.
    const SimModule stored = rig.link.unit().module(canId, moduleId);
    for (int p = 0; p < programPages; ++p) {
        QCOMPARE(stored.pages.value(p), program.mid(p * 128, 128).leftJustified(128, '\xFF'));
    }
    for (int p = 0; p < eepromPages; ++p) {
        QCOMPARE(stored.pages.value(2032 + p), eeprom.mid(p * 128, 128).leftJustified(128, '\xFF'));
    }
    QCOMPARE(stored.pages.value(2048), QByteArray(128, '\xFF'));
    if (eepromPages > 0) {
        const int used = eeprom.size() - (eepromPages - 1) * 128;
        QCOMPARE(stored.pages.value(2032).mid(used), QByteArray(128 - used, '\xFF'));
    }
    QCOMPARE(stored.restarts, 1);

    QCOMPARE(rig.statuses.mid(0, 4),
        (QStringList { "#GetNewFirmware #ModuleId 3", "#FlashIMK", "#JumpToBootloader #ModuleId 3",
            "#OveridePage0 #ModuleId 3" }));
    QVERIFY(rig.statuses.contains("#FlashFile"));
    QCOMPARE(rig.statuses.contains("#EEPFile"), eepromBytes > 0);
    QVERIFY(rig.statuses.contains("#ProcessedFirmwareUpdate"));
    QVERIFY(rig.statuses.contains("#RestartModule"));
    QCOMPARE(rig.events, (QStringList { finished, "restartSignal" }));
    QCOMPARE(rig.eventValues.first().toList(), (QVariantList { 7, canId, 3 }));
    QVERIFY(rig.failures.isEmpty());
    QVERIFY(!rig.device->isBusy());
}

void tst_DeviceFirmware::refusedBeforeAnythingIsSent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("hexProgram");
    QTest::addColumn<QString>("expectedStatus");

    // The store of a fresh firmware manager holds the placeholder images the build generates.
    QTest::newRow("placeholder control-module image")
        << int(StandardModuleModel::CM) << QByteArray() << "#FirmwareIsPlaceholder";
    QTest::newRow("placeholder module image")
        << int(StandardModuleModel::IMK) << QByteArray() << "#FirmwareIsPlaceholder";
    QTest::newRow("program beyond page 223")
        << int(StandardModuleModel::IMK) << intelHex(firmwareBytes(28673, 2)) << "#FirmwareTooLarge";
    QTest::newRow("no image for the module type")
        << int(StandardModuleModel::DM) << QByteArray() << "#FirmwareFlashError #ModuleId 3";
}

void tst_DeviceFirmware::refusedBeforeAnythingIsSent()
{
    QFETCH(int, type);
    QFETCH(QByteArray, hexProgram);
    QFETCH(QString, expectedStatus);

    Rig rig;
    QVERIFY(rig.open());
    if (!hexProgram.isEmpty()) {
        QVERIFY(rig.load(FirmwareManager::KLV5200_IMK_FLASH, hexProgram));
    }
    rig.device->updateFirmware(static_cast<StandardModuleModel::ModuleType>(type), 0, 3);
    QTest::qWait(3 * rig.link.timings().monitorIntervalMs);

    QCOMPARE(rig.statuses, QStringList { expectedStatus });
    QVERIFY(rig.requests().isEmpty());
    QVERIFY(rig.events.isEmpty());
    QVERIFY(!rig.device->isBusy());
}

void tst_DeviceFirmware::failedTransferIsNoSuccess_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("match"); // requests the unit drops without carrying them out
    QTest::addColumn<QString>("failureStatus");

    QTest::newRow("control-module pieces not taken")
        << int(StandardModuleModel::CM) << QByteArray("\x13") << "#FirmwareNotUpdated";
    QTest::newRow("control module silent after its restart")
        << int(StandardModuleModel::CM) << QByteArray("\x04") << "#FirmwareNotUpdated";
    QTest::newRow("module blocks not taken")
        << int(StandardModuleModel::IMK) << QByteArray("\x2C\x0B") << "#FirmwareNotUpdated #ModuleId 3";
    QTest::newRow("module not restarted")
        << int(StandardModuleModel::IMK) << QByteArray("\x2C\x0F") << "#FirmwareNotUpdated #ModuleId 3";
}

// Pieces and blocks need no acknowledgement, so an update whose transfer went wrong runs to its end; the version the
// module reports afterwards shows that it did not take the image, and nothing reports success.
void tst_DeviceFirmware::failedTransferIsNoSuccess()
{
    QFETCH(int, type);
    QFETCH(QByteArray, match);
    QFETCH(QString, failureStatus);

    Rig rig;
    QVERIFY(rig.open());
    SimUnit unit;
    SimModule simModule;
    simModule.moduleId = 3;
    unit.modules.insert(3, simModule);
    rig.link.unit().setUnit(unit);
    QVERIFY(rig.load(FirmwareManager::KLV5200_CM_FLASH, controlModuleImage(600, 1)));
    QVERIFY(rig.load(FirmwareManager::KLV5200_IMK_FLASH, intelHex(firmwareBytes(400, 1))));
    rig.unload(FirmwareManager::KLV5200_IMK_EEP);
    SimFault fault;
    fault.kind = SimFault::NoAnswer;
    fault.match = match;
    fault.times = -1;
    rig.link.unit().addFault(fault);

    rig.device->updateFirmware(static_cast<StandardModuleModel::ModuleType>(type), 0, 3);
    QVERIFY(QTest::qWaitFor([&rig]() { return !rig.failures.isEmpty(); }, updateTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(rig.events.contains("restartSignal"), updateTimeoutMs);
    QVERIFY2(rig.statuses.contains(failureStatus), qPrintable(rig.statuses.join('|')));
    QTest::qWait(2 * rig.link.timings().monitorIntervalMs);

    QVERIFY(!rig.events.contains(finished));
    QVERIFY(!rig.statuses.contains("#FinishedFalshing"));
    QVERIFY(!rig.device->isUpdatingFirmware());
    QVERIFY(!rig.device->isBusy());
    // The failure is reported once, as the update's.
    QCOMPARE(rig.failures, QList<Device::Operation> { Device::Operation::Firmware });
    // A later restart does not report the failed update as finished.
    rig.link.unit().clearFaults();
    rig.link.unit().setBootloaderMode(false);
    QVERIFY(rig.device->restartConnectedDevice());
    QTRY_COMPARE_WITH_TIMEOUT(rig.events.count("restartSignal"), 2, updateTimeoutMs);
    QVERIFY(!rig.events.contains(finished));
    QCOMPARE(rig.failures.size(), 1);
}

void tst_DeviceFirmware::refusedPieceFailsTheFlash_data()
{
    // The pieces (counted from 1) of an 11-piece image that the unit answers with status 0, as a unit that does not
    // take them does; the simulated unit then leaves that piece of its flash as it was.
    QTest::addColumn<QList<int>>("refused");
    QTest::newRow("piece 3") << QList<int> { 3 };
    QTest::newRow("piece 10") << QList<int> { 10 };
    // Answered with status 0 while it takes them: the answer says no, and it is believed.
    QTest::newRow("every piece") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
}

// A piece whose answer is there and refuses it fails the flash at once: the unit is not restarted into an image it
// does not hold whole, and nothing reports the update finished. (A piece with no answer moves on, as the rows of
// controlModuleUpdate show.)
void tst_DeviceFirmware::refusedPieceFailsTheFlash()
{
    QFETCH(QList<int>, refused);

    Rig rig;
    QVERIFY(rig.open());
    const QByteArray image = controlModuleImage(600, 4);
    QVERIFY(rig.load(FirmwareManager::KLV5200_CM_FLASH, image));
    QObject::connect(
        rig.link.connection(), &ITvConnection::requestQueueEmptied, rig.device.get(), &Device::onRequestQueueEmptied);
    if (refused.size() == 11) {
        acknowledge(rig.link.unit(), EmptyAnswers, { QByteArray(1, '\x13') });
    } else {
        SimFault fault;
        fault.kind = SimFault::Refused;
        fault.match = QByteArray(1, '\x13');
        fault.skip = refused.first() - 1;
        rig.link.unit().addFault(fault);
    }

    rig.device->updateFirmware(StandardModuleModel::CM, 0, 66);
    QVERIFY(QTest::qWaitFor([&rig]() { return !rig.failures.isEmpty(); }, updateTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), updateTimeoutMs);
    QTest::qWait(rig.link.timings().cascadeDelayMs + 2 * rig.link.timings().monitorIntervalMs);

    QCOMPARE(rig.failures, QList<Device::Operation> { Device::Operation::Firmware });
    QVERIFY2(rig.statuses.contains("#FirmwareFlashError"), qPrintable(rig.statuses.join('|')));
    QVERIFY(!rig.statuses.contains("#FinishedFalshing"));
    QVERIFY(!rig.statuses.contains("#WriteNewFlashFinished"));
    QVERIFY(!rig.events.contains(finished));
    QVERIFY(!rig.events.contains("restartSignal"));
    // No restart into the flash, and no piece after the refused one (its answer was there when it was read).
    QVERIFY(!rig.requests().contains(QByteArray("\x23\x00", 2)));
    QCOMPARE(rig.requestsStartingWith("\x13").size(), refused.first());
    QVERIFY(!rig.device->isUpdatingFirmware());
    if (refused.size() == 1) {
        // The refused piece is not in the unit's flash.
        const int piece = refused.first() - 1;
        QVERIFY(rig.link.unit().flash().mid(regionOffset + 56 * piece, 56) != image.mid(56 * piece, 56));
    }
}

void tst_DeviceFirmware::refusedModuleBlockFailsTheUpdate_data()
{
    // The blocks of a module update of 3 program pages and 1 EEPROM page, in the order they are sent: page 0
    // cleared, pages 2, 1, 0, page 2032, the end marker 2048. The one the module answers with status 0 (counted from
    // 1).
    QTest::addColumn<int>("refusedBlock");
    QTest::newRow("page 0 cleared") << 1;
    QTest::newRow("middle program page") << 3;
    QTest::newRow("last program page") << 4;
    QTest::newRow("EEPROM page") << 5;
    QTest::newRow("end marker") << 6;
}

// A module block whose answer is there and refuses it fails the update as a refused control-module piece does: the
// module is not restarted, and nothing reports the update finished.
void tst_DeviceFirmware::refusedModuleBlockFailsTheUpdate()
{
    QFETCH(int, refusedBlock);

    Rig rig;
    QVERIFY(rig.open());
    SimUnit unit;
    SimModule simModule;
    simModule.moduleId = 3;
    simModule.type = StandardModuleModel::IMK;
    unit.modules.insert(3, simModule);
    rig.link.unit().setUnit(unit);
    QVERIFY(rig.load(FirmwareManager::KLV5200_IMK_FLASH, intelHex(firmwareBytes(300, 11))));
    QVERIFY(rig.load(FirmwareManager::KLV5200_IMK_EEP, intelHex(firmwareBytes(119, 13))));
    SimFault fault;
    fault.kind = SimFault::Refused;
    fault.match = QByteArray("\x2C\x0B", 2);
    fault.skip = refusedBlock - 1;
    rig.link.unit().addFault(fault);

    rig.device->updateFirmware(StandardModuleModel::IMK, 0, 3);
    QVERIFY(QTest::qWaitFor([&rig]() { return !rig.failures.isEmpty(); }, updateTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), updateTimeoutMs);
    QTest::qWait(rig.link.timings().cascadeDelayMs + 2 * rig.link.timings().monitorIntervalMs);

    QCOMPARE(rig.failures, QList<Device::Operation> { Device::Operation::Firmware });
    QVERIFY2(rig.statuses.contains("#FirmwareFlashError #ModuleId 3"), qPrintable(rig.statuses.join('|')));
    QVERIFY(!rig.statuses.contains("#FinishedFalshing"));
    QVERIFY(!rig.events.contains(finished));
    QVERIFY(!rig.events.contains("restartSignal"));
    // No block after the refused one, no module restart, no restart of the unit.
    QCOMPARE(rig.requestsStartingWith("\x2C\x0B").size(), refusedBlock);
    QVERIFY(rig.requestsStartingWith("\x2C\x0F").isEmpty());
    QVERIFY(!rig.requests().contains(QByteArray("\x23\x00", 2)));
    QCOMPARE(rig.link.unit().module(0, 3).restarts, 0);
    QVERIFY(!rig.device->isUpdatingFirmware());
}

// A unit need not acknowledge the pieces of the flash, but its silence after the line broke in the transfer is no sign
// that it took them: the line dropped at a sector's erase, which that sector may have missed, so whatever the unit
// holds under the new pieces, the version it reports afterwards cannot prove the image. The update fails at the first
// silent piece.
void tst_DeviceFirmware::silenceAfterTheLineBrokeIsAFailure()
{
    Rig rig;
    QVERIFY(rig.open());
    QVERIFY(rig.load(FirmwareManager::KLV5200_CM_FLASH, controlModuleImage(600, 4)));
    acknowledge(rig.link.unit(), NoAnswers, { QByteArray(1, '\x13') });
    SimFault cut; // the unit is back at once
    cut.kind = SimFault::DisconnectMidTransfer;
    cut.match = QByteArray(1, '\x15');
    cut.skip = 2;
    rig.link.unit().addFault(cut);
    QObject::connect(
        rig.link.connection(), &ITvConnection::requestQueueEmptied, rig.device.get(), &Device::onRequestQueueEmptied);

    rig.device->updateFirmware(StandardModuleModel::CM, 0, 66);
    QVERIFY(!rig.waitForRestart());
    QTest::qWait(2 * rig.link.timings().monitorIntervalMs);
    QCOMPARE(rig.failures, QList<Device::Operation> { Device::Operation::Firmware });
    QCOMPARE(rig.statuses.last(), QStringLiteral("#FirmwareFlashError"));
    QVERIFY(!rig.events.contains(finished));
    QVERIFY(!rig.events.contains("restartSignal"));
    QCOMPARE(rig.requestsStartingWith("\x13").size(), 1);
    QVERIFY(!rig.device->isUpdatingFirmware());
    QVERIFY(!rig.device->isBusy());
}

// A unit that acknowledges no piece of the flash leaves every piece's read to end on its time-out. No silence is owed
// for each of them before the next piece (a piece's answer only tells whether one came), but the version asked after
// the flash still gets its own answer, also when the acknowledgements come late.
void tst_DeviceFirmware::quietUnitCostsNoSilencePerPiece_data()
{
    QTest::addColumn<int>("acknowledgementDelay"); // in read time-outs; 0: none at all
    QTest::newRow("no acknowledgements") << 0;
    QTest::newRow("every acknowledgement after its read ended") << 2;
}

void tst_DeviceFirmware::quietUnitCostsNoSilencePerPiece()
{
    QFETCH(int, acknowledgementDelay);
    const QByteArray image = controlModuleImage(56 * 20, 4);
    // What the reads of an update that gets every acknowledgement wait for nothing, for comparison.
    const auto silentWait = [&](bool quiet, int& pieces) -> qint64 {
        Rig rig;
        if (!rig.open() || !rig.load(FirmwareManager::KLV5200_CM_FLASH, image)) {
            return -1;
        }
        if (quiet) {
            SimFault fault;
            fault.kind = acknowledgementDelay == 0 ? SimFault::TakenWithoutAnswer : SimFault::LateAnswer;
            fault.delayMs = acknowledgementDelay * rig.link.timings().liveDataReadTimeoutMs;
            fault.match = QByteArray(1, '\x13');
            fault.times = -1;
            rig.link.unit().addFault(fault);
        }
        QObject::connect(rig.link.connection(), &ITvConnection::requestQueueEmptied, rig.device.get(),
            &Device::onRequestQueueEmptied);
        const qint64 before = rig.link.hidApi()->silentWaitMs();
        rig.device->updateFirmware(StandardModuleModel::CM, 0, 66);
        if (!rig.waitForRestart() || !rig.events.contains(finished) || !rig.failures.isEmpty()) {
            qWarning() << "update failed:" << rig.statuses;
            return -1;
        }
        QByteArray expected(rig.link.unit().flash().size(), '\xFF');
        expected.replace(regionOffset, image.size(), image);
        if (rig.link.unit().flash() != expected) {
            return -1;
        }
        pieces = rig.requestsStartingWith("\x13").size();
        return rig.link.hidApi()->silentWaitMs() - before;
    };
    int pieces = 0;
    const qint64 acknowledged = silentWait(false, pieces);
    QVERIFY(acknowledged >= 0);
    QCOMPARE(pieces, 20);
    const qint64 quiet = silentWait(true, pieces);
    QVERIFY(quiet >= 0);
    QCOMPARE(pieces, 20);
    // Each piece's own read waits its time-out; a silence before every piece would double that.
    const qint64 readTimeout = SimLink::fastTimings().liveDataReadTimeoutMs;
    QVERIFY2(quiet - acknowledged <= (pieces + 3) * readTimeout,
        qPrintable(QStringLiteral("waited %1 ms more for %2 pieces").arg(quiet - acknowledged).arg(pieces)));
}

// The shipped control-module image fills the whole program region: 8778 pieces. Every one of them goes out before the
// unit is restarted, also to a unit that acknowledges none, and the processing limit never ends a transfer as if it
// had completed: a flash cut short fails without a restart and is never reported as finished, although the version
// the unit would report stands in the image's first pieces.
void tst_DeviceFirmware::imageOfRealSizeIsSentWhole_data()
{
    QTest::addColumn<int>("acknowledgement");
    QTest::addColumn<int>("processPollIntervalMs"); // -1: the scaled-down interval of the other tests
    QTest::addColumn<bool>("whole"); // the whole image can be sent before the processing limit

    QTest::newRow("no acknowledgements") << int(NoAnswers) << -1 << true;
    QTest::newRow("acknowledged") << int(Acknowledged) << -1 << true;
    // Polls as fast as the event loop runs: the limit comes after a few hundred of the 8778 pieces.
    QTest::newRow("processing limit before the last piece") << int(NoAnswers) << 0 << false;
}

void tst_DeviceFirmware::imageOfRealSizeIsSentWhole()
{
    QFETCH(int, acknowledgement);
    QFETCH(int, processPollIntervalMs);
    QFETCH(bool, whole);

    const int regionSize = 0x08080000 - 0x08008000;
    const QByteArray image = controlModuleImage(regionSize, 6);
    const int pieces = (regionSize + 55) / 56;
    QCOMPARE(pieces, 8778);
    LinkTimings timings = SimLink::fastTimings();
    if (processPollIntervalMs >= 0) {
        timings.processPollIntervalMs = processPollIntervalMs;
    }
    Rig rig(SimLink::Hid, timings);
    QVERIFY(rig.open());
    QVERIFY(rig.load(FirmwareManager::KLV5200_CM_FLASH, image));
    acknowledge(rig.link.unit(), static_cast<Acknowledgement>(acknowledgement), { QByteArray(1, '\x13') });
    QObject::connect(
        rig.link.connection(), &ITvConnection::requestQueueEmptied, rig.device.get(), &Device::onRequestQueueEmptied);

    rig.device->updateFirmware(StandardModuleModel::CM, 0, 66);
    // The pieces go out one event-loop turn after the other: the wait runs an event loop of its own, as the program
    // does, instead of one that sleeps between its turns.
    const int limitMs = Device::maxProcessPolls * rig.link.timings().processPollIntervalMs;
    const auto ended = [&]() { return rig.events.contains("restartSignal") || !rig.failures.isEmpty(); };
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&]() {
        if (ended()) {
            loop.quit();
        }
    });
    check.start(50);
    QTimer::singleShot(limitMs + updateTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY2(ended(), qPrintable(rig.statuses.join('|')));
    // Nothing more follows the end.
    QTest::qWait(2 * rig.link.timings().monitorIntervalMs);
    const int sent = rig.requestsStartingWith("\x13").size();
    const bool restartRequested = rig.requests().contains(QByteArray("\x23\x00", 2));
    if (whole) {
        QCOMPARE(sent, pieces);
        QByteArray expected(rig.link.unit().flash().size(), '\xFF');
        expected.replace(regionOffset, image.size(), image);
        QVERIFY(rig.link.unit().flash() == expected);
        QVERIFY(restartRequested);
        QCOMPARE(rig.events, (QStringList { finished, "restartSignal" }));
        QVERIFY(rig.failures.isEmpty());
        QCOMPARE(rig.statuses.last(), QStringLiteral("#FinishedFalshing"));
    } else {
        QVERIFY2(sent < pieces, qPrintable(QString::number(sent)));
        QVERIFY(!restartRequested);
        QVERIFY(!rig.events.contains(finished));
        QVERIFY(!rig.events.contains("restartSignal"));
        QVERIFY(!rig.statuses.contains("#WriteNewFlashFinished"));
        QVERIFY(!rig.statuses.contains("#FinishedFalshing"));
        QCOMPARE(rig.failures, QList<Device::Operation> { Device::Operation::Firmware });
        QCOMPARE(rig.statuses.last(), QStringLiteral("#FirmwareFlashError"));
        // The unit stays in its bootloader, with the partly written flash it is not started from.
        QVERIFY(rig.link.unit().bootloaderMode());
    }
    QVERIFY(!rig.device->isUpdatingFirmware());
    QVERIFY(!rig.device->isBusy());
}

void tst_DeviceFirmware::notSupportedOverTcp()
{
    Rig rig(SimLink::Tcp);
    QVERIFY(rig.open());
    QVERIFY(rig.load(FirmwareManager::KLV5200_CM_FLASH, firmwareBytes(300, 1)));

    rig.device->updateFirmware(StandardModuleModel::CM, 0, 66);
    QCOMPARE(rig.events, QStringList { "updateNotSupported" });
    QCOMPARE(rig.statuses, QStringList { "#FirmwareUpdateNotSupported" });
    QTest::qWait(3 * rig.link.timings().monitorIntervalMs);
    QVERIFY(rig.requests().isEmpty());
    QVERIFY(!rig.device->isBusy());

    // Nothing is left to be reported as a finished update at the next restart.
    QVERIFY(rig.device->restartConnectedDevice());
    QVERIFY(rig.waitForRestart());
    QCOMPARE(rig.events, (QStringList { "updateNotSupported", "restartSignal" }));

    // Without a connection nothing is tried at all.
    Device unconnected(nullptr, nullptr, rig.link.timings());
    QSignalSpy connectionError(&unconnected, &Device::connectionError);
    unconnected.updateFirmware(StandardModuleModel::CM, 0, 66);
    QCOMPARE(connectionError.count(), 1);
}

QTEST_GUILESS_MAIN(tst_DeviceFirmware)
#include "tst_DeviceFirmware.moc"
