#include "model/eventgroups/UnitConfigurationCheck.h"

#include "base/InputExcerpt.h"
#include "base/JsonReader.h"
#include "base/StoredNumber.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/StoredConfigurationForm.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

using namespace ConfigurationKeys;
using Form = StoredConfigurationForm;

namespace {

// Stands in a carried entry (checkedPart) for the keys every entry of its list is written with, when the parsed
// entry held them all and the check reads none of their values: a group member is then carried as the two ids the
// check reads, not as nine values. Of a type no file or document holds, so no stored map can pretend to it.
struct RequiredKeysPresent
{
};

// Stands in a carried group entry (checkedPart) that was found sound as it stands: the same group is written into
// every unit's document, and a group's checks read nothing but the entry itself, so an entry equal to one found sound
// is sound in any document. Of a type no file or document holds, so no stored value can pretend to it.
struct SoundEntry
{
};

} // namespace

Q_DECLARE_METATYPE(RequiredKeysPresent)
Q_DECLARE_METATYPE(SoundEntry)

namespace {

const QString requiredKeysPresentKey = QStringLiteral("\x01requiredKeysPresent");

bool requiredKeysPresent(const QVariantMap& entry)
{
    const auto marker = entry.constFind(requiredKeysPresentKey);
    return marker != entry.cend() && marker.value().userType() == qMetaTypeId<RequiredKeysPresent>();
}

const QString typeKey = QStringLiteral("type");

QString text(const char* key)
{
    return QCoreApplication::translate("Configuration", key);
}

// A configuration holds some key of the document's identity or lists, and each list it holds is a list.
bool isConfiguration(const QVariantMap& unit)
{
    bool anyKey = false;
    for (const QString& key : Form::identityKeys()) {
        anyKey = anyKey || unit.contains(key);
    }
    for (const Form::List& list : Form::lists()) {
        anyKey = anyKey || unit.contains(list.key);
    }
    if (!anyKey) {
        return false;
    }
    for (const Form::List& list : Form::lists()) {
        if (unit.contains(list.key) && unit.value(list.key).userType() != QMetaType::QVariantList) {
            return false;
        }
    }
    return true;
}

// Compared as stored, like the unit's own: an entry that belongs to the unit is written back to the unit it names,
// so an entry of another unit would get this unit's values or move there.
QString unitProblem(const QVariantMap& entry, int number, const Form::List& list, const Form::Walk& walk)
{
    const auto stored = entry.constFind(keyCanId);
    int entryCanId = 0;
    if (stored != entry.cend() && !StoredNumber::canId(stored.value(), entryCanId)) {
        // A text or a fraction names no unit at all.
        qint64 whole = 0;
        if (list.valueInvalid != nullptr && !StoredNumber::whole(stored.value(), whole)) {
            return Form::message(list.valueInvalid, walk).arg(number).arg(keyCanId, Form::shown(entry, keyCanId));
        }
        return Form::message(list.ofAnotherUnit, walk).arg(number).arg(Form::shown(entry, keyCanId));
    }
    return entryCanId == walk.canId ? QString() : Form::message(list.ofAnotherUnit, walk).arg(number).arg(entryCanId);
}

// The first key the entry lacks of those every entry of the list is written with, or an empty text.
QString missingKey(const QVariantMap& entry, const Form::List& list)
{
    if (requiredKeysPresent(entry)) {
        return QString();
    }
    for (const QStringList& names : list.requiredKeys) {
        if (std::none_of(
                names.cbegin(), names.cend(), [&entry](const QString& name) { return entry.contains(name); })) {
            return names.first();
        }
    }
    return QString();
}

bool readsList(const Form::List& list, const QVariantMap& holder)
{
    if (list.onlyInType < 0) {
        return true;
    }
    int type = 0;
    return StoredNumber::wholeInRange(holder.value(typeKey), 0, 255, type) && type == list.onlyInType;
}

QString entriesProblem(const QVariantList& entries, const Form::List& list, Form::Walk& walk);

// The lists inside one entry: each a list within its bound, and its entries sound.
QString innerListsProblem(const QVariantMap& entry, int number, const Form::List& list, Form::Walk& walk)
{
    for (const Form::List& inner : list.lists) {
        const auto stored = entry.constFind(inner.key);
        if (stored == entry.cend() || !readsList(inner, entry)) {
            continue;
        }
        walk.path.append(number);
        QString problem;
        if (stored.value().userType() != QMetaType::QVariantList) {
            problem = Form::message(inner.notAList, walk).arg(inner.key);
        } else if (stored.value().toList().size() > inner.bound) {
            problem = Form::message(inner.tooMany, walk).arg(stored.value().toList().size()).arg(inner.bound);
        } else {
            problem = entriesProblem(stored.value().toList(), inner, walk);
        }
        walk.path.removeLast();
        if (!problem.isEmpty()) {
            return problem;
        }
    }
    return QString();
}

// The first problem of one entry of the list, number counted from 1.
QString entryProblem(const QVariant& value, int number, const Form::List& list, Form::Walk& walk)
{
    // An entry of another kind is refused as such before anything is read of it: read as it stands it would be
    // an entry of defaults (a rule at midnight, a bus-detector data point of unit 0) or address 0.
    if (list.numberEntries) {
        int whole = 0;
        if (!StoredNumber::wholeInRange(value, list.lowest, list.highest, whole)) {
            return Form::message(list.entryInvalid, walk).arg(number).arg(InputExcerpt::ofValue(value));
        }
        return QString();
    }
    if (value.userType() == qMetaTypeId<SoundEntry>()) {
        return QString();
    }
    if (!Form::isMap(value)) {
        return Form::message(list.entryInvalid, walk).arg(number).arg(InputExcerpt::ofValue(value));
    }
    const QVariantMap entry = value.toMap();
    const QString missing = missingKey(entry, list);
    if (!missing.isEmpty()) {
        return Form::message(list.keyMissing, walk).arg(number).arg(missing);
    }
    QString problem;
    if (list.entriesOfUnit) {
        problem = unitProblem(entry, number, list, walk);
    }
    if (problem.isEmpty() && list.check != nullptr) {
        problem = list.check(entry, number, walk);
    }
    if (problem.isEmpty()) {
        problem = innerListsProblem(entry, number, list, walk);
    }
    return problem;
}

QString entriesProblem(const QVariantList& entries, const Form::List& list, Form::Walk& walk)
{
    const QSet<int> outerSeen = walk.seen;
    walk.seen.clear();
    QString problem;
    for (int i = 0; i < entries.size() && problem.isEmpty(); ++i) {
        problem = entryProblem(entries.at(i), i + 1, list, walk);
    }
    walk.seen = outerSeen;
    return problem;
}

// What of a parsed list the check reads: the entries as the description asks for them, or, for a list beyond its
// bound, only its count. A value that is no list keeps only that.
QVariant carried(const QJsonValue& value, const Form::List& list);

// The keys of an entry the check reads, each once: its checked keys and its "cId" when it belongs to the unit, with
// every name of a key every entry is written with that shares a name with them; and the other keys every entry is
// written with, whose presence alone the check asks for. Taken once per list, not once per entry: a document holds
// tens of thousands of group members.
struct CarriedKeys
{
    QStringList read;
    QVector<QStringList> present;
};

CarriedKeys carriedKeys(const Form::List& list)
{
    CarriedKeys keys;
    keys.read = list.checkedKeys;
    if (list.entriesOfUnit) {
        keys.read.append(keyCanId);
    }
    for (const QStringList& names : list.requiredKeys) {
        const bool read = std::any_of(
            names.cbegin(), names.cend(), [&keys](const QString& name) { return keys.read.contains(name); });
        if (!read) {
            keys.present.append(names);
        }
    }
    for (const QStringList& names : list.requiredKeys) {
        if (!keys.present.contains(names)) {
            keys.read.append(names);
        }
    }
    keys.read.removeDuplicates();
    return keys;
}

QVariant carriedEntry(const QJsonValue& value, const Form::List& list, const CarriedKeys& keys)
{
    // Numbers and texts as they stand, since the check shows them; of a list only its kind, however deep it nests.
    if (value.isArray()) {
        return QVariantList();
    }
    if (!value.isObject()) {
        return value.toVariant();
    }
    if (list.wholeEntry) {
        return value.toObject().toVariantMap();
    }
    if (keys.read.isEmpty() && keys.present.isEmpty() && list.lists.isEmpty()) {
        return QVariantMap();
    }
    const QJsonObject entry = value.toObject();
    QVariantMap part;
    // One look-up a key.
    for (const QString& key : keys.read) {
        const auto found = entry.constFind(key);
        if (found != entry.constEnd()) {
            part.insert(key, found.value().toVariant());
        }
    }
    const bool allPresent = std::all_of(keys.present.cbegin(), keys.present.cend(), [&entry](const QStringList& names) {
        return std::any_of(
            names.cbegin(), names.cend(), [&entry](const QString& name) { return entry.contains(name); });
    });
    // Every key read is carried as it stands, so the marker may stand for the others only when none is missing.
    const bool readPresent
        = std::all_of(list.requiredKeys.cbegin(), list.requiredKeys.cend(), [&part, &keys](const QStringList& names) {
              return keys.present.contains(names)
                  || std::any_of(
                      names.cbegin(), names.cend(), [&part](const QString& name) { return part.contains(name); });
          });
    if (!keys.present.isEmpty() && allPresent && readPresent) {
        part.insert(requiredKeysPresentKey, QVariant::fromValue(RequiredKeysPresent()));
    } else {
        for (const QStringList& names : keys.present) {
            for (const QString& name : names) {
                const auto found = entry.constFind(name);
                if (found != entry.constEnd()) {
                    part.insert(name, found.value().toVariant());
                }
            }
        }
    }
    for (const Form::List& inner : list.lists) {
        const auto found = entry.constFind(inner.key);
        if (found != entry.constEnd()) {
            part.insert(inner.key, carried(found.value(), inner));
        }
    }
    return part;
}

QVariant carried(const QJsonValue& value, const Form::List& list)
{
    if (!value.isArray()) {
        return value.isObject() ? QVariant(QVariantMap()) : value.toVariant();
    }
    const QJsonArray array = value.toArray();
    const bool counted = array.size() > list.bound;
    const CarriedKeys keys = counted ? CarriedKeys() : carriedKeys(list);
    QVariantList entries;
    entries.reserve(array.size());
    for (const QJsonValue& entry : array) {
        entries.append(counted ? QVariant() : carriedEntry(entry, list, keys));
    }
    return entries;
}

// The texts of the group entries found sound in this thread since the last beginRead(). Every vent group stands in
// every unit's document: an installation of 30 units holds each of them 30 times, and each is carried and checked
// once. Kept as text, not as parsed: equal texts parse alike, and bytes hash and compare far faster than parsed
// objects. Only entries found sound are kept, so an entry with a problem is carried whole and refused, with its unit
// and number, where the walk comes to it. Held to the most groups one document holds, so it never grows with the
// reads.
QSet<QByteArray>& soundGroups()
{
    thread_local QSet<QByteArray> sound;
    return sound;
}

// The text of each entry of the document's group list, as views of its bytes, in the list's order; empty when the
// bytes do not show the list the parsed document holds (then every entry is checked as it stands).
QVector<QByteArray> groupTexts(const QByteArray& text, int entries)
{
    QVector<JsonReader::Span> spans;
    if (!JsonReader::topLevelArray(text, keyGroups.toUtf8(), &spans) || spans.size() != entries) {
        return {};
    }
    QVector<QByteArray> texts;
    texts.reserve(spans.size());
    for (const JsonReader::Span& span : qAsConst(spans)) {
        texts.append(QByteArray::fromRawData(text.constData() + span.begin, span.end - span.begin));
    }
    return texts;
}

// The groups carried as carried() does, each entry whose text equals that of one found sound carried as SoundEntry;
// an entry not yet met is checked as the walk would check it (a group's checks read nothing of the walk but its
// messages).
QVariant carriedGroups(const QJsonValue& value, const Form::List& list, const QByteArray& text)
{
    if (!value.isArray() || value.toArray().size() > list.bound) {
        return carried(value, list);
    }
    const QJsonArray array = value.toArray();
    const QVector<QByteArray> texts = groupTexts(text, array.size());
    if (texts.isEmpty()) {
        return carried(value, list);
    }
    const CarriedKeys keys = carriedKeys(list);
    QSet<QByteArray>& sound = soundGroups();
    QVariantList entries;
    entries.reserve(array.size());
    for (int i = 0; i < array.size(); ++i) {
        if (sound.contains(texts.at(i))) {
            entries.append(QVariant::fromValue(SoundEntry()));
            continue;
        }
        const QJsonValue entry = array.at(i);
        QVariant part = carriedEntry(entry, list, keys);
        Form::Walk walk;
        if (entry.isObject() && entryProblem(part, 1, list, walk).isEmpty()) {
            if (sound.size() >= list.bound) {
                sound.clear();
            }
            // A copy: the view's bytes belong to the caller's text.
            sound.insert(QByteArray(texts.at(i).constData(), texts.at(i).size()));
            part = QVariant::fromValue(SoundEntry());
        }
        entries.append(part);
    }
    return entries;
}

} // namespace

