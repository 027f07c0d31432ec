// The firmware flows of the Configurator: one module, the control module by force, and a run over every module of a
// unit that has a newer image, one module at a time with a pause after each; and how such a run ends.
#include "plugin/Configurator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QVersionNumber>

#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "plugin/ConfiguratorTimings.h"

namespace {

// The texts of these member files are the Configurator's.
QString text(const char* key)
{
    return QCoreApplication::translate("Configurator", key);
}

// The module types a run over a unit flashes: control module, intelligent drive, KNX and drive-line modules.
bool isFlashedInRun(StandardModuleModel::ModuleType type)
{
    return type == StandardModuleModel::CM || type == StandardModuleModel::IDM || type == StandardModuleModel::IMK
        || type == StandardModuleModel::KXM;
}

// Versions are dotted numbers: 1.10.0 is newer than 1.9.0.
bool hasNewerImage(const QSharedPointer<StandardModuleModel>& module)
{
    const QVersionNumber available
        = QVersionNumber::fromString(module->getConfigItem(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION).toString());
    const QVersionNumber installed
        = QVersionNumber::fromString(module->getConfigItem(StandardModuleModel::FIRMWARE_VERSION).toString());
    return QVersionNumber::compare(available, installed) > 0;
}

QVariant element(const QVariant& value, int index)
{
    return value.toList().value(index);
}

} // namespace

void Configurator::startFirmwareUpdate(QVariantList value)
{
    emit newStatusMessage(text("#StartFirmwareUpdate") + QStringLiteral(" ") + text("#ModuleId") + QStringLiteral(" ")
        + value.value(2).toString());
    // A single update ends a run that was still waiting.
    updatingAllFirmware = false;
    firmwareUpdateQueue.clear();
    if (firmwarePauseTimer) {
        firmwarePauseTimer->stop();
    }
    stopAwaitingUnit();
    flashModule(static_cast<StandardModuleModel::ModuleType>(value.value(0).toInt()),
        static_cast<char>(value.value(1).toInt()), static_cast<char>(value.value(2).toInt()));
}

void Configurator::startAllFirmwareUpdate(char canId)
{
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        return;
    }
    if (modules->getModules(canId).isEmpty()) {
        // After a failed read no unit is held: there is nothing to compare, and "up to date" would not be true.
        endFirmwareRun(text("#NoUnitRead"));
        return;
    }
    updatingAllFirmware = true;
    emit newStatusMessage(text("#StartAllFirmwareUpdate"));
    firmwareUpdateQueue.clear();
    stopAwaitingUnit();
    for (const QSharedPointer<StandardModuleModel>& module : modules->getModules(canId)) {
        if (isFlashedInRun(module->getType()) && hasNewerImage(module)) {
            firmwareUpdateQueue.append(module);
        }
    }
    if (firmwareUpdateQueue.isEmpty()) {
        // Nothing was flashed, so nothing is reported as flashed: the run ends at once.
        updatingAllFirmware = false;
        emit newStatusMessage(text("#AllFirmwareUpToDate"));
        emit updateControlUnitStatus(31, MetaModule::ALL_FW_UPDATES_FINISHED);
        emit updateControlUnitStatus(31, MetaModule::LOADED);
        return;
    }
    flashNextQueuedModule();
}

void Configurator::flashNextQueuedModule()
{
    if (firmwareUpdateQueue.isEmpty()) {
        return;
    }
    const QSharedPointer<StandardModuleModel> module = firmwareUpdateQueue.takeFirst();
    flashModule(module->getType(), module->getCanId(), module->getModuleId());
}

bool Configurator::flashModule(StandardModuleModel::ModuleType type, char canId, char moduleId)
{
    if (!device || !device->hasConnection()) {
        // The unit is gone (or was never found): the run cannot go on and must not wait for a finish that never
        // comes.
        endFirmwareRun(text("#connectionErrorOccured"));
        return false;
    }
    if (refusedWhileBusy(TvEvents::USER_PRESSED_FIRMWARE_UPDATE)) {
        // The update (or the run) ends here, not flashed.
        return false;
    }
    stopAwaitingUnit();
    device->updateFirmware(type, canId, moduleId);
    return true;
}

void Configurator::endFirmwareRun(const QString& reason)
{
    qCritical() << "firmware update ended without success";
    updatingAllFirmware = false;
    firmwareUpdateQueue.clear();
    if (firmwarePauseTimer) {
        firmwarePauseTimer->stop();
    }
    stopAwaitingUnit();
    emit messageSend(reason);
    emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
}

