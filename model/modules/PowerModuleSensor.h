/*
 * A sensor whose type code and group kind differ per object: the long constructor sets them, the
 * default constructor leaves them for deserialize to fill.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Supply, battery, voltage, temperature and failure inputs of the power module.
class PowerModuleSensor : public TvSensor
{
    Q_OBJECT

public:
    PowerModuleSensor(char canId, char moduleId, int moduleType, SensorActuator::Type type, int eventGroupType);
    PowerModuleSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;

private:
    // These initial values last only until deserialize runs, which overwrites both.
    SensorActuator::Type mType = SensorActuator::POWER_SUPPLY;
    int mEventGroupType = EventGroupModel::NONE;
};
