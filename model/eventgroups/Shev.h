#pragma once

#include "model/eventgroups/EventGroupModel.h"

// Smoke-and-heat exhaust group: whether its sensors may trigger and reset the alarm, whether the windows close on
// reset and whether the drive direction is inverted.
class Shev : public EventGroupModel
{
    Q_OBJECT

public:
    explicit Shev(QString name);

    bool isCloseWhenReset() const;
    void setCloseWhenReset(bool closeWhenReset);
    bool isDirectionInverted() const;
    void setDirectionInverted(bool directionInverted);
    bool canActivateShev() const;
    void setCanActivateShev(bool canActivateShev);
    bool canResetShev() const;
    void setCanResetShev(bool canResetShev);

    // The sensors that only raise the alarm: smoke detectors, their faults and drive-line failures.
    static const QVector<SensorActuator::Type>& alarmOnlySensorTypes();
    // A group that may not raise the alarm has no use for them.
    bool isSensorTypeSelectable(int type) const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    bool mCloseWhenReset = true;
    bool mDirectionInverted = false;
    bool mCanActivateShev = true;
    bool mCanResetShev = true;
};
