#include "plugin/Configurator.h"

#include <QDebug>
#include <QFile>
#include <QJSValue>
#include <QQmlContext>
#include <QTimer>
#include <QUrl>
#include <QtQml>
#include <algorithm>

#include "base/FileManager.h"
#include "base/QmlValue.h"
#include "link/LinkTimings.h"
#include "link/TimerNumberCheck.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/DataPointContainerController.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/FirmwareManager.h"
#include "managers/ModuleManager.h"
#include "managers/TvController.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/modules/BatteryPacks.h"
#include "plugin/MatrixModelFactory.h"
#include "plugin/PropertySpy.h"
#include "plugin/VentProxyModel.h"
#include "report/MetaDataModel.h"

namespace {

const auto directUnique = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection);

} // namespace

Configurator::Configurator(ProductRegistry::Products product, bool isVks, QObject* parent)
    : ITvEventsReceiver(parent)
    , isVks(isVks)
    , product(product)
    , reconnectTimer(new QTimer(this))
{
    qRegisterMetaType<TvEvents::HardwareEvents>("TvEvents::HardwareEvents");
    qRegisterMetaType<Device::Operation>("Device::Operation");
    reconnectTimer->setSingleShot(true);
    connect(reconnectTimer, &QTimer::timeout, this, [this]() {
        // Another plug-in may have opened a link meanwhile; it is taken over instead of a second one.
        if (!ControllerConnection::shared()) {
            ControllerConnection::setShared(ControllerConnection::create(pendingKind));
        }
        watchSharedConnection();
    });

    bool tookOver = true;
    if (!ControllerConnection::shared()) {
        ControllerConnection::setShared(ControllerConnection::create(ControllerConnection::Kind::UsbHid));
        tookOver = false;
    }
    watchSharedConnection();
    if (tookOver) {
        // A link that survived an earlier plug-in counts as connected: the unit-found sequence runs at once.
        emit ControllerConnection::shared()->isConnected(true);
    }

    new BatteryPacks(this);
    new FileManager(this);
    registerTypes();
    metaDataModel = new MetaDataModel(this);
}

Configurator::~Configurator()
{
    // The shared link survives; only what leads from it into this object goes.
    if (ITvConnection* connection = ControllerConnection::shared()) {
        disconnect(connection, nullptr, this, nullptr);
        if (device) {
            disconnect(connection, nullptr, device, nullptr);
        }
    }
}

void Configurator::registerTypes()
{
    qRegisterMetaType<EventGroupModel::Type>("EventGroupType");
    qmlRegisterType<EventGroupModel>("EventGroupModel", 1, 0, "EventGroupType");
    qRegisterMetaType<StandardModuleModel::ModuleType>("ModuleModelType");
    qRegisterMetaType<StandardModuleModel::ConfigItems>("ConfigItems");
    qmlRegisterType<StandardModuleModel>("StandardModuleModel", 1, 0, "ModuleModelType");
    qRegisterMetaType<TvController::Ui>("Controller");
    qmlRegisterType<TvController>("TvController", 1, 0, "Controller");
    qRegisterMetaType<DataPointContainerModel::Properties>("DataPointProperties");
    qRegisterMetaType<DataPointContainerModel::Protocol>("DataPointProtocol");
    qRegisterMetaType<DataPointContainerModel::Type>("DataPointType");
    qmlRegisterType<DataPointContainerModel>("DataPointContainerModel", 1, 0, "DataPointContainerModel");
    qRegisterMetaType<MetaModule::Status>("ControlUnitStatus");
    qmlRegisterType<MetaModule>("ControlUnit", 1, 0, "ControlUnitStatus");
    qRegisterMetaType<SensorActuator::Type>("SensorActuatorType");
    qmlRegisterUncreatableMetaObject(
        SensorActuator::staticMetaObject, "ITvSensorActuator", 1, 0, "SensorActuatorType", "Error: only enums");
    qmlRegisterType<PropertySpy>("PropertySpy", 1, 0, "PropertySpy");
    // The signal arguments that cross threads or reach QML under these names.
    qRegisterMetaType<MetaModule::Status>("MetaModule::Status");
    qRegisterMetaType<EventGroupModel::Type>("EventGroupModel::Type");
    qRegisterMetaType<StandardModuleModel::ModuleType>("StandardModuleModel::ModuleType");
    qRegisterMetaType<StandardModuleModel::ConfigItems>("StandardModuleModel::ConfigItems");
    qRegisterMetaType<ProductRegistry::Products>("ProductRegistry::Products");
    qRegisterMetaType<QList<int>>("QList<int>");
}

