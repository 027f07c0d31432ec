// The flows that start by reading the control-module parameters and then act on them alone (factory reset, change of
// the CAN addresses, restore of a backup), against the simulated installation whose unit cannot give them: each
// ends as failed with its reason, writes nothing and never reports the configuration as loaded. And a read of an
// installation that goes on past a unit without its parameters: that unit is not written until a read gives them.
#include "ConfiguratorTestRig.h"

#include "base/TvEvents.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

namespace {

// The document a unit of these modules holds, with its default groups, in an installation of count units.
QByteArray documentOf(int canId, char count, const QVector<int>& types)
{
    BatteryPacks packs(nullptr);
    ModuleManager modules(nullptr);
    EventGroupManager groups(nullptr);
    DataPointManager dataPoints(nullptr);
    const char id = static_cast<char>(canId);
    modules.createModules(id, count, types);
    groups.addEventGroups(Configuration::createDefaultEventGroups(modules.getModules(id)));
    const QByteArray text = simulatedUnit(canId, count, modules, groups, dataPoints).files.value("meta.txt");
    DataPointManager::setInstance(nullptr);
    EventGroupManager::setInstance(nullptr);
    ModuleManager::setInstance(nullptr);
    BatteryPacks::setInstance(nullptr);
    return text;
}

// The module list the unit's parameter file holds.
QJsonValue moduleRows(const QByteArray& parameters)
{
    return QJsonDocument::fromJson(parameters).object().value(QStringLiteral("modconf"));
}

// The requests that change what a unit stores: file writes and module parameter writes.
QList<QByteArray> writes(const SimControlUnit& unit)
{
    QList<QByteArray> result;
    for (const QByteArray& request : unit.receivedRequests()) {
        if (request.startsWith("\x29\x3F") || request.startsWith("\x2C\x05")) {
            result << request;
        }
    }
    return result;
}

// Unit 2 of an installation of two holds a control, a drive and a sensor module; its document is older and lists the
// first two alone. Returns the unit's parameter file as the unit holds it.
QByteArray simulateOlderDocument(Rig& rig)
{
    rig.units = 2;
    const QVector<int> older { Type::MM, Type::PM, Type::CM, Type::DM };
    rig.simulateUnits({ { 1, older }, { 2, older + QVector<int> { Type::SM } } });
    rig.unit.setFile(2, QStringLiteral("meta.txt"), documentOf(2, 2, older));
    return rig.unit.file(2, QStringLiteral("sc.jsn"));
}

// Saves the views to the units, which restart and are read back: the save goes through and unit 2 keeps every module
// row of its parameter file.
void saveKeepsEveryModuleOfUnit2(Rig& rig, const QByteArray& parameters)
{
    Configurator* plugin = rig.configurator.get();
    QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
    QSignalSpy messages(plugin, &Configurator::newStatusMessage);
    rig.unit.clearRecords();
    plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
    QVERIFY2(QTest::qWaitFor(
                 [&status] {
                     return statuses(status).contains(MetaModule::LOADED)
                         || statuses(status).contains(MetaModule::SAVING_FAILED);
                 },
                 installationTimeoutMs(3)),
        qPrintable(texts(messages).join('|')));
    QVERIFY2(!statuses(status).contains(MetaModule::SAVING_FAILED), qPrintable(texts(messages).join('|')));
    QVERIFY(writesOf(rig.unit, "sc.jsn").contains(2));
    QCOMPARE(moduleRows(rig.unit.file(2, QStringLiteral("sc.jsn"))), moduleRows(parameters));
}

} // namespace

