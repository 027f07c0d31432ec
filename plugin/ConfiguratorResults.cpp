// The device's answers and hardware events, turned into status texts, unit states and signals for the views.
#include "plugin/Configurator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QVersionNumber>
#include <utility>

#include "base/HandedOverCall.h"
#include "link/DeviceProtocol.h"
#include "managers/EventGroupManager.h"
#include "managers/FirmwareManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "report/MetaDataModel.h"

namespace {

// Element index of a list value; an absent element or a value that is no list reads as an invalid QVariant.
QVariant element(const QVariant& value, int index)
{
    return value.toList().value(index);
}

} // namespace

void Configurator::onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value)
{
    switch (tvEvent) {
    case TvEvents::CONFIGURATION_LOADED:
        handleConfigurationLoaded(value);
        break;
    case TvEvents::DEVICE_REMOVED:
        handleDeviceRemoved();
        break;
    case TvEvents::CONTROLUNIT_CONSTRUCTION_DIFFERENT:
        if (isVks) {
            break;
        }
        emit messageSend(QCoreApplication::translate(
            "Configurator", "#The module configuration was changed. All eventgroups are deleted."));
        if (EventGroupManager* groups = EventGroupManager::instance()) {
            groups->clear();
        }
        break;
    case TvEvents::CONFIGURATION_SAVED:
        // The units now hold the documents the program wrote.
        unreadGroups.clear();
        emit updateControlUnitStatus(31, MetaModule::SAVED);
        break;
    case TvEvents::FIRMWARE_UPDATE_FINISHED:
        handleFirmwareUpdateFinished(value);
        break;
    case TvEvents::CONTROLUNIT_MISSING: {
        const int canId = element(value, 0).toInt();
        emit newStatusMessage(QCoreApplication::translate("Configurator", "#ControlUnitMissing") + QStringLiteral(" ")
            + QCoreApplication::translate("Configurator", "#CanId") + QStringLiteral(" ") + QString::number(canId));
        pushControlUnit(static_cast<char>(canId), false, true, static_cast<char>(element(value, 1).toInt()));
        break;
    }
    case TvEvents::IDM_LEARNING_FINISHED:
        emit enableModuleActions();
        break;
    case TvEvents::CONFIGURATION_PART_LOADED:
        pushControlUnit(static_cast<char>(value.toInt()), false, false, 0);
        break;
    case TvEvents::HID_ERROR_OCCURED:
        emit messageSend(value.toString());
        break;
    case TvEvents::TRIPLE_IMK:
        // clang-format off
        emit messageSend(QCoreApplication::translate("Configurator", "#3 IMKs were recognized! A maximum of 2 IMKs are supported per control unit. The perfect functionality of the control unit and the software cannot be guaranteed with 3 IMKs."));
        // clang-format on
        break;
    default:
        break;
    }
}

