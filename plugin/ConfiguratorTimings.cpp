/*
 * Keeps the one process-wide set of pauses behind a mutex and passes it in and out as whole
 * copies, so no reader sees it half changed.
 */
#include "plugin/ConfiguratorTimings.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

std::mutex& currentMutex()
{
    static std::mutex mutex;
    return mutex;
}

ConfiguratorTimings& currentValue()
{
    static ConfiguratorTimings value;
    return value;
}

} // namespace

ConfiguratorTimings ConfiguratorTimings::scaled(double factor) const
{
    ConfiguratorTimings t = *this;
    // With factor 0.001, 6000 becomes 6; with 0.00001 it rounds to 0 and is raised to 1.
    for (int* ms : { &t.firmwareModulePauseMs, &t.unitReturnTimeoutMs, &t.liveDataRestartDelayMs }) {
        *ms = std::max(1, static_cast<int>(std::lround(*ms * factor)));
    }
    return t;
}

ConfiguratorTimings ConfiguratorTimings::current()
{
    std::lock_guard lock(currentMutex());
    return currentValue();
}

void ConfiguratorTimings::setCurrent(const ConfiguratorTimings& timings)
{
    std::lock_guard lock(currentMutex());
    currentValue() = timings;
}
