#pragma once

#include "base/ThreadHandOff.h"

#include <QFuture>
#include <QtConcurrent>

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

// Runs the call on the global pool as a hand-over (see HandedOverCall).
template <typename Call> auto run(Call&& call)
{
    return QtConcurrent::run(HandedOverCall<std::decay_t<Call>>(std::forward<Call>(call)));
}

} // namespace ThreadHandOff
