/*
 * Ties the device's work to the program's documents, module registry and firmware store. A load
 * parses the document in a temporary Configuration, keeps its status key for refusal() and hands
 * back the unit's address; event groups come in a separate call, after the documents of all units.
 * The files of a unit are built from its parsed document, and timer entries go through one
 * generator kept across calls. The registries and the store are looked up anew on each call and
 * may be absent: queries then give an empty or negative answer and changes do nothing.
 */
#include "link/ConfigurationDeviceModels.h"

#include "link/TimerNumberCheck.h"
#include "managers/EventGroupManager.h"
#include "managers/FirmwareManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "picoc/PicoCInterpreter.h"

bool ConfigurationDeviceModels::loadDocument(const QVariantMap& document, char* canId)
{
    // Modules and data points are registered by the document itself; its groups wait until every unit's modules
    // are there, since a group can hold members of several units.
    Configuration configuration;
    configuration.loadFromMap(document);
    // Taken before the result is tested, so refusal() speaks of the latest load whether it passed
    // or failed, and the key of an earlier document cannot linger.
    mRefusal = configuration.getStatusKey();
    if (!configuration.isLoaded()) {
        return false;
    }
    // Written only after a successful load; after false the caller's variable still holds its old
    // value. Null is accepted from a caller that does not need the address.
    if (canId) {
        *canId = configuration.getCanId();
    }
    return true;
}

void ConfigurationDeviceModels::loadEventGroups(const QList<QVariantMap>& documents)
{
    QList<QSharedPointer<EventGroupModel>> groups;
    Configuration::deserializeEventGroups(documents, groups);
    registerEventGroups(groups);
}

bool ConfigurationDeviceModels::loadDocumentObject(const QJsonObject& document, const QByteArray& text, char* canId)
{
    Configuration configuration;
    // Here the call's own result decides, where loadDocument() asks isLoaded(). The status key is
    // again copied for both outcomes.
    const bool loaded = configuration.loadFromObject(document, text);
    mRefusal = configuration.getStatusKey();
    if (!loaded) {
        return false;
    }
    if (canId) {
        *canId = configuration.getCanId();
    }
    return true;
}

void ConfigurationDeviceModels::loadEventGroupTexts(const QList<QByteArray>& documents)
{
    QList<QSharedPointer<EventGroupModel>> groups;
    Configuration::deserializeEventGroupTexts(documents, groups);
    registerEventGroups(groups);
}

// Both group loaders end here. The list is sorted in place, hence the non-const reference, and the
// registry receives it in that order. Without a registry nothing is sorted or registered.
void ConfigurationDeviceModels::registerEventGroups(QList<QSharedPointer<EventGroupModel>>& groups)
{
    if (EventGroupManager* registry = EventGroupManager::instance()) {
        EventGroupManager::sortByPriority(groups);
        registry->addEventGroups(groups);
    }
}

// Zero stands for "no document": the unit pointer may be null here and in the methods below that
// take one.
char ConfigurationDeviceModels::configurationCanId(const Unit& configuration) const
{
    return configuration ? configuration->getCanId() : char(0);
}

DeviceModels::Modules ConfigurationDeviceModels::configurationModules(const Unit& configuration) const
{
    return configuration ? configuration->getModuleModels() : Modules();
}

