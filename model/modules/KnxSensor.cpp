/*
 * Derives a KNX input's type code, name and UI id from its own type, group type and switch number,
 * all three of which deserialize replaces together.
 */
#include "model/modules/KnxSensor.h"

#include "model/modules/SensorActuatorCommon.h"
#include <QMetaEnum>

KnxSensor::KnxSensor(
    char canId, char moduleId, int moduleType, int switchNumber, int eventGroupType, KnxSensor::Type type)
    : TvSensor(canId, moduleId, moduleType)
    , mType(type)
    , mEventGroupType(eventGroupType)
    , mSwitchNumber(switchNumber)
{
}

KnxSensor::KnxSensor() = default;

int KnxSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type KnxSensor::type() const
{
    // The cast keeps the number, so a value of KnxSensor::Type has to mean the same in
    // SensorActuator::Type.
    return static_cast<SensorActuator::Type>(mType);
}

QString KnxSensor::name() const
{
    const QString prefix = SensorActuatorCommon::baseName(mModuleType, mModuleId) + QLatin1Char(' ');
    if (mType == NOTIFICATION_RELAY) {
        return prefix + QStringLiteral("#switch ") + QString::number(mSwitchNumber);
    }
    // valueToKey returns null for a number outside the enum, which leaves just the prefix as the
    // name.
    return prefix + QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(mType));
}

QString KnxSensor::uiId() const
{
    return QString::number(type()) + QLatin1Char(';') + QString::number(eventGroupType()) + QStringLiteral(";1");
}

void KnxSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    mEventGroupType = map[QStringLiteral("egT")].toInt();
    // A map without this key gives 0, which is NOTIFICATION_RELAY and not the KNX_GROUP_ONE of a
    // default-constructed sensor.
    mType = static_cast<Type>(map[QStringLiteral("type")].toInt());
    mSwitchNumber = map[QStringLiteral("switchId")].toInt();
}

QVariantMap KnxSensor::serialize()
{
    QVariantMap map = TvSensor::serialize();
    map.insert(QStringLiteral("type"), static_cast<int>(mType));
    map.insert(QStringLiteral("switchId"), mSwitchNumber);
    return map;
}
