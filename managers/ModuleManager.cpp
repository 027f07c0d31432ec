#include "ModuleManager.h"

namespace {

ModuleManager* currentInstance = nullptr;

} // namespace

ModuleManager::ModuleManager(QObject* parent)
    : QObject(parent)
{
    currentInstance = this;
}

ModuleManager::~ModuleManager() = default;

ModuleManager* ModuleManager::instance()
{
    return currentInstance;
}

void ModuleManager::setInstance(ModuleManager* manager)
{
    currentInstance = manager;
}

QSharedPointer<StandardModuleModel> ModuleManager::getModule(char canId, char moduleId)
{
    Q_UNUSED(canId)
    Q_UNUSED(moduleId)
    return {};
}

void ModuleManager::changeCanId(char oldCanId, char newCanId, char newCanIdOfSingleUnit, bool renumber)
{
    Q_UNUSED(oldCanId)
    Q_UNUSED(newCanId)
    Q_UNUSED(newCanIdOfSingleUnit)
    Q_UNUSED(renumber)
}
