#pragma once

#include <QCoreApplication>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class Configuration;

// How many timer numbers one unit's program needs, and whether the unit's runtime can carry them. The runtime hands
// the number of a fired automation timer (get_tmr) and of an expired delay timer (get_del, set_del) to the program
// as a char, which is signed in the unit's compiler: a number above 127 reaches the program as another number and
// runs another rule or delay. The two kinds are counted apart, as the runtime queries them apart.
class TimerNumberCheck
{
    Q_DECLARE_TR_FUNCTIONS(TimerNumberCheck)

public:
    // Numbers 0 to 127.
    static constexpr int maxNumbers = 128;

    struct Needs
    {
        int canId = 0;
        int ruleNumbers = 0;
        int delayTimerNumbers = 0;
    };

    // The numbers the unit's timer list and program draw. The delay timers are those the program generator asks
    // for, so the unit's program is generated to count them (in the GUI thread, as every generation).
    static Needs needs(const QSharedPointer<Configuration>& unit);
    static bool fits(const Needs& needs);
    // The units, in the given order, whose numbers do not fit.
    static QVector<Needs> unitsBeyondLimit(const QVector<QSharedPointer<Configuration>>& units);
    // The translated finding for one unit: its CAN id and both counts.
    static QString message(const Needs& needs);
    // The findings of every unit that does not fit, one after the other; empty when all fit.
    static QString refusal(const QVector<QSharedPointer<Configuration>>& units);
};
