#include "link/TcpConnectionPrivate.h"
#include "base/ThreadHandOff.h"

#include "link/LinkWorkerRelay.h"
#include "link/TcpConnection.h"
#include "link/TcpConnectionWorker.h"

#include <QThread>
#include <QTimer>

TcpConnectionPrivate::TcpConnectionPrivate(
    TcpConnection* connection, const QString& host, quint16 port, const LinkTimings& timings)
    : QObject(connection)
    , mWorker(new TcpConnectionWorker(connection->requestQueueTimer(), host, port, timings))
    , mThread(new QThread())
{
    mWorker->moveToThread(mThread);
    connect(mThread, &QThread::started, mWorker, &TcpConnectionWorker::init, Qt::UniqueConnection);
    connect(mThread, &QThread::finished, mWorker, &QObject::deleteLater);
    connect(mThread, &QThread::finished, mThread, &QObject::deleteLater);
    LinkWorkerRelay::attach(mWorker, mThread, connection);
    // The worker waits until the GUI thread has restarted the timer; a destroyed timer releases it.
    connect(mWorker, &TcpConnectionWorker::requestStarted, connection->requestQueueTimer(), qOverload<>(&QTimer::start),
        Qt::BlockingQueuedConnection);
    mThread->start(QThread::InheritPriority);
}

TcpConnectionPrivate::~TcpConnectionPrivate()
{
    // The worker is deleted in its own thread once this one is gone: hand over what this side did last.
    ThreadHandOff::handOver();
    mThread->requestInterruption();
    mThread->exit(0);
}

TcpConnectionWorker* TcpConnectionPrivate::worker() const
{
    return mWorker;
}
