/*
 * Runs the work on a unit as chains of requests, one chain at a time, and passes the steps of each
 * kind of work to a helper that gets a reference to this object. A chain claims the device with
 * beginOperation(), sends through send() or sendJudged(), waits with later() and ends in
 * endOperation() or one of the failure methods. A generation number, raised at both ends of a
 * chain, keeps late answers and timers away from the next one. Outside the chains a timer probes
 * the link, and a loss is announced as DEVICE_REMOVED.
 */
#include "link/Device.h"

#include "link/ConfigurationDeviceModels.h"
#include "link/DeviceActions.h"
#include "link/DeviceFileTransfer.h"
#include "link/DeviceFirmware.h"
#include "link/DeviceIdentification.h"
#include "link/DeviceLiveData.h"
#include "link/DeviceMaintenance.h"
#include "link/DeviceReading.h"
#include "link/DeviceRestart.h"
#include "link/DeviceWriting.h"

#include <QDebug>
#include <QTimer>

Device::Device(QObject* parent, ITvConnection* connection)
    : Device(parent, connection, LinkTimings::current())
{
}

// The link is stored in the initialiser list already, so setConnection() in the body finds it
// unchanged: it only connects the signals and does not report trouble for a link that was never
// replaced. The helpers receive this object before the body has run, so at that point they can
// keep the reference but cannot count on a finished device.
Device::Device(QObject* parent, ITvConnection* connection, const LinkTimings& timings)
    : IDevice(parent)
    , mTimings(timings)
    , mModels(QSharedPointer<ConfigurationDeviceModels>::create())
    , mConnection(connection)
    , mMonitorTimer(new QTimer(this))
    , mFiles(std::make_unique<DeviceFileTransfer>(*this))
    , mIdentification(std::make_unique<DeviceIdentification>(*this))
    , mReading(std::make_unique<DeviceReading>(*this))
    , mWriting(std::make_unique<DeviceWriting>(*this))
    , mRestart(std::make_unique<DeviceRestart>(*this))
    , mFirmware(std::make_unique<DeviceFirmware>(*this))
    , mMaintenance(std::make_unique<DeviceMaintenance>(*this))
    , mActions(std::make_unique<DeviceActions>(*this))
    , mLiveData(std::make_unique<DeviceLiveData>(*this))
{
    ITvConnection::registerMetaTypes();
    mMonitorTimer->setInterval(mTimings.monitorIntervalMs);
    connect(mMonitorTimer, &QTimer::timeout, this, &Device::onMonitorTimeout);
    setConnection(connection);
}

// Defined here because the unique pointers need the complete helper classes to delete them, and
// their headers are included above.
Device::~Device() = default;

// Also works for the link already in use and for null. The old connections are always cut first;
// without that, setting the same link twice would run each handler twice per signal and count one
// late answer as two.
void Device::setConnection(ITvConnection* connection)
{
    if (mConnection) {
        disconnect(mConnection, &ITvConnection::isConnected, this, &Device::onConnectionStateChanged);
        disconnect(mConnection, &ITvConnection::writeErrorOccured, this, &Device::onLinkTrouble);
        // A lambda cannot be named again for disconnecting, so every connection of this signal to
        // this object is cut.
        disconnect(mConnection, &ITvConnection::lateAnswerDropped, this, nullptr);
    }
    // Requests still under way on the link that goes end with it; their failure says nothing of the unit.
    if (connection != mConnection) {
        onLinkTrouble();
    }
    mConnection = connection;
    if (mConnection) {
        connect(mConnection, &ITvConnection::isConnected, this, &Device::onConnectionStateChanged);
        connect(mConnection, &ITvConnection::writeErrorOccured, this, &Device::onLinkTrouble);
        connect(mConnection, &ITvConnection::lateAnswerDropped, this, [this]() { ++mLateAnswers; });
    }
}

