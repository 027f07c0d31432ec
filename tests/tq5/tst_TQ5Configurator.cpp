/*
 * Tests the TQ5 controller from its events down to the words in a simulated device. A typical test
 * builds a Rig, has startOnDevice bring a controller to the state after the first read, sends an
 * event through uiEventHappened, and waits in settle until the controller is idle. It then judges
 * the outcome from two sides: what the simulator holds or was asked, and which status messages
 * came in which order. Controllers listed in mPlugins outlive the test function and are closed in
 * cleanup.
 */
#include "TQ5PluginRig.h"
#include "app/PluginFactory.h"
#include "base/AppConstants.h"
#include "tq5/TQ5Configurator.h"
#include "tq5/TQ5CoreViewModel.h"
#include "tq5/TQ5DeviceManager.h"
#include "tq5/TQ5FirmwareManager.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace TQ5TestRig;

namespace {

constexpr quint8 cmdWriteWord = 0xA1;
constexpr quint8 cmdReadStatus = 0x89;

// The controller posts its status from pool threads too, so it is recorded thread-safely.
QStringList messagesOf(const SignalRecorder& status)
{
    return status.texts();
}

// True when every expected line comes in this order among the messages (others may come between).
bool inOrder(const QStringList& messages, const QStringList& expected)
{
    // Index of the next expected line, moved on by one at each match. With A, B expected, the
    // messages A, X, B reach 2 and pass, while B, A stop at 1 and fail. An empty expectation
    // passes.
    int at = 0;
    for (const QString& message : messages) {
        if (at < expected.size() && message == expected.at(at)) {
            ++at;
        }
    }
    return at == expected.size();
}

// Catches what the controller hands to the desktop's viewer.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // The handler holds for the whole process and finds its slot by name, so open must stay a slot
    // that takes a QUrl. While a catcher exists, file URLs given to QDesktopServices::openUrl end
    // up in urls and no viewer starts.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Without this the handler would still be registered for an object that is gone.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// Opens the settings anew at each call. QSettings objects of one process with the same
// organization and application share their values, so what is set here is seen by the controller's
// own objects of that name.
QSettings appSettings()
{
    return QSettings(AppConstants::settingsOrganization, AppConstants::applicationName);
}

// The configuration of a model as the device holds it, read back into a model of its own.
TQ5Configuration configurationOf(SimTQ5* sim)
{
    // A separate model keeps the check independent of the controller's model, which may hold edits
    // the device never got. The configuration is returned as a copy because readBack ends with
    // this function.
    TQ5Model readBack;
    const QVector<quint16> words = sim->words();
    readBack.unpack(words.constData());
    return *readBack.configuration();
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around every test function, and for a
// test with a _data slot around each of its rows. So every row starts with empty settings, a
// firmware check that has not run and no controller from before.
class tst_TQ5Configurator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsThroughThePluginInterface();
    void eventsOutsideItsSetChangeNothing_data();
    void eventsOutsideItsSetChangeNothing();
    void savedEditIsTransmittedAndReadBack();
    void failedTransmissionIsNotReportedAsDone_data();
    void failedTransmissionIsNotReportedAsDone();
    void wordThatDidNotStickIsNotConfirmed_data();
    void wordThatDidNotStickIsNotConfirmed();
    void restartReloadsOnlyWhenTheDeviceCameBack_data();
    void restartReloadsOnlyWhenTheDeviceCameBack();
    void restartOfAVanishedDeviceReloadsNothing();
    void factoryResetWritesTheDefaults();
    void backupIsTransmittedOnlyAfterTheAnswer();
    void damagedBackupChangesNothing();
    void virtualModeLoadsFilesWithoutADevice();
    void firmwareCheckRunsOncePerProgramRun();
    void refreshReadsTheStatus();
    void assemblyInstructions_data();
    void assemblyInstructions();
    void reportIsWrittenToTheLocalFile();
    void reportToANonLocalUrlFails();
    void syncDrivesWithoutDeviceDoesNothing();
    void factoryMakesTheTQ5Controller();

private:
    // A controller on the rig's bus that has found the simulated TQ5 and started, as after "configure".
    TQ5Configurator* startOnDevice(Rig& rig, SignalRecorder** status = nullptr);
    // Waits until the controller has no work left. A timeout marks the test as failed but returns
    // only from this helper, so the checks after the call still run and may add failures of their
    // own.
    void settle(TQ5Configurator* plugin)
    {
        // The GUI thread keeps turning: a device that comes back after a restart is announced there.
        QTRY_VERIFY_WITH_TIMEOUT(plugin->isIdle(), 40000);
        // Work on the pool may have posted calls to the GUI thread just before it ended; they are
        // delivered here, so the checks that follow see their effect.
        QCoreApplication::processEvents();
    }

    // One folder for the whole run, so tests that write into it use different file names.
    QTemporaryDir mDir;
    // The controllers cleanup has to close and delete. A test that makes one itself with new adds
    // it right away, so that a failed check further down does not leave it running.
    QList<TQ5Configurator*> mPlugins;
};

void tst_TQ5Configurator::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The same pair of names that appSettings uses, so a QSettings made without arguments reaches
    // the same values.
    QCoreApplication::setOrganizationName(AppConstants::settingsOrganization);
    QCoreApplication::setApplicationName(AppConstants::applicationName);
    QVERIFY(mDir.isValid());
}

void tst_TQ5Configurator::init()
{
    // The check is remembered across controllers for the length of a program run. Without the
    // reset only the first test that reads a device would see it, and
    // startsThroughThePluginInterface would depend on its place in the order.
    TQ5Configurator::resetFirmwareCheck();
    // Tests leave a language, a user name and a last file path behind; reportToANonLocalUrlFails,
    // for one, relies on no path being stored.
    appSettings().clear();
}

