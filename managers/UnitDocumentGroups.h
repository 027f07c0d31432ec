#pragma once

#include "model/eventgroups/EventGroupModel.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

// How many groups the saved document of each unit of the installation holds, and whether it keeps one more; which
// documents hold a group is EventGroupModel::documentUnits's to say. A unit
// holding more groups than the stored form keeps is refused by the check of a stored unit, on saving to a file, to
// an SD-card set or to the unit: the program's adders ask here first and stop before that refusal.
class UnitDocumentGroups
{
public:
    // The installation's units in any order; none counts as one unit holding every group, so the registry stays
    // within what one document keeps.
    UnitDocumentGroups(const QList<QSharedPointer<EventGroupModel>>& groups, QList<char> units);

    // The check's refusal for the first unit whose document would hold too many groups with the group added (one
    // not counted yet), or with an input of the unit canId added to the group (one counted); empty when every
    // document keeps it.
    QString refusalToAdd(const EventGroupModel& group) const;
    QString refusalToAddInput(const EventGroupModel& group, char canId) const;
    // The check's refusal for the first unit whose document holds too many groups now that the group, counted as it
    // stands, came into it from the documents of unitsBefore; empty when every document keeps it.
    QString refusalToMove(const EventGroupModel& group, const QList<char>& unitsBefore) const;
    // Counts a group added.
    void add(const EventGroupModel& group);

private:
    QList<char> holding(const EventGroupModel& group, int extraInput = -1) const;
    QString refusal(const QList<char>& before, const QList<char>& after) const;

    QList<char> mUnits;
    QHash<char, int> mCounts;
};
