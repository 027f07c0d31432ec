#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QSize>
#include <QStringList>
#include <QVariantMap>

class QQmlApplicationEngine;
class QQmlContext;
class QQmlError;
class QQuickItem;
class QQuickWindow;
class Pelto;
class Theme;
class Translator;
class TvColors;

// A QML engine set up the way the main window sets up its own: the theme objects, the colours, the translator,
// "pelto" and "plugin" in the root context. It records every QML warning of its lifetime (binding errors, failed
// loads, console warnings of the views), so a view test fails on the first one by checking warnings().
// Views are loaded into a window of their own at a common desktop size, so layout and clicks behave as on a desk.
class QmlViewRig : public QObject
{
    Q_OBJECT

public:
    // The theme sizes its texts and boxes for a screen of dpi dots per inch: 96 as most desks, the program under
    // Xvfb measures about 100, where texts break their lines elsewhere.
    explicit QmlViewRig(QObject* plugin = nullptr, QSize windowSize = QSize(1400, 900), double dpi = 96.0);
    ~QmlViewRig() override;

    QQmlApplicationEngine* engine() const;
    QQmlContext* context() const;
    Pelto* pelto() const;
    QQuickWindow* window() const;
    // The program's translator, installed in the engine: tests switch the language through it as a user would.
    Translator* translator() const;

    // Sets "plugin" and lets a plug-in controller install its own context properties, as the application does.
    void setPlugin(QObject* plugin);

    // Creates the component at url ("qrc:/..."), with the given initial properties, as the content of the window.
    // Returns nullptr when it does not load; the reasons are in warnings().
    QQuickItem* load(const QString& url, const QVariantMap& properties = {});
    // Loads a window ("Main.qml") as the application does; returns its root window or nullptr.
    QQuickWindow* loadWindow(const QString& url);

    // The first item below the loaded content (or the given root) with that objectName, visible or not.
    QQuickItem* find(const QString& objectName, QQuickItem* root = nullptr) const;
    QList<QQuickItem*> findAll(const QString& objectName, QQuickItem* root = nullptr) const;
    // A left click in the middle of the item, as a user's; false when the item is missing, hidden or disabled.
    bool click(QQuickItem* item);
    bool click(const QString& objectName) { return click(find(objectName)); }

    // How long a view's animation (a pop-up opening or closing) may take: on a machine busy with other suites and
    // builds the animation timer falls far behind, and QTRY's default five seconds ran out before a pop-up opened.
    static constexpr int animationWaitMs = 30000;

    QStringList warnings() const { return mWarnings; }
    void clearWarnings() { mWarnings.clear(); }

    // What the window shows now (for screenshots the developers look at).
    QImage grab();
    bool saveScreenshot(const QString& path);
    // Saves NAME.png into the folder PELTO_SCREENSHOTS names, when it is set: how developers look at the views
    // a test drives (in the language PELTO_SCREENSHOT_LANGUAGE names, English by default). Without the variable it
    // does nothing and returns true.
    bool screenshotIfAsked(const QString& name);

private:
    void recordErrors(const QList<QQmlError>& errors);
    static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QScopedPointer<Theme> mTheme;
    QScopedPointer<TvColors> mColors;
    QScopedPointer<Pelto> mPelto;
    QScopedPointer<QQmlApplicationEngine> mEngine;
    QScopedPointer<Translator> mTranslator;
    QScopedPointer<QQuickWindow> mOwnWindow;
    QPointer<QQuickWindow> mWindow;
    QPointer<QQuickItem> mContent;
    QSize mWindowSize;
    bool mWindowLoaded = false;
    QStringList mWarnings;
    QtMessageHandler mPreviousHandler = nullptr;
};
