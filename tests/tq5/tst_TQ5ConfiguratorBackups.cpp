#include "TQ5PluginRig.h"
#include "base/AppConstants.h"
#include "tq5/BitViewModel.h"
#include "tq5/TQ5Configurator.h"
#include "tq5/TQ5ControlViewModel.h"
#include "tq5/TQ5CoreViewModel.h"
#include "tq5/TQ5SwitcherViewModel.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <atomic>

using namespace TQ5TestRig;

namespace {

// The configuration the device holds, read back into a model of its own.
TQ5Configuration configurationOf(SimTQ5* sim)
{
    TQ5Model readBack;
    const QVector<quint16> words = sim->words();
    readBack.unpack(words.constData());
    return *readBack.configuration();
}

TQ5Configuration configurationOf(const QString& url)
{
    TQ5Model file;
    return file.loadFromFile(url) ? *file.configuration() : TQ5Configuration();
}

// Holds up the report's own status text until the controller has taken the report's outcome and the GUI thread
// has had time for whatever that outcome set off: the report then sends its last signal as late as it can.
class SlowReportTranslator : public QTranslator
{
public:
    std::atomic<bool> outcomeTaken { false };

    bool isEmpty() const override { return false; }
    QString translate(
        const char* context, const char* sourceText, const char* disambiguation = nullptr, int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        static const QByteArrayList lastWords { "#ReportFinished", "#DeleteFileError", "#OpenFileError" };
        if (qstrcmp(context, "BaseReport") == 0 && lastWords.contains(QByteArray(sourceText))) {
            QElapsedTimer waited;
            waited.start();
            while (!outcomeTaken && waited.elapsed() < 10000) {
                QThread::msleep(5);
            }
            QThread::msleep(300);
        }
        return QString();
    }
};

// Reads every value the views draw, through the view models they draw it from (the drive lines, the general
// settings, each switch input's percentage and its six line bits), as the GUI thread does while it paints.
// Returns a sum of what it read, so that nothing of it can be left out.
int readThroughTheViews(TQ5Configurator* plugin)
{
    int sum = 0;
    auto* lines = plugin->findChild<TQ5ControlViewModel*>();
    auto* switchers = plugin->findChild<TQ5SwitcherViewModel*>();
    TQ5CoreViewModel* core = plugin->getCoreViewModel();
    if (!lines || !switchers || !core) {
        return -1;
    }
    for (int row = 0; row < lines->rowCount(); ++row) {
        for (int role = TQ5ControlViewModel::IdentifierRole; role <= TQ5ControlViewModel::VentilationDisabledRole;
             ++role) {
            sum += lines->data(lines->index(row), role).toInt();
        }
    }
    sum += core->lonMode() + core->knxMode();
    for (int row = 0; row < switchers->rowCount(); ++row) {
        const QModelIndex index = switchers->index(row);
        sum += switchers->data(index, TQ5SwitcherViewModel::PercentRole).toInt();
        auto* bits = switchers->data(index, TQ5SwitcherViewModel::BitsRole).value<BitViewModel*>();
        for (int bit = 0; bits && bit < bits->rowCount(); ++bit) {
            sum += bits->data(bits->index(bit), Qt::DisplayRole).toBool();
        }
    }
    return sum;
}

// The GUI thread drawing the views frame after frame while the plug-in's pool tasks run, turning its event loop
// between two frames: whatever a task hands over reaches the views only there, and a configuration that changes
// under them at any other time is a race. (A device that comes back after a restart is announced there too.)
// False when a view model was missing.
bool drawUntilIdle(TQ5Configurator* plugin)
{
    do {
        if (readThroughTheViews(plugin) < 0) {
            return false;
        }
        QCoreApplication::processEvents();
    } while (!plugin->isIdle());
    return true;
}

} // namespace

