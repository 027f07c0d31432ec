// What the views ask and the small actions they start, and the routines the flows share: the units' current
// configurations, default configurations, the CAN-address change, the deletion of a virtual unit, the delayed
// live-data restart, the password check and the announcement of units and groups to the views.
#include "plugin/Configurator.h"
#include "plugin/ConfiguratorTimings.h"
#include "plugin/UnitRequestTable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRandomGenerator64>
#include <QSet>
#include <QTimer>
#include <algorithm>

#include "base/FileManager.h"
#include "base/ThreadHandBack.h"
#include "base/TvEvents.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "managers/UnitComposition.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/SensorActuatorCommon.h"
#include "plugin/SavedConfigurationFile.h"

// ---- queries for QML -------------------------------------------------------------------------------------------

QString Configurator::getLastFilePath()
{
    return FileManager::lastFolder();
}

void Configurator::getReportMetaData()
{
    // The main view asks whenever its units were read, also when a read was refused because another request holds
    // the unit: the cover data then stay as they are rather than go out beside that request.
    if (!device || !device->hasConnection() || device->isBusy()) {
        qWarning() << "report cover data not read: no unit, or another request runs on it";
        return;
    }
    // Nothing is read from a unit whose password was not entered (the read that ends a read refused for the lock
    // among them); the main view asks again when the read after the password has run.
    if (passwords.isLocked()) {
        qWarning() << "report cover data not read: a unit is locked by a password that was not entered";
        return;
    }
    // Nor from a unit found while the views hold another installation's edits: its texts would go on their cover.
    if (foundUnitWaitsForRead) {
        qWarning() << "report cover data not read: the unit found waits to be read";
        return;
    }
    device->readReportMetaData(getCanIdsCount() > 1 ? 1 : 0);
}

void Configurator::getModulesForOverview(int canId)
{
    QVariantList modules;
    QVariantList uiIds;
    QVariantList moduleIds;
    if (ModuleManager* manager = ModuleManager::instance()) {
        const char unit = static_cast<char>(canId);
        modules = manager->getModuleTypesPerCanId().value(unit);
        uiIds = manager->getModuleUiIdsPerCanId().value(unit);
        // The tiles take each module's own id: its place in the unit's list says nothing of it.
        moduleIds = UnitComposition::moduleIds(UnitComposition::fromModules(manager->getModules(unit)));
    }
    emit createModulesInViewLicenseView(modules, uiIds, canId, moduleIds);
}

QString Configurator::getControlUnitName(int canId)
{
    ModuleManager* manager = ModuleManager::instance();
    if (!manager) {
        return QString();
    }
    const QSharedPointer<ModuleController> controller
        = manager->getModuleController(static_cast<char>(canId), static_cast<char>(StandardModuleModel::MM));
    return controller ? ModuleController::shownControlUnitName(controller->getModel()->getModuleName()) : QString();
}

bool Configurator::containsModuleOfType(int canId, StandardModuleModel::ModuleType modType)
{
    ModuleManager* manager = ModuleManager::instance();
    return manager && manager->containsModuleOfType(static_cast<char>(canId), modType);
}

bool Configurator::getIsConnectionTCP()
{
    return device && device->getConnectionType() == 1;
}

namespace {

// The module of a view's ids through its controller; null without a registry or such a module.
QSharedPointer<StandardModuleModel> moduleOfView(int canId, int modId)
{
    ModuleManager* manager = ModuleManager::instance();
    const QSharedPointer<ModuleController> controller
        = manager ? manager->getModuleController(static_cast<char>(canId), static_cast<char>(modId)) : nullptr;
    return controller ? controller->getModel() : QSharedPointer<StandardModuleModel>();
}

} // namespace

void Configurator::getStoredLiveDataForViewLicenseView(int modId, int canId)
{
    const QSharedPointer<StandardModuleModel> model = moduleOfView(canId, modId);
    if (!model) {
        return;
    }
    const QVariantMap stored = model->getStoredLiveData();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        emit updateGeneralInfo(it.key(), it.value(), modId, model->getType(), canId);
    }
}

void Configurator::storeLiveDataForViewLicenseView(QVariant type, QVariant status, int modId, int canId)
{
    if (const QSharedPointer<StandardModuleModel> model = moduleOfView(canId, modId)) {
        model->storeLiveData(type.toString(), status);
    }
}

