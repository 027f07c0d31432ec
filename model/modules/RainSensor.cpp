/*
 * Answers with constants for group kind and type code, so it stores nothing beyond the base
 * sensor's data.
 */
#include "model/modules/RainSensor.h"

#include "model/modules/SensorActuatorCommon.h"

RainSensor::RainSensor(char canId, char moduleId, int moduleType)
    : TvSensor(canId, moduleId, moduleType)
{
}

RainSensor::RainSensor() = default;

int RainSensor::eventGroupType() const
{
    return EventGroupModel::WEATHER;
}

SensorActuator::Type RainSensor::type() const
{
    return SensorActuator::RAIN;
}
