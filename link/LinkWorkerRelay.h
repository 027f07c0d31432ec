#pragma once

#include "link/ITvConnection.h"

#include <QObject>
#include <QThread>

// Carries a transport worker's reports to its connection. The worker emits from its own thread, and the connection
// is deleted in the GUI thread whenever its owner retires it, usually while the worker still runs. Qt 5.15 takes an
// extra reference on a queued call's slot while it copies the arguments outside its lock and drops it only if the
// connection still names a slot afterwards: a receiver destroyed in that moment leaves the slot object behind for
// good. So the worker never signals the connection itself but this relay, which belongs to the worker's thread
// object and goes only after that thread has finished; the relay passes the reports on within the GUI thread, where
// a connection that is gone simply receives nothing.
class LinkWorkerRelay : public QObject
{
    Q_OBJECT

public:
    explicit LinkWorkerRelay(QThread* workerThread);

    // Wires the worker's reports through a new relay owned by the worker's thread object.
    template <typename Worker> static void attach(Worker* worker, QThread* workerThread, ITvConnection* connection)
    {
        auto* relay = new LinkWorkerRelay(workerThread);
        connect(worker, &Worker::connectionStateChanged, relay, &LinkWorkerRelay::connectionStateChanged,
            Qt::QueuedConnection);
        connect(worker, &Worker::writeErrorOccured, relay, &LinkWorkerRelay::writeErrorOccured, Qt::QueuedConnection);
        connect(worker, &Worker::readErrorOccured, relay, &LinkWorkerRelay::readErrorOccured, Qt::QueuedConnection);
        connect(worker, &Worker::lateAnswerDropped, relay, &LinkWorkerRelay::lateAnswerDropped, Qt::QueuedConnection);
        connect(relay, &LinkWorkerRelay::connectionStateChanged, connection, &ITvConnection::isConnected);
        connect(relay, &LinkWorkerRelay::writeErrorOccured, connection, &ITvConnection::writeErrorOccured);
        connect(relay, &LinkWorkerRelay::readErrorOccured, connection, &ITvConnection::readErrorOccured);
        connect(relay, &LinkWorkerRelay::lateAnswerDropped, connection, &ITvConnection::lateAnswerDropped);
    }

signals:
    void connectionStateChanged(bool ok);
    void writeErrorOccured();
    void readErrorOccured();
    void lateAnswerDropped();
};
