#include "Device.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

namespace {

quint8 byteAt(const QByteArray& bytes, int index)
{
    return index < bytes.size() ? static_cast<quint8>(bytes.at(index)) : 0;
}

QByteArray toBe32(quint32 value)
{
    QByteArray bytes(4, '\0');
    bytes[0] = static_cast<char>((value >> 24) & 0xFF);
    bytes[1] = static_cast<char>((value >> 16) & 0xFF);
    bytes[2] = static_cast<char>((value >> 8) & 0xFF);
    bytes[3] = static_cast<char>(value & 0xFF);
    return bytes;
}

// Latin-1 ('?' for anything outside it), at most the length the unit keeps.
QByteArray fileNameBytes(const QString& fileName)
{
    return fileName.left(Device::fileNameLength).toLatin1();
}

// A text field of fixed width that ends at its first zero byte.
QString zeroEndedText(const QByteArray& reply, int from, int width)
{
    QByteArray field = reply.mid(from, width);
    const int end = field.indexOf('\0');
    if (end >= 0) {
        field.truncate(end);
    }
    return QString::fromUtf8(field);
}

QString versionText(quint8 majorMinor, quint8 patch)
{
    return QStringLiteral("%1.%2.%3")
        .arg(majorMinor >> 4)
        .arg(majorMinor & 0x0F)
        .arg(static_cast<int>(static_cast<qint8>(patch)));
}

QDate firmwareDate(quint16 word)
{
    return QDate(2000 + (word >> 9), (word >> 5) & 0x0F, word & 0x1F);
}

} // namespace

Device::Device(QObject* parent, ITvConnection* connection)
    : Device(parent, connection, LinkTimings::current())
{
}

Device::Device(QObject* parent, ITvConnection* connection, const LinkTimings& timings)
    : IDevice(parent)
    , mTimings(timings)
    , mConnection(connection)
    , mMonitorTimer(new QTimer(this))
    , mProcessTimer(new QTimer(this))
{
    ITvConnection::registerMetaTypes();
    mMonitorTimer->setInterval(mTimings.monitorIntervalMs);
    mProcessTimer->setInterval(mTimings.processPollIntervalMs);
    connect(mMonitorTimer, &QTimer::timeout, this, &Device::onMonitorTimeout);
}

Device::~Device() = default;

void Device::setConnection(ITvConnection* connection)
{
    mConnection = connection;
}

bool Device::hasConnection() const
{
    return mConnection != nullptr;
}

int Device::getConnectionType() const
{
    return mConnection ? mConnection->getConnectionType() : 0;
}

bool Device::isFirmwareUpdateSupported() const
{
    return mConnection && mConnection->isFirmwareUpdateSupported(mFirmwareModuleType, mFirmwareCanId,
                                                                 mFirmwareModuleId);
}

void Device::startMonitoring()
{
    mMonitorTimer->start();
}

void Device::stopMonitoring()
{
    mMonitorTimer->stop();
}

bool Device::isMonitoring() const
{
    return mMonitorTimer->isActive();
}

void Device::onMonitorTimeout()
{
    if (!mConnection) {
        return;
    }
    mConnection->checkConnection(this, [this]() {
        // Probes queued before the first failure may fail as well; the loss is reported once.
        if (!mMonitorTimer->isActive()) {
            return;
        }
        qCritical() << "lostConnection checkConnection";
        mMonitorTimer->stop();
        emitEvent(TvEvents::DEVICE_REMOVED);
        if (mConnection) {
            emit mConnection->isConnected(false);
        }
    });
}

// ---- operations --------------------------------------------------------------------------------------------

bool Device::isBusy() const
{
    return mOperation != Operation::None;
}

bool Device::beginOperation(Operation operation)
{
    if (mOperation != Operation::None) {
        qCritical() << "refused while" << operationName() << "runs";
        status(tr("#DeviceBusy"));
        return false;
    }
    mOperation = operation;
    return true;
}

void Device::endOperation()
{
    mOperation = Operation::None;
    mIdentificationChains = 0;
}

