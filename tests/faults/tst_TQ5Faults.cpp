#include "TQ5ModelCompare.h"
#include "TQ5PluginRig.h"
#include "base/AppConstants.h"
#include "tq5/TQ5DeviceManager.h"
#include "tq5/TQ5FirmwareManager.h"
#include "tq5/UsbHidDeviceListener.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace TQ5TestRig;

// Every request of the TQ5's read, write and flash fails in turn, with no reply, a damaged one, one that comes
// after the read wait and a short one, through the controller as the views drive it. Each run must end with a
// failure the user can see, claim nothing it did not do, leave the model as it was and let the next run succeed;
// only a mode switch the TQ5 made, whose reply the program never reads, goes on as if nothing had happened.
namespace {

// What the user's actions send, counted from the protocol: a read asks for the mode, the information, the
// status and the 80 configuration words and their checksum word.
constexpr int readRequests = 1 + 1 + 1 + 81;
// A transmission pings, reads the 81 words (the ones the configuration does not own go back as they are),
// writes them, restarts the TQ5 (mode, switch, mode into the bootloader and the same back) and reads it again.
constexpr int restartRequests = 3 + 3;
constexpr int transmitRequests = 1 + 81 + 81 + restartRequests + readRequests;
// A flash of an 8-byte image: into the bootloader, 244 pages erased, two words programmed, back.
constexpr int imageSize = 8;
QByteArray image()
{
    return QByteArray::fromHex("0123456789ABCDEF");
}
constexpr int flashRequests = 3 + (0x08040000 - 0x08003000) / 1024 + imageSize / 4 + 3;

// The faults of this run. The suite runs twice (see the CMake file), each with half of them, so that a run
// stays within a few minutes: PELTO_TQ5_FAULTS=answered picks the replies the TQ5 sends after carrying the
// request out, late (after the read wait) or short; otherwise the request is lost, with no reply or a damaged one.
QList<QPair<const char*, SimTQ5::Fault>> faultsOfThisRun()
{
    if (qEnvironmentVariable("PELTO_TQ5_FAULTS") == QLatin1String("answered")) {
        return { { "late reply", SimTQ5::Fault::LateReply }, { "short reply", SimTQ5::Fault::ShortReply } };
    }
    return { { "no reply", SimTQ5::Fault::TimeOut }, { "damaged reply", SimTQ5::Fault::ErrorReply } };
}

void addRows(int requests)
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("fault");
    const auto faults = faultsOfThisRun();
    for (int request = 1; request <= requests; ++request) {
        for (const auto& [name, fault] : faults) {
            QTest::addRow("request %d, %s", request, name) << request << int(fault);
        }
    }
}

// The TQ5 carried the request out and only its reply went wrong.
bool carriedOut(int fault)
{
    return fault == int(SimTQ5::Fault::LateReply) || fault == int(SimTQ5::Fault::ShortReply);
}

// The command of the request-th request since first (1-based), 0 when there was none.
quint8 commandOf(const SimTQ5* sim, int first, int request)
{
    const QByteArray sent = sim->requests().value(first + request - 1);
    return sent.size() > 1 ? static_cast<quint8>(sent.at(1)) : quint8(0);
}

// The mode switch: the TQ5 leaves the bus at once, and the program never reads its reply.
constexpr quint8 switchModeCommand = 0xDA;

// The configuration a device holds as the model reads it, with the fields that never travel taken from base.
TQ5Configuration asRead(const QVector<quint16>& words, const TQ5Configuration& base)
{
    TQ5Model model;
    *model.configuration() = base;
    model.unpack(words.constData());
    return *model.configuration();
}

// Words of the device with another configuration in the part the model owns.
QVector<quint16> wordsWith(const TQ5Configuration& configuration, QVector<quint16> words)
{
    TQ5Model model;
    *model.configuration() = configuration;
    model.pack(words.data());
    return words.mid(0, TQ5Model::wordCount);
}

TQ5Configuration distinct(const TQ5Configuration& base)
{
    TQ5Configuration out;
    fillDistinct(out);
    out.userName = base.userName;
    out.programVersion = base.programVersion;
    return out;
}

} // namespace

class tst_TQ5Faults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void cleanRunsSendWhatTheTablesCount();
    void readFails_data();
    void readFails();
    void transmitFails_data();
    void transmitFails();
    void flashFails_data();
    void flashFails();

private:
    TQ5Configurator* start(Rig& rig);
    // Waits until the controller's tasks ended and the TQ5, when it re-enumerated, is announced again.
    bool settle(TQ5Configurator* plugin);
    void run(TQ5Configurator* plugin, int event);

    QTemporaryDir mDir;
    QList<TQ5Configurator*> mPlugins;
};