UnitConfigurationCheck::Place UnitConfigurationCheck::ownPlace(const QVariantMap& unit)
{
    Place place;
    StoredNumber::canId(unit.value(keyCanId), place.canId);
    place.lone = true;
    place.mayHoldRestored = true;
    return place;
}

QString UnitConfigurationCheck::problem(const QVariantMap& unit, const Place& place)
{
    const int named = place.canId;
    if (!isConfiguration(unit)) {
        return text("#UnitConfigurationInvalid %1").arg(named);
    }
    // Which unit the configuration belongs to, compared as stored before a low byte is taken: 257 is no unit 1.
    int canId = place.canId;
    const auto storedCanId = unit.constFind(keyCanId);
    if (storedCanId == unit.cend()) {
        // In an installation each unit's configuration names it; a lone unit's older one is its own.
        if (!place.lone) {
            return text("#UnitConfigurationWithoutCanId %1").arg(named);
        }
        canId = 0;
    } else if (!StoredNumber::canId(storedCanId.value(), canId)) {
        return text("#UnitConfigurationCanIdInvalid %1 %2").arg(named).arg(Form::shown(unit, keyCanId));
    } else if (canId != place.canId && !place.mayHoldRestored) {
        return text("#UnitConfigurationOfAnotherUnit %1 %2").arg(named).arg(canId);
    }
    // The count of units is read as it stands, never as a low byte: -1 is no installation of 255 units.
    int count = 0;
    if (unit.contains(keyCount) && !StoredNumber::unitCount(unit.value(keyCount), count)) {
        return text("#UnitConfigurationCountInvalid %1 %2").arg(named).arg(Form::shown(unit, keyCount));
    }
    Form::Walk walk;
    walk.unit = named;
    walk.canId = canId;
    walk.otherUnitsUiIds = place.otherUnitsUiIds;
    // The counts first: a list too long is refused for its length, whatever its entries hold.
    for (const Form::List& list : Form::lists()) {
        const int size = unit.value(list.key).toList().size();
        if (size > list.bound) {
            return Form::message(list.tooMany, walk).arg(size).arg(list.bound);
        }
    }
    for (const Form::List& list : Form::lists()) {
        const QString problem = entriesProblem(unit.value(list.key).toList(), list, walk);
        if (!problem.isEmpty()) {
            return problem;
        }
    }
    // Without it the unit has no CAN address of its own and would be written back as unit 0.
    if (place.needsControlUnit) {
        const QVariantList modules = unit.value(keyModules).toList();
        const bool hasControlUnit = std::any_of(
            modules.cbegin(), modules.cend(), [](const QVariant& entry) { return Form::isControlUnit(entry.toMap()); });
        if (!hasControlUnit) {
            return text("#UnitConfigurationWithoutControlUnit %1").arg(named);
        }
    }
    return QString();
}

QSet<int> UnitConfigurationCheck::dataPointUiIds(const QVariantMap& unit)
{
    QSet<int> ids;
    for (const QVariant& entry : unit.value(keyDataPoints).toList()) {
        int id = 0;
        if (Form::dataPointUiId(entry.toMap(), id)) {
            ids.insert(id);
        }
    }
    return ids;
}

QVariantMap UnitConfigurationCheck::checkedPart(const QJsonObject& document, const QByteArray& text)
{
    // Keys the reader does not know are passed over, whatever they hold.
    QVariantMap part;
    for (const QString& key : Form::identityKeys()) {
        if (document.contains(key)) {
            part.insert(key, document.value(key).toVariant());
        }
    }
    for (const Form::List& list : Form::lists()) {
        if (document.contains(list.key)) {
            const QJsonValue value = document.value(list.key);
            part.insert(list.key, list.key == keyGroups ? carriedGroups(value, list, text) : carried(value, list));
        }
    }
    return part;
}

void UnitConfigurationCheck::beginRead()
{
    soundGroups().clear();
}
