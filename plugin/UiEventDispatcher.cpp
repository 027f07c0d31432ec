#include "plugin/UiEventDispatcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "base/TvEvents.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "plugin/Configurator.h"
#include "plugin/ConfiguratorTimings.h"
#include "plugin/UiEventValues.h"
#include "plugin/UnitRequestTable.h"

namespace {

using E = TvEvents::UiEvents;
using namespace UiEventValues;

} // namespace

UiEventDispatcher::UiEventDispatcher(Configurator* configurator)
    : configurator(configurator)
{
}

void UiEventDispatcher::dispatch(int tvEvent, const QVariant& value)
{
    if (tvEvent < 0 || tvEvent > E::USER_PRESSED_SET_MODULE_VALUE) {
        return;
    }
    // Every request that reaches a unit passes its rule first; the cases below hold no guard of their own.
    if (configurator->refusedByUnitRequestTable(tvEvent, value)) {
        return;
    }
    const int refusedBefore = refusals();
    dispatchViews(tvEvent, value) || dispatchGroups(tvEvent, value) || dispatchModules(tvEvent, value)
        || dispatchUnits(tvEvent, value) || dispatchFiles(tvEvent, value) || dispatchReport(tvEvent, value)
        || dispatchSettings(tvEvent, value) || dispatchBackupsAndFirmware(tvEvent, value);
    // A request on a unit whose value was refused reached no unit, but its views wait for its end all the same.
    if (refusals() != refusedBefore && UnitRequestTable::find(tvEvent)) {
        configurator->endRefusedRequest(tvEvent, status("#RequestValuesIncomplete"));
    }
}

