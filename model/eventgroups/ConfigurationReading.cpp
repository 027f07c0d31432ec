// Reading configuration documents back: one unit's identity, modules and data points (first phase), then the event
// groups of every unit's document together (second phase), from the documents' map form or from their JSON.

#include "model/eventgroups/Configuration.h"

#include "base/JsonReader.h"
#include "base/StoredNumber.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/IDataPointRegistry.h"
#include "model/modules/ConfigItemRange.h"
#include "model/modules/IModuleRegistry.h"
#include "model/modules/SensorActuatorCommon.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtDebug>

#include <algorithm>

using namespace ConfigurationKeys;

namespace {

// How many entries of a list a reader takes: all up to the bound, which cuts a longer list with a log line.
int boundedCount(int size, const QString& key, int bound)
{
    if (size > bound) {
        qCritical() << "configuration document lists" << size << key << "; reading the first" << bound;
        return bound;
    }
    return size;
}

QVariantList boundedList(const QVariantMap& map, const QString& key, int bound)
{
    const QVariantList list = map[key].toList();
    return list.mid(0, boundedCount(list.size(), key, bound));
}

// A document is a configuration when it holds any key of the document's identity or lists, and each list it holds
// is a list.
template <typename Has, typename IsList> bool isConfiguration(Has has, IsList isList)
{
    bool anyKey = false;
    for (const QString& key : { keyCanId, keyCount, keyName, keyModules, keyGroups, keyDataPoints }) {
        anyKey = anyKey || has(key);
    }
    if (!anyKey) {
        return false;
    }
    for (const QString& key : { keyModules, keyGroups, keyDataPoints }) {
        if (has(key) && !isList(key)) {
            return false;
        }
    }
    return true;
}

// Why a module entry's stored CAN address cannot be the address of the document's unit: a control unit's item
// MM_CAN_ADDRESS outside 0..30, or other than the document's "cId". Read as it stands, it would become the unit's
// CAN id (200 as -56) and go back to the unit with the next write. Empty when the entry holds no such address.
QString canAddressProblem(const QVariant& documentCanId, const QVariantMap& entry)
{
    if (entry.value(QStringLiteral("type")).toInt() != StandardModuleModel::MM) {
        return QString();
    }
    const QVariant stored = entry.value(QStringLiteral("specVal"));
    const QVariantMap items = stored.userType() == QMetaType::QVariantMap ? stored.toMap() : [&stored]() {
        QVariantMap map;
        const QVariantHash hash = stored.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            map.insert(it.key(), it.value());
        }
        return map;
    }();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        bool isNumber = false;
        if (it.key().toInt(&isNumber) != StandardModuleModel::MM_CAN_ADDRESS || !isNumber) {
            continue;
        }
        if (!ConfigItemRange::fits(StandardModuleModel::MM_CAN_ADDRESS, it.value())) {
            return QStringLiteral("CAN address %1 of the control unit is outside 0..30").arg(it.value().toString());
        }
        if (it.value().toDouble() != documentCanId.toDouble()) {
            return QStringLiteral("CAN address %1 of the control unit is not the document's own %2")
                .arg(it.value().toString(), documentCanId.toString());
        }
    }
    return QString();
}

QString canAddressProblem(const QVariantMap& map)
{
    // Only the entries that reading takes; the cut is logged where they are read.
    for (const QVariant& element : map.value(keyModules).toList().mid(0, Configuration::maxModules)) {
        const QString problem = canAddressProblem(map.value(keyCanId), element.toMap());
        if (!problem.isEmpty()) {
            return problem;
        }
    }
    return QString();
}

QString canAddressProblem(const QJsonObject& document)
{
    const QJsonArray modules = document.value(keyModules).toArray();
    const int count = std::min<int>(modules.size(), Configuration::maxModules);
    for (int i = 0; i < count; ++i) {
        const QJsonObject entry = modules.at(i).toObject();
        // Only the control unit's entries are turned into maps.
        if (entry.value(QStringLiteral("type")).toInt() != StandardModuleModel::MM) {
            continue;
        }
        const QString problem = canAddressProblem(document.value(keyCanId).toVariant(), entry.toVariantMap());
        if (!problem.isEmpty()) {
            return problem;
        }
    }
    return QString();
}

// The text of a module entry's "type" when no module model has that type: read as another type it would be
// written back as that type and be lost on the next write. An entry without a type gives an empty text.
bool isUnknownModuleType(const QVariant* stored, QString& typeText)
{
    int type = 0;
    if (stored != nullptr && StoredNumber::wholeInRange(*stored, 0, 255, type)
        && StandardModuleModel::isModuleType(type)) {
        return false;
    }
    typeText = stored == nullptr ? QString() : stored->toString();
    return true;
}