void Device::failOperation(const QString& statusKey)
{
    qCritical() << operationName() << "failed";
    status(statusKey);
    mPendingCanIds.clear();
    mIsRestarting = false;
    endOperation();
}

QString Device::operationName() const
{
    switch (mOperation) {
    case Operation::None:
        return QStringLiteral("nothing");
    case Operation::Identifying:
        return QStringLiteral("identification");
    case Operation::Restarting:
        return QStringLiteral("restart");
    }
    return QString();
}

void Device::send(const QByteArray& data, WriteResultCallback callback, ErrorResultCallback errorCallback,
                  bool hasChecksum, bool hasPayloadLength, bool isCMParam, bool readAfterChunkWrite, bool isRestart,
                  bool isLivedata)
{
    if (!mConnection) {
        // Without a link nothing is sent; a chain learns of it like of a failed request.
        if (errorCallback) {
            QTimer::singleShot(0, this, [errorCallback]() { errorCallback(QByteArray()); });
        }
        return;
    }
    mConnection->writeCommand(data, this, std::move(callback), std::move(errorCallback), hasChecksum,
                              hasPayloadLength, isCMParam, readAfterChunkWrite, isRestart, isLivedata);
}

void Device::sendWithoutContext(const QByteArray& data)
{
    if (mConnection) {
        mConnection->writeCommand(data, nullptr, WriteResultCallback(), ErrorResultCallback(), false, false, false,
                                  false, false, false);
    }
}

void Device::status(const QString& message)
{
    emit newStatusMessage(message);
}

void Device::emitEvent(TvEvents::HardwareEvents event, const QVariant& value)
{
    emit eventHappened(event, value);
}

// ---- reply unpacking ---------------------------------------------------------------------------------------

QByteArray Device::unpackReply(QByteArray reply, bool withChecksum)
{
    if (reply.size() >= 4) {
        const quint16 first = static_cast<quint16>((byteAt(reply, 0) << 8) | byteAt(reply, 1));
        const quint16 second = static_cast<quint16>((byteAt(reply, 2) << 8) | byteAt(reply, 3));
        if (withChecksum) {
            mExpectedLength = first;
            mExpectedChecksum = second;
        } else {
            mExpectedLength = second;
        }
    }
    reply.remove(0, 4);
    return removeNulBytes(reply);
}

quint16 Device::packageSum(const QByteArray& payload, int length)
{
    quint16 sum = 0;
    const int count = std::min(std::max(length, 0), static_cast<int>(payload.size()));
    for (int i = 0; i < count; ++i) {
        sum = static_cast<quint16>(sum + static_cast<quint8>(payload.at(i)));
    }
    return sum;
}

QByteArray Device::removeNulBytes(QByteArray bytes)
{
    bytes.replace(QByteArray(1, '\0'), QByteArray());
    return bytes;
}

QList<char> Device::unitList(int canIdsCount)
{
    if (canIdsCount < 2) {
        return {0};
    }
    QList<char> list;
    for (int id = 1; id <= std::min(canIdsCount, static_cast<int>(maxCanAddress)); ++id) {
        list.append(static_cast<char>(id));
    }
    return list;
}

quint16 Device::expectedLength() const
{
    return mExpectedLength;
}

quint16 Device::expectedChecksum() const
{
    return mExpectedChecksum;
}

// ---- request bytes -----------------------------------------------------------------------------------------

QByteArray Device::readFileRequest(int fileCommand, const QString& fileName, char canId)
{
    QByteArray request;
    request.append('\x29');
    request.append(static_cast<char>(fileCommand));
    request.append(canId);
    if (fileCommand == namedFileCommand) {
        request.append(fileNameBytes(fileName));
        request.append('\0');
    }
    return request;
}

QByteArray Device::writeFileRequest(int fileCommand, const QString& fileName, const QByteArray& data, char canId)
{
    QByteArray request;
    request.append('\x29');
    request.append(static_cast<char>(fileCommand | 0x20));
    request.append(canId);
    request.append(toBe32(static_cast<quint32>(data.size())));
    if (fileCommand == namedFileCommand) {
        QByteArray name = fileNameBytes(fileName);
        name.append(QByteArray(fileNameLength - name.size(), '\0'));
        request.append(name);
    }
    request.append(data);
    request.append('\0');
    return request;
}

