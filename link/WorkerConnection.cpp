#include "link/WorkerConnection.h"
#include "base/HandedOverCall.h"

void WorkerConnection::notifyConnected()
{
    emit isConnected(true);
}

void WorkerConnection::queueWriteCommand(QObject* worker, QByteArray data, QObject* context,
    WriteResultCallback callback, ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength,
    bool isCMParam, bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    // The request travels as one call object made here, so everything it carries is handed over with it.
    auto request
        = [worker, data, context, result = inContext(context, callback), error = inContext(context, errorCallback),
              hasChecksum, hasPayloadLength, isCMParam, readAfterChunkWrite, isRestart, isLivedata]() {
              QMetaObject::invokeMethod(worker, "writeCommand", Qt::DirectConnection, Q_ARG(QByteArray, data),
                  Q_ARG(QObject*, context), Q_ARG(WriteResultCallback, result), Q_ARG(ErrorResultCallback, error),
                  Q_ARG(bool, hasChecksum), Q_ARG(bool, hasPayloadLength), Q_ARG(bool, isCMParam),
                  Q_ARG(bool, readAfterChunkWrite), Q_ARG(bool, isRestart), Q_ARG(bool, isLivedata));
          };
    ThreadHandOff::post(worker, request);
}

void WorkerConnection::queueCheckConnection(
    QObject* worker, std::atomic<int>& queuedProbes, QObject* context, SimpleCallback callback)
{
    // One probe waiting is enough: further ones would only pile up behind a slow request.
    int expected = 0;
    if (!queuedProbes.compare_exchange_strong(expected, 1)) {
        return;
    }
    auto probe = [worker, context, answer = inContext(context, callback)]() {
        QMetaObject::invokeMethod(
            worker, "checkConnection", Qt::DirectConnection, Q_ARG(QObject*, context), Q_ARG(SimpleCallback, answer));
    };
    ThreadHandOff::post(worker, probe);
}
