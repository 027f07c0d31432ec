/*
 * Declares a TvSensor with a line number from which type, name and identifier are derived.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Smoke detector line 1 or 2 (SHEV groups).
class SmokeDetectorSensor : public TvSensor
{
    Q_OBJECT

public:
    SmokeDetectorSensor(char canId, char moduleId, int moduleType, int line);
    SmokeDetectorSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    // Stays 0 until the four-argument constructor or deserialize sets it.
    int mLine = 0;
};
