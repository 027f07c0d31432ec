/*
 * Keeps the closing speed, closing stroke and direction of a weather group and carries them to and
 * from a variant map. EventGroupModel reads and writes its own part first, and the keys added here
 * must stay the same in both directions.
 */
#include "model/eventgroups/Weather.h"

#include "model/eventgroups/GroupDelay.h"

Weather::Weather(QString name)
    : EventGroupModel(std::move(name))
{
    mType = WEATHER;
}

bool Weather::isDirectionInverted() const
{
    return mDirectionInverted;
}

void Weather::setDirectionInverted(bool directionInverted)
{
    mDirectionInverted = directionInverted;
}

int Weather::getClosingSpeed() const
{
    return mClosingSpeed;
}

void Weather::setClosingSpeed(int closingSpeed)
{
    mClosingSpeed = closingSpeed;
}

int Weather::getClosingStreak() const
{
    return mClosingStreak;
}

void Weather::setClosingStreak(int closingStreak)
{
    mClosingStreak = closingStreak;
}

// Speed and stroke go through readPercent, which gets the member to fill and mName; a missing
// "isDirInv" reads as false.
void Weather::deserialize(QVariantMap map)
{
    EventGroupModel::deserialize(map);
    GroupDelay::readPercent(map, QStringLiteral("cSpeed"), "speed", mName, mClosingSpeed);
    GroupDelay::readPercent(map, QStringLiteral("cStreak"), "stroke", mName, mClosingStreak);
    mDirectionInverted = map[QStringLiteral("isDirInv")].toBool();
}

QVariantMap Weather::serialize()
{
    QVariantMap map = EventGroupModel::serialize();
    map.insert(QStringLiteral("cSpeed"), mClosingSpeed);
    map.insert(QStringLiteral("cStreak"), mClosingStreak);
    map.insert(QStringLiteral("isDirInv"), mDirectionInverted);
    return map;
}