bool UiEventDispatcher::dispatchViews(int tvEvent, const QVariant& value)
{
    Configurator* c = configurator;
    Device* device = c->device;
    switch (tvEvent) {
    case E::INJECT_VIEW:
        if (!scalar(tvEvent, value)) {
            return true;
        }
        c->isViewLicenseView = value.toBool();
        emit c->injectUiElement(c->isViewLicenseView
                ? c->variantViewOrFrame(QStringLiteral("qrc:/Assets/Plugins/ViewLicence/ViewLicenseCentralView.qml"))
                : QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/ConfiguratorView.qml"),
            false, c->product);
        return true;
    case E::USER_PRESSED_RESTART:
        device->restartIfConnected();
        return true;
    case E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE:
        // The registries are emptied for the read only once the unit takes it.
        emit c->newStatusMessage(status("#StartLoadConfigFromUnit"));
        emit c->updateControlUnitStatus(31, MetaModule::LOADING);
        device->stopMonitoring();
        c->resetManagerInstances();
        device->loadConfiguration();
        return true;
    case E::USER_PRESSED_FACTORY_RESET:
        emit c->newStatusMessage(status("#ResetConfigurationFromUnit"));
        emit c->updateControlUnitStatus(0, MetaModule::SAVING);
        emit c->newStatusMessage(status("#loadConnectedControlUnitModules"));
        c->initialLoading = true;
        device->setIsFactoryReset(true);
        device->setIsVks(c->isVks);
        device->clearCmParameters();
        device->clearPendingCanIds();
        device->getModuleParameter(0);
        return true;
    case E::USER_PRESSED_SAVE_CAN_ADDRESSES: {
        QVariantList list;
        if (!strictList(tvEvent, value, 2, list)
            || c->refusedWithImportedUnitAddressTaken(tvEvent, list.at(0).toInt())) {
            return true;
        }
        emit c->updateControlUnitStatus(31, MetaModule::SAVING);
        c->setOperationCanId(list.at(0).toInt(), list.at(1).toInt());
        c->addressStepReads = true;
        device->clearCmParameters();
        device->setIsChangingCanId(true);
        device->clearPendingCanIds();
        device->getModuleParameter(0);
        return true;
    }
    case E::RESTART_LIVEDATA_UPDATER:
        // Not in the request table, as it may start nothing; a unit found that waits for its read gets no poll.
        if (c->refusedWhileFoundUnitWaits(tvEvent)) {
            return true;
        }
        if (device) {
            device->stopMonitoring();
        }
        QTimer::singleShot(
            ConfiguratorTimings::current().liveDataRestartDelayMs, c, [c, value]() { c->restartLiveData(value); });
        return true;
    case E::STOP_LIVEDATA_UPDATER:
        if (device) {
            device->startMonitoring();
        }
        if (ModuleManager* modules = ModuleManager::instance()) {
            modules->stopLiveData();
        }
        return true;
    case E::CLOSE_ALL_GROUPS:
        emit c->closeLiveDataBox();
        emit c->closeGroups();
        return true;
    case E::START_SEARCHING:
        // A unit that is linked and free is probed now, as the wiring probes a newly linked one: only the probe's
        // answer announces the unit (foundControlUnit with its CAN ids), which the commissioning tool's pages wait for.
        // A read of its parameters would announce nothing.
        c->searchRequested = false;
        device->clearCmParameters();
        c->identifyInstallation();
        return true;
    case E::DISCONNECT:
        c->initialLoading = true;
        c->holdsImportedConfiguration = false;
        // The views leave what they showed: a unit found meanwhile waits no longer for their edits to be saved.
        c->readWaitsForUserSave = false;
        c->foundUnitWaitsForRead = false;
        return true;
    case E::USER_PRESSED_CREATE_PDF_REPORT_DIALOG:
        emit c->closeLiveDataBox();
        return true;
    case E::USER_PRESSED_SAVE:
        emit c->newStatusMessage(status("#SavingConfigurations"));
        emit c->closeLiveDataBox();
        emit c->updateControlUnitStatus(31, MetaModule::SAVING);
        device->saveConfiguration(c->getCurrentConfigurations(31), c->getCanIdsCount());
        return true;
    case E::USER_PRESSED_VKS_SAVE: {
        QVariantList list;
        // The unit count alone, or [count, true] once the user agreed to replace the groups that were not read.
        QVariant count = value;
        if (isList(value) && !strictList(tvEvent, value, 2, list)) {
            return true;
        }
        if (isList(value)) {
            count = list.at(0);
        }
        if (!scalar(tvEvent, count) || c->refusedWithImportedUnitAddressTaken(tvEvent, c->operationCanId)) {
            return true;
        }
        emit c->updateControlUnitStatus(31, MetaModule::SAVING);
        // The commissioning tool reads the unit alone, as CAN id 0; one of an installation is saved under the address
        // its CAN-address step gave it, or the save would write address 0 into its parameters and document and the
        // unit would come back from its restart without the address.
        const int units = count.toInt();
        const char address = static_cast<char>(c->operationCanId);
        if (c->isVks && c->holdsImportedConfiguration && c->operationCanId >= 0 && c->operationCanId <= units
            && c->holdImportedInstallation(address, static_cast<char>(units))) {
            // A unit configured from a file is saved with the file's part for it whole, and only that unit is written.
            device->saveConfiguration(c->getCurrentConfigurations(address), static_cast<char>(units));
            return true;
        }
        if (c->isVks && units >= 2 && c->operationCanId >= 1 && c->operationCanId <= units) {
            c->moveHeldUnit(address, static_cast<char>(units));
        }
        device->saveConfiguration(c->getCurrentConfigurations(31), static_cast<char>(units));
        return true;
    }
    case E::CHECK_PASSWORD:
        if (scalar(tvEvent, value)) {
            c->checkPassword(value.toString());
        }
        return true;
    default:
        return false;
    }
}

