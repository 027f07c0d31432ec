/*
 * Declares an input of fixed type whose group kind, given at construction or read by deserialize,
 * separates a module's SHEV failure sensor from its NOTIFICATION one.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Failure of a drive line.
class DriveLineFailureSensor : public TvSensor
{
    Q_OBJECT

public:
    DriveLineFailureSensor(char canId, char moduleId, int moduleType, int eventGroupType);
    DriveLineFailureSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;

private:
    int mEventGroupType = EventGroupModel::NONE;
};
