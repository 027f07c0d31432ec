#include "base/Clock.h"
#include "link/Device.h"
#include "managers/ModuleManager.h"
#include "picoc/SensorTypeTables.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QThread>
#include <QTimer>

// Service operations on the units of an installation: password, Wi-Fi settings, system time, maintenance date,
// format, event log, report cover data, restarts and test actions.
//
// No password, digest or Wi-Fi key is ever written to a log or a status text here.

namespace {

// Format polls since the last format ended; shared by every device, as the unit formats only one at a time.
int formatPolls = 0;

constexpr int teachStateParameter = 451;

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

QByteArray parameterWriteRequest(char canId, char moduleId, int number, int value)
{
    QByteArray request("\x2C\x05", 2);
    request.append(canId);
    request.append(moduleId);
    request.append(static_cast<char>((number >> 8) & 0xFF));
    request.append(static_cast<char>(number & 0xFF));
    request.append(static_cast<char>((value >> 8) & 0xFF));
    request.append(static_cast<char>(value & 0xFF));
    return request;
}

QString moduleText(const QString& moduleIdKey, char moduleId)
{
    return QStringLiteral(" ") + moduleIdKey + QStringLiteral(" ") + QString::number(static_cast<int>(moduleId));
}

} // namespace

// ---- request bytes -----------------------------------------------------------------------------------------

QString Device::passwordDigest(const QString& password, QString* error)
{
    QByteArray digits;
    for (const QChar c : password) {
        if (c.isSpace()) {
            continue;
        }
        if (hexValue(c) < 0) {
            if (error) {
                *error = QStringLiteral("the password holds a character that is not a hexadecimal digit");
            }
            return QString();
        }
        digits.append(static_cast<char>(c.unicode()));
    }
    if (digits.isEmpty()) {
        if (error) {
            *error = QStringLiteral("the password is empty");
        }
        return QString();
    }
    if (digits.size() % 2 != 0) {
        if (error) {
            *error = QStringLiteral("the password has an odd number of hexadecimal digits");
        }
        return QString();
    }
    // Units in the field store this digest of the bytes the digits spell; it must stay exactly this.
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromHex(digits), QCryptographicHash::Keccak_512).toHex());
}

QByteArray Device::setSystemTimeRequest(char canId, const QDateTime& time, bool flag)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    QByteArray request("\xF1\x02", 2);
    request.append(canId);
    request.append(static_cast<char>(clock.second()));
    request.append(static_cast<char>(clock.minute()));
    request.append(static_cast<char>(clock.hour()));
    request.append(static_cast<char>(date.day()));
    request.append(static_cast<char>(date.month()));
    request.append(static_cast<char>((date.year() - 2000) & 0xFF));
    request.append(static_cast<char>(date.dayOfWeek() | (flag ? 0x80 : 0x00)));
    return request;
}

QByteArray Device::maintenanceRequest(char canId, bool enabled, const QDate& date)
{
    QByteArray request(71, '\0');
    request[0] = '\xF1';
    request[1] = '\x04';
    request[2] = canId;
    if (enabled && date.isValid()) {
        request[6] = static_cast<char>(date.day());
        request[7] = static_cast<char>(date.month());
        request[8] = static_cast<char>((date.year() - 2000) & 0xFF);
        request[9] = static_cast<char>(date.dayOfWeek());
    }
    return request;
}

QByteArray Device::triggerEventRequest(char canId, char moduleId, quint32 mask, bool isTriggered)
{
    QByteArray request("\xF1\x09", 2);
    request.append(canId);
    request.append('\x00');
    request.append(moduleId);
    const quint32 state = isTriggered ? mask : 0;
    for (quint32 word : { mask, state }) {
        request.append(static_cast<char>((word >> 24) & 0xFF));
        request.append(static_cast<char>((word >> 16) & 0xFF));
        request.append(static_cast<char>((word >> 8) & 0xFF));
        request.append(static_cast<char>(word & 0xFF));
    }
    return request;
}

void Device::setFormatConfirmationWord(const QByteArray& word)
{
    mFormatWord = word.left(8).leftJustified(8, '\0');
}

QByteArray Device::formatConfirmationWord() const
{
    return mFormatWord;
}