void Configurator::onFirmwareUpdateNotSupported()
{
    // Nothing was flashed and nothing went wrong: the user is told once why, and the views leave their working
    // state with the unit as it was read. No other module of a run can be flashed over this link either.
    updatingAllFirmware = false;
    firmwareUpdateQueue.clear();
    if (firmwarePauseTimer) {
        firmwarePauseTimer->stop();
    }
    stopAwaitingUnit();
    emit firmwareUpdateNotSupported();
    emit updateControlUnitStatus(31, MetaModule::LOADED);
}

void Configurator::handleFirmwareUpdateFinished(const QVariant& value)
{
    const char canId = static_cast<char>(element(value, 1).toInt());
    const char moduleId = static_cast<char>(element(value, 2).toInt());
    emit newStatusMessage(text("#FirmwareUpdateFinished"));
    isFirmwareUpToDate = true;
    if (!updatingAllFirmware) {
        emit updateControlUnitStatus(canId, MetaModule::FW_UPDATE_FINISHED);
    } else if (firmwareUpdateQueue.isEmpty()) {
        updatingAllFirmware = false;
        emit updateControlUnitStatus(canId, MetaModule::FW_UPDATE_FINISHED);
        emit updateControlUnitStatus(canId, MetaModule::ALL_FW_UPDATES_FINISHED);
    } else {
        if (!firmwarePauseTimer) {
            firmwarePauseTimer = new QTimer(this);
            firmwarePauseTimer->setSingleShot(true);
            // Precise, so the unit gets the whole pause after its restart.
            firmwarePauseTimer->setTimerType(Qt::PreciseTimer);
            connect(firmwarePauseTimer, &QTimer::timeout, this, &Configurator::onFirmwarePauseOver);
        }
        firmwarePauseTimer->start(ConfiguratorTimings::current().firmwareModulePauseMs);
    }
    // The device reports the finish from inside the unit's restart; the unit is read again, or the run goes on,
    // once its link has announced it again.
    awaitUnitAfterFlash();
    QString version;
    if (ModuleManager* modules = ModuleManager::instance()) {
        if (QSharedPointer<ModuleController> controller = modules->getModuleController(canId, moduleId)) {
            version = controller->getModel()->getCommonValues().value(StandardModuleModel::FIRMWARE_VERSION).toString();
        }
    }
    emit updateFWVersion(canId, moduleId, StandardModuleModel::FIRMWARE_VERSION, version);
}

void Configurator::awaitUnitAfterFlash()
{
    awaitingUnitAfterFlash = true;
    if (!unitReturnTimer) {
        unitReturnTimer = new QTimer(this);
        unitReturnTimer->setSingleShot(true);
        connect(unitReturnTimer, &QTimer::timeout, this, [this]() {
            if (!awaitingUnitAfterFlash) {
                return;
            }
            qCritical() << "the flashed unit did not come back";
            endFirmwareRun(text("#connectionErrorOccured"));
        });
    }
    unitReturnTimer->start(ConfiguratorTimings::current().unitReturnTimeoutMs);
}

void Configurator::stopAwaitingUnit()
{
    awaitingUnitAfterFlash = false;
    if (unitReturnTimer) {
        unitReturnTimer->stop();
    }
}

void Configurator::onUnitBackDuringRun()
{
    if (!awaitingUnitAfterFlash || !device) {
        return;
    }
    // The unit is back. The time-out keeps running until the next module has started: a link lost again before then
    // is waited for within the same time.
    awaitingUnitAfterFlash = false;
    device->checkForBootloader(0, true);
    if (firmwarePauseTimer && !firmwarePauseTimer->isActive()) {
        // The pause ended while the unit was away: the check above gets a pause of its own.
        firmwarePauseTimer->start(ConfiguratorTimings::current().firmwareModulePauseMs);
    }
}

void Configurator::onLinkLostAfterFlash()
{
    // Between the modules of a run (the time-out runs until the next one starts) a lost link is waited for again.
    if (updatingAllFirmware && unitReturnTimer && unitReturnTimer->isActive()) {
        awaitingUnitAfterFlash = true;
    }
}

void Configurator::onFirmwarePauseOver()
{
    if (!updatingAllFirmware || awaitingUnitAfterFlash) {
        // The unit is still away: its return starts the next module.
        return;
    }
    if (device && device->isBusy()) {
        // The check of the returned unit is still running; the next module waits for it, within the time-out.
        firmwarePauseTimer->start(ConfiguratorTimings::current().firmwareModulePauseMs);
        return;
    }
    flashNextQueuedModule();
}
