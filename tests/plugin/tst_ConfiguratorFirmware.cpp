// Firmware flows of the plug-in controller against the simulated unit: a run over a unit's modules in module order
// with the pause after each (the next module waits for the restarted unit's link), the unit read once it is back
// after a flash, and the runs that cannot finish (a refused piece, a unit that goes away or does not come back, a link
// that cannot flash), which end with the failure shown, the run's state cleared and nothing reported as flashed.
#include "FirmwareRig.h"

#include "SimFirmwareImages.h"
#include "base/TvEvents.h"
#include "plugin/ConfiguratorTimings.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

using E = TvEvents::UiEvents;

const int runTimeoutMs = 90000;
// Long enough to stand out from every other wait of the scaled link in the simulator's record.
const int modulePauseMs = 700;

bool hasStatus(const QSignalSpy& spy, MetaModule::Status status)
{
    for (const QList<QVariant>& s : spy) {
        if (s.at(1).value<MetaModule::Status>() == status) {
            return true;
        }
    }
    return false;
}

} // namespace

class tst_ConfiguratorFirmware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { ConfiguratorTimings::setCurrent(ConfiguratorTimings()); }

    void allModulesInOrderWithPauses_data();
    void allModulesInOrderWithPauses();
    void runCutShort_data();
    void runCutShort();
    void goodFlashReadsUnitOnce();
    void unitNotBackAfterFlashIsReported_data();
    void unitNotBackAfterFlashIsReported();
    void notSupportedOverTcp_data();
    void notSupportedOverTcp();
    void versionsComparedAsNumbers_data();
    void versionsComparedAsNumbers();
};

void tst_ConfiguratorFirmware::allModulesInOrderWithPauses_data()
{
    QTest::addColumn<int>("pauseMs");

    QTest::newRow("pause longer than the unit's return") << modulePauseMs;
    // The pause ends while the restarted unit is still away: the next module waits for its link.
    QTest::newRow("pause shorter than the unit's return") << 20;
}

void tst_ConfiguratorFirmware::allModulesInOrderWithPauses()
{
    QFETCH(int, pauseMs);
    FirmwareRig rig(pauseMs);
    QVERIFY(rig.start(true));
    Configurator* plugin = rig.configurator.get();
    // Read before the run: the unit found again at its end is read anew.
    const int imk = moduleIdOf(Type::IMK);
    const int idm = moduleIdOf(Type::IDM);
    const int dm = moduleIdOf(Type::DM);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy versions(plugin, &Configurator::updateFWVersion);
    QSignalSpy messagesDbg(plugin, &Configurator::newStatusMessage);

    plugin->uiEventHappened(E::USER_PRESSED_ALL_FIRMWARE_UPDATE, QVariantList { 0 });
    QCOMPARE(status.first().at(1).value<MetaModule::Status>(), MetaModule::SAVING);
    QVERIFY(plugin->isUpdatingAllFirmware());
    const bool ended = QTest::qWaitFor(
        [&status]() {
            return hasStatus(status, MetaModule::ALL_FW_UPDATES_FINISHED)
                || hasStatus(status, MetaModule::SAVING_FAILED);
        },
        runTimeoutMs);
    QVERIFY(ended);
    QVERIFY2(!hasStatus(status, MetaModule::SAVING_FAILED), qPrintable(texts(messagesDbg).join('|')));
    QVERIFY(!plugin->isUpdatingAllFirmware());

    // The control module first (its flash pieces), then the KNX module, then the drive module; never the DM.
    const QList<QByteArray> requests = rig.unit.receivedRequests();
    const QList<qint64> times = rig.unit.receivedRequestTimes();
    QCOMPARE(rig.flashedModules(), (QList<int> { imk, idm }));
    int lastFlashPiece = -1;
    int firstModuleStart = -1;
    QList<int> restarts;
    QList<int> moduleStarts;
    for (int i = 0; i < requests.size(); ++i) {
        if (requests.at(i).startsWith('\x13')) {
            lastFlashPiece = i;
        } else if (requests.at(i).startsWith("\x2C\x0D")) {
            moduleStarts << i;
            if (firstModuleStart < 0) {
                firstModuleStart = i;
            }
        } else if (requests.at(i) == QByteArray("\x23\x00", 2)) {
            restarts << i;
        }
    }
    QVERIFY(lastFlashPiece >= 0);
    QVERIFY(lastFlashPiece < firstModuleStart);
    QCOMPARE(moduleStarts.size(), 2);
    QCOMPARE(restarts.size(), 3);
    QVERIFY(!rig.unit.module(0, imk).pages.isEmpty());
    QVERIFY(!rig.unit.module(0, idm).pages.isEmpty());
    QVERIFY(rig.unit.module(0, dm).pages.isEmpty());
    // After each finished module the unit restarts, and the next module starts only after the whole pause.
    for (int n = 0; n < 2; ++n) {
        QVERIFY(restarts.at(n) < moduleStarts.at(n));
        const qint64 gap = times.at(moduleStarts.at(n)) - times.at(restarts.at(n));
        QVERIFY2(gap >= pauseMs, qPrintable(QStringLiteral("module %1 after %2 ms").arg(n + 2).arg(gap)));
    }

    // The last module ends the run: finished, then all finished, for the unit.
    QList<MetaModule::Status> ends;
    for (const QList<QVariant>& s : status) {
        const auto value = s.at(1).value<MetaModule::Status>();
        if (value == MetaModule::FW_UPDATE_FINISHED || value == MetaModule::ALL_FW_UPDATES_FINISHED) {
            ends << value;
            QCOMPARE(s.at(0).toInt(), 0);
        }
    }
    QCOMPARE(ends, (QList<MetaModule::Status> { MetaModule::FW_UPDATE_FINISHED, MetaModule::ALL_FW_UPDATES_FINISHED }));
    QCOMPARE(versions.size(), 3);
    // The unit is read once more after the run, and only then.
    QVERIFY(QTest::qWaitFor([&status]() { return hasStatus(status, MetaModule::LOADED); }, runTimeoutMs));
    QCOMPARE(statuses(status).count(MetaModule::LOADING), 1);
    QVERIFY(statuses(status).lastIndexOf(MetaModule::LOADING)
        > statuses(status).indexOf(MetaModule::ALL_FW_UPDATES_FINISHED));
}

