#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJSValue>
#include <QLineEdit>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

#include "FrameLine.h"
#include "PlaceholderPlugins.h"
#include "app/AppSetup.h"
#include "app/Pelto.h"
#include "app/Theme.h"
#include "app/Translator.h"
#include "base/AppConstants.h"
#include "base/Clock.h"
#include "base/TvColors.h"

namespace {

// Every warning of the run; a QML view must load and work without one.
QStringList gWarnings;
QtMessageHandler gPreviousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        gWarnings << message;
    }
    gPreviousHandler(type, context, message);
}

// Pelto as the window sees it, recording every UI event before handling it.
class RecordingPelto : public Pelto
{
public:
    struct Event
    {
        int key;
        QVariant value;
    };

    void uiEventHappened(int tvEvent, QVariant value) override
    {
        events.append({ tvEvent, value });
        Pelto::uiEventHappened(tvEvent, value);
    }

    // "KEY value" lines, values flattened, for readable comparisons.
    QStringList eventTexts() const
    {
        QStringList out;
        const QMetaEnum keys = QMetaEnum::fromType<TvEvents::UiEvents>();
        for (const Event& event : events) {
            QString value;
            QVariant plain = event.value;
            if (plain.userType() == qMetaTypeId<QJSValue>()) {
                plain = plain.value<QJSValue>().toVariant();
            }
            if (plain.userType() == QMetaType::QVariantList) {
                QStringList parts;
                for (const QVariant& v : plain.toList()) {
                    parts << v.toString();
                }
                value = "[" + parts.join(',') + "]";
            } else if (event.value.canConvert<QObject*>() && event.value.value<QObject*>()) {
                value = "<object>";
            } else {
                value = event.value.toString();
            }
            out << QStringLiteral("%1 %2").arg(QLatin1String(keys.valueToKey(event.key)), value).trimmed();
        }
        return out;
    }

    RecordingPelto()
        : Pelto(createPlaceholderPlugin)
    {
    }

