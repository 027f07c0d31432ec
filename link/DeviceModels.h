#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QVariantMap>
#include <QVector>

class Configuration;

// What reading and writing a configuration needs of the configuration document, the event groups and the file
// generators. The device reaches them only through this, so its request chains can be tried on their own; the
// program's layer is ConfigurationDeviceModels. Without any layer a read registers no documents and a write
// refuses to start.
class DeviceModels
{
public:
    using Modules = QVector<QSharedPointer<StandardModuleModel>>;

    virtual ~DeviceModels() = default;

    // Reading: the first phase of a document (identity, modules, data points) and the document's CAN id. False,
    // with nothing registered, for a map that is no configuration document.
    virtual bool loadDocument(const QVariantMap& document, char* canId) = 0;
    // Reading: the event groups of all documents into one list, sorted by priority and registered.
    virtual void loadEventGroups(const QList<QVariantMap>& documents) = 0;

    // Writing.
    virtual char configurationCanId(const QSharedPointer<Configuration>& configuration) const = 0;
    virtual Modules configurationModules(const QSharedPointer<Configuration>& configuration) const = 0;
    // Numbers the automation rules of the unit's vent groups and collects their timer entries.
    virtual void generateTimerEntries(const QSharedPointer<Configuration>& configuration) = 0;
    virtual QByteArray timerFile() const = 0;
    virtual void clearTimerEntries() = 0;
    virtual QByteArray mainProgram(const QSharedPointer<Configuration>& configuration) = 0;
    virtual QByteArray documentText(const QSharedPointer<Configuration>& configuration) = 0;
};
