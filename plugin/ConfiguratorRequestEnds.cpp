// How the requests on the unit end when the unit cannot take them, and when it does not come back from the restart
// that ends them. Either way the views are waiting for an end; without one they would turn their wheel for good.
#include "plugin/Configurator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include "base/TvEvents.h"
#include "link/LinkTimings.h"
#include "managers/ModuleManager.h"
#include "plugin/ConfiguratorTimings.h"
#include "plugin/SavedConfigurationFile.h"
#include "plugin/UiEventValues.h"
#include "plugin/UnitRequestTable.h"

namespace {

using E = TvEvents::UiEvents;

QString text(const char* key)
{
    return QCoreApplication::translate("Configurator", key);
}

} // namespace

bool Configurator::refusedByUnitRequestTable(int request, const QVariant& value)
{
    using T = UnitRequestTable;
    const T::Rule* rule = T::find(request);
    if (!rule || (rule->reachesUnit && !rule->reachesUnit(*this, value))) {
        return false;
    }
    const bool linked = device && device->hasConnection();
    if (!linked && rule->link == T::Link::Required) {
        qWarning() << "ui event" << request << "refused: no unit";
        endRefusedRequest(request, text("#NoUnitConnected"));
        return true;
    }
    // Before the lock: the lock state is still that of the installation the views hold, not of the unit found.
    if (refusedWhileFoundUnitWaits(request)) {
        return true;
    }
    if ((rule->locked == T::Locked::Refused
            || (rule->locked == T::Locked::RefusedWhereReadWaits && readWaitsForPassword()))
        && refusedWhileLocked(request)) {
        return true;
    }
    if (rule->units == T::Units::EveryUnitRead && refusedWithUnitMissing(request)) {
        return true;
    }
    if (rule->units == T::Units::UnitHeld && refusedWithNoUnitHeld(request)) {
        return true;
    }
    if ((rule->link == T::Link::Awaited || rule->busy == T::Busy::Awaited) && (!linked || device->isBusy())) {
        // The one awaited request: the commissioning tool's search, which the next identification of a unit answers.
        searchRequested = true;
        return true;
    }
    // A request that joins the identification runs beside it as one of its chains; anything else holds the unit.
    const bool joins = rule->busy == T::Busy::JoinsIdentification && device && device->isIdentifying();
    if (!joins && refusedWhileBusy(request)) {
        return true;
    }
    switch (rule->unreadGroups) {
    case T::UnreadGroups::AsksBeforeReplacing:
        return !mayReplaceUnreadGroups(value);
    case T::UnreadGroups::AsksBeforeLeavingOut: {
        // The answer comes back as the request's value with true appended.
        QVariantList answer = UiEventValues::isList(value) ? value.toList() : QVariantList { value };
        const bool confirmed = UiEventValues::isList(value) && answer.size() >= 2
            && answer.last().userType() == QMetaType::Bool && answer.last().toBool();
        if (confirmed) {
            answer.removeLast();
        }
        return !mayLeaveOutUnreadGroups(rule->question, request, answer, confirmed);
    }
    case T::UnreadGroups::NoQuestion:
        break;
    }
    return false;
}

bool Configurator::isUnitBusy() const
{
    return device && device->isBusy();
}

bool Configurator::refusedWhileBusy(int tvEvent)
{
    if (!isUnitBusy()) {
        return false;
    }
    // The device takes one request at a time and refuses another with a status text alone; the running one goes on
    // and reports for itself.
    qWarning() << "ui event" << tvEvent << "refused: another request runs on the unit";
    endRefusedRequest(tvEvent, text("#DeviceBusy"));
    return true;
}

bool Configurator::refusedWhileLocked(int tvEvent)
{
    if (!passwords.isLocked()) {
        return false;
    }
    qWarning() << "ui event" << tvEvent << "refused: the unit is locked by a password that was not entered";
    endRefusedRequest(tvEvent, text("#UnitLockedByPassword"));
    return true;
}

bool Configurator::refusedWhileFoundUnitWaits(int tvEvent)
{
    if (!foundUnitWaitsForRead) {
        return false;
    }
    // The views hold another installation's edits that no file keeps yet; the unit found meanwhile is neither
    // identified nor read until they are. A request sent now would act on that unit with what the views hold of the
    // other one (its cover texts, its module ids, its lock state).
    qWarning() << "ui event" << tvEvent << "refused: the unit found waits to be read until the edits are saved";
    endRefusedRequest(tvEvent, text("#ControlUnitFoundReadAfterSave"));
    return true;
}

