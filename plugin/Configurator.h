#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include "base/IPlugin.h"
#include "base/ITvEventsReceiver.h"
#include "base/IVirtualizablePlugin.h"
#include "base/ProductRegistry.h"
#include "link/Device.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/MetaModule.h"
#include "model/modules/SensorActuator.h"
#include "model/modules/StandardModuleModel.h"
#include "plugin/ControllerConnection.h"
#include "plugin/InstallationPasswords.h"
#include "plugin/UiEventDispatcher.h"

class Configuration;
class EventGroupController;
class FileManager;
class ModuleController;
class IDevice;
class ITvConnection;
class MetaDataModel;
class PrintManager;
class QQmlContext;
class QTimer;
class VentProxyModel;

// The controller of the KLV5200 plug-in in its three variants (full configurator, view variant, commissioning
// tool). It owns the device that speaks to the connected unit and the process-wide registries while the plug-in
// runs, and is the one object the KLV5200 views talk to ("plugin"): commands come in through the UI events and the
// invokable methods, results leave as its signals.
//
// The work is split by job: construction, the plug-in interface and the connection life cycle here
// (Configurator.cpp), the device's results and hardware events in ConfiguratorResults.cpp, the queries and
// actions for QML and the flows in ConfiguratorQueries.cpp; the shared connection itself in ControllerConnection.
class Configurator : public ITvEventsReceiver, public IPlugin, public IVirtualizablePlugin
{
    Q_OBJECT
    Q_INTERFACES(IPlugin IVirtualizablePlugin)

    Q_PROPERTY(QObject* eventGroupManager READ getEventGroupManager CONSTANT)
    Q_PROPERTY(QObject* ventgroups READ getVentGroups CONSTANT)
    Q_PROPERTY(QObject* matrixModels READ getMatrixModels CONSTANT)
    Q_PROPERTY(QObject* knxModel READ getDataPointManager CONSTANT)
    Q_PROPERTY(QObject* busBguModel READ getDataPointManager CONSTANT)
    Q_PROPERTY(
        bool isFirmwareUpToDate READ getIsFirmwareUpToDate WRITE setIsFirmwareUpToDate NOTIFY isFirmwareUpToDateChanged)

public:
    Configurator(ProductRegistry::Products product, bool isVks, QObject* parent = nullptr);
    ~Configurator() override;

    void initialize(bool isViewOnly) override;
    void loadStartOptions(QString product, QString pluginFolder) override;
    void deinitialize() override;
    void initializeVirtualDevice() override;
    using ITvEventsReceiver::onHardwareEventHappened;

    QObject* getEventGroupManager() const;
    // A new proxy on every read, without parent: the QML engine owns it.
    QObject* getVentGroups() const;
    QObject* getDataPointManager() const;
    // The one matrix model factory of the process.
    QObject* getMatrixModels() const;
    MetaDataModel* getMetaDataModel() const { return metaDataModel; }
    bool getIsFirmwareUpToDate() const;
    void setIsFirmwareUpToDate(bool isUpToDate);

    // ---- state the flows and the tests read ----
    Device* getDevice() const { return device; }
    bool isInitialLoading() const { return initialLoading; }
    // The next file save moves the automatic save kept when the unit was lost.
    bool isSavingForDeviceRemoved() const { return savingForDeviceRemoved; }
    int getReconnectCount() const { return reconnectCount; }
    bool isViewPluginStarted() const { return viewPluginStarted; }
    bool isVirtualPluginStarted() const { return virtualPluginStarted; }
    QHash<char, bool> getPasswordSecured() const { return passwords.secured(); }

    // ---- shared routines of the flows (ConfiguratorQueries.cpp) ----
    QVector<QSharedPointer<Configuration>> getCurrentConfigurations(char canId);
    // The same without the status messages, for the configuration check.
    QVector<QSharedPointer<Configuration>> currentConfigurations(char canId) const;
    char getCanIdsCount() const;
    QSharedPointer<Configuration> createDefaultConfiguration(char canId, char canIdsCount, bool zeroIds);
    void openControlUnit(char canId);
    bool checkModuleComposition(char canId, char canIdsCount);
    static QVariantList toVariantList(QList<int> values);
    void deleteVirtualControlUnit(char canId);
    void restartLiveData(QVariant value);
    void checkPassword(QString input);
    QList<QSharedPointer<EventGroupController>> getGroupControllersOfType(int type) const;
    static QList<char> sortCanIds(QList<char> ids);
    static void sortGroupControllersByPriority(QList<QSharedPointer<EventGroupController>>& list);

