/*
 * Finds the units whose programs would draw more timer numbers than the limit and words a message
 * for each. Rule numbers are counted from the unit's vent groups, delay timers by running the
 * program generator, so a check works on the generator's static state.
 */
#include "link/TimerNumberCheck.h"

#include "link/TimerFileGenerator.h"
#include "model/eventgroups/Configuration.h"
#include "picoc/PicoCInterpreter.h"

#include <QStringList>

TimerNumberCheck::Needs TimerNumberCheck::needs(const QSharedPointer<Configuration>& unit)
{
    Needs result;
    // A null unit needs no numbers, so it fits and is never reported.
    if (!unit) {
        return result;
    }
    result.canId = unit->getCanId();
    result.ruleNumbers = TimerFileGenerator::unitRuleNumbers(*unit);
    // A trial generation that leaves no trace: the program written afterwards names its LED arrays as it would
    // without it, and the parked statements of the trial are let go.
    const int ledArrays = PicoCInterpreter::ledArrayCounter;
    PicoCInterpreter::createMainProgram(unit);
    // Read before the reset, while the registry still holds what this generation registered.
    result.delayTimerNumbers = PicoCInterpreter::delayTimers.size();
    PicoCInterpreter::resetRegistries();
    PicoCInterpreter::ledArrayCounter = ledArrays;
    return result;
}

bool TimerNumberCheck::fits(const Needs& needs)
{
    // These are counts, not highest numbers: 128 timers use 0 to 127 and fit, 129 do not. Each
    // kind may fill the range by itself.
    return needs.ruleNumbers <= maxNumbers && needs.delayTimerNumbers <= maxNumbers;
}

QVector<TimerNumberCheck::Needs> TimerNumberCheck::unitsBeyondLimit(const QVector<QSharedPointer<Configuration>>& units)
{
    QVector<Needs> beyond;
    for (const QSharedPointer<Configuration>& unit : units) {
        const Needs unitNeeds = needs(unit);
        if (!fits(unitNeeds)) {
            beyond.append(unitNeeds);
        }
    }
    return beyond;
}

QString TimerNumberCheck::message(const Needs& needs)
{
    return tr("#TimerNumbersBeyondLimit %1 %2 %3 %4")
        .arg(needs.canId)
        .arg(needs.ruleNumbers)
        .arg(needs.delayTimerNumbers)
        .arg(maxNumbers);
}

QString TimerNumberCheck::refusal(const QVector<QSharedPointer<Configuration>>& units)
{
    QStringList messages;
    for (const Needs& unitNeeds : unitsBeyondLimit(units)) {
        messages.append(message(unitNeeds));
    }
    return messages.join(QLatin1Char(' '));
}
