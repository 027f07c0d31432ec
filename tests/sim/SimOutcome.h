#pragma once

#include "SimAnswer.h"

#include <QList>

struct SimOutcome
{
    QList<SimAnswer> answers;
    bool disconnect = false; // drop the link now
    int awayMs = -1; // >= 0: the unit restarts and is unreachable for so long
};
