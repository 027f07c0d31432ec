/*
 * Declares a sensor whose own type numbers double as SensorActuator type codes and as stored
 * values.
 */
#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Group object of a KNX module.
class KnxSensor : public TvSensor
{
    Q_OBJECT

public:
    // serialize() writes these numbers, so changing one would alter the meaning of existing stored
    // maps.
    enum Type : int
    {
        NOTIFICATION_RELAY = 0,
        POWER_SAVING_MODE = 1,
        // The six group values must stay consecutive: KnxModule adds n - 1 to this one, so input 6
        // becomes 80.
        KNX_GROUP_ONE = 75,
        KNX_GROUP_TWO = 76,
        KNX_GROUP_THREE = 77,
        KNX_GROUP_FOUR = 78,
        KNX_GROUP_FIVE = 79,
        KNX_GROUP_SIX = 80,
    };
    Q_ENUM(Type)

    KnxSensor(char canId, char moduleId, int moduleType, int switchNumber, int eventGroupType, KnxSensor::Type type);
    KnxSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    KnxSensor::Type mType = KNX_GROUP_ONE;
    int mEventGroupType = EventGroupModel::NONE;
    int mSwitchNumber = 0;
};