bool Configurator::refusedWithUnitMissing(int tvEvent)
{
    const QList<char> missing = missingUnits();
    if (missing.isEmpty()) {
        // Written from a document that may not know every module the unit holds, the unit would lose the others.
        const QString refusal = refusalOfUnitWithoutParameters();
        if (refusal.isEmpty()) {
            return false;
        }
        endRefusedRequest(tvEvent, refusal);
        return true;
    }
    qWarning() << "ui event" << tvEvent << "refused: unit" << int(missing.first()) << "was not read";
    endRefusedRequest(tvEvent, text("#SaveRefusedUnitMissing %1").arg(int(missing.first())));
    return true;
}

QString Configurator::refusalOfUnitWithoutParameters() const
{
    const QList<char> units = unitsWithoutParameters();
    if (units.isEmpty()) {
        return QString();
    }
    qWarning() << "unit" << int(units.first()) << "is held without its parameters: nothing is written to it";
    return text("#SaveRefusedUnitParametersNotRead %1").arg(int(units.first()));
}

bool Configurator::refusedWithNoUnitHeld(int tvEvent)
{
    const ModuleManager* modules = ModuleManager::instance();
    if (modules && !modules->getAllModules().isEmpty()) {
        return false;
    }
    qWarning() << "ui event" << tvEvent << "refused: no unit was read";
    endRefusedRequest(tvEvent, text("#NoUnitRead"));
    return true;
}

bool Configurator::refusedWithImportedUnitAddressTaken(int tvEvent, int canId)
{
    if (!isVks || !holdsImportedConfiguration || canId == importedFileUnit) {
        return false;
    }
    const QList<int> fileUnits = SavedConfigurationFile::unitIds(loadedFileMap);
    if (!fileUnits.contains(importedFileUnit) || !fileUnits.contains(canId)) {
        return false;
    }
    qWarning() << "ui event" << tvEvent << "refused: the file's unit" << canId << "stands at that address";
    endRefusedRequest(tvEvent, text("#ImportedUnitAddressTaken %1").arg(canId));
    return true;
}

void Configurator::endRefusedRequest(int tvEvent, const QString& why)
{
    // The refused request ends here, before the views are told it started and before anything was changed for it,
    // with the end its views wait for.
    emit newStatusMessage(why);
    switch (tvEvent) {
    case E::SET_PASSWORD:
        onPasswordWritten(false);
        break;
    case E::DELETE_PASSWORD:
        onFileDeleted(QStringLiteral("passwd.txt"), false);
        break;
    case E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE:
        // Nothing was emptied and nothing read: the views keep what they show, and their wait for a read ends.
        emit updateControlUnitStatus(31, MetaModule::LOADED);
        break;
    case E::CHANGE_WIFI_SETTINGS:
    case E::START_SEARCHING:
        // The commissioning tool's pages wait for the settings saved or the unit found, or for a message.
        emit messageSend(why);
        break;
    case E::USER_PRESSED_CREATE_PDF_REPORT:
    case E::USER_PRESSED_VKS_CREATE_PDF_REPORT:
        emit updateControlUnitStatus(31, MetaModule::REPORT_FAILED);
        break;
    case E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE:
        // A save to a file that reads the units first: no file is written.
        emit messageSend(why);
        emit updateControlUnitStatus(31, MetaModule::SAVING_TO_FILE_FAIL);
        break;
    case E::USER_PRESSED_FIRMWARE_UPDATE:
    case E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE:
    case E::USER_PRESSED_ALL_FIRMWARE_UPDATE:
        // Also the next module of a run: the run ends, nothing more is flashed.
        endFirmwareRun(why);
        break;
    case E::USER_PRESSED_RESTART:
    case E::USER_PRESSED_GET_SYSTEM_TIME:
    case E::RESTART_LIVEDATA_UPDATER:
    case E::CHANGE_PM_SETTINGS:
    case UnitRequestTable::Wink:
    case UnitRequestTable::TriggerAction:
    case UnitRequestTable::TriggerSensor:
        // Nothing waits for a restart, a clock read, live values, a power-module setting or a device action of a
        // module view.
        break;
    case E::USER_PRESSED_READ_LOG:
    case E::USER_PRESSED_DELETE_LOG:
        // The log box waits for the log, a file deleted or the splash released.
        emit disableSplash();
        break;
    default:
        // Saves, restores, the settings stored on the units, clocks, the format, and the start page's read of the
        // found unit (its buttons come back).
        emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        break;
    }
}

