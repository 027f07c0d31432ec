/*
 * Implements a failure sensor with a constant type and a per-object event group. The group is set
 * at construction or read back from the stored map, and uiId() combines it with the type.
 */
#include "model/modules/BreakingGlassUnitResetFaultSensor.h"

#include "model/modules/SensorActuatorCommon.h"

BreakingGlassUnitResetFaultSensor::BreakingGlassUnitResetFaultSensor(
    char canId, char moduleId, int moduleType, int eventGroupType)
    : TvSensor(canId, moduleId, moduleType)
    , mEventGroupType(eventGroupType)
{
}

BreakingGlassUnitResetFaultSensor::BreakingGlassUnitResetFaultSensor() = default;

int BreakingGlassUnitResetFaultSensor::eventGroupType() const
{
    return mEventGroupType;
}

SensorActuator::Type BreakingGlassUnitResetFaultSensor::type() const
{
    return SensorActuator::BREAKING_GLASS_UNIT_RESET_FAILURE;
}

QString BreakingGlassUnitResetFaultSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#breakglassunit");
}

QString BreakingGlassUnitResetFaultSensor::uiId() const
{
    // The id carries no module or CAN id, so equal groups give equal ids on different modules.
    return QString::number(type()) + QLatin1Char(';') + QString::number(eventGroupType()) + QStringLiteral(";1");
}

void BreakingGlassUnitResetFaultSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // Read after the base fields; a missing egT gives 0.
    mEventGroupType = map[QStringLiteral("egT")].toInt();
}
