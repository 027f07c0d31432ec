// Virtual control units of the plug-in controller: their numbering as units are added and removed, the limit of 30
// units, and how the units are announced to the views.
#include "ConfiguratorTestRig.h"

#include "managers/ModuleController.h"

#include <QJSEngine>

using namespace ConfiguratorTestRig;

namespace {

QList<int> unitIds()
{
    QList<int> ids;
    for (char canId : ModuleManager::instance()->getAllModules().keys()) {
        ids << int(canId);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The number of drive modules tells the units apart.
int driveModules(int canId)
{
    int count = 0;
    for (const auto& model : ModuleManager::instance()->getModules(char(canId))) {
        count += model->getType() == Type::DM ? 1 : 0;
    }
    return count;
}

QVariantList unitWithDrives(int drives)
{
    QVariantList types { Type::MM, Type::PM, Type::CM };
    for (int i = 0; i < drives; ++i) {
        types << Type::DM;
    }
    return types;
}

} // namespace

class tst_ConfiguratorVirtualUnits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Rig> rig;

    Configurator* freshPlugin()
    {
        rig = std::make_unique<Rig>();
        rig->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        rig->configurator->initializeVirtualDevice();
        return rig->configurator.get();
    }

private slots:
    void cleanup() { rig.reset(); }

    void numbering_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QList<int>>("expectedIds");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<int>("lastNewId");
        QTest::addColumn<bool>("renumberedToOne");
        QTest::addColumn<bool>("maxReached");

        QList<int> thirty;
        for (int id = 1; id <= 30; ++id) {
            thirty << id;
        }
        QTest::newRow("first") << 1 << QList<int>({ 0 }) << 0 << 0 << false << false;
        QTest::newRow("second") << 2 << QList<int>({ 1, 2 }) << 2 << 2 << true << false;
        QTest::newRow("third") << 3 << QList<int>({ 1, 2, 3 }) << 3 << 3 << false << false;
        QTest::newRow("thirtieth") << 30 << thirty << 30 << 30 << false << true;
        // The 31st is refused: nothing changes.
        QTest::newRow("31st") << 31 << thirty << 30 << -1 << false << true;
    }

    void numbering()
    {
        QFETCH(int, units);
        QFETCH(QList<int>, expectedIds);
        QFETCH(int, expectedCount);
        QFETCH(int, lastNewId);
        QFETCH(bool, renumberedToOne);
        QFETCH(bool, maxReached);

        Configurator* plugin = freshPlugin();
        for (int i = 1; i < units; ++i) {
            plugin->createVirtualControlUnit(unitWithDrives(i % 3), false);
        }
        QSignalSpy renumbered(plugin, &Configurator::changeCanIdInUi);
        QSignalSpy limit(plugin, &Configurator::controlUnitMaxReached);
        QSignalSpy announced(plugin, &Configurator::initializeControlUnit);
        plugin->createVirtualControlUnit(unitWithDrives(units % 3), false);

        QCOMPARE(unitIds(), expectedIds);
        QCOMPARE(int(plugin->getCanIdsCount()), expectedCount);
        for (int id : expectedIds) {
            QCOMPARE(int(ModuleManager::instance()->getModule(char(id), 66)->getUnitCount()), expectedCount);
        }
        QVERIFY(!limit.isEmpty());
        QCOMPARE(limit.last().at(0).toBool(), maxReached);
        if (renumberedToOne) {
            QCOMPARE(renumbered.size(), 1);
            QCOMPARE(renumbered.first(), QList<QVariant>({ 1, 0, 2 }));
            QCOMPARE(driveModules(1), 1);
        } else {
            QVERIFY(renumbered.isEmpty());
        }
        if (lastNewId < 0) {
            QCOMPARE(limit.size(), 1);
            QVERIFY(announced.isEmpty());
        } else {
            QCOMPARE(announced.size(), 1);
            QCOMPARE(announced.first().at(0).toInt(), lastNewId);
            QCOMPARE(announced.first().at(3).toBool(), true);
            QCOMPARE(driveModules(lastNewId), units % 3);
        }
    }

