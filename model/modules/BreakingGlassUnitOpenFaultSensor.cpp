/*
 * Implements a failure sensor with a constant type and an event group that varies per object. The
 * group comes from the constructor or the stored map and becomes part of uiId().
 */
#include "model/modules/BreakingGlassUnitOpenFaultSensor.h"

#include "model/modules/SensorActuatorCommon.h"

BreakingGlassUnitOpenFaultSensor::BreakingGlassUnitOpenFaultSensor(
    char canId, char moduleId, int moduleType, int eventGroupType)
    : TvSensor(canId, moduleId, moduleType)
    , mEventGroupType(eventGroupType)
{
}

BreakingGlassUnitOpenFaultSensor::BreakingGlassUnitOpenFaultSensor() = default;

int BreakingGlassUnitOpenFaultSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type BreakingGlassUnitOpenFaultSensor::type() const
{
    return SensorActuator::BREAKING_GLASS_UNIT_OPEN_FAILURE;
}

QString BreakingGlassUnitOpenFaultSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#breakglassunit");
}

QString BreakingGlassUnitOpenFaultSensor::uiId() const
{
    // Module and CAN ids are left out, so sensors of this type differ here only by event group.
    return QString::number(type()) + QLatin1Char(';') + QString::number(eventGroupType()) + QStringLiteral(";1");
}

void BreakingGlassUnitOpenFaultSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // A missing egT reads as 0.
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}
