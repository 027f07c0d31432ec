#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Wind input of the weather module, one of three thresholds (WEATHER groups).
class WindSensor : public TvSensor
{
    Q_OBJECT

public:
    WindSensor(char canId, char moduleId, int moduleType, SensorActuator::Type type);
    WindSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;

    void deserialize(QVariantMap map) override;

private:
    SensorActuator::Type mType = SensorActuator::WIND1;
};
