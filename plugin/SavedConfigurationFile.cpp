#include "plugin/SavedConfigurationFile.h"

#include "base/AppConstants.h"
#include "base/InputExcerpt.h"
#include "base/SavedMapReader.h"
#include "base/StoredNumber.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/UnitConfigurationCheck.h"

#include <QSet>

#include <algorithm>

// The file's reader holds every file of documents the units take, from these figures.
static_assert(SavedConfigurationFile::maxUnits == SavedMapReader::maxDocuments, "the reader's units");
static_assert(qint64(Configuration::maxDataPoints) * 2 * DataPointContainerModel::maxStoredAddresses
        == SavedMapReader::maxDocumentAddresses,
    "the reader's addresses");

namespace {

const QString userNameKey = QStringLiteral("userName");
const QString versionKey = QStringLiteral("windowsversion");
const QString countKey = QStringLiteral("indicatorCanIdsCount");
const QString unitKeyPrefix = QStringLiteral("config");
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

// Why the unit stored under the key cannot be loaded as the unit the key names, or an empty text. The data points'
// ids of the units checked before it are given.
QString unitProblem(const QVariantMap& map, int id, const QSet<int>& otherUnitsUiIds)
{
    UnitConfigurationCheck::Place place;
    place.canId = id;
    place.otherUnitsUiIds = &otherUnitsUiIds;
    // The layout holds unit 0 only alone.
    place.lone = id == 0;
    place.needsControlUnit = true;
    const QString key = SavedConfigurationFile::unitKey(id);
    // Another value under the key would read as an empty map, which names no unit and is refused as such.
    const QVariantMap unit = hasType(map, key, QMetaType::QVariantMap) ? map.value(key).toMap() : QVariantMap();
    return UnitConfigurationCheck::problem(unit, place);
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
            return QStringLiteral("key %1 names no unit").arg(InputExcerpt::ofText(it.key()));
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
    // In the order of the units, so a data point id that repeats is named at the later unit.
    std::sort(ids.begin(), ids.end());
    QSet<int> uiIds;
    for (int id : qAsConst(ids)) {
        const QString problem = unitProblem(map, id, uiIds);
        if (!problem.isEmpty()) {
            return found(Fault::Unit, id, problem);
        }
        uiIds.unite(UnitConfigurationCheck::dataPointUiIds(unitMap(map, id)));
    }
    return found(Fault::None, -1, QString());
}

int SavedConfigurationFile::canIdsCount(const QVariantMap& map)
{
    return map.value(countKey).toInt();
}

QVariantMap SavedConfigurationFile::unitMap(const QVariantMap& map, int canId)
{
    return map.value(unitKey(canId)).toMap();
}

int SavedConfigurationFile::unitFor(const QVariantMap& map, int canId)
{
    const QList<int> ids = unitIds(map);
    if (ids.size() == 1) {
        return ids.first();
    }
    return ids.contains(canId) ? canId : -1;
}
