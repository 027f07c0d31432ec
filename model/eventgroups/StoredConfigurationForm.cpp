#include "model/eventgroups/StoredConfigurationForm.h"

#include "base/InputExcerpt.h"
#include "base/StoredNumber.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/ConfigItemRange.h"
#include "model/modules/StandardModuleModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

using namespace ConfigurationKeys;

namespace {

const QString typeKey = QStringLiteral("type");
const QString idKey = QStringLiteral("id");
const QString itemsKey = QStringLiteral("specVal");
// Module ids of a unit: the numbered modules 0 to 64, then the power module and the control unit itself.
constexpr int powerModuleId = 65;
constexpr int controlUnitModuleId = 66;
constexpr int highestModuleId = controlUnitModuleId;

QString text(const char* key)
{
    return QCoreApplication::translate("Configuration", key);
}

const QString canIdKey = QStringLiteral("cId");
const QString moduleIdKey = QStringLiteral("mId");
const QString uiIdKey = QStringLiteral("uiId");
const QString protocolKey = QStringLiteral("protocol");
const QString nameKey = QStringLiteral("name");
const QString ruleCommandKey = QStringLiteral("command");
const QString ruleMonthsKey = QStringLiteral("months");
// The key older documents stored a data point's protocol under; the reader takes it before "protocol".
const QString olderProtocolKey = QStringLiteral("group");

QString shown(const QVariantMap& map, const QString& key)
{
    return StoredConfigurationForm::shown(map, key);
}

// The first of the keys whose stored value is no id, or an empty text: an id is never rounded or wrapped into
// another one (2.5 is no module 3, 300 no module 44).
QString invalidId(const QVariantMap& entry, const QStringList& keys)
{
    for (const QString& key : keys) {
        const auto stored = entry.constFind(key);
        int id = 0;
        if (stored != entry.cend() && !StoredNumber::byteId(stored.value(), id)) {
            return key;
        }
    }
    return QString();
}

// The module type when it is one a module model has: read as another type, the module would be written back as
// that type and be lost.
bool isKnownModuleType(const QVariantMap& entry)
{
    const auto stored = entry.constFind(typeKey);
    int type = 0;
    return stored != entry.cend() && StoredNumber::wholeInRange(stored.value(), 0, 255, type)
        && StandardModuleModel::hasModel(type);
}

// The control unit's own address item, when the entry holds one.
const QVariant* storedCanAddress(const QVariantMap& entry, QVariantMap& items)
{
    const QVariant stored = entry.value(itemsKey);
    if (stored.userType() == QMetaType::QVariantMap) {
        items = stored.toMap();
    } else {
        const QVariantHash hash = stored.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            items.insert(it.key(), it.value());
        }
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        int item = 0;
        if (StandardModuleModel::storedItemKey(it.key(), item) && item == StandardModuleModel::MM_CAN_ADDRESS) {
            return &it.value();
        }
    }
    return nullptr;
}

// The first item a module entry gives twice, under two spellings of its number ("0" and "00") or in both of its item
// hashes, with the two keys as stored; -1 when there is none. Read, one of the values would be dropped without a
// word, and which one would depend on the order of the keys.
int itemGivenTwice(const QVariantMap& entry, QString& first, QString& second)
{
    QHash<int, QString> seen;
    for (const QString& hashKey : { QStringLiteral("comVal"), itemsKey }) {
        const QVariant stored = entry.value(hashKey);
        QStringList keys = stored.userType() == QMetaType::QVariantMap ? stored.toMap().keys() : stored.toHash().keys();
        keys.sort();
        for (const QString& key : qAsConst(keys)) {
            int item = 0;
            if (!StandardModuleModel::storedItemKey(key, item)) {
                continue;
            }
            const auto earlier = seen.constFind(item);
            if (earlier != seen.cend()) {
                first = earlier.value();
                second = key;
                return item;
            }
            seen.insert(item, key);
        }
    }
    return -1;
}

