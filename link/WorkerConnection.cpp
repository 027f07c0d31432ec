#include "link/WorkerConnection.h"

void WorkerConnection::notifyConnected()
{
    emit isConnected(true);
}

void WorkerConnection::queueWriteCommand(QObject* worker, QByteArray data, QObject* context,
    WriteResultCallback callback, ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength,
    bool isCMParam, bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    QMetaObject::invokeMethod(worker, "writeCommand", Qt::QueuedConnection, Q_ARG(QByteArray, data),
        Q_ARG(QObject*, context), Q_ARG(WriteResultCallback, inContext(context, callback)),
        Q_ARG(ErrorResultCallback, inContext(context, errorCallback)), Q_ARG(bool, hasChecksum),
        Q_ARG(bool, hasPayloadLength), Q_ARG(bool, isCMParam), Q_ARG(bool, readAfterChunkWrite), Q_ARG(bool, isRestart),
        Q_ARG(bool, isLivedata));
}

void WorkerConnection::queueCheckConnection(
    QObject* worker, std::atomic<int>& queuedProbes, QObject* context, SimpleCallback callback)
{
    // One probe waiting is enough: further ones would only pile up behind a slow request.
    int expected = 0;
    if (!queuedProbes.compare_exchange_strong(expected, 1)) {
        return;
    }
    QMetaObject::invokeMethod(worker, "checkConnection", Qt::QueuedConnection, Q_ARG(QObject*, context),
        Q_ARG(SimpleCallback, inContext(context, callback)));
}
