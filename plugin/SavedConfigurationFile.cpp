#include "plugin/SavedConfigurationFile.h"

#include "base/AppConstants.h"
#include "model/eventgroups/Configuration.h"

namespace {

const QString userNameKey = QStringLiteral("userName");
const QString versionKey = QStringLiteral("windowsversion");
const QString countKey = QStringLiteral("indicatorCanIdsCount");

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

QVariantMap SavedConfigurationFile::build(
    const QString& userName, char canIdsCount, const QVector<QSharedPointer<Configuration>>& configurations)
{
    QVariantMap map;
    map[userNameKey] = userName;
    map[versionKey] = AppConstants::applicationVersion;
    // Set also without units, so a map of this program always says how many units it holds.
    map[countKey] = static_cast<int>(canIdsCount);
    for (const QSharedPointer<Configuration>& configuration : configurations) {
        configuration->setCanIdsCount(canIdsCount);
        map[unitKey(configuration->getCanId())] = configuration->serialize();
    }
    return map;
}

QString SavedConfigurationFile::check(const QVariantMap& map)
{
    if (map.isEmpty()) {
        return QStringLiteral("no saved map");
    }
    if (!hasType(map, userNameKey, QMetaType::QString) || !hasType(map, versionKey, QMetaType::QString)) {
        return QStringLiteral("user name or program version missing");
    }
    if (!hasType(map, countKey, QMetaType::Int)) {
        return QStringLiteral("unit count missing");
    }
    const int count = map.value(countKey).toInt();
    if (count < 0 || count > maxUnits) {
        return QStringLiteral("unit count %1 out of range").arg(count);
    }
    const QList<int> ids = unitIds(map);
    if (ids.isEmpty()) {
        return QStringLiteral("no unit");
    }
    for (int id : ids) {
        if (!hasType(map, unitKey(id), QMetaType::QVariantMap)
            || !Configuration::isConfigurationMap(map.value(unitKey(id)).toMap())) {
            return QStringLiteral("unit %1 is no configuration").arg(id);
        }
        if (id > count && id != 0) {
            return QStringLiteral("unit %1 above the last address %2").arg(id).arg(count);
        }
    }
    return QString();
}

int SavedConfigurationFile::canIdsCount(const QVariantMap& map)
{
    return map.value(countKey).toInt();
}

QVariantMap SavedConfigurationFile::unitMap(const QVariantMap& map, int canId)
{
    return map.value(unitKey(canId)).toMap();
}
