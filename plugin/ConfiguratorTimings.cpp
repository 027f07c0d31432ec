#include "plugin/ConfiguratorTimings.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

namespace {

QMutex& currentMutex()
{
    static QMutex mutex;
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
    for (int* ms : { &t.firmwareModulePauseMs, &t.liveDataRestartDelayMs }) {
        *ms = std::max(1, static_cast<int>(std::lround(*ms * factor)));
    }
    return t;
}

ConfiguratorTimings ConfiguratorTimings::current()
{
    QMutexLocker lock(&currentMutex());
    return currentValue();
}

void ConfiguratorTimings::setCurrent(const ConfiguratorTimings& timings)
{
    QMutexLocker lock(&currentMutex());
    currentValue() = timings;
}
