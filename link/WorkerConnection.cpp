#include "link/WorkerConnection.h"
#include "base/HandedOverCall.h"

#include <memory>

void WorkerConnection::notifyConnected()
{
    emit isConnected(true);
}

void WorkerConnection::queueWriteCommand(QObject* worker, QByteArray data, QObject* context,
    WriteResultCallback callback, ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength,
    bool isCMParam, bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    ErrorResultCallback error = inContext(context, errorCallback);
    // A link retired while requests still wait in its thread's queue drops them untaken (its event loop has
    // ended). Every request must still end in one of its callbacks, or a chain waiting for it (the restart that
    // follows a save, queued behind a request to a unit that went away) waits for good: the last copy of a call
    // that never ran ends its request as a broken line ends it.
    auto taken = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<void> endIfDropped(nullptr, [taken, error](void*) {
        if (!taken->load() && error) {
            error(QByteArray(64, '\0'));
        }
    });
    // The request travels as one call object made here, so everything it carries is handed over with it.
    auto request = [worker, data, context, result = inContext(context, callback), error, taken, endIfDropped,
                       hasChecksum, hasPayloadLength, isCMParam, readAfterChunkWrite, isRestart, isLivedata]() {
        taken->store(true);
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
