#include "link/Device.h"

#include "link/ConfigurationDeviceModels.h"
#include "link/EventLogDecoder.h"
#include "managers/FirmwareManager.h"
#include "link/JsonInterpreter.h"
#include "managers/ModuleManager.h"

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

// A JSON object read from a unit; anything else reads as empty.
QVariantMap parseObject(const QByteArray& text)
{
    if (text.isEmpty()) {
        return {};
    }
    return JsonInterpreter::toVariantMap(text);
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
    , mModels(QSharedPointer<ConfigurationDeviceModels>::create())
    , mConnection(connection)
    , mMonitorTimer(new QTimer(this))
    , mProcessTimer(new QTimer(this))
{
    ITvConnection::registerMetaTypes();
    mMonitorTimer->setInterval(mTimings.monitorIntervalMs);
    mProcessTimer->setInterval(mTimings.processPollIntervalMs);
    connect(mMonitorTimer, &QTimer::timeout, this, &Device::onMonitorTimeout);
    connect(mProcessTimer, &QTimer::timeout, this, &Device::onProcessTimeout);
    setConnection(connection);
}

Device::~Device() = default;

void Device::setConnection(ITvConnection* connection)
{
    if (mConnection) {
        disconnect(mConnection, &ITvConnection::isConnected, this, &Device::onConnectionStateChanged);
    }
    mConnection = connection;
    if (mConnection) {
        connect(mConnection, &ITvConnection::isConnected, this, &Device::onConnectionStateChanged);
    }
}

void Device::onConnectionStateChanged(bool connected)
{
    // A unit that restarts is expected to go away; any other chain has lost its unit.
    if (connected || mIsRestarting) {
        return;
    }
    if (mOperation == Operation::Reading) {
        failOperation(tr("#ReadingConfigurationFailed"));
    } else if (mOperation == Operation::Writing) {
        failOperation(tr("#WritingConfigurationFailed"));
    } else if (mOperation == Operation::Identifying) {
        failOperation(tr("#IdentificationFailed"));
    }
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
    ++mGeneration;
    return true;
}

void Device::endOperation()
{
    mOperation = Operation::None;
    mIdentificationChains = 0;
    // Answers and timers of the chain that ended must not steer the next one.
    ++mGeneration;
}

void Device::later(int delayMs, std::function<void()> step)
{
    const int generation = mGeneration;
    QTimer::singleShot(delayMs, this, [this, generation, step]() {
        if (generation == mGeneration) {
            step();
        }
    });
}

void Device::failOperation(const QString& statusKey)
{
    qCritical() << operationName() << "failed";
    const Operation failed = mOperation;
    const bool wasReadingOrWriting = mOperation == Operation::Reading || mOperation == Operation::Writing;
    status(statusKey);
    mPendingCanIds.clear();
    mRestoreCanIds.clear();
    mModuleModelQueue.clear();
    mConfigurationQueue.clear();
    mCurrentConfiguration.reset();
    mIsRestarting = false;
    if (wasReadingOrWriting) {
        // The flags the plug-in controller set for this chain would otherwise steer the next one.
        mIsFactoryReset = false;
        mIsChangingCanId = false;
        mIsLoadingForRestore = false;
        mIsLoadingForBackup = false;
        mIsRestoringSingleUnit = false;
        if (mModels) {
            mModels->clearTimerEntries();
        }
        // A link that is gone is then reported by the probe.
        mMonitorTimer->start();
    }
    endOperation();
    emit operationFailed(failed, statusKey);
}

QString Device::operationName() const
{
    switch (mOperation) {
    case Operation::None:
        return QStringLiteral("nothing");
    case Operation::Identifying:
        return QStringLiteral("identification");
    case Operation::Reading:
        return QStringLiteral("reading");
    case Operation::Writing:
        return QStringLiteral("writing");
    case Operation::Restarting:
        return QStringLiteral("restart");
    case Operation::Firmware:
        return QStringLiteral("firmware update");
    case Operation::Maintenance:
        return QStringLiteral("maintenance");
    case Operation::LiveData:
        return QStringLiteral("live data collection");
    }
    return QString();
}

void Device::send(const QByteArray& data, WriteResultCallback callback, ErrorResultCallback errorCallback,
                  bool hasChecksum, bool hasPayloadLength, bool isCMParam, bool readAfterChunkWrite, bool isRestart,
                  bool isLivedata)
{
    if (mOperation != Operation::None) {
        // A request of a chain answers that chain only.
        const int generation = mGeneration;
        if (callback) {
            callback = [this, generation, callback](const QByteArray& reply) {
                if (generation == mGeneration) {
                    callback(reply);
                }
            };
        }
        if (errorCallback) {
            errorCallback = [this, generation, errorCallback](const QByteArray& reply) {
                if (generation == mGeneration) {
                    errorCallback(reply);
                }
            };
        }
    }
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
    if (fileName == QLatin1String("meta.txt")) {
        if (mOperation != Operation::Reading) {
            return;
        }
        QVariantMap document;
        // A reply without its header is no document; neither is one shorter than the length it announces.
        if (reply.size() >= 4) {
            const QByteArray payload = unpackReply(reply, false);
            if (!payload.isEmpty() && payload.size() >= mExpectedLength) {
                document = parseObject(payload);
            }
        }
        if (document.isEmpty()) {
            onNoDocument(canId, carry);
        } else {
            onDocumentRead(canId, carry, document);
        }
    } else if (fileName == QLatin1String("log.bin")) {
        // The log is binary: only the header goes, zero bytes are part of the records.
        emit logReady(EventLogDecoder::decode(reply.mid(4)), canId);
    } else if (fileName == QLatin1String("repMeta.txt")) {
        emit reportMetaDataReady(unpackReply(reply, false));
    } else if (fileName == QLatin1String("passwd.txt")) {
        const QString text = QString::fromUtf8(removeNulBytes(reply.mid(4)));
        if (mOperation == Operation::None && beginOperation(Operation::Identifying)) {
            // A read started on its own goes on to the system time like one of the identification chain.
            identificationStarted();
        }
        emit passwordReady(canId, text, false);
        sendSystemTimeRequest(canId);
    }
}

void Device::onReadFileFailed(const QString& fileName, char canId, char carry)
{
    qCritical() << "reading" << fileName << "failed";
    if (fileName == QLatin1String("passwd.txt")) {
        identificationFailed();
    } else if (fileName == QLatin1String("meta.txt") && mOperation == Operation::Reading) {
        // A unit that does not answer has no document; a link that is gone ends the read on its own.
        onNoDocument(canId, carry);
    } else if (fileName == QLatin1String("log.bin")) {
        status(tr("#GetLiveLogFailed"));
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
        [this, fileName](const QByteArray&) { onWriteFileFailed(fileName); }, false, false, false, true, false,
        false);
}

void Device::onWriteFileFailed(const QString& fileName)
{
    qCritical() << "writing" << fileName << "failed";
    if (mOperation == Operation::Writing && mRawFiles.size() == 4) {
        writeFailed();
    } else if (fileName == QLatin1String("passwd.txt")) {
        onPasswordWriteFailed();
    } else if (fileName == QLatin1String("wificfg.jsn") && mOperation == Operation::Maintenance) {
        failOperation(tr("#SaveWifiSettingsFailed"));
    }
}

void Device::onWriteFileReply(const QString& fileName, char canId, char carry, const QByteArray& data,
                              const QByteArray& reply)
{
    Q_UNUSED(data)
    Q_UNUSED(reply)
    if (mOperation == Operation::Writing && !mIsRestarting &&
        (fileName == QLatin1String("sc.jsn") || fileName == QLatin1String("meta.txt") ||
         fileName == QLatin1String("main.c") || fileName == QLatin1String("tmr_ev.jsn"))) {
        Q_UNUSED(canId)
        Q_UNUSED(carry)
        uploadNextFile(fileName);
    } else if (fileName == QLatin1String("wificfg.jsn")) {
        onWifiConfigWritten();
    } else if (fileName == QLatin1String("passwd.txt")) {
        onPasswordWritten(canId, data, reply);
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
    if (!startRestart()) {
        endOperation();
        return false;
    }
    return true;
}

bool Device::startRestart()
{
    status(tr("#RestartConnectedDevice"));
    if (!mConnection) {
        return false;
    }
    mIsRestarting = true;
    mRestartEnded = false;
    mMonitorTimer->stop();
    later(mMonitorTimer->interval(), [this]() { sendRestartRequest(); });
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
    later(mTimings.cascadeDelayMs, [this]() { runCompletionCascade(); });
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
    mMonitorTimer->stop();
    QTimer::singleShot(mMonitorTimer->interval(), this, [this, canId]() {
        status(tr("#RestartDevice"));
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

// ---- reading a configuration -------------------------------------------------------------------------------

void Device::setModels(QSharedPointer<DeviceModels> models)
{
    mModels = std::move(models);
}

void Device::loadConfiguration()
{
    if (!beginOperation(Operation::Reading)) {
        return;
    }
    status(tr("#StopMonitoring"));
    mMonitorTimer->stop();
    later(mMonitorTimer->interval(), [this]() { startReading(); });
}

void Device::startReading()
{
    mErrors.clear();
    if (mIsUpdatingFirmware) {
        endOperation();
        return;
    }
    mPendingCanIds.clear();
    mCmParameters.clear();
    // Nothing of an earlier read may be taken for this one's.
    mMetaData.clear();
    mCompositionFindings.clear();
    mPendingCanIds.append(0);
    if (mCanIdsCount >= 2) {
        mPendingCanIds.append(unitList(mCanIdsCount));
    }
    readCmParameters(mPendingCanIds.takeFirst());
}

void Device::getModuleParameter(char canId)
{
    if (!beginOperation(Operation::Reading)) {
        return;
    }
    readCmParameters(canId);
}

void Device::readCmParameters(char canId)
{
    if (mIsUpdatingFirmware) {
        endOperation();
        return;
    }
    status(tr("#GetModuleParameter") + QString::number(canId));
    mErrors.clear();
    if (!mConnection) {
        failOperation(tr("#ReadingConfigurationFailed"));
        return;
    }
    QByteArray request("\x29\x00", 2);
    request.append(canId);
    send(
        request, [this, canId](const QByteArray& reply) { onCmParameterReply(canId, reply); },
        [this, canId](const QByteArray&) {
            if (canId == 0) {
                // Without the connected unit's own parameters nothing else can be read.
                failOperation(tr("#ReadingConfigurationFailed"));
            } else {
                onCmParametersNotAvailable(canId);
            }
        },
        true, true, false, false, false, false);
}

void Device::onCmParameterReply(char canId, const QByteArray& reply)
{
    if (mOperation != Operation::Reading) {
        return;
    }
    if (reply.size() < 4) {
        onCmParametersNotAvailable(canId);
        return;
    }
    const QByteArray payload = unpackReply(reply, true);
    const quint16 sum = packageSum(payload, mExpectedLength);
    if (sum != mExpectedChecksum || sum == 0 || mExpectedChecksum == 0 || payload.size() < mExpectedLength) {
        qCritical() << "sum" << sum << "header sum" << mExpectedChecksum
                    << "an error occured in proccessCMParamsPackages";
        recordError(6, tr("error while reading occured"));
        onCmParametersNotAvailable(canId);
        return;
    }
    const QVariantMap parameters = parseObject(payload);
    const int unitAddress = parameters.value("canadr").toInt();
    const int count = parameters.value("canmcnt").toInt();
    if (parameters.isEmpty() || count < 0 || count > maxCanAddress) {
        qCritical() << "CM parameters of" << int(canId) << "refused";
        onCmParametersNotAvailable(canId);
        return;
    }
    mCmParameters.insert(canId, payload);
    if (unitAddress != canId && unitAddress >= 0 && unitAddress <= maxCanAddress) {
        mCmParameters.insert(static_cast<char>(unitAddress), payload);
    }

    if (mIsFactoryReset) {
        endOperation();
        emit startFactoryReset();
    } else if (mIsChangingCanId) {
        endOperation();
        emit cmParamsReady();
    } else if (mIsLoadingForRestore) {
        if (mRestoreCanIds.isEmpty()) {
            mIsLoadingForRestore = false;
            endOperation();
            emit loadingForRestoreBackupAllFinished();
        } else {
            readCmParameters(takeNextRestoreCanId());
        }
    } else if (mIsVks) {
        mPendingCanIds.clear();
        nextUnit(0);
    } else {
        nextUnit(count);
    }
}

void Device::onCmParametersNotAvailable(char canId)
{
    if (mOperation != Operation::Reading) {
        return;
    }
    qCritical() << "CM parameter for canId" << int(canId) << "not available";
    status(tr("#CMParameterNotAvailableForCanId") + " " + QString::number(canId));
    if (mIsLoadingForRestore) {
        mIsLoadingForRestore = false;
        mRestoreCanIds.clear();
        endOperation();
        emit cmParamsNotReadyForBackup(canId);
        return;
    }
    nextUnit(storedUnitCount(0));
}

int Device::storedUnitCount(char canId) const
{
    const int count = getCmParameters(canId).value("canmcnt").toInt();
    return count >= 0 && count <= maxCanAddress ? count : 0;
}

void Device::nextUnit(int count)
{
    if (!mPendingCanIds.isEmpty()) {
        readCmParameters(mPendingCanIds.takeFirst());
        return;
    }
    mPendingCanIds = unitList(count);
    nextDocument(count);
}

void Device::nextDocument(int count)
{
    if (mPendingCanIds.isEmpty()) {
        if (mIsChangingCanId) {
            finishReading(count);
        } else {
            endOperation();
        }
        return;
    }
    const char canId = mPendingCanIds.takeFirst();
    status(tr("#LoadConfigurationCanId") + " " + QString::number(canId));
    status(tr("#LoadMetaData"));
    readFile(namedFileCommand, QStringLiteral("meta.txt"), canId, static_cast<char>(count));
}

void Device::onNoDocument(char canId, int count)
{
    ModuleManager* registry = ModuleManager::instance();
    if (!registry) {
        readModuleInformation(canId, count, {});
        return;
    }
    status(tr("#NoMetaDataAvailable"));
    status(tr("#CreateModules"));
    const QVariantMap parameters = getCmParameters(canId);
    if (!parameters.isEmpty()) {
        registry->addModules(canId, ModuleManager::createModulesFromCmParams(canId, static_cast<char>(count), parameters));
    } else {
        qCritical() << "module list is empty";
        emitEvent(TvEvents::CONTROLUNIT_MISSING, QVariantList{static_cast<int>(canId), count});
    }
    readModuleInformation(canId, count, registry->getModules(canId));
}

void Device::onDocumentRead(char canId, int count, const QVariantMap& document)
{
    if (document.isEmpty()) {
        onNoDocument(canId, count);
        return;
    }
    mMetaData.insert(canId, document);
    status(tr("#StartReadingMetaData"));
    status(tr("#DeserializingMetaData"));
    ModuleManager* registry = ModuleManager::instance();
    if (!mModels || !registry) {
        readModuleInformation(canId, count, registry ? registry->getModules(canId) : DeviceModels::Modules());
        return;
    }
    char documentCanId = 0;
    if (!mModels->loadDocument(document, &documentCanId)) {
        // A file that is no configuration is read like a missing one: the unit's modules then come from its own
        // parameters instead of leaving it without any.
        qCritical() << "meta.txt of" << int(canId) << "is no configuration document";
        mMetaData.remove(canId);
        onNoDocument(canId, count);
        return;
    }

    const QVariantMap parameters = parseObject(mCmParameters.value(canId));
    if (!parameters.isEmpty()) {
        const int serviceTime = parameters.value("srvtime").toInt();
        for (const QSharedPointer<StandardModuleModel>& module : registry->getModules(canId)) {
            if (module->getType() != StandardModuleModel::CM) {
                continue;
            }
            if (serviceTime != 0) {
                module->setConfigItem(StandardModuleModel::CM_MAINTENANCE_ENABLED, true, true);
                module->setConfigItem(StandardModuleModel::CM_MAINTENANCE_DATE_TIME, JsonInterpreter::unpackDate(serviceTime),
                                      true);
            } else {
                module->setConfigItem(StandardModuleModel::CM_MAINTENANCE_ENABLED, false, true);
            }
        }
    }

    const DeviceModels::Modules models = registry->getModules(documentCanId);
    const QVector<int> types =
        ModuleManager::getModuleTypesFromCmParams(getCmParameters(mIsRestoringSingleUnit ? 0 : documentCanId));
    mCompositionFindings.insert(canId, checkModuleCompositionFrom(canId, static_cast<char>(count < 2 ? 0 : count),
                                                                  models, types));
    if (mIsChangingCanId) {
        nextDocument(count);
        return;
    }
    readModuleInformation(canId, count, registry->getModules(canId));
}

void Device::readModuleInformation(char canId, int count, const DeviceModels::Modules& models)
{
    status(tr("#SetModuleInfo"));
    mModuleModelQueue.clear();
    for (const QSharedPointer<StandardModuleModel>& model : models) {
        if (model && model->getType() != StandardModuleModel::MM) {
            mModuleModelQueue.append(model);
        }
    }
    if (mModuleModelQueue.isEmpty()) {
        finishReading(count);
        return;
    }
    readNextModuleInformation(canId, count);
}

void Device::readNextModuleInformation(char canId, int count)
{
    if (!mConnection) {
        emit connectionError();
        failOperation(tr("#ReadingConfigurationFailed"));
        return;
    }
    const QSharedPointer<StandardModuleModel> module = mModuleModelQueue.takeFirst();
    status(tr("#GetInfo") + " " + tr("#ModuleId") + " " + QString::number(module->getModuleId()));
    QByteArray request("\x2C\x07", 2);
    request.append(module->getCanId());
    request.append(module->getModuleId());
    const auto next = [this, module, canId, count](const QByteArray& reply) {
        if (mOperation != Operation::Reading) {
            return;
        }
        onModuleInformationReply(module, reply);
        if (mModuleModelQueue.isEmpty()) {
            emitEvent(TvEvents::CONFIGURATION_PART_LOADED, static_cast<int>(canId));
            finishReading(count);
        } else {
            readNextModuleInformation(canId, count);
        }
    };
    // A module that does not answer is left without its information, like one that answers nothing.
    send(request, next, next, false, false, false, true, false, false);
}

void Device::onModuleInformationReply(const QSharedPointer<StandardModuleModel>& module, const QByteArray& reply)
{
    if (reply.size() < 11) {
        qCritical() << "package is null";
        return;
    }
    module->setConfigItem(StandardModuleModel::HARDWARE_REVISION, QString::number(byteAt(reply, 2)), true);
    module->setConfigItem(StandardModuleModel::FIRMWARE_VERSION, versionText(byteAt(reply, 7), byteAt(reply, 8)),
                          true);
    module->setConfigItem(StandardModuleModel::FIRMWARE_DATE,
                          firmwareDate(static_cast<quint16>((byteAt(reply, 9) << 8) | byteAt(reply, 10))), true);
    if (FirmwareManager* firmware = FirmwareManager::instance()) {
        module->setConfigItem(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION,
                              firmware->getFirmwareVersion(module->getType()), true);
        module->setConfigItem(StandardModuleModel::AVAILABE_FIRMWARE_DATE,
                              firmware->getFirmwareDate(module->getType()), true);
    }
}

void Device::finishReading(int count)
{
    if (!mPendingCanIds.isEmpty()) {
        nextDocument(count);
        return;
    }
    status(tr("#DeserializingEventGroups"));
    QList<QVariantMap> documents;
    for (char canId : unitList(count)) {
        documents.append(mMetaData.value(canId));
    }
    if (mModels) {
        mModels->loadEventGroups(documents);
    }
    if (mIsLoadingForBackup) {
        emit loadingForBackupFinished();
    }
    evaluateReading();
    mMonitorTimer->start();
    endOperation();
    emitEvent(TvEvents::CONFIGURATION_LOADED, count);
    status(tr("#FinishLoadingConfiguration"));
}

void Device::evaluateReading()
{
    for (auto unit = mCompositionFindings.constBegin(); unit != mCompositionFindings.constEnd(); ++unit) {
        const Findings& findings = unit.value();
        if (findings.contains(1) || findings.contains(2)) {
            emitEvent(TvEvents::CONTROLUNIT_CONSTRUCTION_DIFFERENT);
        }
        if (findings.contains(7)) {
            emitEvent(TvEvents::TRIPLE_IMK);
        }
    }
    for (const QHash<int, QString>& error : qAsConst(mErrors)) {
        if (error.contains(5)) {
            emitEvent(TvEvents::HID_ERROR_OCCURED, error.value(5));
        }
    }
}

Device::Findings Device::checkModuleCompositionFrom(char canId, char canIdsCount,
                                                    QVector<QSharedPointer<StandardModuleModel>> models,
                                                    QVector<int> types)
{
    status(tr("#checkModuleCompositionFrom"));
    Findings findings;
    if (models.isEmpty() || types.isEmpty()) {
        return findings;
    }
    if (types.size() > maxModulesPerUnit || models.size() > maxModulesPerUnit) {
        qCritical() << "module composition of" << int(canId) << "refused:" << types.size() << "types";
        return findings;
    }
    const auto modelCount = [&models](int type) {
        return std::count_if(models.begin(), models.end(), [type](const QSharedPointer<StandardModuleModel>& m) {
            return m && m->getType() == type;
        });
    };
    if (modelCount(StandardModuleModel::IMK) >= 3 || types.count(StandardModuleModel::IMK) >= 3) {
        findings[7][66].append(66);
    }
    if (models.size() != types.size()) {
        findings[3][66].append(66);
        const int longer = std::max(models.size(), types.size());
        for (int i = 0; i < longer; ++i) {
            if (i >= models.size()) {
                findings[0][types[i]].append(static_cast<char>(i));
                if (ModuleManager* registry = ModuleManager::instance()) {
                    registry->createModule(canId, canIdsCount, static_cast<char>(i - 2),
                                          static_cast<StandardModuleModel::ModuleType>(types[i]), -1);
                }
            } else if (i >= types.size()) {
                findings[1][models[i]->getType()].append(static_cast<char>(i));
                if (ModuleManager* registry = ModuleManager::instance()) {
                    registry->removeModule(canId, static_cast<char>(i - 2));
                }
            }
        }
    }
    const int common = std::min(models.size(), types.size());
    for (int i = 0; i < common; ++i) {
        if (models[i] && models[i]->getType() != types[i]) {
            findings[2][types[i]].append(static_cast<char>(i));
            if (ModuleManager* registry = ModuleManager::instance()) {
                const int index = registry->removeModule(canId, static_cast<char>(i - 2));
                registry->createModule(canId, canIdsCount, static_cast<char>(i - 2),
                                      static_cast<StandardModuleModel::ModuleType>(types[i]), index);
            }
        }
    }
    return findings;
}

void Device::createModulesFromList(char canId, char canIdsCount)
{
    if (mIsVks && (canId == 0 || canIdsCount == 0)) {
        return;
    }
    const QVariantMap parameters = getCmParameters(0);
    if (parameters.isEmpty()) {
        qCritical() << "moduleList is empty";
        return;
    }
    if (ModuleManager* registry = ModuleManager::instance()) {
        registry->addModules(canId, ModuleManager::createModulesFromCmParams(canId, canIdsCount, parameters));
    }
}

QVariantMap Device::getCmParameters(char canId) const
{
    const auto it = mCmParameters.constFind(canId);
    if (it == mCmParameters.constEnd()) {
        return {};
    }
    QVariantMap parameters = parseObject(it.value());
    if (parameters.contains("srvtime")) {
        parameters.insert("srvtime", JsonInterpreter::unpackDate(parameters.value("srvtime").toInt()));
    }
    return parameters;
}

void Device::clearPendingCanIds()
{
    mPendingCanIds.clear();
}

void Device::clearCmParameters()
{
    mCmParameters.clear();
}

void Device::setRestoreCanIds(QList<char> canIds)
{
    mRestoreCanIds = std::move(canIds);
}

char Device::takeNextRestoreCanId()
{
    return mRestoreCanIds.isEmpty() ? 0 : mRestoreCanIds.takeFirst();
}

QHash<char, Device::Findings> Device::compositionFindings() const
{
    return mCompositionFindings;
}

QMap<char, QVariantMap> Device::metaData() const
{
    return mMetaData;
}

// ---- writing a configuration -------------------------------------------------------------------------------

void Device::saveConfiguration(QVector<QSharedPointer<Configuration>> configurations, char canIdsCount)
{
    if (!beginOperation(Operation::Writing)) {
        return;
    }
    status(tr("#StopLiveData"));
    if (ModuleManager* registry = ModuleManager::instance()) {
        registry->stopLiveData();
    }
    status(tr("#StopMonitoring"));
    mMonitorTimer->stop();
    mWriteCanIdsCount = canIdsCount;
    mConfigurationQueue.clear();
    for (const QSharedPointer<Configuration>& configuration : configurations) {
        mConfigurationQueue.append(configuration);
    }
    later(2 * mMonitorTimer->interval(), [this]() { queueUnits(); });
}

void Device::saveDefaultConfiguration(QVector<QSharedPointer<Configuration>> configurations)
{
    if (isBusy()) {
        beginOperation(Operation::Writing); // refused, with its status
        return;
    }
    status(tr("#saveDefaultConfiguration"));
    saveConfiguration(std::move(configurations), 0);
}

void Device::queueUnits()
{
    mErrors.clear();
    mModuleModelQueue.clear();
    const QList<QSharedPointer<Configuration>> configurations = mConfigurationQueue;
    mConfigurationQueue.clear();
    if (!mModels) {
        qCritical() << "nothing to write without the module registry";
        writeFailed();
        return;
    }
    for (const QSharedPointer<Configuration>& configuration : configurations) {
        if (mModels->configurationCanId(configuration) == mOwnCanId) {
            mConfigurationQueue.prepend(configuration);
        } else {
            mConfigurationQueue.append(configuration);
        }
    }
    if (mConfigurationQueue.isEmpty()) {
        writeFailed();
        return;
    }
    mCurrentConfiguration = mConfigurationQueue.takeFirst();
    if (mIsChangingCanId) {
        // No parameter writes after an address change, but the files replace the unit's own: its automation rules
        // must be numbered and listed as for any write, or the unit would keep no timers.
        mModels->clearTimerEntries();
        mModels->generateTimerEntries(mCurrentConfiguration);
        writeFiles(0);
        return;
    }
    startUnit();
}

char Device::targetCanId(char canId) const
{
    return mIsRestoringSingleUnit || mWriteCanIdsCount == 1 ? 0 : canId;
}

void Device::startUnit()
{
    // Each unit's timer file holds its own rules only.
    mModels->clearTimerEntries();
    const DeviceModels::Modules modules = mModels->configurationModules(mCurrentConfiguration);
    mModuleModelQueue.clear();
    for (const QSharedPointer<StandardModuleModel>& module : modules) {
        mModuleModelQueue.append(module);
    }
    mModels->generateTimerEntries(mCurrentConfiguration);
    if (mModuleModelQueue.isEmpty()) {
        qCritical() << "mModuleModelQueue is empty";
        mModels->clearTimerEntries();
        nextUnitToWrite();
        return;
    }
    mWriteTarget = targetCanId(mModels->configurationCanId(mCurrentConfiguration));
    startModule();
}

void Device::startModule()
{
    const QSharedPointer<StandardModuleModel> module = mModuleModelQueue.first();
    status(tr("#StartWritingPDUAddresses") + " " + QString::number(module->getCanId()));
    // The items a module type forwards, in ascending item order; the low 16 bits of each value travel.
    QList<QPair<int, int>> parameters;
    const auto numbers = JsonInterpreter::moduleParameterNumbers.constFind(module->getType());
    if (numbers != JsonInterpreter::moduleParameterNumbers.constEnd()) {
        for (auto it = numbers->constBegin(); it != numbers->constEnd(); ++it) {
            parameters.append({it.value(), module->getConfigItemInDeviceUnits(it.key()).toInt() & 0xFFFF});
        }
    }
    writeNextParameter(parameters, targetCanId(module->getCanId()), module->getModuleId());
}

void Device::writeNextParameter(QList<QPair<int, int>> parameters, char canId, char moduleId)
{
    if (parameters.isEmpty()) {
        nextModule();
        return;
    }
    if (!mConnection) {
        writeFailed();
        return;
    }
    const QPair<int, int> parameter = parameters.takeFirst();
    QByteArray request("\x2C\x05", 2);
    request.append(canId);
    request.append(moduleId);
    request.append(static_cast<char>((parameter.first >> 8) & 0xFF));
    request.append(static_cast<char>(parameter.first & 0xFF));
    request.append(static_cast<char>((parameter.second >> 8) & 0xFF));
    request.append(static_cast<char>(parameter.second & 0xFF));
    send(
        request,
        [this, parameters, canId, moduleId](const QByteArray&) {
            if (mOperation == Operation::Writing) {
                writeNextParameter(parameters, canId, moduleId);
            }
        },
        [this](const QByteArray&) { writeFailed(); }, false, false, true, false, false, false);
}

void Device::nextModule()
{
    mModuleModelQueue.removeFirst();
    if (mModuleModelQueue.isEmpty()) {
        status(tr("#EndWritingPDUAddresses"));
        writeFiles(mWriteTarget);
        return;
    }
    startModule();
}

void Device::writeFiles(char target)
{
    mWriteTarget = target;
    const DeviceModels::Modules modules = mModels->configurationModules(mCurrentConfiguration);
    const char canId = mModels->configurationCanId(mCurrentConfiguration);
    mRawFiles.clear();
    mRawFiles.insert(2, mModels->documentText(mCurrentConfiguration));
    mRawFiles.insert(0, ModuleManager::buildCmParamsJson(modules, canId, mWriteCanIdsCount, target));
    mRawFiles.insert(1, mModels->mainProgram(mCurrentConfiguration));
    mRawFiles.insert(3, mModels->timerFile());
    status(tr("#StartWritingRAWData"));
    uploadNextFile(QString());
}

void Device::uploadNextFile(const QString& fileName)
{
    QString next;
    int key = 0;
    int fileCommand = namedFileCommand;
    int pauseMs = mTimings.nextFilePauseMs;
    if (fileName.isEmpty()) {
        status(tr("#SaveRawData"));
        QThread::msleep(static_cast<unsigned long>(mTimings.firstFilePauseMs));
        status(tr("#WriteCMParams"));
        next = QStringLiteral("sc.jsn");
        key = 0;
        pauseMs = 0;
    } else if (fileName == QLatin1String("sc.jsn")) {
        status(tr("#WriteMetaFile"));
        next = QStringLiteral("meta.txt");
        key = 2;
    } else if (fileName == QLatin1String("meta.txt")) {
        status(tr("#WriteMainCFile"));
        next = QStringLiteral("main.c");
        key = 1;
        fileCommand = programFileCommand;
    } else if (fileName == QLatin1String("main.c")) {
        status(tr("#WriteTimerFile"));
        next = QStringLiteral("tmr_ev.jsn");
        key = 3;
    } else {
        status(tr("#EndWritingRAWData"));
        nextUnitToWrite();
        return;
    }
    if (pauseMs > 0) {
        QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    const QByteArray content = mRawFiles.value(key);
    if (content.isEmpty()) {
        qCritical() << "not writing" << next << "without content";
        writeFailed();
        return;
    }
    writeFile(fileCommand, next, content, mWriteTarget, mWriteCanIdsCount);
    if (key == 3) {
        mModels->clearTimerEntries();
    }
}

void Device::nextUnitToWrite()
{
    if (!mConfigurationQueue.isEmpty()) {
        mCurrentConfiguration = mConfigurationQueue.takeFirst();
        QThread::msleep(static_cast<unsigned long>(mTimings.nextUnitPauseMs));
        startUnit();
        return;
    }
    mCurrentConfiguration.reset();
    mIsRestoringSingleUnit = false;
    if (!(mIsChangingCanId || mIsVks || mWriteCanIdsCount < 2)) {
        for (int id = 1; id <= mWriteCanIdsCount; ++id) {
            if (id != mOwnCanId) {
                restartDevice(static_cast<char>(id));
                QThread::msleep(static_cast<unsigned long>(mTimings.restartUnitPauseMs));
            }
        }
        QThread::msleep(static_cast<unsigned long>(mTimings.beforeOwnRestartPauseMs));
    }
    if (!startRestart()) {
        writeFailed();
    }
}

void Device::writeFailed()
{
    if (mOperation == Operation::Writing) {
        failOperation(tr("#WritingConfigurationFailed"));
    }
}

QHash<int, QByteArray> Device::rawFiles() const
{
    return mRawFiles;
}
