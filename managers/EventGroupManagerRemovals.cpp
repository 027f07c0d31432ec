// Members taken out of several groups at once, as a module's settings and deleted data points take them out: all of
// them or none, within the bound of the units' documents.
#include "managers/EventGroupManager.h"

#include <QtDebug>

QVector<EventGroupManager::MemberRemoval> EventGroupManager::sensorRemovals(
    char canId, char moduleId, SensorActuator::Type sensorType, EventGroupModel::Type groupType) const
{
    QVector<MemberRemoval> removals;
    for (const QSharedPointer<EventGroupModel>& group : getEventGroupsOfCanId(canId)) {
        if (group->getType() != groupType) {
            continue;
        }
        MemberRemoval removal { group, {}, {} };
        for (const SharedSensorActuator& sensor : group->getSensors()) {
            if (sensor->type() == sensorType && sensor->canId() == canId && sensor->moduleId() == moduleId) {
                removal.sensors.append(sensor);
            }
        }
        if (!removal.sensors.isEmpty()) {
            removals.append(removal);
        }
    }
    return removals;
}

QVector<EventGroupManager::MemberRemoval> EventGroupManager::actuatorRemovals(
    char canId, char moduleId, SensorActuator::Type actuatorType, EventGroupModel::Type groupType) const
{
    QVector<MemberRemoval> removals;
    for (const QSharedPointer<EventGroupModel>& group : getEventGroups()) {
        if (group->getType() != groupType) {
            continue;
        }
        MemberRemoval removal { group, {}, {} };
        for (const SharedSensorActuator& actuator : group->getActuators()) {
            if (actuator->type() == actuatorType && actuator->canId() == canId && actuator->moduleId() == moduleId) {
                removal.actuators.append(actuator);
            }
        }
        if (!removal.actuators.isEmpty()) {
            removals.append(removal);
        }
    }
    return removals;
}

QString EventGroupManager::removeSensorsFromGroups(
    char canId, char moduleId, SensorActuator::Type sensorType, EventGroupModel::Type groupType)
{
    return takeOutOfGroups(sensorRemovals(canId, moduleId, sensorType, groupType));
}

QString EventGroupManager::removeActuatorsFromGroups(
    char canId, char moduleId, SensorActuator::Type actuatorType, EventGroupModel::Type groupType)
{
    return takeOutOfGroups(actuatorRemovals(canId, moduleId, actuatorType, groupType));
}

QString EventGroupManager::takeOutOfGroups(const QVector<MemberRemoval>& removals)
{
    // Asked with every group's members taken out on its lists at once, so that groups moving into one document are
    // counted together, and one moving out makes room for another; then the lists are given back and, where
    // nothing was refused, taken out for good.
    QVector<QList<char>> unitsBefore;
    QVector<QPair<QVector<SharedSensorActuator>, QVector<SharedSensorActuator>>> held;
    for (const MemberRemoval& removal : removals) {
        unitsBefore.append(documentUnitsOf(*removal.group));
        held.append({ removal.group->getSensors(), removal.group->getActuators() });
        removal.group->dropFromLists(removal.sensors, removal.actuators);
    }
    QString refusal;
    for (int i = 0; i < removals.size() && refusal.isEmpty(); ++i) {
        refusal = removals.at(i).group->refusalToTakeOut({}, {}, unitsBefore.at(i));
    }
    // Backwards: a group named twice gets the lists it held before the first removal.
    for (int i = removals.size() - 1; i >= 0; --i) {
        removals.at(i).group->setSensors(held.at(i).first);
        removals.at(i).group->setActuators(held.at(i).second);
    }
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "members not taken out of the groups:" << refusal;
        return refusal;
    }
    for (const MemberRemoval& removal : removals) {
        removal.group->dropFromLists(removal.sensors, removal.actuators);
    }
    return QString();
}