void Device::finishAndRestart(bool* completionFlag)
{
    *completionFlag = true;
    endOperation();
    if (!restartConnectedDevice()) {
        // No restart follows, so the cascade would report this completion at some later, unrelated restart.
        *completionFlag = false;
    }
}

// ---- password ----------------------------------------------------------------------------------------------

void Device::writePassword(QString password, char canIdsCount)
{
    QString reason;
    const QString digest = passwordDigest(password, &reason);
    if (digest.isEmpty()) {
        qCritical() << "password refused:" << reason;
        status(QCoreApplication::translate("Device", "#PasswordInvalid"));
        emit passwordWritten(false);
        return;
    }
    if (!beginOperation(Operation::Maintenance)) {
        return;
    }
    mPendingCanIds = unitList(canIdsCount);
    mPasswordAllWritten = true;
    writeFile(namedFileCommand, QStringLiteral("passwd.txt"), digest.toLatin1(), mPendingCanIds.takeFirst(), 0);
}

void Device::onPasswordWritten(char canId, const QByteArray& data, const QByteArray& reply)
{
    if (mOperation != Operation::Maintenance) {
        return;
    }
    // One unit that did not store it means the installation does not have the new password.
    mPasswordAllWritten = mPasswordAllWritten && !reply.isEmpty() && reply.at(0) != 0;
    emit passwordReady(canId, QString::fromLatin1(data), true);
    if (mPendingCanIds.isEmpty()) {
        endOperation();
        emit passwordWritten(mPasswordAllWritten);
        status(mPasswordAllWritten ? QCoreApplication::translate("Device", "#PasswordSaved")
                                   : QCoreApplication::translate("Device", "#SavePasswordFailed"));
        return;
    }
    status(QCoreApplication::translate("Device", "#SavePasswordNextUnit"));
    writeFile(namedFileCommand, QStringLiteral("passwd.txt"), data, mPendingCanIds.takeFirst(), 0);
}

void Device::onPasswordWriteFailed()
{
    if (mOperation != Operation::Maintenance) {
        return;
    }
    failOperation(QCoreApplication::translate("Device", "#SavePasswordFailed"));
    emit passwordWritten(false);
}

void Device::deletePasswords(char canIdsCount)
{
    if (isBusy()) {
        beginOperation(Operation::Maintenance); // reports the refusal
        return;
    }
    mPendingCanIds = unitList(canIdsCount);
    deleteFile(namedFileCommand, mPendingCanIds.takeFirst(), QStringLiteral("passwd.txt"));
}

// ---- Wi-Fi, system time, maintenance date ------------------------------------------------------------------

void Device::writeWifiConfig(QByteArray json, char canId)
{
    if (json.isEmpty()) {
        status(QCoreApplication::translate("Device", "#SaveWifiSettingsFailed"));
        return;
    }
    if (!beginOperation(Operation::Maintenance)) {
        return;
    }
    writeFile(namedFileCommand, QStringLiteral("wificfg.jsn"), json, canId, 0);
}

void Device::onWifiConfigWritten()
{
    // The settings may also have been written on their own, through the file transfer.
    if (mOperation != Operation::Maintenance && mOperation != Operation::None) {
        return;
    }
    finishAndRestart(&mWifiFinished);
}

void Device::prepareSystemTime(char canIdsCount, bool flag)
{
    if (!beginOperation(Operation::Maintenance)) {
        return;
    }
    status(QCoreApplication::translate("Device", "#PreparingSystemtime") + QStringLiteral("..."));
    mPendingCanIds = unitList(canIdsCount);
    sendNextSystemTime(flag);
}

void Device::sendNextSystemTime(bool flag)
{
    if (mOperation != Operation::Maintenance) {
        return;
    }
    if (mPendingCanIds.isEmpty()) {
        status(QCoreApplication::translate("Device", "#setSystemTimeNearlyFinished"));
        finishAndRestart(&mSystemTimeFinished);
        return;
    }
    const char canId = mPendingCanIds.takeFirst();
    status(QCoreApplication::translate("Device", "#setSystemTime") + QStringLiteral(" ")
        + QString::number(static_cast<int>(canId)));
    send(
        setSystemTimeRequest(canId, Clock::now(), flag), [this, flag](const QByteArray&) { sendNextSystemTime(flag); },
        [this](const QByteArray&) { failOperation(QCoreApplication::translate("Device", "#SetSystemTimeFailed")); },
        false, false, false, false, false, false);
}

