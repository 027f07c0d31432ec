// Reading configuration documents back: one unit's identity, modules and data points (first phase), then the event
// groups of every unit's document together (second phase), from the documents' map form or from their JSON.

#include "model/eventgroups/Configuration.h"

#include "base/JsonReader.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/IDataPointRegistry.h"
#include "model/eventgroups/UnitConfigurationCheck.h"
#include "model/modules/IModuleRegistry.h"
#include "model/modules/SensorActuatorCommon.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QtDebug>

#include <algorithm>

using namespace ConfigurationKeys;

namespace {

// Refused as a whole: reading part of it would lose or move something on the next write.
void refuse(const QString& problem, bool& loaded, QString& status)
{
    qCritical().noquote() << "configuration document refused:" << problem << "; the unit is not loaded";
    loaded = false;
    status = problem;
}

// The key under which groups that could be the same land together: what isSameGroup compares besides the
// members and the settings of the kind.
QString sameGroupKey(const EventGroupModel& group)
{
    return QString::number(group.getType()) + QLatin1Char('\x1f') + QString::number(group.getUiId())
        + QLatin1Char('\x1f') + QString::number(group.getSensors().size()) + QLatin1Char('\x1f')
        + QString::number(group.getActuators().size()) + QLatin1Char('\x1f') + group.getName();
}

// The second phase over any number of documents. A group that spans several units, and every vent group, stands in
// each of their documents: the copies in different documents are one group. The entries of one document are each
// a group of their own, also two equal ones, which the user made as two. So each document's groups pair one to one
// with the groups listed before (isSameGroup), and only those that find no partner join the list: two equal groups
// that stand in several documents stay two.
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

    // Most documents repeat the shared groups' entries as they stand. An entry identical to one of an earlier
    // document (the same entry id) is the copy of the group read from it, as long as this document has not paired
    // that group yet; then it is passed over before it is read.
    bool pairCopy(int entryId)
    {
        for (EventGroupModel* listed : mFromEntry.value(entryId)) {
            if (!mPaired.contains(listed)) {
                mPaired.insert(listed);
                return true;
            }
        }
        return false;
    }

    void read(const QVariantMap& m, int entryId)
    {
        QSharedPointer<EventGroupModel> group
            = EventGroupModel::getNewModel(static_cast<EventGroupModel::Type>(m[QStringLiteral("type")].toInt()), {});
        group->deserialize(m);
        EventGroupModel* partner = unpairedPartner(*group);
        if (partner != nullptr) {
            mPaired.insert(partner);
            remember(entryId, partner);
        } else {
            mRead.append({ group, entryId });
        }
    }

    // The groups of one document that are copies of none listed join the list after all its entries are read.
    void endDocument()
    {
        for (const auto& read : qAsConst(mRead)) {
            mGroups.append(read.first);
            index(read.first);
            remember(read.second, read.first.data());
        }
        mRead.clear();
        mPaired.clear();
    }

    // The id of a map entry: equal maps share one.
    int mapEntryId(const QVariantMap& m)
    {
        // Sorted into buckets by a few cheap fields and compared whole only there.
        const QString bucketKey = m.value(QStringLiteral("type")).toString() + QLatin1Char('\x1f')
            + m.value(QStringLiteral("prio")).toString() + QLatin1Char('\x1f')
            + m.value(QStringLiteral("name")).toString() + QLatin1Char('\x1f')
            + QString::number(m.value(QStringLiteral("sensors")).toList().size()) + QLatin1Char('\x1f')
            + QString::number(m.value(QStringLiteral("actuators")).toList().size());
        QVector<QPair<QVariantMap, int>>& bucket = mMapIds[bucketKey];
        for (const auto& seen : qAsConst(bucket)) {
            if (seen.first == m) {
                return seen.second;
            }
        }
        bucket.append({ m, mNextEntryId });
        return mNextEntryId++;
    }

private:
    void index(const QSharedPointer<EventGroupModel>& group)
    {
        if (!group.isNull()) {
            mListed[sameGroupKey(*group)].append(group);
        }
    }

    void remember(int entryId, EventGroupModel* listed)
    {
        QVector<EventGroupModel*>& fromEntry = mFromEntry[entryId];
        if (!fromEntry.contains(listed)) {
            fromEntry.append(listed);
        }
    }

    // The first group listed before that is the same group and that no other entry of this document is a copy of.
    EventGroupModel* unpairedPartner(const EventGroupModel& group) const
    {
        const auto bucket = mListed.constFind(sameGroupKey(group));
        if (bucket == mListed.constEnd()) {
            return nullptr;
        }
        for (const QSharedPointer<EventGroupModel>& listed : bucket.value()) {
            if (!mPaired.contains(listed.data()) && listed->isSameGroup(group)) {
                return listed.data();
            }
        }
        return nullptr;
    }

