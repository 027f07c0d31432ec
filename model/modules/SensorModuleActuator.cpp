/*
 * An actuator that gets its function and group kind from a stored map: it is default-constructed,
 * then deserialize fills both, and the name shows the function's key.
 */
#include "model/modules/SensorModuleActuator.h"

#include "model/modules/SensorActuatorCommon.h"

#include <QMetaEnum>

SensorModuleActuator::SensorModuleActuator() = default;

int SensorModuleActuator::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type SensorModuleActuator::type() const
{
    return SensorActuator::CONTROL_MODULE;
}

QString SensorModuleActuator::name() const
{
    return TvActuator::name() + QLatin1Char(' ') + QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(mType));
}

void SensorModuleActuator::deserialize(QVariantMap map)
{
    TvActuator::deserialize(map);
    mType = static_cast<Type>(map[QStringLiteral("type")].toInt());
    // Written by the base map from eventGroupType(), so serialize only has to add "type".
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}

QVariantMap SensorModuleActuator::serialize()
{
    QVariantMap map = TvActuator::serialize();
    map.insert(QStringLiteral("type"), static_cast<int>(mType));
    return map;
}
