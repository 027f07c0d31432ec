#pragma once

#include "link/DeviceModels.h"
#include "link/IDevice.h"
#include "link/ITvConnection.h"
#include "link/LinkTimings.h"
#include "model/modules/StandardModuleModel.h"
#include "model/modules/SensorActuator.h"
#include "base/TvEvents.h"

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

class Configuration;
class QTimer;

// Speaks the request protocol of the control units behind one connection. Every call becomes byte requests on
// the connection; multi-step operations are chains of reply callbacks and single-shot timers that run in the
// thread the device lives in (the GUI thread). Progress leaves as translated status texts, results as signals.
//
// One operation runs at a time: the chains share the flags, lists and counters below, so a chain that is
// started while another one runs is refused with a status text instead of corrupting the running one.
class Device : public IDevice
{
    Q_OBJECT
    Q_INTERFACES(IDevice)

public:
    // The chain that runs; operationFailed names the one that ended without success.
    enum class Operation { None, Identifying, Reading, Writing, Restarting, Firmware, Maintenance, LiveData };
    Q_ENUM(Operation)

    // File commands of the file requests.
    static constexpr int namedFileCommand = 31;
    static constexpr int programFileCommand = 1;
    static constexpr int deleteFileCommand = 0x5F;
    // File names travel cut to this many Latin-1 characters.
    static constexpr int fileNameLength = 12;
    // CAN addresses of an installation run from 0 to this value; larger counts read from a unit are refused.
    static constexpr int maxCanAddress = 30;
    // The most modules one unit can report (control unit, power module and the modules on its bus).
    static constexpr int maxModulesPerUnit = 65;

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
    Findings checkModuleCompositionFrom(char canId, char canIdsCount, QVector<QSharedPointer<StandardModuleModel>> models,
                                        QVector<int> types);
    void clearPendingCanIds();
    void clearCmParameters();
    void setRestoreCanIds(QList<char> canIds);
    char takeNextRestoreCanId();
    QHash<char, Findings> compositionFindings() const;
    QMap<char, QVariantMap> metaData() const;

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

    void setIsVks(bool value);
    void setIsChangingCanId(bool value);
    void setIsLoadingForRestore(bool value);
    void setIsLoadingForBackup(bool value);
    void setIsFactoryReset(bool value);
    void setIsRestoringSingleUnit(bool value);
    bool isRestoringSingleUnit() const;
    bool isUpdatingFirmware() const;

    // True while a chain runs; a new one is refused then.
    bool isBusy() const;

    int ownCanId() const;
    int canIdsCount() const;
    QVector<QHash<int, QString>> errors() const;
    quint16 expectedLength() const;
    quint16 expectedChecksum() const;

    // Takes the 4-byte header of a package reply and returns its payload without the zero bytes of the packet
    // padding. With the checksum the header is length and sum, without it bytes 2-3 are the length.
    QByteArray unpackReply(QByteArray reply, bool withChecksum);
    // 16-bit wrapping sum over the first length bytes of payload (all of them when there are fewer).
    static quint16 packageSum(const QByteArray& payload, int length);
    static QByteArray removeNulBytes(QByteArray bytes);
    // CAN ids visited by an operation over an installation of count units: [0] below 2, else 1 ... count.
    static QList<char> unitList(int canIdsCount);
    // The system-time list of updateSystemTime from a time reply of at least 8 bytes; empty when shorter.
    static QVariantList systemTimeList(const QByteArray& reply);
    // The information hash of moduleInfosReady from a control-module information reply of at least 10 bytes.
    static QHash<StandardModuleModel::ConfigItems, QVariant> moduleInfos(const QByteArray& reply);
    // ---- firmware (DeviceFirmware.cpp) ----
    // Control-module program region and the page numbers of a module update.
    static constexpr quint32 programRegionStart = 0x08008000;
    static constexpr quint32 programRegionEnd = 0x08080000;
    static constexpr int flashPieceLength = 56;
    static constexpr int modulePageLength = 128;
    static constexpr int moduleProgramPages = 224;
    static constexpr int moduleEepromFirstPage = 2032;
    static constexpr int moduleEndMarkerPage = 2048;
    static constexpr int maxProcessPolls = 351;

    void updateFirmware(StandardModuleModel::ModuleType type, char canId, char moduleId);
    // The 63-byte flash write of one piece of at most 56 bytes at address.
    static QByteArray flashWriteRequest(quint32 address, const QByteArray& piece);
    // The 132-byte block of one module page (data padded with 0xFF) and the request that carries it.
    static QByteArray moduleBlock(char moduleId, int moduleType, int page, const QByteArray& data);
    static QByteArray moduleBlockRequest(char canId, const QByteArray& block);

