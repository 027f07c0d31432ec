#include "link/LinkTimings.h"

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

LinkTimings& currentValue()
{
    static LinkTimings value;
    return value;
}

} // namespace

LinkTimings LinkTimings::scaled(double factor) const
{
    LinkTimings t = *this;
    const auto scale = [factor](int& ms) { ms = std::max(1, static_cast<int>(std::lround(ms * factor))); };
    for (int* ms : { &t.readTimeoutMs, &t.liveDataReadTimeoutMs, &t.cmParamPauseMs, &t.requestQueueIntervalMs,
             &t.probeReadTimeoutMs, &t.tcpConnectWaitMs, &t.tcpReconnectPauseMs, &t.tcpWriteWaitMs,
             &t.hidCmParamReadTimeoutMs, &t.hidExitRetryPauseMs, &t.monitorIntervalMs, &t.processPollIntervalMs,
             &t.liveDataPollIntervalMs, &t.firstFilePauseMs, &t.nextFilePauseMs, &t.nextUnitPauseMs,
             &t.restartUnitPauseMs, &t.beforeOwnRestartPauseMs, &t.cascadeDelayMs, &t.reportMetaDataPauseMs,
             &t.teachDriveLineSleepMs, &t.bootloaderReconnectDelayMs, &t.moduleBootloaderDelayMs, &t.pageZeroDelayMs,
             &t.restartModuleDelayMs, &t.eepromBlockPauseMs, &t.commissioningReconnectPauseMs, &t.reconnectPauseMs }) {
        scale(*ms);
    }
    return t;
}

LinkTimings LinkTimings::current()
{
    QMutexLocker lock(&currentMutex());
    return currentValue();
}

void LinkTimings::setCurrent(const LinkTimings& timings)
{
    QMutexLocker lock(&currentMutex());
    currentValue() = timings;
}
