/*
 * Declares a sensor that keeps its event group and input number as state and derives its type from
 * the number.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Blocking input 1 or 2 of a drive module.
class BlockingSensor : public TvSensor
{
    Q_OBJECT

public:
    BlockingSensor(char canId, char moduleId, int moduleType, int eventGroupType, int number);
    BlockingSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    int mEventGroupType = EventGroupModel::NONE;
    // Stays 0 until the constructor or deserialize sets it.
    int mNumber = 0;
};
