#pragma once

#include "tq5/ITQ5Connection.h"
#include "tq5/ITQ5Device.h"

#include <QAtomicPointer>
#include <QObject>
#include <mutex>

#include <atomic>

// Base of a USB device object: the connection, the device lock every command holds, and the monitor loop
// that watches the connection once a second and closes it when the device is gone.
class TvDeviceTemplate : public QObject, public ITQ5Device
{
    Q_OBJECT
    Q_INTERFACES(ITQ5Device)

public:
    static constexpr int monitorIntervalMs = 1000;

    TvDeviceTemplate(ITQ5Connection* connection, QObject* parent);
    ~TvDeviceTemplate() override;

    // The connection is set and answers its check (which reads the device's serial number again).
    bool isConnected();
    // The monitor loop; runs on a pool thread until stopped, paused or the device is gone.
    void monitorConnection();
    // Runs monitorConnection() on the global thread pool.
    void startMonitoring();
    // True while a monitor loop runs.
    bool isMonitoring() const;
    // The connection has not been closed by the monitor (or by closeConnection) yet.
    bool hasConnection() const;
    // Under the device lock: closes the connection, forgets it and reports the removal (once).
    void closeConnection();
    // Long operations (a flash) stop at their next exchange; used when the program quits.
    void abortOperations();
    bool isAborted() const;

    void stopMonitoring() override;
    void pauseMonitoring() override;
    void armMonitoring() override;

signals:
    void hardwareEventHappened(TvEvents::HardwareEvents event, QVariant value) override;
    void newStatusMessage(QString message) override;

protected:
    ITQ5Connection* currentConnection() const;

    std::mutex mDeviceLock;

private:
    void runMonitor();

    QAtomicPointer<ITQ5Connection> mConnection;
    std::atomic<bool> mMonitorRunning { true };
    std::atomic<bool> mReportRemoval { true };
    std::atomic<int> mMonitorLoops { 0 };
    std::atomic<bool> mAbort { false };
};
