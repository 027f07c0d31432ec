#include "tq5/TvDeviceTemplate.h"

#include "base/HandedOverCall.h"
#include "base/Sleeper.h"
#include "base/ThreadHandOff.h"

TvDeviceTemplate::TvDeviceTemplate(ITQ5Connection* connection, QObject* parent)
    : QObject(parent)
    , mConnection(connection)
{
    // The device owns its connection: closing it (the monitor does that) does not free it.
    if (connection && !connection->parent() && connection->thread() == thread()) {
        connection->setParent(this);
    }
}

TvDeviceTemplate::~TvDeviceTemplate()
{
    // A monitor loop on a pool thread still uses this object: let it end first. Each round of the loop is
    // bounded (a connection check, then a pause of a second).
    mReportRemoval = false;
    mMonitorRunning = false;
    while (isMonitoring()) {
        Sleeper::sleep(10);
    }
}

ITQ5Connection* TvDeviceTemplate::currentConnection() const
{
    return mConnection.loadAcquire();
}

bool TvDeviceTemplate::hasConnection() const
{
    return currentConnection() != nullptr;
}

bool TvDeviceTemplate::isConnected()
{
    ITQ5Connection* connection = currentConnection();
    return connection && connection->checkConnection();
}

bool TvDeviceTemplate::isMonitoring() const
{
    return mMonitorLoops.load() > 0;
}

void TvDeviceTemplate::monitorConnection()
{
    ++mMonitorLoops;
    runMonitor();
}

void TvDeviceTemplate::startMonitoring()
{
    // Counted before the pool picks the loop up, so nobody takes a queued loop for a finished one.
    ++mMonitorLoops;
    ThreadHandOff::run([this]() { runMonitor(); });
}

void TvDeviceTemplate::runMonitor()
{
    while (mMonitorRunning) {
        ITQ5Connection* connection = currentConnection();
        if (!connection || !connection->checkConnection()) {
            break;
        }
        Sleeper::sleep(monitorIntervalMs);
    }
    if (mReportRemoval) {
        closeConnection();
    }
    --mMonitorLoops;
}

void TvDeviceTemplate::closeConnection()
{
    std::lock_guard lock(mDeviceLock);
    ITQ5Connection* connection = currentConnection();
    if (!connection) {
        return;
    }
    connection->close();
    mConnection.storeRelease(nullptr);
    ThreadHandOff::handOver();
    emit hardwareEventHappened(TvEvents::DEVICE_REMOVED, QVariant());
}

void TvDeviceTemplate::stopMonitoring()
{
    mMonitorRunning = false;
    mReportRemoval = true;
}

void TvDeviceTemplate::pauseMonitoring()
{
    mMonitorRunning = false;
    mReportRemoval = false;
}

void TvDeviceTemplate::armMonitoring()
{
    mMonitorRunning = true;
    mReportRemoval = true;
}

void TvDeviceTemplate::abortOperations()
{
    mAbort = true;
}

bool TvDeviceTemplate::isAborted() const
{
    return mAbort.load();
}
