#include "QmlViewRig.h"

#include "app/AppSetup.h"
#include "app/Pelto.h"
#include "app/Theme.h"
#include "app/Translator.h"
#include "base/AppConstants.h"
#include "base/TvColors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The rig whose warnings the process's messages go to; one engine per test at a time.
QmlViewRig* gActiveRig = nullptr;

bool isQmlMessage(const QMessageLogContext& context, const QString& message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    const QString file = QString::fromLatin1(context.file ? context.file : "");
    return category == QLatin1String("qml") || category == QLatin1String("js") || category.startsWith("qt.qml")
        || category.startsWith("qt.quick") || file.endsWith(QLatin1String(".qml")) || message.contains(".qml")
        || message.contains(QLatin1String("qrc:/"));
}

void collectItems(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found)
{
    if (!item) {
        return;
    }
    if (item->objectName() == objectName) {
        found << item;
    }
    for (QQuickItem* child : item->childItems()) {
        collectItems(child, objectName, found);
    }
    // Items that Loaders, Repeaters and pop-ups own but do not parent visually are found through QObject children.
    for (QObject* child : item->children()) {
        auto* childItem = qobject_cast<QQuickItem*>(child);
        if (childItem && childItem->parentItem() != item) {
            collectItems(childItem, objectName, found);
        }
    }
}

} // namespace

QmlViewRig::QmlViewRig(QObject* plugin, QSize windowSize, double dpi)
    : mWindowSize(windowSize)
{
    QStandardPaths::setTestModeEnabled(true);
    static const bool registered = [] {
        AppSetup::registerTypes();
        return true;
    }();
    Q_UNUSED(registered)
    gActiveRig = this;
    mPreviousHandler = qInstallMessageHandler(&QmlViewRig::messageHandler);

    // Tests read the English texts. Developers who look at the views in another language name its settings code
    // (DE, FR, PL, RU, CN) in PELTO_SCREENSHOT_LANGUAGE; tests that compare texts then fail, the screenshots remain.
    QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
        .setValue("translator/language", qEnvironmentVariable("PELTO_SCREENSHOT_LANGUAGE", QStringLiteral("EN")));
    mEngine.reset(new QQmlApplicationEngine);
    connect(mEngine.data(), &QQmlEngine::warnings, this, &QmlViewRig::recordErrors);
    mTheme.reset(new Theme(dpi, 1920, 1040));
    mColors.reset(new TvColors);
    mPelto.reset(new Pelto);
    mTranslator.reset(AppSetup::installViewContext(mEngine->rootContext(), mPelto.data(), *mTheme, mColors.data()));
    setPlugin(plugin);
}

QmlViewRig::~QmlViewRig()
{
    // A loaded window's content item belongs to the window, which the engine deletes.
    if (!mWindowLoaded) {
        delete mContent.data();
    }
    mOwnWindow.reset();
    mEngine.reset();
    mTranslator.reset();
    mPelto.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mColors.reset();
    mTheme.reset();
    qInstallMessageHandler(mPreviousHandler);
    if (gActiveRig == this) {
        gActiveRig = nullptr;
    }
}

QQmlApplicationEngine* QmlViewRig::engine() const
{
    return mEngine.data();
}

QQmlContext* QmlViewRig::context() const
{
    return mEngine->rootContext();
}

Translator* QmlViewRig::translator() const
{
    return mTranslator.data();
}

Pelto* QmlViewRig::pelto() const
{
    return mPelto.data();
}

QQuickWindow* QmlViewRig::window() const
{
    return mWindow.data();
}

void QmlViewRig::setPlugin(QObject* plugin)
{
    context()->setContextProperty("plugin", plugin);
    if (plugin && plugin->metaObject()->indexOfMethod("setContext(QQmlContext*)") >= 0) {
        QMetaObject::invokeMethod(plugin, "setContext", Q_ARG(QQmlContext*, context()));
    }
}