// ---- the unit's return after a restart -------------------------------------------------------------------------

namespace {

// The text that says the unit did not come back after the write of that kind; none when no view waits for it.
const char* notBackKey(DeviceRestart::Completion completion)
{
    switch (completion) {
    case DeviceRestart::Completion::Configuration:
        return "#UnitNotBackAfterConfigurationWritten";
    case DeviceRestart::Completion::Format:
        return "#UnitNotBackAfterFormat";
    case DeviceRestart::Completion::Wifi:
        return "#UnitNotBackAfterWifiWritten";
    case DeviceRestart::Completion::SystemTime:
        return "#UnitNotBackAfterSystemTimeSet";
    case DeviceRestart::Completion::Maintenance:
        return "#UnitNotBackAfterMaintenanceSaved";
    case DeviceRestart::Completion::Firmware:
        // A flashed unit is awaited by the firmware flow itself.
    case DeviceRestart::Completion::None:
        // A restart of its own leaves no view waiting.
        break;
    }
    return nullptr;
}

} // namespace

void Configurator::onRestartRequestSent(DeviceRestart::Completion completion)
{
    // A restore's write is done once the unit is restarted: the unit holds the file's configuration, and what the read
    // after the restart finds is what the views get.
    restoreRuns = false;
    const char* key = notBackKey(completion);
    if (!key) {
        return;
    }
    // The views wait for the unit to be read again once its new link announces it. The time the unit is given runs
    // from its restart request, whatever its link does meanwhile: a link that keeps reconnecting to a unit that
    // stays away must not stretch the wait by its own tries.
    restartReturnText = text(key);
    restartReturnOverdue = false;
    if (!restartReturnTimer) {
        restartReturnTimer = new QTimer(this);
        restartReturnTimer->setSingleShot(true);
        connect(restartReturnTimer, &QTimer::timeout, this, &Configurator::onRestartReturnTimeout);
    }
    restartReturnTimer->start(ConfiguratorTimings::current().unitReturnTimeoutMs);
}

void Configurator::onRestartReturnTimeout()
{
    if (restartReturnText.isEmpty()) {
        return;
    }
    if (!restartReturnOverdue && device && device->isRestartingUnit()) {
        // The restart has not completed yet: a link that still holds its request (trying to reach the unit again)
        // gives it up, and the restart completes after its usual delay. The wait ends then, or after that delay and
        // a monitor interval should the completion not come.
        device->giveUpRestartRequest();
        restartReturnOverdue = true;
        const LinkTimings timings = LinkTimings::current();
        restartReturnTimer->start(timings.cascadeDelayMs + timings.monitorIntervalMs);
        return;
    }
    endRestartWait();
}

void Configurator::onRestartCompleted(DeviceRestart::Completion)
{
    // The completion of a restart whose unit is overdue: the views learn now that it did not come back.
    if (restartReturnOverdue) {
        endRestartWait();
    }
}

void Configurator::holdRestartWaitUntilIdentified()
{
    // The unit is back; it counts as back once it has been identified, as a unit lost before that has not come back.
    restartReturnOverdue = false;
    if (restartReturnTimer) {
        restartReturnTimer->stop();
    }
}

bool Configurator::endRestartWait()
{
    if (restartReturnText.isEmpty()) {
        return false;
    }
    const QString message = restartReturnText;
    stopAwaitingRestartedUnit();
    qCritical() << "the restarted unit did not come back";
    emit newStatusMessage(message);
    emit messageSend(message);
    emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
    return true;
}

void Configurator::stopAwaitingRestartedUnit()
{
    restartReturnText.clear();
    restartReturnOverdue = false;
    if (restartReturnTimer) {
        restartReturnTimer->stop();
    }
}
