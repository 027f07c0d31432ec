/*
 * Keeps four switches on top of the base group's state and carries them through a QVariantMap.
 * Saving and loading both run the base class first and must agree on the keys, or a switch is lost
 * on the way. The activation switch also decides which sensor types can be selected; its setter
 * leaves sensors already in the group untouched.
 */
#include "model/eventgroups/Shev.h"

Shev::Shev(QString name)
    : EventGroupModel(std::move(name))
{
    mType = SHEV;
}

bool Shev::isCloseWhenReset() const
{
    return mCloseWhenReset;
}

void Shev::setCloseWhenReset(bool closeWhenReset)
{
    mCloseWhenReset = closeWhenReset;
}

bool Shev::isDirectionInverted() const
{
    return mDirectionInverted;
}

void Shev::setDirectionInverted(bool directionInverted)
{
    mDirectionInverted = directionInverted;
}

bool Shev::canActivateShev() const
{
    return mCanActivateShev;
}

void Shev::setCanActivateShev(bool canActivateShev)
{
    mCanActivateShev = canActivateShev;
}

bool Shev::canResetShev() const
{
    return mCanResetShev;
}

void Shev::setCanResetShev(bool canResetShev)
{
    mCanResetShev = canResetShev;
}

const QVector<SensorActuator::Type>& Shev::alarmOnlySensorTypes()
{
    static const QVector<SensorActuator::Type> types { SensorActuator::SMOKE_DETECTOR_ONE,
        SensorActuator::SMOKE_DETECTOR_TWO, SensorActuator::SMOKE_DETECTOR_FAULT_ONE,
        SensorActuator::SMOKE_DETECTOR_FAULT_TWO, SensorActuator::DRIVE_LINE_FAILURE };
    return types;
}

bool Shev::isSensorTypeSelectable(int type) const
{
    // With activation off, SMOKE_DETECTOR_ONE is refused while a type outside the list still
    // passes.
    return mCanActivateShev || !alarmOnlySensorTypes().contains(static_cast<SensorActuator::Type>(type));
}

void Shev::deserialize(QVariantMap map)
{
    EventGroupModel::deserialize(map);
    // A missing key reads as false, which also replaces the true that three of the switches start
    // with.
    mCloseWhenReset = map[QStringLiteral("isCWR")].toBool();
    mDirectionInverted = map[QStringLiteral("isDirInv")].toBool();
    mCanActivateShev = map[QStringLiteral("canAS")].toBool();
    mCanResetShev = map[QStringLiteral("canRS")].toBool();
}

QVariantMap Shev::serialize()
{
    QVariantMap map = EventGroupModel::serialize();
    map.insert(QStringLiteral("isCWR"), mCloseWhenReset);
    map.insert(QStringLiteral("isDirInv"), mDirectionInverted);
    map.insert(QStringLiteral("canAS"), mCanActivateShev);
    map.insert(QStringLiteral("canRS"), mCanResetShev);
    return map;
}