void Configurator::setContext(QQmlContext* context)
{
    if (context) {
        context->setContextProperty(QStringLiteral("metaDataModel"), metaDataModel);
    }
}

// ---- what the application controller calls ------------------------------------------------------------------

void Configurator::loadStartOptions(QString productName, QString pluginFolder)
{
    emit injectStartOptions(
        QStringLiteral("qrc:/Assets/Plugins/") + pluginFolder + QStringLiteral("/StartOptions.qml"), productName);
    isVks = false;
}

void Configurator::initializeVksTool()
{
    emit newStatusMessage(tr("#InitializeVKSTool"));
    isVks = true;
    viewPluginStarted = false;
    virtualPluginStarted = false;
    emit injectUiElement(
        variantViewOrFrame(QStringLiteral("qrc:/Assets/Plugins/VKS_Tool/CentralView.qml")), false, product);
}

QString Configurator::variantViewOrFrame(const QString& viewUrl)
{
    if (QFile::exists(QUrl(viewUrl).path().prepend(QLatin1Char(':')))) {
        return viewUrl;
    }
    emit newStatusMessage(tr("#VariantViewNotAvailable"));
    return QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/ConfiguratorView.qml");
}

void Configurator::initialize(bool isViewOnly)
{
    // Another request holds the unit (the start page's clock read, say): the start page keeps the unit and gives
    // its buttons back, instead of a view that waits for a read the unit refused.
    if (refusedByUnitRequestTable(TvEvents::USER_PRESSED_START_PLUGIN, isViewOnly)) {
        return;
    }
    emit loadConfigurationView(isViewOnly);
    // The start page enables its button only once a unit was found; a call without one has nothing to read.
    if (!device) {
        qCritical() << "initialize without a control unit";
        return;
    }
    device->stopMonitoring();
    viewPluginStarted = isViewOnly;
    virtualPluginStarted = false;
    emit newStatusMessage(tr("#InitializeConfigurator"));
    connect(device, &Device::newStatusMessage, this, &Configurator::newStatusMessage, directUnique);
    resetManagerInstances();
    if (ModuleManager* modules = ModuleManager::instance()) {
        connect(modules, &ModuleManager::getLiveData, device, &Device::onGetLiveData, directUnique);
        connect(device, &Device::liveDataChanged, modules, &ModuleManager::onLiveDataChanged, directUnique);
    }
    if (viewPluginStarted) {
        connect(device, &Device::updateSystemTime, device, &Device::onGetNextSystemTime, directUnique);
    }
    device->loadConfiguration();
}

void Configurator::initializeVirtualDevice()
{
    resetManagerInstances();
    viewPluginStarted = false;
    virtualPluginStarted = true;
    emit newStatusMessage(tr("#InitializeVirtualDevice"));
    emit injectUiElement(QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/") + QStringLiteral("ConfiguratorView")
            + QStringLiteral(".qml"),
        true, product);
}

void Configurator::deinitialize()
{
    emit newStatusMessage(tr("#deleteManagerInstances"));
    initialLoading = true;
    // A unit still awaited after a flash or a restart is no longer this plug-in's to report.
    stopAwaitingUnit();
    stopAwaitingRestartedUnit();
    if (device) {
        disconnect(device, &Device::restartSignal, device, &Device::disconnectDevice);
        disconnect(device, &Device::restartSignal, device, &Device::reconnectDevice);
    }
    DataPointManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    ModuleManager::setInstance(nullptr);
    FirmwareManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
    FileManager::setInstance(nullptr);
    ConfigurationCheckService::setInstance(nullptr);
    emit newStatusMessage(tr("#deletedManagerInstances"));
}

