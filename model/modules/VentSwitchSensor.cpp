/*
 * Represents a vent switch button by a single type code, worked out once from function, button
 * type and module type, or read back from the map.
 */
#include "model/modules/VentSwitchSensor.h"

#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/StandardModuleModel.h"

namespace {

SensorActuator::Type typeFor(
    VentSwitchSensor::Function function, VentSwitchSensor::ButtonType buttonType, int moduleType)
{
    // The control and sensor modules report their switch inputs under codes of their own.
    int first = SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN;
    // Tested before the button type, so a FRONT_PANEL button on an SM or CM module also gets a CSM
    // code.
    if (moduleType == StandardModuleModel::SM || moduleType == StandardModuleModel::CM) {
        first = SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN;
    } else if (buttonType == VentSwitchSensor::FRONT_PANEL) {
        first = SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN;
    }
    switch (function) {
    case VentSwitchSensor::OPEN:
        return static_cast<SensorActuator::Type>(first);
    case VentSwitchSensor::CLOSE:
        // Relies on each group of codes running open, close, stop without gaps: CLOSE on an SM
        // module gives CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN + 1.
        return static_cast<SensorActuator::Type>(first + 1);
    case VentSwitchSensor::STOP:
        // STOP leaves the switch for the final return, as would a value outside the enum.
        break;
    }
    return static_cast<SensorActuator::Type>(first + 2);
}

} // namespace

VentSwitchSensor::VentSwitchSensor(char canId, char moduleId, int moduleType, VentSwitchSensor::Function function,
    VentSwitchSensor::ButtonType buttonType)
    : TvSensor(canId, moduleId, moduleType)
    , mType(typeFor(function, buttonType, moduleType))
{
}

VentSwitchSensor::VentSwitchSensor() = default;

int VentSwitchSensor::eventGroupType() const
{
    return EventGroupModel::VENT;
}

SensorActuator::Type VentSwitchSensor::type() const
{
    return mType;
}

void VentSwitchSensor::deserialize(QVariantMap map)
{
    TvSensor::deserialize(map);
    // The finished code is stored, so typeFor is not run again.
    mType = static_cast<SensorActuator::Type>(map[QStringLiteral("saT")].toInt());
}