// Runs after a failed test as well. The test's Rig has already been destroyed at this point, so
// closing a controller must not need the rig's own members, only what the controller was given.
void tst_TQ5Configurator::cleanup()
{
    for (TQ5Configurator* plugin : qAsConst(mPlugins)) {
        plugin->deinitialize();
        delete plugin;
    }
    mPlugins.clear();
    // Done once the controllers are gone, so that pauses taken while closing are still the short
    // ones the Rig installed.
    Sleeper::setSource({});
    // Deletes what was handed to deleteLater now, so that no object of this test lives on into the
    // next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns null when the device was not found or read in time; the controller is in mPlugins by
// then and gets cleaned up all the same. The caller owns the recorder handed out through status.
TQ5Configurator* tst_TQ5Configurator::startOnDevice(Rig& rig, SignalRecorder** status)
{
    auto* plugin = new TQ5Configurator(rig.api);
    mPlugins << plugin;
    // Connected before the start, so the recorder also holds the messages of the search and the
    // first read. Tests that care only about a later action clear it first.
    if (status) {
        *status = new SignalRecorder(plugin, &TQ5Configurator::newStatusMessage);
    }
    if (!startConfigurator(plugin)) {
        return nullptr;
    }
    return plugin;
}

// Walks through one full session in the order the program uses: context, start options, search,
// configure, view, close. The calls that IPlugin offers go through a pointer of that type, so the
// test fails to compile or to pass if the controller stops answering through the interface.
void tst_TQ5Configurator::startsThroughThePluginInterface()
{
    Rig rig;
    auto* plugin = new TQ5Configurator(rig.api);
    mPlugins << plugin;
    IPlugin* asPlugin = plugin;
    QVERIFY(dynamic_cast<IVirtualizablePlugin*>(plugin));

    QQmlEngine engine;
    // Called by name through the meta object, so setContext has to stay a slot or an invokable
    // method. A call that found nothing would show in the loop below, where the context properties
    // would be missing.
    QMetaObject::invokeMethod(plugin, "setContext", Q_ARG(QQmlContext*, engine.rootContext()));
    for (const char* name :
        { "configModel", "infoModel", "statusModel", "controlModel", "switcherModel", "metaDataModel" }) {
        QVERIFY2(engine.rootContext()->contextProperty(name).value<QObject*>(), name);
    }
    QCOMPARE(engine.rootContext()->contextProperty("configModel").value<QObject*>(), plugin->getCoreViewModel());

    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    QSignalSpy startOptions(plugin, &TQ5Configurator::injectStartOptions);
    // The old SIGNAL form names the exact argument types of the signal to be recorded.
    QSignalSpy found(plugin, SIGNAL(foundControlUnit(int, int, QDateTime)));
    QSignalSpy view(plugin, &TQ5Configurator::loadConfigurationView);
    QSignalSpy loaded(plugin, &TQ5Configurator::controlUnitLoaded);
    QSignalSpy firmware(plugin, &TQ5Configurator::firmwareCheck);
    QSignalSpy ui(plugin, &TQ5Configurator::injectUiElement);

    // The first argument comes back in injectStartOptions as its second value, which the check on
    // "TQ5" below proves.
    asPlugin->loadStartOptions(QStringLiteral("TQ5"), QStringLiteral("ignored"));
    QCOMPARE(startOptions.count(), 1);
    QCOMPARE(startOptions.at(0).at(0).toString(), QStringLiteral("qrc:/Assets/Plugins/TQ5/StartOptions.qml"));
    QCOMPARE(startOptions.at(0).at(1).toString(), QStringLiteral("TQ5"));
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);
    QCOMPARE(found.at(0).at(0).toInt(), -1);
    QCOMPARE(found.at(0).at(1).toInt(), -1);
    // The time carried by the signal need only be near the present one, which leaves room for a
    // slow machine.
    QVERIFY(qAbs(found.at(0).at(2).toDateTime().secsTo(QDateTime::currentDateTime())) < 60);
    QVERIFY(plugin->getDevice());

    asPlugin->initialize(false);
    // The view is asked for before initialize returns, so no waiting here; the read that follows
    // runs on, and its end is waited for.
    QCOMPARE(view.count(), 1);
    QCOMPARE(view.at(0).at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 10000);
    QTRY_VERIFY(plugin->isIdle());
    // The check and the information it reads reach the GUI thread after the read.
    QTRY_COMPARE(firmware.count(), 1);
    QCOMPARE(plugin->getModel()->info()->version, QVersionNumber(2, 1, 2));

    plugin->uiEventHappened(TvEvents::INJECT_VIEW, QVariant());
    QCOMPARE(ui.count(), 1);
    QCOMPARE(ui.at(0).at(0).toString(), QStringLiteral("qrc:/Assets/Plugins/TQ5/ConfiguratorView.qml"));
    // False for a real device; virtualModeLoadsFilesWithoutADevice expects true in the same place.
    QCOMPARE(ui.at(0).at(1).toBool(), false);
    QCOMPARE(ui.at(0).at(2).value<ProductRegistry::Products>(), ProductRegistry::TQ5);

    QVERIFY2(inOrder(messagesOf(status),
                 { "#ControlUnitFound", "#InitializeConfigurator", "#LoadConfiguration", "#ControlUnitLoaded" }),
        qPrintable(messagesOf(status).join('|')));

    status.clear();
    asPlugin->deinitialize();
    QCOMPARE(messagesOf(status).first(), QStringLiteral("#ResetInstances"));
    // Closing drops the connection but keeps the device object. cleanup calls deinitialize on this
    // controller once more, so a second call has to be harmless.
    QVERIFY(!plugin->getDevice()->hasConnection());
}

