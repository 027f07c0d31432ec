#pragma once

#include "model/eventgroups/EventGroupModel.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

// Writes "ch_tmr", the function that answers each fired entry of the timer file with the group call of its
// automation rule. No instances: the one function is static.
class PicoCTimerGenerator : public QObject
{
    Q_OBJECT

public:
    // Renders ch_tmr into out; false, and nothing written, when no automation rule of the unit's vent groups applies.
    // A rule applies when it has a command and at least one month, that is when the timer file can fire it.
    static bool createTimerFunction(QStringList& out, QList<QSharedPointer<EventGroupModel>> groups, char canId);

private:
    PicoCTimerGenerator() = default;
};
