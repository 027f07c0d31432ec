/*
 * Answers a data-point input's type, group kind, name and ui id from members that the constructor
 * or deserialize sets, the name by deserialize alone, and writes name and ui id on top of the
 * TvSensor map.
 */
#include "model/modules/DataPointSensor.h"

#include "model/modules/SensorActuatorCommon.h"

DataPointSensor::DataPointSensor(
    char canId, char moduleId, int moduleType, int eventGroupType, SensorActuator::Type type, uint uiId)
    : TvSensor(canId, moduleId, moduleType)
    , mEventGroupType(eventGroupType)
    , mType(type)
    , mUiId(uiId)
{
}

DataPointSensor::DataPointSensor() = default;

int DataPointSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type DataPointSensor::type() const
{
    return mType;
}

QString DataPointSensor::name() const
{
    return mName;
}

QString DataPointSensor::uiId() const
{
    // Signed, as the containers number themselves with int ids.
    return QString::number(static_cast<qint32>(mUiId));
}

void DataPointSensor::deserialize(QVariantMap map)
{
    // The members below are overwritten whether or not their keys are present; a missing name
    // becomes empty.
    TvSensor::deserialize(map);
    mName = map[QStringLiteral("name")].toString();
    mUiId = SensorActuatorCommon::readUiId(map[QStringLiteral("uiId")]);
    mType = static_cast<SensorActuator::Type>(map[QStringLiteral("saT")].toInt());
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}

QVariantMap DataPointSensor::serialize()
{
    QVariantMap map = TvSensor::serialize();
    map.insert(QStringLiteral("name"), mName);
    // Stored as the signed text, so an id of 4294967295 is written as "-1".
    map.insert(QStringLiteral("uiId"), uiId());
    return map;
}
