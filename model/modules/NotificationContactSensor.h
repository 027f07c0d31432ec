#pragma once

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/TvSensor.h"

// Notification contact 1 or 2 of a drive module (NOTIFICATION groups).
class NotificationContactSensor : public TvSensor
{
    Q_OBJECT

public:
    NotificationContactSensor(char canId, char moduleId, int moduleType, int contact);
    NotificationContactSensor();

    int eventGroupType() const override;
    SensorActuator::Type type() const override;
    QString name() const override;
    // The contact number (1 or 2).
    int getId() const;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    int mContact = 0;
};