// The TQ5 plug-in's files and backups, from the start options and from the main view: what a backup holds, how a
// loaded configuration reaches the views, the firmware check's one run, and a report that outlives its signals.
class tst_TQ5ConfiguratorBackups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupHoldsWhatTheDeviceHolds();
    void backupIsRefusedWhenTheDeviceWasNotRead();
    void fileSavedFromTheViewHoldsTheEdits();
    void factoryResetLeavesTheFirmwareCheckToConfigure();
    void configurationReachesTheViewsInTheirThread_data();
    void configurationReachesTheViewsInTheirThread();
    void reportOutlivesItsLastSignal_data();
    void reportOutlivesItsLastSignal();

private:
    // The paths by which a configuration replaces the one the views draw.
    enum Path
    {
        LoadedFile,
        BackupWithoutDevice,
        BackupWithDevice,
        DeviceRead,
        FactoryReset,
        // Two pool jobs at once on the one device: each reads the configuration words another one writes.
        SaveWhileReading,
        BackupWhileReading
    };

    // A controller on the rig's bus that shows its start options and has found the simulated TQ5.
    TQ5Configurator* startOptions(Rig& rig);
    TQ5Configurator* configured(Rig& rig);
    void settle(TQ5Configurator* plugin)
    {
        // The GUI thread keeps turning: a device that comes back after a restart is announced there.
        QTRY_VERIFY_WITH_TIMEOUT(plugin->isIdle(), 40000);
        QCoreApplication::processEvents();
    }
    QString url(const QString& name) const { return QUrl::fromLocalFile(mDir.filePath(name)).toString(); }

    QTemporaryDir mDir;
    QList<TQ5Configurator*> mPlugins;
};

void tst_TQ5ConfiguratorBackups::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(AppConstants::settingsOrganization);
    QCoreApplication::setApplicationName(AppConstants::applicationName);
    QVERIFY(mDir.isValid());
}

void tst_TQ5ConfiguratorBackups::init()
{
    TQ5Configurator::resetFirmwareCheck();
    QSettings(AppConstants::settingsOrganization, AppConstants::applicationName).clear();
}

