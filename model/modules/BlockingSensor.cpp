/*
 * Implements a sensor for a numbered input whose event group is stored per object. The number
 * selects the type, which feeds name() and uiId(), and both fields are added to the base class's
 * stored map.
 */
#include "model/modules/BlockingSensor.h"

#include "model/modules/SensorActuatorCommon.h"

BlockingSensor::BlockingSensor(char canId, char moduleId, int moduleType, int eventGroupType, int number)
    : TvSensor(canId, moduleId, moduleType)
    , mEventGroupType(eventGroupType)
    , mNumber(number)
{
}

BlockingSensor::BlockingSensor() = default;

int BlockingSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type BlockingSensor::type() const
{
    // Any number other than 2, including the default 0, gives BLOCK_SENSOR_ONE.
    return mNumber == 2 ? SensorActuator::BLOCK_SENSOR_TWO : SensorActuator::BLOCK_SENSOR_ONE;
}

QString BlockingSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#blockc") + SensorActuatorCommon::idCharacter(mNumber);
}

QString BlockingSensor::uiId() const
{
    return QString::number(type()) + QLatin1Char(';') + QString::number(eventGroupType()) + QStringLiteral(";1");
}

void BlockingSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // A missing number reads as 0.
    mNumber = map[QStringLiteral("id")].toInt();
    // The kind is kept under "type" as well; that copy wins over "egT".
    mEventGroupType = map[QStringLiteral("type")].toInt();
}

QVariantMap BlockingSensor::serialize()
{
    // The base map comes first, so the entries below replace base entries under the same keys.
    QVariantMap map = TvSensor::serialize();
    map.insert(QStringLiteral("id"), mNumber);
    map.insert(QStringLiteral("type"), mEventGroupType);
    return map;
}
