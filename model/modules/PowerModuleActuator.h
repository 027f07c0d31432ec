#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvActuator.h"

// Front-panel LEDs and power-saving output of the power module (NOTIFICATION groups); only readers make it.
class PowerModuleActuator : public TvActuator
{
    Q_OBJECT

public:
    enum Type : int
    {
        FRONT_PANEL_LEDS = 0,
        POWER_SAVING_MODE = 1,
    };
    Q_ENUM(Type)

    PowerModuleActuator();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    // These outputs carry no identifier: no stored group member is matched to them.
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    Type mType = static_cast<Type>(0);
};