void tst_TQ5ConfiguratorBackups::cleanup()
{
    for (TQ5Configurator* plugin : qAsConst(mPlugins)) {
        plugin->deinitialize();
        delete plugin;
    }
    mPlugins.clear();
    Sleeper::setSource({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TQ5Configurator* tst_TQ5ConfiguratorBackups::startOptions(Rig& rig)
{
    auto* plugin = new TQ5Configurator(rig.api);
    mPlugins << plugin;
    QSignalSpy found(plugin, SIGNAL(foundControlUnit(int, int, QDateTime)));
    plugin->loadStartOptions(QStringLiteral("TQ5"), QStringLiteral("TQ5"));
    return QTest::qWaitFor([&]() { return found.count() > 0; }, 10000) ? plugin : nullptr;
}

TQ5Configurator* tst_TQ5ConfiguratorBackups::configured(Rig& rig)
{
    auto* plugin = new TQ5Configurator(rig.api);
    mPlugins << plugin;
    return startConfigurator(plugin) ? plugin : nullptr;
}

void tst_TQ5ConfiguratorBackups::backupHoldsWhatTheDeviceHolds()
{
    Rig rig;
    // A device in service: line 1 switches off after 1500 s, its parameter words hold their own values.
    QVector<quint16> words = rig.sim->words();
    words[3] = 1500;
    words[32] = 0x6432;
    words[38] = 0x6464;
    words[45] = 0x0080 | 40; // switch input 1 acts on line 1 and opens to 40 %
    rig.sim->setConfiguration(words.mid(0, 80));
    TQ5Configurator* plugin = startOptions(rig);
    QVERIFY(plugin);
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    SignalRecorder firmware(plugin, &TQ5Configurator::firmwareCheck);

    // "Create backup" on the start options: nothing has been read from the device yet.
    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url("a.TQ5"), true });
    settle(plugin);
    QVERIFY2(status.texts().contains("#ConfigurationStored"), qPrintable(status.texts().join('|')));
    const TQ5Configuration backup = configurationOf(url("a.TQ5"));
    const TQ5Configuration onDevice = configurationOf(rig.sim);
    QCOMPARE(backup.controls[0].drivelineOffTime, quint16(1500));
    QCOMPARE(backup.controls[0].parameterBytes, onDevice.controls[0].parameterBytes);
    QCOMPARE(backup.switchers[0].bits, onDevice.switchers[0].bits);
    QCOMPARE(backup.switchers[0].percent, quint8(40));
    QCOMPARE(backup.coreBytes, onDevice.coreBytes);

    // Restored, it gives the device back what it held.
    rig.sim->setWord(3, 0);
    QSignalSpy ready(plugin, &TQ5Configurator::backupReady);
    plugin->uiEventHappened(
        TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { url("a.TQ5"), 0, true });
    settle(plugin);
    QCOMPARE(ready.count(), 1);
    plugin->transmitBackup();
    settle(plugin);
    QVERIFY2(status.texts().contains("#ConfigurationTransmitted"), qPrintable(status.texts().join('|')));
    QCOMPARE(rig.sim->words().at(3), quint16(1500));
    QCOMPARE(rig.sim->words().at(32), quint16(0x6432));
    QCOMPARE(rig.sim->words().at(38), quint16(0x6464));
    QCOMPARE(rig.sim->words().at(45), quint16(0x0080 | 40));
    // Neither the backup's read nor the restore's confirming read is the check the user meets in the main view.
    QCOMPARE(firmware.count(), 0);
}

void tst_TQ5ConfiguratorBackups::backupIsRefusedWhenTheDeviceWasNotRead()
{
    Rig rig;
    TQ5Configurator* plugin = startOptions(rig);
    QVERIFY(plugin);
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    rig.api->setPlugged(rig.sim, false);
    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url("b.TQ5"), true });
    settle(plugin);
    // A file of starting values would pass for the device's settings and, restored, overwrite them.
    QVERIFY(!QFile::exists(mDir.filePath("b.TQ5")));
    QVERIFY2(status.texts().contains("#BackupNotCreated"), qPrintable(status.texts().join('|')));
    QVERIFY(!status.texts().contains("#ConfigurationStored"));
}

void tst_TQ5ConfiguratorBackups::fileSavedFromTheViewHoldsTheEdits()
{
    Rig rig;
    TQ5Configurator* plugin = configured(rig);
    QVERIFY(plugin);
    plugin->getModel()->configuration()->controls[4].autoCloseTime = 900;
    const int requests = rig.sim->requests().size();
    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url("c.TQ5"), false });
    settle(plugin);
    // The control panel saves what the user sees, edits included, without asking the device.
    QCOMPARE(configurationOf(url("c.TQ5")).controls[4].autoCloseTime, quint16(900));
    QCOMPARE(plugin->getModel()->configuration()->controls[4].autoCloseTime, quint16(900));
    QCOMPARE(rig.sim->requests().size(), requests);
}

void tst_TQ5ConfiguratorBackups::factoryResetLeavesTheFirmwareCheckToConfigure()
{
    Rig rig;
    rig.sim->setWord(9, 4200);
    TQ5Configurator* plugin = startOptions(rig);
    QVERIFY(plugin);
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    SignalRecorder firmware(plugin, &TQ5Configurator::firmwareCheck);
    SignalRecorder loaded(plugin, &TQ5Configurator::controlUnitLoaded);

    plugin->uiEventHappened(TvEvents::USER_PRESSED_FACTORY_RESET, QString());
    settle(plugin);
    QVERIFY2(status.texts().contains("#ConfigurationTransmitted"), qPrintable(status.texts().join('|')));
    QCOMPARE(configurationOf(rig.sim).controls[0].drivelineStopTime, quint16(0));
    // No main view exists yet: a check here would ask a question whose answer does nothing.
    QCOMPARE(firmware.count(), 0);

    // "Configure": the device is read and the program's one check runs.
    loaded.clear();
    plugin->initialize(false);
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0 && plugin->isIdle(), 10000);
    // The check reads the information in the GUI thread, once it has reached the model there.
    QTRY_COMPARE(firmware.count(), 1);
}