    // The units of the last read whose document was refused (damaged, another unit's, no configuration), with the
    // reason: their groups could not be read. A save replaces their groups on the units only once the user agreed.
    QMap<char, QString> getUnreadGroups() const { return unreadGroups; }
    // True when a save may go ahead: no unit's groups were left unread, or the value ([true]) says the user agreed to
    // replace them; otherwise asks the user (confirmReplacingGroups) and returns false.
    bool mayReplaceUnreadGroups(const QVariant& confirmation);
    // The same for a file or an SD-card set, which would go without those groups: true when none are unread or the
    // user confirmed (then the status box says which units' groups are missing); otherwise asks the user with
    // questionKey (confirmSavingWithoutGroups, answered with tvEvent and answerValue plus true) and returns false.
    bool mayLeaveOutUnreadGroups(const char* questionKey, int tvEvent, QVariantList answerValue, bool confirmed);
    // Tells the status box which units' groups a file or set that was just written goes without (none: nothing).
    void announceSavedWithoutUnreadGroups();
    // Where the views' no to either question comes back (tvEvent: the way out that asked): the save, file or set is
    // not made, and the status box says so.
    Q_INVOKABLE void unreadGroupsQuestionDeclined(int tvEvent);

    // ---- units and groups in the views ----
    void pushControlUnit(char canId, bool isVirtual, bool isMissing, char canIdsCount);
    void pushEventGroups(EventGroupModel::Type type);

    // ---- saved configuration files (ConfiguratorFiles.cpp) ----
    // True when the file was written now (a save that reads the units first writes it later).
    bool saveConfigurationToFile(QString fileUrl, bool reloadFirst, bool reportStatus);
    // Reads and checks the file on the pool; a sound file then replaces the registries in the GUI thread, a
    // damaged or foreign one leaves them as they are.
    void loadConfigurationFromFile(QString fileUrl, bool showUnits);
    char loadConfigurationFromMap(QVariantMap unitMap);
    void readFileForRestore(QString fileUrl);
    QList<int> getModuleTypesFromFile(char canId);
    // Answers the views' question for the module types of unit canId in the file read for a restore: the types, or,
    // when the file holds no unit for it (the restore of that unit would be refused), the reason.
    void sendModulesFromFile(char canId);
    // Saves to the file, or moves the automatic save there when the user keeps it after losing the unit.
    void saveOrMoveConfigurationFile(const QString& fileUrl, bool reloadFirst, bool confirmed = false);
    // The commissioning tool's configuration file, written to the temporary folder for the technician to take with
    // the report; confirmed: the user agreed to a file without the groups the last read could not read.
    void saveCommissioningFile(bool confirmed);
    void moveTemporaryFiles(const QString& fileUrl);
    void deleteTemporaryFiles(bool withReport);
    // The fixed files live in the program's own temporary folder.
    static QString temporaryFilePath(const QString& fileName);
    static QString automaticSaveUrl();

    // ---- virtual control units (ConfiguratorUnits.cpp) ----
    void pushControlUnits(bool isVirtual);
    void fillControlUnitOf(
        char canId, QVector<QSharedPointer<ModuleController>> controllers, bool isMissing, bool isVirtual);
    void createVirtualControlUnit(QVariantList moduleTypes, bool withDefaultGroups);

    // Values of the CAN id and count of a running CAN-address change or restore.
    void setOperationCanId(int canId, int canIdsCount);

    // ---- report, its cover texts on the units, assembly instructions (ConfiguratorReport.cpp) ----
    void startReport(QString fileUrl, bool isVirtualDevice);
    void saveReportMetaDataToUnits(QString customer, QString constructor, QString object, QString serviceDate,
        QString serviceRepresentative, QString project);
    // The commissioning tool's report, into the program's temporary folder.
    void startVksReport();
    void openAssemblyInstructions();
    void openKnxAssemblyInstructions();
    // The instructions file to open: prefix + language + ".pdf" in folder when the language is one of the program's
    // six and its file is there, else the fallback language's file.
    static QString assemblyInstructionsFile(
        const QString& folder, const QString& prefix, const QString& language, const QString& fallbackLanguage);
    PrintManager* getPrintManager() const { return printManager; }

