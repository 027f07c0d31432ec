#pragma once

#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/ISerializable.h"
#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

// The whole configuration of one control unit as one document ("meta.txt", the saved configuration file, the
// SD-card set): identity, modules, the event groups that concern the unit and its data-point containers. The lists
// share the live objects of the registries; building a document also aligns the groups with the modules' settings.
class Configuration : public QObject, public ISerializable
{
    Q_OBJECT
    Q_INTERFACES(ISerializable)

public:
    // Reading never takes more entries than this from one list of a document; the rest is cut with a log line.
    static constexpr int maxModules = 70;
    static constexpr int maxEventGroups = 4096;
    static constexpr int maxDataPoints = 1024;

    Configuration();
    Configuration(QVector<QSharedPointer<StandardModuleModel>> modules,
        QList<QSharedPointer<EventGroupModel>> eventGroups,
        QVector<QSharedPointer<DataPointContainerModel>> dataPoints);

    char getCanId() const;
    char getCanIdsCount() const;
    void setCanIdsCount(char count);
    QString getName() const;
    QVector<QSharedPointer<StandardModuleModel>> getModuleModels() const;
    QList<QSharedPointer<EventGroupModel>> getEventGroupModels() const;
    QVector<QSharedPointer<DataPointContainerModel>> getDataPointModels() const;
    QVector<QSharedPointer<DataPointContainerModel>> getBusDetectorDataPoints() const;
    QVector<QSharedPointer<DataPointContainerModel>> getKnxDataPoints() const;
    QSharedPointer<DataPointContainerModel> getBusDetectorDataPoint(QString uiId) const;
    QSharedPointer<DataPointContainerModel> getKnxDataPoint(QString uiId) const;

    QVariantMap serialize() override;
    // The document's bytes: compact JSON of serialize(). The texts of groups written before are taken from
    // groupTexts when given, and the new ones added; the groups must not change while it is in use.
    QByteArray documentText(QHash<const EventGroupModel*, QByteArray>* groupTexts = nullptr);
    // The bytes of several documents built over the same groups (an installation's units), each group written once.
    static QVector<QByteArray> documentTexts(const QList<QSharedPointer<Configuration>>& documents);
    void deserialize(QVariantMap map) override;
    void loadFromMap(QVariantMap map);
    // The first phase from the parsed document: reads as loadFromMap does, turning only the entries it reads into
    // maps. Returns isLoaded().
    bool loadFromObject(const QJsonObject& document);

    // Whether the last read found a configuration; a document that is none leaves the unit not loaded, its
    // registries untouched, and names the reason as a status key.
    bool isLoaded() const;
    QString getStatusKey() const;
    // A document's bytes as its map; an empty map and the status key "#MetaDataUnreadable" for bytes that are no
    // JSON object.
    static QVariantMap parseDocument(const QByteArray& bytes, QString* statusKey = nullptr);
    // The same as the parsed object, for loadFromObject; an empty object where parseDocument gives an empty map.
    static QJsonObject parseDocumentObject(const QByteArray& bytes, QString* statusKey = nullptr);
    // A map is a configuration when it holds the document's identity and every list it holds is a list.
    static bool isConfigurationMap(const QVariantMap& map);
    // Whether a module entry of the document names a type that no module model has (or none at all); the text of
    // the first such type, empty when the entry has none, goes to typeText. Such a document is no configuration.
    static bool hasUnknownModuleType(const QVariantMap& map, QString* typeText = nullptr);

    static void deserializeEventGroups(QVariantMap map, QList<QSharedPointer<EventGroupModel>>& groups);
    // The groups of several documents (an installation's units) in one pass: appends each group the list does not
    // hold yet, documents and entries in order.
    static void deserializeEventGroups(
        const QList<QVariantMap>& documents, QList<QSharedPointer<EventGroupModel>>& groups);
    // The same from the bytes of documents that the first phase has read (an empty text stands for a unit without
    // a document): only the group entries are parsed, and an entry whose text was read before is passed over
    // unparsed. The bytes are kept between the phases instead of the documents' maps.
    static void deserializeEventGroupTexts(
        const QList<QByteArray>& documents, QList<QSharedPointer<EventGroupModel>>& groups);
    static QList<QSharedPointer<EventGroupModel>> createDefaultEventGroups(
        QVector<QSharedPointer<StandardModuleModel>> modules);

private:
    // Reading, shared by the map form and the parsed document.
    void refuseDocument();
    void readIdentity(const QVariant& canIdValue, const QVariant& countValue, const QVariant& nameValue);
    void readModule(QVariantMap m);
    void registerModules();
    void readDataPoint(const QVariantMap& m);
    void registerDataPoints();

    void applyModuleSettingsToGroups();
    void applyAlarmResetDuration(const QSharedPointer<StandardModuleModel>& module);
    void applySmokeDetectorSurveillance(const QSharedPointer<StandardModuleModel>& module);
    void applyBreakGlassUnitSurveillance(const QSharedPointer<StandardModuleModel>& module);
    void applyAnalogInput(const QSharedPointer<StandardModuleModel>& module);
    QList<QSharedPointer<EventGroupModel>> shevGroups() const;

    using Modules = QVector<QSharedPointer<StandardModuleModel>>;
    static QSharedPointer<EventGroupModel> createControlModuleShevGroup(const QSharedPointer<StandardModuleModel>& cm,
        const Modules& sensorModules, const Modules& driveModules, int bound);
    static QSharedPointer<EventGroupModel> createSensorModuleShevGroup(
        const QSharedPointer<StandardModuleModel>& sm, const Modules& sensorModules, const Modules& driveModules);
    static QSharedPointer<EventGroupModel> createWeatherGroup(
        const Modules& weatherModules, const Modules& driveModules);
    static QSharedPointer<EventGroupModel> createControlModuleVentGroup(
        const QSharedPointer<StandardModuleModel>& cm, const Modules& driveModules);
    static QSharedPointer<EventGroupModel> createSensorModuleVentGroup(
        const QSharedPointer<StandardModuleModel>& sm, const Modules& sensorModules, const Modules& driveModules);
    static QSharedPointer<EventGroupModel> createDriveModuleVentGroup(const QSharedPointer<StandardModuleModel>& dm);

    char canId = 0;
    char canIdsCount = 0;
    QList<QSharedPointer<EventGroupModel>> eventGroupModels;
    QVector<QSharedPointer<StandardModuleModel>> moduleModels;
    QVector<QSharedPointer<DataPointContainerModel>> dataPointModels;
    QString name;
    bool mLoaded = false;
    QString mStatusKey;
};
