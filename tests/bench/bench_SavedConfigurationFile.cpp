// The largest saved configuration file the program can write: 30 control units, each with the most modules a unit
// can report (the full module set with intelligent drive modules up to 67), a KNX and a bus-detector data point per
// unit, every unit's default groups and 100 further vent groups with rules spanning units. Writes it as the program
// does, then loads it in a process of its own (reading and checking the file, then the registries filled as the
// plug-in fills them) and prints the file's size, its share of SavedMapReader::maxFileBytes, the time and the
// process's peak memory.
//
// Then the largest file of documents the units take: the same 30 units with vent groups given every drive line of
// the installation, added while every unit's document stays within JsonReader::maxDocumentBytes (each vent group
// stands in every unit's document). The reader's bounds follow from that document bound, so this is the largest
// file a user can build and keep.
//
// Then it loads, each in a process of its own, crafted files as large as SavedMapReader accepts (the most values, the
// most bytes) of the shapes that cost the most memory per value: one-entry maps under a key the program ignores,
// one-character strings in one string list under such a key, copies of one group in one unit, and distinct groups
// added to every unit up to the groups a unit may hold. Their peaks are compared with the largest written file's.
//
// Not a test: run build/<tree>/tests/bench/bench_SavedConfigurationFile by hand, preferably from a build without
// sanitizers. With "--load FILE" it only loads that file.

