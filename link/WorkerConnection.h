#pragma once

#include "link/ITvConnection.h"

#include <atomic>

// What the TCP and USB HID links share: both hand every request and every probe to a worker object living in
// the connection's own thread.
class WorkerConnection : public ITvConnection
{
    Q_OBJECT

public:
    using ITvConnection::ITvConnection;

public slots:
    void notifyConnected() override;

protected:
    void queueWriteCommand(QObject* worker, QByteArray data, QObject* context, WriteResultCallback callback,
        ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
        bool readAfterChunkWrite, bool isRestart, bool isLivedata);
    // Queues a probe unless one is already waiting (queuedProbes is the worker's count of them).
    void queueCheckConnection(
        QObject* worker, std::atomic<int>& queuedProbes, QObject* context, SimpleCallback callback);
};