    // ---- settings stored on the units (ConfiguratorSettings.cpp) ----
    void setPassword(const QString& password, int canIdsCount);
    void deletePasswords(int canIdsCount);
    void saveWifiSettings(const QString& password, const QString& ssid, int mode, int canId);
    void changeVksWifiSettings(const QString& password, int canId);
    void synchronizeSystemTime(int canIdsCount, bool summerTime);
    void synchronizeSystemTimeOfUnit(int canId);
    void saveMaintenance(int canIdsCount, bool enabled, const QDate& date);
    void readLog(int canId);
    void exportLog(const QString& logText, const QString& fileUrl);
    void deleteLog(int canId);
    void formatFileSystem();
    // ---- SD-card sets and restores of backups (ConfiguratorBackups.cpp) ----
    // The copy-command text of a set: the backup script (mode 0) or the restore set (mode 1); empty for others.
    static QByteArray sdCardCommandText(int mode);
    // Writes one unit's set into the folder of folderUrl, units 1 .. 30 into its subfolder named after the CAN id.
    // False, with every failed write shown, when a folder or a file could not be written.
    bool writeSdCardFileSet(QString folderUrl, int mode, QHash<int, QByteArray> files, int canId);
    // The restore set of every unit, built as an upload builds its files.
    bool writeSdCardRestoreSets(const QString& folderUrl);
    // Reads the control-module parameters of the units to restore from the file read last (one unit or all).
    void startRestore(int canId, bool allUnits);

    // ---- firmware updates (ConfiguratorFirmware.cpp) ----
    // One module: [moduleType, canId, moduleId], absent elements read as 0.
    void startFirmwareUpdate(QVariantList value);
    // Every control, drive and KNX module of the unit with a newer image, one after the other.
    void startAllFirmwareUpdate(char canId);
    bool isUpdatingAllFirmware() const { return updatingAllFirmware; }
    int pendingFirmwareUpdates() const { return firmwareUpdateQueue.size(); }

