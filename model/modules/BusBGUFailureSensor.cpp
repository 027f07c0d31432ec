/*
 * Implements a notification sensor whose type and event group are constants; only the ids passed
 * to the base class distinguish one object from another, and name() shows the module id.
 */
#include "model/modules/BusBGUFailureSensor.h"

#include "model/modules/SensorActuatorCommon.h"

BusBGUFailureSensor::BusBGUFailureSensor(char canId, char moduleId, int moduleType)
    : TvSensor(canId, moduleId, moduleType)
{
}

BusBGUFailureSensor::BusBGUFailureSensor() = default;

int BusBGUFailureSensor::eventGroupType() const
{
    return EventGroupModel::NOTIFICATION;
}

SensorActuator::Type BusBGUFailureSensor::type() const
{
    return SensorActuator::BUS_BGU_FAILURE;
}

QString BusBGUFailureSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#busBguFailure");
}
