#include "link/DeviceIdentification.h"

#include "base/Bytes.h"
#include "link/Device.h"
#include "link/DeviceProtocol.h"

#include <QCoreApplication>
#include <QDebug>

using Bytes::byteAt;
using Bytes::signedByte;

DeviceIdentification::DeviceIdentification(Device& device)
    : mDevice(device)
{
}

void DeviceIdentification::checkForBootloader(char canId, bool skipPasswordRead)
{
    if (!mDevice.beginOperation(Device::Operation::Identifying)) {
        return;
    }
    started();
    mDevice.send(
        QByteArray(1, '\x17'),
        [this, canId, skipPasswordRead](const QByteArray& reply) {
            if (reply.isEmpty()) {
                failed();
                return;
            }
            if (byteAt(reply, 0) == 1) {
                emit mDevice.bootloaderDetected();
                ended();
                return;
            }
            if (skipPasswordRead) {
                ended();
                return;
            }
            // This chain reads every unit's password; a clock read joining it reads none and announces nothing.
            mIdentifiesInstallation = true;
            mDevice.readFile(DeviceProtocol::namedFileCommand, QStringLiteral("passwd.txt"), canId, installationChain);
        },
        [this](const QByteArray&) { failed(); }, RequestFlag::ReadAfterChunkWrite);
}

bool DeviceIdentification::join()
{
    return mDevice.mOperation == Device::Operation::Identifying
        || mDevice.beginOperation(Device::Operation::Identifying);
}

void DeviceIdentification::getPassword(char canId)
{
    if (!join()) {
        return;
    }
    started();
    mDevice.readFile(DeviceProtocol::namedFileCommand, QStringLiteral("passwd.txt"), canId, ownRead);
}

void DeviceIdentification::requestSystemTime(char canId)
{
    // Reading the times of several units one after the other joins the running identification.
    if (!join()) {
        return;
    }
    started();
    sendSystemTimeRequest(canId, false);
}

void DeviceIdentification::onPasswordRead(char canId, char carry, const QByteArray& content)
{
    const QString text = QString::fromUtf8(DeviceProtocol::removeNulBytes(content));
    if (mDevice.mOperation == Device::Operation::None && mDevice.beginOperation(Device::Operation::Identifying)) {
        // A read started on its own goes on to the system time like one of the identification chain.
        started();
    }
    emit mDevice.passwordReady(canId, text, false);
    if (carry == otherUnitOfInstallation && mIdentifiesInstallation) {
        readNextPassword();
        return;
    }
    // The connected unit's password of the installation's chain, or a read of its own: the clock and the
    // control-module information follow.
    sendSystemTimeRequest(canId, carry == installationChain && mIdentifiesInstallation);
}

void DeviceIdentification::readNextPassword()
{
    if (mOtherUnits.isEmpty()) {
        announce();
        return;
    }
    mDevice.readFile(DeviceProtocol::namedFileCommand, QStringLiteral("passwd.txt"), mOtherUnits.takeFirst(),
        otherUnitOfInstallation);
}

void DeviceIdentification::announce()
{
    const QByteArray reply = mControlModuleInfo;
    mControlModuleInfo.clear();
    // The chain ends before the unit is announced: whoever acts on the announcement (the commissioning tool reads
    // the unit at once) finds the device free.
    ended();
    emit mDevice.moduleInfosReady(DeviceProtocol::moduleInfos(reply));
    emit mDevice.wifiSettingsReady(
        DeviceProtocol::zeroEndedText(reply, 10, 20), DeviceProtocol::zeroEndedText(reply, 30, 20));
}

void DeviceIdentification::started()
{
    ++mChains;
}

void DeviceIdentification::ended()
{
    if (--mChains <= 0 && mDevice.mOperation == Device::Operation::Identifying) {
        mDevice.endOperation();
    }
}