void Device::saveMaintenance(char canIdsCount, bool enabled, QDate date)
{
    if (!beginOperation(Operation::Maintenance)) {
        return;
    }
    mPendingCanIds = unitList(canIdsCount);
    sendNextMaintenance(enabled, date);
}

void Device::sendNextMaintenance(bool enabled, const QDate& date)
{
    if (mOperation != Operation::Maintenance) {
        return;
    }
    if (mPendingCanIds.isEmpty()) {
        finishAndRestart(&mMaintenanceFinished);
        return;
    }
    send(
        maintenanceRequest(mPendingCanIds.takeFirst(), enabled, date),
        [this, enabled, date](const QByteArray&) { sendNextMaintenance(enabled, date); },
        [this](const QByteArray&) { failOperation(QCoreApplication::translate("Device", "#SaveMaintenanceFailed")); },
        false, false, false, false, false, false);
}

// ---- format ------------------------------------------------------------------------------------------------

void Device::formatFileSystem()
{
    // The format ends with formatFinished() after the restart; the CAN-id flag would report a saved
    // configuration instead and leave the format's own completion for a later restart.
    if (!beginOperation(Operation::Maintenance)) {
        return;
    }
    formatPolls = 0;
    send(
        QByteArray("\x27\x06", 2) + mFormatWord, [this](const QByteArray&) { sendFormatPoll(); },
        [this](const QByteArray&) {
            failOperation(QCoreApplication::translate("Device", "#FormatFailed"));
            emit formatFailed();
        },
        false, false, false, false, false, false);
}

void Device::sendFormatPoll()
{
    if (mOperation != Operation::Maintenance) {
        return;
    }
    ++formatPolls;
    send(
        QByteArray("\x02\x03", 2) + QByteArray(62, '\0'),
        [this](const QByteArray& reply) { onFormatPollEnded(!reply.isEmpty()); },
        [this](const QByteArray&) { onFormatPollEnded(false); }, false, false, false, false, false, false);
}

void Device::onFormatPollEnded(bool answered)
{
    if (mOperation != Operation::Maintenance) {
        return;
    }
    if (answered) {
        formatPolls = 0;
        finishAndRestart(&mFormatFinished);
        return;
    }
    // Failure only once the last poll has gone unanswered; until then the format may still complete.
    if (formatPolls >= maxFormatPolls) {
        formatPolls = 0;
        failOperation(QCoreApplication::translate("Device", "#FormatFailed"));
        emit formatFailed();
        return;
    }
    sendFormatPoll();
}

// ---- event log and report cover data -----------------------------------------------------------------------

void Device::getLiveLog(char canId)
{
    status(QCoreApplication::translate("Device", "#GetLiveLog"));
    readFile(namedFileCommand, QStringLiteral("log.bin"), canId, 0);
}

void Device::deleteLogFiles(char canId)
{
    deleteFile(namedFileCommand, canId, QStringLiteral("log.txt"));
    deleteFile(namedFileCommand, canId, QStringLiteral("log.bin"));
}

void Device::readReportMetaData(char canId)
{
    readFile(namedFileCommand, QStringLiteral("repMeta.txt"), canId, 0);
}

void Device::saveReportMetaData(QByteArray data, char canId, char lastCanId)
{
    mMonitorTimer->stop();
    QTimer::singleShot(2 * mMonitorTimer->interval(), this, [this, data, canId, lastCanId]() {
        writeFile(namedFileCommand, QStringLiteral("repMeta.txt"), data, canId, lastCanId);
    });
}

// ---- test actions ------------------------------------------------------------------------------------------

void Device::wink(char canId, char moduleId)
{
    if (QThread::currentThread() != thread()) {
        // Started from a pool thread: the device's state belongs to its own thread.
        QMetaObject::invokeMethod(
            this, [this, canId, moduleId]() { wink(canId, moduleId); }, Qt::QueuedConnection);
        return;
    }
    if (ModuleManager* registry = ModuleManager::instance()) {
        registry->stopLiveData();
    }
    if (!mConnection) {
        emit connectionError();
        return;
    }
    QByteArray request("\xF1\x0A", 2);
    request.append(canId);
    request.append(moduleId);
    sendWithoutContext(request);
}

