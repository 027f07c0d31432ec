/*
 * Describes one NOTIFICATION output of an intelligent drive module by an output type and a
 * function. type() answers DRIVE_MODULE for all of these outputs, so the difference lies in name()
 * and in the stored "type" and "dmFunc" values.
 */
#include "model/modules/DriveModuleActuator.h"

#include "model/modules/SensorActuatorCommon.h"
#include <QMetaEnum>

DriveModuleActuator::DriveModuleActuator(char canId, char moduleId, int moduleType, DriveModuleActuator::Type type,
    SensorActuator::State state, DriveModuleActuator::DriveModuleFunction function)
    : TvActuator(canId, moduleId, moduleType, state)
    , mType(type)
    , mFunction(function)
{
}

DriveModuleActuator::DriveModuleActuator() = default;

int DriveModuleActuator::eventGroupType() const
{
    return EventGroupModel::NOTIFICATION;
}

SensorActuator::Type DriveModuleActuator::type() const
{
    return SensorActuator::DRIVE_MODULE;
}

QString DriveModuleActuator::name() const
{
    // Enumerator names are appended to the base name, so it ends in "DRIVE_LINE OPEN", or in
    // "SWITCH_LEDS" alone when the function is NONE.
    QString text
        = TvActuator::name() + QLatin1Char(' ') + QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(mType));
    if (mFunction != NONE) {
        text
            += QLatin1Char(' ') + QString::fromLatin1(QMetaEnum::fromType<DriveModuleFunction>().valueToKey(mFunction));
    }
    return text;
}

void DriveModuleActuator::deserialize(QVariantMap map)
{
    TvActuator::deserialize(map);
    // A missing key reads as 0, which means DRIVE_LINE here and STOP, not NONE, for the function.
    mType = static_cast<Type>(map[QStringLiteral("type")].toInt());
    mFunction = static_cast<DriveModuleFunction>(map[QStringLiteral("dmFunc")].toInt());
}

QVariantMap DriveModuleActuator::serialize()
{
    QVariantMap map = TvActuator::serialize();
    map.insert(QStringLiteral("type"), static_cast<int>(mType));
    map.insert(QStringLiteral("dmFunc"), static_cast<int>(mFunction));
    return map;
}
