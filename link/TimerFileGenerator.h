#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariantMap>

class Configuration;
class Vent;

// Builds the timer list "tmr_ev.jsn" of a unit: every automation rule of its vent groups becomes one entry per
// run of consecutive months, and the rule takes the controller timer event number of its entries as its timer id,
// so the generated program can tie the timer event to the rule's command.
class TimerFileGenerator : public QObject
{
    Q_OBJECT

public:
    TimerFileGenerator();

    // Appends the entries of all rules of the group and numbers the rules from the program-wide timer counter.
    void generate(Vent* group);
    // One unit's timer list: the rules of the vent groups that hold a sensor of the unit, numbered from 0. Only
    // those groups get a case in the unit's program; and the runtime hands a number to the program as a char, so
    // numbers that ran on over the groups of other units would reach it cut down to another rule's number.
    void generateForUnit(const Configuration& unit);
    // The vent groups whose rules the unit's timer list holds, in the configuration's group order.
    static QList<Vent*> unitVentGroups(const Configuration& unit);
    // How many timer numbers the unit's timer list draws: one per rule of those groups.
    static int unitRuleNumbers(const Configuration& unit);
    QByteArray toJson() const;
    void clear();

    QList<QVariantMap> entries() const;

private:
    QList<QVariantMap> mEntries;
};
