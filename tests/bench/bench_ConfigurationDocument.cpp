// Serialising and reading back the configuration documents ("meta.txt") of installations of 1, 10 and 30 control
// units with full module sets, a KNX and a bus-detector data point per unit, each unit's default event groups and
// 100 further vent groups with rules spanning the units. Prints time and peak memory, and the ratio to
// QJsonDocument parsing and writing the same bytes alone.
//
// Not a test: run build/<tree>/tests/bench/bench_ConfigurationDocument by hand, preferably from a build without
// sanitizers.

#include "BenchMeasure.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/BatteryPacks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>
#include <algorithm>

namespace {

using Type = StandardModuleModel::ModuleType;

constexpr int furtherGroups = 100;
constexpr int rulesPerGroup = 4;
constexpr int rounds = 3;

// Control unit, power module, control module and 47 more: sensor, drive, intelligent drive, weather, relay, KNX and
// drive-line modules.
QVector<int> fullModuleSet()
{
    QVector<int> set { Type::MM, Type::PM, Type::CM };
    const QVector<QPair<Type, int>> more { { Type::SM, 4 }, { Type::DM, 20 }, { Type::IDM, 10 }, { Type::ACVM, 4 },
        { Type::WM, 1 }, { Type::RM6, 4 }, { Type::IMK, 2 }, { Type::KXM, 2 } };
    for (const auto& entry : more) {
        for (int i = 0; i < entry.second; ++i) {
            set.append(entry.first);
        }
    }
    return set;
}

void buildInstallation(
    int controlUnits, ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints)
{
    const QVector<int> moduleSet = fullModuleSet();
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
                knx->getModel()->setIsVent(true);
                break;
            }
        }
        dataPoints.addContainer(unit.key(), 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"));
    }
    groups.loadAllEventGroupDefaults(all);
    for (int i = 0; i < furtherGroups; ++i) {
        auto controller = groups.createEventGroup(EventGroupModel::VENT);
        auto* vent = dynamic_cast<Vent*>(controller->getModel().data());
        vent->setName(QStringLiteral("Lüftung %1").arg(i));
        for (int r = 0; r < rulesPerGroup; ++r) {
            AutomationRule rule;
            rule.setCommand(1 + r % 3);
            rule.setHour(6 + r);
            rule.setMinute(15 * r);
            vent->addRule(rule);
        }
        // Members from three units.
        for (int k = 0; k < 3; ++k) {
            const char canId = static_cast<char>(1 + (i + k * 7) % controlUnits);
            for (const auto& module : modules.getModules(canId)) {
                if (module->getType() == Type::DM && module->getModuleId() == 3 + k) {
                    vent->addActuator(module->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE));
                }
                if (module->getType() == Type::CM) {
                    vent->addSensor(module
                                        ->getSensorsFromType(
                                            EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)
                                        .value(0));
                }
            }
        }
    }
}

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
    QList<QVariantMap> maps;
    for (const QByteArray& file : files) {
        maps.append(Configuration::parseDocument(file));
        Configuration document;
        document.loadFromMap(maps.last());
    }
    QList<QSharedPointer<EventGroupModel>> read;
    Configuration::deserializeEventGroups(maps, read);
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
            buildInstallation(controlUnits, modules, groups, dataPoints);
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
        out << "units " << controlUnits << ", modules per unit " << fullModuleSet().size() << ", groups "
            << groupsBefore << ", read back " << groupsRead << ", bytes " << bytes << " (median of " << rounds
            << " rounds)\n";
        BenchMeasure::printComparison(out, serialiseMs, readMs, jsonMs, startPeakKiB);
        out << "milliseconds per megabyte (serialise + read back) "
            << (BenchMeasure::median(serialiseMs) + BenchMeasure::median(readMs)) / (bytes / 1e6) << "\n";
        out.flush();
    }
    return 0;
}
