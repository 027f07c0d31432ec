/*
 * Declares a TvSensor that keeps its kind as a single SensorActuator type; it is built from a
 * function and a button kind, or empty and then filled from a map.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Vent switch of the front panel or an external button (VENT groups).
class VentSwitchSensor : public TvSensor
{
    Q_OBJECT

public:
    enum Function : int
    {
        STOP = 0,
        OPEN = 1,
        CLOSE = 2,
    };
    Q_ENUM(Function)

    enum ButtonType : int
    {
        EXTERNAL = 0,
        FRONT_PANEL = 1,
    };
    Q_ENUM(ButtonType)

    VentSwitchSensor(char canId, char moduleId, int moduleType, VentSwitchSensor::Function function,
        VentSwitchSensor::ButtonType buttonType);
    VentSwitchSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;

    void deserialize(QVariantMap map) override;

private:
    // A default-constructed sensor holds the front-panel open type until another is set.
    SensorActuator::Type mType = SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN;
};
