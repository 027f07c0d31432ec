#pragma once

// What the fault-injection suites share: the plug-in controller against the simulated installation (the rig of the
// plug-in tests), a cut of the link at the n-th request of a flow, and the checks every cut run must pass: the user
// is told, the controller and the device hold no flag of the flow that failed, and the registries are whole.

#include "../plugin/ConfiguratorTestRig.h"

#include "link/Device.h"

#include <QStandardPaths>

#include <functional>
#include <memory>

namespace FaultRig {

using namespace ConfiguratorTestRig;

// The rig's scaled timings with room for a loaded machine: the simulated unit answers from the test's own thread,
// which the flows' pauses hold up (the longest is the pause before the connected unit's restart), and an answer that
// comes after the read time-out makes the link send the request again, which shifts the count of requests a cut is
// placed by. Reads that end by the line going quiet wait out the whole time-out, and most of a cut run is spent on
// them, so the time-out is a few times that pause and no more. A cut drops the link, which the link sees at once.
inline void useSteadyTimings()
{
    LinkTimings timings = SimLink::fastTimings();
    timings.readTimeoutMs = 3 * timings.beforeOwnRestartPauseMs;
    timings.probeReadTimeoutMs = timings.readTimeoutMs;
    LinkTimings::setCurrent(timings);
}

// The installation the plug-in tables start from: the simulated units found and read with the tables' timings.
inline bool startLoadedInstallation(std::unique_ptr<Rig>& rig)
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<MetaModule::Status>();
    rig = std::make_unique<Rig>();
    useSteadyTimings();
    rig->simulateInstallation();
    return rig->findUnit() && rig->load();
}

// QtTest's watchdog may time a table's rows, which run back to back in one test function, as one test (the rows
// bound their own waits); the table then gets the time the suite has. Called before the test object runs.
inline void timeTableAsAWhole()
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        qputenv("QTEST_FUNCTION_TIMEOUT", "900000");
    }
}

// Probes of the link monitor come and go with its timer; a flow's requests are all the others.
inline bool isProbe(const QByteArray& request)
{
    return !request.isEmpty() && static_cast<quint8>(request.at(0)) == 0x07;
}

inline QList<QByteArray> flowRequests(const QList<QByteArray>& requests)
{
    QList<QByteArray> result;
    for (const QByteArray& request : requests) {
        if (!isProbe(request)) {
            result << request;
        }
    }
    return result;
}

// A row name for a cut at the n-th request: its number and its first bytes.
inline QByteArray rowName(int request, const QList<QByteArray>& requests)
{
    return QStringLiteral("request %1 of %2 (%3)")
        .arg(request)
        .arg(requests.size())
        .arg(QString::fromLatin1(requests.value(request - 1).left(3).toHex(' ')))
        .toLatin1();
}

// The link drops at the first packet of the n-th request (counted from 1, probes not counted); the unit is back at
// once, so the controller's next link finds it again.
// One row per request of a clean run, from the first to count, named after the request it cuts.
inline void addRequestRows(int count, const QList<QByteArray>& requests)
{
    QTest::addColumn<int>("request");
    for (int request = 1; request <= count; ++request) {
        QTest::newRow(rowName(request, requests).constData()) << request;
    }
}

// The requests to cut, 1 to count, of a flow with long uploads: every request of the short chains, and of each run of
// more than runLimit requests of one kind (same command byte and length: the pieces of one upload) its first and last
// and every k-th between.
inline QList<int> sampledRequests(int count, const QList<QByteArray>& requests, int runLimit, int k)
{
    const auto sameKind = [&requests](int a, int b) {
        const QByteArray first = requests.value(a - 1);
        const QByteArray second = requests.value(b - 1);
        return first.size() == second.size() && first.left(1) == second.left(1);
    };
    QList<int> result;
    int runStart = 1;
    for (int request = 1; request <= count; ++request) {
        if (request > 1 && !sameKind(request, request - 1)) {
            runStart = request;
        }
        int runEnd = request;
        while (runEnd < count && sameKind(runEnd + 1, request)) {
            ++runEnd;
        }
        const bool longRun = runEnd - runStart + 1 > runLimit;
        if (!longRun || request == runStart || request == runEnd || (request - runStart) % k == 0) {
            result << request;
        }
    }
    return result;
}

// One row per request to cut, named after the request it cuts.
inline void addRequestRows(const QList<int>& cuts, const QList<QByteArray>& requests)
{
    QTest::addColumn<int>("request");
    for (int request : cuts) {
        QTest::newRow(rowName(request, requests).constData()) << request;
    }
}

inline SimFault cutAt(int request)
{
    SimFault cut;
    cut.kind = SimFault::DisconnectMidTransfer;
    cut.skip = request - 1;
    cut.afterPackets = 1;
    return cut;
}

// Whether a status spy holds the given status.
inline bool holds(const QSignalSpy& spy, MetaModule::Status status)
{
    return statuses(spy).contains(status);
}

// The position of the first status after the given one (-1 when there is none).
inline int indexAfter(const QSignalSpy& spy, MetaModule::Status first, MetaModule::Status then)
{
    const QList<MetaModule::Status> all = statuses(spy);
    const int start = all.indexOf(first);
    return start < 0 ? -1 : all.indexOf(then, start + 1);
}

// The device is idle and the controller holds nothing of a flow: no chain, no pending units, no firmware run.
inline QStringList leftoverFlags(Configurator& configurator)
{
    QStringList flags;
    Device* device = configurator.getDevice();
    if (device && device->isBusy()) {
        flags << QStringLiteral("device busy");
    }
    if (device && !device->pendingCanIds().isEmpty()) {
        flags << QStringLiteral("pending units");
    }
    if (device && device->isUpdatingFirmware()) {
        flags << QStringLiteral("firmware update");
    }
    if (device && device->isRestoringSingleUnit()) {
        flags << QStringLiteral("restoring one unit");
    }
    if (device && device->isLoadingForRestore()) {
        flags << QStringLiteral("restore");
    }
    if (configurator.isUpdatingAllFirmware()) {
        flags << QStringLiteral("firmware run");
    }
    if (configurator.pendingFirmwareUpdates() != 0) {
        flags << QStringLiteral("firmware queue");
    }
    return flags;
}

// The controller has a link, its device is idle and every unit is read again: where a cut run ends up once the
// unit is back.
inline bool settled(Configurator& configurator, const QSignalSpy& status)
{
    Device* device = configurator.getDevice();
    if (!device || device->isBusy() || !ControllerConnection::shared()) {
        return false;
    }
    const QList<MetaModule::Status> all = statuses(status);
    return !all.isEmpty() && all.last() == MetaModule::LOADED;
}

// The statuses a spy recorded as numbers, for the message of a failed check.
inline QString statusTrail(const QSignalSpy& status)
{
    QStringList names;
    for (MetaModule::Status s : statuses(status)) {
        names << QString::number(int(s));
    }
    return names.join(QLatin1Char(' '));
}

// The first bytes of each of a flow's requests, for the message of a failed check.
inline QString requestTrail(const QList<QByteArray>& requests)
{
    QStringList heads;
    for (const QByteArray& request : flowRequests(requests)) {
        heads << QString::fromLatin1(request.left(3).toHex());
    }
    return heads.join(QLatin1Char(' '));
}

} // namespace FaultRig
