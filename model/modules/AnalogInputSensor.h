/*
 * Declares a sensor whose event group is constant while its type is kept per object.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Analog input of an intelligent drive module (VENT groups).
class AnalogInputSensor : public TvSensor
{
public:
    AnalogInputSensor(char canId, char moduleId, int moduleType, SensorActuator::Type type);
    AnalogInputSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;

    void deserialize(QVariantMap map) override;

private:
    // Kept by a default-constructed object until deserialize replaces it.
    SensorActuator::Type mType = SensorActuator::ANALOG_INPUT_ONE;
};
