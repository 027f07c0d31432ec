/*
 * Counts for each unit the groups its document holds and turns a count beyond the bound into a
 * refusal text. The constructor counts the given groups; afterwards only add changes the counts,
 * so a caller has to report a group it adds. The refusal functions look at units the group newly
 * comes to and leave the counts alone.
 */
#include "managers/UnitDocumentGroups.h"

#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/StoredConfigurationForm.h"

#include <algorithm>

UnitDocumentGroups::UnitDocumentGroups(const QList<QSharedPointer<EventGroupModel>>& groups, QList<char> units)
    : mUnits(std::move(units))
{
    if (mUnits.isEmpty()) {
        mUnits.append(0);
    }
    std::sort(mUnits.begin(), mUnits.end());
    for (const QSharedPointer<EventGroupModel>& group : groups) {
        if (group) {
            add(*group);
        }
    }
}

QList<char> UnitDocumentGroups::holding(const EventGroupModel& group, int extraInput) const
{
    if (extraInput < 0 || group.getType() == EventGroupModel::VENT) {
        return group.documentUnits(mUnits);
    }
    // With an input of that unit the group stands with its inputs' units, that one among them.
    QList<char> units;
    for (char canId : mUnits) {
        if (group.isInDocumentOf(canId) || canId == static_cast<char>(extraInput)) {
            units.append(canId);
        }
    }
    return units;
}

QString UnitDocumentGroups::refusal(const QList<char>& before, const QList<char>& after) const
{
    const int bound = StoredConfigurationForm::bound({ ConfigurationKeys::keyGroups });
    for (char canId : after) {
        // The group is not in this unit's count yet, hence the 1: if the bound were 10, a count of
        // 9 would pass and a count of 10 be refused.
        const int count = mCounts.value(canId) + 1;
        if (!before.contains(canId) && count > bound) {
            return StoredConfigurationForm::tooManyInUnit(ConfigurationKeys::keyGroups, canId, count);
        }
    }
    return QString();
}

QString UnitDocumentGroups::refusalToAdd(const EventGroupModel& group) const
{
    return refusal({}, holding(group));
}

QString UnitDocumentGroups::refusalToAddInput(const EventGroupModel& group, char canId) const
{
    // The cast keeps the id from turning negative, which holding reads as no extra input: a signed
    // char of -1 arrives as 255.
    return refusal(holding(group), holding(group, static_cast<unsigned char>(canId)));
}

QString UnitDocumentGroups::refusalToMove(const EventGroupModel& group, const QList<char>& unitsBefore) const
{
    const int bound = StoredConfigurationForm::bound({ ConfigurationKeys::keyGroups });
    for (char canId : holding(group)) {
        // Nothing is added here, because the moved group is already counted where it now stands.
        const int count = mCounts.value(canId);
        if (!unitsBefore.contains(canId) && count > bound) {
            return StoredConfigurationForm::tooManyInUnit(ConfigurationKeys::keyGroups, canId, count);
        }
    }
    return QString();
}

void UnitDocumentGroups::add(const EventGroupModel& group)
{
    for (char canId : holding(group)) {
        ++mCounts[canId];
    }
}
