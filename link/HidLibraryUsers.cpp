/*
 * Keeps a process-wide user count per IHidApi object and calls its init() and exit() only when
 * that count leaves or returns to zero. One mutex stays held during those calls, so no acquire()
 * can slip in before a shutdown has ended.
 */
#include "link/HidLibraryUsers.h"

#include <QDebug>
#include <QHash>
#include <mutex>

namespace {

std::mutex& usersMutex()
{
    static std::mutex mutex;
    return mutex;
}

QHash<IHidApi*, int>& userCounts()
{
    static QHash<IHidApi*, int> counts;
    return counts;
}

} // namespace

int HidLibraryUsers::acquire(IHidApi* api)
{
    std::lock_guard lock(usersMutex());
    int& count = userCounts()[api];
    if (count == 0) {
        const int result = api->init();
        if (result < 0) {
            // The lookup above already inserted an entry with 0; it must not stay behind.
            userCounts().remove(api);
            return result;
        }
    }
    ++count;
    return 0;
}

bool HidLibraryUsers::release(IHidApi* api, int maxRetries, const std::function<void()>& pause)
{
    std::lock_guard lock(usersMutex());
    auto it = userCounts().find(api);
    if (it == userCounts().end()) {
        return true;
    }
    if (--it.value() > 0) {
        return true;
    }
    userCounts().erase(it);
    // With maxRetries 5, exit() runs at most six times with five pauses. The mutex is held
    // throughout, so pause() must not call back into this class.
    for (int attempt = 0;; ++attempt) {
        if (api->exit() >= 0) {
            return true;
        }
        qCritical() << "Failed to deinitialize HID";
        if (attempt >= maxRetries) {
            return false;
        }
        pause();
    }
}

int HidLibraryUsers::users(IHidApi* api)
{
    std::lock_guard lock(usersMutex());
    return userCounts().value(api, 0);
}
