// Serialising and reading back the configuration documents ("meta.txt") of installations of 1, 10 and 30 control
// units with full module sets, a KNX and a bus-detector data point per unit, each unit's default event groups and
// 100 further vent groups with rules spanning the units. Prints time and peak memory, and the ratio to
// QJsonDocument parsing and writing the same bytes alone.
//
// Not a test: run build/<tree>/tests/bench/bench_ConfigurationDocument by hand, preferably from a build without
// sanitizers.

#include "BenchMeasure.h"
#include "LargestInstallation.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/UnitConfigurationCheck.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/BatteryPacks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>
#include <algorithm>

namespace {

constexpr int rounds = 3;

QVector<QByteArray> serialise(
    int controlUnits, ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints)
{
    QList<QSharedPointer<Configuration>> documents;
    for (int canId = 1; canId <= controlUnits; ++canId) {
        const char unit = static_cast<char>(canId);
        documents.append(QSharedPointer<Configuration>(new Configuration(
            modules.getModules(unit), groups.getEventGroupsOfCanId(unit), dataPoints.getDataPointsOfCanId(unit))));
    }
    return Configuration::documentTexts(documents);
}

int readBack(const QVector<QByteArray>& files)
{
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    // The device's way: each document parsed and its first phase read, the texts kept for the groups.
    UnitConfigurationCheck::beginRead();
    for (const QByteArray& file : files) {
        Configuration document;
        document.loadFromObject(Configuration::parseDocumentObject(file), file);
    }
    QList<QSharedPointer<EventGroupModel>> read;
    Configuration::deserializeEventGroupTexts(files.toList(), read);
    EventGroupManager::sortByPriority(read);
    groups.addEventGroups(read);
    const int count = groups.rowCount();
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    return count;
}

qint64 jsonOnly(const QVector<QByteArray>& files)
{
    qint64 bytes = 0;
    for (const QByteArray& file : files) {
        bytes += QJsonDocument::fromJson(file).toJson(QJsonDocument::Compact).size();
    }
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const long startPeakKiB = BenchMeasure::peakResidentKiB();
    BatteryPacks batteryPacks(nullptr);

    // The largest installation last: the peak memory printed after each size covers every size before it.
    for (int controlUnits : { 1, 10, 30 }) {
        QVector<double> serialiseMs, readMs, jsonMs;
        QVector<QByteArray> files;
        int groupsBefore = 0;
        int groupsRead = 0;
        QElapsedTimer timer;
        for (int round = 0; round < rounds; ++round) {
            files.clear();
            ModuleManager modules(nullptr);
            EventGroupManager groups(nullptr);
            DataPointManager dataPoints(nullptr);
            LargestInstallation::build(modules, groups, dataPoints, controlUnits);
            groupsBefore = groups.rowCount();

            timer.start();
            files = serialise(controlUnits, modules, groups, dataPoints);
            serialiseMs.append(timer.nsecsElapsed() / 1e6);
            ModuleManager::setInstance(nullptr);
            EventGroupManager::setInstance(nullptr);
            DataPointManager::setInstance(nullptr);

            timer.start();
            groupsRead = readBack(files);
            readMs.append(timer.nsecsElapsed() / 1e6);

            timer.start();
            jsonOnly(files);
            jsonMs.append(timer.nsecsElapsed() / 1e6);
        }

        qint64 bytes = 0;
        for (const QByteArray& file : qAsConst(files)) {
            bytes += file.size();
        }
        out << "units " << controlUnits << ", modules per unit " << LargestInstallation::modulesPerUnit() << ", groups "
            << groupsBefore << ", read back " << groupsRead << ", bytes " << bytes << " (median of " << rounds
            << " rounds)\n";
        BenchMeasure::printComparison(out, serialiseMs, readMs, jsonMs, startPeakKiB);
        out << "milliseconds per megabyte (serialise + read back) "
            << (BenchMeasure::median(serialiseMs) + BenchMeasure::median(readMs)) / (bytes / 1e6) << "\n";
        out.flush();
    }
    return 0;
}