void Device::triggerEvent(char canId, char moduleId, SensorActuator::Type sensorType, bool isTriggered)
{
    if (!mConnection) {
        emit connectionError();
        return;
    }
    status(QCoreApplication::translate("Device", "#TriggerEvent")
        + moduleText(QCoreApplication::translate("Device", "#ModuleId"), moduleId));
    const quint32 mask = static_cast<quint32>(SENSOR_TYPE_EVENT_BIT.value(static_cast<int>(sensorType), 0));
    sendWithoutContext(triggerEventRequest(canId, moduleId, mask, isTriggered));
}

void Device::triggerSensor(char canId, char moduleId, SensorActuator::Type sensorType)
{
    mMonitorTimer->stop();
    QTimer::singleShot(2 * mMonitorTimer->interval(), this, [this, canId, moduleId, sensorType]() {
        triggerEvent(canId, moduleId, sensorType, true);
        triggerEvent(canId, moduleId, sensorType, false);
    });
}

void Device::triggerAction(char canId, char moduleId, int action)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, canId, moduleId, action]() { triggerAction(canId, moduleId, action); }, Qt::QueuedConnection);
        return;
    }
    if (action == StandardModuleModel::TEACH_DRIVE_LINE) {
        teachDriveLine(canId, moduleId);
    } else if (action == StandardModuleModel::RESET_RELAIS) {
        if (!mConnection) {
            emit connectionError();
            return;
        }
        QByteArray request("\x2C\xFE", 2);
        request.append(canId);
        request.append(moduleId);
        sendWithoutContext(request);
    }
}

void Device::teachDriveLine(char canId, char moduleId)
{
    status(QCoreApplication::translate("Device", "#StartTeachDriveLineFrom")
        + moduleText(QCoreApplication::translate("Device", "#ModuleId"), moduleId));
    mTeachPollCount = 0;
    if (ModuleManager* registry = ModuleManager::instance()) {
        registry->stopLiveData();
    }
    if (!mConnection) {
        return;
    }
    const auto writeParameter = [this, canId, moduleId](int number, int value) {
        if (mConnection) {
            mConnection->writeCommand(parameterWriteRequest(canId, moduleId, number, value), nullptr,
                WriteResultCallback(), ErrorResultCallback(), false, false, true, false, false, false);
        }
    };
    writeParameter(489, 0);
    // The drive line needs this long before the teach command; waiting on a timer keeps the thread free.
    QTimer::singleShot(mTimings.teachDriveLineSleepMs, this, [this, canId, moduleId, writeParameter]() {
        writeParameter(484, 0x6400);
        writeParameter(485, 0);
        readTeachState(canId, moduleId);
    });
}

void Device::readTeachState(char canId, char moduleId)
{
    QByteArray request("\x2C\x03", 2);
    request.append(canId);
    request.append(moduleId);
    request.append(static_cast<char>((teachStateParameter >> 8) & 0xFF));
    request.append(static_cast<char>(teachStateParameter & 0xFF));
    // An unanswered read tells nothing about the teaching; it counts like a read that still shows it running.
    const auto onState = [this, canId, moduleId](bool running) {
        ++mTeachPollCount;
        if (mTeachPollCount > maxTeachPolls) {
            emitEvent(TvEvents::IDM_LEARNING_FINISHED, QVariant(static_cast<int>(canId)));
            status(QCoreApplication::translate("Device", "#Teach driveline moduleId %1 maybe failed")
                       .arg(static_cast<int>(moduleId)));
            return;
        }
        if (running) {
            readTeachState(canId, moduleId);
            return;
        }
        emitEvent(TvEvents::IDM_LEARNING_FINISHED, QVariant(static_cast<int>(canId)));
        status(QCoreApplication::translate("Device", "#Teach driveline moduleId %1 finished")
                   .arg(static_cast<int>(moduleId)));
    };
    send(
        request,
        [onState](const QByteArray& reply) {
            if (reply.size() < 3) {
                onState(true);
                return;
            }
            onState((static_cast<quint8>(reply.at(1)) & 0x80) != 0);
        },
        [onState](const QByteArray&) { onState(true); }, false, false, false, false, false, false);
}
