// Building, serialising and reading back the largest installation the program allows: 30 control units, each
// with its largest module set (the control unit, the power module, the control module and 48 more modules within
// the per-type limits of the virtual-unit panel, heaviest types first). Prints time and peak memory, and the ratio
// to QJsonDocument parsing and writing the same bytes alone.
//
// Not a test: run build/<tree>/tests/bench/bench_ModuleModel by hand, preferably from a build without sanitizers.

#include "BenchMeasure.h"
#include "link/JsonInterpreter.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/StandardModuleModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>

namespace {

using Type = StandardModuleModel::ModuleType;
using Modules = ModuleManager::ModuleVector;

constexpr int controlUnits = 30;
constexpr int moduleListEntries = 50; // power module and control module included
constexpr int rounds = 5;

// Module types a virtual unit may add, with their limits.
const QVector<QPair<Type, int>> addableTypes = {
    { Type::SM, 20 },
    { Type::DM, 40 },
    { Type::DMX, 10 },
    { Type::IDM, 30 },
    { Type::ACVM, 20 },
    { Type::WM, 1 },
    { Type::RM6, 20 },
    { Type::IMK, 2 },
};

int serialisedSize(Type type)
{
    const auto module = StandardModuleModel::createModule(type, ModuleManager::moduleTypeName(type), 0, 1, 30);
    return JsonInterpreter::fromVariantMap(module->serialize()).size();
}

// The heaviest module list of one unit: the fixed head, then the types by serialised size within their limits.
QVector<int> largestModuleSet()
{
    QHash<int, int> sizes;
    for (const auto& type : addableTypes) {
        sizes.insert(type.first, serialisedSize(type.first));
    }
    QVector<QPair<Type, int>> types = addableTypes;
    std::stable_sort(types.begin(), types.end(), [&sizes](const QPair<Type, int>& a, const QPair<Type, int>& b) {
        return sizes.value(a.first) > sizes.value(b.first);
    });
    QVector<int> list { Type::MM, Type::PM, Type::CM };
    for (const auto& type : qAsConst(types)) {
        for (int count = 0; count < type.second && list.size() - 1 < moduleListEntries; ++count) {
            list.append(type.first);
        }
    }
    return list;
}

struct Installation
{
    QByteArray document; // every unit's modules in map form, compact JSON
    QVector<QByteArray> parameterFiles; // "sc.jsn" per unit
};

void build(ModuleManager& manager, const QVector<int>& moduleSet)
{
    manager.clear();
    for (int canId = 1; canId <= controlUnits; ++canId) {
        manager.createModules(static_cast<char>(canId), static_cast<char>(controlUnits), moduleSet);
    }
}

Installation serialise(const ModuleManager& manager)
{
    Installation installation;
    QVariantMap units;
    const auto sorted = manager.getSortedModuleControllers();
    for (auto unit = sorted.cbegin(); unit != sorted.cend(); ++unit) {
        QVariantList maps;
        Modules modules;
        for (const auto& controller : unit.value()) {
            maps.append(controller->getModel()->serialize());
            modules.append(controller->getModel());
        }
        units.insert(QString::number(static_cast<signed char>(unit.key())), maps);
        installation.parameterFiles.append(
            ModuleManager::buildCmParamsJson(modules, unit.key(), static_cast<char>(controlUnits), unit.key()));
    }
    installation.document = JsonInterpreter::fromVariantMap(units);
    return installation;
}

int readBack(const Installation& installation)
{
    int modules = 0;
    const QVariantMap units = JsonInterpreter::toVariantMap(installation.document);
    for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
        const char canId = static_cast<char>(unit.key().toInt());
        for (const QVariant& entry : unit.value().toList()) {
            const QVariantMap map = entry.toMap();
            const auto type = static_cast<Type>(map.value(QStringLiteral("type")).toInt());
            const auto module = StandardModuleModel::createModule(type, QString(), 0, canId, controlUnits);
            module->deserialize(map);
            ++modules;
        }
    }
    for (const QByteArray& file : installation.parameterFiles) {
        modules
            += ModuleManager::createModulesFromCmParams(0, controlUnits, JsonInterpreter::toVariantMap(file)).size();
    }
    return modules;
}

// QJsonDocument alone on the same bytes: parse them and write them again.
qint64 jsonOnly(const Installation& installation)
{
    qint64 bytes = 0;
    bytes += QJsonDocument::fromJson(installation.document).toJson(QJsonDocument::Compact).size();
    for (const QByteArray& file : installation.parameterFiles) {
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
    ModuleManager manager(nullptr);

    const QVector<int> moduleSet = largestModuleSet();
    QStringList names;
    for (int type : moduleSet) {
        names.append(type == Type::MM ? QStringLiteral("MM") : ModuleManager::moduleTypeName(static_cast<Type>(type)));
    }
    out << "module set per unit (" << moduleSet.size() << "): " << names.join(QLatin1Char(' ')) << "\n";

    QVector<double> buildMs, serialiseMs, readMs, jsonMs;
    Installation installation;
    int readModules = 0;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        build(manager, moduleSet);
        buildMs.append(timer.nsecsElapsed() / 1e6);

        timer.start();
        installation = serialise(manager);
        serialiseMs.append(timer.nsecsElapsed() / 1e6);

        timer.start();
        readModules = readBack(installation);
        readMs.append(timer.nsecsElapsed() / 1e6);

        timer.start();
        jsonOnly(installation);
        jsonMs.append(timer.nsecsElapsed() / 1e6);
    }

    qint64 bytes = installation.document.size();
    for (const QByteArray& file : installation.parameterFiles) {
        bytes += file.size();
    }
    out << "units " << controlUnits << ", modules " << manager.getAllModules().size() * moduleSet.size()
        << ", read back " << readModules << ", bytes " << bytes << " (median of " << rounds << " rounds)\n";
    out << "build ms " << BenchMeasure::median(buildMs) << "\n";
    BenchMeasure::printComparison(out, serialiseMs, readMs, jsonMs, startPeakKiB);
    return 0;
}