QQuickItem* QmlViewRig::load(const QString& url, const QVariantMap& properties)
{
    QQmlComponent component(mEngine.data(), QUrl(url));
    if (component.isError()) {
        recordErrors(component.errors());
        return nullptr;
    }
    QObject* object = component.beginCreate(context());
    if (!object) {
        recordErrors(component.errors());
        return nullptr;
    }
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        object->setProperty(it.key().toUtf8().constData(), it.value());
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        component.completeCreate();
        mWarnings << QStringLiteral("%1 is not an item").arg(url);
        delete object;
        return nullptr;
    }
    if (!mOwnWindow) {
        mOwnWindow.reset(new QQuickWindow);
        mOwnWindow->resize(mWindowSize);
        mOwnWindow->setColor(Qt::white);
    }
    mWindow = mOwnWindow.data();
    item->setParentItem(mOwnWindow->contentItem());
    component.completeCreate();
    if (item->width() <= 0 || item->height() <= 0) {
        item->setSize(mWindowSize);
    }
    mContent = item;
    mOwnWindow->show();
    if (!QTest::qWaitForWindowExposed(mOwnWindow.data())) {
        mWarnings << QStringLiteral("the window was never shown");
    }
    return item;
}

QQuickWindow* QmlViewRig::loadWindow(const QString& url)
{
    mEngine->load(QUrl(url));
    if (mEngine->rootObjects().isEmpty()) {
        return nullptr;
    }
    mWindow = qobject_cast<QQuickWindow*>(mEngine->rootObjects().constLast());
    if (!mWindow) {
        return nullptr;
    }
    mWindowLoaded = true;
    mWindow->setVisibility(QWindow::Windowed);
    mWindow->resize(mWindowSize);
    if (!QTest::qWaitForWindowExposed(mWindow.data())) {
        mWarnings << QStringLiteral("the window was never shown");
    }
    mContent = mWindow->contentItem();
    return mWindow.data();
}

QQuickItem* QmlViewRig::find(const QString& objectName, QQuickItem* root) const
{
    const QList<QQuickItem*> found = findAll(objectName, root);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QQuickItem*> QmlViewRig::findAll(const QString& objectName, QQuickItem* root) const
{
    QList<QQuickItem*> found;
    QQuickItem* start = root ? root : (mWindow ? mWindow->contentItem() : mContent.data());
    collectItems(start, objectName, found);
    return found;
}

bool QmlViewRig::click(QQuickItem* item)
{
    if (!item || !item->isVisible() || !item->isEnabled() || !item->window()) {
        return false;
    }
    // A click lands only inside every clipping ancestor: while a folding box still grows (slowly on a busy machine),
    // its lower controls lie outside it and the click would reach nothing. Wait for the box, as a user does.
    const auto reachable = [item]() {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (parent->clip() && !parent->mapRectToScene(parent->boundingRect()).contains(centre)) {
                return false;
            }
        }
        return true;
    };
    // A user aims at a control once it stands still: a popup centred on its content moves while its height settles
    // (a loader filling in, a box folding open), and a click aimed at the first position lands beside the control.
    const auto centreNow = [item]() { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
    QElapsedTimer waited;
    waited.start();
    QPointF centre = centreNow();
    int stillTurns = 0;
    while (waited.elapsed() < 5000 && (!reachable() || stillTurns < 3)) {
        QTest::qWait(10);
        const QPointF now = centreNow();
        stillTurns = now == centre ? stillTurns + 1 : 0;
        centre = now;
    }
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
    return true;
}

QImage QmlViewRig::grab()
{
    if (!mWindow) {
        return QImage();
    }
    // Read back through the scene graph's own grab, which works with the software renderer offscreen too.
    QSharedPointer<QQuickItemGrabResult> result = mWindow->contentItem()->grabToImage();
    if (!result) {
        return QImage();
    }
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(5000)) {
        return QImage();
    }
    return result->image();
}

bool QmlViewRig::saveScreenshot(const QString& path)
{
    const QImage image = grab();
    return !image.isNull() && image.save(path);
}

bool QmlViewRig::screenshotIfAsked(const QString& name)
{
    const QString folder = qEnvironmentVariable("PELTO_SCREENSHOTS");
    if (folder.isEmpty()) {
        return true;
    }
    QDir().mkpath(folder);
    return saveScreenshot(QDir(folder).filePath(name + QStringLiteral(".png")));
}

void QmlViewRig::recordErrors(const QList<QQmlError>& errors)
{
    for (const QQmlError& error : errors) {
        mWarnings << error.toString();
    }
}

void QmlViewRig::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (gActiveRig && (type == QtWarningMsg || type == QtCriticalMsg) && isQmlMessage(context, message)) {
        if (!gActiveRig->mWarnings.contains(message)) {
            gActiveRig->mWarnings << message;
        }
    }
    if (gActiveRig && gActiveRig->mPreviousHandler) {
        gActiveRig->mPreviousHandler(type, context, message);
    }
}
