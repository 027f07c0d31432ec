/*
 * Builds a hash of packs from a constant table and finds them by name or by charger values. The
 * constructor fills the hash, which owns the packs until the destructor deletes them. lookupName
 * reads the table alone, so it works without an instance.
 */
#include "model/modules/BatteryPacks.h"

#include <QList>
#include <QVector>

#include <utility>

namespace {

// Capacity in Ah -> [cp1, cp2, chargeDuration], in battery-type order. The 24 Ah and 38 Ah packs differ only in
// the charge duration.
const QList<std::pair<int, QVector<int>>>& catalogueTable()
{
    // Rows must keep their order, because lookupName uses the battery type as the index.
    static const QList<std::pair<int, QVector<int>>> table = {
        { 2, { 220, 154, 960 } },
        { 6, { 600, 420, 960 } },
        { 7, { 700, 490, 960 } },
        { 10, { 1000, 700, 960 } },
        { 12, { 1200, 840, 960 } },
        { 17, { 1700, 1190, 960 } },
        { 24, { 1800, 1260, 1439 } },
        { 38, { 1800, 1260, 1440 } },
    };
    return table;
}

} // namespace

BatteryPacks::BatteryPacks(QObject* parent)
    : QObject(parent)
{
    for (const auto& row : catalogueTable()) {
        const QString name = QString::number(row.first);
        const QVector<int>& values = row.second;
        auto* pack = new BatteryPack(name, values.value(0), values.value(1), values.value(2));
        const QString key = name + QStringLiteral(" Ah");
        // Overwriting an entry would lose the old pointer, so a pack under a repeated key is freed
        // first; deleting null does nothing.
        delete packs.value(key, nullptr);
        packs.insert(key, pack);
    }
}

BatteryPacks::~BatteryPacks()
{
    qDeleteAll(packs);
    packs.clear();
}

BatteryPacks* BatteryPacks::instance()
{
    return ProcessSingleton<BatteryPacks>::instance();
}

void BatteryPacks::setInstance(BatteryPacks* packs)
{
    ProcessSingleton<BatteryPacks>::setInstance(packs);
}

BatteryPack* BatteryPacks::getBatteryPack(QString name) const
{
    return packs.value(name, nullptr);
}

BatteryPack* BatteryPacks::findBatteryPack(int cp1, int cp2, int chargeDuration) const
{
    for (BatteryPack* pack : packs) {
        // At most one row matches: 24 Ah and 38 Ah still differ in duration, 1439 against 1440.
        if (pack->getCp1() == cp1 && pack->getCp2() == cp2 && pack->getChargeDuration() == chargeDuration) {
            return pack;
        }
    }
    return nullptr;
}

QString BatteryPacks::lookupName(int batteryType)
{
    const auto& table = catalogueTable();
    if (batteryType < 0 || batteryType >= table.size()) {
        return QString();
    }
    // Type 5 reads the sixth row and gives "17 Ah", the form used for the hash keys.
    return QString::number(table.at(batteryType).first) + QStringLiteral(" Ah");
}
