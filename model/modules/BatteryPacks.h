#pragma once

#include "base/ProcessSingleton.h"
#include "model/modules/BatteryPack.h"

#include <QHash>
#include <QObject>
#include <QString>

// The process-wide catalogue of the eight battery packs a power module can carry, built from a table compiled into
// the program. The newest catalogue is the instance; the plug-in controller clears the pointer when it stops.
class BatteryPacks : public QObject
{
    Q_OBJECT

public:
    explicit BatteryPacks(QObject* parent);
    ~BatteryPacks() override;

    static BatteryPacks* instance();
    static void setInstance(BatteryPacks* packs);

    // The pack under its look-up name ("17 Ah"); null for a name the catalogue does not hold. The catalogue keeps
    // ownership.
    BatteryPack* getBatteryPack(QString name) const;
    // The pack with exactly these three charger values; null when none has them.
    BatteryPack* findBatteryPack(int cp1, int cp2, int chargeDuration) const;

    // The look-up name of a battery type value ("2 Ah" for TWO ... "38 Ah" for THIRTYEIGHT); empty for any other
    // value.
    static QString lookupName(int batteryType);

private:
    QHash<QString, BatteryPack*> packs;

    ProcessSingleton<BatteryPacks> mSingleton { this };
};
