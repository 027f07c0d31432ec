/*
 * Implements a SHEV sensor whose type also records whether the delay applies; name() is derived
 * from that type.
 */
#include "model/modules/BreakingGlassUnitCloseSensor.h"

#include "model/modules/SensorActuatorCommon.h"

// The flag selects the type by arithmetic: false adds 0 and true adds 4 to
// BREAKING_GLASS_UNIT_RESET, so that spacing in the enumeration must be kept.
BreakingGlassUnitCloseSensor::BreakingGlassUnitCloseSensor(
    char canId, char moduleId, int moduleType, bool tenSecondsDelay)
    : TvSensor(canId, moduleId, moduleType)
    , mType(
          static_cast<SensorActuator::Type>(SensorActuator::BREAKING_GLASS_UNIT_RESET + 4 * (tenSecondsDelay ? 1 : 0)))
{
}

BreakingGlassUnitCloseSensor::BreakingGlassUnitCloseSensor() = default;

int BreakingGlassUnitCloseSensor::eventGroupType() const
{
    return EventGroupModel::SHEV;
}

SensorActuator::Type BreakingGlassUnitCloseSensor::type() const
{
    return mType;
}

QString BreakingGlassUnitCloseSensor::name() const
{
    return SensorActuatorCommon::typeKey(type()) + SensorActuatorCommon::idCharacter(mModuleId) + QLatin1Char(' ')
        + tr("#breakglassunit");
}

void BreakingGlassUnitCloseSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // Restores the delay choice too, as no separate flag exists.
    mType = static_cast<SensorActuator::Type>(map[QStringLiteral("saT")].toInt());
}
