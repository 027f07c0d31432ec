#pragma once

#include "model/eventgroups/EventGroupModel.h"

// Feedback and notification contacts: a delay and the inversion of the switching direction.
class Notification : public EventGroupModel
{
    Q_OBJECT

public:
    explicit Notification(QString name);

    bool isSwitchingDirectionInverted() const;
    void setSwitchingDirectionInverted(bool switchingDirectionInverted);
    int getDelay() const;
    void setDelay(int delay);
    bool isDelayed() const override;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    bool mSwitchingDirectionInverted = false;
    int mDelay = 0;
};
