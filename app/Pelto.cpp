/*
 * Turns UI event numbers into plug-in lifetime steps, update actions and status messages. A
 * start-options request releases the held plug-in, makes a new one through the factory, wires its
 * signals by a per-product table and publishes it to QML; a later start event initialises it, and
 * a cancel, an exit or the next request releases it. These steps share mPlugin and mPluginName,
 * and because directly connected signals let QML call back in the middle of a step, the order
 * within each step matters. Status messages reach the log file through a queued connection.
 */
#include "app/Pelto.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QQmlContext>
#include <QStandardPaths>

#include "base/FileManager.h"
#include <stdexcept>

#include "app/PluginFactory.h"
#include "base/AppConstants.h"
#include "base/IVirtualizablePlugin.h"
#include "base/QmlValue.h"

namespace {

// NONE leaves a signal unconnected for that product. The _UNIQUE kinds make Qt refuse a second
// identical connection.
enum Relay
{
    NONE,
    QUEUED,
    DIRECT,
    AUTO,
    QUEUED_UNIQUE,
    DIRECT_UNIQUE,
    AUTO_UNIQUE
};

// How each plug-in signal reaches the signal of the same name on Pelto, per product.
struct RelayRow
{
    // The SIGNAL() text serves for the plug-in and for Pelto alike, so both must declare the same
    // signature.
    const char* signal;
    Relay view;
    Relay full;
    Relay vks;
    Relay tq5;
};

// Read a row across the products: disableCancel() is relayed for KLV5200_PLUS alone, while
// injectStartOptions() is direct for all four, so its receivers run before the plug-in's emit
// returns.
const RelayRow relayTable[] = {
    { SIGNAL(disableCancel()), NONE, QUEUED_UNIQUE, NONE, NONE },
    { SIGNAL(injectStartOptions(QString, QString)), DIRECT_UNIQUE, DIRECT_UNIQUE, DIRECT_UNIQUE, DIRECT_UNIQUE },
    { SIGNAL(injectUiElement(QString, bool, ProductRegistry::Products)), QUEUED_UNIQUE, QUEUED_UNIQUE, QUEUED_UNIQUE,
        QUEUED },
    { SIGNAL(newStatusMessage(QString)), DIRECT_UNIQUE, AUTO_UNIQUE, DIRECT_UNIQUE, DIRECT },
    { SIGNAL(firmwareCheck(bool, QString, QString)), QUEUED_UNIQUE, QUEUED_UNIQUE, QUEUED_UNIQUE, QUEUED },
    { SIGNAL(firmwareUpdateNotSupported()), NONE, QUEUED_UNIQUE, NONE, NONE },
    { SIGNAL(messageSend(QString)), QUEUED_UNIQUE, QUEUED_UNIQUE, QUEUED_UNIQUE, NONE },
    { SIGNAL(loadConfigurationView(bool)), QUEUED_UNIQUE, QUEUED_UNIQUE, QUEUED_UNIQUE, QUEUED },
    { SIGNAL(evaluateErrors()), AUTO_UNIQUE, AUTO_UNIQUE, AUTO_UNIQUE, NONE },
    { SIGNAL(bootloaderDetected()), AUTO_UNIQUE, AUTO_UNIQUE, AUTO_UNIQUE, NONE },
    { SIGNAL(incompatible()), QUEUED_UNIQUE, QUEUED_UNIQUE, NONE, NONE },
    { SIGNAL(cmParamsNotAvailable(char)), AUTO_UNIQUE, AUTO_UNIQUE, AUTO_UNIQUE, NONE },
};

Relay relayFor(const RelayRow& row, ProductRegistry::Products product)
{
    switch (product) {
    case ProductRegistry::KLV5200_PLUS_VIEW:
        return row.view;
    case ProductRegistry::KLV5200_PLUS:
        return row.full;
    case ProductRegistry::KLV5200_PLUS_VKS:
        return row.vks;
    case ProductRegistry::TQ5:
        return row.tq5;
    }
    // Reached by a value outside the enumerators. With no default label above, the compiler can
    // warn when a new product has no case.
    return NONE;
}

// Qt::UniqueConnection is a flag to be combined with a connection type, and the combination is an
// int, hence the casts. connectPlugin() skips NONE before it asks here.
Qt::ConnectionType connectionType(Relay relay)
{
    switch (relay) {
    case QUEUED:
        return Qt::QueuedConnection;
    case DIRECT:
        return Qt::DirectConnection;
    case QUEUED_UNIQUE:
        return static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);
    case DIRECT_UNIQUE:
        return static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection);
    case AUTO_UNIQUE:
        return static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection);
    case AUTO:
    case NONE:
        break;
    }
    return Qt::AutoConnection;
}

