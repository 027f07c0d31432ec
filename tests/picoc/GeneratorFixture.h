#pragma once

// Shared by the tests of the event functions, group calls, timers and bus-detector function and by the generator
// benchmark: building blocks for configurations, and one control unit set up the way the write chain meets it, so
// that a test runs the program the tool would upload.

#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "managers/DataPointManager.h"
#include "model/modules/DataPointSensor.h"
#include "model/eventgroups/EventGroupModel.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "picoc/PicoCBusDetectorDataPointsInterpreter.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEvent.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/PicoCSensor.h"
#include "picoc/PicoCTimerGenerator.h"
#include "model/modules/StandardModuleModel.h"
#include "link/TimerFileGenerator.h"
#include "model/eventgroups/Vent.h"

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

    ~Unit()
    {
        ModuleManager::setInstance(nullptr);
        DataPointManager::setInstance(nullptr);
    }

    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    QSharedPointer<Configuration> configuration() const { return mConfiguration; }

    // What the write chain does for the unit: the timer file numbers the rules of every vent group, then "main.c"
    // is generated. The timer file's content goes to timerFile when given.
    QByteArray program(QByteArray* timerFile = nullptr) const
    {
        TimerFileGenerator timers;
        for (const Group& member : mConfiguration->getEventGroupModels()) {
            if (auto* vent = dynamic_cast<Vent*>(member.data())) {
                timers.generate(vent);
            }
        }
        if (timerFile) {
            *timerFile = timers.toJson();
        }
        return PicoCInterpreter::createMainProgram(mConfiguration);
    }

private:
    ModuleManager mModuleManager;
    DataPointManager mDataPointManager;
    QSharedPointer<Configuration> mConfiguration;
};

} // namespace fixture