void Configurator::handleConfigurationLoaded(const QVariant& value, bool readFromUnits)
{
    initialLoading = false;
    viewsHoldConfiguration = true;
    // What the views held is replaced by what was read or loaded, as the user asked.
    readWaitsForUserSave = false;
    const bool foundUnitUnidentified = std::exchange(foundUnitWaitsForRead, false);
    if (device) {
        disconnect(device, &Device::restartSignal, device, &Device::disconnectDevice);
        connect(device, &Device::restartSignal, device, &Device::reconnectDevice,
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
    }
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#ControlUnitLoaded"));
    if (!isViewLicenseView) {
        for (EventGroupModel::Type type : { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
                 EventGroupModel::NOTIFICATION, EventGroupModel::KNX }) {
            onEventGroupReadyToPush(type);
        }
    }
    if (viewPluginStarted) {
        requestFirstSystemTime();
    }
    deviceRemovedHandled = false;
    emit updateControlUnitStatus(value.toInt(), MetaModule::LOADED);
    if (readFromUnits) {
        answerKeptSearch();
    }
    if (!readFromUnits) {
        // A unit found while the views waited for a file is no longer kept from the views: the loaded file replaced
        // the edits. It is identified as a found unit is, so its own passwords decide what may be sent to it, not
        // those of the installation before.
        if (foundUnitUnidentified && device && device->hasConnection() && !device->isBusy()) {
            identifyInstallation();
        }
        // What the device refused in its last read is no part of a loaded file: the file replaced those groups.
        return;
    }
    unreadGroups = device ? device->refusedDocuments() : QMap<char, QString>();
    if (!unreadGroups.isEmpty()) {
        QStringList lines;
        for (auto unit = unreadGroups.cbegin(); unit != unreadGroups.cend(); ++unit) {
            // The reason names the unit.
            lines << QCoreApplication::translate("Configurator", "#GroupsOfUnitNotRead %1").arg(unit.value());
        }
        emit messageSend(lines.join('\n'));
    }
}

bool Configurator::mayReplaceUnreadGroups(const QVariant& confirmation)
{
    const QVariant answer = confirmation.toList().value(0);
    if (unreadGroups.isEmpty() || (answer.userType() == QMetaType::Bool && answer.toBool())) {
        return true;
    }
    emit confirmReplacingGroups(
        QCoreApplication::translate("Configurator", "#ReplaceUnreadGroupsQuestion %1").arg(unreadUnitsText()));
    return false;
}

bool Configurator::mayLeaveOutUnreadGroups(
    const char* questionKey, int tvEvent, QVariantList answerValue, bool confirmed)
{
    if (unreadGroups.isEmpty()) {
        return true;
    }
    if (confirmed) {
        // Said once the file or set is written: a write that then fails must not have been announced as saved.
        return true;
    }
    answerValue.append(true);
    emit confirmSavingWithoutGroups(
        QCoreApplication::translate("Configurator", questionKey).arg(unreadUnitsText()), tvEvent, answerValue);
    return false;
}

void Configurator::announceSavedWithoutUnreadGroups()
{
    // The record stays: the units still hold the groups that the file or set goes without.
    if (!unreadGroups.isEmpty()) {
        emit newStatusMessage(
            QCoreApplication::translate("Configurator", "#SavedWithoutGroupsOfUnits %1").arg(unreadUnitsText()));
    }
}

void Configurator::unreadGroupsQuestionDeclined(int tvEvent)
{
    // The status box told of the save when it was asked for; without this it would end on a save that never comes.
    qInfo() << "saving without the groups that were not read declined, event" << tvEvent;
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#SavingCancelled"));
}

QString Configurator::unreadUnitsText() const
{
    QStringList units;
    for (char canId : unreadGroups.keys()) {
        units << QString::number(canId);
    }
    return units.join(", ");
}

void Configurator::requestFirstSystemTime()
{
    QList<char> canIds = Device::unitList(getCanIdsCount());
    if (canIds.isEmpty() || !device) {
        return;
    }
    const char first = canIds.takeFirst();
    device->setPendingCanIds(canIds);
    if (device->hasConnection()) {
        device->requestSystemTime(first);
    }
}

void Configurator::handleDeviceRemoved()
{
    if (virtualPluginStarted || deviceRemovedHandled) {
        return;
    }
    deviceRemovedHandled = true;
    holdsImportedConfiguration = false;
    // A read that waited for the lost unit's password has nothing left to read: a password entered later for the next
    // installation found must not start it.
    pendingReload = PendingReload::None;
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#DeviceRemoved"));
    if (reportAwaitsLiveData) {
        // The walk ended with the unit, before the last unit's values the report is drawn on: the report ends here,
        // and the views waiting for it are usable again.
        reportAwaitsLiveData = false;
        emit updateControlUnitStatus(31, MetaModule::REPORT_FAILED);
    }
    if (initialLoading) {
        emit deviceRemoved();
        return;
    }
    // What the views held is kept until the user decides whether to save it to a file of their own.
    // A read cut short (a backup's too) left the views empty: what the registries hold of it is no configuration.
    const bool held = viewsHoldConfiguration;
    const bool kept = held && saveConfigurationToFile(automaticSaveUrl(), false, false);
    emit closeLiveDataBox();
    if (ModuleManager* modules = ModuleManager::instance()) {
        modules->stopLiveData();
    }
    // A unit found before this loss is gone with it; one found next is read unless only the views hold the edits.
    foundUnitWaitsForRead = false;
    // Refused for holding no unit, the views hold no edits a read could replace.
    const ModuleManager* units = ModuleManager::instance();
    readWaitsForUserSave = held && !kept && units && !units->getAllModules().isEmpty();
    if (held && !kept) {
        // The automatic save was refused (a document beyond what a unit keeps, a folder that takes no file): closing
        // the views would lose the configuration with it. They keep it, and the user reads why, to mend it and save
        // it to a file of their own.
        emit messageSend(
            QCoreApplication::translate("Configurator", "#DeviceRemovedNotSaved") + QLatin1Char(' ') + savingRefusal);
        return;
    }
    if (kept) {
        emit notifyUserDeviceRemoved();
    } else {
        // A read or a backup cut short left nothing to keep: offering a file to save it to would promise what is not
        // there.
        emit messageSend(QCoreApplication::translate("Configurator", "#DeviceRemovedNothingKept"));
    }
    emit deviceRemoved();
}

void Configurator::answerKeptSearch()
{
    if (!searchRequested) {
        return;
    }
    // The commissioning tool's search, kept while the unit was busy with what has just ended (the restart after a
    // save, whose unit is read again, whether that read succeeds or fails): the identification that answers it runs
    // once the unit is free. A unit that was lost answers it when it is linked again.
    QTimer::singleShot(0, this, [this] {
        if (searchRequested && device && device->hasConnection() && !device->isBusy()) {
            searchRequested = false;
            identifyInstallation();
        }
    });
}

void Configurator::onDeviceOperationFailed(Device::Operation operation, QString statusKey)
{
    // The device has shown the reason in the status box already; here the views leave their running state.
    switch (operation) {
    case Device::Operation::Maintenance:
        if (reportAwaitsCoverTexts) {
            // The report's cover texts were refused or not answered (the reason is in the status box): the report
            // ends, and the views waiting for it are usable again.
            reportAwaitsCoverTexts = false;
            emit updateControlUnitStatus(31, MetaModule::REPORT_FAILED);
            answerKeptSearch();
            break;
        }
        [[fallthrough]];
    case Device::Operation::Writing:
    case Device::Operation::Reading:
        if (operation == Device::Operation::Reading) {
            dropUnitsOfFailedRead();
        }
        endFailedRestore();
        emit messageSend(statusKey);
        emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        answerKeptSearch();
        break;
    case Device::Operation::LiveData:
        reportAwaitsLiveData = false;
        emit updateControlUnitStatus(31, MetaModule::REPORT_FAILED);
        break;
    case Device::Operation::Firmware:
        endFirmwareRun(statusKey);
        break;
    case Device::Operation::Identifying:
        // Units whose password file was not read stay locked; the password boxes show so.
        emit passwordLockChanged(passwords.isLocked());
        if (endRestartWait()) {
            // A unit lost before its identification after the restart that ended a write has not come back: that is
            // what the views are told, not that an identification failed.
            pendingReload = PendingReload::None;
            break;
        }
        abandonReload();
        // Offline work needs no unit: one that cannot be identified does not interrupt it with a message.
        if (!virtualPluginStarted) {
            emit messageSend(statusKey);
        }
        break;
    case Device::Operation::Restarting:
        emit messageSend(statusKey);
        break;
    case Device::Operation::None:
        break;
    }
}

void Configurator::dropUnitsOfFailedRead()
{
    // Whatever the read was (the views' read, a backup's, a restore's, a factory reset's, the CAN-address step's),
    // the registries hold no unit read whole: the units it read before it stopped, or what they held before it (a
    // restore's file read for another unit, the units a restore or a factory reset was to replace). A write, an
    // SD-card set, a report or a firmware run made of them would go to a unit they do not describe; with no unit
    // held, each ends at once with "#NoUnitRead". A read that empties the registries when it starts has left nothing
    // here already. A configuration the views show that the read was not to replace stays, as it would after the
    // read (the automatic save of a unit lost during it keeps the views' edits), but for the commissioning tool's
    // CAN-address step: the unit it holds is what its next steps write, and a unit whose parameters could not be read
    // (or were refused) is not known to be the unit it holds.
    const bool addressStep = std::exchange(addressStepReads, false);
    if (viewsHoldConfiguration && !initialLoading && !addressStep) {
        return;
    }
    // Nor the edits whose automatic save was refused when their unit was lost while this read ran: the views hold
    // the only copy of them until the user saves them to a file.
    if (readWaitsForUserSave) {
        return;
    }
    resetManagerInstances();
}

void Configurator::endFailedRestore()
{
    if (!std::exchange(restoreRuns, false)) {
        return;
    }
    // Whichever step failed (the parameter read, the check of the units against the file, the write), what the
    // registries hold is neither the unit's configuration nor one written to it: the file's units, or the units read
    // before the restore. A report, an SD-card set or a firmware run made of them would go over a configuration the
    // unit does not hold; with none held each ends at once with "#NoUnitRead". The next write goes to the units by
    // their own addresses again.
    if (device) {
        device->setIsRestoringSingleUnit(false);
    }
    resetManagerInstances();
    emit finishedRestoreBackup();
}

// ---- unit information and firmware comparison --------------------------------------------------------------

void Configurator::onModuleInfosReady(QHash<StandardModuleModel::ConfigItems, QVariant> infos)
{
    // The password read as CAN id 0 is the connected unit's: from now on it is kept under the id the unit is read
    // and shown under, its own address in an installation of several units, 0 for a lone unit.
    const int lastAddress = infos.value(StandardModuleModel::MM_CAN_LAST_ADDRESS).toInt();
    const bool lone = lastAddress < 1;
    const int ownCanId = infos.value(StandardModuleModel::MM_CAN_ADDRESS).toInt();
    passwords.connectedUnitIs(
        lone ? char(0) : static_cast<char>(ownCanId), DeviceProtocol::passwordUnits(ownCanId, lastAddress, isVks));
    // The identification ended with every unit read: the password boxes show what the installation's lock is now.
    emit passwordLockChanged(passwords.isLocked());
    // The identification of a restarted unit ended: it is back.
    stopAwaitingRestartedUnit();
    if (pendingReload == PendingReload::AfterIdentification) {
        continueReload();
        return;
    }
    FirmwareManager* firmware = FirmwareManager::instance();
    if (!firmware) {
        return;
    }
    const QVersionNumber installed
        = QVersionNumber::fromString(infos.value(StandardModuleModel::FIRMWARE_VERSION).toString());
    const QDate installedDate = infos.value(StandardModuleModel::FIRMWARE_DATE).toDate();
    const QVersionNumber available = QVersionNumber::fromString(firmware->getFirmwareVersion(StandardModuleModel::CM));
    if (installed.segmentCount() > 0 && installedDate.isValid()) {
        const QString installedText = installed.toString();
        const QString availableText = available.toString();
        if (!device->isFirmwareUpdateSupported()) {
            isFirmwareUpToDate = true;
            emit firmwareCheck(true, installedText, availableText);
        }
        isFirmwareUpToDate = FirmwareManager::isUpToDate(
            installed, installedDate, available, firmware->getFirmwareDate(StandardModuleModel::CM));
        emit firmwareCheck(isFirmwareUpToDate, installedText, availableText);
    }
    device->startMonitoring();
    const QDate maintenance = infos.value(StandardModuleModel::CM_MAINTENANCE_ENABLED).toBool()
        ? infos.value(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDate()
        : QDate();
    emit foundControlUnit(infos.value(StandardModuleModel::MM_CAN_ADDRESS).toInt(),
        infos.value(StandardModuleModel::MM_CAN_LAST_ADDRESS).toInt(), maintenance);
}

// ---- passwords -------------------------------------------------------------------------------------------------

void Configurator::onPasswordReady(char canId, QString password, bool wasSaved)
{
    if (wasSaved) {
        passwords.unitWritten(canId, password);
        return;
    }
    passwords.unitRead(canId, password);
    emit isPasswordSecured(canId, !password.isEmpty());
    // A read of one unit's password after its installation was identified changes the installation's lock; the
    // reads of an identification tell it once that ends.
    if (!passwords.isProbing()) {
        emit passwordLockChanged(passwords.isLocked());
    }
}

void Configurator::onPasswordWritten(bool isSuccessful)
{
    // The password the user just had written to every unit counts as entered for them.
    passwords.writeEnded(isSuccessful);
    emit passwordWritten(isSuccessful);
    emit passwordLockChanged(passwords.isLocked());
    emit updateControlUnitStatus(31, isSuccessful ? MetaModule::PASSWORD_SAVED : MetaModule::SAVING_FAILED);
}

void Configurator::onFileDeleted(QString fileName, bool isOk)
{
    emit fileDeleted(fileName, isOk);
    if (fileName == QLatin1String("log.bin") || fileName == QLatin1String("log.txt")) {
        emit newStatusMessage(isOk ? QCoreApplication::translate("Configurator", "#LogDeleted")
                                   : QCoreApplication::translate("Configurator", "#LogDeletedFailed"));
    } else if (fileName == QLatin1String("passwd.txt")) {
        // Until every unit confirmed the delete, the units still ask for the password they stored.
        if (!isOk) {
            emit newStatusMessage(QCoreApplication::translate("Configurator", "#PasswordNotDeleted"));
            emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
            return;
        }
        emit newStatusMessage(QCoreApplication::translate("Configurator", "#PasswordDeleted"));
        emit updateControlUnitStatus(31, MetaModule::PASSWORD_SAVED);
        passwords.allDeleted();
        emit passwordLockChanged(passwords.isLocked());
    }
}

// ---- report ----------------------------------------------------------------------------------------------------

void Configurator::getAllLiveDataForPdfReport()
{
    reportAwaitsCoverTexts = false;
    // The cover texts were written; another request may have taken the unit since.
    if (refusedWhileBusy(TvEvents::USER_PRESSED_CREATE_PDF_REPORT) || endReportWithoutUnits()) {
        return;
    }
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#GetLiveDatas"));
    reportAwaitsLiveData = true;
    device->getAllLiveData(getCurrentConfigurations(31));
}

void Configurator::onReportFinished(bool result, QString filePath)
{
    Q_UNUSED(filePath)
    emit newStatusMessage(result ? QCoreApplication::translate("Configurator", "#EndCreatingPDF")
                                 : QCoreApplication::translate("Configurator", "#ErrorCreatingPDF"));
    emit updateControlUnitStatus(31, result ? MetaModule::REPORT_FINISHED : MetaModule::REPORT_FAILED);
}

void Configurator::onReportMetaDataReady(QByteArray data)
{
    if (data.isEmpty()) {
        return;
    }
    metaDataModel->readUnitText(data);
}

// ---- backups, restore and factory reset --------------------------------------------------------------------

void Configurator::onCMParamsNotReadyForBackup(char canId)
{
    emit cmParamsNotAvailable(canId);
    // Nothing was written: the restore ends as failed, with its reason, and is never reported as finished.
    endFailedRestore();
    resetManagerInstances();
    emit newStatusMessage(QCoreApplication::translate(
        "Configurator", "#The backup was not restored: the CM parameters of CAN-ID %1 could not be read.")
                              .arg(int(canId)));
    emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
}

void Configurator::onRestoreBackupFinished()
{
    restoreRuns = false;
    resetManagerInstances();
    // The commissioning tool reads the imported unit back before it saves the unit's addresses.
    holdsImportedConfiguration = isVks && operationCanId < 31;
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#EndRestoreBackup"));
    emit finishedRestoreBackup();
    emit updateControlUnitStatus(31, isVks ? MetaModule::SAVED : MetaModule::LOADED);
}

void Configurator::onLoadingForBackupFinished()
{
    device->setIsLoadingForBackup(false);
    if (pendingFilePath.isEmpty()) {
        return;
    }
    const QString fileUrl = pendingFilePath;
    pendingFilePath.clear();
    // The read just ended: its refused documents are known now, before anything is written or announced.
    unreadGroups = device->refusedDocuments();
    if (!mayLeaveOutUnreadGroups("#BackupWithoutUnreadGroupsQuestion %1",
            TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { fileUrl, false }, false)) {
        return;
    }
    if (saveConfigurationToFile(fileUrl, false, true)) {
        announceSavedWithoutUnreadGroups();
    }
}

void Configurator::onStartFactoryReset()
{
    holdsImportedConfiguration = false;
    device->setIsFactoryReset(false);
    device->setIsChangingCanId(false);
    device->createModulesFromList(0, 0);
    device->saveDefaultConfiguration({ createDefaultConfiguration(0, 0, true) });
}

// ---- other results ---------------------------------------------------------------------------------------------

void Configurator::onLogReady(QString log, char canId)
{
    // An empty box after "Read log" looks like a read that never ended.
    emit sendLog(
        log.trimmed().isEmpty() ? QCoreApplication::translate("Configurator", "#The log has no entries.") : log, canId);
}

void Configurator::onWifiSettingReady(QString ssid, QString password)
{
    emit wifiSettings(ssid, password);
}

void Configurator::onFormatFinished()
{
    holdsImportedConfiguration = false;
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#Format Finished"));
    emit updateControlUnitStatus(31, MetaModule::FORMATED);
}

void Configurator::onMaintenanceSaved()
{
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#MaintenanceSaved"));
    emit updateControlUnitStatus(31, MetaModule::SAVED);
}

void Configurator::onSystemTimeSynchronized()
{
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#SystemTimeSynchronized"));
    emit updateControlUnitStatus(0, MetaModule::TIME_SYNCHRONIZED);
}

void Configurator::onConnectionErrorOccured()
{
    emit messageSend(QCoreApplication::translate("Configurator", "#connectionErrorOccured"));
}

void Configurator::onEventGroupReadyToPush(EventGroupModel::Type type)
{
    emit clearGroupLists(type);
    // The push reads the registries, so it runs in their thread too; queued, the slot still returns at once.
    ThreadHandOff::post(this, [this, type]() { pushEventGroups(type); });
}
