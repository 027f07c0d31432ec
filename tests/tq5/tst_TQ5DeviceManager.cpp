/*
 * Runs a device manager against a simulated HID interface and checks the hardware events, status
 * messages and connection states that follow. A test builds a Rig and a Receiver, gets its manager
 * from makeManager and polls with the QTRY macros, because the manager looks for a device by
 * itself. Reloads, restarts, reads and updates of a found device run on pool threads, while the
 * test thread keeps the model and takes the queued signals. The sleeper source and the firmware
 * image are shared by the whole process, so cleanup resets both after each test.
 */
#include "TQ5TestRig.h"
#include "base/HandedOverCall.h"
#include "tq5/TQ5DeviceManager.h"
#include "tq5/TQ5FirmwareManager.h"
#include "tq5/UsbHidDeviceListener.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace TQ5TestRig;

namespace {

// Stands in for the plug-in controller: records the hardware events it is handed, from any thread.
// Runs the call on the global pool and waits for it. The result travels inside the call, so the sanitizer build
// sees it handed back along with everything the call did.
template <typename Call> auto onPool(Call call)
{
    using Result = decltype(call());
    // A variable of type void cannot be declared, so calls that return nothing take a branch of
    // their own.
    if constexpr (std::is_void_v<Result>) {
        ThreadHandOff::waitFor(ThreadHandOff::run(call));
    } else {
        Result result {};
        // The pool thread writes into this frame's result through the reference, so the wait has
        // to end before result is returned.
        ThreadHandOff::waitFor(ThreadHandOff::run([&result, &call]() { result = call(); }));
        return result;
    }
}

class Receiver : public ITvEventsReceiver
{
public:
    void uiEventHappened(int, QVariant) override { }
    void onHardwareEventHappened(TvEvents::HardwareEvents event, QVariant) override
    {
        // Reloads and restarts run on a pool thread while the test thread calls count, so both
        // methods take the lock.
        std::lock_guard lock(mMutex);
        mEvents << event;
    }
    int count(TvEvents::HardwareEvents event) const
    {
        std::lock_guard lock(mMutex);
        return static_cast<int>(mEvents.count(event));
    }

private:
    mutable std::mutex mMutex;
    // Repeats are kept, which lets a test tell a second CONTROL_UNIT_FOUND from the first.
    QList<TvEvents::HardwareEvents> mEvents;
};

// Returns the first argument of each recorded emission, oldest first, so the spied signal must
// carry at least one argument.
QStringList messagesOf(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        out << args.at(0).toString();
    }
    return out;
}

} // namespace

class tst_TQ5DeviceManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void searchesUntilADeviceIsPlugged();
    void anotherProductIsNeverAccepted();
    void unpluggedDeviceIsClosedAndNotReloaded();
    void restartsMakeNewDeviceObjects();
    void anotherDeviceAfterARestartIsReported();
    void updateFirmwareReloadsAndWatchesAgain();
    void quitDuringARead();
    void quitDuringAFlash();

private:
    TQ5DeviceManager* makeManager(Rig& rig, Receiver& receiver)
    {
        auto* manager = new TQ5DeviceManager(&rig.owner, rig.api);
        manager->setReceiver(&receiver);
        return manager;
    }
    // The quit tests let a held device request go on only once quitting waits for it.
    void releaseHoldWhenQuitWaits(const QSharedPointer<SimTQ5HidApi>& api)
    {
        QThread* gui = QThread::currentThread();
        Sleeper::setSource([api, gui](int ms) {
            // onQuit blocks the test thread, so no line after that call could release the hold.
            // Its own poll sleep, recognised by length and thread, does it instead; a sleep of the
            // same length on another thread releases nothing.
            if (ms == TQ5DeviceManager::quitPollMs && QThread::currentThread() == gui) {
                api->releaseHold();
            }
            // Sleeps shrink to a hundredth, but not below 1 ms: 250 becomes 2, 50 becomes 1, and 0
            // or less becomes 0.
            QThread::msleep(static_cast<unsigned long>(ms > 0 ? std::max(1, ms / 100) : 0));
        });
    }
    QTemporaryDir mDir;
};

