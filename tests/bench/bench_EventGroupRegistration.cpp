// Registering the groups of a read (a unit's documents, a "*.Q7" file, a backup) with the event-group registry, as
// the readers hand them over: sorted by their stored priority, then added together. Groups of every kind, each with
// an input and an output of its own, at 5 000, 20 000 and 80 000 groups; prints the time a group and how it grows
// from the smallest to the largest number (about 1 when the cost grows linearly). For comparison, adding the
// smallest number one by one, each add testing and numbering the whole registry.
//
// Not a test: run build/<tree>/tests/bench/bench_EventGroupRegistration by hand, from a build without sanitizers.

#include "BenchMeasure.h"
#include "managers/EventGroupManager.h"
#include "managers/KnxGroupController.h"
#include "managers/NotificationGroupController.h"
#include "managers/ShevGroupController.h"
#include "managers/VentGroupController.h"
#include "managers/WeatherGroupController.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/StandardModuleModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int rounds = 9;

// The allocator merges the small blocks the previous round's registry freed at its next large allocation, a cost of
// clearing that registry that would otherwise land in the round measured: one large allocation before the clock
// starts settles it, and the memory stays with the process as it would in the program.
void settleFreedMemory()
{
    std::free(std::malloc(64 * 1024));
}

QList<QSharedPointer<EventGroupModel>> readGroups(int count)
{
    const EventGroupModel::Type kinds[] = { EventGroupModel::VENT, EventGroupModel::SHEV, EventGroupModel::WEATHER,
        EventGroupModel::NOTIFICATION, EventGroupModel::KNX };
    QList<QSharedPointer<EventGroupModel>> groups;
    groups.reserve(count);
    for (int i = 0; i < count; ++i) {
        const EventGroupModel::Type kind = kinds[i % 5];
        auto group = EventGroupModel::getNewModel(kind, QStringLiteral("Group %1").arg(i));
        const char unit = static_cast<char>(1 + i % 30);
        const char module = static_cast<char>(i / 30 % 50);
        group->setSensors({ SharedSensorActuator(new SmokeDetectorSensor(unit, module, StandardModuleModel::SM, 1)) });
        group->setActuators(
            { SharedSensorActuator(new DriveLineActuator(unit, module, StandardModuleModel::DM, kind)) });
        // Stored priorities as a write numbers them, the groups listed unit by unit.
        group->setPriority(count - i);
        groups.append(group);
    }
    return groups;
}

double registerTogether(const QList<QSharedPointer<EventGroupModel>>& read, int* registered)
{
    // The groups come as a read makes them, without the ids of the last round's controllers.
    for (const QSharedPointer<EventGroupModel>& group : read) {
        group->setUiId(0);
    }
    EventGroupManager registry(nullptr);
    settleFreedMemory();
    QElapsedTimer timer;
    timer.start();
    QList<QSharedPointer<EventGroupModel>> groups = read;
    EventGroupManager::sortByPriority(groups);
    registry.addEventGroups(groups);
    const double ms = timer.nsecsElapsed() / 1e6;
    *registered = registry.rowCount();
    registry.clear();
    EventGroupManager::setInstance(nullptr);
    return ms;
}

EventGroupController* controllerOfKind(const QSharedPointer<EventGroupModel>& group)
{
    switch (group->getType()) {
    case EventGroupModel::SHEV:
        return new ShevGroupController(group);
    case EventGroupModel::VENT:
        return new VentGroupController(group);
    case EventGroupModel::WEATHER:
        return new WeatherGroupController(group);
    case EventGroupModel::NOTIFICATION:
        return new NotificationGroupController(group);
    default:
        return new KnxGroupController(group);
    }
}

double registerOneByOne(const QList<QSharedPointer<EventGroupModel>>& read)
{
    EventGroupManager registry(nullptr);
    settleFreedMemory();
    QElapsedTimer timer;
    timer.start();
    QList<QSharedPointer<EventGroupModel>> groups = read;
    EventGroupManager::sortByPriority(groups);
    for (const QSharedPointer<EventGroupModel>& group : qAsConst(groups)) {
        registry.addEventGroup(group->getType(), QSharedPointer<EventGroupController>(controllerOfKind(group)));
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    registry.clear();
    EventGroupManager::setInstance(nullptr);
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
#ifdef __GLIBC__
    // Freed memory stays with the process, so every round reuses what the rounds before it freed, as a read after
    // the first does in the program, and no round pays the kernel for fresh pages because the allocator happened to
    // hand back what a larger round freed.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
#endif
    const long startPeakKiB = BenchMeasure::peakResidentKiB();
    // The sizes take turns round by round, so that each meets the machine's load alike.
    const QVector<int> counts { 5000, 20000, 80000 };
    QVector<QList<QSharedPointer<EventGroupModel>>> reads;
    for (int count : counts) {
        reads.append(readGroups(count));
        // Registered once unmeasured: the groups then hold the priorities the registry gives them, as a written
        // document stores them, and every round sorts the same list.
        int registered = 0;
        registerTogether(reads.last(), &registered);
    }
    QVector<QVector<double>> ms(counts.size());
    QVector<int> registered(counts.size());
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < counts.size(); ++i) {
            ms[i].append(registerTogether(reads.at(i), &registered[i]));
        }
    }
    double firstPerGroup = 0;
    for (int i = 0; i < counts.size(); ++i) {
        // The fastest round is the one least disturbed by whatever else the machine runs; the ratio is taken there.
        const double fastest = *std::min_element(ms.at(i).cbegin(), ms.at(i).cend());
        const double perGroup = fastest * 1000 / counts.at(i);
        if (firstPerGroup == 0) {
            firstPerGroup = perGroup;
        }
        out << "groups " << counts.at(i) << ", registered " << registered.at(i) << ": fastest " << fastest
            << " ms, median " << BenchMeasure::median(ms.at(i)) << " ms of " << rounds << " rounds; " << perGroup
            << " us a group, " << perGroup / firstPerGroup << " times the smallest number's\n";
    }
    out.flush();
    out << "one by one, groups 5000: " << registerOneByOne(reads.first()) << " ms\n";
    out << "peak resident KiB " << BenchMeasure::peakResidentKiB() << " (at start " << startPeakKiB << ")\n";
    return 0;
}
