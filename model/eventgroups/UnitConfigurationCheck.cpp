#include "model/eventgroups/UnitConfigurationCheck.h"

#include "base/StoredNumber.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/ConfigItemRange.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/StandardModuleModel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>

using namespace ConfigurationKeys;

namespace {

const QString typeKey = QStringLiteral("type");
const QString idKey = QStringLiteral("id");
const QString itemsKey = QStringLiteral("specVal");

QString text(const char* key)
{
    return QCoreApplication::translate("Configuration", key);
}

// A stored value as the user is shown it; a missing one as "".
QString shown(const QVariantMap& map, const QString& key)
{
    const auto it = map.constFind(key);
    return it == map.cend() ? QStringLiteral("\"\"") : it.value().toString();
}

// A configuration holds some key of the document's identity or lists, and each list it holds is a list.
bool isConfiguration(const QVariantMap& unit)
{
    bool anyKey = false;
    for (const QString& key : { keyCanId, keyCount, keyName, keyModules, keyGroups, keyDataPoints }) {
        anyKey = anyKey || unit.contains(key);
    }
    if (!anyKey) {
        return false;
    }
    for (const QString& key : { keyModules, keyGroups, keyDataPoints }) {
        if (unit.contains(key) && unit.value(key).userType() != QMetaType::QVariantList) {
            return false;
        }
    }
    return true;
}

// The module type when it is one a module model has: read as another type, the module would be written back as
// that type and be lost.
bool isKnownModuleType(const QVariantMap& entry)
{
    const auto stored = entry.constFind(typeKey);
    int type = 0;
    return stored != entry.cend() && StoredNumber::wholeInRange(stored.value(), 0, 255, type)
        && StandardModuleModel::isModuleType(type);
}

// A group of another type would be read as a plain group, which the registry drops, and the next write would leave
// it out.
bool isKnownGroupType(const QVariantMap& entry)
{
    const auto stored = entry.constFind(typeKey);
    int type = 0;
    if (stored == entry.cend() || !StoredNumber::wholeInRange(stored.value(), 1, 7, type)) {
        return false;
    }
    switch (type) {
    case EventGroupModel::SHEV:
    case EventGroupModel::VENT:
    case EventGroupModel::WEATHER:
    case EventGroupModel::NOTIFICATION:
    case EventGroupModel::KNX:
        return true;
    default:
        return false;
    }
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
        bool isNumber = false;
        if (it.key().toInt(&isNumber) == StandardModuleModel::MM_CAN_ADDRESS && isNumber) {
            return &it.value();
        }
    }
    return nullptr;
}

QString moduleProblem(const QVariantMap& entry, int unit, int number, int canId, QSet<int>& ids)
{
    if (!isKnownModuleType(entry)) {
        return text("#UnitConfigurationModuleTypeUnknown %1 %2 %3").arg(unit).arg(number).arg(shown(entry, typeKey));
    }
    // Compared as stored, like the unit's own: each module is written back to the unit its entry names, so a module
    // of another unit would get this unit's values.
    const auto storedCanId = entry.constFind(keyCanId);
    int moduleCanId = 0;
    if (storedCanId != entry.cend() && !StoredNumber::canId(storedCanId.value(), moduleCanId)) {
        return text("#UnitConfigurationModuleOfAnotherUnit %1 %2 %3")
            .arg(unit)
            .arg(number)
            .arg(storedCanId.value().toString());
    }
    if (moduleCanId != canId) {
        return text("#UnitConfigurationModuleOfAnotherUnit %1 %2 %3").arg(unit).arg(number).arg(moduleCanId);
    }
    if (entry.value(typeKey).toInt() == StandardModuleModel::MM) {
        // The control unit's address item becomes the unit's CAN id and goes back to the unit with the next write.
        QVariantMap items;
        const QVariant* address = storedCanAddress(entry, items);
        if (address != nullptr
            && (!ConfigItemRange::fits(StandardModuleModel::MM_CAN_ADDRESS, *address)
                || address->toDouble() != double(canId))) {
            return text("#UnitConfigurationCanAddressInvalid %1 %2 %3").arg(unit).arg(number).arg(address->toString());
        }
    }
    // Groups name their members by module id: of two modules with one id, one would take the other's members.
    const int id = SensorActuatorCommon::lowByte(entry.value(idKey).toInt());
    if (ids.contains(id)) {
        return text("#UnitConfigurationModuleIdTwice %1 %2 %3").arg(unit).arg(number).arg(id);
    }
    ids.insert(id);
    return QString();
}