QByteArray Device::deleteFileRequest(int fileCommand, char canId, const QString& fileName)
{
    QByteArray request;
    request.append('\x29');
    request.append(static_cast<char>(deleteFileCommand));
    request.append(canId);
    // The length field counts the whole name, even where the name itself is cut.
    request.append(toBe32(static_cast<quint32>(fileName.size())));
    if (fileCommand == namedFileCommand) {
        request.append(fileNameBytes(fileName));
        request.append('\0');
    }
    return request;
}

// ---- file transfer -----------------------------------------------------------------------------------------

void Device::readFile(int fileCommand, QString fileName, char canId, char carry)
{
    send(
        readFileRequest(fileCommand, fileName, canId),
        [this, fileName, canId, carry](const QByteArray& reply) { onReadFileReply(fileName, canId, carry, reply); },
        [this, fileName, canId, carry](const QByteArray&) { onReadFileFailed(fileName, canId, carry); }, false,
        true, false, false, false, false);
}

void Device::onReadFileReply(const QString& fileName, char canId, char carry, const QByteArray& reply)
{
    Q_UNUSED(carry)
    if (fileName == QLatin1String("repMeta.txt")) {
        emit reportMetaDataReady(unpackReply(reply, false));
    } else if (fileName == QLatin1String("passwd.txt")) {
        const QString text = QString::fromUtf8(removeNulBytes(reply.mid(4)));
        if (mOperation == Operation::None) {
            // A read started on its own goes on to the system time like one of the identification chain.
            mOperation = Operation::Identifying;
            identificationStarted();
        }
        emit passwordReady(canId, text, false);
        sendSystemTimeRequest(canId);
    }
}

void Device::onReadFileFailed(const QString& fileName, char canId, char carry)
{
    Q_UNUSED(canId)
    Q_UNUSED(carry)
    qCritical() << "reading" << fileName << "failed";
    if (fileName == QLatin1String("passwd.txt")) {
        identificationFailed();
    }
}

void Device::writeFile(int fileCommand, QString fileName, QByteArray data, char canId, char carry)
{
    if (data.isEmpty()) {
        qCritical() << "not writing" << fileName << "without content";
        return;
    }
    send(
        writeFileRequest(fileCommand, fileName, data, canId),
        [this, fileName, canId, carry, data](const QByteArray& reply) {
            onWriteFileReply(fileName, canId, carry, data, reply);
        },
        [fileName](const QByteArray&) { qCritical() << "writing" << fileName << "failed"; }, false, false, false,
        true, false, false);
}

void Device::onWriteFileReply(const QString& fileName, char canId, char carry, const QByteArray& data,
                              const QByteArray& reply)
{
    Q_UNUSED(data)
    Q_UNUSED(reply)
    if (fileName == QLatin1String("wificfg.jsn")) {
        mWifiFinished = true;
        restartConnectedDevice();
    } else if (fileName == QLatin1String("repMeta.txt")) {
        if (canId == carry) {
            QThread::msleep(static_cast<unsigned long>(mTimings.reportMetaDataPauseMs));
            emit saveReportMetaDataFinished();
        }
    }
}

void Device::deleteFile(int fileCommand, char canId, QString fileName)
{
    if (!mConnection || fileName.isEmpty()) {
        emit fileDeleted(fileName, false);
        return;
    }
    send(
        deleteFileRequest(fileCommand, canId, fileName),
        [this, fileName](const QByteArray& reply) { onDeleteFileReply(fileName, reply); },
        [this, fileName](const QByteArray&) {
            // A delete that never got its answer did not happen as far as anyone can tell.
            if (fileName == QLatin1String("passwd.txt")) {
                mPendingCanIds.clear();
            }
            if (fileName == QLatin1String("passwd.txt") || fileName == QLatin1String("log.bin")) {
                emit fileDeleted(fileName, false);
            }
        },
        false, false, false, false, false, false);
}

