#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Rain input of the weather module (WEATHER groups).
class RainSensor : public TvSensor
{
    Q_OBJECT

public:
    RainSensor(char canId, char moduleId, int moduleType);
    RainSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
};
