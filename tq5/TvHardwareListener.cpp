/*
 * Keeps the state of a background device search: the flag that lets it go on, its task and the
 * connection it found. stop() only clears the flag and returns; waitForSearchEnd() does the
 * waiting. The destructor does both before it deletes a connection that nobody took.
 */
#include "tq5/TvHardwareListener.h"

#include "base/ThreadHandOff.h"
#include "tq5/ITQ5Connection.h"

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
    // Cleared so that the destructor does not delete what the caller now owns; a second call
    // returns null.
    mConnection = nullptr;
    return connection;
}

bool TvHardwareListener::isSearching() const
{
    std::lock_guard lock(mTaskMutex);
    return mSearchTask.isRunning();
}

bool TvHardwareListener::isLookingForDevice() const
{
    return mSearching.load();
}

void TvHardwareListener::waitForSearchEnd()
{
    // The task is copied under the lock but awaited outside it, otherwise a search thread calling
    // setSearchTask would block and the wait would never end. A task set after the copy is not
    // waited for.
    QFuture<void> task;
    {
        std::lock_guard lock(mTaskMutex);
        task = mSearchTask;
    }
    task.waitForFinished();
    ThreadHandOff::takeOver();
}

void TvHardwareListener::setSearchTask(const QFuture<void>& task)
{
    std::lock_guard lock(mTaskMutex);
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
