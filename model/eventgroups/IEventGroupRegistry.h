#pragma once

#include "base/ProcessSingleton.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/ITvSensorActuator.h"

#include <QList>
#include <QSharedPointer>

// What the models ask of the process-wide event-group registry. The registry above them implements it and
// publishes itself here, so the models reach it without knowing the class that holds the groups.
class IEventGroupRegistry
{
public:
    virtual ~IEventGroupRegistry() = default;

    // The registry in place, or null when none exists.
    static IEventGroupRegistry* instance() { return ProcessSingleton<IEventGroupRegistry>::instance(); }

    virtual QList<QSharedPointer<EventGroupModel>> getEventGroups() const = 0;
    virtual bool isSensorUsedInGroupType(EventGroupModel::Type type, SharedSensorActuator sensor) const = 0;
    // Whether a KNX group other than the one with that ui id holds any output of that module.
    virtual bool knxGroupHoldsModuleOutput(char canId, char moduleId, int uiId) const = 0;
    // Why an input of the unit canId may not join the group: the unit's saved document would hold more groups than
    // a stored unit keeps. Empty when it may, and for a group the registry does not hold (it is counted when added).
    virtual QString refusalToAddInput(const EventGroupModel& group, char canId) const = 0;
    // The installation's units whose saved documents hold the group as it stands now.
    virtual QList<char> documentUnitsOf(const EventGroupModel& group) const = 0;
    // Why the group, changed since it stood in the documents of unitsBefore, may not stand where it stands now: a
    // document it came into would hold more groups than a stored unit keeps. Empty when it may, and for a group the
    // registry does not hold.
    virtual QString refusalToMove(const EventGroupModel& group, const QList<char>& unitsBefore) const = 0;
    // Why the units of the group, as it stands, could not be written: their programs would need more timer numbers
    // than their runtime carries. Empty when they fit, and for a group the registry does not hold.
    virtual QString timerNumberRefusal(const EventGroupModel& group) const = 0;
};
