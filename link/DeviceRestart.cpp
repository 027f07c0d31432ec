#include "link/DeviceRestart.h"

#include "link/Device.h"
#include "link/DeviceFirmware.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

DeviceRestart::DeviceRestart(Device& device)
    : mDevice(device)
{
}

bool DeviceRestart::restartConnectedDevice()
{
    if (!mDevice.beginOperation(Device::Operation::Restarting)) {
        return false;
    }
    if (!startRestart()) {
        mDevice.endOperation();
        return false;
    }
    return true;
}

bool DeviceRestart::startRestart(Completion completion)
{
    if (completion != Completion::None) {
        mCompletion = completion;
    }
    mDevice.status(QCoreApplication::translate("Device", "#RestartConnectedDevice"));
    if (!mDevice.mConnection) {
        mCompletion = Completion::None;
        return false;
    }
    mIsRestarting = true;
    mRequestSent = false;
    mRequestEnded = false;
    mAwaitingCompletion = true;
    mDevice.mMonitorTimer->stop();
    mDevice.later(mDevice.mMonitorTimer->interval(), [this]() { sendRestartRequest(); });
    return true;
}

bool DeviceRestart::finishAndRestart(Completion completion)
{
    mCompletion = completion;
    mDevice.endOperation();
    if (!restartConnectedDevice()) {
        // No restart follows, so the completion would be reported at some later, unrelated restart.
        mCompletion = Completion::None;
        return false;
    }
    return true;
}

void DeviceRestart::sendRestartRequest()
{
    // The unit usually drops the link without answering; one that answers has restarted all the same.
    const QPointer<ITvConnection> link = mDevice.mConnection;
    const int request = ++mRequestCount;
    mRequestSent = true;
    emit mDevice.restartRequestSent(mCompletion);
    mDevice.send(
        QByteArray("\x23\x00", 2), [this, link, request](const QByteArray&) { onRestartRequestEnded(link, request); },
        [this, link, request](const QByteArray&) { onRestartRequestEnded(link, request); }, RequestFlag::Restart);
}

bool DeviceRestart::giveUpRequest()
{
    if (!mAwaitingCompletion || !mRequestSent || mRequestEnded) {
        return false;
    }
    qCritical() << "the restart request is given up: the unit did not come back";
    onRestartRequestEnded(mDevice.mConnection, mRequestCount);
    return true;
}

void DeviceRestart::onRestartRequestEnded(const QPointer<ITvConnection>& link, int request)
{
    if (mRequestEnded || request != mRequestCount) {
        return;
    }
    mRequestEnded = true;
    // The restarted unit is a new peer: the link it dropped is declared lost now, not at the next request (a USB
    // link learns of the drop only then, in the middle of whatever chain follows). The link that replaces it
    // announces the unit once it is back. A link that was replaced meanwhile has been declared lost already.
    if (link && link == mDevice.mConnection) {
        emit link->isConnected(false);
    }
    mDevice.later(mDevice.mTimings.cascadeDelayMs, [this]() {
        const Device::Modes& modes = mDevice.mModes;
        if (mCompletion == Completion::Firmware && !modes.changingCanId && !modes.loadingForRestore) {
            // An update is reported only once the module shows the image's version.
            mDevice.mFirmware->verify([this](bool updated) { runCompletion(updated); });
            return;
        }
        runCompletion(true);
    });
}

void DeviceRestart::runCompletion(bool firmwareUpdated)
{
    Device::Modes& modes = mDevice.mModes;
    const Completion completion = mCompletion;
    mCompletion = Completion::None;
    mAwaitingCompletion = false;
    // An address change or a restore asked for this restart in the plug-in controller's flow; they come first.
    if (modes.changingCanId) {
        if (!modes.vks) {
            mDevice.emitEvent(TvEvents::CONFIGURATION_SAVED);
        }
        modes.changingCanId = false;
    } else if (modes.loadingForRestore) {
        modes.loadingForRestore = false;
        if (!modes.vks) {
            mDevice.emitEvent(TvEvents::CONFIGURATION_SAVED);
        }
        emit mDevice.restoreBackupFinished();
    } else {
        switch (completion) {
        case Completion::None:
        case Completion::Configuration:
            break;
        case Completion::Firmware:
            if (firmwareUpdated) {
                mDevice.mFirmware->reportFinished();
            } else {
                mDevice.mFirmware->reportNotUpdated();
            }
            break;
        case Completion::Format:
            emit mDevice.formatFinished();
            break;
        case Completion::Wifi:
            if (!modes.vks) {
                mDevice.emitEvent(TvEvents::CONFIGURATION_SAVED);
            }
            emit mDevice.wifiSettingsSaved();
            break;
        case Completion::SystemTime:
            emit mDevice.systemTimeSynchronized();
            break;
        case Completion::Maintenance:
            emit mDevice.maintenanceSaved();
            break;
        }
    }
    if (modes.vks) {
        mDevice.emitEvent(TvEvents::CONFIGURATION_SAVED);
    }
    mDevice.endOperation();
    // Reported before the restart's own notice of the unit, which may announce it at once.
    emit mDevice.restartCompleted(completion);
    emit mDevice.restartSignal();
}

void DeviceRestart::restartDevice(char canId)
{
    if (!mDevice.mConnection) {
        emit mDevice.connectionError();
        return;
    }
    mDevice.mMonitorTimer->stop();
    QTimer::singleShot(mDevice.mMonitorTimer->interval(), &mDevice, [this, canId]() {
        mDevice.status(QCoreApplication::translate("Device", "#RestartDevice"));
        QByteArray request("\xF1\x23", 2);
        request.append(canId);
        mDevice.sendWithoutContext(request);
    });
}

bool DeviceRestart::isRestarting() const
{
    return mIsRestarting;
}

bool DeviceRestart::isAwaitingCompletion() const
{
    return mAwaitingCompletion;
}

void DeviceRestart::clearRestarting()
{
    mIsRestarting = false;
}

void DeviceRestart::reset()
{
    mIsRestarting = false;
    mAwaitingCompletion = false;
}