    QList<Event> events;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AppSetup::registerTypes();
        gPreviousHandler = qInstallMessageHandler(recordWarnings);
    }

    void init()
    {
        gWarnings.clear();
        QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
            .setValue("translator/language", "EN");
        mEngine.reset(new QQmlApplicationEngine);
        mTheme.reset(new Theme(96.0, 1920, 1040));
        mPelto.reset(new RecordingPelto);
        mColors.reset(new TvColors);
        QQmlContext* context = mEngine->rootContext();
        context->setContextProperty("buildnumber", AppConstants::buildNumber);
        context->setContextProperty("versionnumber", AppConstants::applicationVersion);
        mPelto->setContext(context);
        context->setContextProperty("sizes", mTheme->sizes());
        context->setContextProperty("fonts", mTheme->fonts());
        context->setContextProperty("margin", mTheme->margin());
        context->setContextProperty("radii", mTheme->radii());
        context->setContextProperty("pelto", mPelto.data());
        context->setContextProperty("plugin", mPelto->plugin());
        mTranslator.reset(new Translator(mEngine.data(), context));
        context->setContextProperty("translator", mTranslator.data());
        context->setContextProperty("globalColors", mColors.data());
        mEngine->load(QUrl("qrc:/PresentationLayer/Main.qml"));
        QVERIFY(!mEngine->rootObjects().isEmpty());
        mWindow = qobject_cast<QQuickWindow*>(mEngine->rootObjects().first());
        QVERIFY(mWindow);
        // The start-up announcement opens while the window still takes its size; its frame holds what it says
        // at the size the window then has.
        QVERIFY(QTest::qWaitForWindowExposed(mWindow));
        for (const char* part : { "popUpText", "popUpOkButton", "announcementDownloadButton" }) {
            QVERIFY2(insideFrame("announcement", part), part);
        }
        // The offscreen screen is small; the window is tried at a common desktop size.
        mWindow->setVisibility(QWindow::Windowed);
        mWindow->resize(1400, 900);
        QVERIFY(QTest::qWaitForWindowExposed(mWindow));
        // The announcement is modal: it goes first.
        QVERIFY(click(child("announcement", "popUpOkButton")));
        mPelto->events.clear();
    }

    void cleanup()
    {
        const QStringList warnings = gWarnings;
        mEngine.reset();
        mTranslator.reset();
        mPelto.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mColors.reset();
        mTheme.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable("warnings:\n" + warnings.join('\n')));
    }

    void loadsWithoutWarningsWhilePluginIsNull()
    {
        QVERIFY(gWarnings.isEmpty());
        QVERIFY(!mEngine->rootContext()->contextProperty("plugin").value<QObject*>());
        QCOMPARE(item("versionLabel")->property("text").toString(), QStringLiteral("V. 1.6.1"));
        // The four product buttons carry the product names; on the desktop TQ5 is shown.
        for (const char* name : { "TQ5", "KLV5200_PLUS_VIEW", "KLV5200_PLUS", "KLV5200_PLUS_VKS" }) {
            QQuickItem* button = item(name);
            QVERIFY2(button, name);
            QCOMPARE(button->property("buttonType").toString(), QString(name));
            QVERIFY(button->isVisible());
        }
        QVERIFY(!item("backButton")->isEnabled());
    }

    // Nothing on the start page shows them, so none of the window's dialogs exists before it is first needed.
    // Each product button shows its whole frame, at window sizes where the buttons' widths come out fractional:
    // the software renderer leaves out the right-hand line of a frame that ends inside a pixel.
    void productButtonsShowTheirRightFrameLine_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("1400 x 900") << QSize(1400, 900);
        QTest::newRow("1366 x 800") << QSize(1366, 800);
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
    }

    void productButtonsShowTheirRightFrameLine()
    {
        QFETCH(QSize, windowSize);
        mWindow->resize(windowSize);
        QTest::qWait(sizes().value("half").toInt() + 100);
        // Read back through the scene graph's own grab, which works with the software renderer offscreen too.
        QSharedPointer<QQuickItemGrabResult> grab = mWindow->contentItem()->grabToImage();
        QVERIFY(grab);
        QSignalSpy grabbed(grab.data(), &QQuickItemGrabResult::ready);
        QVERIFY(grabbed.wait(5000));
        const QImage shot = grab->image();
        for (const char* name : { "TQ5", "KLV5200_PLUS_VIEW", "KLV5200_PLUS", "KLV5200_PLUS_VKS" }) {
            QQuickItem* button = item(name);
            QVERIFY2(button && button->isVisible(), name);
            const QString missing
                = missingRightFrameLine(shot, button, button->mapToScene(button->boundingRect().center()).y());
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(name, missing)));
        }
    }

    void startPageMakesNoHiddenDialog()
    {
        for (const char* name :
            { "warningDialog", "messageDialog", "bootloaderNotice", "updateDialog", "userSettings", "aboutDialog" }) {
            QVERIFY2(!object(name), name);
        }
        QVERIFY(!item("statusBoxList"));
        QVERIFY(!item("loadingScreenText"));
    }

    void aboutDialogShowsTheVersion()
    {
        QVERIFY(click(item("aboutButton")));
        QObject* dialog = object("aboutDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        const QString text = dialog->property("text").toString();
        QVERIFY2(text.contains(QStringLiteral("1.6.1")), qPrintable(text));
    }

    // "Up to date" is news only to a user who asked; the dialog forgets the question when it closes.
    void upToDateShowsOnlyWhenTheUserAsked()
    {
        emit mPelto->showVersionUptoDate();
        QVERIFY(!object("updateDialog"));

        QVERIFY(click(item("updateButton")));
        QCOMPARE(mPelto->eventTexts(), QStringList({ "USER_PRESSED_CHECK_FOR_UPDATES <object>" }));
        QObject* dialog = object("updateDialog");
        QVERIFY(dialog);
        QVERIFY(!dialog->property("visible").toBool());
        emit mPelto->showVersionUptoDate();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(item("updateTitle")->property("text").toString(), QStringLiteral("Pelto is up to date."));

        QVERIFY(click(item("updateCloseButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        emit mPelto->showVersionUptoDate();
        QVERIFY(!dialog->property("visible").toBool());
    }

    void bootloaderNoticeRestartsOrUpdates_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("call");
        QTest::newRow("restart") << "bootloaderRestartButton"
                                 << QStringLiteral("uiEventHappened(%1,)").arg(TvEvents::USER_PRESSED_RESTART);
        QTest::newRow("update")
            << "bootloaderUpdateButton"
            << QStringLiteral("uiEventHappened(%1,0)").arg(TvEvents::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE);
    }

    void bootloaderNoticeRestartsOrUpdates()
    {
        QFETCH(QString, button);
        QFETCH(QString, call);
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        auto* placeholder = qobject_cast<PlaceholderConfigurator*>(mPelto->plugin());
        QVERIFY(placeholder);
        emit mPelto->bootloaderDetected();
        QObject* notice = object("bootloaderNotice");
        QVERIFY(notice);
        QTRY_VERIFY(notice->property("opened").toBool());
        QVERIFY(click(item(button)));
        QCOMPARE(placeholder->calls().last(), call);
        QTRY_VERIFY(!notice->property("visible").toBool());
    }

    void openingAProductCancelsTheOthersFirst()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        QCOMPARE(mPelto->eventTexts(),
            QStringList({ "USER_PRESSED_CANCEL_LOADING [TQ5]", "USER_PRESSED_CANCEL_LOADING [KLV5200_PLUS_VIEW]",
                "USER_PRESSED_CANCEL_LOADING [KLV5200_PLUS_VKS]", "USER_PRESSED_SHOW_START_OPTION KLV5200_PLUS" }));
        QCOMPARE(mPelto->pluginProductName(), QStringLiteral("KLV5200_PLUS"));
        QVERIFY(item("KLV5200_PLUS")->property("isBoxOpen").toBool());
        QVERIFY(!item("TQ5")->isEnabled());

        // TQ5 opened while KLV5200_PLUS is open: every other button is cancelled before TQ5 is shown.
        mPelto->events.clear();
        QVERIFY(QMetaObject::invokeMethod(
            mWindow, "openProduct", Q_ARG(QVariant, QVariant::fromValue<QObject*>(item("TQ5")))));
        QCOMPARE(mPelto->eventTexts(),
            QStringList(
                { "USER_PRESSED_CANCEL_LOADING [KLV5200_PLUS_VIEW]", "USER_PRESSED_CANCEL_LOADING [KLV5200_PLUS]",
                    "USER_PRESSED_CANCEL_LOADING [KLV5200_PLUS_VKS]", "USER_PRESSED_SHOW_START_OPTION TQ5" }));
        QCOMPARE(mPelto->pluginProductName(), QStringLiteral("TQ5"));
        QVERIFY(!item("KLV5200_PLUS")->property("isBoxOpen").toBool());
    }

    void foldingAnOpenProductCancelsItLater_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("folded") << "KLV5200_PLUS_VIEW" << false;
        QTest::newRow("folded and opened again at once") << "KLV5200_PLUS_VIEW" << true;
        QTest::newRow("full product folded and opened again at once") << "KLV5200_PLUS" << true;
    }

    // A folded product is cancelled once its box has folded. Opened again before that, it keeps the plug-in the
    // new opening made: the fold's cancel is off, and the start options reach the plug-in.
    void foldingAnOpenProductCancelsItLater()
    {
        QFETCH(QString, product);
        QFETCH(bool, reopened);
        QVERIFY(click(child(product, "foldingBoxHeader")));
        QVERIFY(mPelto->plugin());
        mPelto->events.clear();
        QVERIFY(click(child(product, "foldingBoxHeader")));
        QVERIFY(mPelto->events.isEmpty());
        const int cancelDelay = 3 * sizes().value("full").toInt();
        if (!reopened) {
            QTRY_COMPARE(mPelto->eventTexts(), QStringList({ "USER_PRESSED_CANCEL_LOADING [" + product + "]" }));
            QVERIFY(!mPelto->plugin());
            QVERIFY(item("TQ5")->isEnabled());
            return;
        }
        QElapsedTimer sinceFold;
        sinceFold.start();
        // The click waits for the fold to end, a third of the cancel's delay.
        QVERIFY(click(child(product, "foldingBoxHeader")));
        QVERIFY2(sinceFold.elapsed() < cancelDelay, "the product was not opened again before its cancel");
        QObject* plugin = mPelto->plugin();
        QVERIFY(plugin);
        QTest::qWait(2 * cancelDelay);
        QVERIFY2(!mPelto->eventTexts().contains("USER_PRESSED_CANCEL_LOADING [" + product + "]"),
            qPrintable(mPelto->eventTexts().join('\n')));
        QCOMPARE(mPelto->plugin(), plugin);
        QVERIFY(item(product)->property("isBoxOpen").toBool());
        mPelto->events.clear();
        QVERIFY(click(child(product, "configureButton")));
        QCOMPARE(mPelto->eventTexts(),
            QStringList({ "USER_PRESSED_START_PLUGIN [" + product + ","
                + (product == QLatin1String("KLV5200_PLUS_VIEW") ? "true" : "false") + "]" }));
        QTRY_VERIFY(item("placeholderView"));
    }

    void startingAndLeavingAPlugin_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("startPage");
        // How each language names the page the back arrow leads to.
        const QList<QPair<Translator::Type, QString>> startPages
            = { { Translator::ENGLISH, "start page" }, { Translator::GERMAN, "Startseite" },
                  { Translator::FRENCH, "page d'accueil" }, { Translator::POLISH, "strony startowej" },
                  { Translator::RUSSIAN, "начальную страницу" }, { Translator::CHINESE, "起始页" } };
        for (const char* product : { "KLV5200_PLUS", "KLV5200_PLUS_VKS" }) {
            for (const auto& startPage : startPages) {
                QTest::addRow("%s %s", product, qPrintable(Translator::settingsCode(startPage.first)))
                    << QString::fromLatin1(product) << int(startPage.first) << startPage.second;
            }
        }
    }

    // The back arrow leaves every plug-in, the commissioning tool too, for the start page, and its question says so
    // in each language.
    void startingAndLeavingAPlugin()
    {
        QFETCH(QString, product);
        QFETCH(int, language);
        QFETCH(QString, startPage);
        QVERIFY(click(child(product, "foldingBoxHeader")));
        QVERIFY(mEngine->rootContext()->contextProperty("plugin").value<QObject*>());
        // The commissioning tool has no start options: its button starts it.
        if (product != QLatin1String("KLV5200_PLUS_VKS")) {
            mPelto->events.clear();
            QVERIFY(click(child(product, "configureButton")));
            QCOMPARE(mPelto->eventTexts(), QStringList({ "USER_PRESSED_START_PLUGIN [" + product + ",false]" }));
        }
        // The plug-in's view arrives through a queued relay.
        QTRY_VERIFY(item("placeholderView"));
        QVERIFY(!item("startPage")->isVisible());
        QTRY_VERIFY(item("backButton")->isEnabled());

        // The language may change while the plug-in is open.
        mTranslator->setCurrentLanguage(Translator::Type(language));
        mPelto->events.clear();
        QTRY_VERIFY(!item("loadingScreen")->isVisible());
        QVERIFY(click(item("backButton")));
        QVERIFY(mPelto->events.isEmpty()); // only after the user confirms
        const QString question = child("warningDialog", "popUpText")->property("text").toString();
        QVERIFY2(question.contains(startPage), qPrintable(question));
        QVERIFY(click(child("warningDialog", "popUpOkButton")));
        QCOMPARE(mPelto->eventTexts(), QStringList({ "DELETE_TEMP_FILES", "USER_PRESSED_EXIT [" + product + "]" }));
        QVERIFY(!mPelto->plugin());
        QVERIFY(!mEngine->rootContext()->contextProperty("plugin").value<QObject*>());
        QVERIFY(item("startPage")->isVisible());
        QVERIFY(!item("backButton")->isEnabled());
        QVERIFY(!item(product)->property("isBoxOpen").toBool());
        QTRY_VERIFY(!item("placeholderView"));
    }

    // A firmware update the link cannot carry ends when the plug-in says so: the start options, disabled when the
    // user accepted the update, take input again.
    void unsupportedFirmwareUpdateGivesTheStartOptionsBack()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        auto* loader = item("KLV5200_PLUS")->property("startOptionsLoader").value<QQuickItem*>();
        QVERIFY(loader);
        QTRY_VERIFY(loader->property("item").value<QQuickItem*>());
        auto* startOptions = loader->property("item").value<QQuickItem*>();
        QVERIFY(startOptions->isEnabled());

        emit mPelto->firmwareCheck(false, QStringLiteral("1.0.0"), QStringLiteral("2.0.0"));
        QTRY_VERIFY(object("warningDialog") && object("warningDialog")->property("opened").toBool());
        QVERIFY(click(child("warningDialog", "popUpOkButton")));
        QVERIFY(!startOptions->isEnabled());

        emit mPelto->firmwareUpdateNotSupported();
        QTRY_VERIFY(startOptions->isEnabled());
        QTRY_VERIFY(object("messageDialog") && object("messageDialog")->property("opened").toBool());
    }

    // The version stands on a line of its own at the bottom of the window: neither the start page nor a plug-in's
    // view (a sidebar list runs to its bottom) reaches under it.
    void versionLabelCoversNoView()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        QVERIFY(click(child("KLV5200_PLUS", "configureButton")));
        QTRY_VERIFY(item("placeholderView"));
        QQuickItem* label = item("versionLabel");
        QVERIFY(label->isVisible());
        const auto sceneRect
            = [](QQuickItem* shown) { return shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())); };
        const QRectF version = sceneRect(label);
        QVERIFY(QRectF(0, 0, mWindow->width(), mWindow->height()).contains(version));
        for (const char* name : { "pluginArea", "placeholderView", "startPage" }) {
            const QRectF view = sceneRect(item(name));
            QVERIFY2(view.height() > mWindow->height() / 2, name);
            QVERIFY2(!view.intersects(version), name);
        }
    }

    // The status box slides in at the bottom of the window. While it is shown the start page ends above it, and an
    // open product's start options stay in view above it.
    void startPageScrollsOutFromUnderTheStatusBox()
    {
        mWindow->resize(1400, 520);
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        emit mPelto->newStatusMessage("Searching");
        QTest::qWait(sizes().value("slow").toInt() + sizes().value("half").toInt() + 100);
        QQuickItem* panel = item("statusBoxPanel");
        QVERIFY(item("statusBox")->property("isShown").toBool());
        QQuickItem* page = item("startPage");
        QVERIFY(page->mapToScene(QPointF(0, page->height())).y() <= panel->mapToScene(QPointF(0, 0)).y() + 1);
        QQuickItem* product = item("KLV5200_PLUS");
        const qreal productBottom = product->mapToScene(QPointF(0, product->height())).y();
        const qreal panelTop = panel->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(productBottom <= panelTop, qPrintable(QStringLiteral("%1 below %2").arg(productBottom).arg(panelTop)));
    }

    void virtualDeviceOfTheFullProduct()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        QObject* plugin = mPelto->plugin();
        mPelto->events.clear();
        QVERIFY(click(child("KLV5200_PLUS", "virtualDeviceButton")));
        QCOMPARE(mPelto->eventTexts(), QStringList({ "USER_PRESSED_START_PLUGIN [VirtualDevice]" }));
        QTRY_VERIFY(item("placeholderView"));
        QVERIFY(item("placeholderView")->property("isVirtualDevice").toBool());
        // A virtual KLV5200 view starts its virtual unit at once.
        auto* placeholder = qobject_cast<PlaceholderConfigurator*>(plugin);
        QVERIFY(placeholder);
        QVERIFY(placeholder->calls().contains("initializeVirtualDevice()"));
        QVERIFY(std::any_of(placeholder->calls().cbegin(), placeholder->calls().cend(),
            [](const QString& c) { return c.startsWith("uiEventHappened(32,"); }));
        QVERIFY(!item("loadingScreen")->isVisible());
    }

    // A message slides the status box in just as the user clicks "Virtual device": the page makes room for the box
    // but keeps the button where it was pressed until the release, so the click starts the virtual installation.
    // Once released, the page brings the product's start options out from under the box as before.
    void statusBoxSlidingInKeepsTheClickedButtonInPlace()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        QQuickItem* button = child("KLV5200_PLUS", "virtualDeviceButton");
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        // The opening's own messages have gone out of view.
        QObject* statusBox = object("statusBox");
        QTRY_VERIFY_WITH_TIMEOUT(!statusBox->property("isShown").toBool(), 10000);
        QQuickItem* panel = item("statusBoxPanel");
        QTRY_COMPARE(panel->y(), statusBox->property("height").toReal());
        // A window just high enough to show the product's start options whole, as long as no message is shown.
        QQuickItem* product = item("KLV5200_PLUS");
        const qreal productEnd = product->mapToScene(QPointF(0, product->height())).y();
        const qreal boxHeight = statusBox->property("boxHeight").toReal();
        mWindow->resize(1400, int(productEnd + item("footer")->height() + boxHeight / 2));
        QTest::qWait(sizes().value("slow").toInt() + 100);
        QVERIFY(!statusBox->property("isShown").toBool());

        mPelto->events.clear();
        emit mPelto->newStatusMessage("Searching");
        const QPoint aim = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mousePress(mWindow, Qt::LeftButton, Qt::NoModifier, aim);
        // The box slides in while the button is held down, over the end of the start options.
        QTest::qWait(sizes().value("slow").toInt() + 100);
        QVERIFY(statusBox->property("isShown").toBool());
        const QPointF heldAt = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QVERIFY2((heldAt - QPointF(aim)).manhattanLength() < 2,
            qPrintable(
                QStringLiteral("the button moved from %1 to %2 under the pointer").arg(aim.y()).arg(heldAt.y())));
        QTest::mouseRelease(mWindow, Qt::LeftButton, Qt::NoModifier, aim);
        QCoreApplication::processEvents();
        QCOMPARE(mPelto->eventTexts(), QStringList({ "USER_PRESSED_START_PLUGIN [VirtualDevice]" }));
        QTRY_VERIFY(item("placeholderView"));
        QVERIFY(item("placeholderView")->property("isVirtualDevice").toBool());
    }

    // Released anywhere else, the held page catches up: the start options come out from under the status box.
    void startPageHeldWhileTheStatusBoxSlidesInScrollsOnRelease()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        QObject* statusBox = object("statusBox");
        QTRY_VERIFY_WITH_TIMEOUT(!statusBox->property("isShown").toBool(), 10000);
        QQuickItem* panel = item("statusBoxPanel");
        QTRY_COMPARE(panel->y(), statusBox->property("height").toReal());
        QQuickItem* product = item("KLV5200_PLUS");
        const auto productEnd = [product] { return product->mapToScene(QPointF(0, product->height())).y(); };
        const qreal boxHeight = statusBox->property("boxHeight").toReal();
        mWindow->resize(1400, int(productEnd() + item("footer")->height() + boxHeight / 2));
        QTest::qWait(sizes().value("slow").toInt() + 100);

        QQuickItem* title = item("startTitle");
        const QPoint aim = title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
        emit mPelto->newStatusMessage("Searching");
        QTest::mousePress(mWindow, Qt::LeftButton, Qt::NoModifier, aim);
        QTest::qWait(sizes().value("slow").toInt() + 100);
        QTest::mouseRelease(mWindow, Qt::LeftButton, Qt::NoModifier, aim);
        const auto panelTop = [panel] { return panel->mapToScene(QPointF(0, 0)).y(); };
        QTRY_VERIFY2(productEnd() <= panelTop(),
            qPrintable(QStringLiteral("the options end at %1 below the box at %2").arg(productEnd()).arg(panelTop())));
        QVERIFY(statusBox->property("isShown").toBool());
    }

    void acceptedFileDialogTellsThePlugin_data()
    {
        QTest::addColumn<QVariantMap>("request");
        QTest::addColumn<QString>("call");
        QTest::newRow("save") << QVariantMap { { "isSaving", true }, { "isWithLoading", true } }
                              << "uiEventHappened(50,[file:///tmp/a.Q7,true])";
        QTest::newRow("load") << QVariantMap { { "isSaving", false }, { "canId", 3 } }
                              << "uiEventHappened(52,[file:///tmp/a.Q7,3,true])";
        QTest::newRow("folder") << QVariantMap { { "isFolder", true }, { "folderEvent", 58 } }
                                << "uiEventHappened(58,[file:///tmp/a.Q7])";
    }

    void acceptedFileDialogTellsThePlugin()
    {
        QFETCH(QVariantMap, request);
        QFETCH(QString, call);
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        auto* placeholder = qobject_cast<PlaceholderConfigurator*>(mPelto->plugin());
        QVERIFY(placeholder);
        mWindow->setProperty("fileDialogRequest", request);
        QVERIFY(QMetaObject::invokeMethod(mWindow, "fileDialogAccepted", Q_ARG(QVariant, "file:///tmp/a.Q7")));
        QCOMPARE(placeholder->calls().last(), call);
        QCOMPARE(mWindow->property("filePath").toString(), QStringLiteral("file:///tmp/a.Q7"));
    }

    // A file dialog closed without a file is announced, so a view waiting for its file stops waiting.
    void rejectedFileDialogIsAnnounced()
    {
        QSignalSpy rejected(mWindow, SIGNAL(fileDialogRejected()));
        auto* loader = mWindow->findChild<QObject*>("fileDialogLoader");
        QVERIFY(loader);
        // The dialog itself is not shown: the offscreen platform has no file dialog to close.
        loader->setProperty("active", true);
        auto* dialog = loader->property("item").value<QObject*>();
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "rejected"));
        QCOMPARE(rejected.size(), 1);
    }

    // Each file dialog starts without a name left in an earlier one: a backup saved as "backup1" (the program adds
    // ".Q7") must not leave "backup1" in the restore dialog, whose Open refuses a name no file has, and the backup
    // picked there must not stand in "Save to file", where Enter would overwrite it.
    void fileDialogsStartWithoutAnEarlierName()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        QTemporaryDir dir;
        const QString folder = QUrl::fromLocalFile(dir.path()).toString();
        // The window's dialog as the start page's backup buttons and the control panel open it.
        const auto open = [this, &folder](bool isSaving) -> QFileDialog* {
            if (!QMetaObject::invokeMethod(mWindow, "openFileDialog", Q_ARG(QVariant, 0), Q_ARG(QVariant, isSaving),
                    Q_ARG(QVariant, isSaving), Q_ARG(QVariant, QStringList { QStringLiteral("Q7 (*.Q7)") }),
                    Q_ARG(QVariant, false), Q_ARG(QVariant, 0), Q_ARG(QVariant, false), Q_ARG(QVariant, folder))) {
                return nullptr;
            }
            QFileDialog* shown = nullptr;
            // A dialog that never shows leaves `shown` empty, which the caller checks.
            (void)QTest::qWaitFor([&shown] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                        shown = dialog;
                    }
                }
                return shown != nullptr;
            });
            return shown;
        };
        const auto typedName = [](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            return name ? name->text() : QStringLiteral("<no name field>");
        };

        QFileDialog* create = open(true);
        QVERIFY(create);
        QCOMPARE(create->acceptMode(), QFileDialog::AcceptSave);
        create->selectFile(QStringLiteral("backup1"));
        QVERIFY(QMetaObject::invokeMethod(create, "accept"));
        QTRY_VERIFY(!create->isVisible());
        // The backup the program then writes.
        QFile backup(dir.filePath(QStringLiteral("backup1.Q7")));
        QVERIFY(backup.open(QIODevice::WriteOnly));
        backup.close();

        QFileDialog* restore = open(false);
        QVERIFY(restore);
        QCOMPARE(restore->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(typedName(restore), QString());
        restore->selectFile(dir.filePath(QStringLiteral("backup1.Q7")));
        QVERIFY(QMetaObject::invokeMethod(restore, "accept"));
        QTRY_VERIFY(!restore->isVisible());

        QFileDialog* saveToFile = open(true);
        QVERIFY(saveToFile);
        QCOMPARE(typedName(saveToFile), QString());
        QCOMPARE(saveToFile->directoryUrl(), QUrl(folder));
        saveToFile->reject();
        QTRY_VERIFY(!saveToFile->isVisible());
        // The offscreen platform's note on each dialog window it shows, not the window's.
        gWarnings.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    }

    // A file dialog opens in the folder it is given from its first use on, and a name typed without its extension
    // is asked about as the file that will be written: "site" when "site.Q7" is there.
    void saveDialogOpensInItsFolderAndAsksAboutTheFileWritten_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("existing");
        QTest::newRow("configuration") << "Q7 (*.Q7)"
                                       << "site.Q7";
        QTest::newRow("report") << "PDF (*.pdf)"
                                << "site.pdf";
        QTest::newRow("event log") << "TXT (*.txt)"
                                   << "site.txt";
    }

    void saveDialogOpensInItsFolderAndAsksAboutTheFileWritten()
    {
        QFETCH(QString, filter);
        QFETCH(QString, existing);
        QTemporaryDir dir;
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString folder = QUrl::fromLocalFile(dir.path()).toString();
        QVERIFY(QMetaObject::invokeMethod(mWindow, "openFileDialog", Q_ARG(QVariant, 0), Q_ARG(QVariant, true),
            Q_ARG(QVariant, false), Q_ARG(QVariant, QStringList { filter }), Q_ARG(QVariant, false), Q_ARG(QVariant, 0),
            Q_ARG(QVariant, false), Q_ARG(QVariant, folder)));
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY([&dialog] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<QFileDialog*>(widget); shown && shown->isVisible()) {
                    dialog = shown;
                }
            }
            return dialog != nullptr;
        }());
        QCOMPARE(dialog->directoryUrl(), QUrl(folder));

        // The question is modal: it is read and answered "No" from inside its own event loop.
        QStringList questions;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, [&questions] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    questions << box->text();
                    box->done(QMessageBox::No);
                }
            }
        });
        answer.start();
        dialog->selectFile(QStringLiteral("site"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        answer.stop();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().startsWith(existing + " "), qPrintable(questions.first()));
        // "No" keeps the dialog open for another name.
        QVERIFY(dialog->isVisible());
        dialog->reject();
        QTRY_VERIFY(!dialog->isVisible());
        gWarnings.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    }

    // The lost unit's dialog asks for a file as every caller that saves or opens one does, without the folder flag:
    // the window opens its file dialog for a file, not a folder.
    void fileDialogForAFileWithoutTheFolderFlag()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        // Called from QML as the dialog calls it, with four arguments.
        QQmlExpression call(
            qmlContext(mWindow), mWindow, QStringLiteral("showDialog(true, [\"Q7(*.Q7)\"], false, false)"));
        call.evaluate();
        QVERIFY2(!call.hasError(), qPrintable(call.error().toString()));
        QFileDialog* shown = nullptr;
        QVERIFY(QTest::qWaitFor([&shown] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    shown = dialog;
                }
            }
            return shown != nullptr;
        }));
        QCOMPARE(shown->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(shown->fileMode() != QFileDialog::Directory);
        QCOMPARE(mWindow->property("fileDialogRequest").toMap().value("isFolder").toBool(), false);
        shown->reject();
        QTRY_VERIFY(!shown->isVisible());
        gWarnings.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    }

    void pdfReportIsRequestedASecondLater()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        auto* placeholder = qobject_cast<PlaceholderConfigurator*>(mPelto->plugin());
        mWindow->setProperty("fileDialogRequest", QVariantMap { { "isPDF", true }, { "isSaving", true } });
        QVERIFY(QMetaObject::invokeMethod(mWindow, "fileDialogAccepted", Q_ARG(QVariant, "file:///tmp/r.pdf")));
        QVERIFY(!placeholder->calls().last().startsWith("uiEventHappened(48"));
        QTRY_COMPARE(placeholder->calls().last(), QStringLiteral("uiEventHappened(48,[file:///tmp/r.pdf,false])"));
    }

    void closingTheWindowSendsDeleteTempFilesThenQuit()
    {
        QSignalSpy quitSpy(mEngine.data(), &QQmlApplicationEngine::quit);
        QSignalSpy peltoQuit(mPelto.data(), &Pelto::quit);
        mWindow->close();
        QCOMPARE(mPelto->eventTexts(), QStringList({ "DELETE_TEMP_FILES", "USER_PRESSED_QUIT <object>" }));
        QCOMPARE(peltoQuit.size(), 1);
        QTRY_COMPARE(quitSpy.size(), 1);
        QVERIFY(!mWindow->isVisible());
    }

    void languageSwitchChangesTextsAndIsStored()
    {
        QQuickItem* title = item("startTitle");
        QCOMPARE(title->property("text").toString(), QStringLiteral("Choose a product"));
        QVERIFY(click(item("userSettingsButton")));
        QVERIFY(click(item("language_DE")));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Produkt auswählen"));
        QCOMPARE(QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
                     .value("translator/language")
                     .toString(),
            QStringLiteral("DE"));
        QCOMPARE(mEngine->rootContext()->contextProperty("language").toString(), QStringLiteral("DE"));
        QVERIFY(click(item("language_FR")));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Choisir un produit"));
    }

    void messagesAppendToAnOpenDialog()
    {
        emit mPelto->messageSend("first");
        emit mPelto->messageSend("second");
        QObject* dialog = object("messageDialog");
        QVERIFY(dialog->property("opened").toBool() || dialog->property("visible").toBool());
        QCOMPARE(dialog->property("text").toString(), QStringLiteral("first\n") + QString(30, '-') + "\nsecond");
    }

    // The group lists call pelto.showSplash around opening a box; the window's overlay follows.
    void peltoShowsAndHidesTheSplash()
    {
        QQuickItem* splash = item("loadingScreen");
        QVERIFY(!splash->isVisible());
        mPelto->showSplash(true);
        QVERIFY(splash->isVisible());
        QQuickItem* text = child("loadingScreen", "loadingScreenText");
        QVERIFY(text);
        QVERIFY(text->isVisible());
        QCOMPARE(text->property("text").toString(), QStringLiteral("Please wait …"));
        mPelto->showSplash(false);
        QVERIFY(!splash->isVisible());
    }

    void startOptionsForAnUnknownButtonChangeNothing()
    {
        emit mPelto->injectStartOptions("qrc:/Assets/Plugins/Placeholder/PlaceholderStartOptions.qml", "NOPE");
        for (const char* name : { "TQ5", "KLV5200_PLUS_VIEW", "KLV5200_PLUS", "KLV5200_PLUS_VKS" }) {
            QVERIFY(!item(name)->property("isBoxOpen").toBool());
            QVERIFY(item(name)->isEnabled());
        }
        QCOMPARE(mWindow->property("openedPlugin").toString(), QString());
    }

    // A view file that does not load is reported as a warning, so the tests that fail on warnings catch a broken path;
    // nothing is put in place.
    void viewFileThatDoesNotLoadIsWarnedAbout_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("what");
        QTest::newRow("navigation") << "addNavigation"
                                    << "navigation";
        QTest::newRow("control panel") << "addControlPanel"
                                       << "control panel";
        QTest::newRow("plug-in view") << "injectUiElement"
                                      << "plug-in view";
        QTest::newRow("start options") << "injectStartOptions"
                                       << "start options";
    }

    void viewFileThatDoesNotLoadIsWarnedAbout()
    {
        QFETCH(QString, function);
        QFETCH(QString, what);
        const QVariant missing = QStringLiteral("qrc:/Assets/Plugins/Missing/Missing.qml");
        const QByteArray name = function.toLatin1();
        QVariant result;
        bool called = false;
        if (function == QLatin1String("addNavigation")) {
            called = QMetaObject::invokeMethod(mWindow, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, missing));
        } else if (function == QLatin1String("addControlPanel")) {
            called = QMetaObject::invokeMethod(
                mWindow, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, missing), Q_ARG(QVariant, QVariant()));
        } else if (function == QLatin1String("injectUiElement")) {
            called = QMetaObject::invokeMethod(mWindow, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, missing),
                Q_ARG(QVariant, false), Q_ARG(QVariant, 0));
        } else {
            called = QMetaObject::invokeMethod(mWindow, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, missing),
                Q_ARG(QVariant, QStringLiteral("TQ5")));
        }
        QVERIFY(called);
        QVERIFY(result.isNull() || !result.value<QObject*>());
        const QStringList warnings = gWarnings;
        gWarnings.clear();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(what + " not loaded:"), qPrintable(warnings.first()));
        QCOMPARE(mWindow->property("selectedPlugin").value<QObject*>(), nullptr);
    }

    // The status box writes its dates the way the UI language does, in the user's time zone: at 02:30 UTC on
    // 17 December it is still 16 December five hours west of UTC.
    void statusBoxDatesFollowTheUiLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("German") << int(Translator::GERMAN) << "16.12.26 21:30";
        QTest::newRow("Russian") << int(Translator::RUSSIAN) << "16.12.2026 21:30";
        QTest::newRow("Polish") << int(Translator::POLISH) << "16.12.2026 21:30";
        QTest::newRow("French") << int(Translator::FRENCH) << "16/12/2026 21:30";
        QTest::newRow("English") << int(Translator::ENGLISH) << "16/12/2026 21:30";
    }

    void statusBoxDatesFollowTheUiLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, stamp);
        const QByteArray zone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "EST5");
        tzset();
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 17), QTime(2, 30), Qt::UTC); });
        mTranslator->setCurrentLanguage(static_cast<Translator::Type>(language));
        emit mPelto->newStatusMessage("Saving");
        Clock::setSource({});
        if (hadZone) {
            qputenv("TZ", zone);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        auto* lines = item("statusBox")->property("lines").value<QObject*>();
        QVERIFY(lines);
        QJSValue last;
        QVERIFY(QMetaObject::invokeMethod(
            lines, "get", Q_RETURN_ARG(QJSValue, last), Q_ARG(int, lines->property("count").toInt() - 1)));
        const QString line = last.property("line").toString();
        QVERIFY2(line.startsWith(stamp + " "), qPrintable(line));
        QVERIFY2(line.endsWith(" Saving"), qPrintable(line));
    }

    void statusBoxJoinsAtSignLines()
    {
        emit mPelto->newStatusMessage("Saving");
        emit mPelto->newStatusMessage("@ .");
        emit mPelto->newStatusMessage("Done");
        QObject* box = item("statusBox");
        QVERIFY(box->property("isShown").toBool());
        auto* lines = box->property("lines").value<QObject*>();
        QVERIFY(lines);
        QCOMPARE(lines->property("count").toInt(), 2);
        QCOMPARE(item("statusBoxList")->property("count").toInt(), 2);
        QJSValue first;
        QVERIFY(QMetaObject::invokeMethod(lines, "get", Q_RETURN_ARG(QJSValue, first), Q_ARG(int, 0)));
        const QString line = first.property("line").toString();
        QVERIFY2(line.endsWith(" Saving ."), qPrintable(line));
        QVERIFY2(!line.startsWith("Saving"), qPrintable(line)); // begins with the date and time
    }

    void updateDialogShowsServerTextAsPlainText()
    {
        emit mPelto->showNewVersionAvailable("1.7.0", "<b>bold</b> & more");
        QObject* dialog = object("updateDialog");
        QVERIFY(dialog->property("visible").toBool());
        QQuickItem* changeLog = item("updateChangeLog");
        QCOMPARE(changeLog->property("text").toString(), QStringLiteral("<b>bold</b> & more"));
        QCOMPARE(changeLog->property("textFormat").toInt(), 0); // Text.PlainText
        QVERIFY(click(item("updateDownloadButton")));
        QCOMPARE(mPelto->eventTexts(), QStringList({ "USER_PRESSED_DOWNLOAD_UPDATE <object>" }));

        emit mPelto->showError(UpdateManager::ARCHIVE_LOST);
        QCOMPARE(item("updateErrorText")->property("text").toString(),
            QStringLiteral("The update is incomplete or damaged and will not be installed."));
    }

