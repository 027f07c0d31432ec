// The largest saved configuration file the program can write: 30 control units, each with the most modules a unit
// can report (the full module set with intelligent drive modules up to 67), a KNX and a bus-detector data point per
// unit, every unit's default groups and 100 further vent groups with rules spanning units. Writes it as the program
// does, then loads it in a process of its own (reading and checking the file, then the registries filled as the
// plug-in fills them) and prints the file's size, its share of SavedMapReader::maxFileBytes, the time and the
// process's peak memory.
//
// Not a test: run build/<tree>/tests/bench/bench_SavedConfigurationFile by hand, preferably from a build without
// sanitizers. With "--load FILE" it only loads that file.

#include "BenchMeasure.h"
#include "LargestInstallation.h"
#include "base/FileManager.h"
#include "base/SavedMapReader.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/BatteryPacks.h"
#include "plugin/SavedConfigurationFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QUrl>

namespace {

// The values of the map as the file holds them: every value of every map and list, nested ones included.
qint64 valueCount(const QVariant& value)
{
    qint64 count = 1;
    if (value.userType() == QMetaType::QVariantMap) {
        for (const QVariant& element : value.toMap()) {
            count += valueCount(element);
        }
    } else if (value.userType() == QMetaType::QVariantHash) {
        for (const QVariant& element : value.toHash()) {
            count += valueCount(element);
        }
    } else if (value.userType() == QMetaType::QVariantList) {
        for (const QVariant& element : value.toList()) {
            count += valueCount(element);
        }
    }
    return count;
}

// Loads the file into fresh registries as the plug-in does: read and checked, every unit's modules and data
// points, then the groups of all units.
int load(const QString& path, QTextStream& out)
{
    const long startPeakKiB = BenchMeasure::peakResidentKiB();
    BatteryPacks batteryPacks(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    QElapsedTimer timer;
    timer.start();
    const QVariantMap map = FileManager::readSavedMap(QUrl::fromLocalFile(path).toString());
    const double readMs = timer.nsecsElapsed() / 1e6;
    const QString problem = SavedConfigurationFile::check(map);
    const double checkMs = timer.nsecsElapsed() / 1e6 - readMs;
    if (!problem.isEmpty()) {
        out << "refused: " << problem << "\n";
        return 1;
    }
    const QList<int> ids = SavedConfigurationFile::unitIds(map);
    for (int id : ids) {
        Configuration configuration;
        configuration.loadFromMap(SavedConfigurationFile::unitMap(map, id));
    }
    QList<QSharedPointer<EventGroupModel>> read;
    for (int id : ids) {
        Configuration::deserializeEventGroups(SavedConfigurationFile::unitMap(map, id), read);
    }
    EventGroupManager::sortByPriority(read);
    groups.addEventGroups(read);
    const double allMs = timer.nsecsElapsed() / 1e6;
    int moduleCount = 0;
    for (const auto& unit : modules.getAllModules()) {
        moduleCount += unit.size();
    }
    out << "loaded units " << ids.size() << ", modules " << moduleCount << ", groups " << groups.rowCount() << "\n";
    out << "read ms " << readMs << ", check ms " << checkMs << ", all ms " << allMs << "\n";
    out << "peak resident KiB " << BenchMeasure::peakResidentKiB() << " (at start " << startPeakKiB << ")\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--load")) {
        return load(arguments.at(2), out);
    }

    const QString path = QDir::temp().filePath(QStringLiteral("bench_SavedConfigurationFile.Q7"));
    {
        BatteryPacks batteryPacks(nullptr);
        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        const QVector<int> moduleSet = LargestInstallation::reportableModuleSet();
        LargestInstallation::build(modules, groups, dataPoints, LargestInstallation::controlUnits, moduleSet);
        QVector<QSharedPointer<Configuration>> documents;
        for (int canId = 1; canId <= LargestInstallation::controlUnits; ++canId) {
            const char unit = static_cast<char>(canId);
            documents.append(QSharedPointer<Configuration>::create(
                modules.getModules(unit), groups.getEventGroupsOfCanId(unit), dataPoints.getDataPointsOfCanId(unit)));
        }
        QElapsedTimer timer;
        timer.start();
        const QVariantMap map = SavedConfigurationFile::build(
            QStringLiteral("bench"), LargestInstallation::controlUnits, documents, groups.getEventGroups());
        FileManager files(nullptr);
        if (!files.writeMap(map, QUrl::fromLocalFile(path).toString())) {
            out << "could not write " << path << "\n";
            return 1;
        }
        const qint64 bytes = QFileInfo(path).size();
        const qint64 values = valueCount(map) - 1;
        out << "units " << LargestInstallation::controlUnits << ", modules per unit " << moduleSet.size() << ", groups "
            << groups.rowCount() << "\n";
        out << "written bytes " << bytes << " in ms " << timer.nsecsElapsed() / 1e6 << "; "
            << double(bytes) / SavedMapReader::maxFileBytes * 100 << " % of SavedMapReader::maxFileBytes ("
            << SavedMapReader::maxFileBytes << ")\n";
        out << "values " << values << "; " << double(values) / SavedMapReader::maxValues * 100
            << " % of SavedMapReader::maxValues (" << SavedMapReader::maxValues << ")\n";
        out << "peak resident KiB while building and writing " << BenchMeasure::peakResidentKiB() << "\n";
        ModuleManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        DataPointManager::setInstance(nullptr);
    }
    out.flush();

    // Loaded in a process of its own, so its peak is that of the load alone.
    QProcess loader;
    loader.setProcessChannelMode(QProcess::ForwardedChannels);
    loader.start(application.applicationFilePath(), { QStringLiteral("--load"), path });
    loader.waitForFinished(-1);
    QFile::remove(path);
    return loader.exitCode();
}