void Configurator::triggerAction(int canId, int moduleId, int action)
{
    if (virtualPluginStarted || refusedByUnitRequestTable(UnitRequestTable::TriggerAction, QVariant())) {
        return;
    }
    // Like wink: the request leaves from the device's own thread and the view goes on at once.
    ThreadHandOff::post(device, [target = QPointer<Device>(device), canId, moduleId, action]() {
        if (target) {
            target->triggerAction(static_cast<char>(canId), static_cast<char>(moduleId), action);
        }
    });
}

void Configurator::triggerSensor(int canId, int moduleId, SensorActuator::Type sensorType)
{
    if (virtualPluginStarted || refusedByUnitRequestTable(UnitRequestTable::TriggerSensor, QVariant())) {
        return;
    }
    device->triggerSensor(static_cast<char>(canId), static_cast<char>(moduleId), sensorType);
}

void Configurator::getControlUnitInUse(int uiId, EventGroupModel::Type groupType)
{
    EventGroupManager* groups = EventGroupManager::instance();
    ModuleManager* modules = ModuleManager::instance();
    if (!groups || !modules) {
        return;
    }
    const QList<char> canIds = modules->getModuleTypesPerCanId().keys();
    for (const QSharedPointer<EventGroupController>& controller : groups->getEventGroupControllersOfType(groupType)) {
        if (controller->getUiId() != uiId) {
            continue;
        }
        for (char canId : canIds) {
            controller->checkControlUnitUsage(canId);
        }
    }
}

// ---- actions for QML -----------------------------------------------------------------------------------------

void Configurator::updateFirmware(char canId, char modId)
{
    ModuleManager* manager = ModuleManager::instance();
    if (!manager) {
        return;
    }
    const QSharedPointer<ModuleController> controller = manager->getModuleController(canId, modId);
    if (!controller) {
        return;
    }
    const QSharedPointer<StandardModuleModel> model = controller->getModel();
    emit updateFWVersion(canId, modId, StandardModuleModel::FIRMWARE_VERSION,
        model->getConfigItem(StandardModuleModel::FIRMWARE_VERSION).toString());
    emit updateFWVersion(canId, modId, StandardModuleModel::AVAILABLE_FIRMWARE_VERSION,
        model->getConfigItem(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION).toString());
}

void Configurator::wink(int canId, int moduleId)
{
    if (virtualPluginStarted || refusedByUnitRequestTable(UnitRequestTable::Wink, QVariant())) {
        return;
    }
    // The device's requests leave from its own thread; the call is handed over and returns at once.
    ThreadHandOff::post(device, [target = QPointer<Device>(device), canId, moduleId]() {
        if (target) {
            target->wink(static_cast<char>(canId), static_cast<char>(moduleId));
        }
    });
}

void Configurator::changeControlUnitName(int canId, QString newName)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return;
    }
    if (QSharedPointer<StandardModuleModel> unit
        = modules->getModule(static_cast<char>(canId), static_cast<char>(StandardModuleModel::MM))) {
        unit->setConfigItem(StandardModuleModel::NAME, newName, true);
    }
    EventGroupManager* groups = EventGroupManager::instance();
    if (!groups) {
        return;
    }
    const QList<char> canIds = modules->getModuleTypesPerCanId().keys();
    const auto controllers = groups->getEventGroupControllers();
    for (char unit : canIds) {
        for (const QSharedPointer<EventGroupController>& controller : controllers) {
            controller->checkControlUnitUsage(unit);
        }
    }
}

namespace {

// The groups of one unit's document, in the registry's order; units are the CAN ids of the installation.
QList<QSharedPointer<EventGroupModel>> documentGroups(
    const EventGroupManager& groups, char canId, const QList<char>& units)
{
    QList<QSharedPointer<EventGroupModel>> result;
    for (const QSharedPointer<EventGroupModel>& group : groups.getEventGroups()) {
        if (group->documentUnits(units).contains(canId)) {
            result.append(group);
        }
    }
    return result;
}

} // namespace

// ---- configurations ------------------------------------------------------------------------------------------

