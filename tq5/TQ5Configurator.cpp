#include "tq5/TQ5Configurator.h"

#include "base/AppConstants.h"
#include "base/FileManager.h"
#include "base/HandedOverCall.h"
#include "base/ThreadHandBack.h"
#include "report/MetaDataModel.h"
#include "tq5/TQ5ControlViewModel.h"
#include "tq5/TQ5CoreViewModel.h"
#include "tq5/TQ5Device.h"
#include "tq5/TQ5DeviceManager.h"
#include "tq5/TQ5FirmwareManager.h"
#include "tq5/TQ5InfoViewModel.h"
#include "tq5/TQ5Model.h"
#include "tq5/TQ5StatusViewModel.h"
#include "tq5/TQ5SwitcherViewModel.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QJSValue>
#include <QQmlContext>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace {

const QString startOptionsPath = QStringLiteral("qrc:/Assets/Plugins/TQ5/StartOptions.qml");
const QString viewPath = QStringLiteral("qrc:/Assets/Plugins/TQ5/ConfiguratorView.qml");

// True until the first configuration of a program run has been checked against the firmware image.
std::atomic<bool> firmwareCheckPending { true };

// An element of a list value ([url, ...]); invalid when the value is not a list that long.
QVariant elementOf(QVariant value, int index)
{
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        value = value.value<QJSValue>().toVariant();
    }
    if (value.userType() != QMetaType::QVariantList && value.userType() != QMetaType::QStringList) {
        return QVariant();
    }
    return value.toList().value(index);
}

// The file URL of a list value ([url, ...]); empty when the value is not a non-empty list.
QString firstElementOf(const QVariant& value)
{
    return elementOf(value, 0).toString();
}

} // namespace

class TQ5Configurator::Task
{
public:
    explicit Task(std::atomic<int>& tasks)
        : mTasks(tasks)
    {
        ++mTasks;
    }
    ~Task() { --mTasks; }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

private:
    std::atomic<int>& mTasks;
};

TQ5Configurator::TQ5Configurator(QSharedPointer<IHidApi> api)
    : ITvEventsReceiver(nullptr)
    , mApi(std::move(api))
{
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<float_t>("float_t");
    qRegisterMetaType<ProductRegistry::Products>("ProductRegistry::Products");
    qRegisterMetaType<TvEvents::HardwareEvents>("TvEvents::HardwareEvents");

    model = new TQ5Model(this);

    coreViewModel = new TQ5CoreViewModel(model->configuration(), this);
    infoViewModel = new TQ5InfoViewModel(model->info(), this);
    statusViewModel = new TQ5StatusViewModel(model->status(), this);
    connect(model, &TQ5Model::configurationLoaded, coreViewModel, &TQ5CoreViewModel::onConfigurationLoaded,
        Qt::QueuedConnection);
    connect(model, &TQ5Model::infoLoaded, infoViewModel, &TQ5InfoViewModel::onInfoLoaded, Qt::QueuedConnection);
    connect(model, &TQ5Model::statusLoaded, statusViewModel, &TQ5StatusViewModel::onStatusLoaded, Qt::QueuedConnection);

    controlViewModel = new TQ5ControlViewModel(model->configuration()->controls.data(), this);
    switcherViewModel = new TQ5SwitcherViewModel(model->configuration()->switchers.data(), this);
    connect(model, &TQ5Model::configurationLoaded, controlViewModel, &TQ5ControlViewModel::onConfigurationLoaded,
        Qt::QueuedConnection);
    connect(model, &TQ5Model::configurationLoaded, switcherViewModel, &TQ5SwitcherViewModel::onConfigurationLoaded,
        Qt::QueuedConnection);

    metaDataModel = new MetaDataModel(this);

    const QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
    model->configuration()->userName = settings.value(AppConstants::userNameKey).toString();
    model->configuration()->programVersion = AppConstants::applicationVersion;
}

TQ5Configurator::~TQ5Configurator()
{
    mQuitting = true;
    if (deviceManager) {
        deviceManager->onQuit();
    }
    if (!waitForTasks(taskWaitLimitMs)) {
        qCritical() << "TQ5 tasks did not end before the plug-in went";
    }
}

void TQ5Configurator::setContext(QQmlContext* context)
{
    if (!context) {
        return;
    }
    context->setContextProperty(QStringLiteral("configModel"), coreViewModel);
    context->setContextProperty(QStringLiteral("infoModel"), infoViewModel);
    context->setContextProperty(QStringLiteral("statusModel"), statusViewModel);
    context->setContextProperty(QStringLiteral("controlModel"), controlViewModel);
    context->setContextProperty(QStringLiteral("switcherModel"), switcherViewModel);
    context->setContextProperty(QStringLiteral("metaDataModel"), metaDataModel);
}

