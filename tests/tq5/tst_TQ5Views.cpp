/*
 * Loads the TQ5 QML views one by one into a QmlViewRig and checks what they show against a
 * TQ5Configurator and its model. Tests change the model, emit a plug-in signal or click an item,
 * then read QML properties or the configuration back. Most run on a SimTQ5HidApi to which they add
 * no device; the last two search for the one in TQ5TestRig first. What must follow at once is
 * checked with QVERIFY or QCOMPARE, what needs the event loop with the QTRY forms. Each test ends
 * by requiring that the rig collected no QML warning.
 */
#include "QmlViewRig.h"
#include "SimTQ5.h"
#include "SimTQ5HidApi.h"
#include "TQ5TestRig.h"
#include "app/Translator.h"
#include "tq5/TQ5Configurator.h"
#include "tq5/TQ5CoreViewModel.h"
#include "tq5/TQ5Model.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ends with a slash because the tests append a bare file name to it.
const QString folder = QStringLiteral("qrc:/Assets/Plugins/TQ5/");

// A missing item counts as hidden, so a negated check also passes when nothing has that name,
// while a positive one proves that the item exists. isVisible() is false as well when a parent is
// hidden.
bool isShown(QQuickItem* item)
{
    return item && item->isVisible();
}

// For names that several items share, such as the text and buttons of the pop-ups: the first
// visible one is taken. Null means that none is visible yet, which lets a QTRY_VERIFY call this
// again until a dialog opens.
QQuickItem* shownItem(const QmlViewRig& rig, const QString& objectName)
{
    for (QQuickItem* item : rig.findAll(objectName)) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

// The TQ5 views offscreen: each loads without a QML warning, with no plug-in and with the TQ5 controller, and
// shows or hides its parts by mode as the user expects.
class tst_TQ5Views : public QObject
{
    Q_OBJECT

private slots:
    // The sleeper source is shared by the whole process, so it is set once before the first test
    // and emptied after the last.
    void initTestCase() { TQ5TestRig::installFastSleeper(); }
    void cleanupTestCase() { Sleeper::setSource({}); }

    void loadsWithoutPlugin_data();
    void loadsWithoutPlugin();
    // Both load tests use the same rows, so a view added to the list is tested with and without
    // the plug-in.
    void loadsWithTheController_data() { loadsWithoutPlugin_data(); }
    void loadsWithTheController();
    void virtualModeHidesTheDeviceControls_data();
    void virtualModeHidesTheDeviceControls();
    void intelligentModeShowsTheSwitcherTab();
    void stopTimeToggleSetsOneSecond();
    void switcherRowsWriteTheirInputs();
    void startOptionsAskBeforeAFactoryReset();
    void startOptionsShowABackupBeforeItIsSent();
    void backupQuestionIsReadableInTheProductButton_data();
    void backupQuestionIsReadableInTheProductButton();
    void refreshUpdatesOnlyTheStatus();
};

void tst_TQ5Views::loadsWithoutPlugin_data()
{
    // The column name has to match the variable in QFETCH. Each row is named after its file, so a
    // failure tells which view it was.
    QTest::addColumn<QString>("file");
    for (const char* file : { "StartOptions.qml", "ConfiguratorView.qml", "TQ5Header.qml", "TQ5Navigation.qml",
             "ControlPanel.qml", "TQ5Config.qml", "TQ5Control.qml", "TQ5Switcher.qml", "TQ5Status.qml" }) {
        QTest::newRow(file) << QString::fromLatin1(file);
    }
}

void tst_TQ5Views::loadsWithoutPlugin()
{
    QFETCH(QString, file);
    QmlViewRig rig;
    QVERIFY2(rig.load(folder + file), qPrintable(rig.warnings().join('\n')));
    // Checked apart from the load, because a view can load and still have logged a warning, for
    // example from a binding.
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::loadsWithTheController()
{
    QFETCH(QString, file);
    // Declared before the rig and therefore destroyed after it: the views go while the plug-in
    // they are bound to still exists. The other tests with a plug-in keep this order too.
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    QmlViewRig rig(&plugin);
    QQuickItem* view = rig.load(folder + file);
    QVERIFY2(view, qPrintable(rig.warnings().join('\n')));
    // A configuration arriving from the device or a file reloads every view.
    plugin.getModel()->setDefaults();
    // Runs the event loop so that queued updates from the reload can still raise their warnings
    // before the check below.
    QTest::qWait(50);
    // The picture is named after the view: TQ5Status.qml gives tq5-TQ5Status.
    QVERIFY(rig.screenshotIfAsked(QStringLiteral("tq5-") + QFileInfo(file).baseName()));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::virtualModeHidesTheDeviceControls_data()
{
    QTest::addColumn<bool>("isVirtual");
    QTest::newRow("device") << false;
    QTest::newRow("virtual") << true;
}

void tst_TQ5Views::virtualModeHidesTheDeviceControls()
{
    QFETCH(bool, isVirtual);
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    // Set before the view loads, so both rows look at the view in intelligent mode.
    plugin.getCoreViewModel()->setIntelligentMode(true);
    QmlViewRig rig(&plugin);
    QQuickItem* view = rig.load(folder + "ConfiguratorView.qml", { { "isVirtualDevice", isVirtual } });
    QVERIFY(view);
    QCOMPARE(isShown(rig.find("tq5StatusBox")), !isVirtual);
    QCOMPARE(isShown(rig.find("firmwareFlashButton")), !isVirtual);
    QCOMPARE(isShown(rig.find("syncDrivesButton")), !isVirtual);
    // The configuration part has to show in both rows. Of the six drive line boxes only the
    // presence is asked, not whether they are visible.
    QVERIFY(isShown(rig.find("tq5ConfigBox")));
    for (int line = 1; line <= 6; ++line) {
        QVERIFY(rig.find(QStringLiteral("drivelineBox%1").arg(line)));
    }

    // The control panel shows its actions as pictures (the control unit for the device, the TQ5 file for a file)
    // and hides its device buttons on a virtual device.
    QQuickItem* panel = rig.load(folder + "ControlPanel.qml", { { "view", QVariant::fromValue<QObject*>(view) } });
    QVERIFY(panel);
    const QList<QPair<QString, QString>> pictures {
        { "saveToUnitIconButton", "qrc:/Images/icons/button/save/control_unit.png" },
        { "loadFromUnitIconButton", "qrc:/Images/icons/button/load/control_unit.png" },
        { "saveToFileIconButton", "qrc:/Images/icons/file/TQ5/blue.png" },
        { "reportIconButton", "qrc:/Images/icons/file/PDF/blue.png" },
    };
    for (const auto& [name, source] : pictures) {
        QQuickItem* button = rig.find(name, panel);
        QVERIFY2(button, qPrintable(name));
        // On the device all four buttons are expected. On a virtual device saveToUnitIconButton
        // and loadFromUnitIconButton, with "Unit" in their names, must be hidden, and
        // saveToFileIconButton must still show.
        QCOMPARE(isShown(button), !(isVirtual && name.contains("Unit")));
        QCOMPARE(button->property("source").toUrl(), QUrl(source));
        // A correct address does not prove that the picture exists, so the image inside the button
        // is asked for its status, also where the button is hidden.
        auto* image = button->property("contentItem").value<QQuickItem*>();
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready: the picture is there
    }
    // These text buttons may be hidden or absent; either passes, in both rows.
    for (const char* text : { "saveToUnitButton", "loadFromUnitButton", "saveToFileButton", "sdCardButton" }) {
        QVERIFY2(!isShown(rig.find(text, panel)), text);
    }
    QVERIFY(!isShown(rig.find("sdCardIconButton", panel)));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::intelligentModeShowsTheSwitcherTab()
{
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    // The pointer is taken once and read again after the mode changes, so the test relies on the
    // model changing this configuration in place.
    TQ5Configuration* configuration = plugin.getModel()->configuration();
    // Gives switcher 3 a drive line to lose: without a set bit the count of zero at the end would
    // prove nothing.
    configuration->switchers[3].bits.setBit(2);
    configuration->switchers[3].percent = 40;
    QmlViewRig rig(&plugin);
    QQuickItem* navigation = rig.load(folder + "TQ5Navigation.qml");
    QVERIFY(navigation);
    QQuickItem* tab = rig.find("switcherTab");
    QVERIFY(tab);
    QVERIFY(!isShown(tab));

    plugin.getCoreViewModel()->setIntelligentMode(true);
    QTRY_VERIFY(isShown(tab));
    // The tab has to end inside the navigation's height, or the click could miss the visible part.
    // It is polled because the layout settles after the tab appears.
    QTRY_VERIFY(tab->y() + tab->height() <= navigation->height());
    QVERIFY(rig.click(tab));
    QCOMPARE(navigation->property("state").toString(), QStringLiteral("switcher"));
    // Leaving intelligent mode while the tab is chosen returns to the general settings.
    plugin.getCoreViewModel()->setIntelligentMode(false);
    // The state must change within the call, so it is compared without waiting; only the hiding of
    // the tab is given time.
    QCOMPARE(navigation->property("state").toString(), QStringLiteral("main"));
    QTRY_VERIFY(!isShown(tab));
    // The tab is chosen a second time so that the state is "switcher" when showMain is emitted.
    // From "main" the last comparison would pass even if the signal did nothing.
    plugin.getCoreViewModel()->setIntelligentMode(true);
    QTRY_VERIFY(isShown(tab));
    QTRY_VERIFY(tab->y() + tab->height() <= navigation->height());
    QVERIFY(rig.click(tab));
    QCOMPARE(navigation->property("state").toString(), QStringLiteral("switcher"));
    emit plugin.showMain();
    QCOMPARE(navigation->property("state").toString(), QStringLiteral("main"));

    // The drive lines in intelligent mode: no stop time and no off time.
    QQuickItem* control = rig.load(folder + "TQ5Control.qml", { { "width", 600 } });
    QVERIFY(control);
    QVERIFY(QMetaObject::invokeMethod(rig.find("drivelineBox1", control), "open"));
    // Waiting for a part that shows in this mode proves the box is open. On a closed box the two
    // checks for hidden parts would pass for the wrong reason.
    QTRY_VERIFY(isShown(rig.find("autoCloseToggle", control)));
    QVERIFY(!isShown(rig.find("stopTimeToggle", control)));
    QVERIFY(!isShown(rig.find("offTimeSpin", control)));
    QVERIFY(isShown(rig.find("autoCloseToggle", control)));
    QVERIFY(rig.screenshotIfAsked("tq5-intelligent-control"));

    // Back to standard mode: the tab goes and every switch input loses its drive lines.
    QQuickItem* mode = rig.find("operatingModeToggle", control);
    QVERIFY(mode);
    // Calls selected with 0 directly instead of clicking; the next check shows that 0 means
    // standard mode.
    QVERIFY(QMetaObject::invokeMethod(mode, "selected", Q_ARG(int, 0)));
    QVERIFY(!plugin.getCoreViewModel()->intelligentMode());
    QCOMPARE(configuration->switchers[3].bits.count(true), 0);
    QVERIFY(isShown(rig.find("stopTimeToggle", control)));
    QVERIFY(isShown(rig.find("offTimeSpin", control)));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::stopTimeToggleSetsOneSecond()
{
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    TQ5Configuration* configuration = plugin.getModel()->configuration();
    // The model stores a hundred times what the spin box shows: 2500 appears as 25, and the toggle
    // writes 100, which appears as 1. Zero means no stop time and an unchecked toggle. Both values
    // are set before the view loads, so the boxes start from them.
    configuration->controls[0].drivelineStopTime = 0;
    configuration->controls[1].drivelineStopTime = 2500;
    QmlViewRig rig(&plugin);
    QQuickItem* control = rig.load(folder + "TQ5Control.qml", { { "width", 600 } });
    QVERIFY(control);
    // Each drive line box has its own stopTimeToggle and stopTimeSpin, so the searches below start
    // at one box.
    QQuickItem* first = rig.find("drivelineBox1", control);
    QQuickItem* second = rig.find("drivelineBox2", control);
    QVERIFY(first && second);
    QVERIFY(rig.click(rig.find("foldingBoxHeader", first)));
    QQuickItem* toggle = rig.find("stopTimeToggle", first);
    // Being visible is not enough for a click, which goes to a position: the toggle still moves
    // while the box opens.
    QTRY_VERIFY(isShown(toggle));
    QTest::qWait(1000); // the box's opening animation
    QVERIFY(!toggle->property("checked").toBool());
    QVERIFY(!isShown(rig.find("stopTimeSpin", first)));
    QVERIFY(rig.click(toggle));
    QCOMPARE(configuration->controls[0].drivelineStopTime, quint16(100));
    QVERIFY(isShown(rig.find("stopTimeSpin", first)));
    QCOMPARE(rig.find("stopTimeSpin", first)->property("value").toInt(), 1);
    QVERIFY(rig.screenshotIfAsked("tq5-driveline-stop-time"));
    // A second click at once would be a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    QVERIFY(rig.click(toggle));
    QCOMPARE(configuration->controls[0].drivelineStopTime, quint16(0));

    // A line with a stop time shows it, and a configuration loaded later replaces what the boxes show.
    QVERIFY(rig.find("stopTimeToggle", second)->property("checked").toBool());
    QCOMPARE(rig.find("stopTimeSpin", second)->property("value").toInt(), 25);
    plugin.getModel()->setDefaults();
    QTRY_VERIFY(!rig.find("stopTimeToggle", second)->property("checked").toBool());
    QCOMPARE(rig.find("stopTimeSpin", second)->property("value").toInt(), 0);
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::switcherRowsWriteTheirInputs()
{
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    plugin.getCoreViewModel()->setIntelligentMode(true);
    TQ5Configuration* configuration = plugin.getModel()->configuration();
    // Set before the view loads, so the row must pick it up. The number in the item's name is the
    // bit's index: bit5 shows bit 5, and clicking bit1 sets bit 1.
    configuration->switchers[0].bits.setBit(5);
    QmlViewRig rig(&plugin);
    QQuickItem* switcher = rig.load(folder + "TQ5Switcher.qml");
    QVERIFY(switcher);
    QQuickItem* row0 = rig.find("switcherRow0");
    QVERIFY(row0);
    QVERIFY(rig.find("bit5", row0)->property("checked").toBool());
    QVERIFY(!rig.find("bit1", row0)->property("checked").toBool());
    QVERIFY(rig.click(rig.find("bit1", row0)));
    QVERIFY(configuration->switchers[0].bits.testBit(1));
    QVERIFY(rig.screenshotIfAsked("tq5-switcher"));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::startOptionsAskBeforeAFactoryReset()
{
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    QmlViewRig rig(&plugin);
    QQuickItem* options = rig.load(folder + "StartOptions.qml", { { "width", 500 } });
    QVERIFY(options);
    QVERIFY(QMetaObject::invokeMethod(options, "setLoadingState"));
    // While the search runs, what needs a device is disabled; the virtual device needs none and
    // stays available.
    QVERIFY(!rig.find("configureButton")->isEnabled());
    QVERIFY(!rig.find("controlUnitBox")->isEnabled());
    QVERIFY(rig.find("virtualDeviceButton")->isEnabled());
    QVERIFY(rig.screenshotIfAsked("tq5-start-options-searching"));

    // The test emits the signal itself, so no search runs and the simulated bus needs no device.
    emit plugin.foundControlUnit(-1, -1, QDateTime::currentDateTime());
    QVERIFY(rig.find("controlUnitBox")->property("isBoxOpen").toBool());
    QTRY_VERIFY(isShown(rig.find("factorySettingsButton")));
    QVERIFY(rig.find("configureButton")->isEnabled());
    // The box opens with an animation; the button is clicked where it comes to rest.
    QTest::qWait(1000);
    QVERIFY(rig.click("factorySettingsButton"));
    QQuickItem* text = nullptr;
    QTRY_VERIFY((text = shownItem(rig, "popUpText")));
    // The dialog's own question, not the firmware warning of the other plug-in.
    QCOMPARE(text->property("text").toString(), QCoreApplication::translate("StartOptions", "#FactoryResetQuestion"));
    // translate() returns the key itself when it finds no translation, and then the comparison
    // above would pass with the raw key on both sides. A text starting with '#' reveals that.
    QVERIFY(!text->property("text").toString().startsWith('#'));
    QVERIFY(rig.screenshotIfAsked("tq5-start-options-factory-reset"));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::startOptionsShowABackupBeforeItIsSent()
{
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    QmlViewRig rig(&plugin);
    QQuickItem* options = rig.load(folder + "StartOptions.qml", { { "width", 500 } });
    QVERIFY(options);
    // Emitted directly, without a file. Both texts hold angle brackets, which a rich text item
    // would take for tags.
    emit plugin.backupReady(QStringLiteral("site <A>.TQ5"), { QStringLiteral("#ControlItem 1: <b>x</b>") });
    QQuickItem* text = nullptr;
    QTRY_VERIFY((text = shownItem(rig, "popUpText")));
    const QString shown = text->property("text").toString();
    QVERIFY2(shown.contains("site <A>.TQ5") && shown.contains("#ControlItem 1: <b>x</b>"), qPrintable(shown));
    // Names from files are shown as they are, never as markup.
    QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
    QVERIFY(rig.screenshotIfAsked("tq5-start-options-backup"));
    QVERIFY(rig.click(shownItem(rig, "popUpCancelButton")));
    QTRY_VERIFY(!shownItem(rig, "popUpText"));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::backupQuestionIsReadableInTheProductButton_data()
{
    // The enum travels as an int and is cast back in the test. The length of the question differs
    // by language, so each one is measured in its own row.
    QTest::addColumn<int>("language");
    QTest::newRow("German") << int(Translator::GERMAN);
    QTest::newRow("English") << int(Translator::ENGLISH);
    QTest::newRow("Russian") << int(Translator::RUSSIAN);
    QTest::newRow("Polish") << int(Translator::POLISH);
    QTest::newRow("Chinese") << int(Translator::CHINESE);
    QTest::newRow("French") << int(Translator::FRENCH);
}

void tst_TQ5Views::backupQuestionIsReadableInTheProductButton()
{
    QFETCH(int, language);
    // Declared first so that the simulated device outlives the plug-in that talks to it.
    TQ5TestRig::Rig device;
    TQ5Configurator plugin(device.api);
    QmlViewRig rig(&plugin);
    rig.translator()->setCurrentLanguage(Translator::Type(language));
    // The start options as narrow as the main window's TQ5 button holds them.
    auto* sizes = qobject_cast<QQmlPropertyMap*>(rig.context()->contextProperty("sizes").value<QObject*>());
    auto* margin = qobject_cast<QQmlPropertyMap*>(rig.context()->contextProperty("margin").value<QObject*>());
    QVERIFY(sizes && margin);
    // With a clickableSize of 50, a "six" of 6 and a "ten" of 10, for instance, the width is 300 +
    // 6 - 10 = 296.
    const qreal width
        = sizes->value("clickableSize").toReal() * 6 + margin->value("six").toReal() - margin->value("ten").toReal();
    QVERIFY(rig.load(folder + "StartOptions.qml", { { "width", width } }));
    // The spy has to exist before the search starts, or an early signal would go uncounted.
    QSignalSpy found(&plugin, SIGNAL(foundControlUnit(int, int, QDateTime)));
    plugin.loadStartOptions(QStringLiteral("TQ5"), QStringLiteral("TQ5"));
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);

    // A backup in standard mode: every drive line lists all its settings, the longest question there is.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A model of its own, used just to write the file, so the plug-in's model stays as it is.
    TQ5Model file;
    file.setDefaults();
    const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("Site north.TQ5"))).toString();
    QVERIFY(file.saveToFile(url));
    plugin.uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { url, 0, true });
    QQuickItem* text = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((text = shownItem(rig, "popUpText")), 10000);
    QTest::qWait(500); // the dialog's opening transition
    QVERIFY(rig.screenshotIfAsked(QStringLiteral("tq5-backup-question-") + QTest::currentDataTag()));
    const QString shown = text->property("text").toString();
    QVERIFY2(shown.contains(QStringLiteral("Site north.TQ5")), qPrintable(shown));
    // Each line of the question reads as a line, at most broken once: not a few words a line down a strip.
    const int lines = shown.count(QLatin1Char('\n')) + 1;
    QVERIFY2(text->property("lineCount").toInt() <= 2 * lines,
        qPrintable(QStringLiteral("%1 lines on the screen for %2: %3 wide")
                       .arg(text->property("lineCount").toInt())
                       .arg(lines)
                       .arg(text->width())));
    // And the whole dialog, answer buttons included, is on the screen.
    QQuickItem* ok = shownItem(rig, "popUpOkButton");
    QVERIFY(ok);
    const QRectF window(QPointF(0, 0), QSizeF(rig.window()->size()));
    for (QQuickItem* item : { text, ok }) {
        // Items report their place relative to their parent, so both are converted to window
        // coordinates. A dialog reaching past any edge fails, and the message names the item.
        const QRectF onScreen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QVERIFY2(window.contains(onScreen), qPrintable(item->objectName()));
    }
    QVERIFY(rig.click(shownItem(rig, "popUpCancelButton")));
    // Cancelling must also drop the backup waiting in the plug-in, not just close the dialog; the
    // plug-in is shut down after that.
    QTRY_VERIFY(!plugin.hasPendingBackup());
    plugin.deinitialize();
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Views::refreshUpdatesOnlyTheStatus()
{
    TQ5TestRig::Rig device;
    TQ5Configurator plugin(device.api);
    QSignalSpy found(&plugin, SIGNAL(foundControlUnit(int, int, QDateTime)));
    plugin.loadStartOptions(QStringLiteral("TQ5"), QStringLiteral("TQ5"));
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);
    // Changed in the model and not sent to the device. If the refresh read the configuration too,
    // the device's value would replace the 120.
    plugin.getModel()->configuration()->controls[0].autoCloseTime = 120;
    // Tall enough for the whole box with both tables.
    QmlViewRig rig(&plugin, QSize(900, 1400));
    QQuickItem* status = rig.load(folder + "TQ5Status.qml", { { "width", 500 } });
    QVERIFY(status);
    QQuickItem* voltage = rig.find("voltageLabel");
    QCOMPARE(voltage->property("value").toString(), QStringLiteral("0.0 V"));
    // Created after the search, so it counts only configurations loaded from here on.
    QSignalSpy configuration(plugin.getModel(), &TQ5Model::configurationLoaded);
    QTest::qWait(1000); // the box's opening animation
    QQuickItem* refresh = rig.find("refreshButton");
    // The lower edge of the button has to lie inside the window, or the click could not reach it.
    QVERIFY(refresh->mapToScene(QPointF(0, refresh->height())).y() < rig.window()->height());
    QVERIFY(rig.click(refresh));
    QTRY_COMPARE_WITH_TIMEOUT(voltage->property("value").toString(), QStringLiteral("24.5 V"), 10000);
    // The voltage can arrive before the work ends. Waiting until the plug-in is idle gives a late
    // configuration load the chance to be counted.
    QTRY_VERIFY(plugin.isIdle());
    QCOMPARE(configuration.count(), 0);
    QCOMPARE(plugin.getModel()->configuration()->controls[0].autoCloseTime, quint16(120));
    QVERIFY(rig.screenshotIfAsked("tq5-status-refreshed"));
    plugin.deinitialize();
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// after it. QTEST_MAIN supplies main() and runs the test slots in their declared order.
QTEST_MAIN(tst_TQ5Views)
#include "tst_TQ5Views.moc"
