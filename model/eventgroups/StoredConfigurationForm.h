#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The stored form of one unit's configuration as its check (UnitConfigurationCheck) walks it: every list the form
// holds, at the top level and inside the entries, with its key, the most entries the program reads, whether its
// entries belong to the unit and so name it in "cId", what of an entry the check reads and the check of one entry.
// The readers read what the check admitted and cut nothing themselves, so a list added to the stored form is bounded,
// checked and carried out of a parsed document once it is described here.
class StoredConfigurationForm
{
public:
    // Where the check stands while it walks the lists.
    struct Walk
    {
        // The unit the messages name (the unit asked for, or the unit key of a file).
        int unit = 0;
        // The unit the entries that belong to it must name.
        int canId = 0;
        // The numbers (from 1) of the entries that hold the list being walked, outermost first.
        QVector<int> path;
        // What the entries of the list walked so far carry, for a check that tells them apart (module ids, the
        // data points' "uiId").
        QSet<int> seen;
        // The data points' "uiId" that the other units' configurations already hold, when given: the registry of
        // data points is one for all units and finds, edits and removes a data point by that id alone.
        const QSet<int>* otherUnitsUiIds = nullptr;
    };
    // The first problem of one entry besides its "cId" and its lists, as a translated text, or an empty text. The
    // entry's number (from 1) follows the walk's path in the message.
    using EntryCheck = QString (*)(const QVariantMap& entry, int number, Walk& walk);

    struct List
    {
        QString key;
        // The most entries the program reads; a longer list is refused, not cut: a cut list would be written back
        // without the rest.
        int bound = 0;
        // The entries belong to the unit and are written back to the unit their "cId" names, so each must name the
        // unit it is stored under. Entries that refer to others (group members) may name any unit.
        bool entriesOfUnit = false;
        // Read only from an entry of this "type" (-1: from every entry); elsewhere the readers pass it over.
        int onlyInType = -1;
        // Messages, translated in the context "Configuration", each with the unit and the numbers of the holding
        // entries first: the list too long (then the count and the bound), a value that is no list (then the key;
        // for a top-level list the whole configuration is no configuration instead) and an entry of another unit
        // (then the entry's number and the unit it names).
        const char* tooMany = nullptr;
        const char* notAList = nullptr;
        const char* ofAnotherUnit = nullptr;
        // What an entry is: a map, or a whole number from lowest to highest (an address). An entry of another kind is
        // refused with entryInvalid (then the entry's number and the entry as shown): read as it stands it would
        // become an entry of default values, or address 0, and be written back as such.
        bool numberEntries = false;
        qint64 lowest = 0;
        qint64 highest = 0;
        const char* entryInvalid = nullptr;
        // The keys the writer gives every entry whose missing value would read as a default that makes another entry
        // (of unit 0, module 0, id 0, of another kind); each with the names older writers stored it under, the one
        // the messages show first. An entry without one is refused with keyMissing (then the entry's number and the
        // key). Keys older documents may lack are not among them.
        QVector<QStringList> requiredKeys;
        const char* keyMissing = nullptr;
        // A value of a kind the writer never gives (a "cId" that is no whole number, a data point's protocol) is
        // refused with this (then the entry's number, the key and the value as shown); without it, a "cId" of the
        // wrong kind is refused as naming another unit.
        const char* valueInvalid = nullptr;
        // What of an entry the check reads besides its lists: the whole entry, or these keys.
        bool wholeEntry = false;
        QStringList checkedKeys;
        EntryCheck check = nullptr;
        // The lists inside each entry.
        QVector<List> lists;
    };

    // The lists of a unit's configuration, in the order they are checked.
    static const QVector<List>& lists();
    // The bound of the list at this path of keys from the top ("groups", "rules"), or 0 for a path the form does not
    // describe. The program's own adders grow a list only up to it, so what it saves is what it reads again.
    static int bound(const QStringList& path);
    // The refusal of the check for a top-level list of the unit that holds count entries, beyond its bound.
    static QString tooManyInUnit(const QString& key, int unit, int count);
    // The list at this path of keys from the top, or null for a path the form does not describe.
    static const List* list(const QStringList& path);
    // The keys of the unit's identity, which hold no list.
    static const QStringList& identityKeys();
    // The translated message with the unit and the numbers of the holding entries filled in; the caller fills in
    // the rest.
    static QString message(const char* key, const Walk& walk);
    // A stored value as a message shows it: at most its first characters and its length, "\"\"" when it is missing.
    static QString shown(const QVariantMap& entry, const QString& key);
    // Whether an entry of a list of maps is one: a saved file may hold a hash where JSON gives a map.
    static bool isMap(const QVariant& entry);
    // A data point entry's "uiId" as the registry holds it (32 bits, a missing one as 0); false when the stored value
    // is no such id.
    static bool dataPointUiId(const QVariantMap& entry, int& uiId);
    // Whether a module entry is the unit's control unit, which a unit of a saved file needs.
    static bool isControlUnit(const QVariantMap& moduleEntry);
};