bool isUnknownModuleType(const QVariantMap& entry, QString& typeText)
{
    const auto stored = entry.constFind(QStringLiteral("type"));
    return isUnknownModuleType(stored == entry.cend() ? nullptr : &stored.value(), typeText);
}

// Refused as a whole: the unit would lose the module on the next write.
void refuseForModuleType(const QString& typeText, bool& loaded, QString& statusKey)
{
    qCritical().noquote() << "configuration document refused: module type"
                          << (typeText.isEmpty() ? QStringLiteral("(none)") : typeText)
                          << "is no module type; the unit is not loaded";
    loaded = false;
    statusKey = QString::fromLatin1(QT_TRANSLATE_NOOP("Configuration", "#MetaDataModuleTypeUnknown"));
}

// Refused as a whole, as a damaged document is: its modules would carry the wrong unit's address.
void refuseForCanAddress(const QString& problem, bool& loaded, QString& statusKey)
{
    qCritical().noquote() << "configuration document refused:" << problem << "; the unit is not loaded";
    loaded = false;
    statusKey = QString::fromLatin1(QT_TRANSLATE_NOOP("Configuration", "#MetaDataCanAddressInvalid"));
}

bool isConfigurationObject(const QJsonObject& object)
{
    return isConfiguration([&](const QString& key) { return object.contains(key); },
        [&](const QString& key) { return object.value(key).isArray(); });
}

// The key under which groups that could be the same land together: what isSameGroup compares besides the
// members.
QString sameGroupKey(const EventGroupModel& group)
{
    return QString::number(group.getType()) + QLatin1Char('\x1f') + QString::number(group.getPriority())
        + QLatin1Char('\x1f') + QString::number(group.getUiId()) + QLatin1Char('\x1f')
        + QString::number(group.getSensors().size()) + QLatin1Char('\x1f')
        + QString::number(group.getActuators().size()) + QLatin1Char('\x1f') + group.getName();
}

// The second phase over any number of documents: entries equal to one read before are passed over before they
// are read, and a group read is appended unless the list holds the same group already (isEventGroupInList, looked
// up by the fields it compares instead of walking the list).
class GroupCollector
{
public:
    explicit GroupCollector(QList<QSharedPointer<EventGroupModel>>& groups)
        : mGroups(groups)
    {
        for (const QSharedPointer<EventGroupModel>& group : qAsConst(mGroups)) {
            index(group);
        }
    }

    // A group that spans several units stands in each of their documents, entry for entry the same. An entry
    // equal to one read before would give a group equal to that one, which the list then drops; it is passed
    // over before it is read. Entries are sorted into buckets by a few cheap fields and compared whole only there.
    void read(const QVariantMap& m)
    {
        const QString bucketKey = m.value(QStringLiteral("type")).toString() + QLatin1Char('\x1f')
            + m.value(QStringLiteral("prio")).toString() + QLatin1Char('\x1f')
            + m.value(QStringLiteral("name")).toString() + QLatin1Char('\x1f')
            + QString::number(m.value(QStringLiteral("sensors")).toList().size()) + QLatin1Char('\x1f')
            + QString::number(m.value(QStringLiteral("actuators")).toList().size());
        QVector<QVariantMap>& bucket = mSeen[bucketKey];
        if (std::find(bucket.cbegin(), bucket.cend(), m) != bucket.cend()) {
            return;
        }
        bucket.append(m);
        QSharedPointer<EventGroupModel> group
            = EventGroupModel::getNewModel(static_cast<EventGroupModel::Type>(m[QStringLiteral("type")].toInt()), {});
        group->deserialize(m);
        mRead.append(group);
    }

    // The groups of one document join the list after all its entries are read.
    void endDocument()
    {
        for (const auto& group : qAsConst(mRead)) {
            if (!isInList(group)) {
                mGroups.append(group);
                index(group);
            }
        }
        mRead.clear();
    }

private:
    void index(const QSharedPointer<EventGroupModel>& group)
    {
        if (!group.isNull()) {
            mListed[sameGroupKey(*group)].append(group);
        }
    }

    bool isInList(const QSharedPointer<EventGroupModel>& group) const
    {
        if (group.isNull()) {
            return false;
        }
        const auto bucket = mListed.constFind(sameGroupKey(*group));
        return bucket != mListed.constEnd() && EventGroupModel::isEventGroupInList(group, bucket.value());
    }

