#include "link/ConfigurationDeviceModels.h"

#include "managers/EventGroupManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/Vent.h"
#include "picoc/PicoCInterpreter.h"

bool ConfigurationDeviceModels::loadDocument(const QVariantMap& document, char* canId)
{
    // Modules and data points are registered by the document itself; its groups wait until every unit's modules
    // are there, since a group can hold members of several units.
    Configuration configuration;
    configuration.loadFromMap(document);
    if (!configuration.isLoaded()) {
        return false;
    }
    if (canId) {
        *canId = configuration.getCanId();
    }
    return true;
}

void ConfigurationDeviceModels::loadEventGroups(const QList<QVariantMap>& documents)
{
    QList<QSharedPointer<EventGroupModel>> groups;
    Configuration::deserializeEventGroups(documents, groups);
    if (EventGroupManager* registry = EventGroupManager::instance()) {
        EventGroupManager::sortByPriority(groups);
        registry->addEventGroups(groups);
    }
}

char ConfigurationDeviceModels::configurationCanId(const QSharedPointer<Configuration>& configuration) const
{
    return configuration ? configuration->getCanId() : char(0);
}

DeviceModels::Modules ConfigurationDeviceModels::configurationModules(
    const QSharedPointer<Configuration>& configuration) const
{
    return configuration ? configuration->getModuleModels() : Modules();
}

void ConfigurationDeviceModels::generateTimerEntries(const QSharedPointer<Configuration>& configuration)
{
    if (!configuration) {
        return;
    }
    for (const QSharedPointer<EventGroupModel>& group : configuration->getEventGroupModels()) {
        if (group && group->getType() == EventGroupModel::VENT) {
            mTimerFileGenerator.generate(dynamic_cast<Vent*>(group.data()));
        }
    }
}

QByteArray ConfigurationDeviceModels::timerFile() const
{
    return mTimerFileGenerator.toJson();
}

void ConfigurationDeviceModels::clearTimerEntries()
{
    mTimerFileGenerator.clear();
}

QByteArray ConfigurationDeviceModels::mainProgram(const QSharedPointer<Configuration>& configuration)
{
    // Without a document there is no program; the upload refuses an empty file.
    return configuration ? PicoCInterpreter::createMainProgram(configuration) : QByteArray();
}

QByteArray ConfigurationDeviceModels::documentText(const QSharedPointer<Configuration>& configuration)
{
    return configuration ? configuration->documentText() : QByteArray();
}
