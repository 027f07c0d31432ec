/*
 * Implements a sensor whose type and event group are constants, so it has no state of its own to
 * store.
 */
#include "model/modules/BreakingGlassUnitOpenSensor.h"

#include "model/modules/SensorActuatorCommon.h"

BreakingGlassUnitOpenSensor::BreakingGlassUnitOpenSensor(char canId, char moduleId, int moduleType)
    : TvSensor(canId, moduleId, moduleType)
{
}

BreakingGlassUnitOpenSensor::BreakingGlassUnitOpenSensor() = default;

int BreakingGlassUnitOpenSensor::eventGroupType() const
{
    return EventGroupModel::SHEV;
}

SensorActuator::Type BreakingGlassUnitOpenSensor::type() const
{
    return SensorActuator::BREAKING_GLASS_UNIT_OPEN;
}

QString BreakingGlassUnitOpenSensor::name() const
{
    // The translated text is shared with other break-glass sensors; the type key in front depends
    // on the type.
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#breakglassunit");
}