    QList<QSharedPointer<EventGroupModel>>& mGroups;
    QHash<QString, QList<QSharedPointer<EventGroupModel>>> mListed;
    QHash<QString, QVector<QVariantMap>> mSeen;
    QList<QSharedPointer<EventGroupModel>> mRead;
};

} // namespace

QJsonObject Configuration::parseDocumentObject(const QByteArray& bytes, QString* statusKey)
{
    QString error;
    const QJsonDocument document = JsonReader::parse(bytes, &error);
    if (!document.isObject()) {
        qCritical().noquote() << "configuration document does not parse:"
                              << (error.isEmpty() ? QStringLiteral("not an object") : error);
        if (statusKey != nullptr) {
            *statusKey = QString::fromLatin1(QT_TRANSLATE_NOOP("Configuration", "#MetaDataUnreadable"));
        }
        return QJsonObject();
    }
    if (statusKey != nullptr) {
        statusKey->clear();
    }
    return document.object();
}

QVariantMap Configuration::parseDocument(const QByteArray& bytes, QString* statusKey)
{
    return parseDocumentObject(bytes, statusKey).toVariantMap();
}

bool Configuration::isConfigurationMap(const QVariantMap& map)
{
    return isConfiguration([&](const QString& key) { return map.contains(key); },
               [&](const QString& key) { return map.value(key).userType() == QMetaType::QVariantList; })
        && canAddressProblem(map).isEmpty() && !hasUnknownModuleType(map);
}

bool Configuration::hasUnknownModuleType(const QVariantMap& map, QString* typeText)
{
    // Only the entries that reading takes; the cut is logged where they are read.
    for (const QVariant& element : map.value(keyModules).toList().mid(0, maxModules)) {
        QString text;
        if (isUnknownModuleType(element.toMap(), text)) {
            if (typeText != nullptr) {
                *typeText = text;
            }
            return true;
        }
    }
    return false;
}

void Configuration::loadFromMap(QVariantMap map)
{
    deserialize(map);
}

void Configuration::deserialize(QVariantMap map)
{
    if (!isConfiguration([&](const QString& key) { return map.contains(key); },
            [&](const QString& key) { return map.value(key).userType() == QMetaType::QVariantList; })) {
        refuseDocument();
        return;
    }
    const QString addressProblem = canAddressProblem(map);
    if (!addressProblem.isEmpty()) {
        refuseForCanAddress(addressProblem, mLoaded, mStatusKey);
        return;
    }
    QString typeText;
    if (hasUnknownModuleType(map, &typeText)) {
        refuseForModuleType(typeText, mLoaded, mStatusKey);
        return;
    }
    readIdentity(map[keyCanId], map[keyCount], map[keyName]);
    for (const QVariant& element : boundedList(map, keyModules, maxModules)) {
        readModule(element.toMap());
    }
    registerModules();
    for (const QVariant& element : boundedList(map, keyDataPoints, maxDataPoints)) {
        readDataPoint(element.toMap());
    }
    registerDataPoints();
}

bool Configuration::loadFromObject(const QJsonObject& document)
{
    // The same reading as from the map form, with only the entries this phase reads turned into maps.
    if (!isConfigurationObject(document)) {
        refuseDocument();
        return false;
    }
    const QString addressProblem = canAddressProblem(document);
    if (!addressProblem.isEmpty()) {
        refuseForCanAddress(addressProblem, mLoaded, mStatusKey);
        return false;
    }
    const QJsonArray moduleEntries = document.value(keyModules).toArray();
    for (int i = 0; i < std::min<int>(moduleEntries.size(), maxModules); ++i) {
        // Only the type is turned into a value; the entries are read further down.
        const QJsonObject entry = moduleEntries.at(i).toObject();
        const QVariant type = entry.value(QStringLiteral("type")).toVariant();
        QString typeText;
        if (isUnknownModuleType(entry.contains(QStringLiteral("type")) ? &type : nullptr, typeText)) {
            refuseForModuleType(typeText, mLoaded, mStatusKey);
            return false;
        }
    }
    readIdentity(document.value(keyCanId).toVariant(), document.value(keyCount).toVariant(),
        document.value(keyName).toVariant());
    const QJsonArray modules = document.value(keyModules).toArray();
    const int moduleCount = boundedCount(modules.size(), keyModules, maxModules);
    for (int i = 0; i < moduleCount; ++i) {
        readModule(modules.at(i).toVariant().toMap());
    }
    registerModules();
    const QJsonArray dataPoints = document.value(keyDataPoints).toArray();
    const int dataPointCount = boundedCount(dataPoints.size(), keyDataPoints, maxDataPoints);
    for (int i = 0; i < dataPointCount; ++i) {
        readDataPoint(dataPoints.at(i).toVariant().toMap());
    }
    registerDataPoints();
    return true;
}

