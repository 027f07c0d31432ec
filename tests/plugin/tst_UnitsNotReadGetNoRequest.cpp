// Units the program has not read get nothing the views hold of another installation, against the simulated
// installation over TCP. A unit found while the views keep edits whose automatic save was refused (another
// installation, secured by a password) is sent no request until the edits are in a file: every request of the views
// on a unit ends at once with the reason, the edits stay, and once they are saved to a file the unit is identified
// and read. A restore or a backup whose read the unit refuses (its module list holds a type without a model) leaves
// no unit held, so the report, the SD-card set and the firmware of all modules end with "no unit read" and nothing
// reaches the unit.
#include "ConfiguratorTestRig.h"

#include "base/FileManager.h"
#include "base/TvEvents.h"
#include "plugin/ConfiguratorTimings.h"
#include "plugin/UnitRequestTable.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;
using E = TvEvents::UiEvents;

namespace {

QString urlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

QString configuratorText(const char* key)
{
    return QCoreApplication::translate("Configurator", key);
}

// The requests that went to the unit beside the link's probe of it.
QStringList beyondProbes(const SimControlUnit& unit)
{
    QStringList sent;
    for (const QByteArray& request : unit.receivedRequests()) {
        if (!request.isEmpty() && quint8(request.at(0)) != 0x07) {
            sent << QString::fromLatin1(request.left(16).toHex(' '));
        }
    }
    return sent;
}

// What the registries hold: each unit's modules and groups, and the names of all groups.
QStringList registries()
{
    QStringList lines;
    ModuleManager* modules = ModuleManager::instance();
    EventGroupManager* groups = EventGroupManager::instance();
    for (char canId : modules->getAllModules().keys()) {
        lines << QStringLiteral("unit %1").arg(int(canId)) << describeUnit(modules, groups, canId);
    }
    for (const auto& group : groups->getEventGroups()) {
        lines << group->getName();
    }
    lines.sort();
    return lines;
}

} // namespace

