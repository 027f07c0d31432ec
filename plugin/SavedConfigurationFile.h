#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

class Configuration;
class EventGroupModel;

// The saved configuration file ("*.Q7"): one map with the user, the program version, the unit count (the last CAN
// address of the installation) and one configuration document per control unit, "config" + its CAN id.
// Building the map and checking a map that was read live here, so the save, the load and the restore agree on it.
class SavedConfigurationFile
{
public:
    static constexpr int maxUnits = 30;

    // What kind of fault check() found: the user is told it in words of the views, the log gets check()'s text.
    enum class Fault
    {
        None,
        // Not a saved configuration at all: no map, its texts or its count missing or out of range.
        NotAFile,
        NoUnit,
        // The units' CAN ids do not fit the unit count: a unit above it, or unit 0 beside others.
        Numbering,
        // One unit's document is not one the program can load; faultUnit names it.
        Unit,
    };

    static QString unitKey(int canId);
    // The CAN ids of the units the file holds, ascending: each CAN id 0 .. 30 with an entry. The count does not
    // tell them: a lone unit is "config0" whatever its last address, the start page's CAN-address box leaves the
    // connected unit alone at its local address below any last address, and units that did not answer a read are
    // absent. Files of a lone unit with count 0 or 1 and of units 1 .. N with count N hold just what they say.
    static QList<int> unitIds(const QVariantMap& map);

    // The map of the given units; every document gets the unit count before it is serialised. Groups that none of
    // the documents holds (groups without any input of a unit, apart from vent groups, which every unit holds) go
    // into the document of the lowest CAN id, so the file keeps every group the program holds.
    static QVariantMap build(const QString& userName, char canIdsCount,
        const QVector<QSharedPointer<Configuration>>& configurations,
        const QList<QSharedPointer<EventGroupModel>>& groups = {});

    // Why the map is no saved configuration, or an empty text when it can be loaded: the texts and the count with
    // their types, the count within 0 .. 30, the unit keys in a layout the program writes (count 0: config0; else
    // config0 alone or any of config1 .. config + count), and each unit one that the check of a stored unit
    // configuration passes for its key's unit, with a control unit. fault and faultUnit (when given) tell what kind of
    // problem it is and, for a problem in a unit (Fault::Unit), which unit: the text is then that check's translated
    // text, which names the unit and the entry for the user.
    static QString check(const QVariantMap& map, Fault* fault = nullptr, int* faultUnit = nullptr);

    static int canIdsCount(const QVariantMap& map);
    // The CAN id of the file's unit that is taken for unit canId, or -1 when the file holds none for it: a file of one
    // unit is taken for whichever unit it is put onto (the commissioning tool imports it onto each new unit, which is
    // CAN id 0 of 0 until its addresses are saved); a file of several units gives each unit its own. The module types
    // shown for a unit and the restore of that unit both go by it.
    static int unitFor(const QVariantMap& map, int canId);
    static QVariantMap unitMap(const QVariantMap& map, int canId);
};