QString moduleProblem(const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    if (!isKnownModuleType(entry)) {
        return StoredConfigurationForm::message("#UnitConfigurationModuleTypeUnknown %1 %2 %3", walk)
            .arg(number)
            .arg(shown(entry, typeKey));
    }
    if (entry.value(typeKey).toInt() == StandardModuleModel::MM) {
        // The control unit's address item becomes the unit's CAN id and goes back to the unit with the next write.
        QVariantMap items;
        const QVariant* address = storedCanAddress(entry, items);
        if (address != nullptr
            && (!ConfigItemRange::fits(StandardModuleModel::MM_CAN_ADDRESS, *address)
                || address->toDouble() != double(walk.canId))) {
            return StoredConfigurationForm::message("#UnitConfigurationCanAddressInvalid %1 %2 %3", walk)
                .arg(number)
                .arg(InputExcerpt::ofValue(*address));
        }
    }
    QString firstKey;
    QString secondKey;
    const int twice = itemGivenTwice(entry, firstKey, secondKey);
    if (twice >= 0) {
        return StoredConfigurationForm::message("#UnitConfigurationModuleItemTwice %1 %2 %3 %4 %5", walk)
            .arg(number)
            .arg(twice)
            .arg(InputExcerpt::ofText(firstKey), InputExcerpt::ofText(secondKey));
    }
    // A module id is taken as stored: its low byte would name another module (300 reads as 44).
    int id = 0;
    if (entry.contains(idKey) && !StoredNumber::wholeInRange(entry.value(idKey), 0, highestModuleId, id)) {
        return StoredConfigurationForm::message("#UnitConfigurationModuleIdInvalid %1 %2 %3", walk)
            .arg(number)
            .arg(shown(entry, idKey));
    }
    // Groups name their members by module id: of two modules with one id, one would take the other's members.
    if (walk.seen.contains(id)) {
        return StoredConfigurationForm::message("#UnitConfigurationModuleIdTwice %1 %2 %3", walk).arg(number).arg(id);
    }
    // The power module and the control unit have their own ids and no other: under a running id the registry would
    // number them among the other modules, and another module would take their members.
    const int type = entry.value(typeKey).toInt();
    if ((id == powerModuleId) != (type == StandardModuleModel::PM)
        || (id == controlUnitModuleId) != (type == StandardModuleModel::MM)) {
        return StoredConfigurationForm::message("#UnitConfigurationModuleIdInvalid %1 %2 %3", walk)
            .arg(number)
            .arg(shown(entry, idKey));
    }
    // The registry numbers the other modules 0, 1, 2 ... in list order and leaves the members naming them as they
    // are: a list numbered otherwise would hand the members to other modules, or drop them, on the next read.
    if (id < powerModuleId) {
        const int expected = static_cast<int>(
            std::count_if(walk.seen.cbegin(), walk.seen.cend(), [](int seen) { return seen < powerModuleId; }));
        if (id != expected) {
            return StoredConfigurationForm::message("#UnitConfigurationModuleIdOutOfOrder %1 %2 %3 %4", walk)
                .arg(number)
                .arg(id)
                .arg(expected);
        }
    }
    walk.seen.insert(id);
    return QString();
}

// A group of another type would be read as a plain group, which the registry drops, and the next write would leave
// it out.
QString groupProblem(const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    const auto stored = entry.constFind(typeKey);
    int type = 0;
    if (stored != entry.cend() && StoredNumber::wholeInRange(stored.value(), 1, 7, type)) {
        switch (type) {
        case EventGroupModel::SHEV:
        case EventGroupModel::VENT:
        case EventGroupModel::WEATHER:
        case EventGroupModel::NOTIFICATION:
        case EventGroupModel::KNX:
            return QString();
        default:
            break;
        }
    }
    return StoredConfigurationForm::message("#UnitConfigurationGroupTypeUnknown %1 %2 %3", walk)
        .arg(number)
        .arg(shown(entry, typeKey));
}

// A group's name is a text: anything else would be read as an empty name, or as the text of a number, and written
// back so.
QString groupValueProblem(const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    const auto name = entry.constFind(nameKey);
    if (name != entry.cend() && name.value().userType() != QMetaType::QString) {
        return StoredConfigurationForm::message("#UnitConfigurationGroupValueInvalid %1 %2 %3 %4", walk)
            .arg(number)
            .arg(nameKey, shown(entry, nameKey));
    }
    return QString();
}