void tst_TQ5DeviceManager::cleanup()
{
    Sleeper::setSource({});
    TQ5FirmwareManager::instance()->load(QString::fromLatin1(TQ5FirmwareManager::resourcePath));
}

void tst_TQ5DeviceManager::searchesUntilADeviceIsPlugged()
{
    Rig rig;
    rig.api->setPlugged(rig.sim, false);
    Receiver receiver;
    TQ5DeviceManager* manager = makeManager(rig, receiver);
    // Several open calls show that the search goes on after a failed attempt.
    QTRY_VERIFY(rig.api->openCalls() >= 3);
    QVERIFY(!manager->getDevice());
    // With no device found, reload must pass without an event, and restart and updateFirmware must
    // report failure.
    manager->reload(false);
    QVERIFY(!manager->restart(false));
    QVERIFY(!manager->updateFirmware());
    QCOMPARE(receiver.count(TvEvents::CONFIGURATION_LOADED), 0);

    rig.api->setPlugged(rig.sim, true);
    QTRY_COMPARE(receiver.count(TvEvents::CONTROL_UNIT_FOUND), 1);
    TQ5Device* device = manager->currentDevice();
    QVERIFY(device);
    QCOMPARE(manager->getDevice(), static_cast<ITQ5Device*>(device));
    QCOMPARE(device->parent(), &rig.owner);
    QVERIFY(device->isMonitoring());
    // The listener is a child of the manager and has to stop searching once a device is accepted.
    QVERIFY(!manager->findChild<UsbHidDeviceListener*>()->isSearching());

    device->setModel(&rig.model);
    // Created after the device was found, so messages from the search stay out of the list
    // compared below.
    QSignalSpy status(manager, &TQ5DeviceManager::newStatusMessage);
    onPool([manager]() { manager->reload(false); });
    QCOMPARE(receiver.count(TvEvents::CONFIGURATION_LOADED), 1);
    // What the device sent reaches the model in the model's own thread, where the views read it.
    QCOMPARE(rig.model.info()->version, QVersionNumber({ 0, 0, 1, 0 }));
    QCoreApplication::processEvents();
    QCOMPARE(rig.model.info()->version, QVersionNumber(2, 1, 2));
    QCOMPARE(rig.model.status()->voltage, 24.5f);
    QCOMPARE(messagesOf(status),
        (QStringList { "#StopCurrentHardwareAccesses", "#CurrentHardwareAccessesStopped", "#DeviceProbing",
            "#LoadConfiguration" }));
}

void tst_TQ5DeviceManager::anotherProductIsNeverAccepted()
{
    Rig rig;
    rig.api->setPlugged(rig.sim, false);
    rig.api->addDevice(QSharedPointer<SimTQ5>::create(QStringLiteral("X1"), QStringLiteral("TQ4V9")));
    Receiver receiver;
    TQ5DeviceManager* manager = makeManager(rig, receiver);
    // Five open calls give the search several chances to take the wrong product.
    QTRY_VERIFY(rig.api->openCalls() >= 5);
    QVERIFY(!manager->getDevice());
    QCOMPARE(receiver.count(TvEvents::CONTROL_UNIT_FOUND), 0);
    QCOMPARE(rig.api->openHandles(), 0);
}

