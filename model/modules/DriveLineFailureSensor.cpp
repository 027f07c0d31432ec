/*
 * Describes a drive-line failure input for one kind of event group; the group kind is the only
 * state kept here beside that of TvSensor.
 */
#include "model/modules/DriveLineFailureSensor.h"

#include "model/modules/SensorActuatorCommon.h"

DriveLineFailureSensor::DriveLineFailureSensor(char canId, char moduleId, int moduleType, int eventGroupType)
    : TvSensor(canId, moduleId, moduleType)
    , mEventGroupType(eventGroupType)
{
}

DriveLineFailureSensor::DriveLineFailureSensor() = default;

int DriveLineFailureSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type DriveLineFailureSensor::type() const
{
    return SensorActuator::DRIVE_LINE_FAILURE;
}

QString DriveLineFailureSensor::uiId() const
{
    return QString::number(type()) + QLatin1Char(';') + QString::number(eventGroupType()) + QStringLiteral(";1");
}

void DriveLineFailureSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // This also changes uiId(), whose middle field is the group kind; a missing key reads as 0.
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}
