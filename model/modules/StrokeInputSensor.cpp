/*
 * Keeps a type code per object, because one class serves six stroke inputs, and takes it from the
 * constructor or the stored map.
 */
#include "model/modules/StrokeInputSensor.h"

#include "model/modules/SensorActuatorCommon.h"

StrokeInputSensor::StrokeInputSensor(char canId, char moduleId, int moduleType, SensorActuator::Type type)
    : TvSensor(canId, moduleId, moduleType)
    , mType(type)
{
}

StrokeInputSensor::StrokeInputSensor() = default;

int StrokeInputSensor::eventGroupType() const
{
    return EventGroupModel::NOTIFICATION;
}

SensorActuator::Type StrokeInputSensor::type() const
{
    return mType;
}

void StrokeInputSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // A map without saT gives code 0, not the STROKE_INPUT_ONE default.
    mType = static_cast<SensorActuator::Type>(map[QStringLiteral("saT")].toInt());
}
