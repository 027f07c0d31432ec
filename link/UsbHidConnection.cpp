/*
 * Passes requests for a USB HID device on to a worker in another thread, using the queueing
 * helpers of the base class.
 */
#include "link/UsbHidConnection.h"

#include "link/UsbHidConnectionPrivate.h"
#include "link/UsbHidConnectionWorker.h"

// The base class is constructed before d, whose constructor already takes the request-queue timer
// from this connection. As a QObject child, d is deleted with its parent, which is why the
// destructor can be defaulted.
UsbHidConnection::UsbHidConnection(quint16 vendorId, quint16 productId, QString product, QObject* parent,
    QSharedPointer<IHidApi> hidApi, const LinkTimings& timings)
    : WorkerConnection(parent, timings.requestQueueIntervalMs)
    , d(new UsbHidConnectionPrivate(
          this, vendorId, productId, product, hidApi ? std::move(hidApi) : IHidApi::defaultApi(), timings))
{
}

UsbHidConnection::~UsbHidConnection() = default;

void UsbHidConnection::writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
    ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
    bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    queueWriteCommand(d->worker(), data, context, callback, errorCallback, hasChecksum, hasPayloadLength, isCMParam,
        readAfterChunkWrite, isRestart, isLivedata);
}

int UsbHidConnection::getConnectionType()
{
    return 0;
}

void UsbHidConnection::checkConnection(QObject* context, SimpleCallback callback)
{
    // The worker lowers this counter as soon as it starts the probe, before any device access.
    queueCheckConnection(d->worker(), d->worker()->queuedProbes, context, std::move(callback));
}

bool UsbHidConnection::isFirmwareUpdateSupported(int moduleType, char canId, char moduleId)
{
    Q_UNUSED(moduleType)
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    return true;
}
