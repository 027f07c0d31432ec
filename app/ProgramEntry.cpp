#include "app/ProgramEntry.h"

#include <QApplication>
#include <QBitmap>
#include <QMainWindow>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QSplashScreen>
#include <QThreadPool>
#include <QUrl>
#include <memory>

#include "app/AppSetup.h"
#include "app/Pelto.h"
#include "app/Theme.h"
#include "app/Translator.h"
#include "app/UpdateManager.h"
#include "base/AppConstants.h"
#include "base/TvColors.h"

namespace {

// Shows one image of the splash sequence; a missing image leaves the splash screen without one.
void showSplashStep(QSplashScreen& splash, QPixmap& pixmap, int step)
{
    pixmap.load(QStringLiteral(":/Images/splashscreens/pelto/desktop/step_%1.png").arg(step));
    splash.setPixmap(pixmap);
    splash.setMask(pixmap.mask());
    splash.repaint();
}

// The update check asks the network, which nothing on the start page waits for: it starts once the window has
// shown its first frame, so opening the network stack does not delay that frame.
void checkForUpdatesAfterFirstFrame(UpdateManager* updateManager, QQuickWindow* window)
{
    if (!window) {
        updateManager->checkForUpdates();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    // frameSwapped may come from the render thread; the context object queues the call into the GUI thread.
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, updateManager, [updateManager, connection]() {
        if (!*connection) {
            return;
        }
        QObject::disconnect(*connection);
        *connection = QMetaObject::Connection();
        updateManager->checkForUpdates();
    });
}

} // namespace

namespace ProgramEntry {

int run(int& argc, char** argv, const QUrl& mainQml, const WindowObserver& observer)
{
    qSetMessagePattern(QString::fromLatin1(AppSetup::messagePattern));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The only widgets are the splash screen and its finish target, which draw no OpenGL. Otherwise the first widget
    // window would already load the OpenGL driver, whose start alone costs more than the whole start page (a
    // driver drawn by the processor on a virtual X server: hundreds of milliseconds and some 60 MB).
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    AppSetup::registerTypes();

    QApplication app(argc, argv);
    AppSetup::readCommandLine(app.arguments());
    AppSetup::chooseSceneGraphBackend();

    QPixmap pixmap(1, 1);
    pixmap.fill(Qt::transparent);
    QSplashScreen splash(pixmap, Qt::WindowStaysOnTopHint);
    QMainWindow mainWindow;
    splash.show();
    mainWindow.adjustSize();
    showSplashStep(splash, pixmap, 1);

    // The plug-ins run their background work on the global pool.
    QThreadPool::globalInstance()->setMaxThreadCount(300);
    showSplashStep(splash, pixmap, 1);

    // The process-wide update manager; destroyed with the application object.
    auto* updateManager = new UpdateManager(&app);
    // Lives until the process ends.
    auto* pelto = new Pelto();
    showSplashStep(splash, pixmap, 2);
    showSplashStep(splash, pixmap, 4);

    const auto unique = static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection);
    QObject::connect(updateManager, &UpdateManager::newVersionAvailable, pelto, &Pelto::newVersionAvailable, unique);
    QObject::connect(updateManager, &UpdateManager::versionUptoDate, pelto, &Pelto::versionUptoDate, unique);
    QObject::connect(updateManager, &UpdateManager::updateReady, pelto, &Pelto::updateReady, unique);
    QObject::connect(updateManager, &UpdateManager::errorWhileUpdate, pelto, &Pelto::errorWhileUpdate, unique);
    showSplashStep(splash, pixmap, 5);

    Theme theme;
    showSplashStep(splash, pixmap, 6);

    QQmlApplicationEngine engine;
    QQmlContext* context = engine.rootContext();
    QCoreApplication::setOrganizationName(AppConstants::settingsOrganization);
    QCoreApplication::setOrganizationDomain(AppConstants::organizationDomain);
    QCoreApplication::setApplicationName(AppConstants::applicationName);
    AppSetup::installViewContext(context, pelto, theme, new TvColors(nullptr));
    showSplashStep(splash, pixmap, 7);
    showSplashStep(splash, pixmap, 8);

    engine.load(mainQml);
    if (engine.rootObjects().isEmpty()) {
        splash.finish(&mainWindow);
        return -1;
    }

    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    // Skipped, with a log line, when no update server is configured.
    checkForUpdatesAfterFirstFrame(updateManager, window);
    if (observer) {
        observer(window);
    }
    splash.finish(&mainWindow);
    mainWindow.close();
    return app.exec();
}

} // namespace ProgramEntry
