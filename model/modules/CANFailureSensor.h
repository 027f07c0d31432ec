#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// CAN bus failure of a control unit (NOTIFICATION groups); made only by the sensor module.
class CANFailureSensor : public TvSensor
{
    Q_OBJECT

public:
    CANFailureSensor(char canId, char moduleId, int moduleType);

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
};
