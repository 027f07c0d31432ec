#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Close input of one of the four vent switches of a Kantrix module (VENT groups).
class KantrixVentSwitchCloseSensor : public TvSensor
{
    Q_OBJECT

public:
    KantrixVentSwitchCloseSensor(char canId, char moduleId, int moduleType, int switchNumber);
    KantrixVentSwitchCloseSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    QString uiId() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    int mSwitchNumber = 0;
};