// Two kinds of rows: events the TQ5 controller has no action for, and the two file events it does
// handle, but with a value that is not the filled list they need.
void tst_TQ5Configurator::eventsOutsideItsSetChangeNothing_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("exit") << int(TvEvents::USER_PRESSED_EXIT) << QVariant(QStringLiteral("TQ5"));
    QTest::newRow("quit") << int(TvEvents::USER_PRESSED_QUIT) << QVariant();
    QTest::newRow("report dialog") << int(TvEvents::USER_PRESSED_CREATE_PDF_REPORT_DIALOG) << QVariant(QVariantList());
    QTest::newRow("restore backup") << int(TvEvents::USER_PRESSED_RESTORE_BACKUP) << QVariant(0);
    QTest::newRow("62") << 62 << QVariant(QVariantList { QStringLiteral("file:///tmp/x.TQ5") });
    QTest::newRow("delete temp files") << int(TvEvents::DELETE_TEMP_FILES) << QVariant(QString());
    QTest::newRow("negative") << -1 << QVariant();
    QTest::newRow("save to file without a list")
        << int(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE) << QVariant(QStringLiteral("file:///tmp/x.TQ5"));
    QTest::newRow("load from file with an empty list")
        << int(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG) << QVariant(QVariantList());
}

void tst_TQ5Configurator::eventsOutsideItsSetChangeNothing()
{
    QFETCH(int, event);
    QFETCH(QVariant, value);
    Rig rig;
    TQ5Configurator* plugin = startOnDevice(rig);
    QVERIFY(plugin);
    // An edit that the device does not have. If one of the events caused a reload, the value from
    // the device would replace it.
    plugin->getModel()->configuration()->controls[2].autoCloseTime = 300;
    const TQ5Configuration before = *plugin->getModel()->configuration();
    const int requests = rig.sim->requests().size();
    QList<QSignalSpy*> spies;
    const QMetaObject* meta = plugin->metaObject();
    // Starting at methodOffset leaves out inherited signals, such as destroyed of QObject. Signals
    // added to the controller later are covered without a change here.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal) {
            // The leading "2" is what the SIGNAL macro puts before a signature; QSignalSpy needs
            // it when the signature is given as text.
            spies << new QSignalSpy(plugin, QByteArray("2" + meta->method(i).methodSignature()).constData());
        }
    }
    plugin->uiEventHappened(event, value);
    settle(plugin);
    for (QSignalSpy* spy : qAsConst(spies)) {
        QVERIFY2(spy->isEmpty(), spy->signal().constData());
    }
    qDeleteAll(spies);
    // Equal counts mean that the event caused no traffic at all, not just that no word was
    // changed.
    QCOMPARE(rig.sim->requests().size(), requests);
    QCOMPARE(plugin->getModel()->configuration()->controls[2].autoCloseTime, before.controls[2].autoCloseTime);
    QVERIFY(plugin->getDevice()->hasConnection());
}

// Follows an edit the whole way: out of the model, into the device's words, through the restart
// and back into the model by the reload.
void tst_TQ5Configurator::savedEditIsTransmittedAndReadBack()
{
    Rig rig;
    SignalRecorder* statusPtr = nullptr;
    TQ5Configurator* plugin = startOnDevice(rig, &statusPtr);
    QVERIFY(plugin);
    QScopedPointer<SignalRecorder> status(statusPtr);
    TQ5Device* before = plugin->getDevice();
    status->clear();
    // Line 2 runs 12.5 s towards open and closes itself after 10 minutes.
    plugin->getModel()->configuration()->controls[1].drivelineStopTime = 1250;
    plugin->getModel()->configuration()->controls[1].autoCloseTime = 600;
    // The spies are made after the start, so the loading of the first read is not counted and the
    // single controlUnitLoaded expected below belongs to the reload.
    QSignalSpy main(plugin, &TQ5Configurator::showMain);
    QSignalSpy loaded(plugin, &TQ5Configurator::controlUnitLoaded);

    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
    // Checked before settle: the main view is shown at once, while the transmission is still to
    // run.
    QCOMPARE(main.count(), 1);
    settle(plugin);

    // Taken from the simulator's words, since the controller's model would show the edit even if
    // nothing had been sent.
    const TQ5Configuration onDevice = configurationOf(rig.sim);
    QCOMPARE(onDevice.controls[1].drivelineStopTime, quint16(1250));
    QCOMPARE(onDevice.controls[1].autoCloseTime, quint16(600));
    // Words 0 to 79 are the configuration and word 80 is the checksum over them.
    QCOMPARE(rig.sim->words().at(80), SimTQ5::checksum(rig.sim->words()));
    // The device restarted and came back as a new object, which the reload read.
    QVERIFY(plugin->getDevice() != before);
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(plugin->getModel()->configuration()->controls[1].drivelineStopTime, quint16(1250));
    const QStringList messages = messagesOf(*status);
    QVERIFY2(inOrder(messages,
                 { "#ControlUnitFound", "#LoadConfiguration", "#ControlUnitLoaded", "#ConfigurationTransmitted" }),
        qPrintable(messages.join('|')));
    // Success is said last, after the device has been read back.
    QCOMPARE(messages.last(), QStringLiteral("#ConfigurationTransmitted"));
}

void tst_TQ5Configurator::failedTransmissionIsNotReportedAsDone_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("message");
    // The 81st write is the checksum word; a refused or unanswered one leaves the device's words unconfirmed.
    QTest::newRow("checksum refused") << int(SimTQ5::Fault::Refusal) << 81 << "#ConfigurationNotTransmitted";
    QTest::newRow("checksum unanswered") << int(SimTQ5::Fault::TimeOut) << 81 << "#ConfigurationNotTransmitted";
    // A changed word the device did not take (0: the first one): the transmission stops there, before a
    // checksum over words the device does not hold.
    QTest::newRow("a word lost") << int(SimTQ5::Fault::Refusal) << 0 << "#ConfigurationNotTransmitted";
}

