#pragma once

#include "base/TvEvents.h"
#include "link/DeviceModels.h"
#include "link/DeviceProtocol.h"
#include "link/DeviceRestart.h"
#include "link/IDevice.h"
#include "link/ITvConnection.h"
#include "link/LinkTimings.h"
#include "link/RequestAnswerTable.h"
#include "link/RequestFlags.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/SensorActuator.h"
#include "model/modules/StandardModuleModel.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

class Configuration;
class QTimer;
class DeviceFileTransfer;
class DeviceIdentification;
class DeviceReading;
class DeviceWriting;
class DeviceFirmware;
class DeviceMaintenance;
class DeviceActions;
class DeviceLiveData;

// Speaks the request protocol of the control units behind one connection. Every call becomes byte requests on
// the connection; multi-step operations are chains of reply callbacks and single-shot timers that run in the
// thread the device lives in (the GUI thread). Progress leaves as translated status texts, results as signals.
//
// Each chain (identification, reading, writing, restart, firmware, maintenance and settings, test actions, live
// data) is a class of its own with its own state; the device holds the link, the running operation and the flags
// the plug-in controller sets. One operation runs at a time: a chain that is started while another one runs is
// refused with a status text instead of corrupting the running one.
class Device : public IDevice
{
    Q_OBJECT
    Q_INTERFACES(IDevice)

public:
    // The chain that runs; operationFailed names the one that ended without success.
    enum class Operation
    {
        None,
        Identifying,
        Reading,
        Writing,
        Restarting,
        Firmware,
        Maintenance,
        LiveData
    };
    Q_ENUM(Operation)

    // File commands of the file requests.
    static constexpr int namedFileCommand = DeviceProtocol::namedFileCommand;
    static constexpr int programFileCommand = DeviceProtocol::programFileCommand;
    static constexpr int deleteFileCommand = DeviceProtocol::deleteFileCommand;
    // File names travel cut to this many Latin-1 characters.
    static constexpr int fileNameLength = DeviceProtocol::fileNameLength;
    // CAN addresses of an installation run from 0 to this value; larger counts read from a unit are refused.
    static constexpr int maxCanAddress = DeviceProtocol::maxCanAddress;
    // The most modules one unit can hold, the model's one limit: its control unit, its power module and a module for
    // each of the 65 bus module ids below the power module's. A unit built from its parameters can reach it, so a
    // saved file or a read must take as many.
    static constexpr int maxModulesPerUnit = Configuration::maxModules;

    // Composition findings of one unit: kind -> key -> list positions.
    using Findings = QHash<int, QHash<int, QVector<char>>>;

    Device(QObject* parent, ITvConnection* connection);
    Device(QObject* parent, ITvConnection* connection, const LinkTimings& timings);
    ~Device() override;

    void setConnection(ITvConnection* connection);
    bool hasConnection() const;
    int getConnectionType() const;
    bool isFirmwareUpdateSupported() const;

    void startMonitoring();
    void stopMonitoring();
    bool isMonitoring() const;

    // Identification of the connected unit: bootloader check, stored password, system time, control-module
    // information.
    void checkForBootloader(char canId, bool skipPasswordRead);
    void requestSystemTime(char canId);

    // File transfer; carry is handed to the reply handler untouched.
    void readFile(int fileCommand, QString fileName, char canId, char carry);
    void writeFile(int fileCommand, QString fileName, QByteArray data, char canId, char carry);
    void deleteFile(int fileCommand, char canId, QString fileName);

    // The registries, documents and file builders the configuration chains work on; the configuration documents
    // of the program by default (ConfigurationDeviceModels), a stand-in for tests, or none.
    void setModels(QSharedPointer<DeviceModels> models);

