#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvActuator.h"

// LEDs, sensor supply, notification relay and power-saving output of the weather module; only readers make it.
class WeatherModuleActuator : public TvActuator
{
    Q_OBJECT

public:
    enum Type : int
    {
        FRONT_PANEL_LEDS = 0,
        SENSOR_SUPPLY = 1,
        NOTIFICATION_RELAY = 2,
        POWER_SAVING_MODE = 3,
    };
    Q_ENUM(Type)

    WeatherModuleActuator();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    // These outputs carry no identifier: no stored group member is matched to them.
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    Type mType = static_cast<Type>(0);
    int mEventGroupType = EventGroupModel::NONE;
};