void Device::onConnectionStateChanged(bool connected)
{
    if (!connected) {
        onLinkTrouble();
    }
    // A unit that restarts is expected to go away; any other chain has lost its unit.
    if (connected || mRestart->isRestarting() || mRestart->isAwaitingCompletion()) {
        return;
    }
    // The probe finds a lost unit only while it runs: a chain stops it, and a link that gives up reconnecting is
    // replaced together with the probes still queued on it. A unit that was watched or worked with is therefore
    // reported lost here, as the probe would have reported it.
    const bool hadUnit = mMonitorTimer->isActive() || mOperation == Operation::Reading
        || mOperation == Operation::Writing || mOperation == Operation::Identifying;
    if (mOperation == Operation::Reading) {
        failOperation(tr("#ReadingConfigurationFailed"));
    } else if (mOperation == Operation::Writing) {
        failOperation(tr("#WritingConfigurationFailed"));
    } else if (mOperation == Operation::Identifying) {
        failOperation(tr("#IdentificationFailed"));
    }
    if (hadUnit) {
        qCritical() << "lostConnection: the link gave up";
        // After a failed read or write failOperation() has just started the probe again. It is
        // stopped here because the loss is reported on the next line and a running probe could
        // report it a second time.
        mMonitorTimer->stop();
        emitEvent(TvEvents::DEVICE_REMOVED);
    }
}

