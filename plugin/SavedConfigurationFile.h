#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

class Configuration;

// The saved configuration file ("*.Q7"): one map with the user, the program version, the unit count and one
// configuration document per control unit ("config0" for a single unit, "config1" .. "configN" for N units).
// Building the map and checking a map that was read live here, so the save, the load and the restore agree on it.
class SavedConfigurationFile
{
public:
    static constexpr int maxUnits = 30;

    static QString unitKey(int canId);
    // The CAN ids a file with this unit count holds: 0 alone for a count of 0 or 1, else 1 .. count. A single unit
    // whose last CAN address is 1 (as the CAN-address box sets it) counts 1 and is saved as "config0", and the
    // device reads such a unit as unit 0 too.
    static QList<int> unitIds(int canIdsCount);

    // The map of the given units; every document gets the unit count before it is serialised.
    static QVariantMap build(
        const QString& userName, char canIdsCount, const QVector<QSharedPointer<Configuration>>& configurations);

    // Why the map is no saved configuration, or an empty text when every unit it announces can be read: the
    // texts and the count with their types, the count within 0 .. 30, and each announced unit a configuration.
    static QString check(const QVariantMap& map);

    static int canIdsCount(const QVariantMap& map);
    static QVariantMap unitMap(const QVariantMap& map, int canId);
};
