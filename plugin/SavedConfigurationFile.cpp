#include "plugin/SavedConfigurationFile.h"

#include "base/AppConstants.h"
#include "base/StoredNumber.h"
#include "link/Device.h"
#include "model/eventgroups/Configuration.h"

#include <QSet>

#include <algorithm>

namespace {

const QString userNameKey = QStringLiteral("userName");
const QString versionKey = QStringLiteral("windowsversion");
const QString countKey = QStringLiteral("indicatorCanIdsCount");
const QString unitKeyPrefix = QStringLiteral("config");
const QString modulesKey = QStringLiteral("moduleModels");
const QString groupsKey = QStringLiteral("eventGroupModels");

bool hasType(const QVariantMap& map, const QString& key, QMetaType::Type type)
{
    const auto it = map.constFind(key);
    return it != map.cend() && static_cast<QMetaType::Type>(it.value().userType()) == type;
}

} // namespace

QString SavedConfigurationFile::unitKey(int canId)
{
    return QStringLiteral("config") + QString::number(canId);
}

QList<int> SavedConfigurationFile::unitIds(const QVariantMap& map)
{
    QList<int> ids;
    for (int id = 0; id <= maxUnits; ++id) {
        if (map.contains(unitKey(id))) {
            ids.append(id);
        }
    }
    return ids;
}

QVariantMap SavedConfigurationFile::build(const QString& userName, char canIdsCount,
    const QVector<QSharedPointer<Configuration>>& configurations, const QList<QSharedPointer<EventGroupModel>>& groups)
{
    QVariantMap map;
    map[userNameKey] = userName;
    map[versionKey] = AppConstants::applicationVersion;
    // Set also without units, so a map of this program always says how many units it holds.
    map[countKey] = static_cast<int>(canIdsCount);
    QSet<const EventGroupModel*> placed;
    int lowestCanId = -1;
    for (const QSharedPointer<Configuration>& configuration : configurations) {
        configuration->setCanIdsCount(canIdsCount);
        map[unitKey(configuration->getCanId())] = configuration->serialize();
        for (const QSharedPointer<EventGroupModel>& group : configuration->getEventGroupModels()) {
            placed.insert(group.data());
        }
        const int canId = static_cast<unsigned char>(configuration->getCanId());
        lowestCanId = lowestCanId < 0 ? canId : std::min(lowestCanId, canId);
    }
    QVariantList unplaced;
    for (const QSharedPointer<EventGroupModel>& group : groups) {
        if (group && !placed.contains(group.data())) {
            unplaced.append(group->serialize());
        }
    }
    if (lowestCanId >= 0 && !unplaced.isEmpty()) {
        QVariantMap unit = map.value(unitKey(lowestCanId)).toMap();
        unit[groupsKey] = unit.value(groupsKey).toList() + unplaced;
        map[unitKey(lowestCanId)] = unit;
    }
    return map;
}

