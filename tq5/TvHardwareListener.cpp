#include "tq5/TvHardwareListener.h"

#include "tq5/ITQ5Connection.h"

#include <QMutexLocker>

TvHardwareListener::TvHardwareListener(QObject* receiver)
    : QObject(receiver)
    , mReceiver(receiver)
{
}

TvHardwareListener::~TvHardwareListener()
{
    // The search runs on a pool thread and uses this object until it ends.
    mSearching = false;
    waitForSearchEnd();
    delete mConnection;
}

void TvHardwareListener::stop()
{
    mSearching = false;
}

void TvHardwareListener::restartSearching() { }

ITQ5Connection* TvHardwareListener::takeConnection()
{
    ITQ5Connection* connection = mConnection;
    mConnection = nullptr;
    return connection;
}

bool TvHardwareListener::isSearching() const
{
    QMutexLocker lock(&mTaskMutex);
    return mSearchTask.isRunning();
}

void TvHardwareListener::waitForSearchEnd()
{
    QFuture<void> task;
    {
        QMutexLocker lock(&mTaskMutex);
        task = mSearchTask;
    }
    task.waitForFinished();
}

void TvHardwareListener::setSearchTask(const QFuture<void>& task)
{
    QMutexLocker lock(&mTaskMutex);
    mSearchTask = task;
}

QObject* TvHardwareListener::receiver() const
{
    return mReceiver;
}

void TvHardwareListener::setConnection(ITQ5Connection* connection)
{
    mConnection = connection;
}
