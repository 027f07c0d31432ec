#pragma once

#include "base/HandedOverCall.h"

#include <QObject>
#include <QThread>

#include <utility>

namespace ThreadHandBack {

// Registries and services change their stores only in their own thread. Called from another one (a pool task),
// this queues the call into the object's thread and returns true: the caller returns at once, and the call runs
// there later, or never when the object is gone by then. In the object's own thread it returns false and the caller
// goes on.
template <typename Call> bool toOwnThread(QObject* object, Call&& call)
{
    if (QThread::currentThread() == object->thread()) {
        return false;
    }
    ThreadHandOff::post(object, std::forward<Call>(call));
    return true;
}

} // namespace ThreadHandBack
