#include "DataPointManager.h"

namespace {

DataPointManager* currentInstance = nullptr;

} // namespace

DataPointManager::DataPointManager(QObject* parent)
    : QObject(parent)
{
    currentInstance = this;
}

DataPointManager::~DataPointManager() = default;

DataPointManager* DataPointManager::instance()
{
    return currentInstance;
}

void DataPointManager::setInstance(DataPointManager* manager)
{
    currentInstance = manager;
}

void DataPointManager::changeCanId(char oldCanId, char newCanId)
{
    Q_UNUSED(oldCanId)
    Q_UNUSED(newCanId)
}

int DataPointManager::busAddressMask(char canId, char moduleId, int mode) const
{
    // No container is registered yet, so no address is in use.
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    Q_UNUSED(mode)
    return 0;
}