#include "BenchMeasure.h"
#include "LargestInstallation.h"
#include "base/FileManager.h"
#include "base/JsonReader.h"
#include "base/SavedMapReader.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/BatteryPacks.h"
#include "plugin/SavedConfigurationFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <limits>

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
        // As SavedMapReader counts it.
        count = SavedMapReader::hashValues;
        for (const QVariant& element : value.toHash()) {
            count += valueCount(element);
        }
    } else if (value.userType() == QMetaType::QVariantList) {
        for (const QVariant& element : value.toList()) {
            count += valueCount(element);
        }
    } else if (value.userType() == QMetaType::QStringList) {
        // As SavedMapReader counts it: every string of the list on its own.
        count += value.toStringList().size();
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
        // Refused after it was read: the reader's share of the peak is what such a file costs.
        out << "read, then refused: " << problem << "\n";
        out << "read ms " << readMs << "\n";
        out << "peak resident KiB " << BenchMeasure::peakResidentKiB() << " (at start " << startPeakKiB << ")\n";
        return 0;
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

// The bytes a value takes in a saved file.
qint64 savedBytes(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes.size();
}

// Appends copies of the entry made by next(i) to the list until the file's bytes or values would pass the reader's
// bounds or the count is reached; bytes and values count what the file holds so far.
int fill(QVariantList& list, const std::function<QVariant(int)>& next, int count, qint64& bytes, qint64& values)
{
    int added = 0;
    for (; added < count; ++added) {
        const QVariant entry = next(added);
        const qint64 entryBytes = savedBytes(entry);
        const qint64 entryValues = valueCount(entry);
        if (bytes + entryBytes + 64 > SavedMapReader::maxFileBytes
            || values + entryValues + 8 > SavedMapReader::maxValues) {
            break;
        }
        list.append(entry);
        bytes += entryBytes;
        values += entryValues;
    }
    return added;
}

bool writeCrafted(const QString& path, const QVariantMap& map, QTextStream& out, const QString& what)
{
    FileManager files(nullptr);
    if (!files.writeMap(map, QUrl::fromLocalFile(path).toString())) {
        out << "could not write " << path << "\n";
        return false;
    }
    out << what << ": " << QFileInfo(path).size() << " bytes, " << valueCount(map) - 1 << " values\n";
    out.flush();
    return true;
}

// The crafted files beside the written one, at the reader's bounds.
QStringList craftFiles(const QVariantMap& largest, QTextStream& out)
{
    QStringList paths;
    const QVariantMap envelope { { QStringLiteral("userName"), QStringLiteral("bench") },
        { QStringLiteral("windowsversion"), QStringLiteral("1") }, { QStringLiteral("indicatorCanIdsCount"), 30 } };
    const qint64 envelopeBytes = savedBytes(envelope);
    const qint64 envelopeValues = valueCount(envelope) - 1;

    // One-entry maps and one-entry hashes (a hash keeps a bucket table besides its entry) under a key the program
    // ignores: the most values the bounds allow.
    for (const bool hash : { false, true }) {
        qint64 bytes = envelopeBytes;
        qint64 values = envelopeValues + 1;
        QVariantList notes;
        const QVariant note = hash ? QVariant(QVariantHash { { QStringLiteral("k"), 1 } })
                                   : QVariant(QVariantMap { { QStringLiteral("k"), 1 } });
        fill(
            notes, [&note](int) { return note; }, std::numeric_limits<int>::max(), bytes, values);
        QVariantMap map = envelope;
        map.insert(QStringLiteral("comment"), notes);
        const QString path = QDir::temp().filePath(
            hash ? QStringLiteral("bench_crafted_hashes.Q7") : QStringLiteral("bench_crafted_maps.Q7"));
        if (writeCrafted(path, map, out,
                hash ? QStringLiteral("one-entry hashes under an ignored key")
                     : QStringLiteral("one-entry maps under an ignored key"))) {
            paths << path;
        }
    }
    // One string list of one-character strings under a key the program ignores: the most strings the bounds allow.
    {
        const qint64 room = std::min(SavedMapReader::maxValues - envelopeValues - 8,
            (SavedMapReader::maxFileBytes - envelopeBytes - 64) / savedBytes(QStringList { QStringLiteral("a") }));
        QStringList strings;
        strings.reserve(int(room));
        for (qint64 i = 0; i < room; ++i) {
            // Distinct objects, as the reader makes them.
            strings.append(QString(QChar(QLatin1Char('a' + char(i % 26)))));
        }
        QVariantMap map = envelope;
        map.insert(QStringLiteral("comment"), strings);
        const QString path = QDir::temp().filePath(QStringLiteral("bench_crafted_strings.Q7"));
        if (writeCrafted(
                path, map, out, QStringLiteral("one-character strings in one string list under an ignored key"))) {
            paths << path;
        }
    }
    const QVariantMap unit1 = largest.value(QStringLiteral("config1")).toMap();
    QVariantMap group;
    for (const QVariant& entry : unit1.value(QStringLiteral("eventGroupModels")).toList()) {
        if (entry.toMap().value(QStringLiteral("sensors")).toList().size()
            > group.value(QStringLiteral("sensors")).toList().size()) {
            group = entry.toMap();
        }
    }
    // Copies of one group in one unit, as many as the bounds allow.
    {
        QVariantMap map = envelope;
        QVariantMap unit = unit1;
        qint64 bytes = envelopeBytes + savedBytes(unit);
        qint64 values = envelopeValues + valueCount(unit);
        QVariantList groups = unit.value(QStringLiteral("eventGroupModels")).toList();
        fill(
            groups, [&group](int) { return QVariant(group); }, std::numeric_limits<int>::max(), bytes, values);
        unit.insert(QStringLiteral("eventGroupModels"), groups);
        map.insert(QStringLiteral("config1"), unit);
        const QString path = QDir::temp().filePath(QStringLiteral("bench_crafted_copies.Q7"));
        if (writeCrafted(path, map, out, QStringLiteral("copies of one group in one unit"))) {
            paths << path;
        }
    }
    // The largest file with distinct groups added to every unit, up to the groups a unit may hold.
    {
        QVariantMap map = largest;
        qint64 bytes = savedBytes(largest);
        qint64 values = valueCount(largest) - 1;
        for (int canId = 1; canId <= LargestInstallation::controlUnits; ++canId) {
            const QString key = SavedConfigurationFile::unitKey(canId);
            QVariantMap unit = map.value(key).toMap();
            QVariantList groups = unit.value(QStringLiteral("eventGroupModels")).toList();
            const int room = Configuration::maxEventGroups - groups.size();
            const auto named = [&group, canId](int i) {
                QVariantMap copy = group;
                copy.insert(QStringLiteral("name"), QStringLiteral("G%1.%2").arg(canId).arg(i));
                return QVariant(copy);
            };
            const int added = fill(groups, named, room, bytes, values);
            unit.insert(QStringLiteral("eventGroupModels"), groups);
            map.insert(key, unit);
            if (added < room) {
                break;
            }
        }
        const QString path = QDir::temp().filePath(QStringLiteral("bench_crafted_groups.Q7"));
        if (writeCrafted(path, map, out, QStringLiteral("distinct groups added to the largest file"))) {
            paths << path;
        }
    }
    return paths;
}

// The documents of every unit of the built installation.
QVector<QSharedPointer<Configuration>> unitDocuments(
    ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints)
{
    QVector<QSharedPointer<Configuration>> documents;
    for (int canId = 1; canId <= LargestInstallation::controlUnits; ++canId) {
        const char unit = static_cast<char>(canId);
        documents.append(QSharedPointer<Configuration>::create(
            modules.getModules(unit), groups.getEventGroupsOfCanId(unit), dataPoints.getDataPointsOfCanId(unit)));
    }
    return documents;
}

// Adds vent groups given every drive line of the installation while the largest unit document stays within the
// units' bound; the number of groups added.
int addGroupsUpToTheDocumentBound(ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints)
{
    QVector<SharedSensorActuator> lines;
    for (int canId = 1; canId <= LargestInstallation::controlUnits; ++canId) {
        for (const auto& module : modules.getModules(static_cast<char>(canId))) {
            lines += module->getActuatorsFromType(EventGroupModel::VENT, SensorActuator::DRIVE_LINE);
        }
    }
    // Every unit's document grows by the same group text, so the largest one at the start stays the largest.
    char largestUnit = 1;
    qint64 size = 0;
    for (const auto& document : unitDocuments(modules, groups, dataPoints)) {
        const qint64 bytes = document->documentText().size();
        if (bytes > size) {
            size = bytes;
            largestUnit = document->getCanId();
        }
    }
    const auto largestDocument = [&]() {
        return Configuration(modules.getModules(largestUnit), groups.getEventGroupsOfCanId(largestUnit),
            dataPoints.getDataPointsOfCanId(largestUnit))
            .documentText()
            .size();
    };
    int added = 0;
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i, ++added) {
            auto controller = groups.createEventGroup(EventGroupModel::VENT);
            auto* vent = dynamic_cast<Vent*>(controller->getModel().data());
            vent->setName(QStringLiteral("Alle Antriebe %1").arg(added));
            for (const SharedSensorActuator& line : qAsConst(lines)) {
                vent->addActuator(line);
            }
        }
    };
    // One group tells what each adds; all but the last two go in at once, then one at a time while the next fits.
    add(1);
    qint64 grown = largestDocument();
    const qint64 step = std::max<qint64>(1, grown - size);
    add(int(std::max<qint64>(0, (JsonReader::maxDocumentBytes - grown) / step - 2)));
    grown = largestDocument();
    while (grown + 2 * step <= JsonReader::maxDocumentBytes && added < Configuration::maxEventGroups) {
        add(1);
        grown = largestDocument();
    }
    return added;
}

