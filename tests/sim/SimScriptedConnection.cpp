/*
 * Stands in for a link to a unit: writeCommand records each request, asks the script for an answer
 * and queues the matching callback on the caller's context. The request list and the script have
 * no lock, so they belong to one thread.
 */
#include "SimScriptedConnection.h"

#include <QMetaObject>

SimScriptedConnection::SimScriptedConnection(QObject* parent)
    : ITvConnection(parent)
{
}

void SimScriptedConnection::setScript(Script script)
{
    // With an empty script every request gets the default answer, a result of the single byte
    // 0x01.
    mScript = std::move(script);
}

void SimScriptedConnection::setConnectionType(int type)
{
    mType = type;
}

void SimScriptedConnection::setFirmwareUpdateSupported(bool supported)
{
    mFirmwareUpdateSupported = supported;
}

QList<QByteArray> SimScriptedConnection::requestData() const
{
    QList<QByteArray> result;
    for (const Request& r : requests) {
        result << r.data;
    }
    return result;
}

SimScriptedConnection::Answer SimScriptedConnection::result(const QByteArray& bytes)
{
    Answer a;
    a.kind = Answer::Result;
    a.bytes = bytes;
    return a;
}

SimScriptedConnection::Answer SimScriptedConnection::error()
{
    Answer a;
    a.kind = Answer::Error;
    a.bytes = QByteArray(64, '\0');
    return a;
}

SimScriptedConnection::Answer SimScriptedConnection::silent()
{
    // The default bytes stay in the answer, but no callback ever receives them.
    Answer a;
    a.kind = Answer::Silent;
    return a;
}

void SimScriptedConnection::writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
    ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
    bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    Q_UNUSED(hasChecksum)
    Q_UNUSED(hasPayloadLength)
    requests << Request { data, context != nullptr, isCMParam, readAfterChunkWrite, isRestart, isLivedata };
    // The request is recorded first, so a script that looks at requests finds the current one as
    // the last entry. It also runs for requests without a context, which get no callback.
    const Answer answer = mScript ? mScript(data) : Answer();
    if (!context) {
        return;
    }
    // Answers arrive later, as they do from a worker thread.
    if (answer.kind == Answer::Result && callback) {
        // The queued call runs in the context's thread once its event loop turns, and Qt drops it
        // if the context is destroyed before. The lambda holds copies, since this function has
        // returned by then.
        QMetaObject::invokeMethod(
            context, [callback, answer]() { callback(answer.bytes); }, Qt::QueuedConnection);
    } else if (answer.kind == Answer::Error && errorCallback) {
        QMetaObject::invokeMethod(
            context, [errorCallback, answer]() { errorCallback(answer.bytes); }, Qt::QueuedConnection);
    }
}

int SimScriptedConnection::getConnectionType()
{
    return mType;
}

void SimScriptedConnection::notifyConnected()
{
    emit isConnected(true);
}

// The callback is never called, so a caller must not wait for it.
void SimScriptedConnection::checkConnection(QObject* context, SimpleCallback callback)
{
    Q_UNUSED(context)
    Q_UNUSED(callback)
}

bool SimScriptedConnection::isFirmwareUpdateSupported(int moduleType, char canId, char moduleId)
{
    Q_UNUSED(moduleType)
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    return mFirmwareUpdateSupported;
}