// Makes the device fail one chosen write and expects the failure to be said, with no message of
// success anywhere.
void tst_TQ5Configurator::failedTransmissionIsNotReportedAsDone()
{
    QFETCH(int, fault);
    QFETCH(int, occurrence);
    QFETCH(QString, message);
    Rig rig;
    SignalRecorder* statusPtr = nullptr;
    TQ5Configurator* plugin = startOnDevice(rig, &statusPtr);
    QVERIFY(plugin);
    QScopedPointer<SignalRecorder> status(statusPtr);
    status->clear();
    // Changes every control, so at least one word differs from what the device holds and the "a
    // word lost" row has a write to hit.
    for (TQ5Control& control : plugin->getModel()->configuration()->controls) {
        control.drivelineOffTime = 42;
    }
    QSignalSpy splash(plugin, &TQ5Configurator::showSplash);
    if (occurrence == 0) {
        QVector<quint16> packed = rig.sim->words();
        // Packed over a copy of the device's words, so whatever pack leaves alone compares equal
        // and does not count as changed.
        plugin->getModel()->pack(packed.data());
        const QVector<quint16> held = rig.sim->words();
        // Looks for the first changed word and stops before word 80, the checksum. Words are
        // written in address order and faults count writes from 1, so a first difference at index
        // 9 becomes occurrence 10 by the increment below.
        while (occurrence < 80 && packed.at(occurrence) == held.at(occurrence)) {
            ++occurrence;
        }
        // Stops the test when the edit changed no word, as the fault would then fall on the
        // checksum and test another case.
        QVERIFY(occurrence < 80);
        ++occurrence;
    }
    rig.sim->scriptFault(cmdWriteWord, occurrence, static_cast<SimTQ5::Fault>(fault));

    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
    settle(plugin);
    const QStringList messages = messagesOf(*status);
    QVERIFY2(!messages.contains("#ConfigurationTransmitted"), qPrintable(messages.join('|')));
    QVERIFY2(messages.contains(message), qPrintable(messages.join('|')));
    // The splash screen the view raised for the transmission goes away.
    QVERIFY(!splash.isEmpty());
    QCOMPARE(splash.last().at(0).toBool(), false);
}

void tst_TQ5Configurator::wordThatDidNotStickIsNotConfirmed_data()
{
    QTest::addColumn<int>("address");
    // The words the configuration owns, at their ends and where the device's own words begin and end around them.
    QTest::newRow("nothing held") << -1;
    QTest::newRow("word 0, operating modes") << 0;
    QTest::newRow("word 2, core switches") << 2;
    QTest::newRow("word 20, last auto-close time") << 20;
    QTest::newRow("word 32, first parameter word") << 32;
    QTest::newRow("word 44, core bytes") << 44;
    QTest::newRow("word 68, last switch input") << 68;
}

// A held word keeps its value although the write is acknowledged. The save therefore meets no
// error on the way and has to find the difference by itself.
void tst_TQ5Configurator::wordThatDidNotStickIsNotConfirmed()
{
    QFETCH(int, address);
    Rig rig;
    SignalRecorder* statusPtr = nullptr;
    TQ5Configurator* plugin = startOnDevice(rig, &statusPtr);
    QVERIFY(plugin);
    QScopedPointer<SignalRecorder> status(statusPtr);
    if (address >= 0) {
        // The device holds another value in the word than the one the configuration sends, and keeps it.
        QVector<quint16> words = rig.sim->words();
        QVector<quint16> packed = words;
        plugin->getModel()->pack(packed.data());
        // Flipping the lowest bit gives a value that surely differs from the one to be sent,
        // whatever that is: 1250 becomes 1251.
        words[address] = packed.at(address) ^ 0x0001;
        // The first 80 words go in without the checksum word.
        rig.sim->setConfiguration(words.mid(0, 80));
        rig.sim->setWordHeld(address, true);
    }
    // Also drops the messages of the first read, so those checked below come from the save.
    status->clear();

    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
    settle(plugin);
    const QStringList messages = messagesOf(*status);
    if (address < 0) {
        QCOMPARE(messages.last(), QStringLiteral("#ConfigurationTransmitted"));
        return;
    }
    // The device acknowledged every word and its checksum, and a read-back passes the checksum: only the
    // comparison of the words shows that the configuration is not on the device.
    QVERIFY2(messages.contains("#ConfigurationNotConfirmed"), qPrintable(messages.join('|')));
    QVERIFY2(!messages.contains("#ConfigurationTransmitted"), qPrintable(messages.join('|')));
    // The checksum fits the words the device really holds, held word included, so it gives no sign
    // of the loss.
    QCOMPARE(rig.sim->words().at(80), SimTQ5::checksum(rig.sim->words()));
}

void tst_TQ5Configurator::restartReloadsOnlyWhenTheDeviceCameBack_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("expected");
    // Every flow that restarts the TQ5 and then reads it again.
    QTest::newRow("restart") << int(TvEvents::USER_PRESSED_RESTART) << QVariant(false)
                             << QStringList { "#Restarting", "#ControlUnitFound", "#LoadConfiguration", "#Reset",
                                    "#Restarted" };
    const QStringList transmitted
        = { "#ControlUnitFound", "#LoadConfiguration", "#ControlUnitLoaded", "#ConfigurationTransmitted" };
    QTest::newRow("save") << int(TvEvents::USER_PRESSED_SAVE) << QVariant(QVariantList { false }) << transmitted;
    QTest::newRow("factory reset") << int(TvEvents::USER_PRESSED_FACTORY_RESET) << QVariant(QString()) << transmitted;
}