    // Reading the configuration of an installation.
    void loadConfiguration();
    void getModuleParameter(char canId);
    QVariantMap getCmParameters(char canId) const;
    void createModulesFromList(char canId, char canIdsCount);
    Findings checkModuleCompositionFrom(
        char canId, char canIdsCount, QVector<QSharedPointer<StandardModuleModel>> models, QVector<int> types);
    void clearPendingCanIds();
    void clearCmParameters();
    void setRestoreCanIds(QList<char> canIds);
    char takeNextRestoreCanId();
    QHash<char, Findings> compositionFindings() const;
    QMap<char, QVariantMap> metaData() const;
    // The units of the last read whose document was there but refused, each with the reason as a translated text that
    // names the unit once: their modules came from their parameters, their groups could not be read.
    QMap<char, QString> refusedDocuments() const;
    // The units whose parameters did not come when a read last asked for them (none has given them since): their
    // modules were taken from their documents alone, and a write from them could drop a module the unit holds.
    QList<char> unitsWithoutParameters() const;
    // A file that replaced the registries' units replaced the modules a read took from documents alone.
    void forgetUnitsWithoutParameters();

    // Writing the configurations of an installation, followed by the restarts.
    void saveConfiguration(QVector<QSharedPointer<Configuration>> configurations, char canIdsCount);
    void saveDefaultConfiguration(QVector<QSharedPointer<Configuration>> configurations);
    QHash<int, QByteArray> rawFiles() const;

    // Restarts the connected unit; the completion cascade follows once it has gone away (or answered).
    bool restartConnectedDevice();
    void restartIfConnected();
    // Asks another unit of the installation to restart, after the monitor interval.
    void restartDevice(char canId);

    void setPendingCanIds(QList<char> canIds);
    QList<char> pendingCanIds() const;

    void setIsVks(bool value) { mModes.vks = value; }
    // The flow flags and lists a chain follows are not changed under a running chain: setting one (or emptying the
    // lists) is ignored then, and the chain the flow starts next is refused with "#DeviceBusy".
    void setIsChangingCanId(bool value);
    void setIsLoadingForRestore(bool value);
    bool isLoadingForRestore() const { return mModes.loadingForRestore; }
    void setIsLoadingForBackup(bool value) { mModes.loadingForBackup = value; }
    void setIsFactoryReset(bool value);
    void setIsRestoringSingleUnit(bool value) { mModes.restoringSingleUnit = value; }
    bool isRestoringSingleUnit() const { return mModes.restoringSingleUnit; }
    bool isUpdatingFirmware() const;

    // True while a chain runs; a new one is refused then.
    bool isBusy() const;
    // The running chain is the identification of the unit, which reads of its clock and password may join.
    bool isIdentifying() const { return mOperation == Operation::Identifying; }
    // True from a restart of the connected unit until its completion has been reported.
    bool isRestartingUnit() const;
    // The restart request the link still holds is taken as ended: the completion follows as after a unit that
    // dropped its link. A link that keeps trying to reach a unit which does not come back would otherwise hold the
    // restart, and whoever waits for the unit, for as long as its reconnecting takes. False when no request is open.
    bool giveUpRestartRequest();

    int ownCanId() const;
    int canIdsCount() const;
    QVector<QHash<int, QString>> errors() const;
    quint16 expectedLength() const;
    quint16 expectedChecksum() const;