QString countProblem(const QVariantMap& unit, int canId, const QString& key, int bound, const char* message)
{
    const int size = unit.value(key).toList().size();
    return size > bound ? text(message).arg(canId).arg(size).arg(bound) : QString();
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
        return text("#UnitConfigurationCanIdInvalid %1 %2").arg(named).arg(storedCanId.value().toString());
    } else if (canId != place.canId && !place.mayHoldRestored) {
        return text("#UnitConfigurationOfAnotherUnit %1 %2").arg(named).arg(canId);
    }
    // Refused, not cut: a cut list would be written back without the rest.
    for (const QString& problem :
        { countProblem(unit, named, keyModules, Configuration::maxModules, "#UnitConfigurationTooManyModules %1 %2 %3"),
            countProblem(
                unit, named, keyGroups, Configuration::maxEventGroups, "#UnitConfigurationTooManyGroups %1 %2 %3"),
            countProblem(unit, named, keyDataPoints, Configuration::maxDataPoints,
                "#UnitConfigurationTooManyDataPoints %1 %2 %3") }) {
        if (!problem.isEmpty()) {
            return problem;
        }
    }
    const QVariantList modules = unit.value(keyModules).toList();
    QSet<int> ids;
    bool hasControlUnit = false;
    for (int i = 0; i < modules.size(); ++i) {
        const QVariantMap entry = modules.at(i).toMap();
        const QString problem = moduleProblem(entry, named, i + 1, canId, ids);
        if (!problem.isEmpty()) {
            return problem;
        }
        hasControlUnit = hasControlUnit || entry.value(typeKey).toInt() == StandardModuleModel::MM;
    }
    // Without it the unit has no CAN address of its own and would be written back as unit 0.
    if (place.needsControlUnit && !hasControlUnit) {
        return text("#UnitConfigurationWithoutControlUnit %1").arg(named);
    }
    const QVariantList groups = unit.value(keyGroups).toList();
    for (int i = 0; i < groups.size(); ++i) {
        const QVariantMap entry = groups.at(i).toMap();
        if (!isKnownGroupType(entry)) {
            return text("#UnitConfigurationGroupTypeUnknown %1 %2 %3").arg(named).arg(i + 1).arg(shown(entry, typeKey));
        }
    }
    return QString();
}

QVariantMap UnitConfigurationCheck::checkedPart(const QJsonObject& document)
{
    QVariantMap part;
    for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
        // Keys the reader does not know are passed over, whatever they hold.
        if (it.key() != keyCanId && it.key() != keyCount && it.key() != keyName && it.key() != keyModules
            && it.key() != keyGroups && it.key() != keyDataPoints) {
            continue;
        }
        if (!it.value().isArray()) {
            part.insert(it.key(), it.value().toVariant());
            continue;
        }
        const QJsonArray list = it.value().toArray();
        // Only the counts of longer lists matter: their entries are not looked at.
        const bool isModules = it.key() == keyModules && list.size() <= Configuration::maxModules;
        const bool isGroups = it.key() == keyGroups && list.size() <= Configuration::maxEventGroups;
        QVariantList entries;
        entries.reserve(list.size());
        for (const QJsonValue& value : list) {
            if (isModules) {
                entries.append(value.toObject().toVariantMap());
            } else if (isGroups) {
                const QJsonObject group = value.toObject();
                QVariantMap typeOnly;
                if (group.contains(typeKey)) {
                    typeOnly.insert(typeKey, group.value(typeKey).toVariant());
                }
                entries.append(typeOnly);
            } else {
                entries.append(QVariant());
            }
        }
        part.insert(it.key(), entries);
    }
    return part;
}
