/*
 * Turns the automation rules of vent groups into timer entries, each covering one run of
 * consecutive months, and writes them out as compact JSON. For one unit, the shared timer counter
 * is restarted and the unit's groups are worked through in order, each appending to the same entry
 * list. That list grows from call to call until it is cleared, so a caller who wants one unit's
 * timers alone has to clear it in between.
 */
#include "link/TimerFileGenerator.h"

#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Vent.h"
#include "picoc/PicoCInterpreter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The rule's timer id among the roles of the vent group's rule list.
constexpr int timerIdRole = 262;
// Months are bits 0-11; the position after December closes a run that ends in December.
constexpr int monthPositions = 13;

} // namespace

TimerFileGenerator::TimerFileGenerator()
    : QObject(nullptr)
{
}

void TimerFileGenerator::generate(Vent* group)
{
    if (!group) {
        return;
    }
    for (int i = 0; i < group->getRuleCount(); ++i) {
        const AutomationRule rule = group->getRule(i);
        // One number per rule, also for a rule without months.
        const int event = PicoCInterpreter::nextTimerIndex();
        // Only the twelve month bits: a bit above December would hold the last run open past the closing position.
        const int months = rule.getMonths() & AutomationRule::allMonths;
        int first = 0;
        int run = 0;
        // January, February and December (bits 0, 1 and 11) give two entries: months 1 to 2,
        // closed at position 2, and 12 to 12, closed at position 12. A run does not wrap around
        // the year's end.
        for (int position = 0; position < monthPositions; ++position) {
            if ((months >> position) & 1) {
                if (run == 0) {
                    first = position;
                }
                ++run;
            } else if (run > 0) {
                QVariantMap entry;
                entry.insert("ev", event);
                entry.insert("hr", rule.getHour());
                entry.insert("min", rule.getMinute());
                entry.insert("wdays", rule.getDays());
                entry.insert("fday", 1);
                entry.insert("lday", 31);
                entry.insert("fmon", first + 1);
                // The zero-based position just after the run equals the one-based number of its
                // last month.
                entry.insert("lmon", position);
                mEntries.append(entry);
                // Repeated with the same number for each further run; a rule without months never
                // gets here, and its timer id stays as it was.
                group->setRuleValue(i, event, timerIdRole);
                run = 0;
            }
        }
    }
}

void TimerFileGenerator::generateForUnit(const Configuration& unit)
{
    PicoCInterpreter::timerCounter = 0;
    for (Vent* group : unitVentGroups(unit)) {
        generate(group);
    }
}

QList<Vent*> TimerFileGenerator::unitVentGroups(const Configuration& unit)
{
    QList<Vent*> groups;
    const char canId = unit.getCanId();
    for (const QSharedPointer<EventGroupModel>& group : unit.getEventGroupModels()) {
        // The null test has to come first, as the other two conditions dereference the group.
        if (!group || group->getType() != EventGroupModel::VENT || !group->containsAnySensorWithCanId(canId)) {
            continue;
        }
        if (auto* vent = dynamic_cast<Vent*>(group.data())) {
            groups.append(vent);
        }
    }
    return groups;
}

int TimerFileGenerator::unitRuleNumbers(const Configuration& unit)
{
    int count = 0;
    for (const Vent* group : unitVentGroups(unit)) {
        // Rules without months count too, because generate draws a number for them as well.
        count += group->getRuleCount();
    }
    return count;
}

QByteArray TimerFileGenerator::toJson() const
{
    QJsonArray array;
    for (const QVariantMap& entry : mEntries) {
        array.append(QJsonObject::fromVariantMap(entry));
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

void TimerFileGenerator::clear()
{
    mEntries.clear();
}

QList<QVariantMap> TimerFileGenerator::entries() const
{
    return mEntries;
}
