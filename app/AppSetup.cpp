/*
 * Prepares the process and the QML context before the first view is loaded. The type registration
 * and the command-line reader fill process-wide state, namely Qt's type registries and the
 * AppConstants values that other code reads later. The scene graph choice needs a running
 * application object, because it asks for the platform name and may try out OpenGL, and it has to
 * be made before the first window exists. The context installer then hands the shared objects to
 * QML under fixed names, which the views bind to.
 */
#include "app/AppSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "app/Pelto.h"
#include "app/PointerHold.h"
#include "app/Theme.h"
#include "app/Translator.h"
#include "app/UpdateManager.h"
#include "base/AppConstants.h"
#include "base/ProductRegistry.h"
#include "base/TvColors.h"
#include "base/TvEvents.h"
#include "plugin/ModelQmlTypes.h"
#include "plugin/ViewListModelFactory.h"

#include <QDebug>

namespace AppSetup {

// The escape codes colour the time and category green, then the function name blue for debug,
// yellow for warnings and red for critical and fatal messages. An info message matches none of the
// conditions and shows no function. The reset before the text keeps the message itself in the
// terminal's own colour.
const char* const messagePattern
    = "\033[32m%{time h:mm:ss.zzz} %{if-category}\033[32m  %{category}:%{endif} %{if-debug}\033[34m> "
      "%{function}%{endif}%{if-warning}\033[33m- %{function}%{endif} %{if-critical}\033[31m! "
      "%{function}%{endif}%{if-fatal}\033[31mx %{function}%{endif}\033[0m %{message}";

void registerTypes()
{
    qRegisterMetaType<TvEvents::HardwareEvents>("TvEvents::HardwareEvents");
    qmlRegisterType<TvEvents>("TvEvents", 1, 0, "UiEvents");
    qRegisterMetaType<ProductRegistry::Products>("ProductRegistry::Products");
    qmlRegisterType<ProductRegistry>("ProductRegistry", 1, 0, "ProductRegistry");
    qRegisterMetaType<Translator::Type>("TranslatorType");
    // Uncreatable types can be named in QML, for instance to read their enums, but instantiating
    // one there fails with the given text.
    qmlRegisterUncreatableType<Translator>(
        "Translator", 1, 0, "Translator", QStringLiteral("Translator is created by the program"));
    qRegisterMetaType<UpdateManager::UpdateErrors>("UpdateErrors");
    qmlRegisterUncreatableType<UpdateManager>(
        "UpdateErrors", 1, 0, "UpdateErrors", QStringLiteral("UpdateManager is created by the program"));
    qmlRegisterType<PointerHold>("PointerHold", 1, 0, "PointerHold");
    // The model enums and the property spy, so plug-in views find them whenever they are loaded.
    ModelQmlTypes::registerQmlTypes();
    ViewListModelFactory::install();
}

void readCommandLine(const QStringList& arguments)
{
    // Stops one short of the end so that i + 1 is a valid index. In { "program", "-ip", "HOST" }
    // the match at 1 stores "HOST", while a trailing "-ip" without a value is ignored.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-url")) {
            AppConstants::updateBaseUrl = arguments.at(i + 1);
            return;
        }
        if (arguments.at(i) == QLatin1String("-ip")) {
            AppConstants::controllerAddress = arguments.at(i + 1);
            return;
        }
    }
}

bool hasGraphicsDevice(const QString& deviceFolder)
{
    const QDir dri(deviceFolder + QStringLiteral("/dri"));
    // Device nodes are not regular files, so QDir::Files alone would leave them out; QDir::System
    // lets them in. A missing folder gives an empty list.
    return !dri.entryList({ QStringLiteral("card*"), QStringLiteral("renderD*") }, QDir::Files | QDir::System).isEmpty()
        || QFileInfo::exists(deviceFolder + QStringLiteral("/nvidiactl"));
}

bool chooseSceneGraphBackend()
{
    // An earlier choice stands, whether made in the environment or in the program. False then
    // means that nothing was changed here.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QMLSCENE_DEVICE")
        || !QQuickWindow::sceneGraphBackend().isEmpty()) {
        return false;
    }
    // Doubles as the decision: while it stays empty, Qt's default is kept.
    QString reason;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        reason = QStringLiteral("the platform draws no window on a screen");
    } else if (!hasGraphicsDevice(QStringLiteral("/dev"))) {
        // Without a graphics device, whatever OpenGL the display server offers is drawn by the processor, at more
        // time and memory than the software scene graph needs for our flat views. Checked before any OpenGL
        // context is made, since making one already loads that renderer.
        reason = QStringLiteral("there is no graphics device");
    } else {
        QOpenGLContext probe;
        if (!probe.create()) {
            reason = QStringLiteral("no OpenGL context can be made");
        }
    }
    if (reason.isEmpty()) {
        return false;
    }
    qInfo().noquote() << "views drawn by the software scene graph:" << reason;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return true;
}

Translator* installViewContext(QQmlContext* context, Pelto* pelto, const Theme& theme, TvColors* colors)
{
    context->setContextProperty(QStringLiteral("buildnumber"), AppConstants::buildNumber);
    context->setContextProperty(QStringLiteral("versionnumber"), AppConstants::applicationVersion);
    pelto->setContext(context);
    context->setContextProperty(QStringLiteral("sizes"), theme.sizes());
    context->setContextProperty(QStringLiteral("fonts"), theme.fonts());
    context->setContextProperty(QStringLiteral("margin"), theme.margin());
    context->setContextProperty(QStringLiteral("radii"), theme.radii());
    context->setContextProperty(QStringLiteral("pelto"), pelto);
    // Null unless a plug-in is already held. Pelto replaces the value under the same name later,
    // through the context it was given above.
    context->setContextProperty(QStringLiteral("plugin"), pelto->plugin());
    // The context is the parent, so the translator is deleted with it. The cast gives null for an
    // engine that is not a QQmlApplicationEngine.
    auto* translator = new Translator(qobject_cast<QQmlApplicationEngine*>(context->engine()), context);
    context->setContextProperty(QStringLiteral("translator"), translator);
    context->setContextProperty(QStringLiteral("globalColors"), colors);
    return translator;
}

} // namespace AppSetup
