/*
 * Holds one pack's name and charger values, which the constructors set and the other methods only
 * read out, singly, as a list or as a map.
 */
#include "model/modules/BatteryPack.h"

BatteryPack::BatteryPack(QObject* parent)
    : QObject(parent)
{
}

// Copies the values but not the QObject parent, so the creator owns the new pack. A null source
// leaves an empty name and zeros.
BatteryPack::BatteryPack(const BatteryPack* other)
    : QObject(nullptr)
{
    if (other) {
        name = other->name;
        cp1 = other->cp1;
        cp2 = other->cp2;
        chargeDuration = other->chargeDuration;
    }
}

BatteryPack::BatteryPack(QString name, int cp1, int cp2, int chargeDuration)
    : QObject(nullptr)
    , name(std::move(name))
    , cp1(cp1)
    , cp2(cp2)
    , chargeDuration(chargeDuration)
{
}

QString BatteryPack::getName() const
{
    return name;
}

int BatteryPack::getCp1() const
{
    return cp1;
}

int BatteryPack::getCp2() const
{
    return cp2;
}

int BatteryPack::getChargeDuration() const
{
    return chargeDuration;
}

QVariantList BatteryPack::toVariantList() const
{
    return { name, cp1, cp2, chargeDuration };
}

void BatteryPack::deserialize(QVariantMap map)
{
    Q_UNUSED(map)
}

QVariantMap BatteryPack::serialize()
{
    QVariantMap map;
    map.insert(QStringLiteral("cp1"), cp1);
    map.insert(QStringLiteral("cp2"), cp2);
    map.insert(QStringLiteral("charDur"), chargeDuration);
    map.insert(QStringLiteral("name"), name);
    return map;
}