void tst_TQ5ConfiguratorBackups::configurationReachesTheViewsInTheirThread_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("runs");
    // What the views show at the end: switch input 8's bit of line 6, line 5's ventilation time and the number of
    // general switches that are on.
    QTest::addColumn<bool>("bitSet");
    QTest::addColumn<int>("autoClose");
    QTest::addColumn<int>("coreBitsOn");
    QTest::addColumn<QString>("message");
    // Which build catches which row: a configuration replaced in a pool thread under the views' bit arrays frees
    // memory the views still draw, which the AddressSanitizer tree (scripts/test) sees as well. The plain words and
    // numbers are only raced on, which only the ThreadSanitizer tree (scripts/test-threads) sees: "read from the
    // device" without the hand-back to the GUI thread, and "save pressed during a read" with the device's words
    // read outside its lock. "backup taken during a read" shows that the backup holds what the device holds.
    // A load is quick: it runs a few times over.
    QTest::newRow("loaded file") << int(LoadedFile) << 5 << true << 45 << 6 << "#ConfigurationLoaded";
    QTest::newRow("restored backup, device gone")
        << int(BackupWithoutDevice) << 1 << true << 45 << 6 << "#ConfigurationNotTransmitted";
    // The transmission is confirmed by a read of the device, which the views then show.
    QTest::newRow("restored backup, device present")
        << int(BackupWithDevice) << 1 << true << 45 << 6 << "#ConfigurationTransmitted";
    QTest::newRow("read from the device") << int(DeviceRead) << 2 << true << 45 << 6 << "#ControlUnitLoaded";
    QTest::newRow("factory reset") << int(FactoryReset) << 1 << false << 0 << 0 << "#ConfigurationTransmitted";
    // The transmission and the backup read the words the device keeps while a read from the device replaces them.
    QTest::newRow("save pressed during a read")
        << int(SaveWhileReading) << 3 << true << 45 << 6 << "#ConfigurationTransmitted";
    QTest::newRow("backup taken during a read")
        << int(BackupWhileReading) << 3 << true << 45 << 6 << "#ConfigurationStored";
}

