#pragma once

#include "link/DeviceModels.h"
#include "managers/ModuleListRows.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QVariantMap>
#include <QVector>

class Device;

// Reading the configuration of an installation: the control-module parameters of every unit, each unit's document
// ("meta.txt") or, without one, the modules its parameters list, the composition check and the information of
// every module; then the event groups of all documents.
class DeviceReading
{
public:
    using Findings = QHash<int, QHash<int, QVector<char>>>;

    explicit DeviceReading(Device& device);

    void loadConfiguration();
    void getModuleParameter(char canId);
    void createModulesFromList(char canId, char canIdsCount);
    Findings checkModuleComposition(
        char canId, char canIdsCount, const DeviceModels::Modules& models, const QVector<int>& types);

    // The document's content as the unit holds it (empty when it holds none), its length already judged.
    void onDocumentReply(char canId, char carry, const QByteArray& content);
    // The document's answer was cut short or grew on the way.
    void onDocumentIncomplete(char canId, char carry);
    void onDocumentFailed(char canId, char carry);
    // The unit began its answer only after the read had ended; the link dropped it.
    void onDocumentAnsweredLate(char canId, char carry);

    QVariantMap cmParameters(char canId) const;
    void clearCmParameters();
    void setRestoreCanIds(QList<char> canIds);
    char takeNextRestoreCanId();
    QHash<char, Findings> compositionFindings() const;
    // Each unit's document as a map, parsed from its kept text when asked for.
    QMap<char, QVariantMap> metaData() const;
    // The units of the last read whose document was there but refused (damaged, another unit's, no configuration),
    // with the reason as a translated text that names the unit once; their modules came from their parameters and
    // their groups were not read.
    QMap<char, QString> refusedDocuments() const;
    // The units whose parameters did not come when a read last asked for them, and that no read has given since: their
    // modules came from their documents alone, which may not know every module the unit holds.
    QList<char> unitsWithoutParameters() const;
    void forgetUnitsWithoutParameters();

    // Drops what a failed read left queued.
    void reset();

private:
    void startReading();
    void readCmParameters(char canId);
    void onCmParameterReply(char canId, const QByteArray& reply);
    void onCmParametersNotAvailable(char canId);
    // A unit whose module list cannot be read whole (a row of a module type without a model, or one that is no row
    // of whole numbers): the read ends, naming the unit as the views number it (`unit`) and the type or the row.
    void refuseParameters(char canId, int unit, const ModuleListRows::Fault& fault);
    int storedUnitCount(char canId) const;
    void nextUnit(int count);
    void nextDocument(int count);
    void onDocumentRead(char canId, int count, const QJsonObject& document, const QByteArray& text);
    void onNoDocument(char canId, int count);
    // Whether a refusal's reason names the unit itself: the check of a stored configuration does, the reasons of a
    // document that arrived damaged, late or as no configuration do not.
    enum class ReasonNamesUnit
    {
        No,
        Yes,
    };
    void refuseDocument(char canId, int count, const QString& reason, ReasonNamesUnit naming);
    // A unit without a readable document: its modules from its parameters, then their information.
    void readFromParameters(char canId, int count);
    void applyServiceTime(char canId);
    void readModuleInformation(char canId, int count, const DeviceModels::Modules& models);
    void readNextModuleInformation(char canId, int count);
    void onModuleInformationReply(StandardModuleModel& module, const QByteArray& reply);
    void finishReading(int count);
    void evaluateReading();

    Device& mDevice;
    QMap<char, QByteArray> mCmParameters;
    QList<char> mRestoreCanIds;
    // Each unit's "meta.txt" as read, kept as text between the two phases of reading and after them.
    QMap<char, QByteArray> mMetaData;
    // The data points' "uiId" of each unit whose document this read took: the registry of data points is one for
    // all units, so a unit whose document repeats another unit's id is refused.
    QMap<char, QSet<int>> mDataPointUiIds;
    QHash<char, Findings> mCompositionFindings;
    QMap<char, QString> mRefusedDocuments;
    // Kept from read to read, unit by unit: only a read that gets a unit's parameters clears its mark, or a file that
    // replaces the units read.
    QSet<char> mUnitsWithoutParameters;
    // The modules still to be asked for their information; held in this thread only.
    QList<QSharedPointer<StandardModuleModel>> mModuleQueue;
};
