// The requests the views send to a unit while it cannot take them, and the waits after a unit's restart that it does
// not come back from: each ends, in the main view of a read installation with its header's control panel beside it,
// leaving the views usable and the registries as they were.
#include "FrameViewRig.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "base/TvEvents.h"
#include "plugin/ConfiguratorTimings.h"

using namespace ConfiguratorTestRig;
using E = TvEvents::UiEvents;

namespace {

// What the registries hold of every unit, to compare before and after.
QStringList registries()
{
    QStringList lines;
    ModuleManager* modules = ModuleManager::instance();
    EventGroupManager* groups = EventGroupManager::instance();
    if (!modules || !groups) {
        return { QStringLiteral("no registries") };
    }
    for (char canId : modules->getAllModules().keys()) {
        lines << QStringLiteral("unit %1").arg(int(canId)) << describeUnit(modules, groups, canId);
    }
    return lines;
}

// The window the main view hands its splash and messages to, as the main window offers it.
const char* standInWindow = R"(
import QtQuick 2.12
QtObject {
    property bool splash: false
    property int messages: 0
    property bool backEnabled: true
    function showSplash(show) { splash = show }
    function showMessage(message) { messages += 1 }
    function enableBackButton(enable) { backEnabled = enable }
    function addControlPanel(path, view) { return null }
}
)";

} // namespace

class tst_BusyUnitRequests : public QObject
{
    Q_OBJECT

private:
    FrameViewRig frameRig;
    std::unique_ptr<QObject> window;
    std::unique_ptr<QObject> panelObject;
    QQuickItem* panel = nullptr;
    QQuickItem* root = nullptr;
    QObject* units = nullptr;
    // What the registries held when the installation was read.
    QStringList loaded;

    // The frame fixture's installation read into the main view, the control panel beside it in the same engine and
    // a stand-in main window behind the view.
    bool mainViewWithPanel(int restartAwayMs = -1, bool overUsb = false)
    {
        if (!frameRig.frameInstallationPlugin(restartAwayMs, overUsb)) {
            return false;
        }
        frameRig.view = std::make_unique<QmlViewRig>(frameRig.sim->configurator.get());
        QmlViewRig& rig = frameRig.qml();
        root = rig.load(FrameViewRig::folder + "ConfiguratorView.qml");
        if (!root || !frameRig.sim->load()) {
            qWarning() << "the installation is not in the main view" << rig.warnings();
            return false;
        }
        units = root->property("controlUnitModel").value<QObject*>();
        const QList<QPair<int, int>> expected { { 1, 2 }, { 2, 2 } };
        if (!units || !QTest::qWaitFor([&] { return FrameViewRig::boxNumbers(units) == expected; }, chainTimeoutMs)) {
            qWarning() << "the sidebar does not show both units";
            return false;
        }
        QQmlComponent windowComponent(rig.engine());
        windowComponent.setData(standInWindow, QUrl());
        window.reset(windowComponent.create(rig.context()));
        QQmlComponent panelComponent(rig.engine(), QUrl(FrameViewRig::folder + "ControlPanel.qml"));
        panelObject.reset(panelComponent.create(rig.context()));
        panel = qobject_cast<QQuickItem*>(panelObject.get());
        if (!window || !panel) {
            qWarning() << windowComponent.errorString() << panelComponent.errorString();
            return false;
        }
        panel->setParentItem(rig.window()->contentItem());
        root->setProperty("parentWindow", QVariant::fromValue(window.get()));
        Configurator* plugin = frameRig.sim->configurator.get();
        return QTest::qWaitFor([plugin] { return !plugin->getDevice()->isBusy(); }, chainTimeoutMs);
    }

    // The files the units hold and how often they were formatted.
    QStringList unitFiles() const
    {
        QStringList lines;
        for (int canId : { 1, 2 }) {
            for (const char* name :
                { "main.c", "meta.txt", "sc.jsn", "tmr_ev.jsn", "passwd.txt", "wificfg.jsn", "repMeta.txt" }) {
                lines << QStringLiteral("%1 %2 %3")
                             .arg(canId)
                             .arg(QLatin1String(name))
                             .arg(QString::fromLatin1(frameRig.sim->unit.file(canId, QLatin1String(name)).toHex()));
            }
        }
        return lines << QStringLiteral("formats %1").arg(frameRig.sim->unit.formatCount());
    }

    bool splashShown() const { return window->property("splash").toBool(); }