// First element of a list value, or the value itself as text.
QString productNameOf(const QVariant& value)
{
    if (value.type() == QVariant::List || value.canConvert<QVariantList>()) {
        const QVariantList list = value.toList();
        // An empty list falls through to toString(), which has no text for a list and gives an
        // empty string.
        if (!list.isEmpty()) {
            return list.first().toString();
        }
    }
    return value.toString();
}

} // namespace

Pelto::Pelto(PluginFactoryFunction pluginFactory)
    : ITvEventsReceiver(nullptr)
    , mPluginFactory(pluginFactory ? std::move(pluginFactory) : PluginFactoryFunction(PluginFactory::createPlugin))
    , mStatusLog(QStringLiteral("statusLogger.txt"))
{
    // Queued connections copy their arguments by meta-type. Registering here as well lets Pelto
    // work where AppSetup::registerTypes() has not run, and a repeated registration does no harm.
    qRegisterMetaType<ProductRegistry::Products>("ProductRegistry::Products");
    qRegisterMetaType<TvEvents::HardwareEvents>("TvEvents::HardwareEvents");
    // Truncated, so the log covers one run. If the file cannot be opened, the program goes on and
    // onStatusMessagePosted() drops the messages.
    if (mStatusLog.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        mStatusStream.setDevice(&mStatusLog);
        mStatusStream << "Version " << AppConstants::applicationVersion << '\n';
        mStatusStream.flush();
    }
    // Queued, so a message is written after every slot that was already waiting when it was posted.
    connect(this, &Pelto::newStatusMessage, this, &Pelto::onStatusMessagePosted, Qt::QueuedConnection);
}

Pelto::~Pelto()
{
    // The members are still alive here, which the release needs for disconnecting and for clearing
    // "plugin".
    releasePlugin();
}

void Pelto::setContext(QQmlContext* context)
{
    mContext = context;
}

QObject* Pelto::plugin() const
{
    return mPlugin ? dynamic_cast<QObject*>(mPlugin.data()) : nullptr;
}

bool Pelto::getIsMobile() const
{
    return false;
}

void Pelto::showSplash(bool show)
{
    emit showSplashRequested(show);
}

QString Pelto::temporaryFilesFolder()
{
    return FileManager::temporaryFilesFolder();
}

void Pelto::uiEventHappened(int tvEvent, QVariant value)
{
    // Relies on the enum order: a new application-level key outside this span needs a changed
    // bound as well as a case below.
    if (tvEvent < TvEvents::USER_PRESSED_EXIT || tvEvent > TvEvents::DELETE_TEMP_FILES) {
        return;
    }
    // A JavaScript array from QML arrives wrapped; unwrapped it is a plain QVariantList.
    value = QmlValue::plain(value);
    switch (tvEvent) {
    case TvEvents::USER_PRESSED_EXIT:
        exitPlugin(value);
        break;
    case TvEvents::USER_PRESSED_CANCEL_LOADING:
        cancelLoading(value);
        break;
    case TvEvents::USER_PRESSED_START_PLUGIN:
        startPlugin(value.toList());
        break;
    case TvEvents::USER_PRESSED_SHOW_START_OPTION:
        showStartOptions(productNameOf(value));
        break;
    case TvEvents::USER_PRESSED_CHECK_FOR_UPDATES:
        emit newStatusMessage(tr("#CheckingForUpdates"));
        runUpdateAction(tvEvent);
        break;
    case TvEvents::USER_PRESSED_DOWNLOAD_UPDATE:
        emit newStatusMessage(tr("#DownloadingUpdate"));
        runUpdateAction(tvEvent);
        break;
    case TvEvents::USER_PRESSED_RUN_UPDATE:
        emit newStatusMessage(tr("#InstallUpdate"));
        runUpdateAction(tvEvent);
        break;
    case TvEvents::USER_PRESSED_QUIT:
        emit newStatusMessage(tr("#QuitApplication"));
        // A held TQ5 plug-in can receive this too, see connectPlugin().
        emit quit();
        break;
    case TvEvents::DELETE_TEMP_FILES:
        deleteTemporaryFiles();
        break;
    default:
        break;
    }
}