QVector<QSharedPointer<Configuration>> Configurator::getCurrentConfigurations(char canId)
{
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#GetCurrentConfiguration"));
    const QVector<QSharedPointer<Configuration>> result = currentConfigurations(canId);
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#GotCurrentConfiguration"));
    return result;
}

QVector<QSharedPointer<Configuration>> Configurator::currentConfigurations(char canId) const
{
    QVector<QSharedPointer<Configuration>> result;
    ModuleManager* modules = ModuleManager::instance();
    EventGroupManager* groups = EventGroupManager::instance();
    DataPointManager* dataPoints = DataPointManager::instance();
    if (modules && groups && dataPoints) {
        const auto all = modules->getAllModules();
        for (auto unit = all.cbegin(); unit != all.cend(); ++unit) {
            if (canId != 31 && unit.key() != canId) {
                continue;
            }
            result.append(QSharedPointer<Configuration>::create(unit.value(),
                documentGroups(*groups, unit.key(), all.keys()), dataPoints->getDataPointsOfCanId(unit.key())));
        }
    }
    return result;
}

char Configurator::getCanIdsCount() const
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return 0;
    }
    const auto all = modules->getAllModules();
    for (auto unit = all.cbegin(); unit != all.cend(); ++unit) {
        for (const QSharedPointer<StandardModuleModel>& model : unit.value()) {
            if (model->getType() == StandardModuleModel::MM) {
                return model->getUnitCount();
            }
        }
    }
    return 0;
}

QSharedPointer<Configuration> Configurator::createDefaultConfiguration(char canId, char canIdsCount, bool zeroIds)
{
    QVector<QSharedPointer<StandardModuleModel>> fresh;
    if (ModuleManager* modules = ModuleManager::instance()) {
        for (const QSharedPointer<StandardModuleModel>& model : modules->getModules(canId)) {
            fresh.append(StandardModuleModel::createModule(
                model->getType(), QString(), model->getModuleId(), zeroIds ? 0 : canId, zeroIds ? 0 : canIdsCount));
        }
    }
    return QSharedPointer<Configuration>::create(
        fresh, Configuration::createDefaultEventGroups(fresh), QVector<QSharedPointer<DataPointContainerModel>>());
}

bool Configurator::checkModuleComposition(char canId, char canIdsCount)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules || !device) {
        return false;
    }
    const auto models = modules->getModules(canId);
    char paramsCanId = canId;
    if (device->isRestoringSingleUnit()) {
        paramsCanId = 0;
    } else if (operationCanId <= 31) {
        paramsCanId = static_cast<char>(operationCanId);
    }
    const QVector<int> types = ModuleManager::getModuleTypesFromCmParams(device->getCmParameters(paramsCanId));
    return device->checkModuleCompositionFrom(canId, canIdsCount, models, types).isEmpty();
}

QVariantList Configurator::toVariantList(QList<int> values)
{
    QVariantList result;
    for (int value : values) {
        result.append(value);
    }
    return result;
}

void Configurator::setOperationCanId(int canId, int canIdsCount)
{
    operationCanId = canId;
    operationCanIdsCount = canIdsCount;
}

void Configurator::changeCanId()
{
    addressStepReads = false;
    // The commissioning tool writes the unit it holds under its new address: with none held (its read failed) it would
    // write defaults or the control module alone over the unit.
    if (isVks && refusedWithNoUnitHeld(TvEvents::USER_PRESSED_SAVE_CAN_ADDRESSES)) {
        return;
    }
    const char canId = static_cast<char>(operationCanId);
    const char count = static_cast<char>(operationCanIdsCount);
    if (holdsImportedConfiguration && (holdImportedInstallation(canId, count) || moveHeldUnit(canId, count))) {
        // The configuration imported from a file is what the unit should keep: only its addresses change.
        device->saveConfiguration(getCurrentConfigurations(canId), count);
        return;
    }
    // The unit's modules come from its parameters alone: what the registry still holds under the new address (the
    // unit that had it before) must not join them, or the unit's document would name a module twice. The commissioning
    // tool's lone unit is the exception: it keeps the address 0 it was read under, the device builds nothing for it,
    // and the modules just read are its own; without them its parameters and document would keep the control module
    // alone.
    const bool keepsReadUnit = isVks && (canId == 0 || count == 0);
    ModuleManager* modules = ModuleManager::instance();
    if (modules && !keepsReadUnit) {
        modules->clear();
    }
    device->createModulesFromList(canId, count);
    const QSharedPointer<Configuration> config = createDefaultConfiguration(canId, count, false);
    if (modules) {
        modules->clear();
        modules->addModules(canId, config->getModuleModels());
    }
    device->saveConfiguration({ config }, count);
}

