/*
 * Adds a type code of its own to the identity held by TvSensor, so that one class can stand for
 * several stroke inputs.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Stroke input of an intelligent drive module (NOTIFICATION groups).
class StrokeInputSensor : public TvSensor
{
public:
    StrokeInputSensor(char canId, char moduleId, int moduleType, SensorActuator::Type type);
    StrokeInputSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;

    void deserialize(QVariantMap map) override;

private:
    // In a default-built sensor this value lasts until deserialize overwrites it.
    SensorActuator::Type mType = SensorActuator::STROKE_INPUT_ONE;
};
