// Writing the largest single unit's configuration over TCP to the simulated unit through the program's own document
// layer, with the timings the control units are built for: the total time against the time the protocol itself
// mandates (its fixed pauses and waits), and the sizes of the four files.
//
// Not a test: run build/<tree>/tests/bench/bench_DeviceWrite by hand, preferably from a build without sanitizers.
#include "SimControlUnit.h"
#include "SimLink.h"
#include "link/Device.h"
#include "link/JsonInterpreter.h"
#include "managers/DataPointContainerController.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/BatteryPacks.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Type = StandardModuleModel::ModuleType;

constexpr int ventGroups = 20;
constexpr int rulesPerGroup = 4;

// The control unit, its power and control modules and 62 modules more, as many as a unit takes: the intelligent
// drive modules forward the most parameters, the drive modules the most drive lines.
QVector<int> largestModuleSet()
{
    QVector<int> set { Type::MM, Type::PM, Type::CM };
    const QVector<QPair<Type, int>> more { { Type::SM, 4 }, { Type::IDM, 30 }, { Type::DM, 19 }, { Type::ACVM, 4 },
        { Type::WM, 1 }, { Type::RM6, 2 }, { Type::IMK, 2 } };
    for (const auto& entry : more) {
        for (int i = 0; i < entry.second; ++i) {
            set.append(entry.first);
        }
    }
    return set;
}

// The unit's default groups, vent groups with automation rules over its drive lines and two data points.
void buildUnit(ModuleManager& modules, EventGroupManager& groups, DataPointManager& dataPoints)
{
    modules.createModules(0, 0, largestModuleSet());
    const QVector<QSharedPointer<StandardModuleModel>> unit = modules.getModules(0);
    groups.loadEventGroupDefaults(0, unit);
    QVector<SharedSensorActuator> driveLines;
    SharedSensorActuator ventSwitch;
    for (const auto& module : unit) {
        const SharedSensorActuator line = module->getActuator(EventGroupModel::VENT, SensorActuator::DRIVE_LINE);
        if (line) {
            driveLines.append(line);
        }
        if (module->getType() == Type::CM) {
            ventSwitch
                = module->getSensorsFromType(
                            EventGroupModel::VENT, SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN)
                      .value(0);
        }
    }
    for (int i = 0; i < ventGroups; ++i) {
        auto* vent = dynamic_cast<Vent*>(groups.createEventGroup(EventGroupModel::VENT)->getModel().data());
        vent->setName(QStringLiteral("Lüftung %1").arg(i));
        vent->addSensor(ventSwitch);
        for (int k = 0; k < 3 && !driveLines.isEmpty(); ++k) {
            vent->addActuator(driveLines.at((3 * i + k) % driveLines.size()));
        }
        for (int r = 0; r < rulesPerGroup; ++r) {
            AutomationRule rule;
            rule.setCommand(1 + r % 3);
            rule.setHour(6 + r);
            rule.setMinute(15 * r);
            // Alternate months: six entries per rule in the timer file.
            rule.setMonths(0x555);
            vent->addRule(rule);
        }
    }
    auto knx = dataPoints.addContainer(0, 0, DataPointContainerModel::BUS_KNX, QStringLiteral("KNX"));
    knx->getModel()->addAddress(1);
    knx->getModel()->addOutputAddress(2);
    dataPoints.addContainer(0, 0, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"));
}

} // namespace

class bench_DeviceWrite : public QObject
{
    Q_OBJECT

private slots:
    void writeLargestUnit();
};

void bench_DeviceWrite::writeLargestUnit()
{
    BatteryPacks batteryPacks(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    buildUnit(modules, groups, dataPoints);
    const QVector<QSharedPointer<StandardModuleModel>> unitModules = modules.getModules(0);
    const QVector<QSharedPointer<Configuration>> configurations { QSharedPointer<Configuration>::create(
        unitModules, groups.getEventGroupsOfCanId(0), dataPoints.getDataPointsOfCanId(0)) };

    const LinkTimings timings; // the real numbers
    SimLink link(SimLink::Tcp, timings);
    SimUnit unit;
    qint64 parameterWrites = 0;
    for (const auto& model : unitModules) {
        parameterWrites += JsonInterpreter::moduleParameterNumbers.value(model->getType()).size();
        if (model->getType() == Type::MM) {
            continue;
        }
        SimModule module;
        module.moduleId = static_cast<quint8>(model->getModuleId());
        module.type = model->getType();
        unit.modules.insert(module.moduleId, module);
    }
    link.unit().setUnit(unit);
    link.unit().setRestartAwayMs(500);
    QVERIFY(link.open(10000));

    Device device(nullptr, link.connection(), timings); // with the program's document layer
    QSignalSpy done(&device, &Device::restartSignal);
    QElapsedTimer clock;
    clock.start();
    device.saveConfiguration(configurations, 0);
    QVERIFY(done.wait(600000));
    const qint64 total = clock.elapsed();

    // What the protocol itself waits: twice the monitor interval before the write, the pauses before the four
    // files, the monitor interval before the restart request, the delay before the completion cascade, and the
    // pause after every packet of a parameter write. The unit drops the link on its restart, so no read time-out
    // is waited out there.
    const qint64 mandated = 2 * timings.monitorIntervalMs + timings.firstFilePauseMs + 3 * timings.nextFilePauseMs
        + timings.monitorIntervalMs + timings.cascadeDelayMs + parameterWrites * timings.cmParamPauseMs;
    const QHash<int, QByteArray> files = device.rawFiles();
    qInfo("%d modules, %lld parameter writes; sc.jsn %d, main.c %d, meta.txt %d, tmr_ev.jsn %d bytes",
        unitModules.size(), parameterWrites, files.value(0).size(), files.value(1).size(), files.value(2).size(),
        files.value(3).size());
    qInfo("total %lld ms, mandated %lld ms, ratio %.3f", total, mandated, double(total) / double(mandated));
    ModuleManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    DataPointManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
}

QTEST_GUILESS_MAIN(bench_DeviceWrite)
#include "bench_DeviceWrite.moc"
