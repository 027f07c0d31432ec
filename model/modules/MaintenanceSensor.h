/*
 * Declares a sensor that keeps one value of its own, the event group type, on top of what TvSensor
 * holds.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Maintenance-due input of the control module.
class MaintenanceSensor : public TvSensor
{
    Q_OBJECT

public:
    MaintenanceSensor(char canId, char moduleId, int moduleType, int eventGroupType);
    // The group stays NONE until deserialize fills it in.
    MaintenanceSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;

    void deserialize(QVariantMap map) override;

private:
    int mEventGroupType = EventGroupModel::NONE;
};
