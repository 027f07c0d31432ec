#pragma once

// Shared by the tests of the event functions, group calls, timers and bus-detector function: building blocks for
// configurations and a program assembly that puts the generated sections in the order of "main.c". The group
// definitions are stand-ins whose text is the group variable, so the stub runtime's log names the group called.

#include "AutomationRule.h"
#include "DataPointContainerModel.h"
#include "DataPointSensor.h"
#include "EventGroupModel.h"
#include "PicoCBusDetectorDataPointsInterpreter.h"
#include "PicoCCommand.h"
#include "PicoCEvent.h"
#include "PicoCEventGroup.h"
#include "PicoCInterpreter.h"
#include "PicoCSensor.h"
#include "PicoCTimerGenerator.h"
#include "StandardModuleModel.h"
#include "Vent.h"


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

inline AutomationRule rule(int command)
{
    AutomationRule result;
    result.setCommand(command);
    return result;
}

// What the timer-file writer does before a program is generated: one number per rule, stored in the rule.
inline QVector<int> numberRules(const Groups& groups)
{
    QVector<int> numbers;
    for (const Group& group : groups) {
        auto* vent = dynamic_cast<Vent*>(group.data());
        if (!vent) {
            continue;
        }
        for (int i = 0; i < vent->getRuleCount(); ++i) {
            const int number = PicoCInterpreter::nextTimerIndex();
            vent->setRuleValue(i, number, 262);
            numbers << number;
        }
    }
    return numbers;
}

inline QString groupVariable(const Group& group)
{
    return PicoCSensor::groupVariable(group->getType(), QString::number(group->getIndex()));
}

// The sections of "main.c" in their order, with stand-in group definitions.
inline QByteArray assembleProgram(
    char canId, char canIdsCount, const Modules& modules, const Groups& groups, const DataPoints& busDataPoints = {})
{
    // The stand-in definitions fill no KNX registries; keep what the test put there across the reset.
    const auto knxGroups = PicoCEventGroup::knxGroupRegistry;
    const auto ventDataPoints = PicoCEventGroup::ventDataPointRegistry;
    PicoCInterpreter::resetRegistries();
    PicoCEventGroup::knxGroupRegistry = knxGroups;
    PicoCEventGroup::ventDataPointRegistry = ventDataPoints;
    QStringList out;
    PicoCInterpreter::createDeclarations(out, canId);
    int index = 0;
    for (const Group& group : groups) {
        group->setIndex(index++);
        if (group->containsAnySensorWithCanId(canId)) {
            out << QStringLiteral("char* ") + groupVariable(group) + QStringLiteral("=\"") + groupVariable(group)
                    + QStringLiteral("\";");
        }
    }
    const Modules withCode
        = PicoCInterpreter::createModuleEventFunctions(out, modules, groups, canId, canIdsCount);
    if (!busDataPoints.isEmpty()) {
        PicoCBusDetectorDataPointsInterpreter::createCheckFunction(out, groups, busDataPoints, canId);
    }
    const bool hasDelayTimers = PicoCInterpreter::createDelayTimerFunction(out, PicoCInterpreter::delayedCommands);
    const bool hasTimers = PicoCTimerGenerator::createTimerFunction(out, groups, canId);
    PicoCInterpreter::createMainLoop(out, withCode, !busDataPoints.isEmpty(), hasDelayTimers, hasTimers);
    return PicoCInterpreter::toProgramBytes(out);
}

} // namespace fixture
