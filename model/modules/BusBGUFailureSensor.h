/*
 * Declares a notification sensor that adds no fields to its base class, only constant answers and
 * a name.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Failure of the break-glass bus (NOTIFICATION groups).
class BusBGUFailureSensor : public TvSensor
{
    Q_OBJECT

public:
    BusBGUFailureSensor(char canId, char moduleId, int moduleType);
    BusBGUFailureSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
};