void Pelto::onHardwareEventHappened(TvEvents::HardwareEvents tvEvent, QVariant value)
{
    Q_UNUSED(tvEvent)
    Q_UNUSED(value)
}

// This slot and the three after it pass the update manager's results on to QML under Pelto's own
// signal names and keep no state.
void Pelto::newVersionAvailable(QString newVersion, QString changeLog)
{
    emit showNewVersionAvailable(newVersion, changeLog);
}

void Pelto::versionUptoDate()
{
    emit showVersionUptoDate();
}

void Pelto::updateReady()
{
    emit showUpdateReady();
}

void Pelto::errorWhileUpdate(UpdateManager::UpdateErrors error)
{
    emit showError(error);
}

// Unlike releasePlugin(), this leaves the plug-in held, connected and published. A later release
// calls deinitialize() again, so plug-ins must bear a repeated call.
void Pelto::deleteManagerInstances()
{
    if (mPlugin) {
        mPlugin->deinitialize();
    }
}

void Pelto::onStatusMessagePosted(QString message)
{
    if (!mStatusLog.isOpen()) {
        return;
    }
    mStatusStream << QDateTime::currentDateTime().toString(Qt::TextDate) << " - " << message << '\n';
    // Flushed for each message, so the line is handed to the file even if the process ends
    // abruptly later.
    mStatusStream.flush();
}

// Turns the registry's std::out_of_range into a false result. *product then keeps the caller's
// value, so the result must be checked first.
bool Pelto::lookUpProduct(const QString& productName, ProductRegistry::Products* product) const
{
    // The UI only sends the four known names; anything else is a fault of the caller that must not leave the slot.
    try {
        *product = ProductRegistry::productFromName(productName);
        return true;
    } catch (const std::out_of_range& error) {
        qCritical() << "ignored request for an unknown product:" << productName << error.what();
        return false;
    }
}

void Pelto::showStartOptions(const QString& productName)
{
    emit newStatusMessage(tr("#StartSearchingControlUnit"));
    ProductRegistry::Products product = ProductRegistry::KLV5200_PLUS_VIEW;
    // Checked before the release below, so an unknown name leaves the held plug-in as it is.
    if (!lookUpProduct(productName, &product)) {
        return;
    }
    emit newStatusMessage(tr("#ShowStartOptionsForProduct") + QLatin1Char(' ') + productName);

    // The old plug-in is deinitialised before the new one is constructed. Asking for the same
    // product again also gives a fresh plug-in.
    releasePlugin();
    IPlugin* created = mPluginFactory(product);
    QObject* pluginObject = dynamic_cast<QObject*>(created);
    if (!pluginObject) {
        qCritical() << "no plug-in for product" << productName;
        // The pointer is either null, which delete accepts, or an object that is no QObject and so
        // cannot be wired. No plug-in is held afterwards.
        delete created;
        return;
    }
    // Deleted later: a queued signal or a QML call already on its way must not meet a destroyed object.
    mPlugin = QSharedPointer<IPlugin>(created, [](IPlugin* p) {
        if (QObject* object = dynamic_cast<QObject*>(p)) {
            object->deleteLater();
        } else {
            delete p;
        }
    });
    mPluginName = productName;
    invokeOnPlugin(pluginObject, "setContext", Q_ARG(QQmlContext*, mContext.data()));

    // The relays are direct for injectStartOptions, so QML may call back into Pelto (and release this plug-in)
    // before loadStartOptions returns; every later step checks that the plug-in is still the held one.
    auto stillHeld = [this, created]() { return mPlugin.data() == created; };
    switch (product) {
    case ProductRegistry::KLV5200_PLUS_VIEW:
        // Connected before loading, so that signals sent during the load are relayed.
        connectPlugin(pluginObject, product);
        created->loadStartOptions(productName, QStringLiteral("KLV5200plus"));
        // Without this check, a plug-in released during the load would be put back under "plugin"
        // after releasePlugin() had set it to null.
        if (stillHeld()) {
            publishPlugin(pluginObject);
        }
        break;
    case ProductRegistry::KLV5200_PLUS:
        // Published before loading, so views that react directly to injectStartOptions already
        // find this plug-in. Nothing follows the load, so no check is needed after it.
        publishPlugin(pluginObject);
        connectPlugin(pluginObject, product);
        created->loadStartOptions(productName, QStringLiteral("KLV5200plus"));
        break;
    case ProductRegistry::TQ5:
        connectPlugin(pluginObject, product);
        created->loadStartOptions(productName, QStringLiteral("TQ5"));
        if (stillHeld()) {
            publishPlugin(pluginObject);
        }
        break;
    case ProductRegistry::KLV5200_PLUS_VKS:
        connectPlugin(pluginObject, product);
        invokeOnPlugin(pluginObject, "initializeVksTool");
        if (stillHeld()) {
            publishPlugin(pluginObject);
        }
        break;
    }
}