void tst_TQ5DeviceManager::unpluggedDeviceIsClosedAndNotReloaded()
{
    Rig rig;
    Receiver receiver;
    TQ5DeviceManager* manager = makeManager(rig, receiver);
    QTRY_VERIFY(manager->currentDevice());
    TQ5Device* device = manager->currentDevice();
    // The device announces its removal from its monitor's thread: counted here through the queue.
    QList<TvEvents::HardwareEvents> removed;
    // The queued connection runs the lambda in the receiver's thread, which is the test thread, so
    // removed needs no lock. It runs only while events are processed, which QTRY_COMPARE does as
    // it waits.
    connect(
        device, &TQ5Device::hardwareEventHappened, &receiver,
        [&removed](TvEvents::HardwareEvents event, const QVariant&) { removed << event; }, Qt::QueuedConnection);
    rig.api->setPlugged(rig.sim, false);
    QTRY_COMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0), TvEvents::DEVICE_REMOVED);
    // The event can arrive before the monitor has ended, so this check waits too.
    QTRY_VERIFY(!device->isMonitoring());
    QVERIFY(!device->hasConnection());
    QCOMPARE(rig.api->openHandles(), 0);

    // The hardware is back, but the old device object is closed, so reload must not read from it.
    // The request count below covers the whole test.
    rig.api->setPlugged(rig.sim, true);
    onPool([manager]() { manager->reload(false); });
    QCOMPARE(receiver.count(TvEvents::CONFIGURATION_LOADED), 0);
    QCOMPARE(rig.sim->requests().size(), 0);
}

void tst_TQ5DeviceManager::restartsMakeNewDeviceObjects()
{
    Rig rig;
    Receiver receiver;
    TQ5DeviceManager* manager = makeManager(rig, receiver);
    QTRY_VERIFY(manager->currentDevice());
    QList<TQ5Device*> devices { manager->currentDevice() };
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(onPool([manager]() { return manager->restart(false); }));
        // The first find counts as one and each restart adds one: 2 after round 1, 3 after round
        // 2.
        QTRY_COMPARE(receiver.count(TvEvents::CONTROL_UNIT_FOUND), round + 1);
        devices << manager->currentDevice();
        // The earlier objects still live under the rig's owner, so a new object cannot reuse their
        // address and differing pointers prove a new one.
        QVERIFY(devices.last() != devices.at(round - 1));
    }
    // Each restart switches the mode twice, there and back, so two restarts make 4 and end in
    // firmware mode.
    QCOMPARE(rig.sim->switches(), 4);
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
    for (int i = 0; i < 2; ++i) {
        QTRY_VERIFY(!devices.at(i)->isMonitoring());
        QVERIFY(!devices.at(i)->hasConnection());
        QCOMPARE(devices.at(i)->parent(), &rig.owner);
    }
    QVERIFY(devices.last()->isMonitoring());
    // Both old devices must have given up their handles; the one left belongs to the newest.
    QTRY_COMPARE(rig.api->openHandles(), 1);
    QVERIFY(devices.last()->ping());
}

void tst_TQ5DeviceManager::anotherDeviceAfterARestartIsReported()
{
    Rig rig;
    Receiver receiver;
    TQ5DeviceManager* manager = makeManager(rig, receiver);
    QTRY_VERIFY(manager->currentDevice());
    SimTQ5* other = rig.api->addDevice(QSharedPointer<SimTQ5>::create(QStringLiteral("TQ5SIM0002")));
    QSignalSpy status(manager, &TQ5DeviceManager::newStatusMessage);
    // With the first device gone, the restart cannot get it back and returns false, yet the search
    // goes on and finds the other one.
    rig.api->setPlugged(rig.sim, false);
    QVERIFY(!onPool([manager]() { return manager->restart(false); }));
    QTRY_COMPARE(receiver.count(TvEvents::CONTROL_UNIT_FOUND), 2);
    const QStringList messages = messagesOf(status);
    QVERIFY(messages.contains("RestartFailed!"));
    QCOMPARE(messages.last(), QStringLiteral("#OtherDeviceFound"));
    // The serial number tells which unit was taken, since the event count alone does not.
    auto* hid = qobject_cast<TQ5HidConnection*>(manager->currentDevice()->connection());
    QCOMPARE(hid->serial(), other->serial());
}