void ConfigurationDeviceModels::generateTimerEntries(const Unit& configuration)
{
    if (configuration) {
        mTimerFileGenerator.generateForUnit(*configuration);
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

QByteArray ConfigurationDeviceModels::mainProgram(const Unit& configuration)
{
    // Without a document there is no program; the upload refuses an empty file.
    return configuration ? PicoCInterpreter::createMainProgram(configuration) : QByteArray();
}

QByteArray ConfigurationDeviceModels::documentText(const Unit& configuration)
{
    return configuration ? configuration->documentText() : QByteArray();
}

// Joins the findings of two checks into one message. "A" from the stored data and "B" from the
// timers give "A B"; when one is empty the sum is just the other, without a stray space, and when
// both are empty so is the result.
QString ConfigurationDeviceModels::writeRefusal(const QVector<Unit>& configurations)
{
    const QString stored = Configuration::writeRefusal(configurations);
    const QString timers = TimerNumberCheck::refusal(configurations);
    return stored.isEmpty() || timers.isEmpty() ? stored + timers : stored + QLatin1Char(' ') + timers;
}

bool ConfigurationDeviceModels::hasModuleRegistry() const
{
    return ModuleManager::instance() != nullptr;
}

// An absent registry gives an empty list here; hasModuleRegistry() is the way to tell that case
// apart.
DeviceModels::Modules ConfigurationDeviceModels::unitModules(char canId) const
{
    const ModuleManager* registry = ModuleManager::instance();
    return registry ? registry->getModules(canId) : Modules();
}

QSharedPointer<StandardModuleModel> ConfigurationDeviceModels::registeredModule(char canId, char moduleId) const
{
    const ModuleManager* registry = ModuleManager::instance();
    return registry ? registry->getModule(canId, moduleId) : QSharedPointer<StandardModuleModel>();
}

void ConfigurationDeviceModels::addModulesFromParameters(char canId, char canIdsCount, const QVariantMap& parameters)
{
    if (ModuleManager* registry = ModuleManager::instance()) {
        registry->addModules(canId, ModuleManager::createModulesFromCmParams(canId, canIdsCount, parameters));
    }
}

void ConfigurationDeviceModels::createModule(
    char canId, char canIdsCount, char moduleId, StandardModuleModel::ModuleType type, int index)
{
    if (ModuleManager* registry = ModuleManager::instance()) {
        registry->createModule(canId, canIdsCount, moduleId, type, index);
    }
}

// -1 says that there was no registry to remove from; otherwise the registry's own result is passed
// on.
int ConfigurationDeviceModels::removeModule(char canId, char moduleId)
{
    ModuleManager* registry = ModuleManager::instance();
    return registry ? registry->removeModule(canId, moduleId) : -1;
}

void ConfigurationDeviceModels::stopLiveData()
{
    if (ModuleManager* registry = ModuleManager::instance()) {
        registry->stopLiveData();
    }
}

// The result says whether there is a firmware store, not whether images were found: with a store
// it is true even when both images are empty, so a caller has to look at their sizes. Without a
// store the output arguments stay untouched.
bool ConfigurationDeviceModels::firmwareImages(
    StandardModuleModel::ModuleType type, QByteArray* program, QByteArray* eeprom) const
{
    const FirmwareManager* store = FirmwareManager::instance();
    if (!store) {
        return false;
    }
    // Shortens an image to the length the store gives for its kind, but never beyond what is
    // there: 1000 stored bytes with a length of 800 give 800, with a length of 1200 all 1000.
    const auto cut = [store](FirmwareManager::Type kind) {
        const QByteArray image = store->getFirmwareImage(kind);
        return image.left(std::min(image.size(), store->getFirmwareLength(kind)));
    };
    QByteArray programImage;
    QByteArray eepromImage;
    // The control module's flash image is handed over uncut, and its EEPROM image stays empty.
    if (type == StandardModuleModel::CM) {
        programImage = store->getFirmwareImage(FirmwareManager::KLV5200_CM_FLASH);
    } else {
        // The control module's kind stands for "none" in the answer for other module types.
        FirmwareManager::Type flashKind = FirmwareManager::KLV5200_CM_FLASH;
        FirmwareManager::Type eepKind = FirmwareManager::KLV5200_CM_FLASH;
        // Both kinds are preset to that value, so one the store does not set is skipped below and
        // its image stays empty.
        store->getFirmwareTypes(type, flashKind, eepKind);
        if (flashKind != FirmwareManager::KLV5200_CM_FLASH) {
            programImage = cut(flashKind);
        }
        if (eepKind != FirmwareManager::KLV5200_CM_FLASH) {
            eepromImage = cut(eepKind);
        }
    }
    if (program) {
        *program = programImage;
    }
    if (eeprom) {
        *eeprom = eepromImage;
    }
    return true;
}

// Either pointer may be null. Without a store neither text is written.
bool ConfigurationDeviceModels::availableFirmware(
    StandardModuleModel::ModuleType type, QString* version, QString* date) const
{
    const FirmwareManager* store = FirmwareManager::instance();
    if (!store) {
        return false;
    }
    if (version) {
        *version = store->getFirmwareVersion(type);
    }
    if (date) {
        *date = store->getFirmwareDate(type);
    }
    return true;
}
