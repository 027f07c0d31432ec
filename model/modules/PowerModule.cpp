/*
 * Ties the battery type to three charger items and looks packs up by those values in the shared
 * BatteryPacks catalogue. The constructor sets the type and defaults before it creates the
 * sensors. Storing writes the pack that matches the charger items, and loading goes the other way,
 * from pack name to battery type. The two monitoring flags travel separately, as inverted bits of
 * a single parameter word. The catalogue has to exist before a module is built or loaded, or the
 * defaults and the stored items are skipped.
 */
#include "model/modules/PowerModule.h"

#include "model/modules/BatteryPacks.h"
#include "model/modules/PowerModuleSensor.h"

#include <QDebug>

PowerModule::PowerModule(QString name, char moduleId, char canId)
    : StandardModuleModel(name, moduleId, canId)
{
    type = PM;
    setDefaults();

    const int moduleType = type;
    // Both failure types appear twice, once for NOTIFICATION and once with group type NONE, so
    // eight sensors come from six types.
    const std::pair<SensorActuator::Type, EventGroupModel::Type> inputs[] = {
        { SensorActuator::BATTERY_PACK, EventGroupModel::NOTIFICATION },
        { SensorActuator::POWER_SUPPLY, EventGroupModel::NOTIFICATION },
        { SensorActuator::SYSTEM_VOLTAGE, EventGroupModel::NOTIFICATION },
        { SensorActuator::TEMPERATURE, EventGroupModel::NOTIFICATION },
        { SensorActuator::BATTERY_FAILURE, EventGroupModel::NOTIFICATION },
        { SensorActuator::POWER_SUPPLY_FAILURE, EventGroupModel::NOTIFICATION },
        { SensorActuator::BATTERY_FAILURE, EventGroupModel::NONE },
        { SensorActuator::POWER_SUPPLY_FAILURE, EventGroupModel::NONE },
    };
    for (const auto& [sensorType, kind] : inputs) {
        sensors.append(SharedSensorActuator(new PowerModuleSensor(canId, moduleId, moduleType, sensorType, kind)));
    }
}

void PowerModule::setDefaults()
{
    BatteryPacks* catalogue = BatteryPacks::instance();
    if (catalogue == nullptr) {
        return;
    }
    StandardModuleModel::setDefaults();
    specificValues.insert(PM_PME_COUNT, 0);
    // A null result is allowed here: the name falls back to "2", while the charger items still get
    // the same three numbers.
    const BatteryPack* pack = catalogue->findBatteryPack(220, 154, 960);
    specificValues.insert(PM_BATTERY_TYPE, pack != nullptr ? pack->getName() : QStringLiteral("2"));
    specificValues.insert(PM_CHARGER_CONSTANTSTROM_1, 220);
    specificValues.insert(PM_CHARGER_CONSTANTSTROM_2, 154);
    specificValues.insert(PM_DURATION_CHARGE_PHASE, 960);
    specificValues.insert(PM_AKKU_MONITORING, true);
    specificValues.insert(PM_POWER_MONITORING, true);
    specificValues.insert(PM_POWER_FAILURE_BEHAVIOUR, int(POWER_SAVING_MODE));
    specificValues.insert(PM_BATTERY_FAILURE_BEHAVIOUR, int(NO_CHANGES));
    specificValues.insert(PM_POWER_FAILURE_DELAY, 7);
}

QVector<int> PowerModule::encodeParameterWords()
{
    int w0 = 0;
    // A set bit means monitoring is off: both on gives 0, and only power monitoring off gives 2.
    w0 = setBit(w0, 0x0001, !specificFlag(PM_AKKU_MONITORING));
    w0 = setBit(w0, 0x0002, !specificFlag(PM_POWER_MONITORING));
    return { w0 };
}

void PowerModule::applyParameterWords(const QVector<int>& words)
{
    if (words.isEmpty()) {
        return;
    }
    // The word 2 restores PM_AKKU_MONITORING as true and PM_POWER_MONITORING as false, mirroring
    // the encoder.
    specificValues.insert(PM_AKKU_MONITORING, (words[0] & 0x0001) == 0);
    specificValues.insert(PM_POWER_MONITORING, (words[0] & 0x0002) == 0);
}

QVariant PowerModule::batteryTypeOfPackName(const QString& name)
{
    // toInt gives 0 for text that is not a plain whole number, so such a name ends in the invalid
    // QVariant, as does an unlisted number such as 5.
    switch (name.toInt()) {
    case 2:
        return int(TWO);
    case 6:
        return int(SIX);
    case 7:
        return int(SEVEN);
    case 10:
        return int(TEN);
    case 12:
        return int(TWELVE);
    case 17:
        return int(SEVENTEEN);
    case 24:
        return int(TWENTYFOUR);
    case 38:
        return int(THIRTYEIGHT);
    default:
        return QVariant();
    }
}

void PowerModule::deserialize(QVariantMap map)
{
    if (BatteryPacks::instance() == nullptr) {
        return;
    }
    // The base items come first, so that the pack chosen below can override the stored charger
    // items.
    StandardModuleModel::deserialize(map);
    // Without a stored pack (charger values of no catalogue pack were written) the stored charger items stand.
    if (!map.contains(QStringLiteral("batType"))) {
        return;
    }
    const QString packName = map.value(QStringLiteral("batType")).toMap().value(QStringLiteral("name")).toString();
    const QVariant batteryType = batteryTypeOfPackName(packName);
    // An unknown pack name selects the 2 Ah pack; the charger items always follow the catalogue pack.
    setConfigItem(PM_BATTERY_TYPE, batteryType.isValid() ? batteryType : QVariant(int(TWO)), true);
}

QVariantMap PowerModule::serialize()
{
    QVariantMap map = StandardModuleModel::serialize();
    BatteryPacks* catalogue = BatteryPacks::instance();
    if (catalogue == nullptr) {
        return map;
    }
    // The lookup uses the charger items and not PM_BATTERY_TYPE, so the pack that is written
    // agrees with the charger values.
    const BatteryPack* pack = catalogue->findBatteryPack(specificInt(PM_CHARGER_CONSTANTSTROM_1),
        specificInt(PM_CHARGER_CONSTANTSTROM_2), specificInt(PM_DURATION_CHARGE_PHASE));
    if (pack == nullptr) {
        // Charger values of no catalogue pack: there is no pack to name, so none is written.
        qWarning() << "PowerModule: charger values match no battery pack; no pack stored";
        return map;
    }
    map.insert(QStringLiteral("batType"), BatteryPack(pack).serialize());
    return map;
}