namespace {

// Why the unit stored under the key is not the unit the key names, or an empty text.
QString unitProblem(const QVariantMap& map, int id)
{
    const QString key = SavedConfigurationFile::unitKey(id);
    if (!hasType(map, key, QMetaType::QVariantMap)) {
        return QStringLiteral("unit %1 is no configuration").arg(id);
    }
    const QVariantMap unit = map.value(key).toMap();
    // Compared as stored, before a low byte is taken: 200 would else pass for -56 and 256 for 0.
    const auto storedCanId = unit.constFind(QStringLiteral("cId"));
    int canId = 0;
    if (storedCanId != unit.cend() && !StoredNumber::canId(storedCanId.value(), canId)) {
        return QStringLiteral("unit %1 holds the CAN id %2").arg(id).arg(storedCanId.value().toString());
    }
    if (canId != id) {
        return QStringLiteral("unit %1 holds the document of unit %2").arg(id).arg(canId);
    }
    const QVariantList modules = unit.value(modulesKey).toList();
    if (modules.size() > Device::maxModulesPerUnit) {
        return QStringLiteral("unit %1 lists %2 modules, more than a unit can report (%3)")
            .arg(id)
            .arg(modules.size())
            .arg(Device::maxModulesPerUnit);
    }
    QString typeText;
    if (Configuration::hasUnknownModuleType(unit, &typeText)) {
        return QStringLiteral("unit %1 names the module type \"%2\", which the program does not know")
            .arg(id)
            .arg(typeText);
    }
    if (!Configuration::isConfigurationMap(unit)) {
        return QStringLiteral("unit %1 is no configuration").arg(id);
    }
    // Without it the unit has no CAN address of its own and would be written back as unit 0.
    const bool hasControlUnit = std::any_of(modules.cbegin(), modules.cend(), [](const QVariant& module) {
        return module.toMap().value(QStringLiteral("type")).toInt() == StandardModuleModel::MM;
    });
    if (!hasControlUnit) {
        return QStringLiteral("unit %1 holds no control unit").arg(id);
    }
    return QString();
}

// Why the unit keys leave the layouts the program writes, or an empty text. The ids found go to ids.
QString layoutProblem(const QVariantMap& map, int count, QList<int>& ids, SavedConfigurationFile::Fault& fault)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.key().startsWith(unitKeyPrefix)) {
            continue;
        }
        bool isNumber = false;
        const int id = it.key().mid(unitKeyPrefix.size()).toInt(&isNumber);
        // Only the program's own spelling: "config01" or "config+1" would stand beside "config1" as a second copy.
        if (!isNumber || id < 0 || id > SavedConfigurationFile::maxUnits
            || SavedConfigurationFile::unitKey(id) != it.key()) {
            fault = SavedConfigurationFile::Fault::NotAFile;
            return QStringLiteral("key %1 names no unit").arg(it.key());
        }
        ids.append(id);
    }
    if (ids.isEmpty()) {
        fault = SavedConfigurationFile::Fault::NoUnit;
        return QStringLiteral("no unit");
    }
    fault = SavedConfigurationFile::Fault::Numbering;
    // A lone unit is unit 0 whatever the last address; otherwise the units are 1 .. count, where units that did
    // not answer a read are missing.
    if (ids.contains(0)) {
        return ids.size() == 1 ? QString() : QStringLiteral("unit 0 beside other units");
    }
    for (int id : qAsConst(ids)) {
        if (id > count) {
            return QStringLiteral("unit %1 above the last address %2").arg(id).arg(count);
        }
    }
    return QString();
}

} // namespace

QString SavedConfigurationFile::check(const QVariantMap& map, Fault* fault, int* faultUnit)
{
    const auto found = [&](Fault kind, int unit, const QString& problem) {
        if (fault) {
            *fault = kind;
        }
        if (faultUnit) {
            *faultUnit = unit;
        }
        return problem;
    };
    if (map.isEmpty()) {
        return found(Fault::NotAFile, -1, QStringLiteral("no saved map"));
    }
    if (!hasType(map, userNameKey, QMetaType::QString) || !hasType(map, versionKey, QMetaType::QString)) {
        return found(Fault::NotAFile, -1, QStringLiteral("user name or program version missing"));
    }
    if (!hasType(map, countKey, QMetaType::Int)) {
        return found(Fault::NotAFile, -1, QStringLiteral("unit count missing"));
    }
    const int count = map.value(countKey).toInt();
    if (count < 0 || count > maxUnits) {
        return found(Fault::NotAFile, -1, QStringLiteral("unit count %1 out of range").arg(count));
    }
    QList<int> ids;
    Fault layoutFault = Fault::None;
    const QString layout = layoutProblem(map, count, ids, layoutFault);
    if (!layout.isEmpty()) {
        return found(layoutFault, -1, layout);
    }
    for (int id : qAsConst(ids)) {
        const QString problem = unitProblem(map, id);
        if (!problem.isEmpty()) {
            return found(Fault::Unit, id, problem);
        }
    }
    return found(Fault::None, -1, QString());
}

bool SavedConfigurationFile::hasUnknownModuleType(const QVariantMap& map, QString* typeText)
{
    for (int id : unitIds(map)) {
        if (Configuration::hasUnknownModuleType(unitMap(map, id), typeText)) {
            return true;
        }
    }
    return false;
}

int SavedConfigurationFile::canIdsCount(const QVariantMap& map)
{
    return map.value(countKey).toInt();
}

QVariantMap SavedConfigurationFile::unitMap(const QVariantMap& map, int canId)
{
    return map.value(unitKey(canId)).toMap();
}
