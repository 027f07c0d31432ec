#pragma once

#include "base/TvEvents.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <mutex>

#include <atomic>

class ITQ5Connection;

// A background search for a device; a found connection is moved into the receiver's thread and announced.
class TvHardwareListener : public QObject
{
    Q_OBJECT

public:
    explicit TvHardwareListener(QObject* receiver);
    ~TvHardwareListener() override;

    virtual void stop();
    virtual void restartSearching();

    // The connection of the last search; the caller owns it from then on.
    ITQ5Connection* takeConnection();
    // The search task is running.
    bool isSearching() const;
    // From a start of the search until a found device was taken over or the search was stopped: a restarted
    // device counts as back only after that.
    bool isLookingForDevice() const;
    // Blocks until the search task has ended (after stop()).
    void waitForSearchEnd();

signals:
    void hardwareListenerEventHappened(TvEvents::HardwareEvents event, TvHardwareListener* sender);

protected:
    QObject* receiver() const;
    void setConnection(ITQ5Connection* connection);

    // The task is replaced from the GUI thread and from pool threads (a restart searches again).
    void setSearchTask(const QFuture<void>& task);

    std::atomic<bool> mSearching { false };

private:
    mutable std::mutex mTaskMutex;
    QFuture<void> mSearchTask;
    ITQ5Connection* mConnection = nullptr;
    QObject* mReceiver;
};