bool Configurator::moveHeldUnit(char canId, char canIdsCount)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return false;
    }
    const QHash<char, ModuleManager::ModuleVector> units = modules->getAllModules();
    if (units.size() != 1) {
        return false;
    }
    const QSharedPointer<ModuleController> controller
        = modules->getModuleController(units.constBegin().key(), static_cast<char>(StandardModuleModel::MM));
    if (!controller) {
        return false;
    }
    // Setting the address moves the unit's modules, sensors, actuators and data points along with it.
    controller->getModel()->setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, int(canId), false);
    modules->setCanIdsCount(canIdsCount);
    return true;
}

bool Configurator::holdImportedInstallation(char canId, char canIdsCount)
{
    // The unit was read back alone, and its groups lost their members on the installation's other units, which were
    // not read. What it is written with is the file's part for it in the file's installation instead, where those
    // members stand on their units; used by every write of the unit after its import (its CAN-address save and its
    // final save), and it lasts until the unit is read again after the write's restart.
    // A read of the unit that failed left it unknown: the file does not stand in for it.
    ModuleManager* modules = ModuleManager::instance();
    const QList<int> fileUnits = SavedConfigurationFile::unitIds(loadedFileMap);
    if (!modules || modules->getAllModules().isEmpty() || !fileUnits.contains(importedFileUnit)) {
        return false;
    }
    // What the tool set on the unit it read stays: its power module's settings.
    const QList<StandardModuleModel::ConfigItems> ownItems { StandardModuleModel::PM_PME_COUNT,
        StandardModuleModel::PM_BATTERY_TYPE };
    QVariantList ownValues;
    // The unit as read, or as an earlier hold of this import put it at its address.
    const QList<char> read = modules->getAllModules().keys();
    if (const auto powerModule = modules->getModule(read.size() == 1 ? read.first() : canId, 65)) {
        for (StandardModuleModel::ConfigItems item : ownItems) {
            ownValues << powerModule->getConfigItem(item);
        }
    }
    // A unit given another address than the file's unit it was imported from takes that address, when the file holds
    // no unit there: the file's unit at it would be lost with its members, so the writes are refused before this
    // (refusedWithImportedUnitAddressTaken) and nothing is held for it here.
    if (canId != importedFileUnit && fileUnits.contains(static_cast<unsigned char>(canId))) {
        return false;
    }
    loadFileInstallation(fileUnits);
    const auto controlUnit
        = modules->getModuleController(static_cast<char>(importedFileUnit), static_cast<char>(StandardModuleModel::MM));
    if (!controlUnit) {
        return false;
    }
    controlUnit->getModel()->setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, int(canId), false);
    modules->setCanIdsCount(canIdsCount);
    if (const auto powerModule = modules->getModule(canId, 65); powerModule && !ownValues.isEmpty()) {
        for (int i = 0; i < ownItems.size(); ++i) {
            powerModule->setConfigItem(ownItems.at(i), ownValues.at(i), true);
        }
    }
    return modules->getAllModules().contains(canId);
}

char Configurator::placeConnectedUnitAtItsAddress()
{
    // The commissioning tool reads the unit plugged in alone, as CAN id 0. What documents it names it by the address
    // its parameters give it in its installation, as the unit is known there and as the file loads back. A unit
    // configured from a file is documented within the file's installation, as it was written: its groups keep their
    // members on the other units, and the file taken away restores it whole. Gives the CAN id whose configurations
    // stand for the unit, 31 when that is all the registries hold.
    if (!isVks || !device) {
        return 31;
    }
    const QVariantMap parameters = device->getCmParameters(0);
    const int address = parameters.value(QStringLiteral("canadr")).toInt();
    const int count = parameters.value(QStringLiteral("canmcnt")).toInt();
    if (count < 2 || address < 1 || address > count) {
        return 31;
    }
    const char canId = static_cast<char>(address);
    if (holdsImportedConfiguration && holdImportedInstallation(canId, static_cast<char>(count))) {
        return canId;
    }
    moveHeldUnit(canId, static_cast<char>(count));
    return 31;
}

