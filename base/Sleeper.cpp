/*
 * Routes each pause through a replaceable function behind a mutex, with QThread::msleep as the
 * fallback.
 */
#include "base/Sleeper.h"

#include <QThread>
#include <mutex>

namespace {

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

Sleeper::Source& source()
{
    static Sleeper::Source current;
    return current;
}

} // namespace

void Sleeper::sleep(int milliseconds)
{
    // Copied under the lock but called outside it, so a long pause holds up neither other sleepers
    // nor setSource().
    Source current;
    {
        std::lock_guard lock(sourceMutex());
        current = source();
    }
    if (current) {
        current(milliseconds);
    } else if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

void Sleeper::setSource(Source newSource)
{
    std::lock_guard lock(sourceMutex());
    source() = std::move(newSource);
}
