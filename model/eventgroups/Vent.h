#pragma once

#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/EventGroupModel.h"

#include <QList>
#include <QVariant>

// Ventilation group: permissions to open and close, strokes and speeds, direction, the Kantrix silent mode and
// stroke, and the automation rules (held by value). Deliberately without a meta-object of its own.
class Vent : public EventGroupModel
{
public:
    // A stored group holds at most this many rules; the check of a stored configuration refuses more.
    static constexpr int maxRules = 1024;

    explicit Vent(QString name);

    bool canOpenWindow() const;
    void setCanOpenWindow(bool canOpenWindow);
    bool canCloseWindow() const;
    void setCanCloseWindow(bool canCloseWindow);
    int getClosingSpeed() const;
    void setClosingSpeed(int closingSpeed);
    int getClosingStreak() const;
    void setClosingStreak(int closingStreak);
    int getOpeningSpeed() const;
    void setOpeningSpeed(int openingSpeed);
    int getOpeningStreak() const;
    void setOpeningStreak(int openingStreak);
    bool isDirectionInverted() const;
    void setDirectionInverted(bool directionInverted);
    bool isKantrixSilentMode() const;
    void setKantrixSilentMode(bool kantrixSilentMode);
    int getKantrixStreak() const;
    void setKantrixStreak(int kantrixStreak);

    // Refused (false) when the group holds as many rules as its stored form keeps.
    bool addRule(AutomationRule rule);
    // A rule outside the list is logged and read as a default rule.
    AutomationRule getRule(int i) const;
    QList<AutomationRule> getRules() const;
    int getRuleCount() const;
    void removeRule(int i);
    void setRuleValue(int ruleIndex, QVariant value, int role);

    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    bool mDirectionInverted = false;
    bool mCanOpenWindow = true;
    bool mCanCloseWindow = true;
    int mClosingSpeed = 100;
    int mClosingStreak = 0;
    bool mKantrixSilentMode = false;
    int mOpeningSpeed = 100;
    int mOpeningStreak = 100;
    int mKantrixStreak = 100;
    QList<AutomationRule> mRules;
};
