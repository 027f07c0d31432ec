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
    // The LEDs of the sensor modules on one CAN id, in the texts the LED statements are made of: the single
    // module's statement for an alarm and for its end, or the list of several modules.
    struct LedModules
    {
        QString unit;
        // When the CAN id has one sensor module.
        QString alarmStatement;
        QString releaseStatement;
        // When it has several: "[3]={1,2,5}" and "3".
        QString arrayTail;
        QString count;
    };

    struct Facts
    {
        // Read through sensorModulesOf: only the LED feedback needs them, so they are worked out on first use.
        QHash<int, QVector<int>> sensorModules;
        bool hasSensorModules = false;
        // The group, held by the entry that keeps these facts.
        const EventGroupModel* group = nullptr;
        bool hasBlockingSensors = false;
        // Whether a vent or weather group runs its windows the other way round.
        bool isDirectionInverted = false;
        // By count of CAN ids.
        QHash<int, QString> blockingConditions;
        // The group's variable in the program ("ve_12") and the group number it was made for.
        QString variable;
        int variableIndex = -1;
        // Made on first use; sorted by CAN id.
        QVector<LedModules> leds;
        bool hasLeds = false;
    };

    // The LED texts of sensor modules listed by CAN id, sorted by CAN id; CAN ids without modules are left out.
    static QVector<LedModules> ledModules(const QHash<int, QVector<int>>& sensorModules);
    static const QVector<LedModules>& ledModules(Facts& facts);
    // The sensor modules of the group by CAN id.
    static const QHash<int, QVector<int>>& sensorModulesOf(Facts& facts);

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