void tst_ConfiguratorFirmware::runCutShort_data()
{
    QTest::addColumn<int>("faultKind");
    QTest::addColumn<QByteArray>("match");
    // Bytes the request also holds at byte 9 (a block's page); none: the fault applies from the third such request.
    QTest::addColumn<QByteArray>("page");

    // From the third block of the KNX module, the second module of the run, on the unit takes no block (so the
    // module does not report the new version afterwards), or the unit drops off there.
    QTest::newRow("blocks not taken") << int(SimFault::NoAnswer) << QByteArray("\x2C\x0B", 2) << QByteArray();
    QTest::newRow("unit goes away") << int(SimFault::DisconnectMidTransfer) << QByteArray("\x2C\x0B", 2)
                                    << QByteArray();
    // The unit drops off at the third flash piece of the control module, the first module of the run.
    QTest::newRow("unit goes away in the control-module flash")
        << int(SimFault::DisconnectMidTransfer) << QByteArray(1, '\x13') << QByteArray();
    // The KNX module refuses its end marker (page 2048) only after the marker's read has ended: the run stops there,
    // and the drive module after it is not touched.
    QTest::newRow("end marker refused after its read")
        << int(SimFault::Refused) << QByteArray("\x2C\x0B", 2) << QByteArray("\x08\x00", 2);
}

