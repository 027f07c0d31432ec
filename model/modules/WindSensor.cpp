/*
 * Implements a WEATHER group sensor that carries one wind type, given at construction or read back
 * from the "saT" entry of a map.
 */
#include "model/modules/WindSensor.h"

#include "model/modules/SensorActuatorCommon.h"

WindSensor::WindSensor(char canId, char moduleId, int moduleType, SensorActuator::Type type)
    : TvSensor(canId, moduleId, moduleType)
    , mType(type)
{
}

WindSensor::WindSensor() = default;

int WindSensor::eventGroupType() const
{
    return EventGroupModel::WEATHER;
}

SensorActuator::Type WindSensor::type() const
{
    return mType;
}

void WindSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // This replaces the type set at construction.
    mType = static_cast<SensorActuator::Type>(map[QStringLiteral("saT")].toInt());
}
