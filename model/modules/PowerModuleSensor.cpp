/*
 * Keeps type code and group kind as data of the object; the constructor or a stored map supplies
 * them, and name and identifier are built from them.
 */
#include "model/modules/PowerModuleSensor.h"

#include "model/modules/SensorActuatorCommon.h"

PowerModuleSensor::PowerModuleSensor(
    char canId, char moduleId, int moduleType, SensorActuator::Type type, int eventGroupType)
    : TvSensor(canId, moduleId, moduleType)
    , mType(type)
    , mEventGroupType(eventGroupType)
{
}

PowerModuleSensor::PowerModuleSensor() = default;

int PowerModuleSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type PowerModuleSensor::type() const
{
    return mType;
}

QString PowerModuleSensor::name() const
{
    return TvSensor::name() + QLatin1Char(' ') + SensorActuatorCommon::typeKey(mType);
}

QString PowerModuleSensor::uiId() const
{
    // Type code 25 with group kind 4 gives "25;4;1"; the last field is constant.
    return QString::number(type()) + QLatin1Char(';') + QString::number(eventGroupType()) + QStringLiteral(";1");
}

void PowerModuleSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // An absent key reads as 0 and replaces the member's initial value.
    mType = static_cast<SensorActuator::Type>(map[QStringLiteral("saT")].toInt());
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}
