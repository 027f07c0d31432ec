#include "link/DeviceMaintenance.h"

#include "base/Clock.h"
#include "link/Device.h"
#include "link/DeviceProtocol.h"
#include "link/DeviceRestart.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>
#include <QTimer>

namespace {

// Format polls since the last format ended; shared by every device, as the unit formats only one at a time.
int formatPolls = 0;

} // namespace

DeviceMaintenance::DeviceMaintenance(Device& device)
    : mDevice(device)
{
}

void DeviceMaintenance::setFormatConfirmationWord(const QByteArray& word)
{
    mFormatWord = word.left(8).leftJustified(8, '\0');
}

QByteArray DeviceMaintenance::formatConfirmationWord() const
{
    return mFormatWord;
}

// ---- password ----------------------------------------------------------------------------------------------

void DeviceMaintenance::writePassword(const QString& password, char canIdsCount)
{
    QString reason;
    const QString digest = DeviceProtocol::passwordDigest(password, &reason);
    if (digest.isEmpty()) {
        qCritical() << "password refused:" << reason;
        mDevice.reportFailure(
            Device::Operation::Maintenance, QCoreApplication::translate("Device", "#PasswordInvalid"));
        emit mDevice.passwordWritten(false);
        return;
    }
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    mDevice.mPendingCanIds = DeviceProtocol::unitList(canIdsCount);
    mPasswordAllWritten = true;
    mPasswordHolders.clear();
    mDevice.writeFile(DeviceProtocol::namedFileCommand, QStringLiteral("passwd.txt"), digest.toLatin1(),
        mDevice.mPendingCanIds.takeFirst(), 0);
}