// Writes the map as the program does; its bytes and values printed, or -1 when it could not be written.
qint64 writeInstallation(const QVariantMap& map, const QString& path, QTextStream& out)
{
    QElapsedTimer timer;
    timer.start();
    FileManager files(nullptr);
    if (!files.writeMap(map, QUrl::fromLocalFile(path).toString())) {
        out << "could not write " << path << "\n";
        return -1;
    }
    const qint64 bytes = QFileInfo(path).size();
    const qint64 values = valueCount(map) - 1;
    out << "written bytes " << bytes << " in ms " << timer.nsecsElapsed() / 1e6 << "; "
        << double(bytes) / SavedMapReader::maxFileBytes * 100 << " % of SavedMapReader::maxFileBytes ("
        << SavedMapReader::maxFileBytes << ")\n";
    out << "values " << values << "; " << double(values) / SavedMapReader::maxValues * 100
        << " % of SavedMapReader::maxValues (" << SavedMapReader::maxValues << ")\n";
    out << "peak resident KiB while building and writing " << BenchMeasure::peakResidentKiB() << "\n";
    out.flush();
    return bytes;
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
    const QString acceptedPath = QDir::temp().filePath(QStringLiteral("bench_SavedConfigurationFile_accepted.Q7"));
    QStringList crafted;
    const QVector<int> moduleSet = LargestInstallation::reportableModuleSet();
    {
        BatteryPacks batteryPacks(nullptr);
        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        LargestInstallation::build(modules, groups, dataPoints, LargestInstallation::controlUnits, moduleSet);
        const QVariantMap map = SavedConfigurationFile::build(QStringLiteral("bench"),
            LargestInstallation::controlUnits, unitDocuments(modules, groups, dataPoints), groups.getEventGroups());
        out << "units " << LargestInstallation::controlUnits << ", modules per unit " << moduleSet.size() << ", groups "
            << groups.rowCount() << "\n";
        if (writeInstallation(map, path, out) < 0) {
            return 1;
        }
        ModuleManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        DataPointManager::setInstance(nullptr);
    }
    {
        BatteryPacks batteryPacks(nullptr);
        ModuleManager modules(nullptr);
        EventGroupManager groups(nullptr);
        DataPointManager dataPoints(nullptr);
        LargestInstallation::build(modules, groups, dataPoints, LargestInstallation::controlUnits, moduleSet);
        const int added = addGroupsUpToTheDocumentBound(modules, groups, dataPoints);
        const auto documents = unitDocuments(modules, groups, dataPoints);
        qint64 largestDocument = 0;
        for (const auto& document : documents) {
            largestDocument = std::max<qint64>(largestDocument, document->documentText().size());
        }
        const QString refusal = Configuration::writeRefusal(documents);
        out << "largest file of documents the units take: " << added
            << " vent groups over every drive line added, groups " << groups.rowCount() << ", largest document "
            << largestDocument << " bytes of " << JsonReader::maxDocumentBytes << "; units' check "
            << (refusal.isEmpty() ? QStringLiteral("takes every document") : refusal) << "\n";
        const QVariantMap map = SavedConfigurationFile::build(
            QStringLiteral("bench"), LargestInstallation::controlUnits, documents, groups.getEventGroups());
        if (writeInstallation(map, acceptedPath, out) < 0) {
            return 1;
        }
        crafted = craftFiles(map, out);
        ModuleManager::setInstance(nullptr);
        EventGroupManager::setInstance(nullptr);
        DataPointManager::setInstance(nullptr);
    }
    out.flush();

    // Loaded in a process of its own, so its peak is that of the load alone.
    int exitCode = 0;
    for (const QString& file : QStringList { path, acceptedPath } + crafted) {
        out << "loading " << QFileInfo(file).fileName() << "\n";
        out.flush();
        QProcess loader;
        loader.setProcessChannelMode(QProcess::ForwardedChannels);
        loader.start(application.applicationFilePath(), { QStringLiteral("--load"), file });
        loader.waitForFinished(-1);
        QFile::remove(file);
        exitCode = exitCode != 0 ? exitCode : loader.exitCode();
    }
    return exitCode;
}
