// The bounds of the units' saved documents as the registry's adders keep them: the groups each unit's document
// holds (UnitDocumentGroups) and the timer numbers of the units' programs.
#include "managers/EventGroupManager.h"

#include "managers/ConfigurationCheckService.h"
#include "managers/ModuleManager.h"

#include <QtDebug>
#include <algorithm>

// Tests each group against a running tally rather than the registry alone, so the groups of one
// call count against each other: if a unit's document has room for one more and two are passed for
// it, the first is kept and the second refused.
bool EventGroupManager::addNewEventGroups(QList<QSharedPointer<EventGroupModel>> groups)
{
    UnitDocumentGroups documents = documentGroups();
    QList<QSharedPointer<EventGroupModel>> kept;
    QString refusal;
    for (const QSharedPointer<EventGroupModel>& model : groups) {
        if (model.isNull()) {
            continue;
        }
        refusal = documents.refusalToAdd(*model);
        if (!refusal.isEmpty()) {
            qWarning().noquote() << "groups not added from" << model->getName() << "on:" << refusal;
            break;
        }
        // The registry itself changes only after the loop, so without this the next group would be
        // tested as if this one did not exist.
        documents.add(*model);
        kept.append(model);
    }
    // Groups accepted before a refusal are still added, so a false result can go with a partly
    // added list.
    addEventGroups(kept);
    if (!refusal.isEmpty()) {
        emit newStatusMessage(refusal);
    }
    return refusal.isEmpty();
}

void EventGroupManager::tellRefusal(const QString& refusal)
{
    if (!refusal.isEmpty()) {
        emit newStatusMessage(refusal);
    }
}

UnitDocumentGroups EventGroupManager::documentGroups() const
{
    // Without a module manager the tally is built with an empty list of units.
    const ModuleManager* modules = ModuleManager::instance();
    return UnitDocumentGroups(getEventGroups(), modules ? modules->getAllModules().keys() : QList<char>());
}

bool EventGroupManager::holds(const EventGroupModel& group) const
{
    const QList<QSharedPointer<EventGroupModel>> held = getEventGroups();
    // Compares addresses, not contents: an equal copy of a registered group does not count as
    // held.
    return std::any_of(held.cbegin(), held.cend(), [&group](const auto& model) { return model.data() == &group; });
}

QString EventGroupManager::refusalToAddInput(const EventGroupModel& group, char canId) const
{
    // A group that is not in the registry takes no place in the tally, so it gets the empty text,
    // which means no refusal.
    return holds(group) ? documentGroups().refusalToAddInput(group, canId) : QString();
}

QList<char> EventGroupManager::documentUnitsOf(const EventGroupModel& group) const
{
    const ModuleManager* modules = ModuleManager::instance();
    return group.documentUnits(modules ? modules->getAllModules().keys() : QList<char>());
}

QString EventGroupManager::refusalToMove(const EventGroupModel& group, const QList<char>& unitsBefore) const
{
    return holds(group) ? documentGroups().refusalToMove(group, unitsBefore) : QString();
}

QString EventGroupManager::timerNumberRefusal(const EventGroupModel& group) const
{
    return holds(group) ? ConfigurationCheckService::timerNumberRefusal(group) : QString();
}
