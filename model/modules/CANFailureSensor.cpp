/*
 * Implements a notification sensor with a constant type and event group; the name combines the
 * type's key, the module id and a translated text.
 */
#include "model/modules/CANFailureSensor.h"

#include "model/modules/SensorActuatorCommon.h"

CANFailureSensor::CANFailureSensor(char canId, char moduleId, int moduleType)
    : TvSensor(canId, moduleId, moduleType)
{
}

int CANFailureSensor::eventGroupType() const
{
    return EventGroupModel::NOTIFICATION;
}

SensorActuator::Type CANFailureSensor::type() const
{
    return SensorActuator::CAN_FAILURE;
}

QString CANFailureSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#canFailure");
}
