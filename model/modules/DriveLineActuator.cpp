/*
 * Describes a drive line for one kind of event group, with a fixed type and an identifier built
 * from that type and the group kind.
 */
#include "model/modules/DriveLineActuator.h"

#include "model/modules/SensorActuatorCommon.h"

DriveLineActuator::DriveLineActuator(char canId, char moduleId, int moduleType, int eventGroupType)
    : TvActuator(canId, moduleId, moduleType)
    , mEventGroupType(eventGroupType)
{
}

DriveLineActuator::DriveLineActuator() = default;

int DriveLineActuator::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type DriveLineActuator::type() const
{
    return SensorActuator::DRIVE_LINE;
}

QString DriveLineActuator::uiId() const
{
    // The middle field tells a module's drive-line entries apart; type and the closing 1 are the
    // same for all.
    return QString::number(type()) + QLatin1Char(';') + QString::number(eventGroupType()) + QStringLiteral(";1");
}

void DriveLineActuator::deserialize(QVariantMap map)
{
    TvActuator::deserialize(map);
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}
