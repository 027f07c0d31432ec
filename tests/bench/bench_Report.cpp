// The PDF configuration report of the largest installation: 30 control units of 50 modules each (control unit,
// power module, control module and 47 more), a KNX and a bus-detector data point per unit, the default event groups
// and live data for every module. Prints the time and processor time of createReport (median of the rounds), the
// engine floor (the same PDF engine writing the same pages with the same texts at the same places, without the
// report's logic) and the pre-shaped floor (that engine writing the same glyph runs, shaped before the clock starts)
// measured in the same run, the pages written and the peak memory.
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

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTextStream>

#include <cstdlib>
#include <ctime>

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

double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The same engine writing the same pages with the same texts at the same places, without the report's logic.
void writeFloor(const QString& path, const QVector<PrintManager::DrawnText>& drawn)
{
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Tevarin KLV5200-Report"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (const auto& item : drawn) {
        if (item.newPage) {
            writer.newPage();
            continue;
        }
        if (painter.font() != item.font) {
            painter.setFont(item.font);
        }
        painter.drawText(item.position, item.text);
    }
}

// The floor's texts shaped before the clock starts, as glyph runs placed where the report draws the texts.
struct ShapedText
{
    bool newPage = false;
    QPointF position;
    QList<QGlyphRun> runs;
};

QVector<ShapedText> shapeTexts(const QVector<PrintManager::DrawnText>& drawn)
{
    // Shaped for the writer's resolution, so the runs are the ones drawText would make.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter device(&sink);
    device.setPageSize(QPageSize(QPageSize::A4));
    QVector<ShapedText> shaped;
    shaped.reserve(drawn.size());
    for (const auto& item : drawn) {
        if (item.newPage) {
            shaped.append({ true, QPointF(), {} });
            continue;
        }
        QTextLayout layout(item.text, item.font, &device);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(item.text.size());
        layout.endLayout();
        // The runs stand on the line's base line at the ascent below the layout's top.
        shaped.append({ false, QPointF(item.position) - QPointF(0, line.ascent()), layout.glyphRuns() });
    }
    return shaped;
}

// The same engine writing the same pages from pre-shaped glyph runs: the engine's cost without text shaping.
void writeShapedFloor(const QString& path, const QVector<ShapedText>& shaped)
{
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Tevarin KLV5200-Report"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (const auto& item : shaped) {
        if (item.newPage) {
            writer.newPage();
            continue;
        }
        for (const QGlyphRun& run : item.runs) {
            painter.drawGlyphRun(item.position, run);
        }
    }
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
    const QString floorPath = folder.filePath(QStringLiteral("floor.pdf"));
    QVector<double> reportMs;
    QVector<double> reportCpuMs;
    QVector<double> floorMs;
    QVector<double> floorCpuMs;
    QVector<double> shapedMs;
    QVector<double> shapedCpuMs;
    int pages = 0;
    QElapsedTimer timer;
    // The texts one report draws, page by page: the engine's floor is writing just these with the same engine.
    QVector<PrintManager::DrawnText> drawn;
    {
        PrintManager report(path, &meta, true);
        report.setDrawnTextLog(&drawn);
        report.createReport(documents, liveData);
    }
    const QVector<ShapedText> shaped = shapeTexts(drawn);
    const QString shapedPath = folder.filePath(QStringLiteral("shaped.pdf"));
    // Rounds alternate between the report and the floors, so all meet the same load.
    for (int round = 0; round < rounds; ++round) {
        {
            PrintManager report(path, &meta, true);
            const double cpuStart = processCpuMs();
            timer.start();
            report.createReport(documents, liveData);
            reportMs.append(timer.nsecsElapsed() / 1e6);
            reportCpuMs.append(processCpuMs() - cpuStart);
            pages = report.getPageCount();
        }
        const double cpuStart = processCpuMs();
        timer.start();
        writeFloor(floorPath, drawn);
        floorMs.append(timer.nsecsElapsed() / 1e6);
        floorCpuMs.append(processCpuMs() - cpuStart);
        const double shapedCpuStart = processCpuMs();
        timer.start();
        writeShapedFloor(shapedPath, shaped);
        shapedMs.append(timer.nsecsElapsed() / 1e6);
        shapedCpuMs.append(processCpuMs() - shapedCpuStart);
    }
    int moduleCount = 0;
    for (const auto& unit : all) {
        moduleCount += unit.size();
    }
    out << "units " << controlUnits << ", modules " << moduleCount << ", groups " << groups.getEventGroups().size()
        << ", pages " << pages << ", file bytes " << QFileInfo(path).size() << " (median of " << rounds << " rounds)\n";
    int drawnTexts = 0;
    for (const auto& item : qAsConst(drawn)) {
        drawnTexts += item.newPage ? 0 : 1;
    }
    out << "texts drawn " << drawnTexts << ", floor file bytes " << QFileInfo(floorPath).size() << "\n";
    out << "report ms " << BenchMeasure::median(reportMs) << ", processor ms " << BenchMeasure::median(reportCpuMs)
        << "\n";
    out << "engine floor ms " << BenchMeasure::median(floorMs) << ", processor ms " << BenchMeasure::median(floorCpuMs)
        << "\n";
    out << "report / engine floor " << BenchMeasure::median(reportMs) / BenchMeasure::median(floorMs) << " (processor "
        << BenchMeasure::median(reportCpuMs) / BenchMeasure::median(floorCpuMs) << ")\n";
    out << "pre-shaped floor ms " << BenchMeasure::median(shapedMs) << ", processor ms "
        << BenchMeasure::median(shapedCpuMs) << ", file bytes " << QFileInfo(shapedPath).size() << "\n";
    out << "pre-shaped floor / engine floor " << BenchMeasure::median(shapedMs) / BenchMeasure::median(floorMs)
        << " (processor " << BenchMeasure::median(shapedCpuMs) / BenchMeasure::median(floorCpuMs) << ")\n";
    double load[3] = { 0, 0, 0 };
    if (getloadavg(load, 3) == 3) {
        out << "load average " << load[0] << " " << load[1] << " " << load[2] << "\n";
    }
    out << "peak resident KiB " << BenchMeasure::peakResidentKiB() << " (at start " << startPeakKiB << ")\n";
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    return 0;
}
