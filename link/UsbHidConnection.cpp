#include "UsbHidConnection.h"

#include "UsbHidConnectionPrivate.h"
#include "UsbHidConnectionWorker.h"

UsbHidConnection::UsbHidConnection(quint16 vendorId, quint16 productId, QString product, QObject* parent,
                                   QSharedPointer<IHidApi> hidApi, const LinkTimings& timings)
    : ITvConnection(parent, timings.requestQueueIntervalMs)
    , d(new UsbHidConnectionPrivate(this, vendorId, productId, product,
                                    hidApi ? std::move(hidApi) : IHidApi::defaultApi(), timings))
{
}

UsbHidConnection::~UsbHidConnection() = default;

void UsbHidConnection::writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
                                 ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength,
                                 bool isCMParam, bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    QMetaObject::invokeMethod(d->worker(), "writeCommand", Qt::QueuedConnection, Q_ARG(QByteArray, data),
                              Q_ARG(QObject*, context), Q_ARG(WriteResultCallback, inContext(context, callback)),
                              Q_ARG(ErrorResultCallback, inContext(context, errorCallback)),
                              Q_ARG(bool, hasChecksum), Q_ARG(bool, hasPayloadLength), Q_ARG(bool, isCMParam),
                              Q_ARG(bool, readAfterChunkWrite), Q_ARG(bool, isRestart), Q_ARG(bool, isLivedata));
}

int UsbHidConnection::getConnectionType()
{
    return 0;
}

void UsbHidConnection::notifyConnected()
{
    emit isConnected(true);
}

void UsbHidConnection::checkConnection(QObject* context, SimpleCallback callback)
{
    // One probe waiting is enough: further ones would only pile up behind a slow request.
    UsbHidConnectionWorker* worker = d->worker();
    int expected = 0;
    if (!worker->queuedProbes.compare_exchange_strong(expected, 1)) {
        return;
    }
    QMetaObject::invokeMethod(worker, "checkConnection", Qt::QueuedConnection, Q_ARG(QObject*, context),
                              Q_ARG(SimpleCallback, inContext(context, callback)));
}

bool UsbHidConnection::isFirmwareUpdateSupported(int moduleType, char canId, char moduleId)
{
    Q_UNUSED(moduleType)
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    return true;
}
