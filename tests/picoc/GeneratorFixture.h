#pragma once

// Shared by the tests of the event functions, group calls, timers and bus-detector function and by the generator
// benchmark: building blocks for configurations, and one control unit set up the way the write chain meets it, so
// that a test runs the program the tool would upload.

#include "link/TimerFileGenerator.h"
#include "managers/DataPointManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCBusDetectorDataPointsInterpreter.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEvent.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/PicoCSensor.h"
#include "picoc/PicoCTimerGenerator.h"

#include <QRandomGenerator>

namespace fixture {

using Module = QSharedPointer<StandardModuleModel>;
using Modules = QVector<Module>;
using Group = QSharedPointer<EventGroupModel>;
using Groups = QList<Group>;
using DataPoint = QSharedPointer<DataPointContainerModel>;
using DataPoints = QVector<DataPoint>;

inline Module module(StandardModuleModel::ModuleType type, int id, char canId = 0)
{
    return StandardModuleModel::createModule(type, QString(), static_cast<char>(id), canId, 0);
}

inline void set(const Module& module, StandardModuleModel::ConfigItems item, const QVariant& value)
{
    module->setConfigItem(item, value, false);
}

inline SharedSensorActuator sensor(const Module& module, EventGroupModel::Type groupType, SensorActuator::Type type)
{
    return module->getSensor(groupType, type);
}

inline Group group(EventGroupModel::Type type, const QVector<SharedSensorActuator>& sensors = {})
{
    Group result = EventGroupModel::getNewModel(type, QStringLiteral("group"));
    for (const SharedSensorActuator& member : sensors) {
        result->addSensor(member);
    }
    return result;
}

inline DataPoint dataPoint(
    char canId, char moduleId, DataPointContainerModel::Protocol protocol, uint uiId, const QVector<uint>& addresses)
{
    DataPoint result(new DataPointContainerModel(canId, moduleId, protocol, QStringLiteral("dp"), uiId));
    for (uint address : addresses) {
        result->addAddress(address);
    }
    return result;
}

inline SharedSensorActuator dataPointSensor(
    const DataPoint& container, int moduleType, int groupType, SensorActuator::Type type)
{
    return SharedSensorActuator(new DataPointSensor(container->getCanId(), container->getModuleId(), moduleType,
        groupType, type, static_cast<uint>(container->getUiId())));
}

inline AutomationRule rule(int command, int months = 0xFFF)
{
    AutomationRule result;
    result.setCommand(command);
    result.setMonths(months);
    return result;
}

// One control unit as the write chain hands it to the program generator: the control-unit module in front of the
// given modules, all of them in the module registry, the data-point containers in the data-point registry, and the
// configuration document over them. The registries are the process-wide ones; a unit holds them while it lives, so
// only one unit exists at a time.
class Unit
{
public:
    Unit(char canId, const Modules& modules, const Groups& groups, const DataPoints& dataPoints = {},
        char canIdsCount = 0)
        : mModuleManager(nullptr)
        , mDataPointManager(nullptr)
    {
        ModuleManager::setInstance(&mModuleManager);
        DataPointManager::setInstance(&mDataPointManager);
        Modules all { StandardModuleModel::createModule(
            StandardModuleModel::MM, QString(), ModuleManager::controlUnitModuleId, canId, canIdsCount) };
        all << modules;
        // One by one, so the modules keep the ids their sensors were made with.
        for (const Module& member : qAsConst(all)) {
            mModuleManager.addModule(canId, QSharedPointer<ModuleController>::create(member), -1);
        }
        mDataPointManager.addDataPoints(dataPoints);
        mConfiguration = QSharedPointer<Configuration>::create(all, groups, dataPoints);
    }

    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    QSharedPointer<Configuration> configuration() const { return mConfiguration; }

    // What the write chain does for the unit: the timer file numbers the rules of the unit's vent groups, then
    // "main.c" is generated. The timer file's content goes to timerFile when given.
    QByteArray program(QByteArray* timerFile = nullptr) const
    {
        const QByteArray timers = writeTimerFile();
        if (timerFile) {
            *timerFile = timers;
        }
        return mainProgram();
    }