// ---- the views' units and groups -------------------------------------------------------------------------------

QList<QSharedPointer<EventGroupController>> Configurator::getGroupControllersOfType(int type) const
{
    QList<QSharedPointer<EventGroupController>> result;
    EventGroupManager* groups = EventGroupManager::instance();
    if (!groups) {
        return result;
    }
    for (const QSharedPointer<EventGroupController>& controller : groups->getEventGroupControllers()) {
        if (controller->getModel()->getType() == type) {
            result.append(controller);
        }
    }
    return result;
}

QList<char> Configurator::sortCanIds(QList<char> ids)
{
    for (int i = 0; i < ids.size(); ++i) {
        for (int j = i + 1; j < ids.size(); ++j) {
            if (static_cast<signed char>(ids.at(i)) > static_cast<signed char>(ids.at(j))) {
                ids.move(j, i);
            }
        }
    }
    return ids;
}

void Configurator::sortGroupControllersByPriority(QList<QSharedPointer<EventGroupController>>& list)
{
    for (int i = 0; i < list.size(); ++i) {
        for (int j = i + 1; j < list.size(); ++j) {
            if (list.at(i)->getModel()->getPriority() < list.at(j)->getModel()->getPriority()) {
                list.move(j, i);
            }
        }
    }
}

void Configurator::openControlUnit(char canId)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return;
    }
    for (const QSharedPointer<ModuleController>& controller : modules->getModuleControllers().value(canId)) {
        const QSharedPointer<StandardModuleModel> model = controller->getModel();
        if (model->getType() == StandardModuleModel::MM) {
            continue;
        }
        emit addNewModule(
            canId, model->getType(), controller->getUiId(), static_cast<signed char>(model->getModuleId()));
    }
}

void Configurator::pushControlUnit(char canId, bool isVirtual, bool isMissing, char canIdsCount)
{
    ModuleManager* modules = ModuleManager::instance();
    const QSharedPointer<ModuleController> controller = modules
        ? modules->getModuleController(canId, static_cast<char>(StandardModuleModel::MM))
        : QSharedPointer<ModuleController>();
    if (!controller) {
        emit initializeControlUnit(canId, canIdsCount, QVariantList(), isVirtual);
        emit fillControlUnit(
            canId, 0, QStringLiteral("Lucky"), QList<int>(), isVirtual, isMissing, false, false, false);
        return;
    }
    const QSharedPointer<StandardModuleModel> model = controller->getModel();
    const char unit = model->getCanId();
    emit initializeControlUnit(unit, model->getUnitCount(), modules->getModuleTypesPerCanId().value(canId), isVirtual);
    emit fillControlUnit(unit, controller->getUiId(), ModuleController::shownControlUnitName(model->getModuleName()),
        modules->getImkIds(canId), isVirtual, isMissing, modules->containsModuleOfType(canId, StandardModuleModel::WM),
        modules->containsModuleOfType(canId, StandardModuleModel::IMK),
        modules->containsModuleOfType(canId, StandardModuleModel::IDM));
}

namespace {

QVariantList groupParameters(const QSharedPointer<EventGroupModel>& model)
{
    switch (model->getType()) {
    case EventGroupModel::SHEV:
        if (auto* shev = dynamic_cast<Shev*>(model.data())) {
            return { QString(), shev->canActivateShev(), shev->canResetShev(), shev->isDirectionInverted(),
                shev->isCloseWhenReset(), shev->getOpenDelay(), shev->getCloseDelay() };
        }
        break;
    case EventGroupModel::VENT:
        if (auto* vent = dynamic_cast<Vent*>(model.data())) {
            return { QString(), vent->canOpenWindow(), vent->canCloseWindow(), vent->getOpenDelay(),
                vent->getCloseDelay(), vent->isDirectionInverted() };
        }
        break;
    case EventGroupModel::WEATHER:
        if (auto* weather = dynamic_cast<Weather*>(model.data())) {
            return { weather->isDirectionInverted() };
        }
        break;
    case EventGroupModel::NOTIFICATION:
        if (auto* notification = dynamic_cast<Notification*>(model.data())) {
            return { QString(), notification->getDelay() };
        }
        break;
    default:
        break;
    }
    return {};
}

} // namespace

