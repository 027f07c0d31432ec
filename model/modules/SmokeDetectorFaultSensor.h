/*
 * A sensor defined by a line number and a group kind, both set by the long constructor or by
 * deserialize.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Failure of smoke detector line 1 or 2.
class SmokeDetectorFaultSensor : public TvSensor
{
    Q_OBJECT

public:
    SmokeDetectorFaultSensor(char canId, char moduleId, int moduleType, int line, int eventGroupType);
    SmokeDetectorFaultSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    // Needed because the base map has no key for the line.
    QVariantMap serialize() override;

private:
    // Not a real line; it stands until deserialize sets one.
    int mLine = 0;
    int mEventGroupType = EventGroupModel::NONE;
};
