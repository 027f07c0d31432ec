// The unit is restarted into what its flash, or a module, holds once the last piece has gone: the answer to the last
// piece of a control module's flash and to a module's end marker is awaited for the read time-out before that
// restart, and one that has not come by then may still come in the silence the link keeps before the restart request.
// A refusal at once, late within that wait or later still within that silence fails the update without a restart and
// without a finished event; no answer at all (or an acknowledgement that comes only in that silence) goes on, and the
// version the module reports after its restart decides. A unit that drops off the bus in that silence is not
// reported updated.
// Over USB HID only: firmware is not flashed over TCP.
#include "DeviceTestSupport.h"
#include "FirmwareDeviceRig.h"
#include "LinkTestData.h"
#include "SimFirmwareImages.h"
#include "SimHidApi.h"
#include "managers/FirmwareManager.h"

#include <QStandardPaths>
#include <algorithm>

namespace {

using namespace DeviceTestSupport;
using LinkTestData::bytes;

const int updateTimeoutMs = 30000;
const char moduleId = 3;

enum Answer
{
    RefusedAtOnce,
    RefusedLate,
    // After the piece's read has ended, within the silence the link keeps before the next request.
    RefusedAfterTheWait,
    // Acknowledged only then: the update goes on as after no answer at all.
    AcknowledgedAfterTheWait,
    Never,
    // The unit drops off the bus within that silence.
    LinkLostAfterTheWait,
};

// A read time-out well above the live-data wait that module blocks are read with, so that a refusal twice that
// wait late comes inside it also on a loaded machine.
LinkTimings flashTimings()
{
    LinkTimings timings = SimLink::fastTimings();
    timings.readTimeoutMs = 600;
    return timings;
}

struct FlashRig : FirmwareDeviceRig
{
    explicit FlashRig(const LinkTimings& timings = flashTimings())
        : FirmwareDeviceRig(SimLink::Hid, timings)
    {
    }

    ~FlashRig() { device.reset(); }

    bool open()
    {
        if (!openWithStore()) {
            return false;
        }
        recordEvents(device.get(), events);
        QObject::connect(device.get(), &Device::restartSignal, [this]() { events << "restartSignal"; });
        QObject::connect(device.get(), &Device::operationFailed,
            [this](Device::Operation, const QString& statusKey) { failures << statusKey; });
        QObject::connect(
            link.connection(), &ITvConnection::requestQueueEmptied, device.get(), &Device::onRequestQueueEmptied);
        return true;
    }

    // The unit's module 3 is an IMK, whose program is in the store and whose EEPROM image is not.
    bool loadModuleProgram()
    {
        SimModule imk;
        imk.moduleId = moduleId;
        imk.type = StandardModuleModel::IMK;
        link.unit().setModule(0, imk);
        if (!load(FirmwareManager::KLV5200_IMK_FLASH,
                SimFirmwareImages::intelHex(SimFirmwareImages::firmwareBytes(300, 11)))) {
            return false;
        }
        manager->loadFirmware(FirmwareManager::KLV5200_IMK_EEP, dir.filePath("missing"));
        return true;
    }

    // Updates the control module or the IMK and waits until the update has ended either way, and a while more in
    // which nothing may follow the end; false where it does not end. meanwhile, where given, is called while it runs.
    bool updateToItsEnd(bool controlModule, const std::function<void()>& meanwhile = {})
    {
        device->updateFirmware(
            controlModule ? StandardModuleModel::CM : StandardModuleModel::IMK, 0, controlModule ? 66 : moduleId);
        const auto ended = [this, &meanwhile]() {
            if (meanwhile) {
                meanwhile();
            }
            return events.contains("restartSignal") || !failures.isEmpty();
        };
        if (!QTest::qWaitFor(ended, updateTimeoutMs)) {
            return false;
        }
        QTest::qWait(2 * link.timings().monitorIntervalMs);
        return true;
    }

    QStringList events;
    QStringList failures;
};

const QString finished = QStringLiteral("event %1").arg(static_cast<int>(TvEvents::FIRMWARE_UPDATE_FINISHED));

} // namespace

class tst_LastPieceAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void answerBeforeTheRestart_data();
    void answerBeforeTheRestart();
    void earlierPieceAnsweredLate_data();
    void earlierPieceAnsweredLate();
};