void TQ5Configurator::loadStartOptions(QString product, QString pluginFolder)
{
    Q_UNUSED(pluginFolder)
    if (!deviceManager) {
        deviceManager = new TQ5DeviceManager(this, mApi);
        deviceManager->setReceiver(this);
        connect(this, &TQ5Configurator::quit, deviceManager, &TQ5DeviceManager::onQuit);
    }
    emit injectStartOptions(startOptionsPath, product);
}

void TQ5Configurator::initialize(bool isViewOnly)
{
    post(tr("#InitializeConfigurator"));
    if (!deviceManager) {
        qCritical() << "TQ5 plug-in started before its start options";
        return;
    }
    mConfiguring = true;
    connect(deviceManager, &TQ5DeviceManager::newStatusMessage, this, &TQ5Configurator::newStatusMessage,
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
    emit loadConfigurationView(isViewOnly);
    runOnPool([this]() { reload(); });
}

void TQ5Configurator::deinitialize()
{
    post(tr("#ResetInstances"));
    mQuitting = true;
    if (deviceManager) {
        deviceManager->onQuit();
    }
}

void TQ5Configurator::initializeVirtualDevice()
{
    post(tr("#InitializeEmulator"));
    if (deviceManager) {
        deviceManager->onQuit();
    }
    // The device's connection is closed now: nothing may reach it from the virtual view.
    mVirtual = true;
    mDevice.storeRelease(nullptr);
    model->setDefaults();
    emit injectUiElement(viewPath, true, ProductRegistry::TQ5);
}

QString TQ5Configurator::getLastFilePath() const
{
    return FileManager::lastFolder();
}

void TQ5Configurator::getReportMetaData() { }

void TQ5Configurator::syncDrives()
{
    TQ5Device* device = getDevice();
    if (!device) {
        qCritical() << "mDevice is null";
        return;
    }
    emit showSplash(true);
    post(tr("#gettingDriveInfo"));
    device->readDriveInfos();
    QTimer::singleShot(driveInfoSplashMs, this, [this]() { emit showSplash(false); });
}

void TQ5Configurator::setSwitcherDefaultValues()
{
    model->resetSwitchers();
}

bool TQ5Configurator::hasPendingBackup() const
{
    std::lock_guard lock(mBackupMutex);
    return !mBackup.isNull();
}

void TQ5Configurator::transmitBackup()
{
    QSharedPointer<TQ5Model> backup;
    {
        std::lock_guard lock(mBackupMutex);
        backup.swap(mBackup);
    }
    if (!backup) {
        return;
    }
    // The views show the backup from now on, also when the device does not take it; they are drawn in this
    // thread, so the configuration is replaced here and not on the pool.
    showConfiguration(*backup->configuration());
    runOnPoolWith(*backup->configuration(), [this](const TQ5Configuration& shown) { sendBackup(shown); });
}

void TQ5Configurator::discardBackup()
{
    std::lock_guard lock(mBackupMutex);
    if (mBackup) {
        mBackup.reset();
        post(tr("#BackupDiscarded"));
    }
}

bool TQ5Configurator::waitForTasks(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (mTasks.load() > 0) {
        if (waited.elapsed() >= milliseconds) {
            return false;
        }
        QThread::msleep(5);
    }
    return true;
}

QString TQ5Configurator::languageCode()
{
    static const QStringList known = { QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("FR"),
        QStringLiteral("PL"), QStringLiteral("RU"), QStringLiteral("CN") };
    const QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
    const QString code = settings.value(QStringLiteral("translator/language")).toString();
    // The code becomes part of a file name: only the six languages of the program are taken as they are.
    return known.contains(code) ? code : QStringLiteral("EN");
}

void TQ5Configurator::resetFirmwareCheck()
{
    firmwareCheckPending = true;
}

void TQ5Configurator::runOnPool(std::function<void()> job)
{
    auto task = QSharedPointer<Task>::create(mTasks);
    ThreadHandOff::run([task, job = std::move(job)]() { job(); });
}

void TQ5Configurator::runOnPoolWith(
    const TQ5Configuration& configuration, std::function<void(const TQ5Configuration&)> job)
{
    runOnPool([own = configuration.unshared(), job = std::move(job)]() { job(own); });
}

void TQ5Configurator::post(const QString& text)
{
    emit newStatusMessage(text);
}

void TQ5Configurator::uiEventHappened(int tvEvent, QVariant value)
{
    if (tvEvent < TvEvents::INJECT_VIEW || tvEvent > TvEvents::USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS) {
        return;
    }
    switch (tvEvent) {
    case TvEvents::INJECT_VIEW:
        emit injectUiElement(viewPath, false, ProductRegistry::TQ5);
        break;
    case TvEvents::USER_PRESSED_SAVE: {
        emit showMain();
        runOnPoolWith(*model->configuration(), [this](const TQ5Configuration& shown) {
            if (transmit(true, shown)) {
                post(tr("#ConfigurationTransmitted"));
            }
        });
        break;
    }
    case TvEvents::USER_PRESSED_RESTART: {
        if (value.userType() == qMetaTypeId<QJSValue>()) {
            value = value.value<QJSValue>().toVariant();
        }
        const bool clearChecksum = value.toBool();
        runOnPool([this, clearChecksum]() { restart(clearChecksum); });
        break;
    }
    case TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE:
        runOnPool([this]() { reload(); });
        break;
    case TvEvents::USER_PRESSED_FACTORY_RESET:
        factoryReset();
        break;
    case TvEvents::USER_PRESSED_REFRESH:
        post(QStringLiteral("refresh Status"));
        if (getDevice()) {
            runOnPool([this]() { refreshStatus(); });
        }
        break;
    case TvEvents::USER_PRESSED_FIRMWARE_UPDATE:
        runOnPool([this]() { updateFirmware(); });
        break;
    case TvEvents::USER_PRESSED_CREATE_PDF_REPORT: {
        const QString url = firstElementOf(value);
        if (!url.isEmpty()) {
            createReport(url);
        }
        break;
    }
    case TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE: {
        const QString url = firstElementOf(value);
        // The start options ask for a backup of the device ([url, true]); the control panel saves the views.
        const bool isBackup = elementOf(value, 1).toBool();
        if (!url.isEmpty()) {
            runOnPoolWith(*model->configuration(),
                [this, url, isBackup](const TQ5Configuration& shown) { saveToFile(url, isBackup, shown); });
        }
        break;
    }
    case TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE:
    case TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG: {
        const QString url = firstElementOf(value);
        const bool transmitToDevice = tvEvent == TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG;
        if (!url.isEmpty()) {
            runOnPool([this, url, transmitToDevice]() { loadFromFile(url, transmitToDevice); });
        }
        break;
    }
    case TvEvents::USER_PRESSED_OPEN_ASSEMBLY_INSTRUCTIONS:
        openAssemblyInstructions(false);
        break;
    case TvEvents::USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS:
        openAssemblyInstructions(true);
        break;
    default:
        break;
    }
}

void TQ5Configurator::onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value)
{
    switch (tvEvent) {
    case TvEvents::CONFIGURATION_LOADED: {
        post(tr("#ControlUnitLoaded"));
        emit controlUnitLoaded();
        // The information just read reaches the model in the GUI thread: the check reads it there, after it.
        if (!ThreadHandBack::toOwnThread(this, [this]() { checkFirmwareOnce(); })) {
            checkFirmwareOnce();
        }
        break;
    }
    case TvEvents::CONTROLUNIT_MISSING:
        post(tr("#ControlUnitMissing"));
        break;
    case TvEvents::CONTROL_UNIT_FOUND: {
        if (!deviceManager || mVirtual) {
            break;
        }
        auto* device = dynamic_cast<TQ5Device*>(deviceManager->getDevice());
        if (!device) {
            break;
        }
        device->setModel(model);
        // Announced before it is published: a sequence waiting on the pool for the device's return (a restart, a
        // transmission) reads it as soon as it sees it, and its lines must not come before the one saying the
        // device is back.
        post(tr("#ControlUnitFound") + value.toString());
        // Published only once the device writes into this model: a sequence waiting for the device's return
        // must never read into a device without one.
        mDevice.storeRelease(device);
        emit foundControlUnit(-1, -1, QDateTime::currentDateTime());
        break;
    }
    default:
        break;
    }
}

void TQ5Configurator::checkFirmwareOnce()
{
    // The check belongs to the main view, where its answer leads to the update: a read from the start options (a
    // factory reset's or a backup's) leaves it for the user's "configure".
    bool pending = true;
    if (mConfiguring && firmwareCheckPending.compare_exchange_strong(pending, false)) {
        const TQ5Info* info = model->info();
        emit firmwareCheck(
            TQ5FirmwareManager::instance()->isUpToDate(info->version, info->releaseDate), QString(), QString());
    }
}

void TQ5Configurator::onReportFinished(bool result)
{
    post(result ? tr("#EndCreatingPDF") : tr("#ErrorCreatingPDF"));
    emit updateStatus(result ? QStringLiteral("REPORT_FINISHED") : QStringLiteral("REPORT_FAILED"));
}