QString groupEntryProblem(const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    const QString problem = groupProblem(entry, number, walk);
    return problem.isEmpty() ? groupValueProblem(entry, number, walk) : problem;
}

// A rule's command is one of the actions the views offer (0, a rule without one, as a new rule is written); its
// months are the twelve month bits. Read otherwise, a command would reach the unit's program as no action or as
// none the program knows, and month bits above December would be dropped.
QString ruleProblem(const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    const struct
    {
        QString key;
        int highest;
    } values[] = { { ruleCommandKey, AutomationRule::highestCommand }, { ruleMonthsKey, AutomationRule::allMonths } };
    for (const auto& value : values) {
        const auto stored = entry.constFind(value.key);
        int read = 0;
        if (stored != entry.cend() && !StoredNumber::wholeInRange(stored.value(), 0, value.highest, read)) {
            return StoredConfigurationForm::message("#UnitConfigurationRuleValueInvalid %1 %2 %3 %4 %5", walk)
                .arg(number)
                .arg(value.key, shown(entry, value.key));
        }
    }
    return QString();
}

// A member names its module by CAN id and module id; a wrapped id would resolve to another module's element.
QString memberProblem(const char* key, const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    const QString invalid = invalidId(entry, { canIdKey, moduleIdKey });
    if (invalid.isEmpty()) {
        return QString();
    }
    return StoredConfigurationForm::message(key, walk).arg(number).arg(invalid, shown(entry, invalid));
}