// Checks that a reload starts after the returned device has been announced, by making the
// announcement slow on purpose. A flow that did not wait for it would say "#LoadConfiguration"
// first and fail the order check.
void tst_TQ5Configurator::restartReloadsOnlyWhenTheDeviceCameBack()
{
    QFETCH(int, event);
    QFETCH(QVariant, value);
    QFETCH(QStringList, expected);
    Rig rig;
    TQ5Configurator* plugin = startOnDevice(rig);
    QVERIFY(plugin);
    TQ5Device* before = plugin->getDevice();
    // The lambda below tells the new device from the old by comparing pointers, which needs a real
    // old one.
    QVERIFY(before);

    // The GUI thread announces the device that came back while the flow waits for it on the pool. The
    // announcement is held here, ahead of the record, for as long as a flow that could already take up the
    // device needs to reach its next line: whatever the program lets read the device before it has said the
    // device is back shows in the record before that line.
    std::atomic<bool> loading { false };
    // Context of both connections. It is declared after loading and so destroyed before it, which
    // ends the connections while the flag they use still exists.
    QObject holder;
    connect(
        plugin, &TQ5Configurator::newStatusMessage, &holder,
        [&](const QString& message) {
            // Other messages pass at once, and so does an announcement made while the controller
            // still has its old device object.
            if (message != QLatin1String("#ControlUnitFound") || plugin->getDevice() == before) {
                return;
            }
            QElapsedTimer held;
            held.start();
            // A flow that rightly waits for the announcement cannot set loading during the hold,
            // so the time limit ends it; a flow that runs ahead ends it early. The limit stays
            // below the 40 s of settle.
            while (!loading && held.elapsed() < 20000) {
                QThread::msleep(5);
            }
        },
        Qt::DirectConnection);
    // Direct connections run in the order they were made, so the place between the two lambdas
    // matters: an announcement is recorded after its hold, and "#LoadConfiguration" is recorded
    // before the flag releases the hold.
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    connect(
        plugin, &TQ5Configurator::newStatusMessage, &holder,
        [&](const QString& message) {
            if (message == QLatin1String("#LoadConfiguration")) {
                loading = true;
            }
        },
        Qt::DirectConnection);

    plugin->uiEventHappened(event, value);
    settle(plugin);
    // It came back as a new device object; the old one's connection is closed, so the lines of a read that
    // succeeded are the new one's.
    QVERIFY(plugin->getDevice() != before);
    QVERIFY2(inOrder(messagesOf(status), expected), qPrintable(messagesOf(status).join('|')));
    // One restart, one announcement: a device reported twice would pass the order check above.
    QCOMPARE(messagesOf(status).count(QStringLiteral("#ControlUnitFound")), 1);
}

void tst_TQ5Configurator::restartOfAVanishedDeviceReloadsNothing()
{
    Rig rig;
    SignalRecorder* statusPtr = nullptr;
    TQ5Configurator* plugin = startOnDevice(rig, &statusPtr);
    QVERIFY(plugin);
    QScopedPointer<SignalRecorder> status(statusPtr);

    // Gone for good: the restart fails, nothing is reloaded, and nothing claims it restarted.
    status->clear();
    // Unplugged after the start, so the controller still believes in its device when the restart
    // is asked for.
    rig.api->setPlugged(rig.sim, false);
    plugin->uiEventHappened(TvEvents::USER_PRESSED_RESTART, true);
    settle(plugin);
    const QStringList messages = messagesOf(*status);
    QVERIFY2(messages.contains("#Restarting") && messages.contains("RestartFailed!"), qPrintable(messages.join('|')));
    QVERIFY(!messages.contains("#Reset"));
    QVERIFY(!messages.contains("#Restarted"));
    QVERIFY(!messages.contains("#LoadConfiguration"));
}

void tst_TQ5Configurator::factoryResetWritesTheDefaults()
{
    Rig rig;
    QVector<quint16> words = rig.sim->words();
    words[0] = 0x1234; // whatever the device held before
    // Put in before the start, so the controller reads this word and has it in its model when the
    // reset comes.
    rig.sim->setConfiguration(words.mid(0, 80));
    SignalRecorder* statusPtr = nullptr;
    TQ5Configurator* plugin = startOnDevice(rig, &statusPtr);
    QVERIFY(plugin);
    QScopedPointer<SignalRecorder> status(statusPtr);
    plugin->getModel()->configuration()->controls[4].startStop = true;
    status->clear();

    plugin->uiEventHappened(TvEvents::USER_PRESSED_FACTORY_RESET, QString());
    settle(plugin);
    // The expected values come from the model's own defaults, so the test follows when these are
    // changed.
    TQ5Model defaults;
    defaults.setDefaults();
    const TQ5Configuration onDevice = configurationOf(rig.sim);
    for (int line = 0; line < TQ5Configuration::lineCount; ++line) {
        QCOMPARE(onDevice.controls[line].startStop, false);
        QCOMPARE(onDevice.controls[line].parameterBytes, defaults.configuration()->controls[line].parameterBytes);
    }
    QCOMPARE(onDevice.coreBytes[0], defaults.configuration()->coreBytes[0]);
    QCOMPARE(onDevice.coreBytes[1], defaults.configuration()->coreBytes[1]);
    QCOMPARE(messagesOf(*status).last(), QStringLiteral("#ConfigurationTransmitted"));
}