    // ---- requests the unit cannot take now, and units that do not come back (ConfiguratorRequestEnds.cpp) ----
    // Applies the request's rule of the UnitRequestTable before the request does anything: true when the request
    // ends here (refused with the end its views wait for, awaiting the unit, or asking the user first).
    bool refusedByUnitRequestTable(int request, const QVariant& value);
    // The unit takes one request at a time. True when another one runs: the request of that UI event then ends
    // here, before anything was changed for it, with "#DeviceBusy" and the end its views wait for.
    bool refusedWhileBusy(int tvEvent);
    // The same for an installation secured by a password that was not entered, with "#UnitLockedByPassword".
    bool refusedWhileLocked(int tvEvent);
    // Refuses (and ends) a request that writes every unit while a unit of the installation is missing, or is held
    // without its parameters.
    bool refusedWithUnitMissing(int tvEvent);
    // The same for any request on a unit while a unit found waits to be read until the views' edits are saved to a
    // file, with "#ControlUnitFoundReadAfterSave": that unit is not the views' installation and was not identified.
    bool refusedWhileFoundUnitWaits(int tvEvent);
    // The same for a request that writes what the model holds of the unit while it holds none, with "#NoUnitRead": a
    // read that failed or was refused left none, and defaults or a control module alone would go over the unit.
    bool refusedWithNoUnitHeld(int tvEvent);
    // The same for a write of a unit configured from a file under an address where the file holds another of its units,
    // with "#ImportedUnitAddressTaken %1": the file's installation would lose that unit and every member on it. Used by
    // the commissioning tool's address step and its save.
    bool refusedWithImportedUnitAddressTaken(int tvEvent, int canId);
    // The units of an installation of several (1 .. its last address) that the model holds no modules of: they did
    // not answer the last read. The views show them as missing; a save of every unit is refused while there is one.
    QList<char> missingUnits() const;
    // The units the model holds whose parameters did not come in a read (none has given them since): their modules are
    // those of their documents, which may miss a module the unit holds, so nothing is written to them from the model.
    // Consumers: the save of every unit (refusedWithUnitMissing) and the SD-card restore set.
    QList<char> unitsWithoutParameters() const;
    // The reason a write of the model to the units is refused for such a unit (naming it); empty when there is none.
    QString refusalOfUnitWithoutParameters() const;
    // Nothing of a secured installation is read before its password is entered where the user is; the commissioning
    // tool has no place to enter one and reads it, its saves refused as on its first reading.
    bool readWaitsForPassword() const { return passwords.isLocked() && !isVks; }

signals:
    void cmParamsNotAvailable(char canId);
    void closeDialog();
    void changeCanIdsCountInUi(char canId, char givenCanIdsCount);
    // Carries the unit as well: module ids repeat on every unit, and a page shows the data of its own unit only.
    void updateGeneralInfo(
        QString type, QVariant status, int modId, StandardModuleModel::ModuleType modType, int canId);
    void disableCancel();
    void wifiSettingsSaved();
    void changeCanIdInUi(int newCanId, int oldCanId, int canIdsCount);
    void specificDataLoaded(int configItem, QVariant value);
    void enableModuleActions();
    void clearModules();
    void foundControlUnit(int canId, int canIdsCount, QDate givenMaintenance);
    void incompatible();
    void messageSend(QString message);
    void addNewModule(int canId, StandardModuleModel::ModuleType type, int id, int moduleId);
    void initializeControlUnit(int canId, int canIdsCount, QVariantList modules, bool isVirtual);
    void fillControlUnit(int canId, int id, QString name, QList<int> imkIds, bool isVirtual, bool isMissing,
        bool containsWM, bool containsIMK, bool containsIDM);
    void addNewEventGroup(EventGroupModel::Type type, int id, QVariantList involvedCanIds, bool newGroup, QString name,
        int prio, QVariantList parameter);
    void clearGroupLists(EventGroupModel::Type type);
    void deleteControlUnit(char canId);
    void updateControlUnitStatus(int canId, MetaModule::Status status);
    void injectUiElement(QString qmlPath, bool isVirtual, ProductRegistry::Products product);
    void injectStartOptions(QString qmlPath, QString product);
    // The unit count of a file read for a restore and the CAN ids of the units it holds, one restore button each.
    void injectRestoreButtons(int canIdsCount, QVariantList canIds);
    void addNewVirtualDevice();
    void sendLog(QString log, int canId);
    void deviceRemoved();
    void finishedRestoreBackup();
    void newStatusMessage(QString message);
    void notifyUserDeviceRemoved();
    void groupsLoaded();
    void closeGroups();
    void closeLiveDataBox();
    void sendDataToUI(QString info, int canId, int moduleId, StandardModuleModel::ModuleType moduleType, int outputId,
        int count, QVariantList data);
    void firmwareCheck(bool isUpToDate, QString installedVersion, QString availableVersion);
    void loadConfigurationView(bool isOnlyView);
    void controlUnitMaxReached(bool isReached);
    void updateFWVersion(char canId, char moduleId, StandardModuleModel::ConfigItems type, QString value);
    void updateSystemTime(QVariantList timeList, char canId);
    void receiveModulesFromFile(QVariantList moduleTypes);
    void changeCanIdFinished();
    void passwordWritten(bool isSuccessful);
    void isPasswordSecured(int canId, bool isSecured);
    void fileDeleted(QString fileName, bool isOk);
    void passwordChecked(bool isCorrect);
    void evaluateErrors();
    void controlUnitUsage(int canId, bool isEmpty, int uiId);
    void formatFailed();
    // The unit's modules in its order: their types, ui ids and module ids, one entry each, the control unit too.
    void createModulesInViewLicenseView(
        QVariantList modules, QVariantList uiIds, int canIdToCompare, QVariantList moduleIds);
    void wifiSettings(QString ssid, QString password);
    void groupNeedsToBeDeleted(int uiId);
    void firmwareUpdateNotSupported();
    void disableSplash();
    void bootloaderDetected();
    void selectCM();
    void refreshMatrix();
    void refreshDatapoints();
    void clearMessageBox();
    void isFirmwareUpToDateChanged();
    // A save to the units waits for the user: the groups of some units could not be read, and the save would replace
    // the groups those units hold. The question names them; a yes sends USER_PRESSED_SAVE again with [true].
    void confirmReplacingGroups(QString question);
    // Asked before a file, a backup or an SD-card set goes without the groups that could not be read; a yes sends
    // tvEvent with confirmedValue.
    void confirmSavingWithoutGroups(QString question, int tvEvent, QVariantList confirmedValue);
    // The lock of the installation on the link as the password boxes show it: told when its identification ends
    // (every unit read, or the probe failed with units not read) and when a password is entered, written or deleted.
    // isLocked is isLockedByPassword() then.
    void passwordLockChanged(bool isLocked);

public slots:
    void onPasswordWritten(bool isSuccessful);
    void handleNewControlUnit(IDevice* device);
    void uiEventHappened(int tvEvent, QVariant value) override;
    void onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value) override;
    void onEventGroupReadyToPush(EventGroupModel::Type type);
    void onReportFinished(bool result, QString filePath);
    void onModuleInfosReady(QHash<StandardModuleModel::ConfigItems, QVariant> infos);
    void onLogReady(QString log, char canId);
    void onReportMetaDataReady(QByteArray data);
    void onPasswordReady(char canId, QString password, bool wasSaved);
    // The probe of the installation ended without its units told (a unit answering from its bootloader, or one that
    // gave no control-module information): what its lock is then.
    void onIncompatibleUnit();
    void onBootloaderUnit();
    void onFileDeleted(QString fileName, bool isOk);
    void onReceivedAllLiveData(QHash<char, QVariantMap> liveDatas, char canId, bool isLastOne);
    void resetManagerInstances();
    bool moveHeldUnit(char canId, char canIdsCount);
    bool holdImportedInstallation(char canId, char canIdsCount);
    char placeConnectedUnitAtItsAddress();
    void loadFileInstallation(const QList<int>& ids);
    void getAllLiveDataForPdfReport();
    void onRestoreBackupFinished();
    void onFormatFinished();
    void onWifiSettingReady(QString ssid, QString password);
    void onConnectionErrorOccured();
    void setViewPluginStarted(bool isStarted);
    void setVirtualPluginStarted(bool isStarted);
    void onSystemTimeSynchronized();
    void onMaintenanceSaved();
    void onLoadingForBackupFinished();
    void changeCanId();
    void onStartFactoryReset();
    void startRestoreBackupAll();
    void onCMParamsNotReadyForBackup(char canId);
    void handleConnectionStateChange(bool ok);
    void initializeVksTool();
    void setContext(QQmlContext* context);
    // Every chain of the device that ends without success leaves its running state here.
    void onDeviceOperationFailed(Device::Operation operation, QString statusKey);

    Q_INVOKABLE QString getLastFilePath();
    // The installation's default Wi-Fi password of the commissioning tool; empty when it has none. A secret: never
    // logged or shown unmasked.
    Q_INVOKABLE QString getDefaultWifiPassword();
    Q_INVOKABLE void getReportMetaData();
    Q_INVOKABLE void getModulesForOverview(int canId);
    Q_INVOKABLE void setInitialLoading(bool isInitial);
    Q_INVOKABLE void updateFirmware(char canId, char modId);
    Q_INVOKABLE void wink(int canId, int moduleId);
    Q_INVOKABLE void changeControlUnitName(int canId, QString newName);
    Q_INVOKABLE void getControlUnitInUse(int uiId, EventGroupModel::Type groupType);
    Q_INVOKABLE void getStoredLiveDataForViewLicenseView(int modId, int canId);
    // Device actions of the module views: TEACH_DRIVE_LINE and RESET_RELAIS; the sensor test.
    Q_INVOKABLE void triggerAction(int canId, int moduleId, int action);
    Q_INVOKABLE void triggerSensor(int canId, int moduleId, SensorActuator::Type sensorType);
    // Live data that reaches the view variant before one of its general-information pages is loaded.
    Q_INVOKABLE void storeLiveDataForViewLicenseView(QVariant type, QVariant status, int modId, int canId);
    Q_INVOKABLE void setIsSavingForDevicedRemoved(bool isSavingForRemoved);
    Q_INVOKABLE bool getIsConnectionTCP();
    Q_INVOKABLE bool containsModuleOfType(int canId, StandardModuleModel::ModuleType modType);
    Q_INVOKABLE QString getControlUnitName(int canId);
    // A unit of the installation on the link is locked: its password file was not read, or it holds a password the
    // user has not entered. Changes of the units are refused, and the views' password boxes show.
    Q_INVOKABLE bool isLockedByPassword() const;
    // Another request runs on the unit (its identification among them): a request sent now would be refused. A view
    // that asks on its own waits until this is false.
    Q_INVOKABLE bool isUnitBusy() const;

