// The flows that start by reading the control-module parameters and then act on them alone (factory reset, change of
// the CAN addresses, restore of a backup), against the simulated installation whose unit cannot give them: each
// ends as failed with its reason, writes nothing and never reports the configuration as loaded.
#include "ConfiguratorTestRig.h"

#include "base/TvEvents.h"

#include <QStandardPaths>
#include <QTemporaryDir>

using namespace ConfiguratorTestRig;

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
};

QTEST_GUILESS_MAIN(tst_ConfiguratorParameterReads)
#include "tst_ConfiguratorParameterReads.moc"