// A backup read from a file is held as pending until transmitBackup or discardBackup is called.
// The test goes through both answers with the same file.
void tst_TQ5Configurator::backupIsTransmittedOnlyAfterTheAnswer()
{
    Rig rig;
    SignalRecorder* statusPtr = nullptr;
    TQ5Configurator* plugin = startOnDevice(rig, &statusPtr);
    QVERIFY(plugin);
    QScopedPointer<SignalRecorder> status(statusPtr);

    TQ5Model file;
    file.setDefaults();
    file.configuration()->controls[5].drivelineStopTime = 3000;
    file.configuration()->controls[5].ventilationDisabled = true;
    const QString url = QUrl::fromLocalFile(mDir.filePath("backup.TQ5")).toString();
    QVERIFY(file.saveToFile(url));
    const QVector<quint16> wordsBefore = rig.sim->words();
    // A copy, so that it keeps the values from before the file was opened even if the controller's
    // model changes.
    const TQ5Configuration shownBefore = *plugin->getModel()->configuration();
    status->clear();
    QSignalSpy ready(plugin, &TQ5Configurator::backupReady);

    // Answered no: the device and the views keep what they had.
    plugin->uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { url, 0, true });
    settle(plugin);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("backup.TQ5"));
    const QStringList contents = ready.at(0).at(1).toStringList();
    // The list counts controls from 1, so index 5 appears as item 6, and the stop time in
    // hundredths of a second is shown in seconds: 3000 as 30 s.
    QVERIFY2(contents.filter("#ControlItem 6:").join("").contains("#DrivelineStopTime 30 s"),
        qPrintable(contents.join('\n')));
    QVERIFY(contents.filter("#ControlItem 6:").join("").contains("#VentilationDisabled #On"));
    QVERIFY(plugin->hasPendingBackup());
    QCOMPARE(rig.sim->words(), wordsBefore);
    plugin->discardBackup();
    QVERIFY(!plugin->hasPendingBackup());
    // After a discard there is nothing to send, so this call must leave the device alone.
    plugin->transmitBackup();
    settle(plugin);
    QCOMPARE(rig.sim->words(), wordsBefore);
    QCOMPARE(
        plugin->getModel()->configuration()->controls[5].drivelineStopTime, shownBefore.controls[5].drivelineStopTime);
    QVERIFY(!messagesOf(*status).contains("#ConfigurationTransmitted"));

    // Answered yes: written, read back, shown.
    status->clear();
    plugin->uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { url, 0, true });
    settle(plugin);
    // The spy has counted since before the first answer: one for the discarded backup and one for
    // this one.
    QCOMPARE(ready.count(), 2);
    plugin->transmitBackup();
    settle(plugin);
    const TQ5Configuration onDevice = configurationOf(rig.sim);
    QCOMPARE(onDevice.controls[5].drivelineStopTime, quint16(3000));
    QCOMPARE(onDevice.controls[5].ventilationDisabled, true);
    QCOMPARE(plugin->getModel()->configuration()->controls[5].drivelineStopTime, quint16(3000));
    QVERIFY2(inOrder(messagesOf(*status), { "#ConfigurationTransmitted", "#ConfigurationLoaded" }),
        qPrintable(messagesOf(*status).join('|')));
}

// Both ways to open a file must refuse one that does not parse, without offering a backup and
// without touching the device.
void tst_TQ5Configurator::damagedBackupChangesNothing()
{
    Rig rig;
    SignalRecorder* statusPtr = nullptr;
    TQ5Configurator* plugin = startOnDevice(rig, &statusPtr);
    QVERIFY(plugin);
    QScopedPointer<SignalRecorder> status(statusPtr);
    QFile damaged(mDir.filePath("damaged.TQ5"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a configuration");
    damaged.close();
    const QVector<quint16> wordsBefore = rig.sim->words();
    status->clear();
    QSignalSpy ready(plugin, &TQ5Configurator::backupReady);
    for (int event : { int(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG),
             int(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE) }) {
        plugin->uiEventHappened(event, QVariantList { QUrl::fromLocalFile(damaged.fileName()).toString() });
        settle(plugin);
    }
    QCOMPARE(ready.count(), 0);
    QCOMPARE(rig.sim->words(), wordsBefore);
    // Compared as a whole: one refusal for each of the two events and no other message between
    // them.
    QCOMPARE(messagesOf(*status), QStringList({ "#ConfigurationNotLoaded", "#ConfigurationNotLoaded" }));
}

// Switches a controller with a real device into virtual mode, then saves and loads a file there.
// The device of the rig stays plugged in, so any request that still went out would be counted.
void tst_TQ5Configurator::virtualModeLoadsFilesWithoutADevice()
{
    Rig rig;
    TQ5Configurator* plugin = startOnDevice(rig);
    QVERIFY(plugin);
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    QSignalSpy ui(plugin, &TQ5Configurator::injectUiElement);
    // A value that the switch has to clear: the virtual model is expected to start with 0 here,
    // not with what was last shown for the device.
    plugin->getModel()->configuration()->controls[0].autoCloseTime = 120;

    plugin->initializeVirtualDevice();
    QVERIFY(plugin->isVirtual());
    QVERIFY(!plugin->getDevice());
    QCOMPARE(ui.count(), 1);
    QCOMPARE(ui.at(0).at(1).toBool(), true);
    QCOMPARE(ui.at(0).at(2).value<ProductRegistry::Products>(), ProductRegistry::TQ5);
    QCOMPARE(plugin->getModel()->configuration()->controls[0].autoCloseTime, quint16(0));
    QCOMPARE(messagesOf(status).first(), QStringLiteral("#InitializeEmulator"));

    // Saved with the load flag of the start options, which the save ignores.
    plugin->getModel()->configuration()->controls[3].drivelineOffTime = 77;
    const QString url = QUrl::fromLocalFile(mDir.filePath("virtual.TQ5")).toString();
    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url, true });
    settle(plugin);
    QVERIFY(QFile::exists(mDir.filePath("virtual.TQ5")));
    QCOMPARE(messagesOf(status).last(), QStringLiteral("#ConfigurationStored"));

    // Taken once virtual mode is on; the two comparisons below show that neither loading a file
    // nor the device buttons raise it.
    const int requests = rig.sim->requests().size();
    // Set to something other than the saved 77, so that finding 77 again proves the value came
    // from the file.
    plugin->getModel()->configuration()->controls[3].drivelineOffTime = 5;
    QSignalSpy ready(plugin, &TQ5Configurator::backupReady);
    status.clear();
    plugin->uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { url, 0, true });
    settle(plugin);
    QCOMPARE(plugin->getModel()->configuration()->controls[3].drivelineOffTime, quint16(77));
    QCOMPARE(messagesOf(status), QStringList { "#ConfigurationLoaded" });
    // With no device to write to there is nothing to ask about: the file goes straight into the
    // model and no backup is offered.
    QCOMPARE(ready.count(), 0);
    QCOMPARE(rig.sim->requests().size(), requests);

    // A folder that cannot be written to: the failure is said.
    status.clear();
    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE,
        QVariantList { QUrl::fromLocalFile(mDir.filePath("missing/folder/x.TQ5")).toString() });
    settle(plugin);
    QCOMPARE(messagesOf(status), QStringList { "#ConfigurationNotStored" });

    // The device buttons are hidden in virtual mode; sent anyway, they reach no device.
    for (int event : { int(TvEvents::USER_PRESSED_SAVE), int(TvEvents::USER_PRESSED_FACTORY_RESET),
             int(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE), int(TvEvents::USER_PRESSED_REFRESH) }) {
        plugin->uiEventHappened(event, QVariantList { false });
    }
    settle(plugin);
    QCOMPARE(rig.sim->requests().size(), requests);
}

