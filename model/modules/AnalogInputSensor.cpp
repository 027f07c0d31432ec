/*
 * Implements a sensor with a constant event group and a variable type, which deserialize restores
 * after the base class has read its fields.
 */
#include "model/modules/AnalogInputSensor.h"

#include "model/modules/SensorActuatorCommon.h"

AnalogInputSensor::AnalogInputSensor(char canId, char moduleId, int moduleType, SensorActuator::Type type)
    : TvSensor(canId, moduleId, moduleType)
    , mType(type)
{
}

AnalogInputSensor::AnalogInputSensor() = default;

int AnalogInputSensor::eventGroupType() const
{
    return EventGroupModel::VENT;
}

SensorActuator::Type AnalogInputSensor::type() const
{
    return mType;
}

void AnalogInputSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // A missing or non-numeric saT gives 0, replacing the header's default.
    mType = static_cast<SensorActuator::Type>(map[QStringLiteral("saT")].toInt());
}
