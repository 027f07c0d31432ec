#include "FrameLine.h"
#include "QmlViewRig.h"
#include "SimTQ5.h"
#include "SimTQ5HidApi.h"
#include "TQ5TestRig.h"
#include "app/Pelto.h"
#include "tq5/TQ5Configurator.h"
#include "tq5/TQ5Model.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QQuickItem* shownItem(const QmlViewRig& rig, const QString& objectName)
{
    for (QQuickItem* item : rig.findAll(objectName)) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

// The window's file dialog answered with url for a request like the one the pressed button made.
bool chooseFile(QQuickWindow* window, const QVariantMap& request, const QString& url)
{
    window->setProperty("fileDialogRequest", request);
    return QMetaObject::invokeMethod(window, "fileDialogAccepted", Q_ARG(QVariant, url));
}

} // namespace

// The program's main window with the TQ5 plug-in the application makes, on a simulated TQ5 on the USB bus: the
// path a user takes from the start page to a drive line saved to the device. Runs offscreen under ctest; shown
// on a display (xvfb-run with QT_QPA_PLATFORM=xcb) it is the same path in a real window.
class tst_TQ5Window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TQ5TestRig::installFastSleeper(); }
    void cleanupTestCase()
    {
        IHidApi::setDefaultApi({});
        Sleeper::setSource({});
    }

    void editedDriveLineReachesTheDevice();
    void backupFactoryResetRestoreAndReport();
};

void tst_TQ5Window::editedDriveLineReachesTheDevice()
{
    auto api = QSharedPointer<SimTQ5HidApi>::create();
    SimTQ5* sim = api->addDevice(QSharedPointer<SimTQ5>::create());
    IHidApi::setDefaultApi(api);
    QmlViewRig rig;
    QQuickWindow* window = rig.loadWindow(QStringLiteral("qrc:/PresentationLayer/Main.qml"));
    QVERIFY(window);
    QVERIFY(rig.click(rig.find("popUpOkButton", rig.find("announcement"))));

    // The TQ5 button opens its start options, which search until the TQ5 answers.
    QVERIFY(rig.click(rig.find("foldingBoxHeader", rig.find("TQ5"))));
    auto* plugin = qobject_cast<TQ5Configurator*>(rig.pelto()->plugin());
    QVERIFY(plugin);
    QTRY_VERIFY(rig.find("tq5StartOptions"));
    QQuickItem* configure = rig.find("configureButton");
    QTRY_VERIFY_WITH_TIMEOUT(configure->isEnabled() && configure->isVisible(), 10000);
    QVERIFY(rig.find("createBackupButton")->isEnabled());
    QVERIFY(rig.find("restoreBackupButton")->isEnabled());
    QVERIFY(rig.find("factorySettingsButton")->isEnabled());
    QTest::qWait(1000); // the box's opening animation
    QVERIFY(rig.screenshotIfAsked("tq5-window-1-start-options"));
    // The box of the found TQ5 shows its right-hand frame line: the renderer leaves out a line that ends inside a
    // pixel.
    QQuickItem* box = rig.find("controlUnitBox");
    const QImage shot = rig.grab();
    QVERIFY(!shot.isNull());
    const QString missing = missingRightFrameLine(shot, box, box->mapToScene(QPointF(0, 20)).y());
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // Configure: the view comes and the device is read behind the splash screen.
    QVERIFY(rig.click(configure));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find("tq5Window"), 10000);
    QQuickItem* splash = rig.find("loadingScreen");
    QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible() && plugin->isIdle(), 20000);
    // The information read on the pool reaches the model in the GUI thread, just after the read ends.
    QTRY_COMPARE(plugin->getModel()->info()->version, QVersionNumber(2, 1, 2));
    QTRY_VERIFY(rig.find("saveToUnitIconButton") && rig.find("saveToUnitIconButton")->isVisible());
    // The simulated TQ5's firmware is older than the program's image: the window offers the update once.
    QQuickItem* later = nullptr;
    QTRY_VERIFY((later = shownItem(rig, "popUpCancelButton")));
    QTest::qWait(500);
    QVERIFY(rig.screenshotIfAsked("tq5-window-2-firmware-check"));
    QVERIFY(rig.click(later));
    QTRY_VERIFY(!shownItem(rig, "popUpCancelButton"));
    QVERIFY(rig.screenshotIfAsked("tq5-window-3-view"));

    // Drive line 3 gets a ventilation time: the toggle sets one minute, saved to the device.
    QQuickItem* line = rig.find("drivelineBox3");
    QVERIFY(line);
    QVERIFY(QMetaObject::invokeMethod(line, "open"));
    QQuickItem* toggle = rig.find("autoCloseToggle", line);
    QTRY_VERIFY(toggle->isVisible());
    QTest::qWait(1000);
    auto* flickable = rig.find("controlFlickable");
    // Scrolled so that the toggle is on the screen, as the user would.
    const QPointF inFlickable = toggle->mapToItem(flickable, QPointF(0, 0));
    if (inFlickable.y() + toggle->height() > flickable->height()) {
        flickable->setProperty(
            "contentY", flickable->property("contentY").toReal() + inFlickable.y() - flickable->height() / 2);
        QTest::qWait(200);
    }
    QVERIFY(!toggle->property("checked").toBool());
    QVERIFY(rig.screenshotIfAsked("tq5-window-4-line-opened"));
    QVERIFY(rig.click(toggle));
    QCOMPARE(plugin->getModel()->configuration()->controls[2].autoCloseTime, quint16(60));
    QVERIFY(rig.screenshotIfAsked("tq5-window-5-edited"));
    QVERIFY(rig.click("saveToUnitIconButton"));
    QTRY_VERIFY_WITH_TIMEOUT(plugin->isIdle(), 40000);
    QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible(), 10000);

    TQ5Model onDevice;
    const QVector<quint16> words = sim->words();
    onDevice.unpack(words.constData());
    QCOMPARE(onDevice.configuration()->controls[2].autoCloseTime, quint16(60));
    QCOMPARE(words.at(80), SimTQ5::checksum(words));
    QTest::qWait(500);
    QVERIFY(rig.screenshotIfAsked("tq5-window-6-saved"));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