    // Takes the 4-byte header of a package reply and returns its payload without the zero bytes of the packet
    // padding. With the checksum the header is length and sum, without it bytes 2-3 are the length; the header
    // read last is what expectedLength and expectedChecksum give.
    QByteArray unpackReply(QByteArray reply, bool withChecksum);
    // The byte rules live in DeviceProtocol; these forward to it.
    static quint16 packageSum(const QByteArray& payload, int length)
    {
        return DeviceProtocol::packageSum(payload, length);
    }
    static QByteArray removeNulBytes(QByteArray bytes) { return DeviceProtocol::removeNulBytes(std::move(bytes)); }
    static QList<char> unitList(int canIdsCount) { return DeviceProtocol::unitList(canIdsCount); }
    static QVariantList systemTimeList(const QByteArray& reply) { return DeviceProtocol::systemTimeList(reply); }
    static QHash<StandardModuleModel::ConfigItems, QVariant> moduleInfos(const QByteArray& reply)
    {
        return DeviceProtocol::moduleInfos(reply);
    }
    // ---- firmware (DeviceFirmware) ----
    // Control-module program region and the page numbers of a module update.
    static constexpr quint32 programRegionStart = DeviceProtocol::programRegionStart;
    static constexpr quint32 programRegionEnd = DeviceProtocol::programRegionEnd;
    static constexpr int flashPieceLength = DeviceProtocol::flashPieceLength;
    static constexpr int modulePageLength = DeviceProtocol::modulePageLength;
    static constexpr int moduleProgramPages = 224;
    static constexpr int moduleEepromFirstPage = 2032;
    static constexpr int moduleEndMarkerPage = 2048;
    static constexpr int maxProcessPolls = 351;
    // How often the firmware version is asked for after the restart that ends an update, a monitor interval apart.
    static constexpr int maxFirmwareVersionReads = 10;

    void updateFirmware(StandardModuleModel::ModuleType type, char canId, char moduleId);
    static QByteArray flashWriteRequest(quint32 address, const QByteArray& piece)
    {
        return DeviceProtocol::flashWriteRequest(address, piece);
    }
    static QByteArray moduleBlock(char moduleId, int moduleType, int page, const QByteArray& data)
    {
        return DeviceProtocol::moduleBlock(moduleId, moduleType, page, data);
    }
    static QByteArray moduleBlockRequest(char canId, const QByteArray& block)
    {
        return DeviceProtocol::moduleBlockRequest(canId, block);
    }

    // ---- maintenance and settings (DeviceMaintenance) ----
    void writePassword(QString password, char canIdsCount);
    void deletePasswords(char canIdsCount);
    void writeWifiConfig(QByteArray json, char canId);
    void prepareSystemTime(char canIdsCount, bool flag);
    // The clock of the one unit of that CAN id only (0: the connected unit).
    void prepareSystemTimeOfUnit(char canId, bool flag);
    void saveMaintenance(char canIdsCount, bool enabled, QDate date);
    void formatFileSystem();
    void getLiveLog(char canId);
    void deleteLogFiles(char canId);
    void readReportMetaData(char canId);
    void saveReportMetaData(QByteArray data, char canId, char lastCanId);
    // The word the unit wants after the format command before it formats its file system (8 bytes).
    void setFormatConfirmationWord(const QByteArray& word);
    QByteArray formatConfirmationWord() const;
    static constexpr int maxFormatPolls = 61;
    static constexpr int maxTeachPolls = 20;
    static QString passwordDigest(const QString& password, QString* error = nullptr)
    {
        return DeviceProtocol::passwordDigest(password, error);
    }
    static QByteArray setSystemTimeRequest(char canId, const QDateTime& time, bool flag)
    {
        return DeviceProtocol::setSystemTimeRequest(canId, time, flag);
    }
    static QByteArray maintenanceRequest(char canId, bool enabled, const QDate& date)
    {
        return DeviceProtocol::maintenanceRequest(canId, enabled, date);
    }
    static QByteArray triggerEventRequest(char canId, char moduleId, quint32 mask, bool isTriggered)
    {
        return DeviceProtocol::triggerEventRequest(canId, moduleId, mask, isTriggered);
    }

    // ---- live data (DeviceLiveData) ----
    static constexpr int maxLiveDataRetries = 6;
    void getAllLiveData(QVector<QSharedPointer<Configuration>> configurations);

