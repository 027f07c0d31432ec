/*
 * Keeps the unit's CAN id in two places, the base class field and the MM_CAN_ADDRESS item, and
 * reads it from the item. The constructor and setCanId write both, and itemsRestored copies the
 * item back into the field after loading. The unit count is read from an item as well.
 */
#include "model/modules/MetaModule.h"

#include "base/Clock.h"
#include "model/modules/SensorActuatorCommon.h"

MetaModule::MetaModule(QString name, char moduleId, char canId, char canIdsCount)
    : StandardModuleModel(name, moduleId, canId)
{
    type = MM;
    if (name.isEmpty()) {
        commonValues.insert(NAME, tr("#ControlUnit"));
    }
    specificValues.insert(MM_CAN_ADDRESS, SensorActuatorCommon::signedByte(canId));
    specificValues.insert(MM_CAN_LAST_ADDRESS, SensorActuatorCommon::signedByte(canIdsCount));
    MetaModule::setDefaults();
}

MetaModule::MetaModule()
    : StandardModuleModel(static_cast<QObject*>(nullptr))
{
}

char MetaModule::getCanId() const
{
    return SensorActuatorCommon::lowByte(specificValues.value(MM_CAN_ADDRESS).toInt());
}

void MetaModule::setCanId(char canId)
{
    StandardModuleModel::setCanId(canId);
    specificValues.insert(MM_CAN_ADDRESS, SensorActuatorCommon::signedByte(canId));
}

char MetaModule::getUnitCount() const
{
    return SensorActuatorCommon::lowByte(specificValues.value(MM_CAN_LAST_ADDRESS).toInt());
}

void MetaModule::setDefaults()
{
    StandardModuleModel::setDefaults();
    // One reading serves both items, so date and time cannot fall on different sides of midnight.
    const QDateTime now = Clock::now();
    specificValues.insert(MM_LOGFILTER, static_cast<int>(ALARM));
    specificValues.insert(MM_DATE, now.date().toString(Qt::TextDate));
    specificValues.insert(MM_TIME, now.time().toString(Qt::TextDate));
}

void MetaModule::itemsRestored()
{
    // The stored address item is the unit's CAN id; the id field follows it.
    if (specificValues.contains(MM_CAN_ADDRESS)) {
        // Without the check above, a missing item would read as 0 and overwrite the id.
        StandardModuleModel::setCanId(getCanId());
    }
}