    // ---- maintenance (DeviceMaintenance.cpp) ----
    void writePassword(QString password, char canIdsCount);
    void deletePasswords(char canIdsCount);
    void writeWifiConfig(QByteArray json, char canId);
    void prepareSystemTime(char canIdsCount, bool flag);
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
    // The stored password text: Keccak-512 of the bytes the hex digits spell, lower-case hex. Blanks between the
    // digits are allowed; empty (no digits), an odd number of digits or any other character gives an empty
    // result and the reason in error (no part of the password is ever put into it).
    static QString passwordDigest(const QString& password, QString* error = nullptr);
    static QByteArray setSystemTimeRequest(char canId, const QDateTime& time, bool flag);
    static QByteArray maintenanceRequest(char canId, bool enabled, const QDate& date);
    static QByteArray triggerEventRequest(char canId, char moduleId, quint32 mask, bool isTriggered);

    // ---- live data (DeviceLiveData.cpp) ----
    static constexpr int maxLiveDataRetries = 6;
    void getAllLiveData(QVector<QSharedPointer<Configuration>> configurations);

    // Request bytes of the catalogue.
    static QByteArray readFileRequest(int fileCommand, const QString& fileName, char canId);
    static QByteArray writeFileRequest(int fileCommand, const QString& fileName, const QByteArray& data, char canId);
    static QByteArray deleteFileRequest(int fileCommand, char canId, const QString& fileName);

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
    void formatFinished();
    void formatFailed();
    // Every chain that ends without success, once, with the status key it showed (never a secret).
    void operationFailed(Device::Operation operation, QString statusKey);

public slots:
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

    bool beginOperation(Operation operation);
    void endOperation();
    // Runs step after delayMs unless the operation that asked for it has ended meanwhile.
    void later(int delayMs, std::function<void()> step);
    void failOperation(const QString& statusKey);
    QString operationName() const;

    void send(const QByteArray& data, WriteResultCallback callback, ErrorResultCallback errorCallback,
              bool hasChecksum, bool hasPayloadLength, bool isCMParam, bool readAfterChunkWrite, bool isRestart,
              bool isLivedata);
    void sendWithoutContext(const QByteArray& data);
    void status(const QString& message);
    void emitEvent(TvEvents::HardwareEvents event, const QVariant& value = QVariant());

    void onMonitorTimeout();

    // Identification chain.
    void identificationStarted();
    void identificationEnded();
    void identificationFailed();
    void sendSystemTimeRequest(char canId);
    void onSystemTimeReply(char canId, const QByteArray& reply);
    void onControlModuleInfoReply(const QByteArray& reply);

    // File replies.
    void onReadFileReply(const QString& fileName, char canId, char carry, const QByteArray& reply);
    void onReadFileFailed(const QString& fileName, char canId, char carry);
    void onWriteFileFailed(const QString& fileName);
    void onWriteFileReply(const QString& fileName, char canId, char carry, const QByteArray& data,
                          const QByteArray& reply);
    void onDeleteFileReply(const QString& fileName, const QByteArray& reply);

    void onConnectionStateChanged(bool connected);

    // Reading chain.
    void startReading();
    void readCmParameters(char canId);
    void onCmParameterReply(char canId, const QByteArray& reply);
    void onCmParametersNotAvailable(char canId);
    int storedUnitCount(char canId) const;
    void nextUnit(int count);
    void nextDocument(int count);
    void onDocumentRead(char canId, int count, const QVariantMap& document);
    void onNoDocument(char canId, int count);
    void readModuleInformation(char canId, int count, const DeviceModels::Modules& models);
    void readNextModuleInformation(char canId, int count);
    void onModuleInformationReply(const QSharedPointer<StandardModuleModel>& module, const QByteArray& reply);
    void finishReading(int count);
    void evaluateReading();

    // Writing chain.
    void queueUnits();
    void startUnit();
    char targetCanId(char canId) const;
    void startModule();
    void writeNextParameter(QList<QPair<int, int>> parameters, char canId, char moduleId);
    void nextModule();
    void writeFiles(char target);
    void uploadNextFile(const QString& fileName);
    void nextUnitToWrite();
    void writeFailed();

    // Restart of the connected unit and what follows it.
    bool startRestart();
    void sendRestartRequest();
    void onRestartRequestEnded();
    void runCompletionCascade();

