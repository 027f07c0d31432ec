#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Open input of one of the four vent switches of a Kantrix module (VENT groups).
class KantrixVentSwitchOpenSensor : public TvSensor
{
    Q_OBJECT

public:
    KantrixVentSwitchOpenSensor(char canId, char moduleId, int moduleType, int switchNumber);
    KantrixVentSwitchOpenSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    int mSwitchNumber = 0;
};
