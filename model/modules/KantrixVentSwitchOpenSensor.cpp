/*
 * Gives the open input of a vent switch its type code, label and stored form, all derived from the
 * switch number that the constructor or deserialize sets.
 */
#include "model/modules/KantrixVentSwitchOpenSensor.h"

#include "model/modules/SensorActuatorCommon.h"

KantrixVentSwitchOpenSensor::KantrixVentSwitchOpenSensor(char canId, char moduleId, int moduleType, int switchNumber)
    : TvSensor(canId, moduleId, moduleType)
    , mSwitchNumber(switchNumber)
{
}

KantrixVentSwitchOpenSensor::KantrixVentSwitchOpenSensor() = default;

int KantrixVentSwitchOpenSensor::eventGroupType() const
{
    return EventGroupModel::VENT;
}

SensorActuator::Type KantrixVentSwitchOpenSensor::type() const
{
    // Numbers 1 to 4 map to consecutive codes, so switch 2 gives KANTRIX_SWITCH_ONE_OPEN + 1; the
    // range check keeps a number outside them from yielding an unrelated code.
    return mSwitchNumber >= 1 && mSwitchNumber <= 4
        ? static_cast<SensorActuator::Type>(SensorActuator::KANTRIX_SWITCH_ONE_OPEN + mSwitchNumber - 1)
        : SensorActuator::KANTRIX_SWITCH_ONE_OPEN;
}

QString KantrixVentSwitchOpenSensor::name() const
{
    return tr("#switch") + QLatin1Char(' ') + QString::number(mSwitchNumber);
}

QString KantrixVentSwitchOpenSensor::uiId() const
{
    return QString::number(type()) + QLatin1Char(';') + QString::number(mSwitchNumber);
}

void KantrixVentSwitchOpenSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // A map without this key gives 0, for which type() returns the first switch's code.
    mSwitchNumber = map[QStringLiteral("switchId")].toInt();
}

QVariantMap KantrixVentSwitchOpenSensor::serialize()
{
    QVariantMap map = TvSensor::serialize();
    map.insert(QStringLiteral("switchId"), mSwitchNumber);
    return map;
}
