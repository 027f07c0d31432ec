/*
 * Holds the process-wide HID interface that connections share, creating a HidApi on the first
 * request unless another was installed.
 */
#include "link/IHidApi.h"

#include "link/HidApi.h"

#include <mutex>

namespace {

std::mutex& defaultMutex()
{
    static std::mutex mutex;
    return mutex;
}

QSharedPointer<IHidApi>& defaultInstance()
{
    static QSharedPointer<IHidApi> api;
    return api;
}

} // namespace

IHidApi::~IHidApi() = default;

QSharedPointer<IHidApi> IHidApi::defaultApi()
{
    std::lock_guard lock(defaultMutex());
    if (!defaultInstance()) {
        defaultInstance() = QSharedPointer<HidApi>::create();
    }
    return defaultInstance();
}

// Holders of the previous instance keep it alive through their shared pointers. After a null
// pointer, the next defaultApi() creates a new HidApi.
void IHidApi::setDefaultApi(QSharedPointer<IHidApi> api)
{
    std::lock_guard lock(defaultMutex());
    defaultInstance() = std::move(api);
}