void tst_TQ5Window::backupFactoryResetRestoreAndReport()
{
    TQ5Configurator::resetFirmwareCheck();
    auto api = QSharedPointer<SimTQ5HidApi>::create();
    SimTQ5* sim = api->addDevice(QSharedPointer<SimTQ5>::create());
    // A device in service: line 1 switches off after 1500 s, its parameter words hold their own values.
    QVector<quint16> words = sim->words();
    words[3] = 1500;
    words[32] = 0x6432;
    words[38] = 0x6464;
    sim->setConfiguration(words.mid(0, 80));
    IHidApi::setDefaultApi(api);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QmlViewRig rig;
    QQuickWindow* window = rig.loadWindow(QStringLiteral("qrc:/PresentationLayer/Main.qml"));
    QVERIFY(window);
    QVERIFY(rig.click(rig.find("popUpOkButton", rig.find("announcement"))));
    QVERIFY(rig.click(rig.find("foldingBoxHeader", rig.find("TQ5"))));
    auto* plugin = qobject_cast<TQ5Configurator*>(rig.pelto()->plugin());
    QVERIFY(plugin);
    QTRY_VERIFY(rig.find("configureButton"));
    QQuickItem* configure = rig.find("configureButton");
    QTRY_VERIFY_WITH_TIMEOUT(configure->isEnabled() && configure->isVisible(), 10000);
    QTest::qWait(1000); // the box's opening animation

    // "Create backup" in the start options: the file holds what the device holds.
    const QString backup = QUrl::fromLocalFile(dir.filePath("device.TQ5")).toString();
    QVERIFY(chooseFile(window, { { "canId", 0 }, { "isSaving", true }, { "isWithLoading", true } }, backup));
    QTRY_VERIFY_WITH_TIMEOUT(plugin->isIdle() && QFile::exists(dir.filePath("device.TQ5")), 20000);
    TQ5Model saved;
    QVERIFY(saved.loadFromFile(backup));
    QCOMPARE(saved.configuration()->controls[0].drivelineOffTime, quint16(1500));
    QCOMPARE(saved.configuration()->controls[0].parameterBytes[0], quint8(0x64));
    QCOMPARE(saved.configuration()->controls[0].parameterBytes[1], quint8(0x32));
    QVERIFY(rig.screenshotIfAsked("tq5-window-7-backup-created"));

    // Factory settings, confirmed: the device takes the defaults, and no firmware question comes up here.
    QVERIFY(rig.click("factorySettingsButton"));
    QQuickItem* ok = nullptr;
    QTRY_VERIFY((ok = rig.find("popUpOkButton", rig.find("factoryResetDialog"))) && ok->isVisible());
    QTest::qWait(500);
    QVERIFY(rig.screenshotIfAsked("tq5-window-8-factory-question"));
    QVERIFY(rig.click(ok));
    QTRY_VERIFY_WITH_TIMEOUT(plugin->isIdle() && sim->words().at(3) == 0, 40000);
    QTest::qWait(500);
    QVERIFY(!shownItem(rig, "popUpCancelButton"));
    QCOMPARE(sim->words().at(32), quint16(0x6432)); // the defaults: 100 and 50
    QVERIFY(rig.screenshotIfAsked("tq5-window-9-factory-reset"));

    // "Restore backup": the window shows what the file holds and transmits it on the answer.
    QVERIFY(chooseFile(window, { { "canId", 0 }, { "isSaving", false }, { "isWithLoading", false } }, backup));
    QQuickItem* transmit = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (transmit = rig.find("popUpOkButton", rig.find("backupDialog"))) && transmit->isVisible(), 20000);
    QTest::qWait(500);
    QVERIFY(rig.screenshotIfAsked("tq5-window-10-restore-question"));
    QVERIFY(rig.click(transmit));
    QTRY_VERIFY_WITH_TIMEOUT(plugin->isIdle() && sim->words().at(3) == 1500, 40000);
    QCOMPARE(sim->words().at(32), quint16(0x6432));
    QCOMPARE(sim->words().at(38), quint16(0x6464));
    QVERIFY(!shownItem(rig, "popUpCancelButton"));
    QVERIFY(rig.screenshotIfAsked("tq5-window-11-restored"));

    // "Configure": the device is read behind the splash screen, and the program's one firmware check comes now.
    QVERIFY(rig.click(configure));
    QTRY_VERIFY_WITH_TIMEOUT(rig.find("tq5Window"), 10000);
    QQuickItem* splash = rig.find("loadingScreen");
    QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible() && plugin->isIdle(), 20000);
    QCOMPARE(plugin->getModel()->configuration()->controls[0].drivelineOffTime, quint16(1500));
    QQuickItem* later = nullptr;
    QTRY_VERIFY((later = shownItem(rig, "popUpCancelButton")));
    QTest::qWait(500);
    QVERIFY(rig.screenshotIfAsked("tq5-window-12-firmware-check"));
    QVERIFY(rig.click(later));
    QTRY_VERIFY(!shownItem(rig, "popUpCancelButton"));

    // Read from the device with the control panel's picture.
    sim->setWord(15, 30); // line 1 closes itself after 30 minutes
    sim->setConfiguration(sim->words().mid(0, 80));
    QTRY_VERIFY(rig.find("loadFromUnitIconButton") && rig.find("loadFromUnitIconButton")->isVisible());
    QVERIFY(rig.click("loadFromUnitIconButton"));
    QTRY_VERIFY_WITH_TIMEOUT(
        plugin->isIdle() && plugin->getModel()->configuration()->controls[0].autoCloseTime == 30, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible(), 10000);
    QTest::qWait(500);
    QVERIFY(rig.screenshotIfAsked("tq5-window-13-read"));

    // The report, to the file the window's dialog names.
    const QString pdf = dir.filePath("tq5.pdf");
    QVERIFY(chooseFile(window, { { "isPDF", true }, { "isSaving", true } }, QUrl::fromLocalFile(pdf).toString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0 && plugin->isIdle() && !splash->isVisible(), 60000);
    QTest::qWait(500);
    QVERIFY(rig.screenshotIfAsked("tq5-window-14-report"));
    QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
}

QTEST_MAIN(tst_TQ5Window)
#include "tst_TQ5Window.moc"
