/*
 * Turns type lists, control-module parameters or live modules into entries of type and module id,
 * and answers questions about them. Parameters are first reduced to types and then numbered like
 * any type list, whereas live modules keep the ids they carry. The functions share no state, and
 * both searches return the first match.
 */
#include "managers/UnitComposition.h"

#include "base/Bytes.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/EventGroupModel.h"

UnitComposition::Entries UnitComposition::fromTypes(const QVector<int>& types)
{
    Entries entries;
    entries.reserve(types.size());
    int nextModuleId = 0;
    for (int type : types) {
        if (isControlUnit(type)) {
            entries.append({ type, ModuleManager::controlUnitModuleId });
        } else if (isPowerModule(type)) {
            entries.append({ type, ModuleManager::powerModuleId });
        } else {
            // Only these modules use up a running id: the list control unit, DM, power module, DM
            // gets the ids 66, 0, 65, 1.
            entries.append({ type, nextModuleId++ });
        }
    }
    return entries;
}

UnitComposition::Entries UnitComposition::fromParameters(const QVariantMap& cmParameters)
{
    return fromTypes(ModuleManager::getModuleTypesFromCmParams(cmParameters));
}

UnitComposition::Entries UnitComposition::fromModules(const Modules& modules)
{
    Entries entries;
    entries.reserve(modules.size());
    for (const QSharedPointer<StandardModuleModel>& module : modules) {
        if (module) {
            entries.append({ module->getType(), Bytes::signedByte(module->getModuleId()) });
        } else {
            // A null module still gets an entry, with NO_MODULE and id -1, so that entry i keeps
            // describing the module at place i.
            entries.append(Entry());
        }
    }
    return entries;
}

QSharedPointer<StandardModuleModel> UnitComposition::controlModule(const Modules& modules)
{
    for (const QSharedPointer<StandardModuleModel>& module : modules) {
        if (module && module->getType() == StandardModuleModel::CM) {
            return module;
        }
    }
    return {};
}

int UnitComposition::indexOfId(const Entries& entries, int moduleId)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).moduleId == moduleId) {
            return i;
        }
    }
    return -1;
}

bool UnitComposition::isMatrixRow(int groupType, int moduleType)
{
    if (isControlUnit(moduleType)) {
        return false;
    }
    return !isPowerModule(moduleType) || groupType == EventGroupModel::NOTIFICATION;
}

QVariantList UnitComposition::moduleIds(const Entries& entries)
{
    QVariantList result;
    for (const Entry& entry : entries) {
        result.append(entry.moduleId);
    }
    return result;
}