    void recordError(int key, const QString& text);

    // ---- firmware (DeviceFirmware.cpp) ----
    void startControlModuleUpdate();
    void eraseAndWriteControlModule();
    void writeNextFlashPiece();
    void startModuleUpdate();
    void sendModuleBlock(int page, const QByteArray& image, WriteResultCallback next);
    void writeNextModuleBlock();
    void finishFirmwareTransfer();
    void sendEndMarker();
    void firmwareFailed(const QString& reason);
    void onProcessTimeout();
    bool refuseImage(const QByteArray& image, int pages, int maxPages, const QString& what);

    // ---- maintenance (DeviceMaintenance.cpp) ----
    void onPasswordWritten(char canId, const QByteArray& data, const QByteArray& reply);
    void onPasswordWriteFailed();
    void onWifiConfigWritten();
    void sendNextSystemTime(bool flag);
    void sendNextMaintenance(bool enabled, const QDate& date);
    void sendFormatPoll();
    void onFormatPollEnded(bool answered);
    void finishAndRestart(bool* completionFlag);
    void teachDriveLine(char canId, char moduleId);
    void readTeachState(char canId, char moduleId);

    // ---- live data (DeviceLiveData.cpp) ----
    void requestLiveData(char canId, const QSharedPointer<StandardModuleModel>& module);
    void onLiveDataReply(char canId, const QSharedPointer<StandardModuleModel>& module, const QByteArray& reply);
    void liveDataWalkStep();
    QSharedPointer<StandardModuleModel> registeredModule(char canId, char moduleId) const;

    LinkTimings mTimings;
    QSharedPointer<DeviceModels> mModels;
    char mWriteCanIdsCount = 0;
    char mWriteTarget = 0;
    Operation mOperation = Operation::None;
    int mIdentificationChains = 0;
    int mGeneration = 0;
    bool mRestartEnded = false;

    bool mIsUpdatingFirmware = false;
    bool mIsUpdatingModuleFirmware = false;
    bool mIsCollectingLiveData = false;
    bool mIsFactoryReset = false;
    bool mIsChangingCanId = false;
    bool mIsLoadingForRestore = false;
    bool mIsVks = false;
    bool mIsLoadingForBackup = false;
    bool mIsRestarting = false;
    bool mFirmwareFinished = false;
    bool mFormatFinished = false;
    bool mWifiFinished = false;
    bool mSystemTimeFinished = false;
    bool mMaintenanceFinished = false;
    bool mIsRestoringSingleUnit = false;
    char mFirmwareCanId = 0;
    char mFirmwareModuleId = 0;
    int mFirmwareModuleType = 0;
    int mCanIdsCount = 0;
    int mOwnCanId = 0;
    quint16 mExpectedLength = 0;
    quint16 mExpectedChecksum = 0;
    int mLiveDataRetries = 0;
    int mTeachPollCount = 0;
    int mProcessPollCount = 0;
    // Not owned; the plug-in controller replaces connections, and a deleted one must not be called.
    QPointer<ITvConnection> mConnection;
    QTimer* mMonitorTimer = nullptr;
    QTimer* mProcessTimer = nullptr;
    QMap<char, QByteArray> mCmParameters;
    QList<char> mPendingCanIds;
    QList<char> mRestoreCanIds;
    QVector<QHash<int, QString>> mErrors;
    QMap<char, QVariantMap> mMetaData;
    QSharedPointer<Configuration> mCurrentConfiguration;
    QList<QSharedPointer<StandardModuleModel>> mModuleModelQueue;
    QList<QSharedPointer<Configuration>> mConfigurationQueue;
    QHash<int, QByteArray> mRawFiles;
    QHash<char, Findings> mCompositionFindings;

    // ---- firmware, maintenance and live data ----
    // The update's images and where the chained transfer stands.
    QByteArray mFirmwareImage;
    QByteArray mFirmwareEeprom;
    int mFirmwareNextPiece = 0;
    int mFirmwarePieces = 0;
    int mFirmwareProgramPages = 0;
    int mFirmwareEepromPages = 0;
    int mFirmwareNextPage = -1;
    bool mFirmwareInEeprom = false;
    bool mPasswordAllWritten = true;
    QByteArray mFormatWord = QByteArray("CLEARFS", 7) + QByteArray(1, '\0');
    QHash<char, QHash<char, QVariantMap>> mAllLiveData;
    QHash<char, QVariantMap> mUnitLiveData;
    // Units of the running collection in the order they were visited.
    QList<char> mLiveDataUnits;
};