void tst_TQ5Configurator::firmwareCheckRunsOncePerProgramRun()
{
    Rig rig;
    // Two openings within one test, because init resets the check between tests and would hide
    // what is tested here.
    for (int opening = 1; opening <= 2; ++opening) {
        auto* plugin = new TQ5Configurator(rig.api);
        mPlugins << plugin;
        // The recorders must be in place before the device is read, which is why the controller is
        // made here and not by startOnDevice.
        SignalRecorder firmware(plugin, &TQ5Configurator::firmwareCheck);
        SignalRecorder loaded(plugin, &TQ5Configurator::controlUnitLoaded);
        // "Configure" reads the device; further reads of the same run follow.
        QVERIFY(startConfigurator(plugin));
        plugin->onHardwareEventHappened(TvEvents::CONFIGURATION_LOADED);
        plugin->onHardwareEventHappened(TvEvents::CONFIGURATION_LOADED);
        // One from the start and one for each of the two events just sent, which are handled
        // before the call returns.
        QCOMPARE(loaded.count(), 3);
        QCOMPARE(firmware.count(), opening == 1 ? 1 : 0);
        if (opening == 1) {
            QCOMPARE(firmware.values().at(0).at(1).toString(), QString());
            QCOMPARE(firmware.values().at(0).at(2).toString(), QString());
        }
        // Closed, so the next opening finds the device again.
        plugin->deinitialize();
    }
}

void tst_TQ5Configurator::refreshReadsTheStatus()
{
    Rig rig;
    TQ5Configurator* plugin = startOnDevice(rig);
    QVERIFY(plugin);
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    // The start may read the status as well, so the refresh is measured against the count before
    // it: exactly one read more.
    const int reads = rig.sim->count(cmdReadStatus);
    plugin->uiEventHappened(TvEvents::USER_PRESSED_REFRESH, QVariantList { false });
    settle(plugin);
    QCOMPARE(messagesOf(status).first(), QStringLiteral("refresh Status"));
    QCOMPARE(rig.sim->count(cmdReadStatus), reads + 1);
}

// The column present lists the files put in place, named is the file in the status message and
// opened the one given to the viewer. If the wanted language is missing, the message still names
// it while the fallback is opened: English for the TQ5, German for KNX. The fallback is opened
// even if it is not there either.
void tst_TQ5Configurator::assemblyInstructions_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("opened");
    const int tq5 = TvEvents::USER_PRESSED_OPEN_ASSEMBLY_INSTRUCTIONS;
    const int knx = TvEvents::USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS;
    QTest::newRow("French missing") << tq5 << "FR" << QStringList { "TQ5/MOI_TQ5_EN.pdf" } << "MOI_TQ5_FR.pdf"
                                    << "TQ5/MOI_TQ5_EN.pdf";
    QTest::newRow("French there") << tq5 << "FR" << QStringList { "TQ5/MOI_TQ5_FR.pdf", "TQ5/MOI_TQ5_EN.pdf" }
                                  << "MOI_TQ5_FR.pdf"
                                  << "TQ5/MOI_TQ5_FR.pdf";
    QTest::newRow("nothing there") << tq5 << "PL" << QStringList() << "MOI_TQ5_PL.pdf"
                                   << "TQ5/MOI_TQ5_EN.pdf";
    QTest::newRow("KNX missing") << knx << "RU" << QStringList() << "MOI_ETS_PDB_TQ5_KLV5200Plus_RU.pdf"
                                 << "KNX/MOI_ETS_PDB_TQ5_KLV5200Plus_DE.pdf";
    QTest::newRow("KNX there") << knx << "CN" << QStringList { "KNX/MOI_ETS_PDB_TQ5_KLV5200Plus_CN.pdf" }
                               << "MOI_ETS_PDB_TQ5_KLV5200Plus_CN.pdf"
                               << "KNX/MOI_ETS_PDB_TQ5_KLV5200Plus_CN.pdf";
    // A language setting is no way into another folder.
    QTest::newRow("odd setting") << tq5 << "../../etc/x" << QStringList() << "MOI_TQ5_EN.pdf"
                                 << "TQ5/MOI_TQ5_EN.pdf";
}