    QList<QSharedPointer<EventGroupModel>>& mGroups;
    // The listed groups by sameGroupKey.
    QHash<QString, QList<QSharedPointer<EventGroupModel>>> mListed;
    // The listed groups read from, or paired with, the entry of an id.
    QHash<int, QVector<EventGroupModel*>> mFromEntry;
    // The listed groups an entry of the document being read is a copy of.
    QSet<const EventGroupModel*> mPaired;
    // The groups of the document being read that are copies of none listed, with their entry's id.
    QVector<QPair<QSharedPointer<EventGroupModel>, int>> mRead;
    QHash<QString, QVector<QPair<QVariantMap, int>>> mMapIds;
    int mNextEntryId = 0;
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
    return UnitConfigurationCheck::problem(map, UnitConfigurationCheck::ownPlace(map)).isEmpty();
}

QString Configuration::writeRefusal(const QVector<QSharedPointer<Configuration>>& units)
{
    QStringList problems;
    for (const QSharedPointer<Configuration>& unit : units) {
        if (unit.isNull()) {
            continue;
        }
        const QByteArray text = unit->documentText();
        // The unit's reader refuses a larger document before it parses it.
        if (text.size() > JsonReader::maxDocumentBytes) {
            problems.append(QCoreApplication::translate("Configuration", "#UnitConfigurationTooLarge %1 %2 %3")
                                .arg(SensorActuatorCommon::signedByte(unit->getCanId()))
                                .arg(text.size())
                                .arg(JsonReader::maxDocumentBytes));
            continue;
        }
        const QVariantMap checked = UnitConfigurationCheck::checkedPart(parseDocumentObject(text), text);
        const QString problem = UnitConfigurationCheck::problem(checked, UnitConfigurationCheck::ownPlace(checked));
        if (!problem.isEmpty()) {
            problems.append(problem);
        }
    }
    return problems.join(QLatin1Char(' '));
}

void Configuration::loadFromMap(QVariantMap map)
{
    deserialize(map);
}

void Configuration::deserialize(QVariantMap map)
{
    // The ways in check the unit's configuration for the unit it goes to; the reader checks it for the unit it names,
    // so nothing unchecked is read.
    const QString problem = UnitConfigurationCheck::problem(map, UnitConfigurationCheck::ownPlace(map));
    if (!problem.isEmpty()) {
        refuse(problem, mLoaded, mStatusKey);
        return;
    }
    readIdentity(map[keyCanId], map[keyCount], map[keyName]);
    for (const QVariant& element : map[keyModules].toList()) {
        readModule(element.toMap());
    }
    registerModules();
    for (const QVariant& element : map[keyDataPoints].toList()) {
        readDataPoint(element.toMap());
    }
    registerDataPoints();
}

bool Configuration::loadFromObject(const QJsonObject& document, const QByteArray& text)
{
    // The same reading as from the map form, with only the entries this phase reads turned into maps.
    const QVariantMap checked = UnitConfigurationCheck::checkedPart(document, text);
    const QString problem = UnitConfigurationCheck::problem(checked, UnitConfigurationCheck::ownPlace(checked));
    if (!problem.isEmpty()) {
        refuse(problem, mLoaded, mStatusKey);
        return false;
    }
    readIdentity(document.value(keyCanId).toVariant(), document.value(keyCount).toVariant(),
        document.value(keyName).toVariant());
    for (const QJsonValue& module : document.value(keyModules).toArray()) {
        readModule(module.toVariant().toMap());
    }
    registerModules();
    for (const QJsonValue& dataPoint : document.value(keyDataPoints).toArray()) {
        readDataPoint(dataPoint.toVariant().toMap());
    }
    registerDataPoints();
    return true;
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
        for (const QVariant& element : map.value(keyGroups).toList()) {
            const QVariantMap entry = element.toMap();
            const int entryId = collector.mapEntryId(entry);
            if (!collector.pairCopy(entryId)) {
                collector.read(entry, entryId);
            }
        }
        collector.endDocument();
    }
}

void Configuration::deserializeEventGroupTexts(
    const QList<QByteArray>& documents, QList<QSharedPointer<EventGroupModel>>& groups)
{
    GroupCollector collector(groups);
    // Identical entry texts share an id, so that a copy of an entry read before is paired before anything is parsed.
    // The keys are views of the documents' bytes; the documents outlive the collector.
    QHash<QByteArray, int> entryIds;
    for (const QByteArray& document : documents) {
        QVector<JsonReader::Span> entries;
        if (!JsonReader::topLevelArray(document, keyGroups.toUtf8(), &entries)) {
            continue;
        }
        for (const JsonReader::Span& entry : qAsConst(entries)) {
            const QByteArray text
                = QByteArray::fromRawData(document.constData() + entry.begin, entry.end - entry.begin);
            const auto known = entryIds.constFind(text);
            // Ids of texts count down from -1, apart from those of maps.
            const int entryId = known != entryIds.constEnd() ? known.value() : -1 - entryIds.size();
            if (known == entryIds.constEnd()) {
                entryIds.insert(text, entryId);
            }
            if (collector.pairCopy(entryId)) {
                continue;
            }
            collector.read(JsonReader::parse(text).object().toVariantMap(), entryId);
        }
        collector.endDocument();
    }
}