    // Sends the request as its view sends it: the control panel's save and load through the panel, the others with
    // the value their views give.
    void send(const QString& how, int event, const QVariant& value)
    {
        if (how == QLatin1String("after reading a file")) {
            frameRig.sim->configurator->uiEventHappened(event, value);
        } else if (how == QLatin1String("panel save")) {
            QVERIFY(QMetaObject::invokeMethod(panel, "save", Q_ARG(QVariant, false)));
        } else if (how == QLatin1String("panel load")) {
            panel->setProperty("isLoadPending", true);
            QVERIFY(QMetaObject::invokeMethod(panel, "carryOutPendingPress"));
        } else {
            frameRig.sim->configurator->uiEventHappened(event, value);
        }
    }

    void resetRig()
    {
        panelObject.reset();
        window.reset();
        panel = nullptr;
        root = nullptr;
        units = nullptr;
        frameRig.reset();
        frameRig.linkTimings.reset();
        ConfiguratorTimings::setCurrent(ConfiguratorTimings());
    }

private slots:
    void cleanupTestCase() { resetRig(); }

    // Save to unit pressed on the control panel while a group's row is open on its tab: the main view goes back to its
    // units and the press is carried out there, the save started on the units; no row has to open for it.
    void panelSaveFromAnOpenGroupRow()
    {
        resetRig();
        QVERIFY(mainViewWithPanel());
        QmlViewRig& rig = frameRig.qml();
        Configurator* plugin = frameRig.sim->configurator.get();
        plugin->setIsFirmwareUpToDate(true);
        panel->setProperty("view", QVariant::fromValue<QObject*>(root));
        const auto groups = EventGroupManager::instance()->getEventGroupControllers();
        QVERIFY(!groups.isEmpty());
        const QSharedPointer<EventGroupController> group = groups.first();
        const QHash<int, QString> tabs { { EventGroupModel::SHEV, "tabShev" }, { EventGroupModel::VENT, "tabVent" },
            { EventGroupModel::WEATHER, "tabWeather" }, { EventGroupModel::NOTIFICATION, "tabNotification" },
            { EventGroupModel::KNX, "tabKNX" } };
        root->setProperty("state", tabs.value(group->getModel()->getType()));
        plugin->pushEventGroups(group->getModel()->getType());
        const QString rowName = QStringLiteral("eventGroup_%1").arg(group->getUiId());
        QTRY_VERIFY(rig.find(rowName, root) && rig.find(rowName, root)->isVisible());
        QQuickItem* row = rig.find(rowName, root);
        QVERIFY(rig.click(rig.find("groupOpenButton", row)));
        QTRY_VERIFY(row->property("isBoxOpen").toBool());

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QVERIFY(rig.click(rig.find("saveToUnitIconButton", panel)));
        QCOMPARE(root->property("state").toString(), QStringLiteral("tabControlUnit"));
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING), chainTimeoutMs);
        QVERIFY(!panel->property("isSavePending").toBool());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Every request the views start on a unit, sent while another one holds the unit (a read of its password file
    // that it answers late): the unit refuses it, and it ends at once with "#DeviceBusy" and the end its views wait
    // for, without having changed anything; the start page's clock read alone joins that identification and goes on.
    // The main view keeps its units and shows no wheel, the control panel is usable, the registries hold what they
    // held, and the request that held the unit runs to its own end.
    void refusedRequestEndsAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("event");
        QTest::addColumn<QVariant>("value");
        // The statuses the request ends with, in order, and whether a message box tells why.
        QTest::addColumn<QList<MetaModule::Status>>("ends");
        QTest::addColumn<bool>("message");
        const QList<MetaModule::Status> failed { MetaModule::SAVING_FAILED };
        const QString report = QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("busy-report.pdf"))).toString();
        const QString file = QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("busy-backup.Q7"))).toString();
        QTest::newRow("save to unit") << "panel save" << 0 << QVariant() << failed << false;
        QTest::newRow("load from unit") << "panel load" << 0 << QVariant()
                                        << QList<MetaModule::Status> { MetaModule::LOADED } << false;
        QTest::newRow("set password") << "" << int(E::SET_PASSWORD) << QVariant(QVariantList { "c0ffee42", 2 })
                                      << failed << false;
        QTest::newRow("delete password") << "" << int(E::DELETE_PASSWORD) << QVariant(2) << failed << false;
        QTest::newRow("Wi-Fi of the start page")
            << "" << int(E::USER_PRESSED_SAVE_WIFI_SETTINGS) << QVariant(QVariantList { "Secret-88", "KLV", 1, 1 })
            << failed << false;
        QTest::newRow("Wi-Fi of the commissioning tool")
            << "" << int(E::CHANGE_WIFI_SETTINGS) << QVariant(QVariantList { "Secret-88", 1 })
            << QList<MetaModule::Status>() << true;
        QTest::newRow("clocks of all units")
            << "" << int(E::USER_PRESSED_SYNCH_SYSTEM_TIME) << QVariant(QVariantList { 2, false }) << failed << false;
        QTest::newRow("clock of one unit")
            << "" << int(E::USER_PRESSED_SYNCH_SYSTEM_TIME) << QVariant(1) << failed << false;
        QTest::newRow("maintenance date") << "" << int(E::USER_PRESSED_SAVE_MAINTENANCE)
                                          << QVariant(QVariantList { 0, true, QDate(2027, 3, 1) }) << failed << false;
        QTest::newRow("format") << "" << int(E::USER_PRESSED_FORMAT) << QVariant(QString()) << failed << false;
        QTest::newRow("factory reset") << "" << int(E::USER_PRESSED_FACTORY_RESET) << QVariant(QString()) << failed
                                       << false;
        QTest::newRow("CAN addresses") << "" << int(E::USER_PRESSED_SAVE_CAN_ADDRESSES)
                                       << QVariant(QVariantList { 1, 2 }) << failed << false;
        QTest::newRow("commissioning tool's save")
            << "" << int(E::USER_PRESSED_VKS_SAVE) << QVariant(2) << failed << false;
        QTest::newRow("report") << "" << int(E::USER_PRESSED_CREATE_PDF_REPORT)
                                << QVariant(QVariantList { report, false })
                                << QList<MetaModule::Status> { MetaModule::REPORT_FAILED } << false;
        QTest::newRow("commissioning tool's report")
            << "" << int(E::USER_PRESSED_VKS_CREATE_PDF_REPORT) << QVariant(QStringLiteral("FA-1"))
            << QList<MetaModule::Status> { MetaModule::REPORT_FAILED } << false;
        QTest::newRow("firmware of a module") << "" << int(E::USER_PRESSED_FIRMWARE_UPDATE)
                                              << QVariant(QVariantList { int(Type::CM), 1, 66 }) << failed << true;
        QTest::newRow("firmware of the control module")
            << "" << int(E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE) << QVariant(0) << failed << true;
        QTest::newRow("firmware of a whole unit")
            << "" << int(E::USER_PRESSED_ALL_FIRMWARE_UPDATE) << QVariant(QVariantList { 1 }) << failed << true;
        QTest::newRow("restore of a unit from a file")
            << "after reading a file" << int(E::USER_PRESSED_RESTORE_BACKUP) << QVariant(1) << failed << false;
        QTest::newRow("restore of all units from a file")
            << "after reading a file" << int(E::USER_PRESSED_RESTORE_BACKUP_ALL) << QVariant(1) << failed << false;
        QTest::newRow("save to file after reading the units")
            << "" << int(E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE) << QVariant(QVariantList { file, true })
            << QList<MetaModule::Status> { MetaModule::SAVING_TO_FILE_FAIL } << true;
        // The log box waits for the log, a deleted file or its splash released, nothing else.
        QTest::newRow("read log") << "" << int(E::USER_PRESSED_READ_LOG) << QVariant(1) << QList<MetaModule::Status>()
                                  << false;
        QTest::newRow("delete log") << "" << int(E::USER_PRESSED_DELETE_LOG) << QVariant(1)
                                    << QList<MetaModule::Status>() << false;
        // Nothing waits for a restart.
        QTest::newRow("restart") << "" << int(E::USER_PRESSED_RESTART) << QVariant(QString())
                                 << QList<MetaModule::Status>() << false;
        // The start page's clock read joins the identification that holds the unit, and goes on.
        QTest::newRow("clock read") << "" << int(E::USER_PRESSED_GET_SYSTEM_TIME) << QVariant(2)
                                    << QList<MetaModule::Status>() << false;
    }

    void refusedRequestEndsAtOnce()
    {
        QFETCH(QString, how);
        QFETCH(int, event);
        QFETCH(QVariant, value);
        QFETCH(QList<MetaModule::Status>, ends);
        QFETCH(bool, message);
        // A refused request changes nothing: the rows share the installation read once, and read it again only after
        // a row that changed it or left the views waiting.
        if (root) {
            QTRY_VERIFY_WITH_TIMEOUT(!frameRig.sim->configurator->getDevice()->isBusy(), chainTimeoutMs);
        }
        if (!root || registries() != loaded || splashShown() || !panel->isEnabled()) {
            resetRig();
            QVERIFY(mainViewWithPanel());
            loaded = registries();
        }
        QmlViewRig& rig = frameRig.qml();
        Configurator* plugin = frameRig.sim->configurator.get();
        const QList<QPair<int, int>> shownUnits = FrameViewRig::boxNumbers(units);
        const QStringList before = registries();
        QVERIFY(before.size() > 10);
        QVERIFY(!splashShown());
        QVERIFY(panel->isEnabled());
        const QStringList filesBefore = unitFiles();
        QTemporaryDir dir;
        if (how == QLatin1String("after reading a file")) {
            // The restore buttons come with a file read for a restore: the installation saved to a file and read back.
            const QString file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("restore.Q7"))).toString();
            QSignalSpy read(plugin, &Configurator::injectRestoreButtons);
            plugin->uiEventHappened(E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { file, false });
            plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { file });
            QTRY_VERIFY_WITH_TIMEOUT(!read.isEmpty(), chainTimeoutMs);
            QVERIFY(!splashShown());
            QVERIFY(panel->isEnabled());
        }

        // Another request holds the unit: a read of its password file, which the unit answers late.
        SimFault late;
        late.kind = SimFault::LateAnswer;
        late.match = Device::readFileRequest(Device::namedFileCommand, QStringLiteral("passwd.txt"), 1);
        late.delayMs = 1000;
        frameRig.sim->unit.addFault(late);
        plugin->getDevice()->getPassword(1);
        QVERIFY(plugin->getDevice()->isBusy());

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        QSignalSpy released(plugin, &Configurator::disableSplash);
        QSignalSpy clocks(plugin, &Configurator::updateSystemTime);
        const bool joins = event == E::USER_PRESSED_GET_SYSTEM_TIME;
        send(how, event, value);
        QCOMPARE(statuses(status), ends);
        QCOMPARE(texts(messages).contains(QCoreApplication::translate("Configurator", "#DeviceBusy")), !joins);
        QCOMPARE(!boxes.isEmpty(), message);
        QCOMPARE(!released.isEmpty(), event == E::USER_PRESSED_READ_LOG || event == E::USER_PRESSED_DELETE_LOG);
        QCOMPARE(registries(), before);
        QCOMPARE(FrameViewRig::boxNumbers(units), shownUnits);
        QVERIFY(!splashShown());
        QVERIFY(panel->isEnabled());
        QVERIFY(plugin->getDevice()->isBusy());

        // The read that held the unit ends on its own; nothing of the refused request reached the unit.
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        if (joins) {
            // Unit 2's clock, beside unit 1's that the identification reads itself.
            const auto unitTwoClock = [&clocks] {
                for (const QList<QVariant>& clock : clocks) {
                    if (clock.at(1).value<char>() == 2) {
                        return true;
                    }
                }
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(unitTwoClock(), chainTimeoutMs);
        }
        QVERIFY(!texts(messages).contains(QCoreApplication::translate("Device", "#IdentificationFailed")));
        QCOMPARE(registries(), before);
        QVERIFY(!splashShown());
        QCOMPARE(unitFiles(), filesBefore);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
    // A unit that does not come back from the restart that ends a write, a format or a change of its settings: the
    // views, which wait for it to be read again, are told what was written and that the unit did not come back; the
    // wheel stops and the control panel is usable again. The time the unit is given counts from its restart request,
    // sent a monitor interval after the restart is announced, on either link, however long the link then tries to
    // reach it: the wait ends by that request + the unit's time + the restart's completion delay + a monitor
    // interval. A unit that comes back and is lost while it is identified has not come back either.
    void unitThatStaysAwayEndsTheWait_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("event");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        // Where the link goes: "" when the unit drops it on the restart request, as it does; "before the request"
        // when the unit goes away once the restart was announced, before the request is sent; "while identified"
        // when the unit comes back from its restart and goes away while it is identified. The unit then comes back
        // and is found again.
        QTest::addColumn<QString>("lost");
        QTest::addColumn<bool>("overUsb");
        const struct
        {
            const char* name;
            QString how;
            int event;
            QVariant value;
            const char* key;
        } requests[] = {
            { "save to unit", "panel save", 0, QVariant(), "#UnitNotBackAfterConfigurationWritten" },
            { "format", "", int(E::USER_PRESSED_FORMAT), QVariant(QString()), "#UnitNotBackAfterFormat" },
            { "Wi-Fi", "", int(E::USER_PRESSED_SAVE_WIFI_SETTINGS), QVariant(QVariantList { "Secret-88", "KLV", 1, 1 }),
                "#UnitNotBackAfterWifiWritten" },
            { "clocks", "", int(E::USER_PRESSED_SYNCH_SYSTEM_TIME), QVariant(QVariantList { 2, false }),
                "#UnitNotBackAfterSystemTimeSet" },
            { "maintenance date", "", int(E::USER_PRESSED_SAVE_MAINTENANCE),
                QVariant(QVariantList { 0, true, QDate(2027, 3, 1) }), "#UnitNotBackAfterMaintenanceSaved" },
        };
        for (const auto& r : requests) {
            QTest::newRow(r.name) << r.how << r.event << r.value << r.key << QString() << false;
        }
        for (const auto& r : requests) {
            for (bool usb : { false, true }) {
                const QString link = usb ? QStringLiteral("USB HID") : QStringLiteral("TCP");
                QTest::newRow(qPrintable(QStringLiteral("%1, gone before the request, %2").arg(r.name, link)))
                    << r.how << r.event << r.value << r.key << "before the request" << usb;
            }
        }
        for (bool usb : { false, true }) {
            const QString link = usb ? QStringLiteral("USB HID") : QStringLiteral("TCP");
            QTest::newRow(
                qPrintable(QStringLiteral("save to unit, lost while identified after the restart, %1").arg(link)))
                << requests[0].how << requests[0].event << requests[0].value << requests[0].key << "while identified"
                << usb;
        }
    }

    void unitThatStaysAwayEndsTheWait()
    {
        QFETCH(QString, how);
        QFETCH(int, event);
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(QString, lost);
        QFETCH(bool, overUsb);
        resetRig();
        ConfiguratorTimings timings;
        timings.unitReturnTimeoutMs = 3000;
        ConfiguratorTimings::setCurrent(timings);
        // A TCP link takes many pauses to give up reconnecting to a unit that went: longer here than the completion
        // delay and a monitor interval, as it is with the units' own timings, so that a wait counted from the link's
        // giving up shows.
        useViewTimings();
        LinkTimings linkTimings = LinkTimings::current();
        linkTimings.tcpReconnectPauseMs = 500;
        if (lost == QLatin1String("before the request")) {
            frameRig.linkTimings = linkTimings;
        }
        // The unit stays away far longer than the test runs, unless it is to be lost while identified.
        const bool lostWhileIdentified = lost == QLatin1String("while identified");
        QVERIFY(mainViewWithPanel(lostWhileIdentified ? 100 : 3600000, overUsb));
        Configurator* plugin = frameRig.sim->configurator.get();
        ConfiguratorTestRig::Rig& sim = *frameRig.sim;
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        // The unit goes away the moment the restart is announced, a monitor interval before its request is sent, or
        // once it is back and being identified.
        const QString restarting = QCoreApplication::translate("Device", "#RestartConnectedDevice");
        QElapsedTimer clock;
        qint64 announcedMs = -1;
        QMetaObject::Connection announced
            = connect(plugin, &Configurator::newStatusMessage, this, [&](const QString& message) {
                  if (announcedMs < 0 && message == restarting) {
                      announcedMs = clock.elapsed();
                  }
              });
        bool away = false;
        const auto takeTheUnitAway = [&] {
            away = true;
            if (overUsb) {
                sim.hid->setPresent(false);
            } else {
                sim.server.goAway();
            }
        };
        QMetaObject::Connection goAway;
        if (lostWhileIdentified) {
            goAway = connect(plugin, &Configurator::updateControlUnitStatus, this, [&](int, MetaModule::Status s) {
                if (away || announcedMs < 0 || s != MetaModule::LOADING) {
                    return;
                }
                takeTheUnitAway();
            });
        } else if (!lost.isEmpty()) {
            goAway = connect(plugin, &Configurator::newStatusMessage, this, [&](const QString& message) {
                if (away || message != restarting) {
                    return;
                }
                takeTheUnitAway();
                // A request already on the link ahead of the restart's (a probe of the unit, say) is the one that
                // finds the unit gone and gives the link up, with the restart request still queued behind it.
                ControllerConnection::shared()->writeCommand(QByteArray(1, '\x07'), nullptr, WriteResultCallback(),
                    ErrorResultCallback(), false, false, false, true, false, true);
            });
        }
        if (overUsb) {
            // The unit is reachable over USB HID alone, so it cannot come back on the other kind of link.
            sim.server.goAway();
        }
        clock.start();
        send(how, event, value);
        if (statuses(status).contains(MetaModule::SAVING)) {
            // The format shows its wheel on the start page; the others in the main view.
            QVERIFY(splashShown());
            QVERIFY(!panel->isEnabled());
        } else {
            QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::FORMATTING });
        }
        const QString text = QCoreApplication::translate("Configurator", key.toLatin1());
        QVERIFY(text != key);
        QTRY_VERIFY_WITH_TIMEOUT(texts(boxes).contains(text), 2 * chainTimeoutMs);
        const qint64 endMs = clock.elapsed();
        disconnect(announced);
        disconnect(goAway);
        QVERIFY(announcedMs >= 0);
        const qint64 requestMs = announcedMs + linkTimings.monitorIntervalMs;
        // The unit is given its whole time, unless it was back and is lost again while identified.
        if (!lostWhileIdentified) {
            QVERIFY2(endMs - announcedMs >= timings.unitReturnTimeoutMs,
                qPrintable(QStringLiteral("ended %1 ms after the restart was announced").arg(endMs - announcedMs)));
        }
        // The bound, with room for a loaded machine that is still far below a link's tries to reach the unit.
        const qint64 boundMs
            = timings.unitReturnTimeoutMs + linkTimings.cascadeDelayMs + linkTimings.monitorIntervalMs + 1500;
        qDebug() << "ended" << endMs - requestMs << "ms after the restart request";
        QVERIFY2(endMs - requestMs <= boundMs,
            qPrintable(QStringLiteral("ended %1 ms after the restart request").arg(endMs - requestMs)));
        QCOMPARE(lost.isEmpty(), !away);
        QVERIFY2(texts(boxes).value(0) == text, qPrintable(texts(boxes).join('|')));
        if (lostWhileIdentified) {
            // The loss of the unit is told as any loss is, after the wait's end; no identification failed.
            QVERIFY2(texts(boxes).size() <= 2, qPrintable(texts(boxes).join('|')));
            QVERIFY2(!texts(boxes).contains(QCoreApplication::translate("Device", "#IdentificationFailed")),
                qPrintable(texts(boxes).join('|')));
        } else {
            QCOMPARE(texts(boxes), QStringList { text });
        }
        QVERIFY(texts(messages).contains(text));
        QCOMPARE(statuses(status).last(), MetaModule::SAVING_FAILED);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(!splashShown());
        QVERIFY(panel->isEnabled());
        QVERIFY(!plugin->getDevice()->isBusy());
        // The wait has ended for good: neither a restart that completes late nor the wait's own timer tells it again.
        QTest::qWait(timings.unitReturnTimeoutMs + linkTimings.cascadeDelayMs + 2 * linkTimings.monitorIntervalMs);
        QCOMPARE(texts(boxes).count(text), 1);
        QCOMPARE(statuses(status).count(MetaModule::SAVING_FAILED), 1);
        if (!lost.isEmpty()) {
            // The unit comes back and is found again on the link that looks for it.
            sim.unit.clearFaults();
            sim.unit.resetLink();
            if (overUsb) {
                sim.hid->setPresent(true);
            }
            QVERIFY(sim.server.listen(sim.server.port()));
            QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), 2 * chainTimeoutMs);
            QVERIFY(texts(messages).contains(QCoreApplication::translate("Configurator", "#ControlUnitFound")));
            QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
            QVERIFY(!splashShown());
            QVERIFY(panel->isEnabled());
            // A restart of the user's own, which no view waits for, comes back without the old message.
            sim.unit.setRestartAwayMs(100);
            status.clear();
            plugin->uiEventHappened(E::USER_PRESSED_RESTART, QVariant());
            QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), 2 * chainTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
            QTest::qWait(timings.unitReturnTimeoutMs + linkTimings.cascadeDelayMs + 2 * linkTimings.monitorIntervalMs);
            QCOMPARE(texts(boxes).count(text), 1);
            QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
        }
        QVERIFY2(frameRig.qml().warnings().isEmpty(), qPrintable(frameRig.qml().warnings().join('\n')));
        resetRig();
    }
};

QTEST_MAIN(tst_BusyUnitRequests)
#include "tst_BusyUnitRequests.moc"
