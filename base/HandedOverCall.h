#pragma once

#include "base/ThreadHandOff.h"

#include <QFuture>
#include <QFutureInterface>
#include <QMetaObject>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>

#include <type_traits>
#include <utility>

// A call queued into another thread, marked for ThreadSanitizer (see ThreadHandOff): what its poster did before
// posting comes before the call, and the call before its destruction, in whichever thread the queue drops it
// (a functor's last reference may go in the poster's thread after the call ran in the receiver's).
template <typename Call> class HandedOverCall
{
public:
    explicit HandedOverCall(Call call)
        : mCall(std::move(call))
    {
        ThreadHandOff::handOver();
    }
    HandedOverCall(HandedOverCall&& other) noexcept
        : mCall(std::move(other.mCall))
    {
        ThreadHandOff::handOver();
    }
    HandedOverCall(const HandedOverCall& other)
        : mCall(other.mCall)
    {
        ThreadHandOff::handOver();
    }
    HandedOverCall& operator=(const HandedOverCall&) = delete;
    HandedOverCall& operator=(HandedOverCall&&) = delete;
    ~HandedOverCall() { ThreadHandOff::takeOver(); }

    auto operator()() -> decltype(std::declval<Call&>()())
    {
        ThreadHandOff::takeOver();
        // Handed back once the result is made, so a caller waiting for it sees all the call did.
        struct HandBack
        {
            ~HandBack() { ThreadHandOff::handOver(); }
        } handBack;
        return mCall();
    }

private:
    Call mCall;
};

namespace ThreadHandOff {

// A call run on the global pool as a hand-over: it takes over what its starter did before starting it, and hands
// back its result (stored in the future before the mark) and everything else it did before the future reports the
// finish, so a waiter or a QFutureWatcher that sees the finish sees all of it.
template <typename Result, typename Call> class HandedOverTask : public QRunnable
{
public:
    explicit HandedOverTask(Call call)
        : mCall(std::move(call))
    {
        ThreadHandOff::handOver();
        mFuture.reportStarted();
    }
    HandedOverTask(const HandedOverTask&) = delete;
    HandedOverTask& operator=(const HandedOverTask&) = delete;
    ~HandedOverTask() override = default;

    QFuture<Result> future() { return mFuture.future(); }

    void run() override
    {
        ThreadHandOff::takeOver();
        {
            // What the call holds goes before the finish too: a waiter may free what it refers to.
            Call call(std::move(mCall));
            if constexpr (std::is_void_v<Result>) {
                call();
            } else {
                mFuture.reportResult(call());
            }
        }
        ThreadHandOff::handOver();
        mFuture.reportFinished();
    }

private:
    Call mCall;
    QFutureInterface<Result> mFuture;
};

// Runs the call on the global pool as a hand-over (see HandedOverTask). A QFutureWatcher's signals take over what
// the task did; a thread that waits for the task instead uses waitFor().
template <typename Call> auto run(Call&& call)
{
    using Result = std::invoke_result_t<std::decay_t<Call>&>;
    auto* task = new HandedOverTask<Result, std::decay_t<Call>>(std::forward<Call>(call));
    QFuture<Result> future = task->future();
    // The pool owns and deletes the task once it ran, in the pool's thread after its finish was reported.
    QThreadPool::globalInstance()->start(task);
    return future;
}

// Queues the call into the receiver's thread as a hand-over; it runs there later, or never when the receiver is gone
// by then.
template <typename Call> void post(QObject* receiver, Call&& call)
{
    QMetaObject::invokeMethod(
        receiver, HandedOverCall<std::decay_t<Call>>(std::forward<Call>(call)), Qt::QueuedConnection);
}

// Waits for a task started by run() and takes over everything it did.
template <typename T> void waitFor(QFuture<T> task)
{
    task.waitForFinished();
    takeOver();
}

} // namespace ThreadHandOff
