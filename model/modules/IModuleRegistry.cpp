/*
 * Returns a module from KNX to standard operation through changeModuleProperty, leaving other
 * modes alone.
 */
#include "model/modules/IModuleRegistry.h"

#include "model/modules/StandardModuleModel.h"

bool IModuleRegistry::leaveKnxMode(char canId, char moduleId)
{
    const QSharedPointer<StandardModuleModel> module = getModule(canId, moduleId);
    if (module.isNull()) {
        return false;
    }
    const QVariant mode = module->getSpecificValues().value(StandardModuleModel::DM_OPERATION_MODE);
    // A module without this item gives an invalid value, which toInt would turn into 0.
    if (!mode.isValid() || mode.toInt() != StandardModuleModel::KNX_MODE) {
        return false;
    }
    return changeModuleProperty(canId, moduleId,
        QVariantList { StandardModuleModel::DM_OPERATION_MODE, StandardModuleModel::STANDARD }, nullptr);
}