void Device::onDeleteFileReply(const QString& fileName, const QByteArray& reply)
{
    if (fileName == QLatin1String("passwd.txt")) {
        if (!mPendingCanIds.isEmpty()) {
            deleteFile(namedFileCommand, mPendingCanIds.takeFirst(), fileName);
            return;
        }
        emit fileDeleted(fileName, byteAt(reply, 0) == 1);
    } else if (fileName == QLatin1String("log.bin")) {
        emit fileDeleted(fileName, byteAt(reply, 0) == 1);
    }
}

// ---- identification ----------------------------------------------------------------------------------------

void Device::checkForBootloader(char canId, bool skipPasswordRead)
{
    if (!beginOperation(Operation::Identifying)) {
        return;
    }
    identificationStarted();
    send(
        QByteArray(1, '\x17'),
        [this, canId, skipPasswordRead](const QByteArray& reply) {
            if (reply.isEmpty()) {
                identificationFailed();
                return;
            }
            if (byteAt(reply, 0) == 1) {
                emit bootloaderDetected();
                identificationEnded();
                return;
            }
            if (skipPasswordRead) {
                identificationEnded();
                return;
            }
            readFile(namedFileCommand, QStringLiteral("passwd.txt"), canId, 0);
        },
        [this](const QByteArray&) { identificationFailed(); }, false, false, false, true, false, false);
}

void Device::getPassword(char canId)
{
    if (mOperation != Operation::Identifying && !beginOperation(Operation::Identifying)) {
        return;
    }
    identificationStarted();
    readFile(namedFileCommand, QStringLiteral("passwd.txt"), canId, 0);
}

void Device::requestSystemTime(char canId)
{
    // Reading the times of several units one after the other joins the running identification.
    if (mOperation != Operation::Identifying && !beginOperation(Operation::Identifying)) {
        return;
    }
    identificationStarted();
    sendSystemTimeRequest(canId);
}

void Device::onGetNextSystemTime()
{
    if (mPendingCanIds.isEmpty()) {
        return;
    }
    requestSystemTime(mPendingCanIds.takeFirst());
}

void Device::identificationStarted()
{
    ++mIdentificationChains;
}

void Device::identificationEnded()
{
    if (--mIdentificationChains <= 0 && mOperation == Operation::Identifying) {
        endOperation();
    }
}

void Device::identificationFailed()
{
    if (mOperation != Operation::Identifying) {
        return;
    }
    status(tr("#IdentificationFailed"));
    // The remaining units of a batch would never be asked for: the batch ends with this unit.
    mPendingCanIds.clear();
    identificationEnded();
}

void Device::sendSystemTimeRequest(char canId)
{
    QByteArray request("\xF1\x01", 2);
    request.append(canId);
    send(
        request, [this, canId](const QByteArray& reply) { onSystemTimeReply(canId, reply); },
        [this](const QByteArray&) { identificationFailed(); }, false, false, false, true, false, false);
}

QVariantList Device::systemTimeList(const QByteArray& reply)
{
    if (reply.size() < 8) {
        return {};
    }
    const auto signedByte = [&reply](int index) { return static_cast<int>(static_cast<qint8>(reply.at(index))); };
    return {signedByte(4), signedByte(5), signedByte(6), signedByte(3),
            signedByte(2), signedByte(1), signedByte(7), (byteAt(reply, 7) & 0x80) != 0};
}

void Device::onSystemTimeReply(char canId, const QByteArray& reply)
{
    const QVariantList list = systemTimeList(reply);
    if (list.isEmpty()) {
        qCritical() << "system time reply too short:" << reply.size() << "bytes";
        identificationFailed();
        return;
    }
    emit updateSystemTime(list, canId);
    send(
        QByteArray("\x04\x00\x00\x00\x00", 5), [this](const QByteArray& info) { onControlModuleInfoReply(info); },
        [this](const QByteArray&) { identificationFailed(); }, false, false, true, true, false, false);
}