private:
    // Searches the object tree and the item tree (popups show their content in the window's overlay).
    static QObject* findByName(QObject* root, const QString& name)
    {
        QList<QObject*> queue { root };
        QSet<QObject*> seen;
        while (!queue.isEmpty()) {
            QObject* current = queue.takeFirst();
            if (!current || seen.contains(current)) {
                continue;
            }
            seen.insert(current);
            if (current != root && current->objectName() == name) {
                return current;
            }
            queue.append(current->children());
            if (auto* quickItem = qobject_cast<QQuickItem*>(current)) {
                for (QQuickItem* childItem : quickItem->childItems()) {
                    queue.append(childItem);
                }
            }
            if (auto* content = current->property("contentItem").value<QQuickItem*>()) {
                queue.append(content);
            }
        }
        return nullptr;
    }

    QObject* object(const QString& name) const
    {
        if (QObject* found = findByName(mWindow, name)) {
            return found;
        }
        return findByName(mWindow->contentItem(), name);
    }

    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(object(name)); }

    QQuickItem* child(const QString& parentName, const QString& name) const
    {
        QObject* parent = object(parentName);
        return parent ? qobject_cast<QQuickItem*>(findByName(parent, name)) : nullptr;
    }

    QQmlPropertyMap& sizes() const { return *mTheme->sizes(); }

    // Whether the named part of a pop-up lies whole on the pop-up's frame, once the pop-up has settled.
    bool insideFrame(const QString& popupName, const QString& partName)
    {
        QObject* popup = object(popupName);
        QQuickItem* part = child(popupName, partName);
        if (!popup || !part) {
            return false;
        }
        QTest::qWait(sizes().value("half").toInt() + 100);
        auto* frame = popup->property("background").value<QQuickItem*>();
        if (!frame) {
            return false;
        }
        const QRectF frameRect = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        const QRectF partRect = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
        if (!frameRect.contains(partRect)) {
            qWarning() << partName << partRect << "outside the frame" << frameRect;
            return false;
        }
        return true;
    }

    bool click(QQuickItem* target)
    {
        if (!target || !target->isVisible() || !target->isEnabled()) {
            qWarning() << "cannot click" << (target ? target->objectName() : QStringLiteral("(missing)"));
            return false;
        }
        // Let folding and sliding animations finish: a clipped item takes no clicks.
        QTest::qWait(sizes().value("half").toInt() + 100);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(mWindow, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
        return true;
    }

    QScopedPointer<QQmlApplicationEngine> mEngine;
    QScopedPointer<Theme> mTheme;
    QScopedPointer<RecordingPelto> mPelto;
    QScopedPointer<Translator> mTranslator;
    QScopedPointer<TvColors> mColors;
    QQuickWindow* mWindow = nullptr;
};

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