void tst_ConfiguratorFirmware::runCutShort()
{
    QFETCH(int, faultKind);
    QFETCH(QByteArray, match);
    QFETCH(QByteArray, page);
    const bool controlModule = match.startsWith('\x13');

    FirmwareRig rig(modulePauseMs);
    QVERIFY(rig.start(true));
    Configurator* plugin = rig.configurator.get();
    SimFault fault;
    fault.kind = static_cast<SimFault::Kind>(faultKind);
    fault.match = match;
    fault.skip = 2;
    fault.delayMs = 1500;
    fault.times = faultKind == SimFault::NoAnswer ? -1 : 1;
    if (!page.isEmpty()) {
        fault.skip = 0;
        fault.matchAt = page;
        fault.matchOffset = 9;
        fault.afterPackets = -1;
        rig.unit.addFault(fault);
        // Half a read time-out after the read has ended, within the silence the link keeps after it.
        fault.kind = SimFault::LatePacketAnswer;
        fault.delayMs = LinkTimings::current().readTimeoutMs * 3 / 2;
    }
    rig.unit.addFault(fault);
    const int imk = moduleIdOf(Type::IMK);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy messages(plugin, &Configurator::messageSend);
    QSignalSpy statusTexts(plugin, &Configurator::newStatusMessage);

    plugin->uiEventHappened(E::USER_PRESSED_ALL_FIRMWARE_UPDATE, QVariantList { 0 });
    QVERIFY(QTest::qWaitFor([&status]() { return hasStatus(status, MetaModule::SAVING_FAILED); }, runTimeoutMs));
    QVERIFY(!plugin->isUpdatingAllFirmware());
    QCOMPARE(plugin->pendingFirmwareUpdates(), 0);
    QVERIFY(!messages.isEmpty());
    QVERIFY2(messages.last().at(0).toString().startsWith(
                 faultKind == SimFault::NoAnswer ? "#FirmwareNotUpdated" : "#FirmwareFlashError"),
        qPrintable(messages.last().at(0).toString()));

    // Nothing further is flashed and nothing is reported as flashed.
    QTest::qWait(3 * modulePauseMs);
    QCOMPARE(rig.flashedModules(), controlModule ? QList<int> {} : QList<int> { imk });
    QVERIFY(!hasStatus(status, MetaModule::FW_UPDATE_FINISHED));
    QVERIFY(!hasStatus(status, MetaModule::ALL_FW_UPDATES_FINISHED));
    // Only the control module, when flashed before the fault, is reported as finished.
    int finishedTexts = 0;
    for (const QList<QVariant>& text : statusTexts) {
        finishedTexts += text.at(0).toString() == QLatin1String("#FirmwareUpdateFinished") ? 1 : 0;
    }
    QCOMPARE(finishedTexts, controlModule ? 0 : 1);

    if (faultKind == SimFault::DisconnectMidTransfer && !controlModule) {
        // The unit that comes back is greeted as found and read again.
        QVERIFY(QTest::qWaitFor(
            [&statusTexts]() {
                for (const QList<QVariant>& text : statusTexts) {
                    if (text.at(0).toString() == QLatin1String("#ControlUnitFound")) {
                        return true;
                    }
                }
                return false;
            },
            runTimeoutMs));
        QVERIFY(QTest::qWaitFor(
            [&status]() {
                bool failed = false;
                for (const QList<QVariant>& s : status) {
                    const auto value = s.at(1).value<MetaModule::Status>();
                    failed = failed || value == MetaModule::SAVING_FAILED;
                    if (failed && value == MetaModule::LOADED) {
                        return true;
                    }
                }
                return false;
            },
            runTimeoutMs));
    }
}

// After a good flash the unit restarts and is announced twice; it is read once, and the flash ends as a good one: no
// refused second read, no failed read, no failure shown.
void tst_ConfiguratorFirmware::goodFlashReadsUnitOnce()
{
    FirmwareRig rig(modulePauseMs);
    QVERIFY(rig.start(true));
    Configurator* plugin = rig.configurator.get();
    const int idm = moduleIdOf(Type::IDM);
    QVERIFY(idm > 0);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    QSignalSpy dialogs(plugin, &Configurator::messageSend);
    plugin->uiEventHappened(E::USER_PRESSED_FIRMWARE_UPDATE, QVariantList { int(Type::IDM), 0, idm });
    const auto loadedAfterFlash = [&]() {
        const QList<MetaModule::Status> all = statuses(status);
        const int finished = all.indexOf(MetaModule::FW_UPDATE_FINISHED);
        return finished >= 0 && all.indexOf(MetaModule::LOADED, finished) > finished && !plugin->getDevice()->isBusy();
    };
    QVERIFY2(QTest::qWaitFor(
                 [&]() { return loadedAfterFlash() || hasStatus(status, MetaModule::SAVING_FAILED); }, runTimeoutMs),
        qPrintable(texts(messages).join('|')));
    // The unit is announced twice (its new link finding it, and the restart's end); one read follows.
    QCOMPARE(statuses(status).count(MetaModule::LOADING), 1);
    QCOMPARE(texts(messages).count(QStringLiteral("#DeviceBusy")), 0);
    QCOMPARE(texts(messages).count(QStringLiteral("#FirmwareUpdateFinished")), 1);
    QVERIFY(!rig.unit.module(0, idm).pages.isEmpty());
    QVERIFY2(!hasStatus(status, MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('|')));
    QVERIFY2(dialogs.isEmpty(), qPrintable(texts(dialogs).join('|')));
    // The registries hold the unit as read after its restart.
    QCOMPARE(describeUnit(ModuleManager::instance(), EventGroupManager::instance(), 0), rig.expected.value(0));
}

