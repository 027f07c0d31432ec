#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Reset switch of the control module (SHEV groups).
class ResetSwitchSensor : public TvSensor
{
    Q_OBJECT

public:
    ResetSwitchSensor(char canId, char moduleId, int moduleType);
    ResetSwitchSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
};
