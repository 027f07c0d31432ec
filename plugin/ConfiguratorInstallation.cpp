// A unit announced again after a configuration was read: a restart, a short loss of the link, or another installation
// put on the link. It is probed as a newly found installation before anything is read from it, so that it is judged
// by its own passwords and read with its own CAN ids, never with those of the installation before.
#include "plugin/Configurator.h"

#include "base/TvEvents.h"

void Configurator::reloadFoundInstallation()
{
    emit updateControlUnitStatus(0, MetaModule::LOADING);
    device->stopMonitoring();
    // A unit that answers the probe as a bootloader ends the probe without its information: nothing is read then.
    connect(device, &Device::bootloaderDetected, this, &Configurator::abandonReload, Qt::UniqueConnection);
    pendingReload = PendingReload::AfterIdentification;
    identifyInstallation();
}

void Configurator::continueReload()
{
    // A request that joined the identification (the start page's clock read) still runs on the unit: the read
    // waits for it rather than being refused beside it. That chain ends with the unit's information as well, which
    // comes back here with the unit free, or it fails, which abandons the reload; either ends the views' wait.
    if (device->isBusy()) {
        return;
    }
    // The views ask for the password on the unit's isPasswordSecured.
    if (readWaitsForPassword()) {
        pendingReload = PendingReload::AfterPassword;
        awaitUserWithUnitWatched();
        return;
    }
    // The views show the loading look since the unit was found, unless a secured unit had them ask for its password
    // (entered before the probe ended, or entered earlier): they are told again.
    if (passwords.secured().key(true, -1) >= 0) {
        startReload();
        return;
    }
    pendingReload = PendingReload::None;
    device->stopMonitoring();
    device->loadConfiguration();
}

void Configurator::awaitUserWithUnitWatched()
{
    // The link is idle while the views wait for the user, and an idle link notices no loss by itself: the probe
    // runs meanwhile, so a unit lost or swapped for another installation is reported and found again, and the
    // password is asked for and checked against the installation on the link now, never one that has gone.
    device->startMonitoring();
}

void Configurator::startReload()
{
    // The units of one installation may hold different passwords: until the last of them is entered, the read stays
    // pending and the views keep asking (a read refused for the lock now would end the views' wait with nothing read,
    // and no later password would start it).
    if (readWaitsForPassword()) {
        pendingReload = PendingReload::AfterPassword;
        return;
    }
    // The views left their loading look to ask for the password.
    pendingReload = PendingReload::None;
    // The read passes the rule of the views' own read: a unit that took another request meanwhile refuses it, and
    // the views' wait for the read ends.
    if (refusedByUnitRequestTable(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant())) {
        return;
    }
    emit updateControlUnitStatus(0, MetaModule::LOADING);
    device->stopMonitoring();
    device->loadConfiguration();
}

void Configurator::abandonReload()
{
    if (pendingReload == PendingReload::None) {
        return;
    }
    // The views wait for the end of the read that never began.
    pendingReload = PendingReload::None;
    emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
}
