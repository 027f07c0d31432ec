/*
 * Sets the module type, then applies the base class's defaults without additions.
 */
#include "model/modules/CCCModule.h"

CCCModule::CCCModule(QString name, char moduleId, char canId)
    : StandardModuleModel(name, moduleId, canId)
{
    type = CCC;
    setDefaults();
}

void CCCModule::setDefaults()
{
    StandardModuleModel::setDefaults();
}