void tst_TQ5ConfiguratorBackups::configurationReachesTheViewsInTheirThread()
{
    QFETCH(int, path);
    QFETCH(int, runs);
    QFETCH(bool, bitSet);
    QFETCH(int, autoClose);
    QFETCH(int, coreBitsOn);
    QFETCH(QString, message);

    Rig rig;
    // The configuration of the file, and of the device where it is read from there: switch input 8 acts on
    // line 6, line 5 closes itself after 45 minutes, every general switch is on.
    TQ5Model file;
    file.setDefaults();
    file.configuration()->switchers[7].bits.setBit(5);
    file.configuration()->controls[4].autoCloseTime = 45;
    file.configuration()->coreBits = QBitArray(6, true);
    QVERIFY(file.saveToFile(url("d.TQ5")));
    std::array<quint16, TQ5Device::configurationWords> words {};
    file.pack(words.data());
    if (path == FactoryReset || path == SaveWhileReading || path == BackupWhileReading) {
        // The device holds it before the reset, so the views show it until the defaults replace it; the views
        // show it from the start where it is read and written at once.
        rig.sim->setConfiguration(QVector<quint16>(words.begin(), words.end()));
    }
    TQ5Configurator* plugin = configured(rig);
    QVERIFY(plugin);
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    if (path == DeviceRead) {
        rig.sim->setConfiguration(QVector<quint16>(words.begin(), words.end()));
    }
    const bool isBackup = path == BackupWithoutDevice || path == BackupWithDevice;
    if (isBackup) {
        QSignalSpy ready(plugin, &TQ5Configurator::backupReady);
        plugin->uiEventHappened(
            TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { url("d.TQ5"), 0, true });
        settle(plugin);
        QCOMPARE(ready.count(), 1);
    }
    if (path == BackupWithoutDevice) {
        // Gone before the answer: the transmission fails, and the views show the backup all the same.
        rig.api->setPlugged(rig.sim, false);
    }

    // The views draw the configuration, bit arrays included, while the pool works; a configuration replaced
    // under them fails under the sanitizers.
    const TQ5Configuration* shown = plugin->getModel()->configuration();
    for (int run = 0; run < runs; ++run) {
        switch (path) {
        case LoadedFile:
            plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, QVariantList { url("d.TQ5") });
            break;
        case BackupWithoutDevice:
        case BackupWithDevice:
            plugin->transmitBackup();
            break;
        case DeviceRead:
            plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QString());
            break;
        case FactoryReset:
            plugin->uiEventHappened(TvEvents::USER_PRESSED_FACTORY_RESET, QString());
            break;
        // The read comes second: it waits for the device while the other job holds it, and replaces the words
        // just as that job goes on to read them.
        case SaveWhileReading:
            plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QString());
            plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QString());
            break;
        case BackupWhileReading:
            plugin->uiEventHappened(
                TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url("backup.TQ5"), true });
            plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QString());
            break;
        }
        QVERIFY(drawUntilIdle(plugin));
        settle(plugin);
    }
    QCOMPARE(shown->switchers[7].bits.testBit(5), bitSet);
    QCOMPARE(shown->controls[4].autoCloseTime, quint16(autoClose));
    QCOMPARE(shown->coreBits.count(true), coreBitsOn);
    QVERIFY2(status.texts().contains(message), qPrintable(status.texts().join('|')));
    if (path == BackupWithDevice || path == FactoryReset || path == SaveWhileReading) {
        // The device holds what the views show.
        QCOMPARE(configurationOf(rig.sim).controls[4].autoCloseTime, quint16(autoClose));
    }
    if (path == BackupWhileReading) {
        // The backup holds what the device holds.
        const TQ5Configuration backup = configurationOf(url("backup.TQ5"));
        QCOMPARE(backup.controls[4].autoCloseTime, quint16(autoClose));
        QCOMPARE(backup.switchers[7].bits.testBit(5), bitSet);
    }
}

void tst_TQ5ConfiguratorBackups::reportOutlivesItsLastSignal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("written") << "report.pdf"
                             << "REPORT_FINISHED"
                             << "#ReportFinished";
    // A folder in the way of the file: it cannot be removed to make room for the report.
    QTest::newRow("not removable") << "folder.pdf"
                                   << "REPORT_FAILED"
                                   << "#DeleteFileError";
    QTest::newRow("not writable") << "missing/report.pdf"
                                  << "REPORT_FAILED"
                                  << "#OpenFileError";
}

void tst_TQ5ConfiguratorBackups::reportOutlivesItsLastSignal()
{
    QFETCH(QString, name);
    QFETCH(QString, outcome);
    QFETCH(QString, message);
    QVERIFY(QDir(mDir.path()).mkpath(QStringLiteral("folder.pdf/inside")));
    SlowReportTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    TQ5Configurator plugin(QSharedPointer<SimTQ5HidApi>::create());
    SignalRecorder status(&plugin, &TQ5Configurator::newStatusMessage);
    QObject::connect(
        &plugin, &TQ5Configurator::updateStatus, &plugin, [&translator]() { translator.outcomeTaken = true; },
        Qt::DirectConnection);
    QSignalSpy result(&plugin, &TQ5Configurator::updateStatus);

    plugin.uiEventHappened(TvEvents::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { url(name), false });
    // The GUI thread goes on turning (and deleting what is due) while the report sends its last signal.
    QTRY_VERIFY2_WITH_TIMEOUT(plugin.isIdle() && status.texts().contains(message),
        qPrintable(status.texts().join('|') + (plugin.isIdle() ? " idle" : " running")), 60000);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toString(), outcome);
    QCOMPARE(status.texts().last(), message);
}

QTEST_MAIN(tst_TQ5ConfiguratorBackups)
#include "tst_TQ5ConfiguratorBackups.moc"
