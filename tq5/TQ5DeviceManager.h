#pragma once

#include "base/ITvEventsReceiver.h"
#include "link/IHidApi.h"

#include <QAtomicPointer>
#include <QList>
#include <QPointer>
#include <QSharedPointer>

#include <atomic>

class ITQ5Device;
class TQ5Device;
class TvHardwareListener;
class UsbHidDeviceListener;

// Finds a TQ5 on USB, makes each found connection the current TQ5Device and runs the sequences the plug-in
// controller starts on pool threads: reload, restart and firmware update.
class TQ5DeviceManager : public ITvEventsReceiver
{
    Q_OBJECT

public:
    static constexpr quint16 vendorId = 0x0483;
    static constexpr quint16 productId = 0x1235;
    static constexpr const char* product = "TQ5V2";
    static constexpr int quitPollMs = 100;
    // However the device behaves, quitting gives up waiting for it after this long.
    static constexpr int quitLimitMs = 60000;

    explicit TQ5DeviceManager(QObject* parent, QSharedPointer<IHidApi> api = IHidApi::defaultApi());
    ~TQ5DeviceManager() override;

    void setReceiver(ITvEventsReceiver* receiver);
    TQ5Device* currentDevice() const;

    // On pool threads. reload is true when the device answered and its information, status and configuration
    // all read back whole.
    bool reload(bool silent);
    bool restart(bool clearChecksum);
    bool updateFirmware();
    void stopHardwareAccesses();

public slots:
    void uiEventHappened(int tvEvent, QVariant value) override;
    void onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value) override;
    void onHardwareListenerEventHappened(TvEvents::HardwareEvents event, TvHardwareListener* sender);
    // Stops every device access and returns once the current device's connection is closed.
    void onQuit();
    ITQ5Device* getDevice();

signals:
    void newStatusMessage(QString message);

private:
    // Counts a running reload, restart or update, so quitting can wait for it.
    class Job;

    bool loadDevice(TQ5Device* device);

    ITvEventsReceiver* mReceiver = nullptr;
    UsbHidDeviceListener* mListener;
    QAtomicPointer<TQ5Device> mDevice;
    QList<QPointer<TQ5Device>> mDevices; // every device made, GUI thread only
    std::atomic<int> mJobs { 0 };
    std::atomic<bool> mQuitting { false };
};
