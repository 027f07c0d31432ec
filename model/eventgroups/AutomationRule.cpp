#include "model/eventgroups/AutomationRule.h"

#include "base/InputExcerpt.h"
#include "base/StoredNumber.h"

#include <QtDebug>

#include <limits>

void AutomationRule::deserialize(QVariantMap map)
{
    command = map[QStringLiteral("command")].toInt();
    // Only the twelve month bits name months. A bit above them, as a damaged or foreign document may hold, would
    // keep the timer file from closing the rule's last run of months and could never be cleared in the views. A
    // value that is no whole 32-bit number names no bits at all: the rule keeps its months.
    const auto stored = map.constFind(QStringLiteral("months"));
    int storedMonths = 0;
    if (stored == map.cend()) {
        months = 0;
    } else if (StoredNumber::wholeInRange(stored.value(), std::numeric_limits<qint32>::min(),
                   std::numeric_limits<qint32>::max(), storedMonths)) {
        months = storedMonths & allMonths;
    } else {
        qWarning().noquote() << "automation rule: stored months" << InputExcerpt::ofValue(stored.value())
                             << "are no whole number; the rule keeps" << months;
    }
    // A time the day does not have, or a day bit above Sunday, would reach the unit's timer file as it stands.
    readWithin(map, QStringLiteral("days"), 0, allDays, days);
    readWithin(map, QStringLiteral("hour"), 0, 23, hour);
    readWithin(map, QStringLiteral("minute"), 0, 59, minute);
}

void AutomationRule::readWithin(const QVariantMap& map, const QString& key, int lowest, int highest, qint32& field)
{
    const auto stored = map.constFind(key);
    int value = 0;
    if (stored == map.cend()) {
        field = 0;
    } else if (StoredNumber::wholeInRange(stored.value(), lowest, highest, value)) {
        field = value;
    } else {
        qWarning().noquote() << "automation rule: stored" << key << InputExcerpt::ofValue(stored.value()) << "outside"
                             << lowest << ".." << highest << "; the rule keeps" << field;
    }
}

QVariantMap AutomationRule::serialize()
{
    QVariantMap map;
    map.insert(QStringLiteral("command"), command);
    map.insert(QStringLiteral("months"), months);
    map.insert(QStringLiteral("days"), days);
    map.insert(QStringLiteral("hour"), hour);
    map.insert(QStringLiteral("minute"), minute);
    return map;
}

int AutomationRule::getCommand() const
{
    return command;
}

void AutomationRule::setCommand(int value)
{
    command = value;
}

int AutomationRule::getHour() const
{
    return hour;
}

void AutomationRule::setHour(int value)
{
    hour = value;
}

int AutomationRule::getMinute() const
{
    return minute;
}

void AutomationRule::setMinute(int value)
{
    minute = value;
}

int AutomationRule::getDays() const
{
    return days;
}

void AutomationRule::setDays(int value)
{
    days = value;
}

int AutomationRule::getMonths() const
{
    return months;
}

void AutomationRule::setMonths(int value)
{
    months = value;
}

int AutomationRule::getTimerId() const
{
    return timerid;
}

void AutomationRule::setTimerId(int value)
{
    timerid = value;
}
