/*
 * Supplies fixed codes for the reset switch and a name of its own instead of the base sensor's.
 */
#include "model/modules/ResetSwitchSensor.h"

#include "model/modules/SensorActuatorCommon.h"

ResetSwitchSensor::ResetSwitchSensor(char canId, char moduleId, int moduleType)
    : TvSensor(canId, moduleId, moduleType)
{
}

ResetSwitchSensor::ResetSwitchSensor() = default;

int ResetSwitchSensor::eventGroupType() const
{
    return EventGroupModel::SHEV;
}

SensorActuator::Type ResetSwitchSensor::type() const
{
    return SensorActuator::CONTROL_MODULE_RESET_SWITCH;
}

QString ResetSwitchSensor::name() const
{
    // The module id enters as a character, not as digits: id 65 shows as "A", id 3 as U+2403.
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#resetSwitch");
}