void tst_TQ5Faults::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(AppConstants::settingsOrganization);
    QCoreApplication::setApplicationName(AppConstants::applicationName);
    QVERIFY(mDir.isValid());
    // The build's own image is a placeholder that never goes to a device: flash a small image of our own.
    QFile file(mDir.filePath("tq5.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(image()), qint64(imageSize));
    file.close();
    QVERIFY(TQ5FirmwareManager::instance()->load(file.fileName()));
}

void tst_TQ5Faults::init()
{
    QSettings(AppConstants::settingsOrganization, AppConstants::applicationName).clear();
}

void tst_TQ5Faults::cleanup()
{
    for (TQ5Configurator* plugin : qAsConst(mPlugins)) {
        plugin->deinitialize();
        delete plugin;
    }
    mPlugins.clear();
    Sleeper::setSource({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_TQ5Faults::cleanupTestCase()
{
    TQ5FirmwareManager::instance()->load(QString::fromLatin1(TQ5FirmwareManager::resourcePath));
}

TQ5Configurator* tst_TQ5Faults::start(Rig& rig)
{
    auto* plugin = new TQ5Configurator(rig.api);
    mPlugins << plugin;
    return startConfigurator(plugin) ? plugin : nullptr;
}

bool tst_TQ5Faults::settle(TQ5Configurator* plugin)
{
    const bool idle = QTest::qWaitFor(
        [plugin]() {
            TQ5Device* device = plugin->getDevice();
            auto* search = plugin->getDeviceManager()->findChild<UsbHidDeviceListener*>();
            return plugin->isIdle() && search && !search->isLookingForDevice() && device && device->hasConnection()
                && plugin->getDeviceManager()->currentDevice() == device;
        },
        40000);
    QCoreApplication::processEvents();
    return idle;
}

void tst_TQ5Faults::run(TQ5Configurator* plugin, int event)
{
    plugin->uiEventHappened(event, QVariantList { false });
}

void tst_TQ5Faults::cleanRunsSendWhatTheTablesCount()
{
    Rig rig;
    TQ5Configurator* plugin = start(rig);
    QVERIFY(plugin);
    SignalRecorder updated(plugin, &TQ5Configurator::firmwareUpdated);

    const QList<QPair<int, int>> runs = { { TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, readRequests },
        { TvEvents::USER_PRESSED_SAVE, transmitRequests },
        // The flash reads the device again afterwards.
        { TvEvents::USER_PRESSED_FIRMWARE_UPDATE, flashRequests + readRequests } };
    for (const auto& [event, requests] : runs) {
        rig.sim->clearRecords();
        run(plugin, event);
        QVERIFY(settle(plugin));
        QCOMPARE(rig.sim->requests().size(), requests);
    }
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.values().at(0).at(0).toBool(), true);
}

void tst_TQ5Faults::readFails_data()
{
    addRows(readRequests);
}

void tst_TQ5Faults::readFails()
{
    QFETCH(int, request);
    QFETCH(int, fault);
    Rig rig;
    TQ5Configurator* plugin = start(rig);
    QVERIFY(plugin);
    const TQ5Configuration before = *plugin->getModel()->configuration();
    // The device holds something else now: a read that got through would show it.
    rig.sim->setConfiguration(wordsWith(distinct(before), rig.sim->words()));
    const TQ5Configuration changed = asRead(rig.sim->words(), before);
    QVERIFY(!configurationDifference(changed, before).isEmpty());
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    SignalRecorder loaded(plugin, &TQ5Configurator::controlUnitLoaded);
    SignalRecorder splash(plugin, &TQ5Configurator::showSplash);

    const int first = rig.sim->requests().size();
    rig.sim->scriptFault(0, request, static_cast<SimTQ5::Fault>(fault));
    run(plugin, TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE);
    QVERIFY(settle(plugin));
    QVERIFY(rig.sim->requests().size() >= first + request);
    QStringList messages = status.texts();
    QVERIFY2(messages.contains("#ConfigurationNotReadFromDevice"), qPrintable(messages.join('|')));
    QVERIFY2(!messages.contains("#ControlUnitLoaded"), qPrintable(messages.join('|')));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(splash.count() > 0);
    QCOMPARE(splash.values().last().at(0).toBool(), false);
    QCOMPARE(configurationDifference(*plugin->getModel()->configuration(), before), QString());

    status.clear();
    run(plugin, TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE);
    QVERIFY(settle(plugin));
    messages = status.texts();
    QVERIFY2(messages.contains("#ControlUnitLoaded"), qPrintable(messages.join('|')));
    QVERIFY2(!messages.contains("#ConfigurationNotReadFromDevice"), qPrintable(messages.join('|')));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(configurationDifference(*plugin->getModel()->configuration(), changed), QString());
}

void tst_TQ5Faults::transmitFails_data()
{
    addRows(transmitRequests);
}

void tst_TQ5Faults::transmitFails()
{
    QFETCH(int, request);
    QFETCH(int, fault);
    Rig rig;
    TQ5Configurator* plugin = start(rig);
    QVERIFY(plugin);
    const QVector<quint16> held = rig.sim->words();
    // The user changed every field.
    const TQ5Configuration edited = distinct(*plugin->getModel()->configuration());
    *plugin->getModel()->configuration() = edited;
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    SignalRecorder splash(plugin, &TQ5Configurator::showSplash);

    const int first = rig.sim->requests().size();
    rig.sim->scriptFault(0, request, static_cast<SimTQ5::Fault>(fault));
    run(plugin, TvEvents::USER_PRESSED_SAVE);
    QVERIFY(settle(plugin));
    QVERIFY(rig.sim->requests().size() >= first + request);
    QStringList messages = status.texts();
    if (carriedOut(fault) && commandOf(rig.sim, first, request) == switchModeCommand) {
        // The switch was made; its reply is never read. The views show what was read back.
        QVERIFY2(messages.contains("#ConfigurationTransmitted"), qPrintable(messages.join('|')));
        QCOMPARE(
            configurationDifference(*plugin->getModel()->configuration(), asRead(rig.sim->words(), edited)), QString());
    } else {
        QVERIFY2(!messages.contains("#ConfigurationTransmitted"), qPrintable(messages.join('|')));
        QVERIFY2(messages.contains("#ConfigurationNotTransmitted") || messages.contains("#ConfigurationNotConfirmed"),
            qPrintable(messages.join('|')));
        QVERIFY(splash.count() > 0);
        QCOMPARE(splash.values().last().at(0).toBool(), false);
        // The views keep what the user entered, to be sent again.
        QCOMPARE(configurationDifference(*plugin->getModel()->configuration(), edited), QString());
    }
    if (request <= 1 + 81) {
        // Failed before the first word went out: the device holds what it held.
        QCOMPARE(rig.sim->words(), held);
    } else if (carriedOut(fault) && request == 1 + 81 + 81) {
        // The TQ5 took the checksum word, only its acknowledgement went wrong: it holds the whole configuration.
        QCOMPARE(rig.sim->words().at(80), SimTQ5::checksum(rig.sim->words()));
    } else if (request <= 1 + 81 + 81) {
        // A word or the checksum not taken: no checksum over words the device does not hold went out.
        QCOMPARE(rig.sim->words().at(80), held.at(80));
    }

    status.clear();
    run(plugin, TvEvents::USER_PRESSED_SAVE);
    QVERIFY(settle(plugin));
    messages = status.texts();
    QVERIFY2(messages.contains("#ConfigurationTransmitted"), qPrintable(messages.join('|')));
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
    QCOMPARE(rig.sim->words().at(80), SimTQ5::checksum(rig.sim->words()));
    // Every word the configuration owns holds what the user entered; the views show what was read back.
    QCOMPARE(wordsWith(edited, rig.sim->words()), rig.sim->words().mid(0, TQ5Model::wordCount));
    QCOMPARE(
        configurationDifference(*plugin->getModel()->configuration(), asRead(rig.sim->words(), edited)), QString());
}

void tst_TQ5Faults::flashFails_data()
{
    addRows(flashRequests);
}

void tst_TQ5Faults::flashFails()
{
    QFETCH(int, request);
    QFETCH(int, fault);
    Rig rig;
    TQ5Configurator* plugin = start(rig);
    QVERIFY(plugin);
    const TQ5Configuration before = *plugin->getModel()->configuration();
    SignalRecorder status(plugin, &TQ5Configurator::newStatusMessage);
    SignalRecorder updated(plugin, &TQ5Configurator::firmwareUpdated);

    const int first = rig.sim->requests().size();
    rig.sim->scriptFault(0, request, static_cast<SimTQ5::Fault>(fault));
    run(plugin, TvEvents::USER_PRESSED_FIRMWARE_UPDATE);
    QVERIFY(settle(plugin));
    QVERIFY(rig.sim->requests().size() >= first + request);
    QStringList messages = status.texts();
    QCOMPARE(updated.count(), 1);
    if (carriedOut(fault) && commandOf(rig.sim, first, request) == switchModeCommand) {
        // The switch was made; its reply is never read.
        QCOMPARE(updated.values().at(0).at(0).toBool(), true);
        QVERIFY2(messages.contains("#Firmware.FlashFinished: [#Success]"), qPrintable(messages.join('|')));
    } else {
        QCOMPARE(updated.values().at(0).at(0).toBool(), false);
        QVERIFY2(messages.contains("#FirmwareNotUpdated"), qPrintable(messages.join('|')));
        QVERIFY2(!messages.filter("#Firmware.FlashFinished").contains("#Firmware.FlashFinished: [#Success]"),
            qPrintable(messages.join('|')));
    }
    QCOMPARE(configurationDifference(*plugin->getModel()->configuration(), before), QString());
    // Whatever went wrong, the TQ5 is back in its firmware: left in its bootloader it runs nothing.
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);

    status.clear();
    run(plugin, TvEvents::USER_PRESSED_FIRMWARE_UPDATE);
    QVERIFY(settle(plugin));
    messages = status.texts();
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.values().at(1).at(0).toBool(), true);
    QVERIFY2(messages.contains("#Firmware.FlashFinished: [#Success]"), qPrintable(messages.join('|')));
    QCOMPARE(rig.sim->mode(), SimTQ5::Mode::Firmware);
    QVERIFY(rig.sim->flash().left(imageSize) == image());
}

QTEST_MAIN(tst_TQ5Faults)
#include "tst_TQ5Faults.moc"
