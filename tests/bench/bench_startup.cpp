// Start-up time of the main window: from entering main() to the first frame the window has shown, split into the
// steps that matter. Run through scripts/bench-startup (a release build, several runs); never a test.
#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <ctime>

#include "BenchMeasure.h"
#include "app/AppSetup.h"
#include "app/Pelto.h"
#include "app/Theme.h"
#include "app/Translator.h"
#include "app/UpdateManager.h"
#include "base/AppConstants.h"
#include "base/TvColors.h"

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    AppSetup::registerTypes();
    QApplication app(argc, argv);
    AppSetup::readCommandLine(app.arguments());
    AppSetup::chooseSceneGraphBackend();
    const qint64 appReady = clock.elapsed();

    // The objects live as long as in the program itself: the controller, translator and colours until the process
    // ends, the theme beyond the engine, so that nothing QML binds to goes away before the engine does.
    auto* updateManager = new UpdateManager(&app);
    Q_UNUSED(updateManager)
    auto* pelto = new Pelto();
    Theme theme;
    QQmlApplicationEngine engine;
    QQmlContext* context = engine.rootContext();
    context->setContextProperty("buildnumber", AppConstants::buildNumber);
    context->setContextProperty("versionnumber", AppConstants::applicationVersion);
    pelto->setContext(context);
    context->setContextProperty("sizes", theme.sizes());
    context->setContextProperty("fonts", theme.fonts());
    context->setContextProperty("margin", theme.margin());
    context->setContextProperty("radii", theme.radii());
    context->setContextProperty("pelto", pelto);
    context->setContextProperty("plugin", pelto->plugin());
    auto* translator = new Translator(&engine, context);
    context->setContextProperty("translator", translator);
    auto* colors = new TvColors(nullptr);
    context->setContextProperty("globalColors", colors);
    const qint64 servicesReady = clock.elapsed();

    engine.load(QUrl(QStringLiteral("qrc:/PresentationLayer/Main.qml")));
    const qint64 loaded = clock.elapsed();
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    qint64 firstFrame = -1;
    // Processor time of all the process's threads up to the first frame: on a shared machine the wall-clock time
    // also counts the waits for a processor.
    double firstFrameProcessorMs = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&]() {
        if (firstFrame < 0) {
            firstFrame = clock.elapsed();
            firstFrameProcessorMs = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        }
    });
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    app.exec();

    QTextStream(stdout) << "scene graph "
                        << (QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("OpenGL")
                                                                        : QQuickWindow::sceneGraphBackend())
                        << ", application object " << appReady << " ms, services " << servicesReady
                        << " ms, Main.qml loaded " << loaded << " ms, first frame " << firstFrame << " ms (processor "
                        << qRound(firstFrameProcessorMs) << " ms), peak resident " << BenchMeasure::peakResidentKiB()
                        << " KiB\n";
    return firstFrame < 0 ? 1 : 0;
}
