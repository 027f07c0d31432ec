/*
 * Declares a sensor without fields of its own, so the inherited deserialize is enough to restore
 * it.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Break-glass unit input that opens (SHEV groups).
class BreakingGlassUnitOpenSensor : public TvSensor
{
    Q_OBJECT

public:
    BreakingGlassUnitOpenSensor(char canId, char moduleId, int moduleType);
    BreakingGlassUnitOpenSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
};
