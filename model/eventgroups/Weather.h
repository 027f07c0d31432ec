#pragma once

#include "model/eventgroups/EventGroupModel.h"

// Wind and rain protection group: closing speed and stroke for drives that support them, and the direction.
// Deliberately without a meta-object of its own; it reports itself as an EventGroupModel.
class Weather : public EventGroupModel
{
public:
    explicit Weather(QString name);

    bool isDirectionInverted() const;
    void setDirectionInverted(bool directionInverted);
    int getClosingSpeed() const;
    void setClosingSpeed(int closingSpeed);
    int getClosingStreak() const;
    void setClosingStreak(int closingStreak);

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    bool mDirectionInverted = false;
    int mClosingSpeed = 100;
    int mClosingStreak = 0;
};
