#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvActuator.h"

// Notification relay, LEDs and power-saving output of the sensor module; only readers make it.
class SensorModuleActuator : public TvActuator
{
    Q_OBJECT

public:
    enum Type : int
    {
        NOTIFICATION_RELAY = 0,
        FRONT_PANEL_LEDS = 1,
        SHEV_LEDS = 2,
        POWER_SAVING_MODE = 3,
    };
    Q_ENUM(Type)

    SensorModuleActuator();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    Type mType = static_cast<Type>(0);
    int mEventGroupType = EventGroupModel::NONE;
};
