/*
 * Implements an output whose sub-type and group type are filled by deserialize and then reported
 * through name and eventGroupType.
 */
#include "model/modules/WeatherModuleActuator.h"

#include "model/modules/SensorActuatorCommon.h"

#include <QMetaEnum>

WeatherModuleActuator::WeatherModuleActuator() = default;

int WeatherModuleActuator::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type WeatherModuleActuator::type() const
{
    return SensorActuator::WEATHER_MODULE;
}

QString WeatherModuleActuator::name() const
{
    // For a number outside the enum valueToKey returns null, and the name then ends with the
    // space.
    return TvActuator::name() + QLatin1Char(' ') + QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(mType));
}

QString WeatherModuleActuator::uiId() const
{
    return QString();
}

void WeatherModuleActuator::deserialize(QVariantMap map)
{
    TvActuator::deserialize(map);
    // A missing key reads as 0, which is FRONT_PANEL_LEDS.
    mType = static_cast<Type>(map[QStringLiteral("type")].toInt());
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}

QVariantMap WeatherModuleActuator::serialize()
{
    QVariantMap map = TvActuator::serialize();
    map.insert(QStringLiteral("type"), static_cast<int>(mType));
    return map;
}
