// The plug-in controller against the simulated installation over TCP when a unit's document cannot be read: the user
// is told which unit's groups were not read and why, and a save replaces them on the unit only once the user agreed.
// And the installation whose documents are larger than a reply header can announce: read, saved and read back whole.
#include "ConfiguratorTestRig.h"
#include "LargestInstallation.h"

#include <QStandardPaths>

using namespace ConfiguratorTestRig;

namespace {

// Whether the unit was asked to write a file: what a save sends first after its parameter writes.
bool anyFileWritten(const SimControlUnit& unit)
{
    for (const QByteArray& request : unit.receivedRequests()) {
        if (request.startsWith(QByteArray("\x29\x3F", 2)) || request.startsWith(QByteArray("\x29\x21", 2))) {
            return true;
        }
    }
    return false;
}

bool contains(const QSignalSpy& spy, MetaModule::Status status)
{
    return statuses(spy).contains(status);
}

// After a write the units restart and the program reads them anew: true once that read has ended.
bool readAgainAfterSaving(const QSignalSpy& spy)
{
    const QList<MetaModule::Status> seen = statuses(spy);
    return seen.contains(MetaModule::SAVING) && seen.lastIndexOf(MetaModule::LOADED) > seen.indexOf(MetaModule::SAVING);
}

} // namespace

class tst_ConfiguratorUnreadGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void refusedDocumentAsksBeforeASave_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }

    // Unit 2 holds unit 1's document. It is refused for unit 2, which is read from its parameters, and a dialog says
    // so; unit 1 is read as its own document has it. "Save to unit" then asks first: declined, nothing is written;
    // confirmed, the installation is written and unit 2 holds its own document again.
    void refusedDocumentAsksBeforeASave()
    {
        QFETCH(bool, confirmed);
        Rig rig;
        rig.simulateInstallation(2);
        const QByteArray unitOneDocument = rig.unit.file(1, "meta.txt");
        rig.unit.setFile(2, "meta.txt", unitOneDocument);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QSignalSpy messages(plugin, &Configurator::messageSend);
        QVERIFY(rig.load());
        QTRY_VERIFY(!plugin->getDevice()->isBusy());

        QCOMPARE(texts(messages), QStringList { "#GroupsOfUnitNotRead 2 #UnitConfigurationOfAnotherUnit 2 1" });
        QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });
        QCOMPARE(rig.loaded().value(1), rig.expected.value(1));
        QCOMPARE(rig.loaded().value(2).filter(QRegularExpression("^module ")),
            (QStringList { "module 66 type 66", "module 65 type 3", "module 0 type 22", "module 1 type 1" }));

        rig.unit.clearRecords();
        QSignalSpy questions(plugin, &Configurator::confirmReplacingGroups);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QCOMPARE(texts(questions), QStringList { "#ReplaceUnreadGroupsQuestion 2" });
        QVERIFY(!contains(status, MetaModule::SAVING));
        if (!confirmed) {
            // Declined: the question is left unanswered, and nothing reaches the units.
            QTest::qWait(1000);
            QVERIFY(!plugin->getDevice()->isBusy());
            QVERIFY(!anyFileWritten(rig.unit));
            QCOMPARE(rig.unit.file(2, "meta.txt"), unitOneDocument);
            QCOMPARE(plugin->getUnreadGroups().keys(), QList<char> { 2 });
            return;
        }
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { true });
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
        QCOMPARE(questions.size(), 1);
        // Read again, unit 2 holds its own document.
        QVERIFY(plugin->getUnreadGroups().isEmpty());
        const QVariantMap unitTwo = Configuration::parseDocument(rig.unit.file(2, "meta.txt"));
        QCOMPARE(unitTwo.value("cId").toInt(), 2);
        QCOMPARE(Configuration::parseDocument(rig.unit.file(1, "meta.txt")).value("eventGroupModels").toList().size(),
            Configuration::parseDocument(unitOneDocument).value("eventGroupModels").toList().size());
    }

    // A unit without any document keeps what it always had: its modules from its parameters, no dialog, and a save
    // that goes ahead without a question.
    void unitWithoutDocumentSavesWithoutAQuestion()
    {
        Rig rig;
        rig.simulateInstallation(2);
        SimUnit unitTwo = rig.unit.unit(2);
        unitTwo.files.remove(QStringLiteral("meta.txt"));
        rig.unit.setUnit(unitTwo);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QSignalSpy messages(plugin, &Configurator::messageSend);
        QVERIFY(rig.load());
        QTRY_VERIFY(!plugin->getDevice()->isBusy());
        QVERIFY(plugin->getUnreadGroups().isEmpty());
        QVERIFY(texts(messages).filter("#GroupsOfUnitNotRead").isEmpty());

        QSignalSpy questions(plugin, &Configurator::confirmReplacingGroups);
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        QVERIFY(contains(status, MetaModule::SAVING));
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 3 * chainTimeoutMs);
        QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
        QVERIFY(questions.isEmpty());
        QCOMPARE(Configuration::parseDocument(rig.unit.file(2, "meta.txt")).value("cId").toInt(), 2);
    }

    // Two units of 50 modules with the default groups and a hundred vent groups that span both: each document is
    // larger than the 64 KiB a reply header announces. The program reads every module and group, saves them, and reads
    // them back from the units the same.
    void largeInstallationIsReadSavedAndReadBack()
    {
        Rig rig;
        {
            BatteryPacks packs(nullptr);
            ModuleManager modules(nullptr);
            EventGroupManager groups(nullptr);
            DataPointManager dataPoints(nullptr);
            LargestInstallation::build(modules, groups, dataPoints, 2);
            for (int canId : { 1, 2 }) {
                rig.unit.setUnit(simulatedUnit(canId, 2, modules, groups, dataPoints));
                rig.expected.insert(canId, describeUnit(&modules, &groups, static_cast<char>(canId)));
                QVERIFY(rig.unit.file(canId, "meta.txt").size() > 65536);
            }
            rig.unit.setInstallation(1, 2);
            rig.unit.setRestartAwayMs(100);
            DataPointManager::setInstance(nullptr);
            EventGroupManager::setInstance(nullptr);
            ModuleManager::setInstance(nullptr);
            BatteryPacks::setInstance(nullptr);
        }
        const int groupsPerUnit = rig.expected.value(1).filter(QRegularExpression("^group ")).size();
        QVERIFY(groupsPerUnit > LargestInstallation::furtherGroups);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QVERIFY(rig.load());
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(plugin->getUnreadGroups().isEmpty());
        QCOMPARE(rig.loaded(), rig.expected);

        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        plugin->uiEventHappened(TvEvents::USER_PRESSED_SAVE, QVariantList { false });
        // After the write the program reads the units anew.
        QTRY_VERIFY_WITH_TIMEOUT(readAgainAfterSaving(status), 10 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(!contains(status, MetaModule::SAVING_FAILED));
        QVERIFY(plugin->getUnreadGroups().isEmpty());
        QCOMPARE(rig.loaded(), rig.expected);
    }
};

QTEST_MAIN(tst_ConfiguratorUnreadGroups)
#include "tst_ConfiguratorUnreadGroups.moc"
