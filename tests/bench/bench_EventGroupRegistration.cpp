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

namespace {

constexpr int rounds = 7;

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
    const long startPeakKiB = BenchMeasure::peakResidentKiB();
    double firstPerGroup = 0;
    for (int count : { 5000, 20000, 80000 }) {
        const QList<QSharedPointer<EventGroupModel>> read = readGroups(count);
        QVector<double> ms;
        int registered = 0;
        for (int round = 0; round < rounds; ++round) {
            ms.append(registerTogether(read, &registered));
        }
        // The fastest round is the one least disturbed by whatever else the machine runs; the ratio is taken there.
        const double fastest = *std::min_element(ms.cbegin(), ms.cend());
        const double perGroup = fastest * 1000 / count;
        if (firstPerGroup == 0) {
            firstPerGroup = perGroup;
        }
        out << "groups " << count << ", registered " << registered << ": fastest " << fastest << " ms, median "
            << BenchMeasure::median(ms) << " ms of " << rounds << " rounds; " << perGroup << " us a group, "
            << perGroup / firstPerGroup << " times the smallest number's\n";
        out.flush();
    }
    const QList<QSharedPointer<EventGroupModel>> read = readGroups(5000);
    out << "one by one, groups 5000: " << registerOneByOne(read) << " ms\n";
    out << "peak resident KiB " << BenchMeasure::peakResidentKiB() << " (at start " << startPeakKiB << ")\n";
    return 0;
}