void Configurator::setViewPluginStarted(bool isStarted)
{
    viewPluginStarted = isStarted;
}

void Configurator::setVirtualPluginStarted(bool isStarted)
{
    virtualPluginStarted = isStarted;
}

void Configurator::setInitialLoading(bool isInitial)
{
    initialLoading = isInitial;
}

void Configurator::setIsSavingForDevicedRemoved(bool isSavingForRemoved)
{
    savingForDeviceRemoved = isSavingForRemoved;
}

void Configurator::uiEventHappened(int tvEvent, QVariant value)
{
    // The views hand their lists over as JavaScript arrays; the dispatcher reads plain lists.
    dispatcher.dispatch(tvEvent, QmlValue::plain(value));
}

// ---- properties ----------------------------------------------------------------------------------------------

QObject* Configurator::getEventGroupManager() const
{
    return EventGroupManager::instance();
}

QObject* Configurator::getVentGroups() const
{
    // One proxy for every read, owned by the plug-in; it follows the registry, which a reset keeps and leaving the
    // plug-in drops.
    if (ventProxy.isNull()) {
        ventProxy = new VentProxyModel(const_cast<Configurator*>(this));
    }
    EventGroupManager* groups = EventGroupManager::instance();
    if (ventProxy->sourceModel() != groups) {
        ventProxy->setSourceModel(groups);
    }
    return ventProxy.data();
}

QObject* Configurator::getMatrixModels() const
{
    // Created on first use and kept until the program ends, shared by every plug-in.
    static MatrixModelFactory factory;
    return &factory;
}

QObject* Configurator::getDataPointManager() const
{
    return DataPointManager::instance();
}

bool Configurator::getIsFirmwareUpToDate() const
{
    return isFirmwareUpToDate;
}

void Configurator::setIsFirmwareUpToDate(bool isUpToDate)
{
    if (isFirmwareUpToDate == isUpToDate) {
        return;
    }
    isFirmwareUpToDate = isUpToDate;
    emit isFirmwareUpToDateChanged();
}

// ---- connection life cycle -----------------------------------------------------------------------------------

void Configurator::watchSharedConnection()
{
    if (ITvConnection* connection = ControllerConnection::shared()) {
        connect(
            connection, &ITvConnection::isConnected, this, &Configurator::handleConnectionStateChange, directUnique);
    }
}

void Configurator::handleConnectionStateChange(bool ok)
{
    if (virtualPluginStarted) {
        return;
    }
    ITvConnection* connection = ControllerConnection::shared();
    if (!connection) {
        return;
    }
    if (ok) {
        // The count is of losses in a row: a link that found the unit ends the row. Counted over a whole session,
        // the unit's own restarts (each one drops its link) would send the sixth search to the other kind of link.
        reconnectCount = 0;
        if (device) {
            device->setConnection(connection);
            connect(device, &Device::newStatusMessage, this, &Configurator::newStatusMessage, Qt::UniqueConnection);
            connect(connection, &ITvConnection::requestQueueEmptied, device, &Device::onRequestQueueEmptied,
                Qt::UniqueConnection);
            connect(connection, &ITvConnection::writeErrorOccured, device, &Device::onWriteErrorOccured,
                Qt::UniqueConnection);
            connect(connection, &ITvConnection::readErrorOccured, device, &Device::onReadErrorOccured,
                Qt::UniqueConnection);
            // A flashing unit reconnects during the update and is not a newly found one.
            if (device->isUpdatingFirmware()) {
                return;
            }
        } else {
            createDevice();
        }
        handleNewControlUnit(device);
        return;
    }

    disconnect(connection, &ITvConnection::isConnected, this, &Configurator::handleConnectionStateChange);
    if (device) {
        device->onLinkGone(connection);
    }
    onLinkLostAfterFlash();
    const ControllerConnection::Replacement replacement = ControllerConnection::replacementFor(
        ControllerConnection::kindOf(connection), reconnectCount, reconnectLimit, isVks);
    reconnectCount = replacement.reconnectCountAfter;
    if (!replacement.replace) {
        watchSharedConnection();
        return;
    }
    replaceConnection(replacement);
}

