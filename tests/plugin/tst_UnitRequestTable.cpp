// Every request of the views that reaches a unit passes one table of what it needs. The real plug-in reads the
// simulated installation (units 1 and 2) over TCP and is then handed a stand-in link that records every request and
// answers none, so that a request started on it holds the unit for as long as the test runs. Every command the
// dispatcher takes is then sent as its view sends it: none reaches the unit unless its rule lets it join what runs.
// Without a link, every request of the table ends at once with the end its views wait for.
#include "ConfiguratorTestRig.h"
#include "SimScriptedConnection.h"

#include "base/TvEvents.h"
#include "plugin/ConfiguratorTimings.h"
#include "plugin/UnitRequestTable.h"

#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;
using E = TvEvents::UiEvents;

namespace {

// The value each view sends with its command; the commands that carry none get the empty text the views send.
QVariant viewValue(int event, const QTemporaryDir& dir)
{
    const auto url = [&dir](const char* name) { return QUrl::fromLocalFile(dir.filePath(name)).toString(); };
    switch (event) {
    case E::INJECT_VIEW:
    case E::USER_PRESSED_CLOSE_UNIT:
        return false;
    case E::USER_PRESSED_SAVE_CAN_ADDRESSES:
        return QVariantList { 1, 2 };
    case E::USER_PRESSED_SAVE_WIFI_SETTINGS:
        return QVariantList { "Secret-88", "KLV", 1, 1 };
    case E::USER_PRESSED_SYNCH_SYSTEM_TIME:
        return QVariantList { 2, false };
    case E::USER_PRESSED_GET_SYSTEM_TIME:
    case E::USER_PRESSED_RESTORE_BACKUP:
    case E::USER_PRESSED_RESTORE_BACKUP_ALL:
    case E::USER_PRESSED_READ_LOG:
    case E::USER_PRESSED_DELETE_LOG:
    case E::GET_MODULES_FROM_FILE:
    case E::USER_PRESSED_LOAD_MODULES_DEFAULTS:
    case E::USER_PRESSED_LOAD_CONTROL_UNIT_DEFAULTS:
    case E::USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS:
        return 1;
    case E::USER_PRESSED_DELETE_EVENTGROUP:
        return QVariantList { 999, int(EventGroupModel::SHEV) };
    case E::USER_PRESSED_ADD_NEW_EVENTGROUP:
    case E::USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS_TYPE:
    case E::USER_PRESSED_DELETE_EVENTGROUPS:
        return int(EventGroupModel::NOTIFICATION);
    case E::USER_PRESSED_UPDATE_EVENTGROUP_PRIO:
        return QVariantList { 999, 1, int(EventGroupModel::SHEV) };
    case E::USER_PRESSED_UPDATE_EVENTGROUP_NAME:
        return QVariantList { 999, "Renamed" };
    case E::USER_PRESSED_MATRIX_ROW:
        return QVariantList { 1, 2, 999 };
    case E::USER_PRESSED_MATRIX_COLUMN:
        return QVariantList { QVariantList { int(SensorActuator::DRIVE_LINE) }, 999, 0 };
    case E::USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT:
        return QVariantList { QVariantList { int(Type::MM), int(Type::PM), int(Type::CM) } };
    case E::USER_PRESSED_DELETE_VIRTUAL_CONTROL_UNIT:
        return 3;
    case E::USER_PRESSED_OPEN_UNIT:
        return QVariantList { 1 };
    case E::USER_PRESSED_SHOW_CONTROL_UNITS:
        return QVariantList { false, true };
    case E::USER_PRESSED_DELETE_STROKE:
        return QVariantList { 1, 1, 0 };
    case E::USER_PRESSED_DELETE_BLOCKING_SENSOR:
        return QVariantList { 1, 0, 68 };
    case E::USER_PRESSED_FIRMWARE_UPDATE:
        return QVariantList { int(Type::CM), 1, 66 };
    case E::USER_PRESSED_ALL_FIRMWARE_UPDATE:
        return QVariantList { 1 };
    case E::USER_PRESSED_SAVE_MAINTENANCE:
        return QVariantList { 0, true, QDate(2027, 3, 1) };
    case E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE:
        return 0;
    case E::USER_PRESSED_CREATE_PDF_REPORT:
        return QVariantList { url("table.pdf"), false };
    case E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE:
        return QVariantList { url("table.Q7"), true };
    case E::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE:
        return url("missing.Q7");
    case E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG:
        return QVariantList { url("missing.Q7") };
    case E::USER_PRESSED_EXPORT_LOG:
        return QVariantList { "log", url("log.txt") };
    case E::USER_PRESSED_CREATE_BACKUP_ON_SD_CARD:
    case E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD:
        return QVariantList { url("sd") };
    case E::CHECK_PASSWORD:
        return "c0ffee42";
    case E::SET_PASSWORD:
        return QVariantList { "c0ffee42", 2 };
    case E::DELETE_PASSWORD:
    case E::USER_PRESSED_VKS_SAVE:
        return 2;
    case E::RESTART_LIVEDATA_UPDATER:
        return QVariantList { 1, 2 };
    case E::CHANGE_PM_SETTINGS:
        return QVariantList { int(StandardModuleModel::PM_PME_COUNT), 2, 1 };
    case E::CHANGE_WIFI_SETTINGS:
        return QVariantList { "Secret-88", 1 };
    case E::MOVE_FILES:
        return url("moved");
    case E::USER_PRESSED_VKS_CREATE_PDF_REPORT:
        return "FA-1";
    case E::USER_PRESSED_LOAD_MODULE_DEFAULTS:
        return QVariantList { 2, int(Type::DM) };
    case E::USER_PRESSED_SET_MODULE_VALUE:
        return QVariantList { 1, QVariantList { int(Type::DM) }, false, int(StandardModuleModel::NAME), "Drive" };
    default:
        return QString();
    }
}

QString eventName(int event)
{
    const char* name = QMetaEnum::fromType<TvEvents::UiEvents>().valueToKey(event);
    return name ? QString::fromLatin1(name) : QString::number(event);
}

} // namespace

