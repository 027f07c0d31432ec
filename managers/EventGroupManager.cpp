#include "EventGroupManager.h"

namespace {

EventGroupManager* currentInstance = nullptr;

} // namespace

EventGroupManager::EventGroupManager(QObject* parent)
    : QObject(parent)
{
    currentInstance = this;
}

EventGroupManager::~EventGroupManager() = default;

EventGroupManager* EventGroupManager::instance()
{
    return currentInstance;
}

void EventGroupManager::setInstance(EventGroupManager* manager)
{
    currentInstance = manager;
}

QList<QSharedPointer<EventGroupModel>> EventGroupManager::getEventGroups() const
{
    return {};
}

bool EventGroupManager::isSensorUsedInGroupType(EventGroupModel::Type type, SharedSensorActuator sensor) const
{
    Q_UNUSED(type)
    Q_UNUSED(sensor)
    return false;
}

void EventGroupManager::removeSensorsFromGroups(
    char canId, char moduleId, SensorActuator::Type type, EventGroupModel::Type groupType)
{
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    Q_UNUSED(type)
    Q_UNUSED(groupType)
}

void EventGroupManager::removeActuatorsFromGroups(
    char canId, char moduleId, SensorActuator::Type type, EventGroupModel::Type groupType)
{
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    Q_UNUSED(type)
    Q_UNUSED(groupType)
}