void DeviceIdentification::failed()
{
    if (mDevice.mOperation != Device::Operation::Identifying) {
        return;
    }
    const QString statusKey = QCoreApplication::translate("Device", "#IdentificationFailed");
    // The remaining units of a batch would never be asked for: the batch ends with this unit.
    mDevice.mPendingCanIds.clear();
    // A unit that is gone is then reported by the probe, as after a failed read or write, and its lost link is
    // replaced by one that finds it once it is back; a unit that is there only answers the probe.
    mDevice.startMonitoring();
    if (mChains <= 1) {
        mDevice.endOperationFailed(statusKey);
        return;
    }
    // Another chain of the identification still runs; the operation ends with it.
    mDevice.reportFailure(Device::Operation::Identifying, statusKey);
    ended();
}

void DeviceIdentification::reset()
{
    mChains = 0;
    mOtherUnits.clear();
    mIdentifiesInstallation = false;
    mControlModuleInfo.clear();
}

void DeviceIdentification::sendSystemTimeRequest(char canId, bool readsInstallation)
{
    QByteArray request("\xF1\x01", 2);
    request.append(canId);
    mDevice.send(
        request,
        [this, canId, readsInstallation](
            const QByteArray& reply) { onSystemTimeReply(canId, reply, readsInstallation); },
        [this](const QByteArray&) { failed(); }, RequestFlag::ReadAfterChunkWrite);
}

void DeviceIdentification::onSystemTimeReply(char canId, const QByteArray& reply, bool readsInstallation)
{
    const QVariantList list = DeviceProtocol::systemTimeList(reply);
    if (list.isEmpty()) {
        qCritical() << "system time reply too short:" << reply.size() << "bytes";
        failed();
        return;
    }
    emit mDevice.updateSystemTime(list, canId);
    // A clock read that joined the identification of the installation ends with its clock: that identification
    // reads every unit's password and announces the installation once, whatever joins it.
    if (!readsInstallation && mIdentifiesInstallation) {
        ended();
        return;
    }
    mDevice.send(
        QByteArray("\x04\x00\x00\x00\x00", 5),
        [this, readsInstallation](const QByteArray& info) { onControlModuleInfoReply(info, readsInstallation); },
        [this](const QByteArray&) { failed(); },
        RequestFlag::ControlModuleParameter | RequestFlag::ReadAfterChunkWrite);
}

void DeviceIdentification::onControlModuleInfoReply(const QByteArray& reply, bool readsInstallation)
{
    if (reply.isEmpty()) {
        emit mDevice.incompatible();
        failed();
        return;
    }
    const int ownCanId = signedByte(static_cast<char>(byteAt(reply, 0)));
    const int canIdsCount = signedByte(static_cast<char>(byteAt(reply, 1)));
    if (reply.size() < 10 || ownCanId < 0 || ownCanId > DeviceProtocol::maxCanAddress || canIdsCount < 0
        || canIdsCount > DeviceProtocol::maxCanAddress) {
        qCritical() << "control-module information refused:" << reply.size() << "bytes, CAN id" << ownCanId << "count"
                    << canIdsCount;
        failed();
        return;
    }
    mOwnCanId = ownCanId;
    mCanIdsCount = canIdsCount;
    mControlModuleInfo = reply;
    // Every unit of the installation asks for its own password before anything is read from it or written to it:
    // the connected unit's file was read above (as CAN id 0), the others' are read before the unit is announced.
    mOtherUnits.clear();
    // Only the chain that read the connected unit's password reads the others'; reading the times of the units one
    // after the other reads none. In the commissioning tool waiting for the passwords of units not on the bus would
    // hold up every search for their file-answer waits.
    if (readsInstallation && canIdsCount >= 2) {
        for (char canId : DeviceProtocol::passwordUnits(ownCanId, canIdsCount, mDevice.mModes.vks)) {
            if (canId != static_cast<char>(ownCanId)) {
                mOtherUnits.append(canId);
            }
        }
    }
    readNextPassword();
}

int DeviceIdentification::ownCanId() const
{
    return mOwnCanId;
}

int DeviceIdentification::canIdsCount() const
{
    return mCanIdsCount;
}
