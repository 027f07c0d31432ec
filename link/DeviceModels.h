#pragma once

#include "StandardModuleModel.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class Configuration;

// What reading and writing a configuration needs of the module registry, the event groups, the configuration
// document and the file builders. The device talks to them only through this, so its request chains can run
// against registries that are not there (a device without managers reads and writes nothing of them) and so
// the chains can be tried in isolation.
class DeviceModels
{
public:
    using Modules = QVector<QSharedPointer<StandardModuleModel>>;

    virtual ~DeviceModels() = default;

    // Reading.
    virtual bool hasModuleRegistry() const = 0;
    virtual Modules createModulesFromCmParams(char canId, char canIdsCount, const QVariantMap& cmParams) = 0;
    virtual void addModules(char canId, const Modules& modules) = 0;
    virtual Modules getModules(char canId) const = 0;
    virtual QVector<int> getModuleTypesFromCmParams(const QVariantMap& cmParams) const = 0;
    virtual void createModule(char canId, char canIdsCount, char moduleId, StandardModuleModel::ModuleType type,
                              int index) = 0;
    virtual int removeModule(char canId, char moduleId) = 0;
    // First phase of reading a document (identity, modules, data points); returns the document's CAN id.
    virtual char loadDocument(const QVariantMap& document) = 0;
    // Second phase: the event groups of all documents into one list, sorted by priority and registered.
    virtual void loadEventGroups(const QList<QVariantMap>& documents) = 0;
    // The maintenance date word of the parameter file as a date and time.
    virtual QDateTime unpackDate(int packedDateTime) const = 0;
    // The program's own firmware of a module type; empty without a firmware store.
    virtual bool hasFirmwareStore() const = 0;
    virtual QString firmwareVersion(StandardModuleModel::ModuleType type) const = 0;
    virtual QString firmwareDate(StandardModuleModel::ModuleType type) const = 0;

    // Writing.
    virtual void stopLiveData() = 0;
    virtual char configurationCanId(const QSharedPointer<Configuration>& configuration) const = 0;
    virtual Modules configurationModules(const QSharedPointer<Configuration>& configuration) const = 0;
    // (parameter number, value) of every item a module forwards to its module, in ascending item order.
    virtual QList<QPair<int, int>> moduleParameters(const QSharedPointer<StandardModuleModel>& module) const = 0;
    // Numbers the automation rules of the unit's vent groups and collects their timer entries.
    virtual void generateTimerEntries(const QSharedPointer<Configuration>& configuration) = 0;
    virtual QByteArray timerFile() const = 0;
    virtual void clearTimerEntries() = 0;
    virtual QByteArray cmParamsFile(const Modules& modules, char canId, char canIdsCount, char dataPointCanId) = 0;
    virtual QByteArray mainProgram(const QSharedPointer<Configuration>& configuration) = 0;
    virtual QByteArray documentText(const QSharedPointer<Configuration>& configuration) = 0;
};