QHash<StandardModuleModel::ConfigItems, QVariant> Device::moduleInfos(const QByteArray& reply)
{
    QHash<StandardModuleModel::ConfigItems, QVariant> infos;
    if (reply.size() < 10) {
        return infos;
    }
    infos.insert(StandardModuleModel::MM_CAN_ADDRESS, static_cast<int>(static_cast<qint8>(reply.at(0))));
    infos.insert(StandardModuleModel::MM_CAN_LAST_ADDRESS, static_cast<int>(static_cast<qint8>(reply.at(1))));
    const quint32 maintenance = (static_cast<quint32>(byteAt(reply, 2)) << 24) |
                                (static_cast<quint32>(byteAt(reply, 3)) << 16) |
                                (static_cast<quint32>(byteAt(reply, 4)) << 8) | byteAt(reply, 5);
    infos.insert(StandardModuleModel::CM_MAINTENANCE_ENABLED, maintenance != 0);
    if (maintenance != 0) {
        infos.insert(StandardModuleModel::CM_MAINTENANCE_DATE_TIME,
                     QDate(2000 + static_cast<int>(maintenance >> 26), static_cast<int>((maintenance >> 22) & 0x0F),
                           static_cast<int>((maintenance >> 17) & 0x1F)));
    }
    infos.insert(StandardModuleModel::FIRMWARE_VERSION, versionText(byteAt(reply, 6), byteAt(reply, 7)));
    infos.insert(StandardModuleModel::FIRMWARE_DATE,
                 firmwareDate(static_cast<quint16>((byteAt(reply, 8) << 8) | byteAt(reply, 9))));
    return infos;
}

void Device::onControlModuleInfoReply(const QByteArray& reply)
{
    if (reply.isEmpty()) {
        emit incompatible();
        identificationFailed();
        return;
    }
    const int ownCanId = static_cast<qint8>(byteAt(reply, 0));
    const int canIdsCount = static_cast<qint8>(byteAt(reply, 1));
    if (reply.size() < 10 || ownCanId < 0 || ownCanId > maxCanAddress || canIdsCount < 0 ||
        canIdsCount > maxCanAddress) {
        qCritical() << "control-module information refused:" << reply.size() << "bytes, CAN id" << ownCanId
                    << "count" << canIdsCount;
        identificationFailed();
        return;
    }
    mOwnCanId = ownCanId;
    mCanIdsCount = canIdsCount;
    emit moduleInfosReady(moduleInfos(reply));
    emit wifiSettingsReady(zeroEndedText(reply, 10, 20), zeroEndedText(reply, 30, 20));
    identificationEnded();
}

// ---- restart -----------------------------------------------------------------------------------------------

bool Device::restartConnectedDevice()
{
    if (!beginOperation(Operation::Restarting)) {
        return false;
    }
    status(tr("#RestartConnectedDevice"));
    if (!mConnection) {
        endOperation();
        return false;
    }
    mIsRestarting = true;
    mRestartEnded = false;
    mMonitorTimer->stop();
    QTimer::singleShot(mMonitorTimer->interval(), this, &Device::sendRestartRequest);
    return true;
}

void Device::restartIfConnected()
{
    if (mConnection) {
        restartConnectedDevice();
    }
}

void Device::sendRestartRequest()
{
    // The unit usually drops the link without answering; one that answers has restarted all the same.
    send(
        QByteArray("\x23\x00", 2), [this](const QByteArray&) { onRestartRequestEnded(); },
        [this](const QByteArray&) { onRestartRequestEnded(); }, false, false, false, false, true, false);
}

void Device::onRestartRequestEnded()
{
    if (mRestartEnded) {
        return;
    }
    mRestartEnded = true;
    QTimer::singleShot(mTimings.cascadeDelayMs, this, &Device::runCompletionCascade);
}