    // The views hand their command values over as JavaScript arrays; the controller reads them as lists.
    void unitFromTheViewsArray()
    {
        Configurator* plugin = freshPlugin();
        QJSEngine engine;
        const QJSValue value = engine.evaluate(QStringLiteral("[[66, 3, 22, 1, 1], false]"));
        QVERIFY(value.isArray());
        plugin->uiEventHappened(TvEvents::USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT, QVariant::fromValue(value));
        QTRY_COMPARE(unitIds(), QList<int>({ 0 }));
        QCOMPARE(driveModules(0), 2);
    }

    void defaultGroupsOnRequest()
    {
        Configurator* plugin = freshPlugin();
        plugin->createVirtualControlUnit(unitWithDrives(2), false);
        QVERIFY(EventGroupManager::instance()->getEventGroups().isEmpty());
        plugin->createVirtualControlUnit(unitWithDrives(2), true);
        const auto groups = EventGroupManager::instance()->getEventGroups();
        QVERIFY(!groups.isEmpty());
        for (const auto& group : groups) {
            QCOMPARE(group->getAllInvolvedCanIdsAsList(), QVariantList({ 2 }));
        }
    }

    void deletingRenumbersTheRest_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QList<int>>("expectedIds");
        QTest::addColumn<QList<int>>("expectedDrives");
        QTest::addColumn<int>("expectedCount");

        // Units 1, 2, 3 hold 1, 2 and 3 drive modules.
        QTest::newRow("first") << 1 << QList<int>({ 1, 2 }) << QList<int>({ 2, 3 }) << 2;
        QTest::newRow("middle") << 2 << QList<int>({ 1, 2 }) << QList<int>({ 1, 3 }) << 2;
        QTest::newRow("last") << 3 << QList<int>({ 1, 2 }) << QList<int>({ 1, 2 }) << 2;
    }

    void deletingRenumbersTheRest()
    {
        QFETCH(int, deleted);
        QFETCH(QList<int>, expectedIds);
        QFETCH(QList<int>, expectedDrives);
        QFETCH(int, expectedCount);

        Configurator* plugin = freshPlugin();
        for (int drives : { 1, 2, 3 }) {
            plugin->createVirtualControlUnit(unitWithDrives(drives), false);
        }
        QSignalSpy deletedSpy(plugin, &Configurator::deleteControlUnit);
        plugin->deleteVirtualControlUnit(char(deleted));
        QTRY_COMPARE(deletedSpy.size(), 1);
        QCOMPARE(int(deletedSpy.first().at(0).value<char>()), deleted);
        QCOMPARE(unitIds(), expectedIds);
        QList<int> drives;
        for (int id : expectedIds) {
            drives << driveModules(id);
            QCOMPARE(int(ModuleManager::instance()->getModule(char(id), 66)->getCanId()), id);
        }
        QCOMPARE(drives, expectedDrives);
        QCOMPARE(int(plugin->getCanIdsCount()), expectedCount);
    }

    void pushingUnitsShowsGaps()
    {
        Configurator* plugin = freshPlugin();
        for (int drives : { 1, 2, 3 }) {
            plugin->createVirtualControlUnit(unitWithDrives(drives), false);
        }
        // Unit 2 lost without renumbering: it is shown as missing, with an empty name and an id of its own.
        ModuleManager::instance()->removeControlUnit(2, 0, false);
        QSignalSpy filled(plugin, &Configurator::fillControlUnit);
        plugin->pushControlUnits(true);
        QCOMPARE(filled.size(), 3);
        QList<int> ids;
        for (const QList<QVariant>& unit : filled) {
            ids << unit.at(0).toInt();
            QCOMPARE(unit.at(4).toBool(), true);
        }
        QCOMPARE(ids, QList<int>({ 1, 2, 3 }));
        QCOMPARE(filled.at(1).at(2).toString(), QString());
        QCOMPARE(filled.at(1).at(5).toBool(), true);
        QCOMPARE(filled.at(0).at(5).toBool(), false);
        QCOMPARE(filled.at(0).at(1).toInt(), ModuleManager::instance()->getModuleController(1, 66)->getUiId());
    }
};

QTEST_MAIN(tst_ConfiguratorVirtualUnits)
#include "tst_ConfiguratorVirtualUnits.moc"
