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
    // The most entries one unit's configuration may list; one with more is refused, not cut, by the one check of
    // a stored unit configuration (UnitConfigurationCheck). A unit holds its control unit, its power module and 65
    // bus modules.
    static constexpr int maxModules = 67;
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
    // maps. text, when given, is the bytes the document was parsed from. Returns isLoaded().
    bool loadFromObject(const QJsonObject& document, const QByteArray& text = QByteArray());

    // Whether the last read found a configuration; a document that is none, or that the check of a stored unit
    // configuration refuses, leaves the unit not loaded and its registries untouched. The status then tells why: the
    // check's translated text, or the key "#MetaDataUnreadable" from parseDocument.
    bool isLoaded() const;
    QString getStatusKey() const;
    // A document's bytes as its map; an empty map and the status key "#MetaDataUnreadable" for bytes that are no
    // JSON object.
    static QVariantMap parseDocument(const QByteArray& bytes, QString* statusKey = nullptr);
    // The same as the parsed object, for loadFromObject; an empty object where parseDocument gives an empty map.
    static QJsonObject parseDocumentObject(const QByteArray& bytes, QString* statusKey = nullptr);
    // Whether the map passes the check of a stored unit configuration for the unit it names.
    static bool isConfigurationMap(const QVariantMap& map);
    // Why the documents of these units would be refused when read back (the check's texts, one after the other), or
    // an empty text: what the program writes to a unit or a card, it must read again.
    static QString writeRefusal(const QVector<QSharedPointer<Configuration>>& units);

    static void deserializeEventGroups(QVariantMap map, QList<QSharedPointer<EventGroupModel>>& groups);
    // The groups of several documents (an installation's units) in one pass: appends each group the list does not
    // hold yet, documents and entries in order.
    static void deserializeEventGroups(
        const QList<QVariantMap>& documents, QList<QSharedPointer<EventGroupModel>>& groups);
    // The same from the bytes of documents that the first phase has read (an empty text stands for a unit without
    // a document): only the group entries are parsed, and an entry whose text was read before is passed over
    // unparsed. The bytes are kept between the phases instead of the documents' maps; only documents that passed
    // the first phase (and with it the check of a stored unit configuration) may be handed in.
    static void deserializeEventGroupTexts(
        const QList<QByteArray>& documents, QList<QSharedPointer<EventGroupModel>>& groups);
    static QList<QSharedPointer<EventGroupModel>> createDefaultEventGroups(
        QVector<QSharedPointer<StandardModuleModel>> modules);

private:
    // Reading, shared by the map form and the parsed document.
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
