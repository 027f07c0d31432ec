#include "model/eventgroups/StoredConfigurationForm.h"

#include "base/StoredNumber.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/ConfigItemRange.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/StandardModuleModel.h"

#include <QCoreApplication>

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

// The module type when it is one a module model has: read as another type, the module would be written back as
// that type and be lost.
bool isKnownModuleType(const QVariantMap& entry)
{
    const auto stored = entry.constFind(typeKey);
    int type = 0;
    return stored != entry.cend() && StoredNumber::wholeInRange(stored.value(), 0, 255, type)
        && StandardModuleModel::isModuleType(type);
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
                .arg(address->toString());
        }
    }
    // Groups name their members by module id: of two modules with one id, one would take the other's members.
    const int id = SensorActuatorCommon::lowByte(entry.value(idKey).toInt());
    if (walk.seen.contains(id)) {
        return StoredConfigurationForm::message("#UnitConfigurationModuleIdTwice %1 %2 %3", walk).arg(number).arg(id);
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

// A group's members refer to modules, of this unit or another: bounded, never judged by the unit they name.
StoredConfigurationForm::List members(const QString& key)
{
    StoredConfigurationForm::List list;
    list.key = key;
    list.bound = EventGroupModel::maxMembers;
    list.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyMembers %1 %2 %3 %4");
    list.notAList = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationGroupListInvalid %1 %2 %3");
    return list;
}

StoredConfigurationForm::List addresses(const QString& key)
{
    StoredConfigurationForm::List list;
    list.key = key;
    list.bound = DataPointContainerModel::maxStoredAddresses;
    list.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyAddresses %1 %2 %3 %4");
    list.notAList = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationDataPointListInvalid %1 %2 %3");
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
    modules.wholeEntry = true;
    modules.check = moduleProblem;

    StoredConfigurationForm::List rules;
    rules.key = QStringLiteral("rules");
    rules.bound = Vent::maxRules;
    rules.onlyInType = EventGroupModel::VENT;
    rules.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyRules %1 %2 %3 %4");
    rules.notAList = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationGroupListInvalid %1 %2 %3");

    StoredConfigurationForm::List groups;
    groups.key = keyGroups;
    groups.bound = Configuration::maxEventGroups;
    groups.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyGroups %1 %2 %3");
    groups.checkedKeys = QStringList { typeKey };
    groups.check = groupProblem;
    // Older documents named the actuators "actors"; the reader takes that list when "actuators" is empty.
    groups.lists = { members(QStringLiteral("sensors")), members(QStringLiteral("actuators")),
        members(QStringLiteral("actors")), rules };

    StoredConfigurationForm::List dataPoints;
    dataPoints.key = keyDataPoints;
    dataPoints.bound = Configuration::maxDataPoints;
    dataPoints.entriesOfUnit = true;
    dataPoints.tooMany = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationTooManyDataPoints %1 %2 %3");
    dataPoints.ofAnotherUnit = QT_TRANSLATE_NOOP("Configuration", "#UnitConfigurationDataPointOfAnotherUnit %1 %2 %3");
    dataPoints.lists = { addresses(QStringLiteral("adr")), addresses(QStringLiteral("oadr")) };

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

bool StoredConfigurationForm::isControlUnit(const QVariantMap& moduleEntry)
{
    return moduleEntry.value(typeKey).toInt() == StandardModuleModel::MM;
}