void DeviceMaintenance::onPasswordWritten(char canId, const QByteArray& data, bool stored)
{
    if (mDevice.mOperation != Device::Operation::Maintenance) {
        return;
    }
    // One unit that did not store it means the installation does not have the new password. Only a unit that
    // stored it holds the new digest; one that refused it keeps the digest it had.
    mPasswordAllWritten = mPasswordAllWritten && stored;
    if (stored) {
        mPasswordHolders << canId;
        emit mDevice.passwordReady(canId, QString::fromLatin1(data), true);
    }
    if (mDevice.mPendingCanIds.isEmpty()) {
        if (mPasswordAllWritten) {
            mDevice.endOperation();
            emit mDevice.passwordWritten(true);
            mDevice.status(QCoreApplication::translate("Device", "#PasswordSaved"));
        } else {
            mDevice.endOperationFailed(passwordWriteFailedText());
            emit mDevice.passwordWritten(false);
        }
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#SavePasswordNextUnit"));
    mDevice.writeFile(
        DeviceProtocol::namedFileCommand, QStringLiteral("passwd.txt"), data, mDevice.mPendingCanIds.takeFirst(), 0);
}

void DeviceMaintenance::onPasswordWriteFailed()
{
    if (mDevice.mOperation != Device::Operation::Maintenance) {
        return;
    }
    mDevice.failOperation(passwordWriteFailedText());
    emit mDevice.passwordWritten(false);
}

QString DeviceMaintenance::passwordWriteFailedText() const
{
    if (mPasswordHolders.isEmpty()) {
        return QCoreApplication::translate("Device", "#SavePasswordFailed");
    }
    // The units now hold different passwords: the user needs to know which of them has the new one (by CAN id; the
    // password itself is never shown).
    QStringList canIds;
    for (char canId : mPasswordHolders) {
        canIds << QString::number(int(canId));
    }
    return QCoreApplication::translate("Device", "#SavePasswordOnlyOnUnits %1").arg(canIds.join(QStringLiteral(", ")));
}

void DeviceMaintenance::deletePasswords(char canIdsCount)
{
    // The delete chain walks the shared list of pending units and waits for each unit's answer: another chain
    // started meanwhile would take its units and it theirs, so it holds the device until the last answer.
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    mDeletingPasswords = true;
    mDevice.mPendingCanIds = DeviceProtocol::unitList(canIdsCount);
    mDevice.deleteFile(
        DeviceProtocol::namedFileCommand, mDevice.mPendingCanIds.takeFirst(), QStringLiteral("passwd.txt"));
}

void DeviceMaintenance::onPasswordsDeleted(bool deletedEverywhere)
{
    if (mDeletingPasswords) {
        mDeletingPasswords = false;
        if (mDevice.mOperation == Device::Operation::Maintenance) {
            mDevice.endOperation();
        }
    }
    emit mDevice.fileDeleted(QStringLiteral("passwd.txt"), deletedEverywhere);
}

// ---- Wi-Fi, system time, maintenance date ------------------------------------------------------------------

void DeviceMaintenance::writeWifiConfig(const QByteArray& json, char canId)
{
    if (json.isEmpty()) {
        mDevice.reportFailure(
            Device::Operation::Maintenance, QCoreApplication::translate("Device", "#SaveWifiSettingsFailed"));
        return;
    }
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    mDevice.writeFile(DeviceProtocol::namedFileCommand, QStringLiteral("wificfg.jsn"), json, canId, 0);
}

void DeviceMaintenance::onWifiConfigWritten()
{
    // The settings may also have been written on their own, through the file transfer.
    if (mDevice.mOperation != Device::Operation::Maintenance && mDevice.mOperation != Device::Operation::None) {
        return;
    }
    mDevice.mRestart->finishAndRestart(DeviceRestart::Completion::Wifi);
}

void DeviceMaintenance::prepareSystemTime(char canIdsCount, bool flag)
{
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#PreparingSystemtime") + QStringLiteral("..."));
    mDevice.mPendingCanIds = DeviceProtocol::unitList(canIdsCount);
    sendNextSystemTime(flag);
}

void DeviceMaintenance::prepareSystemTimeOfUnit(char canId, bool flag)
{
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#PreparingSystemtime") + QStringLiteral("..."));
    mDevice.mPendingCanIds = { canId };
    sendNextSystemTime(flag);
}

void DeviceMaintenance::sendNextSystemTime(bool flag)
{
    if (mDevice.mOperation != Device::Operation::Maintenance) {
        return;
    }
    if (mDevice.mPendingCanIds.isEmpty()) {
        mDevice.status(QCoreApplication::translate("Device", "#setSystemTimeNearlyFinished"));
        mDevice.mRestart->finishAndRestart(DeviceRestart::Completion::SystemTime);
        return;
    }
    const char canId = mDevice.mPendingCanIds.takeFirst();
    mDevice.status(QCoreApplication::translate("Device", "#setSystemTime") + QStringLiteral(" ")
        + QString::number(static_cast<int>(canId)));
    const auto failed
        = [this]() { mDevice.failOperation(QCoreApplication::translate("Device", "#SetSystemTimeFailed")); };
    mDevice.sendJudged(
        DeviceProtocol::setSystemTimeRequest(canId, Clock::now(), flag),
        [this, flag, failed](RequestAnswerTable::Verdict verdict, const QByteArray&) {
            // The answer is not read; only one that never came leaves the clock unset.
            if (verdict == RequestAnswerTable::Verdict::Nothing) {
                failed();
                return;
            }
            sendNextSystemTime(flag);
        },
        [failed](const QByteArray&) { failed(); });
}

void DeviceMaintenance::saveMaintenance(char canIdsCount, bool enabled, const QDate& date)
{
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    mDevice.mPendingCanIds = DeviceProtocol::unitList(canIdsCount);
    sendNextMaintenance(enabled, date);
}

void DeviceMaintenance::sendNextMaintenance(bool enabled, const QDate& date)
{
    if (mDevice.mOperation != Device::Operation::Maintenance) {
        return;
    }
    if (mDevice.mPendingCanIds.isEmpty()) {
        mDevice.mRestart->finishAndRestart(DeviceRestart::Completion::Maintenance);
        return;
    }
    const auto failed
        = [this]() { mDevice.failOperation(QCoreApplication::translate("Device", "#SaveMaintenanceFailed")); };
    mDevice.sendJudged(
        DeviceProtocol::maintenanceRequest(mDevice.mPendingCanIds.takeFirst(), enabled, date),
        [this, enabled, date, failed](RequestAnswerTable::Verdict verdict, const QByteArray&) {
            // As with the clock: only an answer that never came leaves the date unset.
            if (verdict == RequestAnswerTable::Verdict::Nothing) {
                failed();
                return;
            }
            sendNextMaintenance(enabled, date);
        },
        [failed](const QByteArray&) { failed(); });
}

// ---- format ------------------------------------------------------------------------------------------------

void DeviceMaintenance::formatFileSystem()
{
    // The format ends with formatFinished() after the restart; the CAN-id flag would report a saved
    // configuration instead and leave the format's own completion for a later restart.
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    formatPolls = 0;
    mDevice.sendJudged(
        QByteArray("\x27\x06", 2) + mFormatWord,
        [this](RequestAnswerTable::Verdict verdict, const QByteArray&) {
            // A unit that does not take the confirmation word formats nothing: polling it would take any answer
            // for a finished format.
            if (verdict == RequestAnswerTable::Verdict::Refused) {
                qCritical() << "the unit refused to format its file system";
                formatFailed();
                return;
            }
            sendFormatPoll();
        },
        [this](const QByteArray&) { formatFailed(); });
}

void DeviceMaintenance::sendFormatPoll()
{
    if (mDevice.mOperation != Device::Operation::Maintenance) {
        return;
    }
    ++formatPolls;
    mDevice.send(
        QByteArray("\x02\x03", 2) + QByteArray(62, '\0'),
        [this](const QByteArray& reply) { onFormatPollEnded(!reply.isEmpty()); },
        [this](const QByteArray&) { onFormatPollEnded(false); });
}

void DeviceMaintenance::onFormatPollEnded(bool answered)
{
    if (mDevice.mOperation != Device::Operation::Maintenance) {
        return;
    }
    if (answered) {
        formatPolls = 0;
        mDevice.mRestart->finishAndRestart(DeviceRestart::Completion::Format);
        return;
    }
    // Failure only once the last poll has gone unanswered; until then the format may still complete.
    if (formatPolls >= Device::maxFormatPolls) {
        formatPolls = 0;
        formatFailed();
        return;
    }
    sendFormatPoll();
}

void DeviceMaintenance::formatFailed()
{
    mDevice.failOperation(QCoreApplication::translate("Device", "#FormatFailed"));
    emit mDevice.formatFailed();
}

// ---- event log and report cover data -----------------------------------------------------------------------

void DeviceMaintenance::getLiveLog(char canId)
{
    mDevice.status(QCoreApplication::translate("Device", "#GetLiveLog"));
    // The read holds the unit until its answer: a request sent beside it would take that answer for its own.
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    mDevice.readFile(DeviceProtocol::namedFileCommand, QStringLiteral("log.bin"), canId, 0);
}

void DeviceMaintenance::deleteLogFiles(char canId)
{
    // The delete holds the unit until the log's answer; one that cannot go out ends as failed, which the log box
    // waits for.
    if (!mDevice.mConnection || !mDevice.beginOperation(Device::Operation::Maintenance)) {
        emit mDevice.fileDeleted(QStringLiteral("log.bin"), false);
        return;
    }
    mDevice.deleteFile(DeviceProtocol::namedFileCommand, canId, QStringLiteral("log.txt"));
    mDevice.deleteFile(DeviceProtocol::namedFileCommand, canId, QStringLiteral("log.bin"));
}

void DeviceMaintenance::readReportMetaData(char canId)
{
    if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
        return;
    }
    mDevice.readFile(DeviceProtocol::namedFileCommand, QStringLiteral("repMeta.txt"), canId, 0);
}

