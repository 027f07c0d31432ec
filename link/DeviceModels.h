#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QVariantMap>
#include <QVector>

class Configuration;

// What the device needs of the configuration document, the event groups, the file generators, the module registry
// and the firmware store. The device reaches them only through this, so its request chains can be tried on their
// own; the program's layer is ConfigurationDeviceModels. Without any layer a read registers nothing and a write
// refuses to start.
class DeviceModels
{
public:
    using Modules = QVector<QSharedPointer<StandardModuleModel>>;
    // One unit's configuration as the device holds it while it writes or collects live data: the device only hands
    // it back to this layer. A layer that builds no documents can use empty configurations as handles and tell
    // them apart by identity.
    using Unit = QSharedPointer<Configuration>;

    virtual ~DeviceModels() = default;

    // Reading: the first phase of a document (identity, modules, data points) and the document's CAN id. False,
    // with nothing registered, for a map that is no configuration document.
    virtual bool loadDocument(const QVariantMap& document, char* canId) = 0;
    // Reading: the event groups of all documents into one list, sorted by priority and registered.
    virtual void loadEventGroups(const QList<QVariantMap>& documents) = 0;
    // The same two steps as the device takes them: the first from the parsed document, the second from the texts of
    // the documents read in the first (an empty text for a unit without one), so that no unit's map is held between
    // the two. By default both read the map forms through the two above; a layer can read only what it needs.
    // text is the bytes the document was parsed from.
    virtual bool loadDocumentObject(const QJsonObject& document, const QByteArray& text, char* canId);
    virtual void loadEventGroupTexts(const QList<QByteArray>& documents);
    // Why the last document this layer refused was refused, as an untranslated status key of the context
    // "Configuration"; empty when it does not say.
    virtual QString refusal() const { return QString(); }

    // Writing.
    virtual char configurationCanId(const Unit& configuration) const = 0;
    virtual Modules configurationModules(const Unit& configuration) const = 0;
    // Numbers the automation rules of the unit's vent groups and collects their timer entries.
    virtual void generateTimerEntries(const Unit& configuration) = 0;
    virtual QByteArray timerFile() const = 0;
    virtual void clearTimerEntries() = 0;
    virtual QByteArray mainProgram(const Unit& configuration) = 0;
    virtual QByteArray documentText(const Unit& configuration) = 0;
    // Why the units cannot be written as they are, as a translated text; empty when they can. A write that gets
    // a reason stops before its first request.
    virtual QString writeRefusal(const QVector<Unit>& /*configurations*/) { return QString(); }

    // The module registry. Without one a read creates no modules and asks none for its information.
    virtual bool hasModuleRegistry() const = 0;
    virtual Modules unitModules(char canId) const = 0;
    virtual QSharedPointer<StandardModuleModel> registeredModule(char canId, char moduleId) const = 0;
    // The modules a unit's control-module parameters list, registered for that unit.
    virtual void addModulesFromParameters(char canId, char canIdsCount, const QVariantMap& parameters) = 0;
    virtual void createModule(
        char canId, char canIdsCount, char moduleId, StandardModuleModel::ModuleType type, int index)
        = 0;
    // The position the module had in its unit's list, -1 when there was none.
    virtual int removeModule(char canId, char moduleId) = 0;
    virtual void stopLiveData() = 0;

    // The firmware store: the program and EEPROM images for a module type (each cut to its stated length; empty
    // where the type has none), and the version and date of the firmware it holds. False without a store.
    virtual bool firmwareImages(
        StandardModuleModel::ModuleType type, QByteArray* program, QByteArray* eeprom) const = 0;
    virtual bool availableFirmware(StandardModuleModel::ModuleType type, QString* version, QString* date) const = 0;
};
