/*
 * Runs the write as a chain of steps instead of one loop. saveConfiguration queues the units,
 * queueUnits orders them, and for mCurrentUnit the modules in mModuleQueue send their parameters
 * one request at a time. writeFiles then builds four contents in mRawFiles, and uploadNextFile
 * hands them to Device one by one, called again with the name of the file just accepted. Once
 * mUnitQueue is empty, nextUnitToWrite starts the restarts. The steps share these members, so two
 * writes must not overlap; the Device operation Writing guards that. Pauses between files and
 * units block the calling thread.
 */
#include "link/DeviceWriting.h"

#include "link/Device.h"
#include "link/DeviceProtocol.h"
#include "link/DeviceRestart.h"
#include "link/JsonInterpreter.h"
#include "managers/ModuleManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

DeviceWriting::DeviceWriting(Device& device)
    : mDevice(device)
{
}

// mRawFiles, mTarget and mCanIdsCount keep their values; the next write sets them again before it
// uploads a file.
void DeviceWriting::reset()
{
    mUnitQueue.clear();
    mCurrentUnit.reset();
    mModuleQueue.clear();
}

// Without a module registry there is no refusal text here; the write then fails in queueUnits.
void DeviceWriting::saveConfiguration(QVector<DeviceModels::Unit> configurations, char canIdsCount)
{
    if (!mDevice.beginOperation(Device::Operation::Writing)) {
        return;
    }
    const QString refusal = mDevice.mModels ? mDevice.mModels->writeRefusal(configurations) : QString();
    if (!refusal.isEmpty()) {
        // Nothing of a refused installation reaches any unit: a part written would run beside the old rest.
        qCritical().noquote() << "write refused:" << refusal;
        mDevice.failOperation(refusal);
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#StopLiveData"));
    if (mDevice.mModels) {
        mDevice.mModels->stopLiveData();
    }
    mDevice.status(QCoreApplication::translate("Device", "#StopMonitoring"));
    mDevice.mMonitorTimer->stop();
    // Kept for the whole write: it decides the addressing in targetCanId, goes into the files and
    // selects the restarts at the end.
    mCanIdsCount = canIdsCount;
    mUnitQueue.clear();
    for (const DeviceModels::Unit& configuration : configurations) {
        mUnitQueue.append(configuration);
    }
    mDevice.later(2 * mDevice.mMonitorTimer->interval(), [this]() { queueUnits(); });
}

// The count of 0 passed on leaves the modules' CAN ids as they are in targetCanId, unless a single
// unit is being restored, and skips the restarts of other units.
void DeviceWriting::saveDefaultConfiguration(QVector<DeviceModels::Unit> configurations)
{
    if (mDevice.isBusy()) {
        mDevice.beginOperation(Device::Operation::Writing); // refused, with its status
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#saveDefaultConfiguration"));
    saveConfiguration(std::move(configurations), 0);
}

void DeviceWriting::queueUnits()
{
    mDevice.mErrors.clear();
    mModuleQueue.clear();
    // The queue is rebuilt from this copy, with the own unit in front and the others in their
    // given order: own id 2 and units 1, 2, 3 give 2, 1, 3.
    const QList<DeviceModels::Unit> configurations = mUnitQueue;
    mUnitQueue.clear();
    DeviceModels* models = mDevice.mModels.data();
    if (!models) {
        qCritical() << "nothing to write without the module registry";
        failed();
        return;
    }
    for (const DeviceModels::Unit& configuration : configurations) {
        if (models->configurationCanId(configuration) == mDevice.ownCanId()) {
            mUnitQueue.prepend(configuration);
        } else {
            mUnitQueue.append(configuration);
        }
    }
    if (mUnitQueue.isEmpty()) {
        failed();
        return;
    }
    mCurrentUnit = mUnitQueue.takeFirst();
    if (mDevice.mModes.changingCanId) {
        // No parameter writes after an address change, but the files replace the unit's own: its automation rules
        // must be numbered and listed as for any write, or the unit would keep no timers.
        models->clearTimerEntries();
        models->generateTimerEntries(mCurrentUnit);
        writeFiles(0);
        return;
    }
    startUnit();
}

// The condition covers both tests: a single restore or a one-unit installation gives 0, the
// connected unit; otherwise the id is returned unchanged. With a count of 3, id 2 stays 2.
char DeviceWriting::targetCanId(char canId) const
{
    return mDevice.mModes.restoringSingleUnit || mCanIdsCount == 1 ? 0 : canId;
}

void DeviceWriting::startUnit()
{
    DeviceModels* models = mDevice.mModels.data();
    // Each unit's timer file holds its own rules only.
    models->clearTimerEntries();
    // A unit without modules gets neither parameters nor files; the chain moves on to the next
    // unit.
    mModuleQueue = models->configurationModules(mCurrentUnit);
    models->generateTimerEntries(mCurrentUnit);
    if (mModuleQueue.isEmpty()) {
        qCritical() << "mModuleModelQueue is empty";
        models->clearTimerEntries();
        nextUnitToWrite();
        return;
    }
    mTarget = targetCanId(models->configurationCanId(mCurrentUnit));
    startModule();
}

// The module stays at the head of the queue while its parameters are sent; nextModule removes it.
// A type without an entry in moduleParameterNumbers yields an empty list and so passes straight on
// to nextModule.
void DeviceWriting::startModule()
{
    const QSharedPointer<StandardModuleModel> module = mModuleQueue.first();
    mDevice.status(
        QCoreApplication::translate("Device", "#StartWritingPDUAddresses") + " " + QString::number(module->getCanId()));
    // The items a module type forwards, in ascending item order; the low 16 bits of each value travel.
    QList<QPair<int, int>> parameters;
    const auto numbers = JsonInterpreter::moduleParameterNumbers.constFind(module->getType());
    if (numbers != JsonInterpreter::moduleParameterNumbers.constEnd()) {
        for (auto it = numbers->constBegin(); it != numbers->constEnd(); ++it) {
            // The mask turns -1 into 65535 and 70000 into 4464.
            parameters.append({ it.value(), module->getConfigItemInDeviceUnits(it.key()).toInt() & 0xFFFF });
        }
    }
    writeNextParameter(parameters, targetCanId(module->getCanId()), module->getModuleId());
}

// Takes one parameter off its own copy of the list and passes the rest to the answer handler,
// which calls this method again. So the next request leaves only after the previous one was
// answered, and an empty list means the module is done.
void DeviceWriting::writeNextParameter(QList<QPair<int, int>> parameters, char canId, char moduleId)
{
    if (parameters.isEmpty()) {
        nextModule();
        return;
    }
    if (!mDevice.mConnection) {
        failed();
        return;
    }
    const QPair<int, int> parameter = parameters.takeFirst();
    mDevice.sendJudged(
        DeviceProtocol::parameterWriteRequest(canId, moduleId, parameter.first, parameter.second),
        [this, parameters, parameter, canId, moduleId](RequestAnswerTable::Verdict verdict, const QByteArray&) {
            // An answer arriving after the write has ended must not carry the chain on, as the
            // queues may already be cleared.
            if (mDevice.mOperation != Device::Operation::Writing) {
                return;
            }
            // What the answer says is not read, but one that never came (or came as an error) wrote nothing.
            if (verdict == RequestAnswerTable::Verdict::Nothing) {
                qCritical() << "parameter" << parameter.first << "of module" << int(moduleId) << "not written";
                failed();
                return;
            }
            writeNextParameter(parameters, canId, moduleId);
        },
        [this](const QByteArray&) { failed(); }, RequestFlag::ControlModuleParameter);
}

// Needs a non-empty queue whose head is the module just finished.
void DeviceWriting::nextModule()
{
    mModuleQueue.removeFirst();
    if (mModuleQueue.isEmpty()) {
        mDevice.status(QCoreApplication::translate("Device", "#EndWritingPDUAddresses"));
        writeFiles(mTarget);
        return;
    }
    startModule();
}

void DeviceWriting::writeFiles(char target)
{
    DeviceModels* models = mDevice.mModels.data();
    mTarget = target;
    const DeviceModels::Modules modules = models->configurationModules(mCurrentUnit);
    const char canId = models->configurationCanId(mCurrentUnit);
    // The keys are 0 for sc.jsn, 1 for main.c, 2 for meta.txt and 3 for tmr_ev.jsn; uploadNextFile
    // relies on the same numbers, though it sends key 2 before key 1.
    mRawFiles.clear();
    mRawFiles.insert(2, models->documentText(mCurrentUnit));
    // The bus detectors' masks come from the data points registered under the unit's own id, wherever its files go:
    // a single restore and an address change send them to the connected unit as CAN id 0.
    mRawFiles.insert(0, ModuleManager::buildCmParamsJson(modules, canId, mCanIdsCount, canId));
    mRawFiles.insert(1, models->mainProgram(mCurrentUnit));
    // Must run while this unit's timer entries are still registered; they are cleared once the
    // timer file is handed over.
    mRawFiles.insert(3, models->timerFile());
    mDevice.status(QCoreApplication::translate("Device", "#StartWritingRAWData"));
    uploadNextFile(QString());
}

bool DeviceWriting::isUploading() const
{
    return mRawFiles.size() == 4;
}

// The name of the last file selects the next: empty, sc.jsn, meta.txt, main.c, tmr_ev.jsn. Any
// name not matched, normally tmr_ev.jsn, ends the unit.
void DeviceWriting::uploadNextFile(const QString& fileName)
{
    const LinkTimings& timings = mDevice.mTimings;
    QString next;
    int key = 0;
    int fileCommand = DeviceProtocol::namedFileCommand;
    int pauseMs = timings.nextFilePauseMs;
    if (fileName.isEmpty()) {
        mDevice.status(QCoreApplication::translate("Device", "#SaveRawData"));
        QThread::msleep(static_cast<unsigned long>(timings.firstFilePauseMs));
        mDevice.status(QCoreApplication::translate("Device", "#WriteCMParams"));
        next = QStringLiteral("sc.jsn");
        key = 0;
        // The first file has already had its own pause above.
        pauseMs = 0;
    } else if (fileName == QLatin1String("sc.jsn")) {
        mDevice.status(QCoreApplication::translate("Device", "#WriteMetaFile"));
        next = QStringLiteral("meta.txt");
        key = 2;
    } else if (fileName == QLatin1String("meta.txt")) {
        mDevice.status(QCoreApplication::translate("Device", "#WriteMainCFile"));
        next = QStringLiteral("main.c");
        key = 1;
        // The program is sent with its own command; the other three files use the named-file
        // command.
        fileCommand = DeviceProtocol::programFileCommand;
    } else if (fileName == QLatin1String("main.c")) {
        mDevice.status(QCoreApplication::translate("Device", "#WriteTimerFile"));
        next = QStringLiteral("tmr_ev.jsn");
        key = 3;
    } else {
        mDevice.status(QCoreApplication::translate("Device", "#EndWritingRAWData"));
        nextUnitToWrite();
        return;
    }
    if (pauseMs > 0) {
        QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    const QByteArray content = mRawFiles.value(key);
    // An empty content fails the whole write before this file is sent.
    if (content.isEmpty()) {
        qCritical() << "not writing" << next << "without content";
        failed();
        return;
    }
    mDevice.writeFile(fileCommand, next, content, mTarget, mCanIdsCount);
    if (key == 3) {
        mDevice.mModels->clearTimerEntries();
    }
}

void DeviceWriting::nextUnitToWrite()
{
    const LinkTimings& timings = mDevice.mTimings;
    if (!mUnitQueue.isEmpty()) {
        mCurrentUnit = mUnitQueue.takeFirst();
        QThread::msleep(static_cast<unsigned long>(timings.nextUnitPauseMs));
        startUnit();
        return;
    }
    mCurrentUnit.reset();
    // Cleared only after the last unit, because targetCanId reads it for each module.
    mDevice.mModes.restoringSingleUnit = false;
    // With a count of 3 and own id 2, units 1 and 3 are asked to restart first and the connected
    // unit follows, since its restart usually drops the link.
    if (!(mDevice.mModes.changingCanId || mDevice.mModes.vks || mCanIdsCount < 2)) {
        for (int id = 1; id <= mCanIdsCount; ++id) {
            if (id != mDevice.ownCanId()) {
                mDevice.restartDevice(static_cast<char>(id));
                QThread::msleep(static_cast<unsigned long>(timings.restartUnitPauseMs));
            }
        }
        QThread::msleep(static_cast<unsigned long>(timings.beforeOwnRestartPauseMs));
    }
    // The operation stays open here; the restart's completion step ends it. Without a link no
    // restart starts and the write fails.
    if (!mDevice.mRestart->startRestart(DeviceRestart::Completion::Configuration)) {
        failed();
    }
}

// Several steps and late error answers can end up here; outside a write the call does nothing.
void DeviceWriting::failed()
{
    if (mDevice.mOperation == Device::Operation::Writing) {
        mDevice.failOperation(QCoreApplication::translate("Device", "#WritingConfigurationFailed"));
    }
}

void DeviceWriting::fileRefused(const QString& fileName)
{
    if (mDevice.mOperation != Device::Operation::Writing) {
        return;
    }
    // Names the unit by its configured id, because mTarget may be 0. Held as int so that the
    // message shows a number, not a character.
    const int canId = mCurrentUnit && mDevice.mModels ? mDevice.mModels->configurationCanId(mCurrentUnit) : mTarget;
    qCritical() << "unit" << canId << "did not store" << fileName;
    mDevice.failOperation(QCoreApplication::translate("Device", "#WritingConfigurationFailed") + QStringLiteral(" ")
        + QCoreApplication::translate("Device", "#UnitRefusedFile %1 %2").arg(canId).arg(fileName));
}

QHash<int, QByteArray> DeviceWriting::rawFiles() const
{
    return mRawFiles;
}
