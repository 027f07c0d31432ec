/*
 * Reports the fixed MAINTENANCE type together with an event group type that the constructor sets
 * or deserialize reads back.
 */
#include "model/modules/MaintenanceSensor.h"

#include "model/modules/SensorActuatorCommon.h"

MaintenanceSensor::MaintenanceSensor(char canId, char moduleId, int moduleType, int eventGroupType)
    : TvSensor(canId, moduleId, moduleType)
    , mEventGroupType(eventGroupType)
{
}

MaintenanceSensor::MaintenanceSensor() = default;

int MaintenanceSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type MaintenanceSensor::type() const
{
    return SensorActuator::MAINTENANCE;
}

void MaintenanceSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // A map without this key gives 0, whatever group was set before.
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}