void Pelto::startPlugin(const QVariantList& arguments)
{
    if (!mPlugin) {
        return;
    }
    auto* virtualizable = dynamic_cast<IVirtualizablePlugin*>(mPlugin.data());
    // The list is [mode, flag], both optional. ["VirtualDevice"] starts the virtual device if the
    // plug-in supports one and otherwise takes the normal path; [mode, true] calls
    // initialize(true), and an empty list calls initialize(false).
    const QString mode = arguments.isEmpty() ? QString() : arguments.first().toString();
    if (virtualizable && mode == QLatin1String("VirtualDevice")) {
        emit newStatusMessage(tr("#StartVirtualDevice"));
        virtualizable->initializeVirtualDevice();
        return;
    }
    emit newStatusMessage(tr("#StartPlugin"));
    mPlugin->initialize(arguments.size() > 1 ? arguments.at(1).toBool() : false);
}

void Pelto::cancelLoading(const QVariant& value)
{
    // The window cancels every other product button when one opens, and a folded button cancels 600 ms later:
    // a cancel that names another product than the held plug-in's must not release the new plug-in.
    const QString productName = productNameOf(value);
    // With "B" held, a cancel for "A" is dropped, while "B" or an empty name releases the plug-in.
    // With none held, mPluginName is empty and any named cancel is dropped.
    if (!productName.isEmpty() && productName != mPluginName) {
        qDebug() << "cancel for" << productName << "ignored: not the product of the held plug-in";
        return;
    }
    emit newStatusMessage(tr("#CancelLoading"));
    releasePlugin();
}

void Pelto::exitPlugin(const QVariant& value)
{
    ProductRegistry::Products product = ProductRegistry::KLV5200_PLUS_VIEW;
    if (!lookUpProduct(productNameOf(value), &product)) {
        return;
    }
    // The name decides only whether the started flags are cleared. Whichever plug-in is held gets
    // released, without the comparison that cancelLoading() makes.
    releasePlugin(product != ProductRegistry::TQ5);
}

void Pelto::deleteTemporaryFiles()
{
    QDir folder(temporaryFilesFolder());
    for (const QString& name : { QStringLiteral("Report.pdf"), QStringLiteral("Report.Q7") }) {
        if (folder.exists(name)) {
            folder.remove(name);
        }
    }
    // The plug-in keeps its own temporary files and removes them on the same key.
    if (auto* receiver = dynamic_cast<ITvEventsReceiver*>(mPlugin.data())) {
        receiver->uiEventHappened(TvEvents::DELETE_TEMP_FILES, QString());
    }
}