void Device::runCompletionCascade()
{
    if (mIsChangingCanId) {
        if (!mIsVks) {
            emitEvent(TvEvents::CONFIGURATION_SAVED);
        }
        mIsChangingCanId = false;
    } else if (mIsLoadingForRestore) {
        mIsLoadingForRestore = false;
        if (!mIsVks) {
            emitEvent(TvEvents::CONFIGURATION_SAVED);
        }
        emit restoreBackupFinished();
    } else if (mFirmwareFinished) {
        mFirmwareFinished = false;
        emitEvent(TvEvents::FIRMWARE_UPDATE_FINISHED,
                  QVariantList{mFirmwareModuleType, static_cast<int>(mFirmwareCanId),
                               static_cast<int>(mFirmwareModuleId)});
        status(tr("#FinishedFalshing"));
    } else if (mFormatFinished) {
        mFormatFinished = false;
        emit formatFinished();
    } else if (mWifiFinished) {
        mWifiFinished = false;
        if (!mIsVks) {
            emitEvent(TvEvents::CONFIGURATION_SAVED);
        }
        emit wifiSettingsSaved();
    } else if (mSystemTimeFinished) {
        mSystemTimeFinished = false;
        emit systemTimeSynchronized();
    } else if (mMaintenanceFinished) {
        mMaintenanceFinished = false;
        emit maintenanceSaved();
    }
    if (mIsVks) {
        emitEvent(TvEvents::CONFIGURATION_SAVED);
    }
    endOperation();
    emit restartSignal();
}

void Device::restartDevice(char canId)
{
    if (!mConnection) {
        emit connectionError();
        return;
    }
    QTimer::singleShot(mMonitorTimer->interval(), this, [this, canId]() {
        QByteArray request("\xF1\x23", 2);
        request.append(canId);
        sendWithoutContext(request);
    });
}

// ---- error collection --------------------------------------------------------------------------------------

void Device::recordError(int key, const QString& text)
{
    if (mIsUpdatingFirmware || mIsRestarting) {
        mIsRestarting = false;
        return;
    }
    mErrors.append(QHash<int, QString>{{key, text}});
}

void Device::onWriteErrorOccured()
{
    recordError(5, tr("error while writing occured"));
}

void Device::onReadErrorOccured()
{
    recordError(6, tr("error while reading occured"));
}

QVector<QHash<int, QString>> Device::errors() const
{
    return mErrors;
}

// ---- plain setters and slots -------------------------------------------------------------------------------

void Device::setPendingCanIds(QList<char> canIds)
{
    mPendingCanIds = std::move(canIds);
}

QList<char> Device::pendingCanIds() const
{
    return mPendingCanIds;
}

void Device::setIsVks(bool value)
{
    mIsVks = value;
}

void Device::setIsChangingCanId(bool value)
{
    mIsChangingCanId = value;
}

void Device::setIsLoadingForRestore(bool value)
{
    mIsLoadingForRestore = value;
}

void Device::setIsLoadingForBackup(bool value)
{
    mIsLoadingForBackup = value;
}

void Device::setIsFactoryReset(bool value)
{
    mIsFactoryReset = value;
}

void Device::setIsRestoringSingleUnit(bool value)
{
    mIsRestoringSingleUnit = value;
}

bool Device::isRestoringSingleUnit() const
{
    return mIsRestoringSingleUnit;
}

bool Device::isUpdatingFirmware() const
{
    return mIsUpdatingFirmware;
}

int Device::ownCanId() const
{
    return mOwnCanId;
}

int Device::canIdsCount() const
{
    return mCanIdsCount;
}

void Device::uiEventHappened(int tvEvent, QVariant value)
{
    Q_UNUSED(tvEvent)
    Q_UNUSED(value)
}

void Device::disconnectDevice()
{
    if (!mConnection) {
        return;
    }
    mMonitorTimer->stop();
    emit mConnection->isConnected(true);
}

void Device::disconnectVKSDevice()
{
    if (!mConnection) {
        return;
    }
    mMonitorTimer->stop();
    emit mConnection->isConnected(false);
}

void Device::reconnectDevice()
{
    if (!mConnection) {
        return;
    }
    mMonitorTimer->stop();
    mConnection->notifyConnected();
}