void tst_ConfiguratorFirmware::unitNotBackAfterFlashIsReported_data()
{
    QTest::addColumn<bool>("all");

    QTest::newRow("one module") << false;
    QTest::newRow("all modules") << true;
}

// The unit stays away after its restart for longer than it may take: the user is told, the run ends there with
// nothing more flashed, and the unit is read again once it does come back.
void tst_ConfiguratorFirmware::unitNotBackAfterFlashIsReported()
{
    QFETCH(bool, all);

    FirmwareRig rig(modulePauseMs);
    QVERIFY(rig.start(true));
    ConfiguratorTimings timings = ConfiguratorTimings::current();
    timings.unitReturnTimeoutMs = 1000;
    ConfiguratorTimings::setCurrent(timings);
    // Only the USB link can find the unit, and not for a while after its restart.
    rig.server.goAway();
    rig.unit.setRestartAwayMs(4000);
    Configurator* plugin = rig.configurator.get();
    const int idm = moduleIdOf(Type::IDM);
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy dialogs(plugin, &Configurator::messageSend);
    QElapsedTimer clock;
    if (all) {
        plugin->uiEventHappened(E::USER_PRESSED_ALL_FIRMWARE_UPDATE, QVariantList { 0 });
    } else {
        plugin->uiEventHappened(E::USER_PRESSED_FIRMWARE_UPDATE, QVariantList { int(Type::IDM), 0, idm });
    }
    QVERIFY(QTest::qWaitFor(
        [&]() {
            if (!clock.isValid() && rig.unit.receivedRequests().contains(QByteArray("\x23\x00", 2))) {
                clock.start();
            }
            return hasStatus(status, MetaModule::SAVING_FAILED);
        },
        runTimeoutMs));
    QVERIFY(clock.isValid());
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    // The flashed module cannot show its new version while the unit is away: the update is not reported as done.
    QCOMPARE(texts(dialogs),
        QStringList { all ? QStringLiteral("#FirmwareNotUpdated")
                          : QStringLiteral("#FirmwareNotUpdated #ModuleId %1").arg(idm) });
    QVERIFY(!plugin->isUpdatingAllFirmware());
    QCOMPARE(plugin->pendingFirmwareUpdates(), 0);
    // A run stops after the control module.
    QCOMPARE(rig.flashedModules(), all ? QList<int>() : QList<int> { idm });
    QVERIFY(!hasStatus(status, MetaModule::FW_UPDATE_FINISHED));
    QVERIFY(!hasStatus(status, MetaModule::ALL_FW_UPDATES_FINISHED));
    QVERIFY(!hasStatus(status, MetaModule::LOADING));

    // Back at last, the unit is read; the ended run does not go on.
    QVERIFY(QTest::qWaitFor([&status]() { return hasStatus(status, MetaModule::LOADED); }, runTimeoutMs));
    QCOMPARE(statuses(status).count(MetaModule::LOADING), 1);
    QCOMPARE(rig.flashedModules(), all ? QList<int>() : QList<int> { idm });
    QCOMPARE(dialogs.size(), 1);
}

void tst_ConfiguratorFirmware::notSupportedOverTcp_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<MetaModule::Status>("working");
    QTest::newRow("all modules") << int(E::USER_PRESSED_ALL_FIRMWARE_UPDATE) << QVariant(QVariantList { 0 })
                                 << MetaModule::SAVING;
    // As a module's page of the view variant starts it.
    QTest::newRow("one module") << int(E::USER_PRESSED_FIRMWARE_UPDATE)
                                << QVariant(QVariantList { int(StandardModuleModel::CM), 0, 0 }) << MetaModule::SAVING;
    QTest::newRow("control module by force")
        << int(E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE) << QVariant(0) << MetaModule::LOADING;
}