    // Request bytes of the catalogue.
    static QByteArray readFileRequest(int fileCommand, const QString& fileName, char canId)
    {
        return DeviceProtocol::readFileRequest(fileCommand, fileName, canId);
    }
    static QByteArray writeFileRequest(int fileCommand, const QString& fileName, const QByteArray& data, char canId)
    {
        return DeviceProtocol::writeFileRequest(fileCommand, fileName, data, canId);
    }
    static QByteArray deleteFileRequest(int fileCommand, char canId, const QString& fileName)
    {
        return DeviceProtocol::deleteFileRequest(fileCommand, canId, fileName);
    }

signals:
    void cmParamsNotReadyForBackup(char canId);
    void loadingForRestoreBackupAllFinished();
    void startFactoryReset();
    void cmParamsReady();
    void incompatible();
    void loadingForBackupFinished();
    void systemTimeSynchronized();
    void wifiSettingsSaved();
    void maintenanceSaved();
    void connectionError();
    void updateNotSupported();
    void wifiSettingsReady(QString ssid, QString password);
    void restoreBackupFinished();
    void saveReportMetaDataFinished();
    void bootloaderDetected();
    void newStatusMessage(QString message);
    void updateSystemTime(QVariantList timeList, char canId);
    void eventHappened(TvEvents::HardwareEvents tvEvent, QVariant value);
    void eventHappened(TvEvents::HardwareEvents tvEvent);
    void moduleInfosReady(QHash<StandardModuleModel::ConfigItems, QVariant> infos);
    void liveDataChanged(char canId, char moduleId, QVariantMap result);
    void logReady(QString log, char canId);
    void reportMetaDataReady(QByteArray data);
    void passwordWritten(bool isSuccessful);
    void passwordReady(char canId, QString password, bool wasSaved);
    void fileDeleted(QString fileName, bool isOk);
    void sendAllLiveData(QHash<char, QVariantMap> liveDatas, char canId, bool isLastOne);
    void restartSignal();
    // The connected unit's own restart request went out, for a restart that completes the given kind: the unit is
    // given its time to come back from this moment on.
    void restartRequestSent(DeviceRestart::Completion completion);
    // The unit restarted after the request of that kind and its completion was reported; a new link announces the
    // unit once it is back.
    void restartCompleted(DeviceRestart::Completion completion);
    void formatFinished();
    void formatFailed();
    // Every chain that ends without success, once, with the status text it showed (never a secret); also a request
    // that is refused before its chain could begin (an invalid password, empty Wi-Fi settings, a firmware update that
    // cannot start) and a file request of the settings that fails (event log, report cover data). A request refused
    // because another chain runs is not reported here: the running chain goes on and reports for itself.
    void operationFailed(Device::Operation operation, QString statusKey);

public slots:
    // The link the device works on gave up and is being replaced, which cuts the device off from it before it could
    // hear that itself: the device takes the loss as it would from the link.
    void onLinkGone(ITvConnection* connection);
    void getPassword(char canId);
    void onWriteErrorOccured();
    void onReadErrorOccured();
    void onGetNextSystemTime();
    void uiEventHappened(int tvEvent, QVariant value);
    void disconnectDevice();
    void disconnectVKSDevice();
    void reconnectDevice();

    // ---- firmware, maintenance and live data ----
    void onRequestQueueEmptied();
    void wink(char canId, char moduleId);
    void triggerSensor(char canId, char moduleId, SensorActuator::Type sensorType);
    void triggerEvent(char canId, char moduleId, SensorActuator::Type sensorType, bool isTriggered);
    void triggerAction(char canId, char moduleId, int action);
    void onGetLiveData(char canId, char moduleId);

private:
    friend class DeviceFileTransfer;
    friend class DeviceIdentification;
    friend class DeviceReading;
    friend class DeviceWriting;
    friend class DeviceRestart;
    friend class DeviceFirmware;
    friend class DeviceMaintenance;
    friend class DeviceActions;
    friend class DeviceLiveData;

    // What the plug-in controller tells the device about the flow it runs; reading, writing and the completion
    // after the restart follow them.
    struct Modes
    {
        bool vks = false;
        bool changingCanId = false;
        bool loadingForRestore = false;
        bool loadingForBackup = false;
        bool factoryReset = false;
        bool restoringSingleUnit = false;
    };