bool UiEventDispatcher::dispatchGroups(int tvEvent, const QVariant& value)
{
    Configurator* c = configurator;
    EventGroupManager* groups = EventGroupManager::instance();
    QVariantList list;
    switch (tvEvent) {
    case E::USER_PRESSED_SHOW_SHEV_GROUPS:
    case E::USER_PRESSED_SHOW_VENT_GROUPS:
    case E::USER_PRESSED_SHOW_WEATHER_GROUPS:
    case E::USER_PRESSED_SHOW_NOTIFICATION_GROUPS:
    case E::USER_PRESSED_SHOW_KNX_GROUPS:
        emit c->groupsLoaded();
        return true;
    case E::USER_PRESSED_DELETE_EVENTGROUP:
        if (!strictList(tvEvent, value, 2, list) || !groups) {
            return true;
        }
        emit c->disableSplash();
        groups->deleteEventGroup(
            static_cast<int>(list.at(0).toDouble()), static_cast<EventGroupModel::Type>(list.at(1).toInt()));
        return true;
    case E::USER_PRESSED_ADD_NEW_EVENTGROUP:
        if (scalar(tvEvent, value)) {
            addEventGroup(value.toInt());
        }
        return true;
    case E::USER_PRESSED_UPDATE_EVENTGROUP_PRIO:
        if (strictList(tvEvent, value, 3, list) && groups) {
            groups->moveEventGroup(
                list.at(0).toInt(), list.at(1).toInt(), static_cast<EventGroupModel::Type>(list.at(2).toInt()));
        }
        return true;
    case E::USER_PRESSED_UPDATE_EVENTGROUP_NAME:
        if (strictList(tvEvent, value, 2, list) && groups) {
            for (const QSharedPointer<EventGroupController>& controller : groups->getEventGroupControllers()) {
                if (controller->getUiId() == list.at(0).toInt()) {
                    controller->getModel()->setName(list.at(1).toString());
                }
            }
        }
        return true;
    case E::USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS_TYPE:
    case E::USER_PRESSED_DELETE_EVENTGROUPS:
        if (!scalar(tvEvent, value) || !groups) {
            return true;
        }
        groups->deleteAllEventGroupsOfType(static_cast<EventGroupModel::Type>(value.toInt()));
        if (tvEvent == E::USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS_TYPE && ModuleManager::instance()) {
            groups->loadEventGroupDefaultsOfType(
                static_cast<EventGroupModel::Type>(value.toInt()), ModuleManager::instance()->getAllModules());
        }
        return true;
    case E::USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS:
    case E::USER_PRESSED_LOAD_CONTROL_UNIT_DEFAULTS:
        if (scalar(tvEvent, value)) {
            loadDefaults(tvEvent, value.toInt());
        }
        return true;
    case E::USER_PRESSED_MATRIX_ROW:
        if (strictList(tvEvent, value, 3, list)) {
            toggleMatrixRow(list.at(0).toInt(), list.at(1).toInt(), list.at(2).toInt());
        }
        return true;
    case E::USER_PRESSED_MATRIX_COLUMN:
        if (strictList(tvEvent, value, 3, list)) {
            QVariantList types;
            if (!codeList(list.at(0), types)) {
                refuse(tvEvent, "column types are no list of type codes");
                return true;
            }
            toggleMatrixColumn(types, list.at(1).toInt(), list.at(2).toInt() != 0);
        }
        return true;
    default:
        return false;
    }
}

void UiEventDispatcher::addEventGroup(int groupType)
{
    Configurator* c = configurator;
    EventGroupManager* groups = EventGroupManager::instance();
    if (!groups) {
        emit c->groupsLoaded();
        return;
    }
    QVariantList parameter;
    switch (groupType) {
    case EventGroupModel::SHEV:
        parameter = { QString(), true, true, false, true, 0, 0 };
        break;
    case EventGroupModel::VENT:
        parameter = { QString(), true, true, 0, 0, false };
        break;
    case EventGroupModel::WEATHER:
        parameter = { false };
        break;
    case EventGroupModel::NOTIFICATION:
        parameter = { QString(), 0 };
        break;
    default:
        break;
    }
    const QSharedPointer<EventGroupController> controller
        = groups->createEventGroup(static_cast<EventGroupModel::Type>(groupType));
    if (controller) {
        emit c->addNewEventGroup(static_cast<EventGroupModel::Type>(groupType), controller->getUiId(),
            QVariantList { 0 }, true, QString(), 0, parameter);
    }
    emit c->groupsLoaded();
}

void UiEventDispatcher::loadDefaults(int tvEvent, int canId)
{
    ModuleManager* modules = ModuleManager::instance();
    EventGroupManager* groups = EventGroupManager::instance();
    if (!modules || !groups) {
        refuse(tvEvent, "no registries");
        return;
    }
    if (tvEvent == E::USER_PRESSED_LOAD_CONTROL_UNIT_DEFAULTS) {
        // The groups the defaults replace go first: the modules' defaults then find none of their inputs left unused
        // in a group, so they are never refused for one.
        if (canId == -1) {
            groups->clear();
            modules->loadAllModulesDefaults();
        } else {
            groups->deleteEventGroupsOfControlUnit(static_cast<char>(canId));
            modules->loadModulesDefaults(static_cast<char>(canId));
        }
    } else {
        groups->clear();
    }
    if (canId == -1) {
        groups->loadAllEventGroupDefaults(modules->getAllModules());
    } else {
        groups->loadEventGroupDefaults(
            static_cast<char>(canId), modules->getAllModules().value(static_cast<char>(canId)));
    }
}

