#pragma once

// A unit's saved document at the bound of the groups it keeps, for the tests of edits refused there.

#include "managers/EventGroupManager.h"
#include "model/eventgroups/EventGroupModel.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

// Fills the unit's saved document with SHEV groups that have that input of the unit, as a file read whole leaves it,
// up to the groups a unit's document keeps.
inline void fillDocumentOf(char unit, const SharedSensorActuator& input)
{
    const int bound = 4096;
    EventGroupManager& groups = *EventGroupManager::instance();
    QList<QSharedPointer<EventGroupModel>> read;
    for (int i = groups.getEventGroupsOfCanId(unit).size(); i < bound; ++i) {
        const auto filler = EventGroupModel::getNewModel(EventGroupModel::SHEV, QString::number(i));
        filler->addSensor(input);
        read.append(filler);
    }
    groups.addEventGroups(read);
}
