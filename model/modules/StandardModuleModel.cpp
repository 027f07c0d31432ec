#include "StandardModuleModel.h"

#include "SensorActuatorCommon.h"

#include <QMetaEnum>

namespace {

QVariantHash itemHash(const QHash<StandardModuleModel::ConfigItems, QVariant>& items)
{
    QVariantHash hash;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        hash.insert(QString::number(it.key()), it.value());
    }
    return hash;
}

} // namespace

StandardModuleModel::StandardModuleModel(QString name, char moduleId, char canId)
    : QObject(nullptr)
    , moduleId(moduleId)
    , canId(canId)
{
    commonValues.insert(NAME, name);
    commonValues.insert(FIRMWARE_VERSION, QStringLiteral("0.0.0"));
    commonValues.insert(FIRMWARE_DATE, QStringLiteral("1.01.2000"));
    commonValues.insert(AVAILABLE_FIRMWARE_VERSION, QStringLiteral("0.0.0"));
    commonValues.insert(AVAILABE_FIRMWARE_DATE, QStringLiteral("1.01.2000"));
    commonValues.insert(HARDWARE_REVISION, QStringLiteral("0"));
}

StandardModuleModel::StandardModuleModel(QObject* parent)
    : QObject(parent)
{
}

QString StandardModuleModel::moduleTypeKey(int moduleType)
{
    return QString::fromLatin1(QMetaEnum::fromType<ModuleType>().valueToKey(moduleType));
}

StandardModuleModel::ModuleType StandardModuleModel::getType() const
{
    return static_cast<ModuleType>(type);
}

char StandardModuleModel::getModuleId() const
{
    return moduleId;
}

void StandardModuleModel::setModuleId(char moduleId)
{
    this->moduleId = moduleId;
}

char StandardModuleModel::getCanId() const
{
    return canId;
}

void StandardModuleModel::setCanId(char canId)
{
    this->canId = canId;
}

QString StandardModuleModel::getName() const
{
    // An absent NAME reads as the integer 0, which is no name.
    const QVariant name = getConfigItem(NAME);
    return name.userType() == QMetaType::QString ? name.toString() : QString();
}

QHash<StandardModuleModel::ConfigItems, QVariant> StandardModuleModel::getCommonValues() const
{
    return commonValues;
}

QHash<StandardModuleModel::ConfigItems, QVariant> StandardModuleModel::getSpecificValues() const
{
    return specificValues;
}

QVariant StandardModuleModel::getConfigItem(ConfigItems item) const
{
    auto specific = specificValues.constFind(item);
    if (specific != specificValues.cend()) {
        return specific.value();
    }
    auto common = commonValues.constFind(item);
    if (common != commonValues.cend()) {
        return common.value();
    }
    return QVariant(0);
}

void StandardModuleModel::setConfigItem(ConfigItems item, QVariant value, bool renumber)
{
    Q_UNUSED(renumber)
    if (specificValues.contains(item)) {
        specificValues.insert(item, value);
    } else if (commonValues.contains(item)) {
        commonValues.insert(item, value);
    }
}

QVector<SharedSensorActuator> StandardModuleModel::getSensorsActuators() const
{
    return sensors + actuators;
}

void StandardModuleModel::deserialize(QVariantMap map)
{
    moduleId = SensorActuatorCommon::lowByte(map[QStringLiteral("id")].toInt());
    canId = SensorActuatorCommon::lowByte(map[QStringLiteral("cId")].toInt());
    type = map[QStringLiteral("type")].toInt();
    for (const QString& hashKey : { QStringLiteral("comVal"), QStringLiteral("specVal") }) {
        const QVariantHash items = map[hashKey].toHash();
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            setConfigItem(static_cast<ConfigItems>(it.key().toInt()), it.value(), true);
        }
    }
}

QVariantMap StandardModuleModel::serialize()
{
    QHash<ConfigItems, QVariant> specific = specificValues;
    // The power module writes its battery pack itself.
    specific.remove(PM_BATTERY_TYPE);

    QVariantMap map;
    map.insert(QStringLiteral("type"), type);
    map.insert(QStringLiteral("id"), SensorActuatorCommon::signedByte(moduleId));
    map.insert(QStringLiteral("cId"), SensorActuatorCommon::signedByte(getCanId()));
    map.insert(QStringLiteral("comVal"), itemHash(commonValues));
    map.insert(QStringLiteral("specVal"), itemHash(specific));
    return map;
}
