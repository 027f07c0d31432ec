/*
 * Declares a SHEV sensor that keeps its delay choice as a sensor type instead of a separate flag.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Break-glass unit reset input, optionally with the ten-second delay (SHEV groups).
class BreakingGlassUnitCloseSensor : public TvSensor
{
    Q_OBJECT

public:
    BreakingGlassUnitCloseSensor(char canId, char moduleId, int moduleType, bool tenSecondsDelay);
    BreakingGlassUnitCloseSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;

    void deserialize(QVariantMap map) override;

private:
    // The variant without the delay, used until deserialize replaces it.
    SensorActuator::Type mType = SensorActuator::BREAKING_GLASS_UNIT_RESET;
};