    // True (with a log line) when a chain runs whose flags or lists the caller was about to change.
    bool keepsItsFlow(const char* what) const;
    bool beginOperation(Operation operation);
    void endOperation();
    // Runs step after delayMs unless the operation that asked for it has ended meanwhile.
    void later(int delayMs, std::function<void()> step);
    // Ends the running chain without success: its state and the controller's flow flags are dropped, the status
    // text is shown and operationFailed follows once.
    void failOperation(const QString& statusKey);
    // Ends the running chain, shows the status text and reports it as failed, leaving the rest alone.
    void endOperationFailed(const QString& statusKey);
    // A request that ran outside any chain (or was refused before its chain began) ended without success.
    void reportFailure(Operation operation, const QString& statusKey);
    QString operationName() const;

    // A request sent while a chain runs answers that chain only, unless it is none of the chain's (ofRunningChain
    // false: the registry's live-data poll, sent only while no chain runs, whose answer a chain begun meanwhile
    // leaves to it).
    //
    // Every request passes through the RequestAnswerTable: one without a row is not sent and ends in its error
    // callback. An acknowledgement that the unit refused (or that never came) ends in the error callback too, where
    // one is set; sendJudged hands the table's verdict to a handler that tells the two apart itself.
    void send(const QByteArray& data, WriteResultCallback callback, ErrorResultCallback errorCallback,
        RequestFlags flags = {}, bool ofRunningChain = true);
    using AnswerCallback = std::function<void(RequestAnswerTable::Verdict verdict, const QByteArray& reply)>;
    void sendJudged(
        const QByteArray& data, AnswerCallback callback, ErrorResultCallback errorCallback, RequestFlags flags = {});
    // The row of the request; null (and the error callback called) when it has none.
    const RequestAnswerTable::Row* answerRow(const QByteArray& data, const ErrorResultCallback& errorCallback);
    void transmit(const QByteArray& data, WriteResultCallback callback, ErrorResultCallback errorCallback,
        RequestFlags flags, bool ofRunningChain);
    void sendWithoutContext(const QByteArray& data, RequestFlags flags = {});
    // A request that got no answer at all tells apart a unit that is gone from one that has nothing to say to it:
    // the probe request is sent, and answered or lost follows.
    void probeUnit(std::function<void()> answered, std::function<void()> lost, bool ofRunningChain = true);
    int linkTroubles() const { return mLinkTroubles; }
    // How many late answers the link dropped; a file read compares it before and after.
    int lateAnswers() const { return mLateAnswers; }
    void status(const QString& message);
    void emitEvent(TvEvents::HardwareEvents event, const QVariant& value = QVariant());

    void onMonitorTimeout();
    void onConnectionStateChanged(bool connected);
    // Counts the times the link was lost or could not send: a request that failed across one of them met no
    // silence of the unit but a broken line.
    void onLinkTrouble() { ++mLinkTroubles; }

    void recordError(int key, const QString& text);

    LinkTimings mTimings;
    QSharedPointer<DeviceModels> mModels;
    Operation mOperation = Operation::None;
    int mGeneration = 0;
    int mLinkTroubles = 0;
    int mLateAnswers = 0;
    Modes mModes;
    // Not owned; the plug-in controller replaces connections, and a deleted one must not be called.
    QPointer<ITvConnection> mConnection;
    QTimer* mMonitorTimer = nullptr;
    QList<char> mPendingCanIds;
    QVector<QHash<int, QString>> mErrors;
    DeviceProtocol::ReplyHeader mLastHeader;

    // The chains, each with its own state.
    std::unique_ptr<DeviceFileTransfer> mFiles;
    std::unique_ptr<DeviceIdentification> mIdentification;
    std::unique_ptr<DeviceReading> mReading;
    std::unique_ptr<DeviceWriting> mWriting;
    std::unique_ptr<DeviceRestart> mRestart;
    std::unique_ptr<DeviceFirmware> mFirmware;
    std::unique_ptr<DeviceMaintenance> mMaintenance;
    std::unique_ptr<DeviceActions> mActions;
    std::unique_ptr<DeviceLiveData> mLiveData;
};
