#pragma once

#include "base/IPlugin.h"
#include "base/ITvEventsReceiver.h"
#include "base/IVirtualizablePlugin.h"
#include "base/ProductRegistry.h"
#include "link/IHidApi.h"

#include <QAtomicPointer>
#include <QDateTime>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <mutex>

#include <array>
#include <atomic>
#include <functional>

class MetaDataModel;
class QQmlContext;
class TQ5ControlViewModel;
class TQ5CoreViewModel;
struct TQ5Configuration;
class TQ5Device;
class TQ5DeviceManager;
class TQ5InfoViewModel;
class TQ5Model;
class TQ5StatusViewModel;
class TQ5SwitcherViewModel;

// The TQ5 plug-in's controller ("plugin" in QML): owns the model, its view models and the cover-sheet data,
// finds the TQ5 through the device manager and runs what the views ask for (transmit, restart, reload, files,
// firmware, report) on the global thread pool.
//
// Split by job: construction, the plug-in interface and the events here (TQ5Configurator.cpp); the device
// sequences, files, report and assembly instructions in TQ5ConfiguratorFlows.cpp.
class TQ5Configurator : public ITvEventsReceiver, public IPlugin, public IVirtualizablePlugin
{
    Q_OBJECT
    Q_INTERFACES(IPlugin IVirtualizablePlugin)

public:
    // How long a sequence waits for the TQ5 to come back after a restart, and how often it looks.
    static constexpr int returnPollMs = 100;
    static constexpr int returnLimitMs = 30000;
    // The controller never waits longer than this for its own pool tasks when it goes.
    static constexpr int taskWaitLimitMs = 60000;
    static constexpr int driveInfoSplashMs = 30000;

    // api: the USB bus the device manager searches (the libhidapi one unless a test hands in another).
    explicit TQ5Configurator(QSharedPointer<IHidApi> api = IHidApi::defaultApi());
    ~TQ5Configurator() override;

    void initialize(bool isViewOnly) override;
    void loadStartOptions(QString product, QString pluginFolder) override;
    void deinitialize() override;
    void initializeVirtualDevice() override;
    using ITvEventsReceiver::onHardwareEventHappened;

    Q_INVOKABLE QString getLastFilePath() const;
    Q_INVOKABLE void getReportMetaData();
    Q_INVOKABLE void syncDrives();
    Q_INVOKABLE void setSwitcherDefaultValues();
    // The answer to backupReady: transmit the backup read from the file, or leave the device as it is.
    Q_INVOKABLE void transmitBackup();
    Q_INVOKABLE void discardBackup();

    TQ5Model* getModel() const { return model; }
    TQ5CoreViewModel* getCoreViewModel() const { return coreViewModel; }
    MetaDataModel* getMetaDataModel() const { return metaDataModel; }
    TQ5DeviceManager* getDeviceManager() const { return deviceManager; }
    TQ5Device* getDevice() const { return mDevice.loadAcquire(); }
    bool isVirtual() const { return mVirtual; }
    bool hasPendingBackup() const;
    // No pool task of this controller runs.
    bool isIdle() const { return mTasks.load() == 0; }
    // Blocks until no pool task of this controller runs; false when the limit passed first.
    bool waitForTasks(int milliseconds);

    // Settings values handed to the views and to the assembly instructions.
    static QString languageCode();
    // The firmware check runs once per program run; tests start a new "run".
    static void resetFirmwareCheck();

signals:
    void updateStatus(QString status);
    void injectUiElement(QString qmlPath, bool isVirtual, ProductRegistry::Products product);
    void injectStartOptions(QString qmlPath, QString product);
    void newStatusMessage(QString message);
    void foundControlUnit(int canId = -1, int canIdsCount = -1, QDateTime maintenance = QDateTime());
    void controlUnitLoaded();
    void firmwareCheck(bool isUpToDate, QString installedVersion, QString availableVersion);
    void firmwareUpdate();
    void firmwareUpdated(bool success);
    void loadConfigurationView(bool isOnlyView);
    void quit();
    void showSplash(bool show);
    void showMain();
    // A backup file was read and waits for the user's answer before it goes to the device: its name and what
    // it holds, one line each.
    void backupReady(QString fileName, QStringList contents);

public slots:
    void setContext(QQmlContext* context);
    void uiEventHappened(int tvEvent, QVariant value) override;
    void onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value) override;
    void onReportFinished(bool result);

private:
    // Counts a running pool task, so the controller can wait for it before it goes.
    class Task;

    // Starts job on the global pool as one of this controller's tasks.
    void runOnPool(std::function<void()> job);
    // Starts job on the pool with a copy of the configuration that shares no data with the one given (the views',
    // which the GUI thread goes on reading and writing).
    void runOnPoolWith(const TQ5Configuration& configuration, std::function<void(const TQ5Configuration&)> job);
    void post(const QString& text);

    // ---- device sequences (TQ5ConfiguratorFlows.cpp) ----
    // Writes the configuration to the device, restarts it when asked, reads it back and compares: true only when
    // the device acknowledged the words and their checksum and the words read back are those written. The
    // configuration is a copy taken in the GUI thread, where the views edit the one they show.
    bool transmit(bool withRestart, const TQ5Configuration& configuration);
    // Restarts the device and waits until it is found again; the device found since, or null.
    TQ5Device* restartAndWait(bool clearChecksum);
    void restart(bool clearChecksum);
    // In the GUI thread: the views show the defaults before the transmission starts on the pool.
    void factoryReset();
    void reload();
    void refreshStatus();
    void updateFirmware();
    // shown: the configuration the views showed when the user asked. isBackup: the device's configuration is
    // wanted (the start options' backup), not the one the views show.
    void saveToFile(const QString& url, bool isBackup, const TQ5Configuration& shown);
    // Reads the file; with a device and transmit, the configuration waits as a backup for the user's answer.
    void loadFromFile(const QString& url, bool transmitToDevice);
    // Transmits the backup the views show now and says how it went.
    void sendBackup(const TQ5Configuration& backup);
    // Replaces the configuration the views draw and tells them; in the GUI thread only.
    void showConfiguration(const TQ5Configuration& configuration);
    // Once per program run, with the information the views show; in the GUI thread only.
    void checkFirmwareOnce();
    void createReport(const QString& url);
    void openAssemblyInstructions(bool knx);
    QStringList describeBackup(TQ5Model* backup) const;

    QSharedPointer<IHidApi> mApi;
    TQ5DeviceManager* deviceManager = nullptr;
    QAtomicPointer<TQ5Device> mDevice;
    TQ5Model* model;
    TQ5ControlViewModel* controlViewModel;
    TQ5SwitcherViewModel* switcherViewModel;
    TQ5CoreViewModel* coreViewModel;
    TQ5InfoViewModel* infoViewModel;
    TQ5StatusViewModel* statusViewModel;
    MetaDataModel* metaDataModel;

    std::atomic<bool> mVirtual { false };
    // The user has started the plug-in on the device ("configure"): its main view exists.
    std::atomic<bool> mConfiguring { false };
    std::atomic<bool> mQuitting { false };
    std::atomic<int> mTasks { 0 };
    // The backup read from a file, kept until the user answers (GUI thread and pool, under the mutex).
    mutable std::mutex mBackupMutex;
    QSharedPointer<TQ5Model> mBackup;
};