void Configurator::replaceConnection(ControllerConnection::Replacement replacement)
{
    // The lost link is cut off and deleted with its thread, and the next one opens only after a pause (a timer,
    // not a sleep of the GUI thread): an unreachable unit costs one link object at a time, not a growing heap.
    ControllerConnection::releaseShared();
    pendingKind = replacement.kind;
    const LinkTimings timings = LinkTimings::current();
    reconnectTimer->start(
        replacement.commissioningPause ? timings.commissioningReconnectPauseMs : timings.reconnectPauseMs);
}

void Configurator::createDevice()
{
    ITvConnection* connection = ControllerConnection::shared();
    device = new Device(this, connection);
    connect(
        connection, &ITvConnection::requestQueueEmptied, device, &Device::onRequestQueueEmptied, Qt::UniqueConnection);
    connect(device, &Device::updateSystemTime, this, &Configurator::updateSystemTime, directUnique);
    connect(device, qOverload<TvEvents::HardwareEvents, QVariant>(&Device::eventHappened), this,
        qOverload<TvEvents::HardwareEvents, QVariant>(&Configurator::onHardwareEventHappened), Qt::UniqueConnection);
    connect(connection, &ITvConnection::writeErrorOccured, device, &Device::onWriteErrorOccured, Qt::UniqueConnection);
    connect(connection, &ITvConnection::readErrorOccured, device, &Device::onReadErrorOccured, Qt::UniqueConnection);
    connect(device, &Device::newStatusMessage, this, &Configurator::newStatusMessage, Qt::UniqueConnection);
    connect(device, &Device::operationFailed, this, &Configurator::onDeviceOperationFailed, Qt::UniqueConnection);
    connect(device, &Device::restartRequestSent, this, &Configurator::onRestartRequestSent, Qt::UniqueConnection);
    connect(device, &Device::restartCompleted, this, &Configurator::onRestartCompleted, Qt::UniqueConnection);
}

void Configurator::handleNewControlUnit(IDevice* foundDevice)
{
    if (device && device == foundDevice && device->isRestartingUnit()) {
        // The link that replaced the one the restarting unit dropped has found it; the restart's own end announces
        // the unit once more, and that notice is the one acted on.
        return;
    }
    if (device && device == foundDevice) {
        // The unit is back after its restart; it is identified next.
        holdRestartWaitUntilIdentified();
    }
    if (updatingAllFirmware) {
        // A unit back between the modules of a run is not read; the run goes on.
        stopAwaitingRestartedUnit();
        onUnitBackDuringRun();
        return;
    }
    if (!initialLoading && device && device == foundDevice && device->isBusy()) {
        // The unit announced again while a chain of its own runs (its link came back during a read): a second read
        // would be refused, and emptying the registries under the running one would make it fail.
        stopAwaitingRestartedUnit();
        return;
    }
    stopAwaitingUnit();
    emit newStatusMessage(tr("#ControlUnitFound"));
    device = qobject_cast<Device*>(foundDevice);
    if (!device) {
        return;
    }
    if (!initialLoading && readWaitsForUserSave) {
        // Reading it now would replace the only copy of the user's edits; it is read once they are saved to a file.
        deviceRemovedHandled = false;
        foundUnitWaitsForRead = true;
        // Watched meanwhile, as a read unit is: lost again, it is told, and its automatic save is tried once more.
        device->startMonitoring();
        emit messageSend(tr("#ControlUnitFoundReadAfterSave"));
        return;
    }
    resetManagerInstances();
    // A unit on the link again: its next loss is one of its own and is told again.
    deviceRemovedHandled = false;
    if (initialLoading) {
        connect(device, &Device::restartSignal, device, &Device::disconnectDevice, Qt::UniqueConnection);
        emit disableCancel();
        wireDevice();
        if (!device->isBusy()) {
            // Not identified now (the commissioning tool waits for its search): nothing is left to wait for.
            stopAwaitingRestartedUnit();
        }
        return;
    }
    reloadFoundInstallation();
}

