// The PDF configuration report of the largest installation: 30 control units of 50 modules each (control unit,
// power module, control module and 47 more), a KNX and a bus-detector data point per unit, the default event groups
// and live data for every module. Prints the time of createReport (median of the rounds), the pages written and the
// peak memory.
//
// Not a test: run build/<tree>/tests/bench/bench_Report by hand, preferably from a build without sanitizers.

#include "BenchMeasure.h"
#include "LargestInstallation.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/BatteryPacks.h"
#include "report/MetaDataModel.h"
#include "report/PrintManager.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using Type = StandardModuleModel::ModuleType;

constexpr int controlUnits = 30;
constexpr int rounds = 3;

// Every section a module type prints, each key with a value.
QVariantMap liveDataOf(const PrintManager& report, int type)
{
    QVariantMap module;
    for (const QString& section : report.getLiveDataSections().value(type)) {
        QVariantMap values;
        for (const QString& key : report.getLiveDataKeys().value(type).value(section)) {
            values.insert(key, QStringLiteral("24.1V"));
        }
        module.insert(section, values);
    }
    return module;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    const long startPeakKiB = BenchMeasure::peakResidentKiB();
    BatteryPacks batteryPacks(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);

    const QVector<int> moduleSet = LargestInstallation::fullModuleSet();
    for (int canId = 1; canId <= controlUnits; ++canId) {
        modules.createModules(static_cast<char>(canId), static_cast<char>(controlUnits), moduleSet);
    }
    const auto all = modules.getAllModules();
    for (auto unit = all.cbegin(); unit != all.cend(); ++unit) {
        for (const auto& module : unit.value()) {
            if (module->getType() == Type::IMK) {
                auto knx = dataPoints.addContainer(
                    unit.key(), module->getModuleId(), DataPointContainerModel::BUS_KNX, QStringLiteral("KNX"));
                knx->getModel()->addAddress(1);
                knx->getModel()->addOutputAddress(2);
                break;
            }
        }
        auto bus = dataPoints.addContainer(unit.key(), 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"));
        bus->getModel()->setDescription(QStringLiteral("Bus detectors of the stairway, floors 1 to 4"));
    }
    groups.loadAllEventGroupDefaults(all);

    MetaDataModel meta(nullptr);
    meta.setProject(QStringLiteral("Benchmark"));
    meta.setCustomer(QStringLiteral("Customer\nStreet 1\nTown"));
    QVector<QSharedPointer<Configuration>> documents;
    QHash<char, QHash<char, QVariantMap>> liveData;
    const PrintManager tables(QString(), &meta, true);
    for (int canId = controlUnits; canId >= 1; --canId) {
        const char unit = static_cast<char>(canId);
        documents.append(QSharedPointer<Configuration>(new Configuration(
            modules.getModules(unit), groups.getEventGroupsOfCanId(unit), dataPoints.getDataPointsOfCanId(unit))));
        for (const auto& module : modules.getModules(unit)) {
            liveData[unit].insert(module->getModuleId(), liveDataOf(tables, module->getType()));
        }
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QVector<double> reportMs;
    int pages = 0;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        PrintManager report(path, &meta, true);
        timer.start();
        report.createReport(documents, liveData);
        reportMs.append(timer.nsecsElapsed() / 1e6);
        pages = report.getPageCount();
    }
    int moduleCount = 0;
    for (const auto& unit : all) {
        moduleCount += unit.size();
    }
    out << "units " << controlUnits << ", modules " << moduleCount << ", groups " << groups.getEventGroups().size()
        << ", pages " << pages << ", file bytes " << QFileInfo(path).size() << " (median of " << rounds << " rounds)\n";
    out << "report ms " << BenchMeasure::median(reportMs) << "\n";
    out << "peak resident KiB " << BenchMeasure::peakResidentKiB() << " (at start " << startPeakKiB << ")\n";
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    return 0;
}
