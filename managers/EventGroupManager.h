#pragma once

#include "EventGroupModel.h"
#include "ITvSensorActuator.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

// The process-wide registry of the event groups. Only what the module models and their controllers call is
// declared here so far; the registry itself is completed with the event groups.
class EventGroupManager : public QObject
{
    Q_OBJECT

public:
    explicit EventGroupManager(QObject* parent);
    ~EventGroupManager() override;

    static EventGroupManager* instance();
    static void setInstance(EventGroupManager* manager);

    // The models of all event groups of all kinds; empty when there are none. Virtual, like the next query, so
    // that a registry holding groups can stand in for this one.
    virtual QList<QSharedPointer<EventGroupModel>> getEventGroups() const;
    // Whether some group of that kind holds a member equal to the sensor.
    virtual bool isSensorUsedInGroupType(EventGroupModel::Type type, SharedSensorActuator sensor) const;
    // That module's members of that type out of every group of that kind.
    void removeSensorsFromGroups(char canId, char moduleId, SensorActuator::Type type, EventGroupModel::Type groupType);
    void removeActuatorsFromGroups(
        char canId, char moduleId, SensorActuator::Type type, EventGroupModel::Type groupType);
};