void Configurator::wireDevice()
{
    if (!device->hasConnection()) {
        return;
    }
    connect(device, &Device::startFactoryReset, this, &Configurator::onStartFactoryReset, Qt::UniqueConnection);
    connect(device, &Device::cmParamsNotReadyForBackup, this, &Configurator::onCMParamsNotReadyForBackup,
        Qt::UniqueConnection);
    connect(device, &Device::loadingForRestoreBackupAllFinished, this, &Configurator::startRestoreBackupAll,
        Qt::UniqueConnection);
    connect(device, &Device::cmParamsReady, this, &Configurator::changeCanId, Qt::UniqueConnection);
    connect(device, &Device::incompatible, this, &Configurator::onIncompatibleUnit, Qt::UniqueConnection);
    connect(device, &Device::bootloaderDetected, this, &Configurator::onBootloaderUnit, Qt::UniqueConnection);
    connect(device, &Device::incompatible, this, &Configurator::incompatible, Qt::UniqueConnection);
    connect(device, &Device::bootloaderDetected, this, &Configurator::bootloaderDetected, Qt::UniqueConnection);
    // A restarted unit that answers from its boot loader is back, though not to be read.
    connect(device, &Device::bootloaderDetected, this, &Configurator::stopAwaitingRestartedUnit, Qt::UniqueConnection);
    connect(device, &Device::formatFinished, this, &Configurator::onFormatFinished, Qt::UniqueConnection);
    connect(device, &Device::formatFailed, this, &Configurator::formatFailed, Qt::UniqueConnection);
    connect(device, &Device::connectionError, this, &Configurator::onConnectionErrorOccured, Qt::UniqueConnection);
    connect(device, &Device::wifiSettingsReady, this, &Configurator::onWifiSettingReady, Qt::UniqueConnection);
    connect(device, &Device::wifiSettingsSaved, this, &Configurator::wifiSettingsSaved, Qt::UniqueConnection);
    connect(device, &Device::maintenanceSaved, this, &Configurator::onMaintenanceSaved, Qt::UniqueConnection);
    connect(
        device, &Device::systemTimeSynchronized, this, &Configurator::onSystemTimeSynchronized, Qt::UniqueConnection);
    connect(device, &Device::loadingForBackupFinished, this, &Configurator::onLoadingForBackupFinished,
        Qt::UniqueConnection);
    connect(device, &Device::saveReportMetaDataFinished, this, &Configurator::getAllLiveDataForPdfReport, directUnique);
    connect(device, &Device::logReady, this, &Configurator::onLogReady, directUnique);
    connect(device, &Device::reportMetaDataReady, this, &Configurator::onReportMetaDataReady, directUnique);
    connect(device, &Device::passwordWritten, this, &Configurator::onPasswordWritten, directUnique);
    connect(device, &Device::passwordReady, this, &Configurator::onPasswordReady, directUnique);
    connect(device, &Device::fileDeleted, this, &Configurator::onFileDeleted, directUnique);
    connect(device, &Device::restoreBackupFinished, this, &Configurator::onRestoreBackupFinished, directUnique);
    connect(device, &Device::sendAllLiveData, this, &Configurator::onReceivedAllLiveData, directUnique);
    connect(device, &Device::updateNotSupported, this, &Configurator::onFirmwareUpdateNotSupported, directUnique);
    connect(device, &Device::moduleInfosReady, this, &Configurator::onModuleInfosReady, directUnique);

    // The commissioning tool probes the unit only once the user started the search.
    if (isVks && !searchRequested) {
        return;
    }
    searchRequested = false;
    identifyInstallation();
}

void Configurator::onIncompatibleUnit()
{
    // Its identification fails next, which shows the lock: only the connected unit's password was read.
    passwords.unitsUntold({ 0 });
}

void Configurator::onBootloaderUnit()
{
    passwords.unitsUntold({});
    emit passwordLockChanged(passwords.isLocked());
}

