#include "TcpConnection.h"

#include "TcpConnectionPrivate.h"
#include "TcpConnectionWorker.h"

TcpConnection::TcpConnection(QString host, quint16 port, QObject* parent, const LinkTimings& timings)
    : ITvConnection(parent, timings.requestQueueIntervalMs)
    , d(new TcpConnectionPrivate(this, host, port, timings))
{
}

TcpConnection::~TcpConnection() = default;

void TcpConnection::writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
                                 ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength,
                                 bool isCMParam, bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    QMetaObject::invokeMethod(d->worker(), "writeCommand", Qt::QueuedConnection, Q_ARG(QByteArray, data),
                              Q_ARG(QObject*, context), Q_ARG(WriteResultCallback, inContext(context, callback)),
                              Q_ARG(ErrorResultCallback, inContext(context, errorCallback)),
                              Q_ARG(bool, hasChecksum), Q_ARG(bool, hasPayloadLength), Q_ARG(bool, isCMParam),
                              Q_ARG(bool, readAfterChunkWrite), Q_ARG(bool, isRestart), Q_ARG(bool, isLivedata));
}

int TcpConnection::getConnectionType()
{
    return 1;
}

void TcpConnection::notifyConnected()
{
    emit isConnected(true);
}

void TcpConnection::checkConnection(QObject* context, SimpleCallback callback)
{
    // One probe waiting is enough: further ones would only pile up behind a slow request.
    TcpConnectionWorker* worker = d->worker();
    int expected = 0;
    if (!worker->queuedProbes.compare_exchange_strong(expected, 1)) {
        return;
    }
    QMetaObject::invokeMethod(worker, "checkConnection", Qt::QueuedConnection, Q_ARG(QObject*, context),
                              Q_ARG(SimpleCallback, inContext(context, callback)));
}

bool TcpConnection::isFirmwareUpdateSupported(int moduleType, char canId, char moduleId)
{
    Q_UNUSED(moduleType)
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    return false;
}
