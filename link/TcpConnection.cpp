/*
 * Passes requests and probes to the base class's queue along with the worker from d, which does
 * the socket work in its own thread.
 */
#include "link/TcpConnection.h"

#include "link/TcpConnectionPrivate.h"
#include "link/TcpConnectionWorker.h"

// The base comes first: d's constructor already takes the request queue timer from it.
TcpConnection::TcpConnection(QString host, quint16 port, QObject* parent, const LinkTimings& timings)
    : WorkerConnection(parent, timings.requestQueueIntervalMs)
    , d(new TcpConnectionPrivate(this, host, port, timings))
{
}

// d is a child object, so QObject's destructor deletes it, and that asks the thread to stop.
TcpConnection::~TcpConnection() = default;

void TcpConnection::writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
    ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
    bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    queueWriteCommand(d->worker(), data, context, callback, errorCallback, hasChecksum, hasPayloadLength, isCMParam,
        readAfterChunkWrite, isRestart, isLivedata);
}

int TcpConnection::getConnectionType()
{
    return 1;
}

void TcpConnection::checkConnection(QObject* context, SimpleCallback callback)
{
    // The worker lowers queuedProbes by one as it starts each probe.
    queueCheckConnection(d->worker(), d->worker()->queuedProbes, context, std::move(callback));
}

bool TcpConnection::isFirmwareUpdateSupported(int moduleType, char canId, char moduleId)
{
    Q_UNUSED(moduleType)
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    return false;
}
