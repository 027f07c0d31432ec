#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QVariantMap>

// The one check of a stored unit configuration, whatever brought it: the unit's own document, a unit of a saved
// file, a backup or the commissioning tool's import. A configuration that passes can be read as the unit's own
// without losing or moving anything on the next write; otherwise the first problem is told as a translated text that
// names the unit and, where there is one, the entry. It walks the description of the stored form
// (StoredConfigurationForm), in this order: the shape, the unit's CAN id and count, the lengths of the top-level
// lists, then each list's entries (the entry's kind, the unit's "cId" where they belong to the unit, the check of one
// entry, the lists inside it: each a list, within its bound), and a control unit where one is needed.
class UnitConfigurationCheck
{
public:
    // Where the configuration is read for.
    struct Place
    {
        // The unit it is read for: the unit asked for its document, or the unit key of a file.
        int canId = 0;
        // The installation's only unit: a document without "cId", which this program never writes, is read as the
        // unit's own, as an older document is.
        bool lone = false;
        // A lone unit may hold the document of the unit that was restored onto it.
        bool mayHoldRestored = false;
        // A unit of a saved file has nothing else to take its control unit from.
        bool needsControlUnit = false;
        // The data points' "uiId" that the installation's other units already hold, when given (the units read
        // before this one): data points of all units are found and removed by that id alone.
        const QSet<int>* otherUnitsUiIds = nullptr;
    };

    // The first problem, or an empty text for a sound configuration.
    static QString problem(const QVariantMap& unit, const Place& place);
    // The place a document names itself: its own "cId" (0 without one), taken as a lone unit's. Used where a reader
    // is handed a document without knowing where it came from.
    static Place ownPlace(const QVariantMap& unit);
    // The "uiId" of the data points of a configuration that passed the check, as the check counts them.
    static QSet<int> dataPointUiIds(const QVariantMap& unit);

    // What of a parsed document the check reads, as a map, taken as the description asks: the identity, the module
    // entries, of the other entries the keys the description names ("type", "cId", ids) and the lists inside them
    // (counted), of an entry that is no map its kind (a number or a text as it stands, a list as an empty one). The
    // rest of a large document is left as it is. text, when given, is the bytes the document was parsed from.
    static QVariantMap checkedPart(const QJsonObject& document, const QByteArray& text = QByteArray());
    // Begins a read of several documents: the group entries found sound before it are forgotten. Within a read,
    // checkedPart checks a group entry whose text equals that of one already found sound in another document only
    // once (every vent group stands in every unit's document); without the document's text every entry is checked.
    // What it forgets is the memory; a sound entry stays sound.
    static void beginRead();
};