bool UiEventDispatcher::dispatchModules(int tvEvent, const QVariant& value)
{
    Configurator* c = configurator;
    ModuleManager* modules = ModuleManager::instance();
    EventGroupManager* groups = EventGroupManager::instance();
    QVariantList list;
    switch (tvEvent) {
    case E::USER_PRESSED_DELETE_STROKE:
        if (!strictList(tvEvent, value, 3, list) || !modules) {
            return true;
        }
        {
            const int stroke = list.at(0).toInt();
            const char canId = static_cast<char>(list.at(1).toInt());
            const char moduleId = static_cast<char>(list.at(2).toInt());
            // The groups first: where taking the input out is refused at the bound of the units' documents, the
            // module keeps it too, and the user reads why.
            const QString refusal = groups
                ? groups->removeSensorsFromGroups(canId, moduleId,
                    static_cast<SensorActuator::Type>(SensorActuator::STROKE_INPUT_ONE - 1 + stroke),
                    EventGroupModel::NOTIFICATION)
                : QString();
            if (!refusal.isEmpty()) {
                groups->tellRefusal(refusal);
                return true;
            }
            modules->deleteStrokeSensor(canId, moduleId, stroke);
        }
        return true;
    case E::USER_PRESSED_DELETE_BLOCKING_SENSOR:
        if (strictList(tvEvent, value, 3, list) && modules && groups) {
            const char canId = static_cast<char>(list.at(0).toInt());
            const char moduleId = static_cast<char>(list.at(1).toInt());
            const auto type = list.at(2).toInt() == StandardModuleModel::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE
                ? SensorActuator::BLOCK_SENSOR_ONE
                : SensorActuator::BLOCK_SENSOR_TWO;
            // All or none; a refusal at the bound of the units' documents is told.
            groups->tellRefusal(
                groups->takeOutOfGroups(groups->sensorRemovals(canId, moduleId, type, EventGroupModel::VENT)
                    + groups->sensorRemovals(canId, moduleId, type, EventGroupModel::WEATHER)));
        }
        return true;
    case E::CHANGE_PM_SETTINGS:
        // The commissioning tool's unit is saved with this setting; with no unit held there is nothing to set.
        if (c->isVks && c->refusedWithNoUnitHeld(tvEvent)) {
            return true;
        }
        changePowerModuleSetting(value.toList());
        return true;
    case E::GET_PM_SETTINGS:
        if (modules) {
            if (const auto controller = modules->getModuleController(0, 65)) {
                for (int item : { StandardModuleModel::PM_PME_COUNT, StandardModuleModel::PM_BATTERY_TYPE }) {
                    emit c->specificDataLoaded(item, controller->pushConfigItem(item));
                }
            }
        }
        return true;
    case E::USER_PRESSED_LOAD_MODULES_DEFAULTS:
        if (scalar(tvEvent, value) && modules) {
            if (value.toInt() == -1) {
                modules->loadAllModulesDefaults();
            } else {
                modules->loadModulesDefaults(static_cast<char>(value.toInt()));
            }
        }
        return true;
    case E::USER_PRESSED_LOAD_MODULE_DEFAULTS:
        if (modules) {
            list = value.toList();
            modules->loadModuleDefaults(
                list.value(0).toInt(), static_cast<StandardModuleModel::ModuleType>(list.value(1).toInt()));
        }
        return true;
    case E::USER_PRESSED_SET_MODULE_VALUE:
        if (strictList(tvEvent, value, 5, list) && modules) {
            modules->setModuleValue(static_cast<char>(list.at(0).toInt()), list.at(1).toList(), list.at(2).toBool(),
                list.at(3).toInt(), list.at(4));
        }
        return true;
    case E::USER_PRESSED_GET_CONFIGURATION_CHECKS:
        if (ConfigurationCheckService* checks = ConfigurationCheckService::instance()) {
            checks->getConfigurationChecks();
        }
        return true;
    case E::USER_PRESSED_START_CHECKING_SERVICE:
        startChecks();
        return true;
    default:
        return false;
    }
}

