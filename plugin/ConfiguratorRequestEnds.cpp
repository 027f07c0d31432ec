// How the requests on the unit end when the unit cannot take them, and when it does not come back from the restart
// that ends them. Either way the views are waiting for an end; without one they would turn their wheel for good.
#include "plugin/Configurator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include "base/TvEvents.h"
#include "plugin/ConfiguratorTimings.h"

namespace {

using E = TvEvents::UiEvents;

QString text(const char* key)
{
    return QCoreApplication::translate("Configurator", key);
}

} // namespace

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
        // The commissioning tool's saving page waits for the settings saved or for a message.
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
        // Nothing waits for a restart.
        break;
    default:
        // Saves, restores, the settings stored on the units, clocks, the format, and the start page's read of the
        // found unit (its buttons come back).
        emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        break;
    }
}

// ---- the unit's return after a restart -------------------------------------------------------------------------

void Configurator::onRestartCompleted(DeviceRestart::Completion completion)
{
    const char* key = nullptr;
    switch (completion) {
    case DeviceRestart::Completion::Configuration:
        key = "#UnitNotBackAfterConfigurationWritten";
        break;
    case DeviceRestart::Completion::Format:
        key = "#UnitNotBackAfterFormat";
        break;
    case DeviceRestart::Completion::Wifi:
        key = "#UnitNotBackAfterWifiWritten";
        break;
    case DeviceRestart::Completion::SystemTime:
        key = "#UnitNotBackAfterSystemTimeSet";
        break;
    case DeviceRestart::Completion::Maintenance:
        key = "#UnitNotBackAfterMaintenanceSaved";
        break;
    case DeviceRestart::Completion::Firmware:
        // A flashed unit is awaited by the firmware flow itself.
    case DeviceRestart::Completion::None:
        // A restart of its own leaves no view waiting.
        return;
    }
    // The views wait for the unit to be read again once its new link announces it; a unit that stays away ends that
    // wait after the same time a flashed unit is given.
    restartReturnText = text(key);
    if (!restartReturnTimer) {
        restartReturnTimer = new QTimer(this);
        restartReturnTimer->setSingleShot(true);
        connect(restartReturnTimer, &QTimer::timeout, this, [this]() {
            if (restartReturnText.isEmpty()) {
                return;
            }
            const QString message = restartReturnText;
            stopAwaitingRestartedUnit();
            qCritical() << "the restarted unit did not come back";
            emit newStatusMessage(message);
            emit messageSend(message);
            emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        });
    }
    restartReturnTimer->start(ConfiguratorTimings::current().unitReturnTimeoutMs);
}

void Configurator::stopAwaitingRestartedUnit()
{
    restartReturnText.clear();
    if (restartReturnTimer) {
        restartReturnTimer->stop();
    }
}