// Over TCP nothing can be flashed. The user learns that once, as "not supported"; nothing says a save failed or
// that an error occurred, and the views leave their working state as the run ends, with nothing flashed.
void tst_ConfiguratorFirmware::notSupportedOverTcp()
{
    QFETCH(int, event);
    QFETCH(QVariant, value);
    QFETCH(MetaModule::Status, working);
    FirmwareRig rig(modulePauseMs);
    QVERIFY(rig.start(false));
    Configurator* plugin = rig.configurator.get();
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy notSupported(plugin, &Configurator::firmwareUpdateNotSupported);
    QSignalSpy dialogs(plugin, &Configurator::messageSend);

    plugin->uiEventHappened(event, value);
    QVERIFY(QTest::qWaitFor(
        [&status]() { return hasStatus(status, MetaModule::LOADED) || hasStatus(status, MetaModule::SAVING_FAILED); },
        runTimeoutMs));
    QCOMPARE(statuses(status), (QList<MetaModule::Status> { working, MetaModule::LOADED }));
    QCOMPARE(notSupported.size(), 1);
    QCOMPARE(dialogs.size(), 0);
    QVERIFY(!plugin->isUpdatingAllFirmware());
    QCOMPARE(plugin->pendingFirmwareUpdates(), 0);
    // The run does not end a second time later, as a failure or a finished update.
    QTest::qWait(2 * modulePauseMs);
    QCOMPARE(statuses(status), (QList<MetaModule::Status> { working, MetaModule::LOADED }));
    QCOMPARE(dialogs.size(), 0);
    for (const QByteArray& request : rig.unit.receivedRequests()) {
        QVERIFY(!request.startsWith('\x25') && !request.startsWith('\x13') && !request.startsWith("\x2C\x0B"));
    }
}

void tst_ConfiguratorFirmware::versionsComparedAsNumbers_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("available");
    QTest::addColumn<bool>("flashed");

    QTest::newRow("1.10.0 after 1.9.0") << "1.9.0"
                                        << "1.10.0" << true;
    QTest::newRow("1.9.0 before 1.10.0") << "1.10.0"
                                         << "1.9.0" << false;
    QTest::newRow("equal") << "2.1.0"
                           << "2.1.0" << false;
    QTest::newRow("2.0 after 1.99.9") << "1.99.9"
                                      << "2.0" << true;
}

void tst_ConfiguratorFirmware::versionsComparedAsNumbers()
{
    QFETCH(QString, installed);
    QFETCH(QString, available);
    QFETCH(bool, flashed);

    // Over TCP nothing can be flashed: a module that counts as outdated ends the run as not supported, a unit that
    // is up to date ends it at once as finished.
    FirmwareRig rig(modulePauseMs);
    QVERIFY(rig.start(false, installed, available));
    Configurator* plugin = rig.configurator.get();
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy notSupported(plugin, &Configurator::firmwareUpdateNotSupported);

    plugin->uiEventHappened(E::USER_PRESSED_ALL_FIRMWARE_UPDATE, QVariantList { 0 });
    QVERIFY(QTest::qWaitFor(
        [&status]() { return hasStatus(status, MetaModule::SAVING_FAILED) || hasStatus(status, MetaModule::LOADED); },
        runTimeoutMs));
    QCOMPARE(notSupported.size() == 1, flashed);
    if (!flashed) {
        // Nothing to flash: all finished and loaded at once, and no module reported as flashed.
        QList<MetaModule::Status> values;
        for (const QList<QVariant>& s : status) {
            values << s.at(1).value<MetaModule::Status>();
        }
        QCOMPARE(values,
            (QList<MetaModule::Status> {
                MetaModule::SAVING, MetaModule::ALL_FW_UPDATES_FINISHED, MetaModule::LOADED }));
    }
}

QTEST_GUILESS_MAIN(tst_ConfiguratorFirmware)
#include "tst_ConfiguratorFirmware.moc"
