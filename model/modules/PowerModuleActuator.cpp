/*
 * Adds one number, stored under "type", to the base actuator's map and turns it into the last word
 * of the name, while group kind and type code are constants.
 */
#include "model/modules/PowerModuleActuator.h"

#include "model/modules/SensorActuatorCommon.h"

#include <QMetaEnum>

PowerModuleActuator::PowerModuleActuator() = default;

int PowerModuleActuator::eventGroupType() const
{
    return EventGroupModel::NOTIFICATION;
}

SensorActuator::Type PowerModuleActuator::type() const
{
    return SensorActuator::POWER_SUPPLY;
}

QString PowerModuleActuator::name() const
{
    // A number outside the enum has no key and leaves the name ending in a space.
    return TvActuator::name() + QLatin1Char(' ') + QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(mType));
}

QString PowerModuleActuator::uiId() const
{
    return QString();
}

void PowerModuleActuator::deserialize(QVariantMap map)
{
    TvActuator::deserialize(map);
    // A map without "type" reads as 0, which is FRONT_PANEL_LEDS.
    mType = static_cast<Type>(map[QStringLiteral("type")].toInt());
}

QVariantMap PowerModuleActuator::serialize()
{
    QVariantMap map = TvActuator::serialize();
    map.insert(QStringLiteral("type"), static_cast<int>(mType));
    return map;
}