class tst_UnitRequestTable : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Outlives the rig, whose device may still hold it.
    std::unique_ptr<SimScriptedConnection> standIn;
    std::unique_ptr<Rig> rig;

    // The installation read over TCP, its device then on a new stand-in link.
    Configurator* readInstallation()
    {
        rig.reset();
        standIn = std::make_unique<SimScriptedConnection>();
        rig = std::make_unique<Rig>();
        rig->simulateInstallation();
        if (!rig->findUnit() || !rig->load()) {
            return nullptr;
        }
        Configurator* plugin = rig->configurator.get();
        if (!QTest::qWaitFor([plugin] { return !plugin->getDevice()->isBusy(); }, chainTimeoutMs)) {
            return nullptr;
        }
        plugin->getDevice()->stopMonitoring();
        standIn->setConnectionType(1);
        standIn->setScript([](const QByteArray&) { return SimScriptedConnection::silent(); });
        plugin->getDevice()->setConnection(standIn.get());
        return plugin;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        QVERIFY(dir.isValid());
        // The live-data restart falls into the time the unit is held.
        ConfiguratorTimings timings;
        timings.liveDataRestartDelayMs = 20;
        ConfiguratorTimings::setCurrent(timings);
    }

    void cleanupTestCase()
    {
        rig.reset();
        ConfiguratorTimings::setCurrent(ConfiguratorTimings());
    }

    // While the unit runs a request that it does not answer, every command the dispatcher takes is sent, and so are
    // the start page's read and the module views' direct actions: only a request whose rule joins what runs may reach
    // the unit (the start page's clock read joins an identification). A command that reaches the unit without a rule
    // that lets it fails here.
    void nothingReachesABusyUnitBesideTheTable_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("identification") << "identification";
        QTest::newRow("maintenance") << "maintenance";
        // The log box's read and the main view's read of the report cover data hold the unit as well.
        QTest::newRow("log read") << "log read";
        QTest::newRow("report cover read") << "report cover read";
        // So do the log box's delete and the report's write of its cover data, until their answer.
        QTest::newRow("log delete") << "log delete";
        QTest::newRow("report cover write") << "report cover write";
    }

    void nothingReachesABusyUnitBesideTheTable()
    {
        QFETCH(QString, holder);
        Configurator* plugin = readInstallation();
        QVERIFY(plugin);
        const QList<SimScriptedConnection::Request>& requests = standIn->requests;
        Device* device = plugin->getDevice();
        if (holder == QLatin1String("identification")) {
            device->getPassword(1);
            QVERIFY(device->isIdentifying());
        } else if (holder == QLatin1String("log read")) {
            plugin->uiEventHappened(E::USER_PRESSED_READ_LOG, viewValue(E::USER_PRESSED_READ_LOG, dir));
            QVERIFY(device->isBusy() && !device->isIdentifying());
        } else if (holder == QLatin1String("report cover read")) {
            plugin->getReportMetaData();
            QVERIFY(device->isBusy() && !device->isIdentifying());
        } else if (holder == QLatin1String("log delete")) {
            plugin->uiEventHappened(E::USER_PRESSED_DELETE_LOG, viewValue(E::USER_PRESSED_DELETE_LOG, dir));
            QVERIFY(device->isBusy() && !device->isIdentifying());
        } else if (holder == QLatin1String("report cover write")) {
            plugin->saveReportMetaDataToUnits("Hall 3", "Builder", "Object", "2027-03-01", "Service", "Project");
            QVERIFY(device->isBusy() && !device->isIdentifying());
        } else {
            device->saveMaintenance(0, true, QDate(2027, 3, 1));
            QVERIFY(device->isBusy() && !device->isIdentifying());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!requests.isEmpty(), chainTimeoutMs);
        QTest::qWait(200);
        const int held = requests.size();

        QStringList reached;
        int seen = held;
        const auto sent = [&](const QString& what, const std::function<void()>& send, bool mayJoin) {
            send();
            QTest::qWait(60);
            for (; seen < requests.size(); ++seen) {
                if (!mayJoin) {
                    reached << what + QStringLiteral(": ") + QString::fromLatin1(requests.at(seen).data.toHex());
                }
            }
        };
        // The commands that empty the registries or leave the installation go last.
        QList<int> events;
        for (int event = 0; event <= E::USER_PRESSED_SET_MODULE_VALUE; ++event) {
            // The assembly instructions open a document of the program's folder in the desktop's viewer.
            if (event != E::USER_PRESSED_OPEN_ASSEMBLY_INSTRUCTIONS
                && event != E::USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS
                && event != E::USER_PRESSED_START_VIRTUAL_CONTROL_UNIT && event != E::DISCONNECT) {
                events << event;
            }
        }
        events << E::USER_PRESSED_START_VIRTUAL_CONTROL_UNIT << E::DISCONNECT;
        const auto joins = [&holder](int request) {
            const UnitRequestTable::Rule* rule = UnitRequestTable::find(request);
            return rule && rule->busy == UnitRequestTable::Busy::JoinsIdentification
                && holder == QLatin1String("identification");
        };
        sent(
            "start page's read", [plugin] { plugin->initialize(false); }, false);
        sent(
            "wink", [plugin] { plugin->wink(1, 2); }, false);
        sent(
            "drive-line teach", [plugin] { plugin->triggerAction(1, 2, StandardModuleModel::TEACH_DRIVE_LINE); },
            false);
        sent(
            "relay reset", [plugin] { plugin->triggerAction(1, 2, StandardModuleModel::RESET_RELAIS); }, false);
        sent(
            "sensor test", [plugin] { plugin->triggerSensor(1, 0, SensorActuator::BREAKING_GLASS_UNIT_OPEN); }, false);
        // The main view reads the report cover data whenever its units were read, also after a refused read.
        sent(
            "report cover read", [plugin] { plugin->getReportMetaData(); }, false);
        // The module manager's periodic poll of a shown module's live values.
        sent(
            "live-data poll", [] { emit ModuleManager::instance()->getLiveData(1, 2); }, false);
        int joined = 0;
        for (int event : qAsConst(events)) {
            const int before = seen;
            sent(
                eventName(event), [&] { plugin->uiEventHappened(event, viewValue(event, dir)); }, joins(event));
            joined += joins(event) ? seen - before : 0;
        }
        // Whatever was put off to later (the live-data restart, the sensor test) has had its time.
        QTest::qWait(1500);
        sent(
            "later", [] {}, false);
        QVERIFY2(reached.isEmpty(), qPrintable(reached.join('\n')));
        QVERIFY(device->isBusy());
        // The clock read that joins an identification does reach the unit.
        QCOMPARE(joined > 0, holder == QLatin1String("identification"));
        rig.reset();
    }

    // Without a link, each request of the table ends at once, with "#NoUnitConnected" and the end its views wait for;
    // the registries keep what was read.
    void refusedWithoutLink_data()
    {
        QTest::addColumn<int>("event");
        // The statuses it ends with, whether a message box tells why, and whether the splash is released.
        QTest::addColumn<QList<MetaModule::Status>>("ends");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("released");
        const QList<MetaModule::Status> failed { MetaModule::SAVING_FAILED };
        const QList<MetaModule::Status> none;
        QTest::newRow("save") << int(E::USER_PRESSED_SAVE) << failed << false << false;
        QTest::newRow("restart") << int(E::USER_PRESSED_RESTART) << none << false << false;
        QTest::newRow("load from unit") << int(E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE)
                                        << QList<MetaModule::Status> { MetaModule::LOADED } << false << false;
        QTest::newRow("factory reset") << int(E::USER_PRESSED_FACTORY_RESET) << failed << false << false;
        QTest::newRow("CAN addresses") << int(E::USER_PRESSED_SAVE_CAN_ADDRESSES) << failed << false << false;
        QTest::newRow("Wi-Fi") << int(E::USER_PRESSED_SAVE_WIFI_SETTINGS) << failed << false << false;
        QTest::newRow("commissioning Wi-Fi") << int(E::CHANGE_WIFI_SETTINGS) << none << true << false;
        QTest::newRow("clocks") << int(E::USER_PRESSED_SYNCH_SYSTEM_TIME) << failed << false << false;
        QTest::newRow("clock read") << int(E::USER_PRESSED_GET_SYSTEM_TIME) << none << false << false;
        QTest::newRow("firmware of a module") << int(E::USER_PRESSED_FIRMWARE_UPDATE) << failed << true << false;
        QTest::newRow("firmware of a unit") << int(E::USER_PRESSED_ALL_FIRMWARE_UPDATE) << failed << true << false;
        QTest::newRow("control-module firmware")
            << int(E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE) << failed << true << false;
        QTest::newRow("maintenance") << int(E::USER_PRESSED_SAVE_MAINTENANCE) << failed << false << false;
        QTest::newRow("report") << int(E::USER_PRESSED_CREATE_PDF_REPORT)
                                << QList<MetaModule::Status> { MetaModule::REPORT_FAILED } << false << false;
        QTest::newRow("save to file after reading the units")
            << int(E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE)
            << QList<MetaModule::Status> { MetaModule::SAVING_TO_FILE_FAIL } << true << false;
        QTest::newRow("restore of all units") << int(E::USER_PRESSED_RESTORE_BACKUP_ALL) << failed << false << false;
        QTest::newRow("restore of a unit") << int(E::USER_PRESSED_RESTORE_BACKUP) << failed << false << false;
        QTest::newRow("read log") << int(E::USER_PRESSED_READ_LOG) << none << false << true;
        QTest::newRow("delete log") << int(E::USER_PRESSED_DELETE_LOG) << none << false << true;
        QTest::newRow("set password") << int(E::SET_PASSWORD) << failed << false << false;
        QTest::newRow("delete password") << int(E::DELETE_PASSWORD) << failed << false << false;
        QTest::newRow("format") << int(E::USER_PRESSED_FORMAT) << failed << false << false;
        QTest::newRow("commissioning tool's save") << int(E::USER_PRESSED_VKS_SAVE) << failed << false << false;
        QTest::newRow("commissioning tool's report")
            << int(E::USER_PRESSED_VKS_CREATE_PDF_REPORT) << QList<MetaModule::Status> { MetaModule::REPORT_FAILED }
            << false << false;
    }

    void refusedWithoutLink()
    {
        QFETCH(int, event);
        QFETCH(QList<MetaModule::Status>, ends);
        QFETCH(bool, message);
        QFETCH(bool, released);
        if (!rig || rig->configurator->getDevice()->hasConnection()) {
            QVERIFY(readInstallation());
            rig->configurator->getDevice()->setConnection(nullptr);
        }
        Configurator* plugin = rig->configurator.get();
        QVERIFY(!plugin->getDevice()->hasConnection());
        const QMap<int, QStringList> before = rig->loaded();
        QCOMPARE(before, rig->expected);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy splash(plugin, &Configurator::disableSplash);
        QSignalSpy passwordWritten(plugin, &Configurator::passwordWritten);
        plugin->uiEventHappened(event, viewValue(event, dir));
        QCOMPARE(statuses(status), ends);
        const QString why = QCoreApplication::translate("Configurator", "#NoUnitConnected");
        QVERIFY2(texts(messages).contains(why), qPrintable(texts(messages).join('|')));
        QCOMPARE(!boxes.isEmpty(), message);
        QCOMPARE(!splash.isEmpty(), released);
        if (event == E::SET_PASSWORD) {
            QCOMPARE(passwordWritten.size(), 1);
            QCOMPARE(passwordWritten.first().at(0).toBool(), false);
        }
        QCOMPARE(rig->loaded(), before);
        QVERIFY(!plugin->getDevice()->isBusy());
    }

    void refusedWithUnitMissing_data()
    {
        QTest::addColumn<int>("event");
        // The unit of the two the last read left without modules (it did not answer), or 0 for none.
        QTest::addColumn<int>("missing");
        QTest::addColumn<bool>("refused");
        // The save that writes every unit is refused while one of them is missing, whatever the views offer.
        QTest::newRow("save, unit 2 missing") << int(E::USER_PRESSED_SAVE) << 2 << true;
        QTest::newRow("save, unit 1 missing") << int(E::USER_PRESSED_SAVE) << 1 << true;
        QTest::newRow("save, every unit read") << int(E::USER_PRESSED_SAVE) << 0 << false;
    }

    // A save of the units sent while one unit of the installation did not answer the last read (its modules and groups
    // are not in the model): it would leave that unit's drive lines out of the other units' groups for good and write
    // its groups back empty. It ends refused, with its reason, before anything reaches a unit.
    void refusedWithUnitMissing()
    {
        QFETCH(int, event);
        QFETCH(int, missing);
        QFETCH(bool, refused);
        QVERIFY(readInstallation());
        Configurator* plugin = rig->configurator.get();
        if (missing > 0) {
            // What a read leaves of a unit that gave neither its parameters nor its document: no module of it.
            ModuleManager::instance()->removeControlUnit(static_cast<char>(missing), 0, false);
            QVERIFY(ModuleManager::instance()->getModules(static_cast<char>(missing)).isEmpty());
        }
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(event, viewValue(event, dir));
        const QString why = QCoreApplication::translate("Configurator", "#SaveRefusedUnitMissing %1").arg(missing);
        if (refused) {
            QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::SAVING_FAILED });
            QVERIFY2(texts(messages).contains(why), qPrintable(texts(messages).join('|')));
            QVERIFY(!plugin->getDevice()->isBusy());
            QTest::qWait(2 * LinkTimings::current().monitorIntervalMs + 200);
            QVERIFY(standIn->requests.isEmpty());
        } else {
            QVERIFY(statuses(status).contains(MetaModule::SAVING));
            QVERIFY(!statuses(status).contains(MetaModule::SAVING_FAILED));
            QTRY_VERIFY_WITH_TIMEOUT(!standIn->requests.isEmpty(), chainTimeoutMs);
        }
    }

    // Every rule of the table is one of a request the views send; the direct actions of the module views have rules
    // of their own.
    void tableNamesItsRequestsOnce()
    {
        const QList<int> requests = UnitRequestTable::requests();
        for (int request : requests) {
            QCOMPARE(requests.count(request), 1);
            QVERIFY(UnitRequestTable::find(request));
        }
        QVERIFY(!UnitRequestTable::find(E::USER_PRESSED_EXPORT_LOG));
        for (int action :
            { UnitRequestTable::Wink, UnitRequestTable::TriggerAction, UnitRequestTable::TriggerSensor }) {
            QVERIFY(requests.contains(action));
        }
    }
};

QTEST_MAIN(tst_UnitRequestTable)
#include "tst_UnitRequestTable.moc"