void Pelto::runUpdateAction(int tvEvent)
{
    // Without a manager the request ends here, although the caller has already posted its status
    // message.
    UpdateManager* manager = UpdateManager::instance();
    if (!manager) {
        return;
    }
    if (tvEvent == TvEvents::USER_PRESSED_CHECK_FOR_UPDATES) {
        manager->checkForUpdatesOnRequest();
    } else if (tvEvent == TvEvents::USER_PRESSED_DOWNLOAD_UPDATE) {
        manager->download();
    } else if (tvEvent == TvEvents::USER_PRESSED_RUN_UPDATE) {
        manager->install();
    }
}

void Pelto::connectPlugin(QObject* pluginObject, ProductRegistry::Products product)
{
    const QMetaObject* meta = pluginObject->metaObject();
    // Signatures are compared in normalised form, as the meta-object stores them:
    // "injectStartOptions(QString, QString)" becomes "injectStartOptions(QString,QString)".
    for (const RelayRow& row : relayTable) {
        const Relay relay = relayFor(row, product);
        if (relay == NONE) {
            continue;
        }
        // SIGNAL() prefixes the signature with a code digit.
        if (meta->indexOfSignal(QMetaObject::normalizedSignature(row.signal + 1).constData()) < 0) {
            // A missing signal costs this one relay; the remaining rows are still connected.
            qWarning() << "plug-in has no signal" << (row.signal + 1);
            continue;
        }
        connect(pluginObject, row.signal, this, row.signal, connectionType(relay));
    }
    // This link runs the other way, from Pelto to the plug-in. A signal named quit() is preferred
    // to a slot, and a plug-in with neither is left unconnected.
    if (product == ProductRegistry::TQ5) {
        if (meta->indexOfSignal("quit()") >= 0) {
            connect(this, SIGNAL(quit()), pluginObject, SIGNAL(quit()));
        } else if (meta->indexOfSlot("quit()") >= 0) {
            connect(this, SIGNAL(quit()), pluginObject, SLOT(quit()));
        }
    }
}

void Pelto::publishPlugin(QObject* pluginObject)
{
    if (mContext) {
        // A null object keeps the name defined, so QML reads null instead of failing on an unknown
        // name.
        mContext->setContextProperty(QStringLiteral("plugin"), QVariant::fromValue(pluginObject));
    }
}

bool Pelto::invokeOnPlugin(QObject* pluginObject, const char* method, QGenericArgument argument)
{
    if (!pluginObject) {
        return false;
    }
    // An argument made with Q_ARG(bool, false) gives "setViewPluginStarted(bool)"; the default
    // argument has no name and gives "initializeVksTool()". Looking the method up first makes it
    // optional: a plug-in without it yields false and no Qt warning.
    const QByteArray signature = QByteArray(method) + '(' + (argument.name() ? argument.name() : "") + ')';
    if (pluginObject->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature.constData())) < 0) {
        return false;
    }
    // The direct call finishes before this returns, so the argument may point to a temporary of
    // the caller.
    return QMetaObject::invokeMethod(pluginObject, method, Qt::DirectConnection, argument);
}

void Pelto::releasePlugin(bool clearStartedFlags)
{
    if (!mPlugin) {
        return;
    }
    // Taken out first, so a call back into Pelto during deinitialize() already sees no plug-in.
    QSharedPointer<IPlugin> held;
    held.swap(mPlugin);
    mPluginName.clear();
    QObject* pluginObject = dynamic_cast<QObject*>(held.data());
    // Runs while the relays are still connected, so what the plug-in emits while shutting down
    // still reaches Pelto.
    held->deinitialize();
    if (pluginObject) {
        // The object lives on until the event loop deletes it. Cutting both directions now keeps
        // it from sending further signals to QML through Pelto or receiving quit().
        disconnect(pluginObject, nullptr, this, nullptr);
        disconnect(this, nullptr, pluginObject, nullptr);
        // Comes after the disconnect, so signals caused by these calls are not relayed.
        if (clearStartedFlags) {
            invokeOnPlugin(pluginObject, "setViewPluginStarted", Q_ARG(bool, false));
            invokeOnPlugin(pluginObject, "setVirtualPluginStarted", Q_ARG(bool, false));
        }
    }
    // The local pointer still keeps the object alive here, so views let go of it before its
    // deletion is scheduled.
    publishPlugin(nullptr);
    // Leaving scope hands the object to deleteLater().
}
