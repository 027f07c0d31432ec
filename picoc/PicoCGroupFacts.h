#pragma once

#include "model/eventgroups/EventGroupModel.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// What the group calls of a program read of a group over and over, worked out once per group and shared by every
// sensor of the program, so that the cost of a program stays close to linear in the number of group members: the
// sensor modules by CAN id, whether blocking contacts belong to the group, and its blocking conditions. A group
// must not change while facts about it are kept.
class PicoCGroupFacts
{
public:
    struct Facts
    {
        QHash<int, QVector<int>> sensorModules;
        bool hasBlockingSensors = false;
        // By count of CAN ids.
        QHash<int, QString> blockingConditions;
        // The group's variable in the program ("ve_12") and the group number it was made for.
        QString variable;
        int variableIndex = -1;
    };

    Facts& of(const QSharedPointer<EventGroupModel>& group);

private:
    struct Entry
    {
        // Held so that no other group takes the address while its facts are kept: the generator makes short-lived
        // groups of its own for the sensors that act without a user-made group.
        QSharedPointer<EventGroupModel> group;
        Facts facts;
    };
    QHash<const EventGroupModel*, Entry> mEntries;
};
