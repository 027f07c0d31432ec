/*
 * Holds the settings of a ventilation group and its automation rules, and turns them into a
 * variant map and back. Both deserialize and serialize let EventGroupModel handle its own part
 * first, then add the keys of this class, so the two must use the same key names. Rules are
 * addressed by their position in mRules, which shifts on removal; an index outside the list is
 * logged and changes nothing.
 */
#include "model/eventgroups/Vent.h"

#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/GroupDelay.h"
#include "model/eventgroups/StoredConfigurationForm.h"

#include <QtDebug>

namespace {
// Roles of the automation list model.
constexpr int commandRole = 257;
// setRuleValue switches on these six numbers, so whoever passes a role must use the same ones; any
// other role leaves the rule as it was.
constexpr int monthsRole = 258;
constexpr int daysRole = 259;
constexpr int hourRole = 260;
constexpr int minuteRole = 261;
constexpr int timerIdRole = 262;
} // namespace

Vent::Vent(QString name)
    : EventGroupModel(std::move(name))
{
    // mType belongs to the base class, so it can't be set in the initializer list and is assigned
    // once the base is built.
    mType = VENT;
}

bool Vent::canOpenWindow() const
{
    return mCanOpenWindow;
}

void Vent::setCanOpenWindow(bool canOpenWindow)
{
    mCanOpenWindow = canOpenWindow;
}

bool Vent::canCloseWindow() const
{
    return mCanCloseWindow;
}

void Vent::setCanCloseWindow(bool canCloseWindow)
{
    mCanCloseWindow = canCloseWindow;
}

int Vent::getClosingSpeed() const
{
    return mClosingSpeed;
}

// Kept as given, without a range check, and written out unchanged by serialize; the caller keeps
// it within 0 to 100. The other speed and stroke setters work alike.
void Vent::setClosingSpeed(int closingSpeed)
{
    mClosingSpeed = closingSpeed;
}

int Vent::getClosingStreak() const
{
    return mClosingStreak;
}

void Vent::setClosingStreak(int closingStreak)
{
    mClosingStreak = closingStreak;
}

int Vent::getOpeningSpeed() const
{
    return mOpeningSpeed;
}

void Vent::setOpeningSpeed(int openingSpeed)
{
    mOpeningSpeed = openingSpeed;
}

int Vent::getOpeningStreak() const
{
    return mOpeningStreak;
}

void Vent::setOpeningStreak(int openingStreak)
{
    mOpeningStreak = openingStreak;
}

bool Vent::isDirectionInverted() const
{
    return mDirectionInverted;
}

void Vent::setDirectionInverted(bool directionInverted)
{
    mDirectionInverted = directionInverted;
}

bool Vent::isKantrixSilentMode() const
{
    return mKantrixSilentMode;
}

void Vent::setKantrixSilentMode(bool kantrixSilentMode)
{
    mKantrixSilentMode = kantrixSilentMode;
}

int Vent::getKantrixStreak() const
{
    return mKantrixStreak;
}

void Vent::setKantrixStreak(int kantrixStreak)
{
    mKantrixStreak = kantrixStreak;
}

bool Vent::addRule(AutomationRule rule)
{
    // The bound comes from the description of the stored form, the one a stored configuration is
    // checked against. With a bound of N, a rule is taken while N - 1 are held and refused at N.
    if (mRules.size() >= StoredConfigurationForm::bound({ ConfigurationKeys::keyGroups, QStringLiteral("rules") })) {
        return false;
    }
    mRules.append(rule);
    return true;
}

AutomationRule Vent::getRule(int i) const
{
    if (i < 0 || i >= mRules.size()) {
        qCritical() << "getRule: index out of range" << i << "of" << mRules.size();
        return AutomationRule();
    }
    return mRules.at(i);
}

// The returned list is a copy: changing it does not touch the group, whose rules are changed
// through setRuleValue.
QList<AutomationRule> Vent::getRules() const
{
    return mRules;
}

int Vent::getRuleCount() const
{
    return mRules.size();
}

