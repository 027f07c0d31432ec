#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariantMap>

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
    QByteArray toJson() const;
    void clear();

    QList<QVariantMap> entries() const;

private:
    QList<QVariantMap> mEntries;
};
