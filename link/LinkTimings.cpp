/*
 * Scales the link's durations and keeps the process-wide set of them behind a mutex. Since
 * current() hands out a copy, setCurrent() affects later calls only, not objects that already took
 * their values; before the first setCurrent() the defaults apply.
 */
#include "link/LinkTimings.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

std::mutex& currentMutex()
{
    static std::mutex mutex;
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
    // Rounds to the nearest millisecond but never below 1: with factor 0.01, 4000 becomes 40,
    // while 20 gives 0.2, rounds to 0 and is raised to 1.
    const auto scale = [factor](int& ms) { ms = std::max(1, static_cast<int>(std::lround(ms * factor))); };
    // The pointers lead into the copy, so the original stays unchanged. A duration added to the
    // struct keeps its full length until it is listed here.
    for (int* ms : { &t.readTimeoutMs, &t.liveDataReadTimeoutMs, &t.cmParamPauseMs, &t.requestQueueIntervalMs,
             &t.probeReadTimeoutMs, &t.fileAnswerWaitMs, &t.tcpConnectWaitMs, &t.tcpReconnectPauseMs, &t.tcpWriteWaitMs,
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
    std::lock_guard lock(currentMutex());
    return currentValue();
}

void LinkTimings::setCurrent(const LinkTimings& timings)
{
    std::lock_guard lock(currentMutex());
    currentValue() = timings;
}