void Vent::removeRule(int i)
{
    if (i < 0 || i >= mRules.size()) {
        qCritical() << "removeRule: index out of range" << i << "of" << mRules.size();
        return;
    }
    // Later rules move down by one: after removing index 1 of 3, the former rule 2 is found at 1,
    // so indexes held elsewhere must be renewed.
    mRules.removeAt(i);
}

void Vent::setRuleValue(int ruleIndex, QVariant value, int role)
{
    if (ruleIndex < 0 || ruleIndex >= mRules.size()) {
        qCritical() << "setRuleValue: index out of range" << ruleIndex << "of" << mRules.size();
        return;
    }
    // A reference, so the setters below change the stored rule and not a copy. The non-const
    // access also detaches the list from copies handed out by getRules.
    AutomationRule& rule = mRules[ruleIndex];
    switch (role) {
    case commandRole:
        // Read as unsigned to keep a command with the top bit set: 2147483648 becomes -2147483648
        // with the same bits.
        rule.setCommand(static_cast<int>(value.toUInt()));
        break;
    case monthsRole:
        rule.setMonths(value.toInt());
        break;
    case daysRole:
        rule.setDays(value.toInt());
        break;
    case hourRole:
        rule.setHour(value.toInt());
        break;
    case minuteRole:
        rule.setMinute(value.toInt());
        break;
    case timerIdRole:
        rule.setTimerId(value.toInt());
        break;
    default:
        break;
    }
}

void Vent::deserialize(QVariantMap map)
{
    EventGroupModel::deserialize(map);
    // A missing key yields an invalid variant and so false, even for the two permissions that
    // start as true in a new group.
    mCanCloseWindow = map[QStringLiteral("canCW")].toBool();
    mCanOpenWindow = map[QStringLiteral("canOW")].toBool();
    mKantrixSilentMode = map[QStringLiteral("isKXSM")].toBool();
    mDirectionInverted = map[QStringLiteral("isDirInv")].toBool();
    // Written as they stand, values outside the views' 0 to 100 would go into the unit's program.
    GroupDelay::readPercent(map, QStringLiteral("cSpeed"), "speed", mName, mClosingSpeed);
    GroupDelay::readPercent(map, QStringLiteral("cStreak"), "stroke", mName, mClosingStreak);
    GroupDelay::readPercent(map, QStringLiteral("oSpeed"), "speed", mName, mOpeningSpeed);
    GroupDelay::readPercent(map, QStringLiteral("oStreak"), "stroke", mName, mOpeningStreak);
    GroupDelay::readPercent(map, QStringLiteral("kxStreak"), "stroke", mName, mKantrixStreak);
    // Rules are appended to those already held, so the list matches the stored one when the group
    // had none before. Without a "rules" key the loop does not run.
    for (const QVariant& stored : map[QStringLiteral("rules")].toList()) {
        AutomationRule rule;
        rule.deserialize(stored.toMap());
        mRules.append(rule);
    }
}

QVariantMap Vent::serialize()
{
    QVariantMap map = EventGroupModel::serialize();
    map.insert(QStringLiteral("canOW"), mCanOpenWindow);
    map.insert(QStringLiteral("canCW"), mCanCloseWindow);
    map.insert(QStringLiteral("cSpeed"), mClosingSpeed);
    map.insert(QStringLiteral("cStreak"), mClosingStreak);
    map.insert(QStringLiteral("oSpeed"), mOpeningSpeed);
    map.insert(QStringLiteral("oStreak"), mOpeningStreak);
    map.insert(QStringLiteral("isKXSM"), mKantrixSilentMode);
    map.insert(QStringLiteral("kxStreak"), mKantrixStreak);
    map.insert(QStringLiteral("isDirInv"), mDirectionInverted);
    QVariantList rules;
    // Each rule is serialized from a copy, in list order, which keeps its index the same after
    // reading back.
    for (AutomationRule rule : qAsConst(mRules)) {
        rules.append(rule.serialize());
    }
    map.insert(QStringLiteral("rules"), rules);
    return map;
}
