#pragma once

#include "model/eventgroups/ISerializable.h"

// A time switch of a vent group: at hour:minute on the selected weekdays of the selected months it opens, closes
// or blocks the group's windows. The timer id is handed out when the timer file is generated and never stored.
class AutomationRule : public ISerializable
{
public:
    // January to December, one bit each from bit 0.
    static constexpr qint32 allMonths = 0xFFF;
    // The actions: 0 none (a new rule), 1 open, 2 close, 3 block.
    static constexpr qint32 highestCommand = 3;
    // Monday to Sunday, one bit each from bit 0.
    static constexpr qint32 allDays = 0x7F;

    AutomationRule() = default;
    AutomationRule(const AutomationRule&) = default;
    AutomationRule& operator=(const AutomationRule&) = default;
    virtual ~AutomationRule() = default;

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

    int getCommand() const;
    void setCommand(int command);
    int getHour() const;
    void setHour(int hour);
    int getMinute() const;
    void setMinute(int minute);
    int getDays() const;
    void setDays(int days);
    int getMonths() const;
    void setMonths(int months);
    int getTimerId() const;
    void setTimerId(int timerId);

private:
    // The stored whole number within lowest .. highest; a missing key reads as 0, anything else is logged and the
    // field kept.
    static void readWithin(const QVariantMap& map, const QString& key, int lowest, int highest, qint32& field);

    qint32 command = 0;
    qint32 hour = 0;
    qint32 minute = 0;
    qint32 days = 0x1F;
    qint32 months = allMonths;
    qint32 timerid = -1;
};