void UiEventDispatcher::changePowerModuleSetting(const QVariantList& values)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return;
    }
    const int item = values.value(0).toInt();
    if (item != StandardModuleModel::PM_PME_COUNT && item != StandardModuleModel::PM_BATTERY_TYPE) {
        return;
    }
    // The commissioning tool names the unit by the address it is given, and reads it alone, as CAN id 0: the setting
    // is the power module's of the unit read.
    char canId = static_cast<char>(values.value(2).toInt());
    if (configurator->isVks) {
        const QList<char> units = modules->getAllModules().keys();
        if (units.size() == 1) {
            canId = units.first();
        }
    }
    // The power module's controller may still be on its way after a unit was created.
    QSharedPointer<ModuleController> controller;
    for (int attempt = 0; attempt < 10 && !controller; ++attempt) {
        controller = modules->getModuleController(canId, 65);
        QThread::msleep(10);
    }
    if (controller) {
        controller->getModel()->setConfigItem(
            static_cast<StandardModuleModel::ConfigItems>(item), values.value(1).toInt(), true);
    }
}

void UiEventDispatcher::startChecks()
{
    // The service asks every registry and counts each unit's timer numbers.
    if (ConfigurationCheckService* checks = ConfigurationCheckService::instance()) {
        checks->startCheckingService();
    }
}

bool UiEventDispatcher::dispatchUnits(int tvEvent, const QVariant& value)
{
    Configurator* c = configurator;
    QVariantList list;
    switch (tvEvent) {
    case E::USER_PRESSED_START_VIRTUAL_CONTROL_UNIT:
        c->resetManagerInstances();
        emit c->addNewVirtualDevice();
        return true;
    case E::USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT:
        if (!strictList(tvEvent, value, 1, list) || !isList(list.at(0)) || list.at(0).toList().isEmpty()) {
            refuse(tvEvent, "no module types");
            return true;
        }
        c->createVirtualControlUnit(list.at(0).toList(), list.value(1).toBool());
        return true;
    case E::USER_PRESSED_DELETE_VIRTUAL_CONTROL_UNIT:
        if (scalar(tvEvent, value)) {
            c->deleteVirtualControlUnit(static_cast<char>(value.toInt()));
        }
        return true;
    case E::USER_PRESSED_OPEN_UNIT:
        c->openControlUnit(static_cast<char>(value.toList().value(0).toInt()));
        startChecks();
        if (ModuleManager* modules = ModuleManager::instance()) {
            modules->stopLiveData();
        }
        emit c->selectCM();
        return true;
    case E::USER_PRESSED_CLOSE_UNIT:
        if (ModuleManager* modules = ModuleManager::instance()) {
            modules->stopLiveData();
        }
        if (c->device && !value.toBool() && !c->deviceRemovedHandled) {
            c->device->startMonitoring();
        }
        emit c->clearModules();
        return true;
    case E::USER_PRESSED_SHOW_CONTROL_UNITS:
        list = value.toList();
        if (!list.value(1).toBool()) {
            emit c->groupsLoaded();
        } else {
            c->pushControlUnits(list.value(0).toBool());
        }
        return true;
    case E::GET_MODULES_FROM_FILE:
        if (scalar(tvEvent, value)) {
            c->sendModulesFromFile(static_cast<char>(value.toInt()));
        }
        return true;
    default:
        return false;
    }
}

bool UiEventDispatcher::dispatchFiles(int tvEvent, const QVariant& value)
{
    Configurator* c = configurator;
    QVariantList list;
    QString url;
    switch (tvEvent) {
    case E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE:
        if (strictList(tvEvent, value, 2, list) && fileUrl(tvEvent, list.at(0), url)) {
            c->saveOrMoveConfigurationFile(url, list.at(1).toBool(), list.value(2).toBool());
        }
        return true;
    case E::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE:
        if (fileUrl(tvEvent, value, url)) {
            emit c->newStatusMessage(status("#LoadConfigurationFromFile"));
            // The registries are emptied only once the file was read and found sound.
            c->loadConfigurationFromFile(url, true);
        }
        return true;
    case E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG:
        if (strictList(tvEvent, value, 1, list) && fileUrl(tvEvent, list.at(0), url)) {
            emit c->newStatusMessage(status("#LoadConfigurationFromFile"));
            c->readFileForRestore(url);
        }
        return true;
    case E::USER_ACK_REMOVED_DEVICE:
        // The automatic save is gone: no later save may try to move it.
        c->savingForDeviceRemoved = false;
        c->deleteTemporaryFiles(false);
        return true;
    case E::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE:
        // The documentation page sends a single value, which says nothing; the main window's yes to the question
        // about the groups that were not read comes back as [true], and only that list counts as one.
        if (isList(value)) {
            const QVariantList answer = value.toList();
            if (answer.size() != 1 || answer.first().userType() != QMetaType::Bool || !answer.first().toBool()) {
                refuse(tvEvent, "no confirmation");
                return true;
            }
            c->saveCommissioningFile(true);
        } else {
            c->saveCommissioningFile(false);
        }
        return true;
    case E::MOVE_FILES:
        if (fileUrl(tvEvent, value, url)) {
            c->moveTemporaryFiles(url);
        }
        return true;
    case E::DELETE_TEMP_FILES:
        c->deleteTemporaryFiles(true);
        return true;
    default:
        return false;
    }
}