void Configurator::identifyInstallation()
{
    // The installation probed now is judged by its own stored passwords only: what was read from the units found
    // before (their hashes, which of them were secured) and a password entered for them neither lock nor open it,
    // unless its unit gives back the digest the password was entered for.
    passwords.newInstallation();
    // The link's chains read as the variant works: the commissioning tool's unit alone, whatever installation it
    // belongs to (its other units are not on the bus), the full configurator's every unit. A device made for a unit
    // just plugged in knows nothing of the variant yet.
    device->setIsVks(isVks);
    device->checkForBootloader(0, false);
}

void Configurator::resetManagerInstances()
{
    // The record of groups not read stays: the units still hold those groups until they are read again, replaced
    // with the user's consent, or a file replaces the model.
    viewsHoldConfiguration = false;
    EventGroupManager* groups = EventGroupManager::instance();
    if (groups) {
        groups->clear();
    } else {
        groups = new EventGroupManager(this);
    }
    DataPointManager* dataPoints = DataPointManager::instance();
    if (!dataPoints) {
        dataPoints = new DataPointManager(this);
    } else {
        dataPoints->clear();
    }
    ModuleManager* modules = ModuleManager::instance();
    if (!modules) {
        modules = new ModuleManager(this);
    } else {
        modules->clear();
    }
    // Every registry's status texts reach the status box, also those of a registry this plug-in did not make.
    connect(modules, &ModuleManager::newStatusMessage, this, &Configurator::newStatusMessage, directUnique);
    connect(dataPoints, &DataPointManager::newStatusMessage, this, &Configurator::newStatusMessage, directUnique);
    connect(modules, &ModuleManager::changeCanIdsCountInUi, this, &Configurator::changeCanIdsCountInUi, directUnique);
    // The replaced firmware store and check service go: a unit that restarts again and again would otherwise pile
    // up firmware images, and an old check service would still hear the registries.
    if (FirmwareManager* old = FirmwareManager::instance(); old && old->parent() == this) {
        old->deleteLater();
    }
    FirmwareManager::setInstance(nullptr);
    new FirmwareManager(this);
    if (ConfigurationCheckService* old = ConfigurationCheckService::instance(); old && old->parent() == this) {
        old->deleteLater();
    }
    ConfigurationCheckService::setInstance(nullptr);
    auto* checks = new ConfigurationCheckService(this);
    connect(checks, &ConfigurationCheckService::sendDataToUI, this, &Configurator::sendDataToUI, Qt::UniqueConnection);
    checks->setTimerNumberCounter([this](const QVector<char>& units) {
        QVector<QSharedPointer<Configuration>> configurations;
        if (units.isEmpty()) {
            configurations = currentConfigurations(31);
        } else {
            QVector<char> asked = units;
            std::sort(asked.begin(), asked.end());
            asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
            for (char unit : qAsConst(asked)) {
                configurations += currentConfigurations(unit);
            }
        }
        QVector<ConfigurationCheckService::TimerNumbers> findings;
        for (const TimerNumberCheck::Needs& unit : TimerNumberCheck::unitsBeyondLimit(configurations)) {
            findings.append({ unit.canId, unit.ruleNumbers, unit.delayTimerNumbers, TimerNumberCheck::message(unit) });
        }
        return findings;
    });

    connect(groups, &EventGroupManager::sensorActuatorUsageToCheckService, checks,
        &ConfigurationCheckService::receiveSensorActuatorUsageToCheckService, Qt::UniqueConnection);
    connect(groups, &EventGroupManager::controlUnitUsage, this, &Configurator::controlUnitUsage, Qt::UniqueConnection);
    connect(groups, &EventGroupManager::eventGroupTypeReady, this, &Configurator::onEventGroupReadyToPush,
        Qt::UniqueConnection);
    connect(groups, &EventGroupManager::newStatusMessage, this, &Configurator::newStatusMessage, directUnique);
    connect(dataPoints, &DataPointManager::sendAddressDuplicatesToCheckService, checks,
        &ConfigurationCheckService::receiveAddressDuplicatesToCheckService, Qt::UniqueConnection);
}