void DeviceMaintenance::onLogDeleted(bool deleted)
{
    if (mDevice.mOperation == Device::Operation::Maintenance) {
        mDevice.endOperation();
    }
    emit mDevice.fileDeleted(QStringLiteral("log.bin"), deleted);
}

void DeviceMaintenance::onFileRead()
{
    if (mDevice.mOperation == Device::Operation::Maintenance) {
        mDevice.endOperation();
    }
}

void DeviceMaintenance::onFileReadFailed(const QString& statusKey)
{
    if (mDevice.mOperation == Device::Operation::Maintenance) {
        mDevice.endOperationFailed(statusKey);
    } else {
        mDevice.reportFailure(Device::Operation::Maintenance, statusKey);
    }
}

void DeviceMaintenance::saveReportMetaData(const QByteArray& data, char canId, char lastCanId)
{
    // The writes to every unit are one chain that holds the unit until the last unit's answer; the first unit's
    // write begins it, and the later ones belong to it only while it still runs.
    if (canId <= 1) {
        if (!mDevice.beginOperation(Device::Operation::Maintenance)) {
            // The report waits for the end of the write: a refused one ends as failed.
            mDevice.reportFailure(
                Device::Operation::Maintenance, QCoreApplication::translate("Device", "#SaveReportMetaDataFailed"));
            mCoverWriteGeneration = -1;
            return;
        }
        mCoverWriteGeneration = mDevice.mGeneration;
    } else if (mDevice.mOperation != Device::Operation::Maintenance || mDevice.mGeneration != mCoverWriteGeneration) {
        return;
    }
    mDevice.mMonitorTimer->stop();
    mDevice.later(2 * mDevice.mMonitorTimer->interval(), [this, data, canId, lastCanId]() {
        mDevice.writeFile(DeviceProtocol::namedFileCommand, QStringLiteral("repMeta.txt"), data, canId, lastCanId);
    });
}