// ---- SD-card sets, restores of backups and firmware updates ----------------------------------------------------

bool UiEventDispatcher::dispatchBackupsAndFirmware(int tvEvent, const QVariant& value)
{
    Configurator* c = configurator;
    QVariantList list;
    QString url;
    switch (tvEvent) {
    case E::USER_PRESSED_CREATE_BACKUP_ON_SD_CARD:
    case E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD:
        if (strictList(tvEvent, value, 1, list) && fileUrl(tvEvent, list.at(0), url)) {
            // A restore set makes the unit take the modules and groups shown here in place of those it holds: none is
            // made while a unit is held without its parameters, before anything is asked.
            const QString refusal = tvEvent == E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD
                ? c->refusalOfUnitWithoutParameters()
                : QString();
            if (!refusal.isEmpty()) {
                emit c->newStatusMessage(refusal);
                emit c->messageSend(refusal);
                return true;
            }
            if (tvEvent == E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD
                && !c->mayLeaveOutUnreadGroups("#SdCardSetWithoutUnreadGroupsQuestion %1", tvEvent,
                    QVariantList { list.at(0) }, list.value(1).toBool())) {
                return true;
            }
            emit c->newStatusMessage(status("#creatingScript"));
            if (tvEvent == E::USER_PRESSED_CREATE_BACKUP_ON_SD_CARD) {
                c->writeSdCardFileSet(url, 0, {}, 0);
            } else if (c->writeSdCardRestoreSets(url)) {
                c->announceSavedWithoutUnreadGroups();
            }
        }
        return true;
    case E::USER_PRESSED_RESTORE_BACKUP_ALL:
    case E::USER_PRESSED_RESTORE_BACKUP: {
        // The start page's restore buttons send the unit's CAN id alone, the commissioning tool's configuration page
        // sends it as the only element of a list.
        QVariant canId = value;
        if (!(tvEvent == E::USER_PRESSED_RESTORE_BACKUP ? scalarOrOnlyElement(tvEvent, value, canId)
                                                        : scalar(tvEvent, value))) {
            return true;
        }
        if (c->loadedFileMap.isEmpty()) {
            refuse(tvEvent, "no backup file read");
            return true;
        }
        c->startRestore(canId.toInt(), tvEvent == E::USER_PRESSED_RESTORE_BACKUP_ALL);
        return true;
    }
    case E::USER_PRESSED_FIRMWARE_UPDATE:
    case E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE:
    case E::USER_PRESSED_ALL_FIRMWARE_UPDATE:
        if (tvEvent == E::USER_PRESSED_ALL_FIRMWARE_UPDATE && !strictList(tvEvent, value, 1, list)) {
            return true;
        }
        // A module's row sends its type, CAN id and module id; anything less names no module to flash.
        if (tvEvent == E::USER_PRESSED_FIRMWARE_UPDATE && !strictList(tvEvent, value, 3, list)) {
            return true;
        }
        if (tvEvent == E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE) {
            // Always the control module of the connected unit, whatever the views send.
            emit c->updateControlUnitStatus(31, MetaModule::LOADING);
            c->startFirmwareUpdate({ StandardModuleModel::CM, 0, 0 });
        } else if (tvEvent == E::USER_PRESSED_FIRMWARE_UPDATE) {
            emit c->updateControlUnitStatus(31, MetaModule::SAVING);
            c->startFirmwareUpdate(value.toList());
        } else {
            emit c->updateControlUnitStatus(31, MetaModule::SAVING);
            c->startAllFirmwareUpdate(static_cast<char>(list.at(0).toInt()));
        }
        return true;
    default:
        return false;
    }
}