void Configuration::refuseDocument()
{
    // Never read as an empty unit: a later write would push that empty unit to the control unit.
    qCritical() << "configuration document is no configuration; the unit is not loaded";
    mLoaded = false;
    mStatusKey = QString::fromLatin1(QT_TRANSLATE_NOOP("Configuration", "#MetaDataInvalid"));
}

void Configuration::readIdentity(const QVariant& canIdValue, const QVariant& countValue, const QVariant& nameValue)
{
    canId = SensorActuatorCommon::lowByte(canIdValue.toInt());
    canIdsCount = SensorActuatorCommon::lowByte(countValue.toInt());
    name = nameValue.toString();
}

void Configuration::readModule(QVariantMap m)
{
    QSharedPointer<StandardModuleModel> module = StandardModuleModel::createModule(
        static_cast<StandardModuleModel::ModuleType>(m[QStringLiteral("type")].toInt()), QString(),
        SensorActuatorCommon::lowByte(m[QStringLiteral("id")].toInt()), canId, canIdsCount);
    if (module.isNull()) {
        return;
    }
    module->deserialize(m);
    moduleModels.append(module);
}

void Configuration::registerModules()
{
    if (IModuleRegistry::instance() != nullptr) {
        IModuleRegistry::instance()->addModules(canId, moduleModels);
    }
}

void Configuration::readDataPoint(const QVariantMap& m)
{
    QSharedPointer<DataPointContainerModel> container(new DataPointContainerModel(nullptr));
    container->deserialize(m);
    dataPointModels.append(container);
}

void Configuration::registerDataPoints()
{
    if (IDataPointRegistry::instance() != nullptr) {
        IDataPointRegistry::instance()->addDataPoints(dataPointModels);
    }
    mLoaded = true;
    mStatusKey.clear();
}

void Configuration::deserializeEventGroups(QVariantMap map, QList<QSharedPointer<EventGroupModel>>& groups)
{
    deserializeEventGroups(QList<QVariantMap> { map }, groups);
}

void Configuration::deserializeEventGroups(
    const QList<QVariantMap>& documents, QList<QSharedPointer<EventGroupModel>>& groups)
{
    GroupCollector collector(groups);
    for (const QVariantMap& map : documents) {
        if (!isConfigurationMap(map)) {
            continue;
        }
        for (const QVariant& element : boundedList(map, keyGroups, maxEventGroups)) {
            collector.read(element.toMap());
        }
        collector.endDocument();
    }
}

void Configuration::deserializeEventGroupTexts(
    const QList<QByteArray>& documents, QList<QSharedPointer<EventGroupModel>>& groups)
{
    GroupCollector collector(groups);
    // The texts of the entries already read: most documents repeat the shared groups' entries byte for byte, and
    // those are passed over before anything is parsed. Entries equal only in meaning are still found as maps.
    QSet<QByteArray> readTexts;
    for (const QByteArray& document : documents) {
        QHash<QByteArray, JsonReader::Span> values;
        if (!JsonReader::topLevelValues(document, &values)) {
            continue;
        }
        const auto isList = [&](const QString& key) {
            const auto value = values.constFind(key.toUtf8());
            return value != values.constEnd() && value->begin < value->end && document.at(value->begin) == '[';
        };
        if (!isConfiguration([&](const QString& key) { return values.contains(key.toUtf8()); }, isList)) {
            continue;
        }
        QVector<JsonReader::Span> entries;
        const auto list = values.constFind(keyGroups.toUtf8());
        if (list != values.constEnd() && !JsonReader::arrayElements(document, list.value(), &entries)) {
            continue;
        }
        entries.resize(boundedCount(entries.size(), keyGroups, maxEventGroups));
        for (const JsonReader::Span& entry : qAsConst(entries)) {
            // A view of the document's bytes; the documents outlive the collector.
            const QByteArray text
                = QByteArray::fromRawData(document.constData() + entry.begin, entry.end - entry.begin);
            if (readTexts.contains(text)) {
                continue;
            }
            readTexts.insert(text);
            const QJsonDocument parsed = JsonReader::parse(text);
            collector.read(parsed.object().toVariantMap());
        }
        collector.endDocument();
    }
}