QString sensorProblem(const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    return memberProblem(
        QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationSensorIdInvalid %1 %2 %3 %4 %5"), entry, number, walk);
}

QString actuatorProblem(const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    return memberProblem(
        QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationActuatorIdInvalid %1 %2 %3 %4 %5"), entry, number, walk);
}

// A data point's module id is never wrapped, and its "uiId" is its name in the registry and in the groups that
// hold it: of two data points with one "uiId", of one unit or of two, the groups would find only the first, and
// removing the second would remove the first.
QString dataPointProblem(const QVariantMap& entry, int number, StoredConfigurationForm::Walk& walk)
{
    // The protocol makes the data point a bus detector, a CAN or a KNX data point; any other value would be read as
    // a bus detector, or as a protocol the program has no data point of.
    const QString& protocol = entry.contains(olderProtocolKey) ? olderProtocolKey : protocolKey;
    int kind = 0;
    if (!StoredNumber::wholeInRange(
            entry.value(protocol), DataPointContainerModel::BUS_DETECTOR, DataPointContainerModel::BUS_KNX, kind)) {
        return StoredConfigurationForm::message("#UnitConfigurationDataPointValueInvalid %1 %2 %3 %4", walk)
            .arg(number)
            .arg(protocol, shown(entry, protocol));
    }
    if (!invalidId(entry, { moduleIdKey }).isEmpty()) {
        return StoredConfigurationForm::message("#UnitConfigurationDataPointIdInvalid %1 %2 %3", walk)
            .arg(number)
            .arg(shown(entry, moduleIdKey));
    }
    int id = 0;
    if (!StoredConfigurationForm::dataPointUiId(entry, id)) {
        return StoredConfigurationForm::message("#UnitConfigurationDataPointUiIdInvalid %1 %2 %3", walk)
            .arg(number)
            .arg(shown(entry, uiIdKey));
    }
    if (walk.seen.contains(id) || (walk.otherUnitsUiIds != nullptr && walk.otherUnitsUiIds->contains(id))) {
        // As stored: -1 and 4294967295 are one id.
        qint64 stored = 0;
        StoredNumber::whole(entry.value(uiIdKey), stored);
        return StoredConfigurationForm::message("#UnitConfigurationDataPointUiIdTwice %1 %2 %3", walk)
            .arg(number)
            .arg(stored);
    }
    walk.seen.insert(id);
    return QString();
}

// A group's members refer to modules, of this unit or another: bounded, never judged by the unit they name.
StoredConfigurationForm::List members(const QString& key, bool sensors)
{
    StoredConfigurationForm::List list;
    list.key = key;
    list.bound = EventGroupModel::maxMembers;
    list.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyMembers %1 %2 %3 %4");
    list.notAList = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationGroupListInvalid %1 %2 %3");
    list.entryInvalid = sensors ? QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationSensorInvalid %1 %2 %3 %4")
                                : QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationActuatorInvalid %1 %2 %3 %4");
    // Every sensor and actuator is written with these seven, and each goes into what the member is: without its unit,
    // module or id it would name another module's element or none and be dropped, without its type a break-glass
    // input, without its group kind it would be dropped as of another kind, and a member kept in the group itself
    // (a data point, a blocking sensor) would be read with module type 0 or another state and written back so.
    list.requiredKeys = { { canIdKey }, { moduleIdKey }, { QStringLiteral("saT") }, { QStringLiteral("egT") },
        { QStringLiteral("modT") }, { QStringLiteral("st8") }, { uiIdKey } };
    list.keyMissing = sensors ? QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationSensorKeyMissing %1 %2 %3 %4")
                              : QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationActuatorKeyMissing %1 %2 %3 %4");
    list.checkedKeys = QStringList { canIdKey, moduleIdKey };
    list.check = sensors ? sensorProblem : actuatorProblem;
    return list;
}

StoredConfigurationForm::List addresses(const QString& key, bool outputs)
{
    StoredConfigurationForm::List list;
    list.key = key;
    list.bound = DataPointContainerModel::maxStoredAddresses;
    list.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyAddresses %1 %2 %3 %4");
    list.notAList = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationDataPointListInvalid %1 %2 %3");
    // The reader holds an address as an int taken as unsigned: any other value would be rounded or wrapped.
    list.numberEntries = true;
    list.lowest = 0;
    list.highest = std::numeric_limits<qint32>::max();
    list.entryInvalid = outputs
        ? QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationOutputAddressInvalid %1 %2 %3 %4")
        : QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationAddressInvalid %1 %2 %3 %4");
    return list;
}

QVector<StoredConfigurationForm::List> describe()
{
    StoredConfigurationForm::List modules;
    modules.key = keyModules;
    modules.bound = Configuration::maxModules;
    modules.entriesOfUnit = true;
    modules.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyModules %1 %2 %3");
    modules.ofAnotherUnit = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationModuleOfAnotherUnit %1 %2 %3");
    modules.entryInvalid = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationModuleInvalid %1 %2 %3");
    // Every module is written with these; without one it would be a module of unit 0 (in a lone unit the unit's
    // own), the first numbered module, or of type 0. Its items left out keep the module's own values.
    modules.requiredKeys = { { canIdKey }, { idKey }, { typeKey } };
    modules.keyMissing = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationModuleKeyMissing %1 %2 %3");
    modules.wholeEntry = true;
    modules.check = moduleProblem;

    StoredConfigurationForm::List rules;
    rules.key = QStringLiteral("rules");
    rules.bound = Vent::maxRules;
    rules.onlyInType = EventGroupModel::VENT;
    rules.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyRules %1 %2 %3 %4");
    rules.notAList = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationGroupListInvalid %1 %2 %3");
    rules.entryInvalid = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationRuleInvalid %1 %2 %3 %4");
    rules.checkedKeys = QStringList { ruleCommandKey, ruleMonthsKey };
    rules.check = ruleProblem;

    StoredConfigurationForm::List groups;
    groups.key = keyGroups;
    groups.bound = Configuration::maxEventGroups;
    groups.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyGroups %1 %2 %3");
    groups.entryInvalid = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationGroupInvalid %1 %2 %3");
    groups.checkedKeys = QStringList { typeKey, nameKey };
    groups.check = groupEntryProblem;
    // Older documents named the actuators "actors"; the reader takes that list when "actuators" is empty.
    groups.lists = { members(QStringLiteral("sensors"), true), members(QStringLiteral("actuators"), false),
        members(QStringLiteral("actors"), false), rules };

    StoredConfigurationForm::List dataPoints;
    dataPoints.key = keyDataPoints;
    dataPoints.bound = Configuration::maxDataPoints;
    dataPoints.entriesOfUnit = true;
    dataPoints.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyDataPoints %1 %2 %3");
    dataPoints.ofAnotherUnit = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationDataPointOfAnotherUnit %1 %2 %3");
    dataPoints.entryInvalid = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationDataPointInvalid %1 %2 %3");
    // Every data point is written with these; read without them it would be a bus detector of unit 0, module 0 and
    // id 0. Older documents lack "vMode" and stored the protocol as "group"; the texts, flags and address lists
    // left out read as empty, as the writer gives them for a data point that has none.
    dataPoints.requiredKeys = { { canIdKey }, { moduleIdKey }, { protocolKey, olderProtocolKey }, { uiIdKey } };
    dataPoints.keyMissing = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationDataPointKeyMissing %1 %2 %3");
    dataPoints.valueInvalid = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationDataPointValueInvalid %1 %2 %3 %4");
    dataPoints.checkedKeys = QStringList { moduleIdKey, protocolKey, olderProtocolKey, uiIdKey };
    dataPoints.check = dataPointProblem;
    dataPoints.lists = { addresses(QStringLiteral("adr"), false), addresses(QStringLiteral("oadr"), true) };

    return { modules, groups, dataPoints };
}

} // namespace

const QVector<StoredConfigurationForm::List>& StoredConfigurationForm::lists()
{
    static const QVector<List> described = describe();
    return described;
}

int StoredConfigurationForm::bound(const QStringList& path)
{
    const List* found = list(path);
    return found == nullptr ? 0 : found->bound;
}

QString StoredConfigurationForm::tooManyInUnit(const QString& key, int unit, int count)
{
    const List* found = list({ key });
    if (found == nullptr || found->tooMany == nullptr) {
        return QString();
    }
    Walk walk;
    walk.unit = unit;
    return message(found->tooMany, walk).arg(count).arg(found->bound);
}

const StoredConfigurationForm::List* StoredConfigurationForm::list(const QStringList& path)
{
    const QVector<List>* level = &lists();
    const List* found = nullptr;
    for (const QString& key : path) {
        if (level == nullptr) {
            return nullptr;
        }
        found = nullptr;
        for (const List& candidate : *level) {
            if (candidate.key == key) {
                found = &candidate;
                break;
            }
        }
        if (found == nullptr) {
            return nullptr;
        }
        level = &found->lists;
    }
    return found;
}

const QStringList& StoredConfigurationForm::identityKeys()
{
    static const QStringList keys { keyCanId, keyCount, keyName };
    return keys;
}

QString StoredConfigurationForm::message(const char* key, const Walk& walk)
{
    QString filled = text(key).arg(walk.unit);
    for (int number : walk.path) {
        filled = filled.arg(number);
    }
    return filled;
}

QString StoredConfigurationForm::shown(const QVariantMap& entry, const QString& key)
{
    const auto it = entry.constFind(key);
    return it == entry.cend() ? QStringLiteral("\"\"") : InputExcerpt::ofValue(it.value());
}

bool StoredConfigurationForm::isMap(const QVariant& entry)
{
    return entry.userType() == QMetaType::QVariantMap || entry.userType() == QMetaType::QVariantHash;
}

bool StoredConfigurationForm::dataPointUiId(const QVariantMap& entry, int& uiId)
{
    // Written as an int; older writers gave it unsigned. Either way its 32 bits are the id. A missing one reads as
    // 0, and so counts as 0.
    const auto stored = entry.constFind(uiIdKey);
    qint64 number = 0;
    if (stored != entry.cend()
        && (!StoredNumber::whole(stored.value(), number) || number < std::numeric_limits<qint32>::min()
            || number > std::numeric_limits<quint32>::max())) {
        return false;
    }
    uiId = static_cast<int>(static_cast<quint32>(number));
    return true;
}

bool StoredConfigurationForm::isControlUnit(const QVariantMap& moduleEntry)
{
    return moduleEntry.value(typeKey).toInt() == StandardModuleModel::MM;
}