class tst_UnitsNotReadGetNoRequest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<Rig> rig;
    QString automatic;
    quint16 port = 0;
    // The registries as the views keep them, with the user's edit, while the other installation waits.
    QStringList kept;
    QMap<int, QMap<QString, QByteArray>> otherFiles;

    // Installation A read and edited, lost with its automatic save refused (a folder in the file's place); then
    // installation B, the same units holding other cover texts and secured by the password "c0de", found on the link.
    bool foundWhileEditsWaitForAFile()
    {
        rig.reset();
        rig = std::make_unique<Rig>();
        rig->simulateInstallation();
        if (!rig->findUnit() || !rig->load()) {
            return false;
        }
        Configurator* plugin = rig->configurator.get();
        const auto input = ModuleManager::instance()->getModule(1, 0)->getSensor(
            EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
        const auto edit = EventGroupModel::getNewModel(EventGroupModel::SHEV, QStringLiteral("kept after the loss"));
        edit->setSensors({ input });
        // A file of installation A as it was read, for the user to load later.
        if (!plugin->saveConfigurationToFile(urlOf(dir.filePath(QStringLiteral("installation-a.Q7"))), false, false)) {
            return false;
        }
        EventGroupManager::instance()->addEventGroups({ edit });
        QDir(automatic).removeRecursively();
        QFile::remove(automatic);
        if (!QDir().mkpath(automatic)) {
            return false;
        }
        port = rig->server.port();
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        QSignalSpy statusTexts(plugin, &Configurator::newStatusMessage);
        rig->server.goAway();
        if (!QTest::qWaitFor(
                [&] { return texts(boxes).join('|').contains("#DeviceRemovedNotSaved"); }, 3 * chainTimeoutMs)) {
            return false;
        }
        const QByteArray digest
            = QCryptographicHash::hash(QByteArray::fromHex("c0de"), QCryptographicHash::Keccak_512).toHex();
        for (int canId : { 1, 2 }) {
            rig->unit.setFile(canId, QStringLiteral("passwd.txt"), digest);
            rig->unit.setFile(canId, QStringLiteral("repMeta.txt"),
                QByteArray("{\"proN\":\"B\",\"cust\":\"Customer of B\",\"const\":\"\",\"obj\":\"\",\"date\":\"\","
                           "\"repres\":\"\"}"));
            otherFiles.insert(canId, rig->unit.unit(canId).files);
        }
        if (!rig->server.listen(port)
            || !QTest::qWaitFor(
                [&] { return texts(boxes).contains(configuratorText("#ControlUnitFoundReadAfterSave")); },
                6 * chainTimeoutMs)) {
            return false;
        }
        QTest::qWait(200);
        kept = registries();
        if (!kept.contains(QStringLiteral("kept after the loss")) || !kept.contains(QStringLiteral("unit 2"))) {
            qWarning().noquote() << "the views' edits were not kept:" << kept.join('|');
            return false;
        }
        return plugin->getDevice()->hasConnection() && !plugin->getDevice()->isBusy();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        QVERIFY(dir.isValid());
        automatic = Configurator::temporaryFilePath(QStringLiteral("Report.Q7"));
        // A live-data restart would poll within the time a row waits.
        ConfiguratorTimings timings;
        timings.liveDataRestartDelayMs = 20;
        ConfiguratorTimings::setCurrent(timings);
    }

    void cleanupTestCase()
    {
        rig.reset();
        QDir(automatic).removeRecursively();
        QFile::remove(automatic);
        ConfiguratorTimings::setCurrent(ConfiguratorTimings());
    }

    void foundUnitGetsNoRequest_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QVariant>("value");
        // Whether the request reaches the unit found; one that reaches no unit goes on.
        QTest::addColumn<bool>("refused");
        const QString pdf = urlOf(dir.filePath(QStringLiteral("report.pdf")));
        const QString offline = urlOf(dir.filePath(QStringLiteral("offline.pdf")));
        const QString backup = urlOf(dir.filePath(QStringLiteral("backup.Q7")));
        const struct
        {
            const char* name;
            int request;
            QVariant value;
            bool refused;
        } rows[] = {
            { "start page's read", E::USER_PRESSED_START_PLUGIN, false, true },
            { "save to units", E::USER_PRESSED_SAVE, QVariantList { false }, true },
            { "restart", E::USER_PRESSED_RESTART, QString(), true },
            { "load from unit", E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QString(), true },
            { "factory reset", E::USER_PRESSED_FACTORY_RESET, QString(), true },
            { "CAN addresses", E::USER_PRESSED_SAVE_CAN_ADDRESSES, QVariantList { 1, 2 }, true },
            { "Wi-Fi", E::USER_PRESSED_SAVE_WIFI_SETTINGS, QVariantList { "Secret-88", "KLV", 1, 1 }, true },
            { "clocks", E::USER_PRESSED_SYNCH_SYSTEM_TIME, QVariantList { 2, false }, true },
            { "clock read", E::USER_PRESSED_GET_SYSTEM_TIME, 1, true },
            { "firmware of a module", E::USER_PRESSED_FIRMWARE_UPDATE, QVariantList { int(Type::CM), 1, 66 }, true },
            { "firmware of all modules", E::USER_PRESSED_ALL_FIRMWARE_UPDATE, QVariantList { 1 }, true },
            { "maintenance", E::USER_PRESSED_SAVE_MAINTENANCE, QVariantList { 0, true, QDate(2027, 3, 1) }, true },
            { "control-module firmware", E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE, 0, true },
            { "report", E::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { pdf, false }, true },
            { "backup read from the units", E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { backup, true },
                true },
            { "restore of all units", E::USER_PRESSED_RESTORE_BACKUP_ALL, QString(), true },
            { "restore of a unit", E::USER_PRESSED_RESTORE_BACKUP, 1, true },
            { "read log", E::USER_PRESSED_READ_LOG, 1, true },
            { "delete log", E::USER_PRESSED_DELETE_LOG, 1, true },
            { "set password", E::SET_PASSWORD, QVariantList { "c0ffee42", 2 }, true },
            { "delete password", E::DELETE_PASSWORD, 2, true },
            { "format", E::USER_PRESSED_FORMAT, QString(), true },
            { "commissioning tool's save", E::USER_PRESSED_VKS_SAVE, 2, true },
            { "search", E::START_SEARCHING, QString(), true },
            { "commissioning tool's Wi-Fi", E::CHANGE_WIFI_SETTINGS, QVariantList { "Secret-88", 1 }, true },
            { "commissioning tool's report", E::USER_PRESSED_VKS_CREATE_PDF_REPORT, "FA-1", true },
            { "wink", UnitRequestTable::Wink, QVariant(), true },
            { "drive-line teach", UnitRequestTable::TriggerAction, QVariant(), true },
            { "sensor test", UnitRequestTable::TriggerSensor, QVariant(), true },
            { "live values", E::RESTART_LIVEDATA_UPDATER, QVariantList { 1, 2 }, true },
            // Written from what the views hold alone.
            { "report of the offline units", E::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { offline, true }, false },
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.request << row.value << row.refused;
        }
    }

    // Each request is sent as its view sends it; those of the request table (and the live-value restart) that reach
    // a unit end once with the reason before anything is sent, whatever the lock state of the installation the
    // views hold. The rows share the installation found: none of them changes anything.
    void foundUnitGetsNoRequest()
    {
        QFETCH(int, request);
        QFETCH(QVariant, value);
        QFETCH(bool, refused);
        if (!rig || registries() != kept || !rig->configurator->getDevice()->hasConnection()) {
            QVERIFY(foundWhileEditsWaitForAFile());
        }
        Configurator* plugin = rig->configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        rig->unit.clearRecords();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        switch (request) {
        case E::USER_PRESSED_START_PLUGIN:
            plugin->initialize(value.toBool());
            break;
        case UnitRequestTable::Wink:
            plugin->wink(1, 2);
            break;
        case UnitRequestTable::TriggerAction:
            plugin->triggerAction(1, 2, StandardModuleModel::TEACH_DRIVE_LINE);
            break;
        case UnitRequestTable::TriggerSensor:
            plugin->triggerSensor(1, 0, SensorActuator::BREAKING_GLASS_UNIT_OPEN);
            break;
        default:
            plugin->uiEventHappened(request, value);
            break;
        }
        // Whatever a request would put off (the live-value restart, a sensor test's release) has its time.
        QTest::qWait(500);
        const QString why = configuratorText("#ControlUnitFoundReadAfterSave");
        QVERIFY2(beyondProbes(rig->unit).isEmpty(), qPrintable(beyondProbes(rig->unit).join('\n')));
        QCOMPARE(texts(messages).count(why), refused ? 1 : 0);
        if (refused) {
            // It ends once, and nothing was started for it.
            QVERIFY2(statuses(status).size() <= 1, qPrintable(texts(messages).join('|')));
            QVERIFY(!statuses(status).contains(MetaModule::SAVING));
            QVERIFY(!statuses(status).contains(MetaModule::LOADING));
            QVERIFY(!statuses(status).contains(MetaModule::REPORT_FINISHED));
        }
        QVERIFY(!plugin->getDevice()->isBusy());
        QCOMPARE(registries(), kept);
        for (int canId : { 1, 2 }) {
            QCOMPARE(rig->unit.unit(canId).files, otherFiles.value(canId));
        }
    }

    // Saved to a file, the edits are kept there; the unit found is then identified as its own installation, whose
    // password is asked for, and read once it is entered.
    void savedToAFileTheFoundUnitIsRead()
    {
        if (!rig || registries() != kept) {
            QVERIFY(foundWhileEditsWaitForAFile());
        }
        Configurator* plugin = rig->configurator.get();
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy secured(plugin, &Configurator::isPasswordSecured);
        const QString chosen = dir.filePath(QStringLiteral("edited.Q7"));
        plugin->uiEventHappened(E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { urlOf(chosen), false });
        QVERIFY(statuses(status).contains(MetaModule::SAVING_TO_FILE_SUCCESS));
        const QVariantMap saved = FileManager::readSavedMap(urlOf(chosen));
        QVERIFY(QJsonDocument::fromVariant(saved).toJson().contains("kept after the loss"));
        // The installation found is secured: it is read after its password.
        QTRY_VERIFY_WITH_TIMEOUT(!secured.isEmpty(), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(plugin->isLockedByPassword(), chainTimeoutMs);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        plugin->uiEventHappened(E::CHECK_PASSWORD, QStringLiteral("c0de"));
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), 3 * chainTimeoutMs);
        QCOMPARE(rig->loaded(), rig->expected);
        rig.reset();
    }

    // A file loaded instead replaces the edits as the user asked; the unit found is then identified as its own
    // installation, so its password decides what reaches it: the report asks for it and writes nothing.
    void fileLoadedTheFoundUnitIsIdentified()
    {
        QVERIFY(foundWhileEditsWaitForAFile());
        Configurator* plugin = rig->configurator.get();
        QVERIFY(!plugin->isLockedByPassword());
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy secured(plugin, &Configurator::isPasswordSecured);
        plugin->uiEventHappened(
            E::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, urlOf(dir.filePath(QStringLiteral("installation-a.Q7"))));
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::LOADED), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!secured.isEmpty(), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(plugin->isLockedByPassword());
        QVERIFY(!registries().contains(QStringLiteral("kept after the loss")));

        rig->unit.clearRecords();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        status.clear();
        plugin->uiEventHappened(E::USER_PRESSED_CREATE_PDF_REPORT,
            QVariantList { urlOf(dir.filePath(QStringLiteral("locked.pdf"))), false });
        QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::REPORT_FAILED });
        QVERIFY2(
            texts(messages).contains(configuratorText("#UnitLockedByPassword")), qPrintable(texts(messages).join('|')));
        QTest::qWait(500);
        QVERIFY2(beyondProbes(rig->unit).isEmpty(), qPrintable(beyondProbes(rig->unit).join('\n')));
        for (int canId : { 1, 2 }) {
            QCOMPARE(rig->unit.unit(canId).files, otherFiles.value(canId));
        }
        rig.reset();
    }

    // The commissioning tool's lone new unit read, then its CAN-address step's read refused (its module list holds a
    // type without a model): the program holds no unit, and each later step that would write what it holds of the
    // unit (the CAN-address save once the parameters come whole again, the power-module settings, the Wi-Fi key, the
    // unit's save, the documentation's report and file) ends once with "no unit read" and writes nothing to the unit.
    void addressStepReadFailedLeavesNoUnit_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QVariant>("value");
        // The status the saving page or the documentation waits for; none where nothing waits.
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("why");
        const QString noUnit = configuratorText("#NoUnitRead");
        QTest::newRow("CAN-address save") << int(E::USER_PRESSED_SAVE_CAN_ADDRESSES) << QVariant(QVariantList { 1, 2 })
                                          << int(MetaModule::SAVING_FAILED) << noUnit;
        QTest::newRow("power-module extensions")
            << int(E::CHANGE_PM_SETTINGS) << QVariant(QVariantList { int(StandardModuleModel::PM_PME_COUNT), 2, 1 })
            << -1 << noUnit;
        QTest::newRow("Wi-Fi key") << int(E::CHANGE_WIFI_SETTINGS) << QVariant(QVariantList { "Secret-88", 1 }) << -1
                                   << noUnit;
        QTest::newRow("unit's save") << int(E::USER_PRESSED_VKS_SAVE) << QVariant(2) << int(MetaModule::SAVING_FAILED)
                                     << noUnit;
        QTest::newRow("report") << int(E::USER_PRESSED_VKS_CREATE_PDF_REPORT) << QVariant(QStringLiteral("FA-1"))
                                << int(MetaModule::REPORT_FAILED) << noUnit;
        // The file the technician takes away is refused as any file of no unit is.
        QTest::newRow("documentation's file")
            << int(E::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE) << QVariant(false) << int(MetaModule::SAVING_TO_FILE_FAIL)
            << configuratorText("#SaveToFileNoUnit");
    }

    void addressStepReadFailedLeavesNoUnit()
    {
        QFETCH(int, request);
        QFETCH(QVariant, value);
        QFETCH(int, end);
        QFETCH(QString, why);
        rig.reset();
        QDir(automatic).removeRecursively();
        QFile::remove(automatic);
        rig = std::make_unique<Rig>();
        useViewTimings();
        rig->simulateUnits({ { 0, { int(Type::MM), int(Type::PM), int(Type::CM), int(Type::SM), int(Type::DM) } } });
        QVERIFY(rig->findUnit(ProductRegistry::KLV5200_PLUS_VKS));
        Configurator* plugin = rig->configurator.get();
        plugin->initializeVksTool();
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        QVERIFY(waitForLoaded(status));
        QVERIFY(!ModuleManager::instance()->getModules(0).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);

        const QByteArray parameters = rig->unit.file(0, QStringLiteral("sc.jsn"));
        addUnknownModuleRow(rig->unit, 0);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        status.clear();
        plugin->uiEventHappened(E::USER_PRESSED_SAVE_CAN_ADDRESSES, QVariantList { 1, 2 });
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY2(texts(messages).contains(
                     QCoreApplication::translate("Device", "#UnitModuleTypeUnknown %1 %2").arg(0).arg(9)),
            qPrintable(texts(messages).join('|')));
        QVERIFY2(ModuleManager::instance()->getAllModules().isEmpty(), qPrintable(registries().join('|')));
        QVERIFY(EventGroupManager::instance()->getEventGroups().isEmpty());

        // The unit answers whole again; nothing was read of it since.
        rig->unit.setFile(0, QStringLiteral("sc.jsn"), parameters);
        const QMap<QString, QByteArray> files = rig->unit.unit(0).files;
        rig->unit.clearRecords();
        messages.clear();
        status.clear();
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        plugin->uiEventHappened(request, value);
        QTRY_VERIFY_WITH_TIMEOUT(texts(messages).contains(why), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QTest::qWait(500);
        QCOMPARE(texts(messages).count(why), 1);
        QVERIFY(texts(boxes).count(why) <= 1);
        QVERIFY(!QFile::exists(automatic));
        if (end >= 0) {
            QCOMPARE(statuses(status).count(MetaModule::Status(end)), 1);
        }
        QVERIFY(!statuses(status).contains(MetaModule::SAVED));
        QVERIFY(!statuses(status).contains(MetaModule::REPORT_FINISHED));
        for (const QByteArray& sent : rig->unit.receivedRequests()) {
            QVERIFY2(!sent.startsWith("\x29\x3F"), qPrintable(sent.left(24).toHex(' ')));
        }
        QCOMPARE(rig->unit.unit(0).files, files);
        QVERIFY(ModuleManager::instance()->getAllModules().isEmpty());
        rig.reset();
    }

    // A restore of all units or of one, a backup or a factory reset, whose read a unit refuses for its module list: the
    // program holds no unit afterwards (neither the file's units nor those read before). The walks over the units end
    // at once with "no unit read", and nothing reaches a unit.
    void refusedReadLeavesNoUnit_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QVariant>("value");
        // The unit whose module list holds a type without a model.
        QTest::addColumn<int>("refusedUnit");
        // Whether the unit refuses the write of its document instead: the restore's read and its check of the units
        // against the file passed, and the write failed.
        QTest::addColumn<bool>("writeRefused");
        QTest::newRow("restore of all units, unit 2 refused")
            << int(E::USER_PRESSED_RESTORE_BACKUP_ALL) << QVariant(QString()) << 2 << false;
        // The connected unit's parameters are read for the unit restored.
        QTest::newRow("restore of unit 2, the connected unit refused")
            << int(E::USER_PRESSED_RESTORE_BACKUP) << QVariant(2) << 1 << false;
        QTest::newRow("restore of all units, the connected unit refused")
            << int(E::USER_PRESSED_RESTORE_BACKUP_ALL) << QVariant(QString()) << 1 << false;
        QTest::newRow("backup, unit 2 refused")
            << int(E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE) << QVariant() << 2 << false;
        // The factory reset reads the connected unit's parameters first.
        QTest::newRow("factory reset, the connected unit refused")
            << int(E::USER_PRESSED_FACTORY_RESET) << QVariant(QString()) << 1 << false;
        QTest::newRow("restore of all units, the write refused")
            << int(E::USER_PRESSED_RESTORE_BACKUP_ALL) << QVariant(QString()) << 1 << true;
        QTest::newRow("restore of unit 1, the write refused")
            << int(E::USER_PRESSED_RESTORE_BACKUP) << QVariant(1) << 1 << true;
    }

    void refusedReadLeavesNoUnit()
    {
        QFETCH(int, request);
        QFETCH(QVariant, value);
        QFETCH(int, refusedUnit);
        QFETCH(bool, writeRefused);
        // The rig before is gone first: its teardown empties the process's registries and releases the link.
        rig.reset();
        rig = std::make_unique<Rig>();
        // A unit slow to answer its probe on a loaded machine is not lost and identified again meanwhile.
        useViewTimings();
        rig->simulateInstallation();
        QVERIFY(rig->findUnit());
        QVERIFY(rig->load());
        Configurator* plugin = rig->configurator.get();
        QTemporaryDir files;
        const QString file = urlOf(files.filePath(QStringLiteral("backup.Q7")));
        const QString target = urlOf(files.filePath(QStringLiteral("reloaded.Q7")));
        QVERIFY(plugin->saveConfigurationToFile(file, false, true));
        if (request == E::USER_PRESSED_RESTORE_BACKUP || request == E::USER_PRESSED_RESTORE_BACKUP_ALL) {
            QSignalSpy buttons(plugin, &Configurator::injectRestoreButtons);
            plugin->uiEventHappened(E::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { file });
            QCOMPARE(buttons.size(), 1);
        } else if (request == E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE) {
            value = QVariantList { target, true };
        }
        if (writeRefused) {
            rig->unit.refuseFileWrite(QStringLiteral("meta.txt"));
        } else {
            addUnknownModuleRow(rig->unit, refusedUnit);
        }
        QMap<int, QMap<QString, QByteArray>> before;
        for (int canId : { 1, 2 }) {
            before.insert(canId, rig->unit.unit(canId).files);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy restoresEnded(plugin, &Configurator::finishedRestoreBackup);
        plugin->uiEventHappened(request, value);
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(MetaModule::SAVING_FAILED), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        if (!writeRefused) {
            const QString refusal
                = QCoreApplication::translate("Device", "#UnitModuleTypeUnknown %1 %2").arg(refusedUnit).arg(9);
            QVERIFY2(texts(messages).contains(refusal), qPrintable(texts(messages).join('|')));
        }
        QVERIFY(!statuses(status).contains(MetaModule::SAVED));
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        if (writeRefused) {
            // The units matched the file: the write was tried, and went as far as the unit took it. What follows
            // must write nothing more.
            QVERIFY(!writesOf(rig->unit, "meta.txt").isEmpty());
            for (int canId : { 1, 2 }) {
                before.insert(canId, rig->unit.unit(canId).files);
            }
        }
        QVERIFY(!QFile::exists(QUrl(target).toLocalFile()));
        // No unit is held, nor any group of one.
        QVERIFY2(ModuleManager::instance()->getAllModules().isEmpty(), qPrintable(registries().join('|')));
        QVERIFY(EventGroupManager::instance()->getEventGroups().isEmpty());
        // A restore ends once, whichever step failed; its dialog closes.
        const bool restore = request == E::USER_PRESSED_RESTORE_BACKUP || request == E::USER_PRESSED_RESTORE_BACKUP_ALL;
        QCOMPARE(restoresEnded.size(), restore ? 1 : 0);

        const QString noUnit = configuratorText("#NoUnitRead");
        const QString sdFolder = files.filePath(QStringLiteral("sd"));
        const QString pdf = files.filePath(QStringLiteral("report.pdf"));
        const struct
        {
            const char* name;
            int request;
            QVariant value;
            // The status the views wait for; the SD-card set answers with its message box alone.
            QList<MetaModule::Status> ends;
        } walks[] = {
            { "SD-card set", E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD, QVariantList { urlOf(sdFolder) }, {} },
            { "report", E::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { urlOf(pdf), false },
                { MetaModule::REPORT_FAILED } },
            { "firmware of all modules", E::USER_PRESSED_ALL_FIRMWARE_UPDATE, QVariantList { 1 },
                { MetaModule::SAVING_FAILED } },
        };
        rig->unit.clearRecords();
        for (const auto& walk : walks) {
            QSignalSpy walkTexts(plugin, &Configurator::newStatusMessage);
            QSignalSpy walkBoxes(plugin, &Configurator::messageSend);
            QSignalSpy walkStatus(plugin, &Configurator::updateControlUnitStatus);
            plugin->uiEventHappened(walk.request, walk.value);
            // At once, with the reason.
            QVERIFY2(texts(walkTexts).contains(noUnit) || texts(walkBoxes).contains(noUnit),
                qPrintable(QStringLiteral("%1: %2").arg(walk.name, texts(walkTexts).join('|'))));
            for (MetaModule::Status end : walk.ends) {
                QVERIFY2(statuses(walkStatus).contains(end), walk.name);
            }
            QVERIFY2(!plugin->getDevice()->isBusy(), walk.name);
        }
        QTest::qWait(2 * LinkTimings::current().monitorIntervalMs + 200);
        QVERIFY2(beyondProbes(rig->unit).isEmpty(), qPrintable(beyondProbes(rig->unit).join('\n')));
        for (int canId : { 1, 2 }) {
            QCOMPARE(rig->unit.unit(canId).files, before.value(canId));
        }
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(QDir(sdFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        rig.reset();
    }
};

QTEST_MAIN(tst_UnitsNotReadGetNoRequest)
#include "tst_UnitsNotReadGetNoRequest.moc"