class tst_ConfiguratorParameterReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void unreadableParametersEndTheFlow_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("silentUnit"); // the unit whose parameters cannot be read
        QTest::addColumn<QString>("reason");

        // The connected unit (CAN id 1) is read as CAN id 0 by the flows that address it alone.
        QTest::newRow("factory reset")
            << int(TvEvents::USER_PRESSED_FACTORY_RESET) << QVariant(QString()) << 1
            << "#The factory reset was not made: the CM parameters of CAN-ID 0 could not be read.";
        QTest::newRow("CAN addresses")
            << int(TvEvents::USER_PRESSED_SAVE_CAN_ADDRESSES) << QVariant(QVariantList { 1, 3 }) << 1
            << "#The CAN addresses were not changed: the CM parameters of CAN-ID 0 could not be read.";
        QTest::newRow("restore of all units")
            << int(TvEvents::USER_PRESSED_RESTORE_BACKUP_ALL) << QVariant(QString()) << 2
            << "#The backup was not restored: the CM parameters of CAN-ID 2 could not be read.";
        QTest::newRow("restore of unit 1")
            << int(TvEvents::USER_PRESSED_RESTORE_BACKUP) << QVariant(1) << 1
            << "#The backup was not restored: the CM parameters of CAN-ID 0 could not be read.";
    }

    void unreadableParametersEndTheFlow()
    {
        QFETCH(int, event);
        QFETCH(QVariant, value);
        QFETCH(int, silentUnit);
        QFETCH(QString, reason);

        Rig rig;
        // The probe waits as long as a chain may take: a unit slow to answer on a loaded machine is not a lost one.
        useViewTimings();
        rig.simulateInstallation();
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator* plugin = rig.configurator.get();
        QTemporaryDir dir;
        const QString backup = QUrl::fromLocalFile(dir.filePath(QStringLiteral("backup.Q7"))).toString();
        plugin->saveConfigurationToFile(backup, false, true);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, QVariantList { backup });

        SimUnit silent = rig.unit.unit(silentUnit);
        const QByteArray parameters = silent.files.take(QStringLiteral("sc.jsn"));
        rig.unit.setUnit(silent);
        const QMap<QString, QByteArray> firstFiles = rig.unit.unit(1).files;
        const QMap<QString, QByteArray> secondFiles = rig.unit.unit(2).files;

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy dialogs(plugin, &Configurator::messageSend);
        plugin->uiEventHappened(event, value);
        QVERIFY(QTest::qWaitFor(
            [&status] { return statuses(status).contains(MetaModule::SAVING_FAILED); }, chainTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        // Whatever else a late step could still send would come by now.
        QTest::qWait(500);

        QVERIFY2(texts(messages).contains(reason), qPrintable(texts(messages).join('\n')));
        QVERIFY(!dialogs.isEmpty());
        QCOMPARE(statuses(status).last(), MetaModule::SAVING_FAILED);
        QVERIFY(!statuses(status).contains(MetaModule::LOADED));
        QVERIFY(!statuses(status).contains(MetaModule::SAVED));
        QVERIFY2(
            !texts(messages).contains(QStringLiteral("#ControlUnitLoaded")), qPrintable(texts(messages).join('\n')));
        QVERIFY(!texts(messages).contains(QStringLiteral("#EndRestoreBackup")));
        QCOMPARE(rig.unit.unit(1).files, firstFiles);
        QCOMPARE(rig.unit.unit(2).files, secondFiles);

        // The flow's flags are gone with it: the unit that gives its parameters again is read as a whole.
        rig.unit.setFile(silentUnit, QStringLiteral("sc.jsn"), parameters);
        status.clear();
        plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        QVERIFY(waitForLoaded(status));
    }

    void unitReadWithoutParametersIsNotWritten_data()
    {
        QTest::addColumn<QString>("answer"); // how unit 2 answers the read of its parameters
        QTest::addColumn<bool>("whole"); // whether the read gets them all the same
        QTest::newRow("cut short by one byte") << "short" << false;
        QTest::newRow("refused") << "refused" << false;
        QTest::newRow("unanswered") << "unanswered" << false;
        QTest::newRow("holding a repeated key") << "repeated key" << false;
        // Each ask given up before its answer comes: the answers that follow are of no later request.
        QTest::newRow("too late on every ask") << "late" << false;
        QTest::newRow("too late once, then whole") << "late once" << true;
        QTest::newRow("whole") << "whole" << true;
    }

    // Unit 2 holds a control, a drive and a sensor module; its document is older and lists the first two alone. The
    // read goes on past a unit whose parameters did not come, and takes its modules from that document: written back,
    // the unit would lose its sensor module. The save to the units is refused by the unit's name and nothing reaches
    // any unit, until a read gives the unit's parameters; then the save keeps every module of the unit.
    void unitReadWithoutParametersIsNotWritten()
    {
        QFETCH(QString, answer);
        QFETCH(bool, whole);
        Rig rig;
        const QByteArray parameters = simulateOlderDocument(rig);
        QCOMPARE(moduleRows(parameters).toArray().size(), 3);

        // Every time the read asks: the link asks again when an answer is missing or refused.
        SimFault fault;
        fault.match = QByteArray("\x29\x00\x02", 3);
        fault.times = -1;
        if (answer == QLatin1String("short")) {
            fault.kind = SimFault::ShortPackage;
            fault.keptBytes = parameters.size() - 1;
            rig.unit.addFault(fault);
        } else if (answer == QLatin1String("refused")) {
            fault.kind = SimFault::Refused;
            rig.unit.addFault(fault);
        } else if (answer == QLatin1String("unanswered")) {
            fault.kind = SimFault::NoAnswer;
            rig.unit.addFault(fault);
        } else if (answer.startsWith(QLatin1String("late"))) {
            fault.kind = SimFault::LateAnswer;
            fault.delayMs = 4 * LinkTimings::current().readTimeoutMs;
            fault.times = answer == QLatin1String("late once") ? 1 : -1;
            rig.unit.addFault(fault);
        } else if (answer == QLatin1String("repeated key")) {
            QVERIFY(parameters.startsWith('{') && parameters.contains("\"canadr\""));
            rig.unit.setFile(2, QStringLiteral("sc.jsn"), "{\"canadr\":2," + parameters.mid(1));
        }

        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator* plugin = rig.configurator.get();
        QVERIFY(!ModuleManager::instance()->getModules(2).isEmpty());
        const QMap<QString, QByteArray> firstFiles = rig.unit.unit(1).files;
        const QMap<QString, QByteArray> secondFiles = rig.unit.unit(2).files;
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        if (!whole) {
            rig.unit.clearRecords();
            plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariant());
            QCOMPARE(statuses(status), QList<MetaModule::Status> { MetaModule::SAVING_FAILED });
            const QString why
                = QCoreApplication::translate("Configurator", "#SaveRefusedUnitParametersNotRead %1").arg(2);
            QVERIFY2(texts(messages).contains(why), qPrintable(texts(messages).join('|')));
            QVERIFY(!plugin->getDevice()->isBusy());
            // Whatever a save that went on would send comes by now.
            QTest::qWait(2 * LinkTimings::current().monitorIntervalMs + 500);
            QVERIFY(writes(rig.unit).isEmpty());
            QCOMPARE(rig.unit.unit(1).files, firstFiles);
            QCOMPARE(rig.unit.unit(2).files, secondFiles);
            // Nor does a restore set for the units' SD cards, which the unit would take in place of what it holds.
            QTemporaryDir card;
            QSignalSpy dialogs(plugin, &Configurator::messageSend);
            plugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD,
                QVariantList { QUrl::fromLocalFile(card.path()).toString() });
            QVERIFY2(texts(dialogs).contains(why), qPrintable(texts(dialogs).join('|')));
            QVERIFY(QDir(card.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

            // A read that gives the unit's parameters makes it whole again.
            rig.unit.clearFaults();
            rig.unit.setFile(2, QStringLiteral("sc.jsn"), parameters);
            status.clear();
            plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
            QVERIFY(waitForLoaded(status));
            QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        }
        saveKeepsEveryModuleOfUnit2(rig, parameters);
    }

    // A file loaded after such a read replaces the modules that read took from the unit's document: the file is what
    // the user chose to write, and the save to the units writes it as it writes any file.
    void fileLoadedAfterAReadWithoutParametersIsWritten()
    {
        Rig rig;
        const QByteArray parameters = simulateOlderDocument(rig);
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator* plugin = rig.configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        // Read whole, unit 2 holds its sensor module in the file.
        QTemporaryDir dir;
        const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("whole.Q7"))).toString();
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { url, false, true });
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("whole.Q7"))));

        SimFault fault;
        fault.match = QByteArray("\x29\x00\x02", 3);
        fault.times = -1;
        fault.kind = SimFault::NoAnswer;
        rig.unit.addFault(fault);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, QVariant());
        QVERIFY(waitForLoaded(status));
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);

        status.clear();
        plugin->uiEventHappened(TvEvents::USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, url);
        QVERIFY(waitForLoaded(status));
        rig.unit.clearFaults();
        saveKeepsEveryModuleOfUnit2(rig, parameters);
    }
};

QTEST_GUILESS_MAIN(tst_ConfiguratorParameterReads)
#include "tst_ConfiguratorParameterReads.moc"
