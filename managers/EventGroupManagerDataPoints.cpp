// Data points leaving the groups: a deleted data point is no member of any group any more.
#include "managers/EventGroupManager.h"

#include "base/ThreadHandBack.h"
#include "model/modules/DataPointActuator.h"
#include "model/modules/DataPointSensor.h"

// Only collects the matching members and leaves the group as it is; the change itself is left to
// takeOutOfGroups.
EventGroupManager::MemberRemoval EventGroupManager::dataPointRemoval(
    const QSharedPointer<EventGroupModel>& group, int uiId)
{
    MemberRemoval removal { group, {}, {} };
    if (group.isNull()) {
        return removal;
    }
    // Members carry their ui id as text, so the number is converted once for the comparisons: 42
    // matches a member whose id is "42".
    const QString id = QString::number(uiId);
    // CAN data points are not the data point's group members.
    for (const SharedSensorActuator& sensor : group->getSensors()) {
        // The type, the class and the id must all match, so a member of another kind that happens
        // to have the same id stays in the group.
        if ((sensor->type() == SensorActuator::BUS_DATA_POINT
                || sensor->type() == SensorActuator::KNX_DATA_POINT_SENSOR)
            && dynamic_cast<const DataPointSensor*>(sensor.data()) != nullptr && sensor->uiId() == id) {
            removal.sensors.append(sensor);
        }
    }
    for (const SharedSensorActuator& actuator : group->getActuators()) {
        if (actuator->type() == SensorActuator::KNX_DATA_POINT_ACTUATOR
            && dynamic_cast<const DataPointActuator*>(actuator.data()) != nullptr && actuator->uiId() == id) {
            removal.actuators.append(actuator);
        }
    }
    return removal;
}

QString EventGroupManager::removeDataPointFrom(const QList<QSharedPointer<EventGroupModel>>& groups, int uiId)
{
    QVector<MemberRemoval> removals;
    for (const QSharedPointer<EventGroupModel>& group : groups) {
        const MemberRemoval removal = dataPointRemoval(group, uiId);
        // Groups that do not hold the data point are left out, which also drops a null group, as
        // its removal comes back empty.
        if (!removal.sensors.isEmpty() || !removal.actuators.isEmpty()) {
            removals.append(removal);
        }
    }
    // All groups go in one call, because the all-or-none rule holds per call: a refusal for one
    // group then keeps the data point in every one of them.
    return takeOutOfGroups(removals);
}

QString EventGroupManager::removeDataPointFromGroup(QSharedPointer<EventGroupModel>& group, int uiId)
{
    // Runs in the caller's thread, with no hand-back as in the two methods below.
    return group.isNull() ? QString() : removeDataPointFrom({ group }, uiId);
}

QString EventGroupManager::removeDataPointFromAllGroups(int uiId)
{
    // Started on the pool for each data point of a deleted unit: the groups change in the registry's thread.
    if (ThreadHandBack::toOwnThread(this, [this, uiId] { removeDataPointFromAllGroups(uiId); })) {
        // The handed-over run drops its own result, so an empty text here does not tell the caller
        // that the data point has left its groups.
        return QString();
    }
    return removeDataPointFrom(getEventGroups(), uiId);
}

QString EventGroupManager::removeDataPointFromGroupsOfType(int uiId, EventGroupModel::Type groupType)
{
    // Comes before the walk over the groups, so that the store is read in the registry's thread
    // too; the lambda enters this method again there and then does the work.
    if (ThreadHandBack::toOwnThread(
            this, [this, uiId, groupType] { removeDataPointFromGroupsOfType(uiId, groupType); })) {
        return QString();
    }
    QList<QSharedPointer<EventGroupModel>> ofType;
    for (const QSharedPointer<EventGroupModel>& group : getEventGroups()) {
        if (group->getType() == groupType) {
            ofType.append(group);
        }
    }
    return removeDataPointFrom(ofType, uiId);
}