private:
    // The common start of setting clocks; false without a unit.
    bool beginSystemTime();
    // The dispatcher reads and sets the flags of the views' commands.
    friend class UiEventDispatcher;

    void registerTypes();
    // The variant's own main view when it is part of the build; otherwise the full configurator's view, with a status
    // line that says the variant's view is missing.
    QString variantViewOrFrame(const QString& viewUrl);
    void createDevice();
    void wireDevice();
    // Probes the linked unit as a newly found installation: it forgets the passwords of the one before.
    void identifyInstallation();
    // Runs the commissioning tool's search kept while the unit was busy, once the unit is free.
    void answerKeptSearch();
    void replaceConnection(ControllerConnection::Replacement replacement);
    void watchSharedConnection();
    // readFromUnits: the device's read ended; a loaded file has no refused documents of its own.
    // The CAN ids of the units whose groups were not read, as the user reads them ("1, 2").
    QString unreadUnitsText() const;
    void handleConfigurationLoaded(const QVariant& value, bool readFromUnits = true);
    void handleDeviceRemoved();
    // A read that failed or was refused leaves no unit in the registries (ConfiguratorResults.cpp).
    void dropUnitsOfFailedRead();
    // Ends a restore that failed at any step (its read, its check, its write): the views hold no unit afterwards,
    // neither the file's nor those read before it (ConfiguratorResults.cpp).
    void endFailedRestore();
    void handleFirmwareUpdateFinished(const QVariant& value);
    void requestFirstSystemTime();
    void applyConfigurationFile(const QVariantMap& map, bool showUnits);
    // A save to file that does not happen: the reason, in the user's words, to the status log and the views; it is
    // kept as savingRefusal.
    void refuseSavingToFile(const QString& reason, bool reportStatus);
    // The user saved the views to a file: a unit found while no file held them is read now.
    void readUnitFoundWhileEditsWereUnsaved();
    static QString saveRefusalText(int fault, int faultUnit);
    FileManager* fileManager();
    // Ends the request of a refused UI event as its views expect, saying why.
    void endRefusedRequest(int tvEvent, const QString& why);
    // Ends a report of the units at once, as failed and with the reason, when the registries hold no unit (after a
    // failed read); false when there is a unit to report on.
    bool endReportWithoutUnits();
    // A unit found again after a configuration was read is probed as a newly found installation first, and read
    // once it is known (and, when secured, once its password is entered) (ConfiguratorInstallation.cpp).
    void reloadFoundInstallation();
    void continueReload();
    void startReload();
    void awaitUserWithUnitWatched();
    void abandonReload();

    bool viewPluginStarted = false;
    bool virtualPluginStarted = false;
    bool initialLoading = true;
    bool isVks;
    bool searchRequested = false;
    bool isViewLicenseView = false;
    bool updatingAllFirmware = false;
    bool savingForDeviceRemoved = false;
    bool deviceRemovedHandled = false;
    // The registries hold a whole configuration the views were given: none while a read refills them.
    bool viewsHoldConfiguration = false;
    // The views keep a configuration whose automatic save was refused when its unit was lost: no file holds it, so a
    // unit found meanwhile is read only once the user saved it to a file of their own.
    bool readWaitsForUserSave = false;
    bool foundUnitWaitsForRead = false;
    // The commissioning tool's CAN-address step reads the unit's parameters: a failed read of it leaves no unit.
    bool addressStepReads = false;
    // A restore runs from its parameter read to its write's end: however it ends without success, it leaves no unit.
    bool restoreRuns = false;
    // Why the last save to a file was refused; empty when it was written (or not refused for a reason of its own).
    QString savingRefusal;
    // The connected unit holds the configuration the commissioning tool imported onto it from a file: a later save
    // of its CAN addresses keeps that configuration instead of writing the defaults.
    bool holdsImportedConfiguration = false;
    // The unit of loadedFileMap that the commissioning tool's last import put onto the connected unit; -1 for none.
    int importedFileUnit = -1;
    bool isFirmwareUpToDate = false;
    QVariantMap loadedFileMap;
    QMap<char, QString> unreadGroups;
    ProductRegistry::Products product;
    Device* device = nullptr;
    // Per CAN id whether the unit holds a password and its digest (passwordSecured, passwordHashes), and which of
    // them the user entered.
    InstallationPasswords passwords;
    enum class PendingReload
    {
        None,
        AfterIdentification,
        AfterPassword
    };
    PendingReload pendingReload = PendingReload::None;
    QString pendingFilePath;
    MetaDataModel* metaDataModel = nullptr;
    QHash<char, QHash<char, QVariantMap>> reportLiveData;
    // The report started last; earlier ones stay with their parent, this controller.
    PrintManager* printManager = nullptr;
    // The report's cover texts are being written to the units: a maintenance chain that fails now is the report's.
    bool reportAwaitsCoverTexts = false;
    // The report waits for the units' live values: a unit lost meanwhile ends the walk without them, and the report.
    bool reportAwaitsLiveData = false;
    // The CAN id whose configurations the report being drawn covers; 31 for all the registries hold.
    char reportedCanId = 31;
    // The views' vent-group list, made on the first read of the property and kept as this controller's child.
    mutable QPointer<VentProxyModel> ventProxy;
    QList<QSharedPointer<StandardModuleModel>> firmwareUpdateQueue;
    int operationCanId = 0;
    int operationCanIdsCount = 0;
    int reconnectCount = 0;
    int reconnectLimit = 5;
    int maxControlUnits = 30;
    // Waits between the loss of a link and its replacement, so an absent unit is not hammered.
    QTimer* reconnectTimer = nullptr;
    ControllerConnection::Kind pendingKind = ControllerConnection::Kind::UsbHid;
    // ---- firmware updates (ConfiguratorFirmware.cpp) ----
    bool flashModule(StandardModuleModel::ModuleType type, char canId, char moduleId);
    void flashNextQueuedModule();
    // A run or a single update that did not finish: flags, queue and pending step go, the views leave their
    // working state and the reason is shown.
    void endFirmwareRun(const QString& reason);
    // After a flash the unit restarts: it counts as back once its link announces it again, and is reported as
    // lost when that does not happen in time.
    void awaitUnitAfterFlash();
    void stopAwaitingUnit();
    void onUnitBackDuringRun();
    void onLinkLostAfterFlash();
    void onFirmwarePauseOver();
    // The link cannot flash: the update or run ends with nothing flashed and nothing failed.
    void onFirmwareUpdateNotSupported();
    // The pause after each finished module of a run; stopped when the run ends otherwise.
    QTimer* firmwarePauseTimer = nullptr;
    QTimer* unitReturnTimer = nullptr;
    bool awaitingUnitAfterFlash = false;
    // ---- the unit's return after the restart that ends a write or a change of its settings ----
    void onRestartRequestSent(DeviceRestart::Completion completion);
    void onRestartCompleted(DeviceRestart::Completion completion);
    void onRestartReturnTimeout();
    // The unit announced itself again: its wait ends once it is identified, or with its text when it is lost first.
    void holdRestartWaitUntilIdentified();
    // Tells the views that the restarted unit did not come back; false when no restarted unit is awaited.
    bool endRestartWait();
    void stopAwaitingRestartedUnit();
    QTimer* restartReturnTimer = nullptr;
    // What the restarted unit was given, as the text that says it did not come back; empty when none is awaited.
    QString restartReturnText;
    // The time given to the unit is over, and the restart's completion is still awaited.
    bool restartReturnOverdue = false;
    UiEventDispatcher dispatcher { this };
};
