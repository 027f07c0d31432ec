// Data points leaving the groups: a deleted data point is no member of any group any more.
#include "managers/EventGroupManager.h"

#include "base/ThreadHandBack.h"
#include "model/modules/DataPointActuator.h"
#include "model/modules/DataPointSensor.h"

void EventGroupManager::removeDataPointFromGroup(QSharedPointer<EventGroupModel>& group, int uiId)
{
    if (group.isNull()) {
        return;
    }
    const QString id = QString::number(uiId);
    const QVector<SharedSensorActuator> sensors = group->getSensors();
    for (int i = sensors.size() - 1; i >= 0; --i) {
        const SharedSensorActuator& sensor = sensors.at(i);
        if ((sensor->type() == SensorActuator::BUS_DATA_POINT
                || sensor->type() == SensorActuator::KNX_DATA_POINT_SENSOR)
            && dynamic_cast<const DataPointSensor*>(sensor.data()) != nullptr && sensor->uiId() == id) {
            group->removeSensor(i);
        }
    }
    const QVector<SharedSensorActuator> actuators = group->getActuators();
    for (int i = actuators.size() - 1; i >= 0; --i) {
        const SharedSensorActuator& actuator = actuators.at(i);
        if (actuator->type() == SensorActuator::KNX_DATA_POINT_ACTUATOR
            && dynamic_cast<const DataPointActuator*>(actuator.data()) != nullptr && actuator->uiId() == id) {
            group->removeActuator(i);
        }
    }
}

void EventGroupManager::removeDataPointFromAllGroups(int uiId)
{
    // Started on the pool for each data point of a deleted unit: the groups change in the registry's thread.
    if (ThreadHandBack::toOwnThread(this, [this, uiId] { removeDataPointFromAllGroups(uiId); })) {
        return;
    }
    for (QSharedPointer<EventGroupModel> group : getEventGroups()) {
        removeDataPointFromGroup(group, uiId);
    }
}

void EventGroupManager::removeDataPointFromGroupsOfType(int uiId, EventGroupModel::Type groupType)
{
    if (ThreadHandBack::toOwnThread(
            this, [this, uiId, groupType] { removeDataPointFromGroupsOfType(uiId, groupType); })) {
        return;
    }
    for (QSharedPointer<EventGroupModel> group : getEventGroups()) {
        if (group->getType() == groupType) {
            removeDataPointFromGroup(group, uiId);
        }
    }
}
