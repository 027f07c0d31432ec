#include "tq5/TQ5DeviceManager.h"

#include "base/Sleeper.h"
#include "tq5/TQ5Device.h"
#include "tq5/TQ5HidConnection.h"
#include "tq5/UsbHidDeviceListener.h"

#include <QDebug>
#include <QElapsedTimer>

class TQ5DeviceManager::Job
{
public:
    explicit Job(std::atomic<int>& jobs)
        : mJobs(jobs)
    {
        ++mJobs;
    }
    ~Job() { --mJobs; }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

private:
    std::atomic<int>& mJobs;
};

TQ5DeviceManager::TQ5DeviceManager(QObject* parent, QSharedPointer<IHidApi> api)
    : ITvEventsReceiver(parent)
    , mListener(new UsbHidDeviceListener(this, vendorId, productId, QString::fromLatin1(product), std::move(api)))
{
    connect(mListener, &TvHardwareListener::hardwareListenerEventHappened, this,
        &TQ5DeviceManager::onHardwareListenerEventHappened);
}

TQ5DeviceManager::~TQ5DeviceManager()
{
    mListener->stop();
    mListener->waitForSearchEnd();
}

void TQ5DeviceManager::setReceiver(ITvEventsReceiver* receiver)
{
    mReceiver = receiver;
}

TQ5Device* TQ5DeviceManager::currentDevice() const
{
    return mDevice.loadAcquire();
}

ITQ5Device* TQ5DeviceManager::getDevice()
{
    return currentDevice();
}

void TQ5DeviceManager::uiEventHappened(int tvEvent, QVariant value)
{
    Q_UNUSED(tvEvent)
    Q_UNUSED(value)
}

void TQ5DeviceManager::onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value)
{
    Q_UNUSED(tvEvent)
    Q_UNUSED(value)
}

void TQ5DeviceManager::onHardwareListenerEventHappened(TvEvents::HardwareEvents event, TvHardwareListener* sender)
{
    if (event != TvEvents::FOUND_CONNECTION) {
        if (mReceiver) {
            mReceiver->onHardwareEventHappened(event, QVariant());
        }
        return;
    }
    if (mQuitting) {
        return;
    }
    mListener->stop();
    ITQ5Connection* connection = sender->takeConnection();
    if (!connection) {
        return;
    }
    TQ5Device* previous = currentDevice();
    // The device object is the plug-in controller's child, as the devices before it.
    auto* device = new TQ5Device(connection, parent());
    if (previous) {
        auto* previousHid = qobject_cast<TQ5HidConnection*>(previous->connection());
        auto* hid = qobject_cast<TQ5HidConnection*>(connection);
        if (previousHid && hid && previousHid->serial() != hid->serial()) {
            // Another TQ5 than the one before answered the search: say so rather than carry on as if it
            // were the same device.
            emit newStatusMessage(tr("#OtherDeviceFound"));
            qWarning() << "A different TQ5 was found in place of the previous one";
        }
        previous->stopMonitoring();
    }
    mDevices.append(device);
    mDevice.storeRelease(device);
    device->startMonitoring();
    // Relayed in the thread that posts, so the device's lines keep their place among the manager's own.
    connect(
        device, &TvDeviceTemplate::newStatusMessage, this, &TQ5DeviceManager::newStatusMessage, Qt::DirectConnection);
    if (mReceiver) {
        mReceiver->onHardwareEventHappened(TvEvents::CONTROL_UNIT_FOUND, QVariant(QString()));
    }
}

void TQ5DeviceManager::stopHardwareAccesses()
{
    if (!currentDevice()) {
        return;
    }
    emit newStatusMessage(tr("#StopCurrentHardwareAccesses"));
    mListener->stop();
    mListener->waitForSearchEnd();
    emit newStatusMessage(tr("#CurrentHardwareAccessesStopped"));
}

bool TQ5DeviceManager::loadDevice(TQ5Device* device)
{
    emit newStatusMessage(tr("#LoadConfiguration"));
    // A request that failed means a link that fails: the next ones would each wait out their time-out, and a
    // configuration read after it would change the views of a read that is reported as failed.
    return device->readInfo() && device->readStatus() && device->readConfiguration();
}

bool TQ5DeviceManager::reload(bool silent)
{
    Job job(mJobs);
    TQ5Device* device = currentDevice();
    if (!device || mQuitting) {
        return false;
    }
    stopHardwareAccesses();
    if (!device->probe()) {
        return false;
    }
    const bool ok = loadDevice(device);
    // A read that failed part-way is no loaded configuration: announcing it would tell the user it was read
    // and run the firmware check on information that may be stale.
    if (ok && !silent && mReceiver) {
        mReceiver->onHardwareEventHappened(TvEvents::CONFIGURATION_LOADED, QVariant());
    }
    return ok;
}

bool TQ5DeviceManager::restart(bool clearChecksum)
{
    Job job(mJobs);
    TQ5Device* device = currentDevice();
    if (!device || mQuitting) {
        return false;
    }
    stopHardwareAccesses();
    const bool ok = device->restart(clearChecksum);
    if (!ok) {
        emit newStatusMessage(tr("RestartFailed!"));
    }
    if (!mQuitting) {
        mListener->restartSearching();
    }
    return ok;
}

bool TQ5DeviceManager::updateFirmware()
{
    Job job(mJobs);
    TQ5Device* device = currentDevice();
    if (!device || mQuitting) {
        return false;
    }
    stopHardwareAccesses();
    device->pauseMonitoring();
    const bool ok = device->flashFirmware();
    if (ok && !mQuitting) {
        stopHardwareAccesses();
        if (device->probe() && loadDevice(device) && mReceiver) {
            mReceiver->onHardwareEventHappened(TvEvents::CONFIGURATION_LOADED, QVariant());
        }
    }
    // One monitor loop at a time: the paused one ends within a round before the new one starts.
    while (device->isMonitoring() && !mQuitting) {
        Sleeper::sleep(10);
    }
    if (!mQuitting) {
        device->armMonitoring();
        device->startMonitoring();
    }
    return ok;
}

void TQ5DeviceManager::onQuit()
{
    mQuitting = true;
    stopHardwareAccesses();
    mListener->stop();
    mListener->waitForSearchEnd();
    // Every device operation still running stops at its next exchange; nothing below waits without a limit.
    for (const QPointer<TQ5Device>& device : qAsConst(mDevices)) {
        if (device) {
            device->abortOperations();
        }
    }
    TQ5Device* device = currentDevice();
    if (device) {
        device->stopMonitoring();
    }
    QElapsedTimer waited;
    waited.start();
    auto busy = [this, device]() { return mJobs.load() > 0 || (device && device->isMonitoring()); };
    while (busy() && waited.elapsed() < quitLimitMs) {
        Sleeper::sleep(quitPollMs);
    }
    if (busy()) {
        qCritical() << "TQ5 device did not stop in time";
        return;
    }
    // A paused monitor (the flash) or none at all leaves the connection open: close it here.
    if (device && device->hasConnection()) {
        device->closeConnection();
    }
}
