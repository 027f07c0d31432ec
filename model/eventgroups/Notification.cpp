/*
 * Extends the base group with a switching-direction flag and its own delay, storing both in the
 * same map as the base's settings.
 */
#include "model/eventgroups/Notification.h"

#include "model/eventgroups/GroupDelay.h"

Notification::Notification(QString name)
    : EventGroupModel(std::move(name))
{
    mType = NOTIFICATION;
}

bool Notification::isSwitchingDirectionInverted() const
{
    return mSwitchingDirectionInverted;
}

void Notification::setSwitchingDirectionInverted(bool switchingDirectionInverted)
{
    mSwitchingDirectionInverted = switchingDirectionInverted;
}

int Notification::getDelay() const
{
    return mDelay;
}

void Notification::setDelay(int delay)
{
    mDelay = delay;
}

bool Notification::isDelayed() const
{
    // One non-zero delay is enough: with mDelay 5 the group counts as delayed whatever the base
    // answers.
    return EventGroupModel::isDelayed() || mDelay != 0;
}

void Notification::deserialize(QVariantMap map)
{
    EventGroupModel::deserialize(map);
    mSwitchingDirectionInverted = map[QStringLiteral("isSwitchDirInv")].toBool();
    // A missing key resets the delay to 0; 70000, above the limit of 65535, is logged and leaves
    // mDelay unchanged.
    GroupDelay::read(map, QStringLiteral("del"), mName, mDelay);
}

QVariantMap Notification::serialize()
{
    QVariantMap map = EventGroupModel::serialize();
    // insert replaces an equal key, so these names must differ from the base's.
    map.insert(QStringLiteral("isSwitchDirInv"), mSwitchingDirectionInverted);
    map.insert(QStringLiteral("del"), mDelay);
    return map;
}