void tst_LastPieceAnswers::answerBeforeTheRestart_data()
{
    QTest::addColumn<bool>("controlModule");
    QTest::addColumn<int>("answer");
    for (const bool controlModule : { true, false }) {
        const QString what = controlModule ? "last control-module piece" : "module end marker";
        QTest::newRow(qPrintable(what + ", refused at once")) << controlModule << int(RefusedAtOnce);
        QTest::newRow(qPrintable(what + ", refused late within the read time-out"))
            << controlModule << int(RefusedLate);
        QTest::newRow(qPrintable(what + ", refused after the read time-out, before the restart request"))
            << controlModule << int(RefusedAfterTheWait);
        QTest::newRow(qPrintable(what + ", acknowledged after the read time-out, before the restart request"))
            << controlModule << int(AcknowledgedAfterTheWait);
        QTest::newRow(qPrintable(what + ", never answered")) << controlModule << int(Never);
        QTest::newRow(qPrintable(what + ", never answered, link lost after the read time-out"))
            << controlModule << int(LinkLostAfterTheWait);
    }
}

void tst_LastPieceAnswers::answerBeforeTheRestart()
{
    QFETCH(bool, controlModule);
    QFETCH(int, answer);

    FlashRig rig;
    QVERIFY(rig.open());
    SimControlUnit& sim = rig.link.unit();
    // A short control-module image (its version stamp makes it a few pieces longer, none of them erased bytes only);
    // a module program of three pages.
    int pieces = 0;
    if (controlModule) {
        const QByteArray image = SimFirmwareImages::controlModuleImage(56 * 3 - 10, 4);
        QVERIFY(rig.load(FirmwareManager::KLV5200_CM_FLASH, image));
        pieces = static_cast<int>((image.size() + 55) / 56);
    } else {
        QVERIFY(rig.loadModuleProgram());
    }

    // The last piece: the last flash write, or the block of the end marker's page (2048, behind the block's module
    // id and type, at byte 9 of the request).
    SimFault fault;
    fault.match = controlModule ? QByteArray(1, '\x13') : bytes({ 0x2C, 0x0B });
    if (controlModule) {
        fault.skip = pieces - 1;
    } else {
        fault.matchAt = bytes({ 0x08, 0x00 });
        fault.matchOffset = 9;
    }
    fault.afterPackets = -1;
    fault.kind = answer == Never || answer == LinkLostAfterTheWait ? SimFault::TakenWithoutAnswer : SimFault::Refused;
    if (answer != AcknowledgedAfterTheWait) {
        sim.addFault(fault);
    }
    if (answer == RefusedLate) {
        // Twice the live-data wait that pieces and blocks are otherwise read with, inside the read time-out.
        fault.kind = SimFault::LatePacketAnswer;
        fault.delayMs = 2 * rig.link.timings().liveDataReadTimeoutMs;
        QVERIFY(fault.delayMs < rig.link.timings().readTimeoutMs / 2);
        sim.addFault(fault);
    } else if (answer == RefusedAfterTheWait || answer == AcknowledgedAfterTheWait) {
        // Half a read time-out after the read has ended, half a one before the silence the link then keeps is over.
        fault.kind = SimFault::LatePacketAnswer;
        fault.delayMs = rig.link.timings().readTimeoutMs * 3 / 2;
        sim.addFault(fault);
    }

    // The unit drops off the bus for a moment half a read time-out after the last piece's read has ended, in the
    // silence the link keeps after it.
    const auto lastPieceSent = [&sim, controlModule, pieces]() {
        const QList<QByteArray> sent = sim.receivedRequests();
        if (controlModule) {
            return std::count_if(sent.cbegin(), sent.cend(), [](const QByteArray& r) { return r.startsWith('\x13'); })
                == pieces;
        }
        return std::any_of(sent.cbegin(), sent.cend(), [](const QByteArray& r) {
            return r.startsWith(bytes({ 0x2C, 0x0B })) && r.mid(9, 2) == bytes({ 0x08, 0x00 });
        });
    };
    bool unplugging = false;
    const auto dropOffAfterTheWait = [&]() {
        if (!unplugging && lastPieceSent()) {
            unplugging = true;
            QTimer::singleShot(rig.link.timings().readTimeoutMs * 3 / 2, rig.device.get(),
                [&rig]() { rig.link.hidApi()->unplugFor(200); });
        }
    };
    QVERIFY2(rig.updateToItsEnd(
                 controlModule, answer == LinkLostAfterTheWait ? std::function<void()>(dropOffAfterTheWait) : nullptr),
        qPrintable(rig.statuses.join('|')));
    const QList<QByteArray> requests = rig.requests(false);
    const bool unitRestarted = requests.contains(bytes({ 0x23, 0x00 }));
    const bool moduleRestarted = requests.contains(bytes({ 0x2C, 0x0F, 0x00 }));
    if (controlModule) {
        // Whatever the last piece's answer, every piece went out before it.
        const int flashWrites = static_cast<int>(std::count_if(
            requests.cbegin(), requests.cend(), [](const QByteArray& request) { return request.startsWith('\x13'); }));
        QCOMPARE(flashWrites, pieces);
    }
    if (answer == Never || answer == AcknowledgedAfterTheWait) {
        // Nothing says the piece was not taken: the update goes on, and the version reported after the restart is
        // the image's.
        QCOMPARE(rig.failures, QStringList());
        QCOMPARE(rig.events, (QStringList { finished, "restartSignal" }));
        QCOMPARE(rig.statuses.last(), QStringLiteral("#FinishedFalshing"));
        QVERIFY(unitRestarted);
        QCOMPARE(moduleRestarted, !controlModule);
    } else if (answer == LinkLostAfterTheWait) {
        // Nothing proves the unit or the module runs the image, and nothing says it does.
        QCOMPARE(rig.failures.size(), 1);
        QVERIFY(!rig.events.contains(finished));
        QVERIFY(!rig.statuses.contains("#FinishedFalshing"));
    } else {
        QCOMPARE(rig.failures,
            QStringList { controlModule ? QStringLiteral("#FirmwareFlashError")
                                        : QStringLiteral("#FirmwareFlashError #ModuleId 3") });
        QCOMPARE(rig.statuses.last(), rig.failures.first());
        QVERIFY(!rig.events.contains(finished));
        QVERIFY(!rig.events.contains("restartSignal"));
        QVERIFY(!unitRestarted);
        QVERIFY(!moduleRestarted);
        QVERIFY(!rig.statuses.contains("#FinishedFalshing"));
    }
    QVERIFY(!rig.device->isUpdatingFirmware());
    QVERIFY(!rig.device->isBusy());
}

