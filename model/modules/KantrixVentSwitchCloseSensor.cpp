/*
 * Represents the close side of one vent switch, whose number picks the type code and is shown in
 * the name, the UI id and the stored map.
 */
#include "model/modules/KantrixVentSwitchCloseSensor.h"

#include "model/modules/SensorActuatorCommon.h"

KantrixVentSwitchCloseSensor::KantrixVentSwitchCloseSensor(char canId, char moduleId, int moduleType, int switchNumber)
    : TvSensor(canId, moduleId, moduleType)
    , mSwitchNumber(switchNumber)
{
}

KantrixVentSwitchCloseSensor::KantrixVentSwitchCloseSensor() = default;

int KantrixVentSwitchCloseSensor::eventGroupType() const
{
    return EventGroupModel::VENT;
}

SensorActuator::Type KantrixVentSwitchCloseSensor::type() const
{
    // The codes for the four switches must be consecutive: switch 3 gives KANTRIX_SWITCH_ONE_CLOSE
    // + 2. Any other number, such as the 0 of a default-constructed sensor, falls back to the
    // first code.
    return mSwitchNumber >= 1 && mSwitchNumber <= 4
        ? static_cast<SensorActuator::Type>(SensorActuator::KANTRIX_SWITCH_ONE_CLOSE + mSwitchNumber - 1)
        : SensorActuator::KANTRIX_SWITCH_ONE_CLOSE;
}

QString KantrixVentSwitchCloseSensor::name() const
{
    return tr("#switch") + QLatin1Char(' ') + QString::number(mSwitchNumber);
}

QString KantrixVentSwitchCloseSensor::uiId() const
{
    return QString::number(type()) + QLatin1Char(';') + QString::number(mSwitchNumber);
}

void KantrixVentSwitchCloseSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    mSwitchNumber = map[QStringLiteral("switchId")].toInt();
}

QVariantMap KantrixVentSwitchCloseSensor::serialize()
{
    QVariantMap map = TvSensor::serialize();
    map.insert(QStringLiteral("switchId"), mSwitchNumber);
    return map;
}
