#pragma once
// How many members each group holds, in a stored document and in the registry, so that a read can be compared with
// the document it came from whatever order the groups were registered in.
#include "managers/EventGroupManager.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <algorithm>

// The member counts of each group a document names, sorted.
inline QList<int> memberCounts(const QByteArray& document)
{
    QList<int> counts;
    for (const QJsonValue& group : QJsonDocument::fromJson(document).object().value("eventGroupModels").toArray()) {
        counts << group.toObject().value("sensors").toArray().size()
                + group.toObject().value("actuators").toArray().size();
    }
    std::sort(counts.begin(), counts.end());
    return counts;
}

// The member counts of each registered group, sorted.
inline QList<int> registeredMemberCounts()
{
    QList<int> counts;
    for (const auto& group : EventGroupManager::instance()->getEventGroups()) {
        counts << group->getSensors().size() + group->getActuators().size();
    }
    std::sort(counts.begin(), counts.end());
    return counts;
}
