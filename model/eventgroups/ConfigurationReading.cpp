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
        const QVariantMap checked = UnitConfigurationCheck::checkedPart(parseDocumentObject(text));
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

bool Configuration::loadFromObject(const QJsonObject& document)
{
    // The same reading as from the map form, with only the entries this phase reads turned into maps.
    const QVariantMap checked = UnitConfigurationCheck::checkedPart(document);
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
        QVector<JsonReader::Span> entries;
        const auto list = values.constFind(keyGroups.toUtf8());
        if (list != values.constEnd() && !JsonReader::arrayElements(document, list.value(), &entries)) {
            continue;
        }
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