// For a caller that knows which link ended. A link that has been replaced in the meantime no
// longer matches and is ignored, so its end cannot fail a chain that runs on the new one.
void Device::onLinkGone(ITvConnection* connection)
{
    if (connection && connection == mConnection) {
        onConnectionStateChanged(false);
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
    return mFirmware->isSupported();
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
    // The callback reports a failed probe and may come much later than the tick that queued it,
    // which is why it tests the timer and the link again.
    mConnection->checkConnection(this, [this]() {
        // Probes queued before the first failure may fail as well; the loss is reported once.
        if (!mMonitorTimer->isActive()) {
            return;
        }
        qCritical() << "lostConnection checkConnection";
        // Stopped before anything is announced. The link's signal below comes back to
        // onConnectionStateChanged(), which, with no chain running, then sees no watched unit and
        // does not send DEVICE_REMOVED again.
        mMonitorTimer->stop();
        emitEvent(TvEvents::DEVICE_REMOVED);
        // Listeners of the event just sent may already have taken the link away.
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

bool Device::isRestartingUnit() const
{
    return mRestart->isAwaitingCompletion();
}

bool Device::giveUpRestartRequest()
{
    return mRestart->giveUpRequest();
}

// On false nothing has changed and the caller must not go on: the running chain keeps its
// operation and generation, and the user has been told that the device is busy. On true the caller
// owns the device until endOperation() or a failure method gives it back.
bool Device::beginOperation(Operation operation)
{
    if (mOperation != Operation::None) {
        qCritical() << "refused while" << operationName() << "runs";
        status(tr("#DeviceBusy"));
        return false;
    }
    mOperation = operation;
    // Steps that were put off while the device was idle carry the old number and are dropped from
    // here on.
    ++mGeneration;
    // A restart that ended before this chain began is over, even when the unit dropped the link without the
    // transfer error that clears the flag: left set, it would make a write ignore its own file replies for ever.
    mRestart->clearRestarting();
    return true;
}

void Device::endOperation()
{
    mOperation = Operation::None;
    mIdentification->reset();
    // Answers and timers of the chain that ended must not steer the next one.
    ++mGeneration;
}

// Runs a step after a delay, unless a chain began or ended in between. A step put off at
// generation 5 runs while the number is still 5; if the chain ends first the number is 6 and the
// step is dropped without a word. The timer is bound to this object, so nothing runs after its
// destruction.
void Device::later(int delayMs, std::function<void()> step)
{
    const int generation = mGeneration;
    QTimer::singleShot(delayMs, this, [this, generation, step]() {
        if (generation == mGeneration) {
            step();
        }
    });
}

// Ends the running chain as failed and clears what it left behind in the helpers, so that the next
// chain starts from nothing. After a read or write the mode flags, the timer entries and the probe
// are put back as well; other operations leave those three as they are.
void Device::failOperation(const QString& statusKey)
{
    const bool wasReadingOrWriting = mOperation == Operation::Reading || mOperation == Operation::Writing;
    mPendingCanIds.clear();
    mReading->reset();
    mWriting->reset();
    mLiveData->reset();
    mRestart->reset();
    if (wasReadingOrWriting) {
        // The flags the plug-in controller set for this chain would otherwise steer the next one.
        mModes = Modes { mModes.vks };
        if (mModels) {
            mModels->clearTimerEntries();
        }
        // A link that is gone is then reported by the probe.
        mMonitorTimer->start();
    }
    endOperationFailed(statusKey);
}

// Ends the chain without the clean-up of failOperation(). The order matters: the operation is
// copied before endOperation() sets it to None, and operationFailed goes out last, when the device
// is free again, so that a listener can start a new chain straight from its handler.
void Device::endOperationFailed(const QString& statusKey)
{
    qCritical() << operationName() << "failed";
    const Operation failed = mOperation;
    status(statusKey);
    endOperation();
    emit operationFailed(failed, statusKey);
}

// Reports a failure without ending anything: the current operation and the generation stay as they
// are.
void Device::reportFailure(Operation operation, const QString& statusKey)
{
    status(statusKey);
    emit operationFailed(operation, statusKey);
}

// Names for the log, not for the user. The switch has no default branch, so a compiler can warn
// when a new operation is left out; the empty string covers only values outside the enumeration.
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

// For callers that want to tell the kinds of answer apart: the callback gets the verdict on every
// reply, a refusal included, and the error callback hears of requests that failed. The request is
// always treated as part of the running chain. A request without a row in the answer table is not
// sent.
void Device::sendJudged(
    const QByteArray& data, AnswerCallback callback, ErrorResultCallback errorCallback, RequestFlags flags)
{
    const RequestAnswerTable::Row* row = answerRow(data, errorCallback);
    if (!row) {
        return;
    }
    WriteResultCallback judged;
    if (callback) {
        judged = [row, data, callback](
                     const QByteArray& reply) { callback(RequestAnswerTable::judge(*row, data, reply), reply); };
    }
    transmit(data, std::move(judged), std::move(errorCallback), flags, true);
}

// For callers that only need to know whether it worked. A reply that is not an acknowledgement
// goes to the error callback, but only if the table expects an acknowledgement and both callbacks
// are given; in all other cases the reply reaches the callback unjudged.
void Device::send(const QByteArray& data, WriteResultCallback callback, ErrorResultCallback errorCallback,
    RequestFlags flags, bool ofRunningChain)
{
    const RequestAnswerTable::Row* row = answerRow(data, errorCallback);
    if (!row) {
        return;
    }
    if (row->answer == RequestAnswerTable::Answer::Acknowledgement && callback && errorCallback) {
        // A refusal is no success: a handler that only waits for the answer hears of it as of a failed request.
        callback = [row, data, callback, errorCallback](const QByteArray& reply) {
            if (RequestAnswerTable::judge(*row, data, reply) == RequestAnswerTable::Verdict::Acknowledged) {
                callback(reply);
            } else {
                qCritical() << "the unit did not acknowledge:" << row->name;
                errorCallback(reply);
            }
        };
    }
    transmit(data, std::move(callback), std::move(errorCallback), flags, ofRunningChain);
}

// Looks up how the answer to a request is to be read. Null means that the request must not be
// sent; the error callback, if there is one, is then already scheduled, so the caller just
// returns.
const RequestAnswerTable::Row* Device::answerRow(const QByteArray& data, const ErrorResultCallback& errorCallback)
{
    const RequestAnswerTable::Row* row = RequestAnswerTable::find(data);
    if (!row) {
        // Nobody could tell what its answer means.
        qCritical() << "no answer is known for the request" << data.left(3).toHex(' ') << "- not sent";
        if (errorCallback) {
            // Put off to the event loop, so the caller finishes its own step before its error
            // handler runs.
            QTimer::singleShot(0, this, [errorCallback]() { errorCallback(QByteArray()); });
        }
    }
    return row;
}

// The one way out for requests that expect an answer. Within a chain both callbacks are wrapped so
// that they fall silent once the generation changes. With ofRunningChain false, or while the
// device is idle, they stay as they are and are called even after a chain has ended.
void Device::transmit(const QByteArray& data, WriteResultCallback callback, ErrorResultCallback errorCallback,
    RequestFlags flags, bool ofRunningChain)
{
    if (mOperation != Operation::None && ofRunningChain) {
        // A request of a chain answers that chain only.
        const int generation = mGeneration;
        if (callback) {
            callback = [this, generation, callback](const QByteArray& reply) {
                if (generation == mGeneration) {
                    callback(reply);
                }
            };
        }
        // Wrapped before the link is tested, so the put-off failure for a missing link is also
        // dropped if the chain ends before it is delivered.
        if (errorCallback) {
            errorCallback = [this, generation, errorCallback](const QByteArray& reply) {
                if (generation == mGeneration) {
                    errorCallback(reply);
                }
            };
        }
    }
    if (!mConnection) {
        // Without a link nothing is sent; a chain learns of it like of a request that broke with the line.
        onLinkTrouble();
        if (errorCallback) {
            QTimer::singleShot(0, this, [errorCallback]() { errorCallback(QByteArray()); });
        }
        return;
    }
    // The six flags go over as plain bools by position; two of them swapped would still compile.
    mConnection->writeCommand(data, this, std::move(callback), std::move(errorCallback),
        flags.testFlag(RequestFlag::Checksum), flags.testFlag(RequestFlag::PayloadLength),
        flags.testFlag(RequestFlag::ControlModuleParameter), flags.testFlag(RequestFlag::ReadAfterChunkWrite),
        flags.testFlag(RequestFlag::Restart), flags.testFlag(RequestFlag::LiveData));
}

// Sends without anyone waiting: there is no context object and there are no callbacks, so neither
// an answer nor a failure comes back. With no link, or a request the answer table does not know,
// nothing is sent and the caller is not told.
void Device::sendWithoutContext(const QByteArray& data, RequestFlags flags)
{
    if (mConnection && answerRow(data, ErrorResultCallback())) {
        mConnection->writeCommand(data, nullptr, WriteResultCallback(), ErrorResultCallback(),
            flags.testFlag(RequestFlag::Checksum), flags.testFlag(RequestFlag::PayloadLength),
            flags.testFlag(RequestFlag::ControlModuleParameter), flags.testFlag(RequestFlag::ReadAfterChunkWrite),
            flags.testFlag(RequestFlag::Restart), flags.testFlag(RequestFlag::LiveData));
    }
}

// Asks the unit for a sign of life with the single byte 0x07 and calls one of the two functions.
// What the reply says does not matter here, but an empty one counts as lost, like a failed
// request. If the probe belongs to a chain that ends first, neither is called.
void Device::probeUnit(std::function<void()> answered, std::function<void()> lost, bool ofRunningChain)
{
    send(
        QByteArray(1, '\x07'),
        [answered, lost](const QByteArray& reply) {
            if (reply.isEmpty()) {
                lost();
            } else {
                answered();
            }
        },
        // The probe is answered at once by a unit that is there: the short read time-out of live data will do.
        [lost](const QByteArray&) { lost(); }, RequestFlag::ReadAfterChunkWrite | RequestFlag::LiveData,
        ofRunningChain);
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
    // Also stores the reply's header, which expectedLength() and expectedChecksum() read. Both
    // therefore speak of the reply unpacked last and have to be asked before the next one is
    // unpacked.
    return DeviceProtocol::unpackReply(std::move(reply), withChecksum, &mLastHeader);
}

quint16 Device::expectedLength() const
{
    return mLastHeader.length;
}

quint16 Device::expectedChecksum() const
{
    return mLastHeader.checksum;
}

// ---- file transfer -----------------------------------------------------------------------------------------

void Device::readFile(int fileCommand, QString fileName, char canId, char carry)
{
    mFiles->readFile(fileCommand, fileName, canId, carry);
}

void Device::writeFile(int fileCommand, QString fileName, QByteArray data, char canId, char carry)
{
    mFiles->writeFile(fileCommand, fileName, data, canId, carry);
}

void Device::deleteFile(int fileCommand, char canId, QString fileName)
{
    mFiles->deleteFile(fileCommand, canId, fileName);
}

// ---- identification ----------------------------------------------------------------------------------------

void Device::checkForBootloader(char canId, bool skipPasswordRead)
{
    mIdentification->checkForBootloader(canId, skipPasswordRead);
}

void Device::getPassword(char canId)
{
    mIdentification->getPassword(canId);
}

void Device::requestSystemTime(char canId)
{
    mIdentification->requestSystemTime(canId);
}

// Takes one unit off the waiting list per call. With units 1, 2 and 3 waiting, three calls ask
// them in that order and a fourth does nothing.
void Device::onGetNextSystemTime()
{
    if (mPendingCanIds.isEmpty()) {
        return;
    }
    requestSystemTime(mPendingCanIds.takeFirst());
}

int Device::ownCanId() const
{
    return mIdentification->ownCanId();
}

int Device::canIdsCount() const
{
    return mIdentification->canIdsCount();
}

// ---- restart -----------------------------------------------------------------------------------------------

bool Device::restartConnectedDevice()
{
    return mRestart->restartConnectedDevice();
}

// Restarts only if there is a link and drops the result, so a caller that has to know whether the
// restart began needs restartConnectedDevice().
void Device::restartIfConnected()
{
    if (mConnection) {
        restartConnectedDevice();
    }
}

void Device::restartDevice(char canId)
{
    mRestart->restartDevice(canId);
}

// ---- error collection --------------------------------------------------------------------------------------

void Device::recordError(int key, const QString& text)
{
    // A unit that restarts or is being flashed breaks the transfer as a matter of course, so that
    // error is not recorded. The restart flag is used up by it: outside a control-module update
    // the next error is recorded again.
    if (mFirmware->isUpdatingControlModule() || mRestart->isRestarting()) {
        mRestart->clearRestarting();
        return;
    }
    mErrors.append(QHash<int, QString> { { key, text } });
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

void Device::clearPendingCanIds()
{
    // While a chain runs the list stays, since the chain may still be working through it.
    if (keepsItsFlow("pending units")) {
        return;
    }
    mPendingCanIds.clear();
}

// Guards state that a running chain depends on. True means that the caller must leave it alone,
// and the log says what was refused; false means that no operation runs and the change may be
// made.
bool Device::keepsItsFlow(const char* what) const
{
    if (mOperation == Operation::None) {
        return false;
    }
    qCritical() << "not changing the" << what << "while" << operationName() << "runs";
    return true;
}

void Device::setIsChangingCanId(bool value)
{
    // Switching off is always allowed; switching on is refused while a chain runs, so that it does
    // not change its course halfway. The two setters below follow the same rule.
    if (!value || !keepsItsFlow("address change")) {
        mModes.changingCanId = value;
    }
}

void Device::setIsLoadingForRestore(bool value)
{
    if (!value || !keepsItsFlow("restore")) {
        mModes.loadingForRestore = value;
    }
}

void Device::setIsFactoryReset(bool value)
{
    if (!value || !keepsItsFlow("factory reset")) {
        mModes.factoryReset = value;
    }
}

bool Device::isUpdatingFirmware() const
{
    return mFirmware->isUpdatingControlModule();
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
    // With the timer stopped first, the signal below finds an idle device unwatched, so a
    // disconnect on purpose is not reported as DEVICE_REMOVED. A read, a write or an
    // identification under way still fails.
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

// Replaces the document layer made in the constructor. The pointer is shared, so the caller may
// keep its own.
void Device::setModels(QSharedPointer<DeviceModels> models)
{
    mModels = std::move(models);
}

// ---- reading a configuration -------------------------------------------------------------------------------

void Device::loadConfiguration()
{
    mReading->loadConfiguration();
}

void Device::getModuleParameter(char canId)
{
    mReading->getModuleParameter(canId);
}

QVariantMap Device::getCmParameters(char canId) const
{
    return mReading->cmParameters(canId);
}

void Device::createModulesFromList(char canId, char canIdsCount)
{
    mReading->createModulesFromList(canId, canIdsCount);
}

Device::Findings Device::checkModuleCompositionFrom(
    char canId, char canIdsCount, QVector<QSharedPointer<StandardModuleModel>> models, QVector<int> types)
{
    return mReading->checkModuleComposition(canId, canIdsCount, models, types);
}

void Device::clearCmParameters()
{
    if (keepsItsFlow("control-module parameters")) {
        return;
    }
    mReading->clearCmParameters();
}

void Device::setRestoreCanIds(QList<char> canIds)
{
    if (keepsItsFlow("units to restore")) {
        return;
    }
    mReading->setRestoreCanIds(std::move(canIds));
}

char Device::takeNextRestoreCanId()
{
    // While a chain runs the answer is 0 and the list is not touched, so 0 must not be taken for
    // the address of a unit to restore.
    if (keepsItsFlow("units to restore")) {
        return 0;
    }
    return mReading->takeNextRestoreCanId();
}

QHash<char, Device::Findings> Device::compositionFindings() const
{
    return mReading->compositionFindings();
}

QMap<char, QVariantMap> Device::metaData() const
{
    return mReading->metaData();
}

QMap<char, QString> Device::refusedDocuments() const
{
    return mReading->refusedDocuments();
}

QList<char> Device::unitsWithoutParameters() const
{
    return mReading->unitsWithoutParameters();
}

void Device::forgetUnitsWithoutParameters()
{
    // The record survives while any chain runs, not only a reading one; the call is then logged
    // and has no effect.
    if (!keepsItsFlow("units without parameters")) {
        mReading->forgetUnitsWithoutParameters();
    }
}

// ---- writing a configuration -------------------------------------------------------------------------------

void Device::saveConfiguration(QVector<QSharedPointer<Configuration>> configurations, char canIdsCount)
{
    mWriting->saveConfiguration(std::move(configurations), canIdsCount);
}

void Device::saveDefaultConfiguration(QVector<QSharedPointer<Configuration>> configurations)
{
    mWriting->saveDefaultConfiguration(std::move(configurations));
}

QHash<int, QByteArray> Device::rawFiles() const
{
    return mWriting->rawFiles();
}

// ---- firmware ----------------------------------------------------------------------------------------------

void Device::updateFirmware(StandardModuleModel::ModuleType type, char canId, char moduleId)
{
    mFirmware->updateFirmware(type, canId, moduleId);
}

void Device::onRequestQueueEmptied()
{
    // The chained transfer ends on its own replies; an idle link says nothing about whether the flash completed.
    if (mFirmware->isRunning()) {
        qDebug() << "request queue emptied during a firmware update";
    }
}

// ---- maintenance and settings ------------------------------------------------------------------------------

void Device::writePassword(QString password, char canIdsCount)
{
    mMaintenance->writePassword(password, canIdsCount);
}

void Device::deletePasswords(char canIdsCount)
{
    mMaintenance->deletePasswords(canIdsCount);
}

void Device::writeWifiConfig(QByteArray json, char canId)
{
    mMaintenance->writeWifiConfig(json, canId);
}

void Device::prepareSystemTime(char canIdsCount, bool flag)
{
    mMaintenance->prepareSystemTime(canIdsCount, flag);
}

void Device::prepareSystemTimeOfUnit(char canId, bool flag)
{
    mMaintenance->prepareSystemTimeOfUnit(canId, flag);
}

void Device::saveMaintenance(char canIdsCount, bool enabled, QDate date)
{
    mMaintenance->saveMaintenance(canIdsCount, enabled, date);
}

void Device::formatFileSystem()
{
    mMaintenance->formatFileSystem();
}

void Device::getLiveLog(char canId)
{
    mMaintenance->getLiveLog(canId);
}

void Device::deleteLogFiles(char canId)
{
    mMaintenance->deleteLogFiles(canId);
}

void Device::readReportMetaData(char canId)
{
    mMaintenance->readReportMetaData(canId);
}

void Device::saveReportMetaData(QByteArray data, char canId, char lastCanId)
{
    mMaintenance->saveReportMetaData(data, canId, lastCanId);
}

void Device::setFormatConfirmationWord(const QByteArray& word)
{
    mMaintenance->setFormatConfirmationWord(word);
}

QByteArray Device::formatConfirmationWord() const
{
    return mMaintenance->formatConfirmationWord();
}

// ---- test actions ------------------------------------------------------------------------------------------

void Device::wink(char canId, char moduleId)
{
    mActions->wink(canId, moduleId);
}

void Device::triggerEvent(char canId, char moduleId, SensorActuator::Type sensorType, bool isTriggered)
{
    mActions->triggerEvent(canId, moduleId, sensorType, isTriggered);
}

void Device::triggerSensor(char canId, char moduleId, SensorActuator::Type sensorType)
{
    mActions->triggerSensor(canId, moduleId, sensorType);
}

void Device::triggerAction(char canId, char moduleId, int action)
{
    mActions->triggerAction(canId, moduleId, action);
}

// ---- live data ---------------------------------------------------------------------------------------------

void Device::getAllLiveData(QVector<QSharedPointer<Configuration>> configurations)
{
    // What the helper gathers does not outlast a failed chain of any kind, since failOperation()
    // resets it too.
    mLiveData->getAllLiveData(std::move(configurations));
}

void Device::onGetLiveData(char canId, char moduleId)
{
    mLiveData->onGetLiveData(canId, moduleId);
}