void Configurator::pushEventGroups(EventGroupModel::Type type)
{
    ModuleManager* modules = ModuleManager::instance();
    const QList<char> canIds = sortCanIds(modules ? modules->getModuleTypesPerCanId().keys() : QList<char>());
    QList<QSharedPointer<EventGroupController>> groups = getGroupControllersOfType(type);
    sortGroupControllersByPriority(groups);
    for (const QSharedPointer<EventGroupController>& controller : groups) {
        const QSharedPointer<EventGroupModel> model = controller->getModel();
        emit addNewEventGroup(model->getType(), controller->getUiId(), model->getAllInvolvedCanIdsAsList(), false,
            model->getName(), model->getPriority(), groupParameters(model));
        for (char canId : canIds) {
            controller->checkControlUnitUsage(canId);
        }
    }
}

// ---- virtual units, live data, password ------------------------------------------------------------------------

void Configurator::deleteVirtualControlUnit(char canId)
{
    // The registries belong to the GUI thread: the removal runs there, whoever asked for it.
    if (ThreadHandBack::toOwnThread(this, [this, canId]() { deleteVirtualControlUnit(canId); })) {
        return;
    }
    EventGroupManager* groups = EventGroupManager::instance();
    if (groups) {
        for (int uiId : groups->removeControlUnitFromGroups(canId)) {
            emit groupNeedsToBeDeleted(uiId);
        }
    } else {
        qCritical() << "eventgroup manager is null";
    }
    if (DataPointManager* dataPoints = DataPointManager::instance()) {
        for (const QSharedPointer<DataPointContainerModel>& container : dataPoints->getDataPointsOfCanId(canId)) {
            if (groups) {
                groups->removeDataPointFromAllGroups(container->getUiId());
            }
            dataPoints->removeContainer(container->getUiId());
        }
    } else {
        qCritical() << "datapoint manager is null";
    }
    if (ModuleManager* modules = ModuleManager::instance()) {
        modules->removeControlUnit(canId, 0, true);
        emit controlUnitMaxReached(false);
        emit deleteControlUnit(canId);
        emit groupsLoaded();
        if (groups) {
            const QList<char> canIds = modules->getModuleTypesPerCanId().keys();
            for (const QSharedPointer<EventGroupController>& controller : groups->getEventGroupControllers()) {
                for (char unit : canIds) {
                    controller->checkControlUnitUsage(unit);
                }
            }
        }
    } else {
        qCritical() << "module manager is null";
    }
    if (ConfigurationCheckService* checks = ConfigurationCheckService::instance()) {
        checks->clear();
    }
}

void Configurator::restartLiveData(QVariant value)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return;
    }
    modules->stopLiveData();
    // The unit found during the pause waits for its read: it is not the unit the views show.
    if (foundUnitWaitsForRead) {
        return;
    }
    // The polls go beside no other request: a unit that runs one is asked again after the same pause.
    if (device && device->isBusy()) {
        QTimer::singleShot(
            ConfiguratorTimings::current().liveDataRestartDelayMs, this, [this, value]() { restartLiveData(value); });
        return;
    }
    const QVariantList list = value.toList();
    const int canId = list.value(0).toInt();
    const int moduleId = list.value(1).toInt();
    if (canId == 31 && moduleId == 67 && viewPluginStarted) {
        modules->startLiveData();
    } else if (canId != 31 && moduleId != 67) {
        modules->startLiveDataOfModule(static_cast<char>(canId), static_cast<char>(moduleId));
    } else {
        qCritical() << "something with starting live data went wrong";
    }
}

void Configurator::checkPassword(QString input)
{
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#CheckPassword"));
    const bool isCorrect = passwords.check(input);
    emit passwordChecked(isCorrect);
    emit passwordLockChanged(passwords.isLocked());
    if (isCorrect && pendingReload == PendingReload::AfterPassword) {
        startReload();
    }
}

bool Configurator::isLockedByPassword() const
{
    return passwords.isLocked();
}
