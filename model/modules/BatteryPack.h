#pragma once

#include "model/eventgroups/ISerializable.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// One battery pack of the catalogue: its capacity as a name and the three charger values the power module passes
// on to the control unit unchanged.
class BatteryPack : public QObject, public ISerializable
{
    Q_OBJECT
    Q_INTERFACES(ISerializable)

public:
    explicit BatteryPack(QObject* parent = nullptr);
    explicit BatteryPack(const BatteryPack* other);
    BatteryPack(QString name, int cp1, int cp2, int chargeDuration);

    QString getName() const;
    int getCp1() const;
    int getCp2() const;
    int getChargeDuration() const;

    // [name, cp1, cp2, chargeDuration]: the value the power module keeps as its battery type.
    QVariantList toVariantList() const;

    // A pack never reads itself from a map: the power module takes the stored pack apart itself.
    void deserialize(QVariantMap map) override;
    QVariantMap serialize() override;

private:
    QString name;
    int cp1 = 0;
    int cp2 = 0;
    int chargeDuration = 0;
};
