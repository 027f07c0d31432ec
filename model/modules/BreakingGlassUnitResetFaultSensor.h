/*
 * Declares a sensor of one constant type that carries its event group as state, so the same
 * failure can belong to different groups.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Failure of the break-glass reset line.
class BreakingGlassUnitResetFaultSensor : public TvSensor
{
    Q_OBJECT

public:
    BreakingGlassUnitResetFaultSensor(char canId, char moduleId, int moduleType, int eventGroupType);
    BreakingGlassUnitResetFaultSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;

private:
    // NONE until the constructor or deserialize supplies a group.
    int mEventGroupType = EventGroupModel::NONE;
};