void tst_TQ5DeviceManager::updateFirmwareReloadsAndWatchesAgain()
{
    QFile file(mDir.filePath("image.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 bytes are 1024 words of 4 bytes, which is the number of 0xD3 requests expected below.
    file.write(QByteArray(4096, '\x3C'));
    file.close();
    QVERIFY(TQ5FirmwareManager::instance()->load(file.fileName()));

    Rig rig;
    Receiver receiver;
    TQ5DeviceManager* manager = makeManager(rig, receiver);
    QTRY_VERIFY(manager->currentDevice());
    TQ5Device* device = manager->currentDevice();
    device->setModel(&rig.model);
    QVERIFY(onPool([manager]() { return manager->updateFirmware(); }));
    QCOMPARE(rig.sim->count(0xD3), 1024);
    QCOMPARE(receiver.count(TvEvents::CONFIGURATION_LOADED), 1);
    QCoreApplication::processEvents();
    QCOMPARE(rig.model.status()->voltage, 24.5f);
    QVERIFY(device->isMonitoring());
    // Unlike a restart, an update keeps the same device object.
    QCOMPARE(manager->currentDevice(), device);

    // A failed flash reloads nothing but watches the device again.
    rig.sim->scriptFault(0xD7, 1, SimTQ5::Fault::Refusal);
    QVERIFY(!onPool([manager]() { return manager->updateFirmware(); }));
    // The one event comes from the first update; the failed one adds none.
    QCOMPARE(receiver.count(TvEvents::CONFIGURATION_LOADED), 1);
    QVERIFY(device->isMonitoring());
    QVERIFY(device->hasConnection());
}

void tst_TQ5DeviceManager::quitDuringARead()
{
    Rig rig;
    Receiver receiver;
    TQ5DeviceManager* manager = makeManager(rig, receiver);
    QTRY_VERIFY(manager->currentDevice());
    TQ5Device* device = manager->currentDevice();
    device->setModel(&rig.model);
    QSignalSpy loaded(&rig.model, &TQ5Model::configurationLoaded);
    // Has to be in place before onQuit is called, or the held request and the quitting thread
    // would wait for each other.
    releaseHoldWhenQuitWaits(rig.api);
    rig.api->holdWrite(0xA3, 10);
    // Starts as true, so only the read itself can turn it to false.
    bool readOk = true;
    QFuture<void> read = ThreadHandOff::run([device, &readOk]() { readOk = device->readConfiguration(); });
    QVERIFY(rig.api->waitUntilHeld(10000));

    manager->onQuit();
    // The connection closed only after the read: the held request still reached the device, and the read
    // stopped right after it.
    QCOMPARE(rig.sim->count(0xA3), 10);
    ThreadHandOff::waitFor(read);
    QVERIFY(!readOk);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!device->hasConnection());
    QVERIFY(!device->isMonitoring());
    QCOMPARE(rig.api->openHandles(), 0);
}

void tst_TQ5DeviceManager::quitDuringAFlash()
{
    QFile file(mDir.filePath("image.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 10007 bytes take 2501 full words and a tail, 2502 writes in all, so holding the 50th stops
    // the flash early.
    file.write(QByteArray(10007, '\x5B'));
    file.close();
    QVERIFY(TQ5FirmwareManager::instance()->load(file.fileName()));

    Rig rig;
    Receiver receiver;
    TQ5DeviceManager* manager = makeManager(rig, receiver);
    QTRY_VERIFY(manager->currentDevice());
    TQ5Device* device = manager->currentDevice();
    releaseHoldWhenQuitWaits(rig.api);
    rig.api->holdWrite(0xD3, 50);
    bool updated = true;
    QFuture<void> update = ThreadHandOff::run([manager, &updated]() { updated = manager->updateFirmware(); });
    QVERIFY(rig.api->waitUntilHeld(10000));

    // The monitor is paused during a flash, so nothing else would close the connection: quitting must.
    manager->onQuit();
    ThreadHandOff::waitFor(update);
    QVERIFY(!updated);
    // The held 50th write still goes out once released, and the remaining 2452 are never sent.
    QCOMPARE(rig.sim->count(0xD3), 50);
    QCOMPARE(receiver.count(TvEvents::CONFIGURATION_LOADED), 0);
    QVERIFY(!device->isMonitoring());
    QVERIFY(!device->hasConnection());
    QCOMPARE(rig.api->openHandles(), 0);
}

QTEST_GUILESS_MAIN(tst_TQ5DeviceManager)
#include "tst_TQ5DeviceManager.moc"