void tst_LastPieceAnswers::earlierPieceAnsweredLate_data()
{
    QTest::addColumn<bool>("controlModule");
    QTest::newRow("piece before the last control-module piece") << true;
    QTest::newRow("page before a module's end marker") << false;
}

// The piece sent before the last one is acknowledged after its own read has ended, and the last one is refused at
// once: the unit answers in order, so the late acknowledgement comes first. It is that piece's answer, not the last
// one's, and the refusal behind it still fails the update.
void tst_LastPieceAnswers::earlierPieceAnsweredLate()
{
    QFETCH(bool, controlModule);

    // Waits long enough that a loaded machine does not send the last piece only after the late acknowledgement is in.
    LinkTimings timings = flashTimings();
    timings.liveDataReadTimeoutMs = 200;
    FlashRig rig(timings);
    QVERIFY(rig.open());
    SimControlUnit& sim = rig.link.unit();
    SimFault late;
    SimFault refused;
    late.kind = SimFault::LateAnswer;
    refused.kind = SimFault::Refused;
    if (controlModule) {
        const QByteArray image = SimFirmwareImages::controlModuleImage(56 * 3 - 10, 4);
        QVERIFY(rig.load(FirmwareManager::KLV5200_CM_FLASH, image));
        const int pieces = static_cast<int>((image.size() + 55) / 56);
        late.match = refused.match = QByteArray(1, '\x13');
        late.skip = pieces - 2;
        refused.skip = pieces - 1;
        // Flash pieces are not awaited: any delay makes the acknowledgement late; it comes within the silence the
        // link keeps after a piece's read (its live-data wait).
        late.delayMs = timings.liveDataReadTimeoutMs / 2;
    } else {
        QVERIFY(rig.loadModuleProgram());
        // Pages go from the last down to page 0, which is sent empty first; the end marker is page 2048 (the page
        // number stands at byte 9 of the request).
        late.match = refused.match = bytes({ 0x2C, 0x0B });
        late.matchAt = bytes({ 0x00, 0x00 });
        refused.matchAt = bytes({ 0x08, 0x00 });
        late.matchOffset = refused.matchOffset = 9;
        late.skip = 1;
        // After the block's read (its live-data wait), within the silence that read leaves owed.
        late.delayMs = timings.liveDataReadTimeoutMs * 3 / 2;
    }
    sim.addFault(late);
    sim.addFault(refused);

    QVERIFY2(rig.updateToItsEnd(controlModule), qPrintable(rig.statuses.join('|')));
    const QList<QByteArray> requests = rig.requests(false);
    QCOMPARE(rig.failures,
        QStringList { controlModule ? QStringLiteral("#FirmwareFlashError")
                                    : QStringLiteral("#FirmwareFlashError #ModuleId 3") });
    QVERIFY(!rig.events.contains(finished));
    QVERIFY(!rig.events.contains("restartSignal"));
    QVERIFY(!requests.contains(bytes({ 0x23, 0x00 })));
    QVERIFY(!requests.contains(bytes({ 0x2C, 0x0F, 0x00 })));
    QVERIFY(!rig.device->isUpdatingFirmware());
}

QTEST_GUILESS_MAIN(tst_LastPieceAnswers)
#include "tst_LastPieceAnswers.moc"