void tst_TQ5Configurator::assemblyInstructions()
{
    QFETCH(int, event);
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, named);
    QFETCH(QString, opened);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/Assembly_Instructions/");
    // Files from an earlier row or run would change which language is found.
    QDir(folder).removeRecursively();
    for (const QString& file : present) {
        QVERIFY(QDir().mkpath(QFileInfo(folder + file).path()));
        QFile pdf(folder + file);
        // Opening for writing creates an empty file, which is enough, as the choice depends on the
        // file being there and the catcher keeps it from being shown.
        QVERIFY(pdf.open(QIODevice::WriteOnly));
    }
    appSettings().setValue("translator/language", language);
    UrlCatcher catcher;
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    SignalRecorder status(&plugin, &TQ5Configurator::newStatusMessage);
    plugin.uiEventHappened(event, QVariant());
    // Removed before the comparisons, since a failed one leaves the function at once and the files
    // would stay behind.
    QDir(folder).removeRecursively();
    QCOMPARE(messagesOf(status), QStringList { "#OpenAssemblyInstructions " + named });
    QCOMPARE(catcher.urls, QList<QUrl> { QUrl::fromLocalFile(folder + opened) });
}

// Creates a real PDF and examines it with the command line tools pdfinfo and pdftotext, which must
// be installed; if one cannot be started, waitForFinished returns false and the test fails.
void tst_TQ5Configurator::reportIsWrittenToTheLocalFile()
{
    Rig rig;
    TQ5Configurator* plugin = startOnDevice(rig);
    QVERIFY(plugin);
    appSettings().setValue(AppConstants::userNameKey, QStringLiteral("Signed In"));
    plugin->getCoreViewModel()->setIntelligentMode(true);
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    QSignalSpy outcome(plugin, &TQ5Configurator::updateStatus);
    // The spaces in folder and file name have to survive the way through the URL and back to a
    // path.
    const QString path = mDir.filePath("Report folder/a b.pdf");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    plugin->uiEventHappened(
        TvEvents::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { QUrl::fromLocalFile(path).toString(), false });
    // Waits for the outcome signal itself, with a long limit, because the report is laid out and
    // written in the meantime.
    QTRY_COMPARE_WITH_TIMEOUT(outcome.count(), 1, 60000);
    QCOMPARE(outcome.at(0).at(0).toString(), QStringLiteral("REPORT_FINISHED"));
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(appSettings().value("editor/lastFilePath").toString(), path);
    QCOMPARE(plugin->getLastFilePath(), path);
    QVERIFY2(inOrder(messagesOf(status), { "#StartCreatingPDF", "#EndCreatingPDF" }),
        qPrintable(messagesOf(status).join('|')));

    QProcess info;
    info.start("pdfinfo", { path });
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression("Pages:\\s+4")), qPrintable(text));
    QProcess pdfText;
    // The final "-" makes pdftotext write to standard output, where the text is read from below.
    pdfText.start("pdftotext", { "-layout", path, "-" });
    QVERIFY(pdfText.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(pdfText.readAllStandardOutput()).contains("Signed In"));
}

void tst_TQ5Configurator::reportToANonLocalUrlFails()
{
    // On a bus without devices, as a report needs none to be refused. The controller is a local
    // object and so is not listed for cleanup.
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    SignalRecorder status(&plugin, &TQ5Configurator::newStatusMessage);
    QSignalSpy outcome(&plugin, &TQ5Configurator::updateStatus);
    plugin.uiEventHappened(
        TvEvents::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { QStringLiteral("http://127.0.0.1/a.pdf"), false });
    QTRY_VERIFY(plugin.isIdle());
    QCOMPARE(outcome.count(), 1);
    QCOMPARE(outcome.at(0).at(0).toString(), QStringLiteral("REPORT_FAILED"));
    QCOMPARE(messagesOf(status), QStringList({ "#StartCreatingPDF", "#ErrorCreatingPDF" }));
    // A failed report must not be remembered as the last file; init has emptied the settings, so a
    // value here could come only from this call.
    QVERIFY(!appSettings().contains("editor/lastFilePath"));
    // Nothing remembered: the root of drive C, and where there is no such drive the user's documents.
    const QFileInfo driveC(QStringLiteral("C:/"));
    QCOMPARE(plugin.getLastFilePath(),
        driveC.isRoot() && driveC.exists()
            ? QStringLiteral("C:\\")
            : QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString()
                + QLatin1Char('/'));
}

void tst_TQ5Configurator::syncDrivesWithoutDeviceDoesNothing()
{
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    QSignalSpy splash(&plugin, &TQ5Configurator::showSplash);
    SignalRecorder status(&plugin, &TQ5Configurator::newStatusMessage);
    // Names the message the call has to write: Qt Test keeps it out of the log, and fails the test
    // if it does not come.
    QTest::ignoreMessage(QtCriticalMsg, "mDevice is null");
    plugin.syncDrives();
    QCOMPARE(splash.count(), 0);
    QCOMPARE(status.count(), 0);
}

void tst_TQ5Configurator::factoryMakesTheTQ5Controller()
{
    // The factory is not handed a bus, so the simulated one is made the default before the
    // controller is created and taken back right after, to keep it from other tests.
    IHidApi::setDefaultApi(QSharedPointer<SimTQ5HidApi>::create());
    QScopedPointer<IPlugin> plugin(PluginFactory::createPlugin(ProductRegistry::TQ5));
    IHidApi::setDefaultApi({});
    QVERIFY(dynamic_cast<TQ5Configurator*>(plugin.data()));
}

QTEST_MAIN(tst_TQ5Configurator)
#include "tst_TQ5Configurator.moc"