    // The two steps of program() one by one, for the benchmark, which times the generator alone: the timer file
    // (it numbers the rules), then "main.c".
    QByteArray writeTimerFile() const
    {
        TimerFileGenerator timers;
        timers.generateForUnit(*mConfiguration);
        return timers.toJson();
    }
    QByteArray mainProgram() const { return PicoCInterpreter::createMainProgram(mConfiguration); }

private:
    ModuleManager mModuleManager;
    DataPointManager mDataPointManager;
    QSharedPointer<Configuration> mConfiguration;
};

// One control unit of a large installation as the generator benchmark and the golden programs use it: control,
// sensor, drive, intelligent drive, weather, relay, KNX and power modules, the default groups, bus-detector and KNX
// data points, and further groups of every kind with delays, random members of the unit, data-point inputs and, for
// vent groups, automation rules. The same generator state gives the same unit.
struct InstallationUnit
{
    char canId = 0;
    Modules modules;
    Groups groups;
    DataPoints busPoints;
    DataPoints knxPoints;
};

inline InstallationUnit installationUnit(char canId, int furtherGroups, QRandomGenerator& random)
{
    constexpr int knxAddresses = 24;
    constexpr int busAddresses = 30;
    InstallationUnit unit;
    unit.canId = canId;
    unit.modules << module(StandardModuleModel::CM, 0, canId) << module(StandardModuleModel::SM, 1, canId)
                 << module(StandardModuleModel::SM, 2, canId);
    for (int id = 3; id <= 10; ++id) {
        unit.modules << module(StandardModuleModel::DM, id, canId);
    }
    unit.modules << module(StandardModuleModel::IDM, 11, canId) << module(StandardModuleModel::WM, 12, canId)
                 << module(StandardModuleModel::RM6, 13, canId) << module(StandardModuleModel::IMK, 14, canId)
                 << module(StandardModuleModel::PM, 65, canId);
    unit.groups = Configuration::createDefaultEventGroups(unit.modules);

    for (int i = 0; i < busAddresses; ++i) {
        DataPoint point = dataPoint(
            canId, 0, DataPointContainerModel::BUS_DETECTOR, 1000 * canId + i, { static_cast<uint>(i + 1) });
        point->setMode(i % 2 ? DataPointContainerModel::BUS_BGU : DataPointContainerModel::SMOKEDETECTOR);
        unit.busPoints << point;
    }
    for (int i = 0; i < knxAddresses; ++i) {
        DataPoint point = dataPoint(
            canId, 14, DataPointContainerModel::BUS_KNX, 1000 * canId + 500 + i, { static_cast<uint>(i + 1) });
        point->setIsVent(true);
        point->setVentSwitchMode(i % 3 ? DataPointContainerModel::IMPULSE : DataPointContainerModel::CONTINIOUS);
        unit.knxPoints << point;
    }

    const QVector<EventGroupModel::Type> kinds { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
        EventGroupModel::NOTIFICATION };
    for (int g = 0; g < furtherGroups; ++g) {
        const EventGroupModel::Type kind = kinds.at(g % kinds.size());
        Group extra = EventGroupModel::getNewModel(kind, QStringLiteral("extra"));
        extra->setOpenDelay(g % 3 ? 0 : 5 + g % 20);
        extra->setCloseDelay(g % 4 ? 0 : 3 + g % 10);
        // A handful of the unit's sensors of this kind, picked at random.
        QVector<SharedSensorActuator> candidates;
        for (const Module& m : qAsConst(unit.modules)) {
            for (const SharedSensorActuator& member : m->getSensorsActuators()) {
                if (member->eventGroupType() == kind && member->type() != SensorActuator::DRIVE_LINE) {
                    candidates << member;
                }
            }
        }
        for (int k = 0; k < 6 && !candidates.isEmpty(); ++k) {
            extra->addSensor(candidates.at(random.bounded(candidates.size())));
        }
        for (const Module& m : qAsConst(unit.modules)) {
            const SharedSensorActuator line = m->getActuator(kind, SensorActuator::DRIVE_LINE);
            if (line && random.bounded(3) == 0) {
                extra->addActuator(line);
            }
        }
        if (kind == EventGroupModel::SHEV) {
            const DataPoint point = unit.busPoints.at(g % busAddresses);
            extra->addSensor(dataPointSensor(point, StandardModuleModel::CM, kind, SensorActuator::BUS_DATA_POINT));
        }
        if (kind == EventGroupModel::VENT) {
            const DataPoint point = unit.knxPoints.at(g % knxAddresses);
            extra->addSensor(
                dataPointSensor(point, StandardModuleModel::IMK, kind, SensorActuator::KNX_DATA_POINT_SENSOR));
            auto* vent = static_cast<Vent*>(extra.data());
            vent->addRule(rule(1 + g % 3));
            vent->addRule(rule(1 + (g + 1) % 3));
        }
        unit.groups << extra;
    }
    return unit;
}

} // namespace fixture
