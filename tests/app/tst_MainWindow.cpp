// The main window around the products: their buttons and start pages, opening, folding and leaving a plug-in, and
// a start page that stays where the user clicks while the status box slides in.
#include "MainWindowRig.h"
#include "PlaceholderPaths.h"

#include <QDir>

class TestMainWindow : public MainWindowRig
{
    Q_OBJECT

private slots:
    void loadsWithoutWarningsWhilePluginIsNull()
    {
        QVERIFY(warningsOfRun().isEmpty());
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
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), QmlViewRig::animationWaitMs);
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
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), QmlViewRig::animationWaitMs);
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
        QTRY_VERIFY_WITH_TIMEOUT(notice->property("opened").toBool(), QmlViewRig::animationWaitMs);
        const QString shots = qEnvironmentVariable("PELTO_SCREENSHOTS");
        if (!shots.isEmpty()) {
            // For a developer who looks at the notice: the window once the notice has finished opening.
            QTest::qWait(400);
            QSharedPointer<QQuickItemGrabResult> grab = mWindow->contentItem()->grabToImage();
            QVERIFY(grab);
            QSignalSpy grabbed(grab.data(), &QQuickItemGrabResult::ready);
            QVERIFY(grabbed.wait(5000));
            QVERIFY(QDir().mkpath(shots) && grab->image().save(shots + QStringLiteral("/main-bootloader-notice.png")));
        }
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
        QTRY_VERIFY_WITH_TIMEOUT(object("warningDialog") && object("warningDialog")->property("opened").toBool(),
            QmlViewRig::animationWaitMs);
        QVERIFY(click(child("warningDialog", "popUpOkButton")));
        QVERIFY(!startOptions->isEnabled());

        emit mPelto->firmwareUpdateNotSupported();
        QTRY_VERIFY(startOptions->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(object("messageDialog") && object("messageDialog")->property("opened").toBool(),
            QmlViewRig::animationWaitMs);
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

    // A product's start options longer than the page, scrolled to the middle: a box opened there makes them longer
    // still, and the page stays where the user opened it instead of going back to the top of the start options.
    void startPageStaysAtABoxOpenedFurtherDown()
    {
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        mWindow->resize(1366, 420);
        QQuickItem* page = item("startPage");
        QQuickItem* product = item("KLV5200_PLUS");
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = child("KLV5200_PLUS", "configureButton")));
        QQuickItem* options = button;
        while (options->parentItem() && options->parentItem()->objectName() != QLatin1String("startOptionsLoader")) {
            options = options->parentItem();
        }
        QVERIFY(options->parentItem());
        // Long start options, so that the page scrolls within them.
        options->setProperty("implicitHeight", page->height() * 2);
        QTest::qWait(sizes().value("slow").toInt() + 100);
        auto* content = page->property("contentItem").value<QQuickItem*>();
        const qreal top = product->mapToItem(content, QPointF(0, 0)).y();
        const qreal scrolled = top + page->height() / 2;
        QVERIFY(scrolled + page->height() < page->property("contentHeight").toReal());
        page->setProperty("contentY", scrolled);
        // A box in the middle of the start options opens: they grow below the place in view.
        options->setProperty("implicitHeight", options->property("implicitHeight").toReal() + page->height() / 2);
        QTest::qWait(sizes().value("slow").toInt() + 100);
        const qreal now = page->property("contentY").toReal();
        QVERIFY2(qAbs(now - scrolled) < 1, qPrintable(QStringLiteral("moved from %1 to %2").arg(scrolled).arg(now)));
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

    // A plug-in view that does not load ends the start it belonged to: the warning names it, the loading screen
    // shown for a virtual unit goes, and the start page stays usable, also for a start on a real unit after it.
    void pluginViewThatDoesNotLoad_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("virtual device") << "virtualDeviceButton";
        QTest::newRow("configure") << "configureButton";
    }

    void pluginViewThatDoesNotLoad()
    {
        QFETCH(QString, button);
        QVERIFY(click(child("KLV5200_PLUS", "foldingBoxHeader")));
        auto* placeholder = qobject_cast<PlaceholderConfigurator*>(mPelto->plugin());
        QVERIFY(placeholder);
        placeholder->setViewPath(QStringLiteral("qrc:/Assets/Plugins/Missing/Missing.qml"));
        QTRY_VERIFY(child("KLV5200_PLUS", button));
        QVERIFY(click(child("KLV5200_PLUS", button)));
        // The view arrives through a queued relay; its warning says it has been tried.
        const auto notLoaded = [] {
            for (const QString& warning : warningsOfRun()) {
                if (warning.contains(QLatin1String("plug-in view not loaded:"))) {
                    return warning;
                }
            }
            return QString();
        };
        QTRY_VERIFY(!notLoaded().isEmpty());
        warningsOfRun().removeAll(notLoaded());
        QVERIFY(!item("loadingScreen")->isVisible());
        QVERIFY(item("startPage")->isVisible());
        QVERIFY(!item("placeholderView"));
        QVERIFY(!mWindow->property("isVirtualDevice").toBool());

        // The view is there again: a start on a real unit shows it as a real unit's.
        placeholder->setViewPath(PlaceholderPaths::view);
        QVERIFY(click(child("KLV5200_PLUS", "configureButton")));
        QTRY_VERIFY(item("placeholderView"));
        QVERIFY(!item("placeholderView")->property("isVirtualDevice").toBool());
        QVERIFY(!mWindow->property("isVirtualDevice").toBool());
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

    // Whatever holds the page, a mouse button or a finger (also one that moves a little as fingers do), the title
    // stays where it was pressed while the status box slides in; released or cancelled, the page catches up.
    void startPageStaysUnderAHeldPointer_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("end");
        QTest::newRow("mouse, released") << "mouse"
                                         << "release";
        QTest::newRow("finger, released") << "finger"
                                          << "release";
        QTest::newRow("moving finger, released") << "moving finger"
                                                 << "release";
        QTest::newRow("finger, touch cancelled") << "finger"
                                                 << "cancel";
        QTest::newRow("moving finger, touch cancelled") << "moving finger"
                                                        << "cancel";
    }

    void startPageStaysUnderAHeldPointer()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, end);
        static QTouchDevice* const touchScreen = QTest::createTouchDevice();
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
        const auto titleAt = [title] { return title->mapToScene(QPointF(title->width() / 2, title->height() / 2)); };
        const QPoint aim = titleAt().toPoint();
        emit mPelto->newStatusMessage("Searching");
        if (pointer == QLatin1String("mouse")) {
            QTest::mousePress(mWindow, Qt::LeftButton, Qt::NoModifier, aim);
        } else {
            QTest::touchEvent(mWindow, touchScreen).press(0, aim, mWindow);
        }
        // A finger on a screen never lies quite still: it moves by a few pixels while the box slides in.
        const int slow = sizes().value("slow").toInt();
        for (int step = 1; step <= 4; ++step) {
            QTest::qWait(slow / 4 + 25);
            if (pointer == QLatin1String("moving finger")) {
                QTest::touchEvent(mWindow, touchScreen).move(0, aim + QPoint(step % 2 ? 2 : 0, 1), mWindow);
            }
        }
        QVERIFY(statusBox->property("isShown").toBool());
        QVERIFY2((titleAt() - QPointF(aim)).manhattanLength() < 2,
            qPrintable(
                QStringLiteral("the page moved from %1 to %2 under the held pointer").arg(aim.y()).arg(titleAt().y())));
        if (pointer == QLatin1String("mouse")) {
            QTest::mouseRelease(mWindow, Qt::LeftButton, Qt::NoModifier, aim);
        } else if (end == QLatin1String("release")) {
            QTest::touchEvent(mWindow, touchScreen).release(0, aim, mWindow);
        } else {
            // The system takes the touch away (a gesture of its own, a window that came up).
            QTouchEvent cancel(QEvent::TouchCancel, touchScreen);
            QCoreApplication::sendEvent(mWindow, &cancel);
        }
        const auto panelTop = [panel] { return panel->mapToScene(QPointF(0, 0)).y(); };
        QTRY_VERIFY2(productEnd() <= panelTop(),
            qPrintable(QStringLiteral("the options end at %1 below the box at %2").arg(productEnd()).arg(panelTop())));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
