#include "DataPointManager.h"
#include "EventGroupManager.h"

#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

Q_DECLARE_METATYPE(QVector<uint>)

namespace {

QSharedPointer<DataPointContainerModel> container(char canId, char moduleId, int protocol, const QString& name,
    int uiId, QVector<uint> addresses, QVector<uint> outputs = {})
{
    QSharedPointer<DataPointContainerModel> model(
        new DataPointContainerModel(canId, moduleId, static_cast<uint>(protocol), name, static_cast<uint>(uiId)));
    for (uint a : addresses) {
        model->addAddress(a);
    }
    for (uint a : outputs) {
        model->addOutputAddress(a);
    }
    return model;
}

} // namespace

class TestDataPointManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DataPointManager::setInstance(nullptr); }

    void freeAddressAndMask_data()
    {
        QTest::addColumn<QVector<uint>>("used");
        QTest::addColumn<int>("free");
        QTest::addColumn<qint64>("mask");
        QTest::newRow("none") << QVector<uint> {} << 1 << qint64(0);
        QTest::newRow("2 3") << QVector<uint> { 2, 3 } << 1 << qint64(0x6);
        QTest::newRow("1 3") << QVector<uint> { 1, 3 } << 2 << qint64(0x5);
        QTest::newRow("1 2 3") << QVector<uint> { 1, 2, 3 } << 4 << qint64(0x7);
        QTest::newRow("1 1") << QVector<uint> { 1, 1 } << 2 << qint64(0x1);
        QTest::newRow("1 2 5") << QVector<uint> { 1, 2, 5 } << 3 << qint64(19);
        QTest::newRow("32 on the top bit") << QVector<uint> { 32 } << 1 << qint64(0x80000000LL);
        QTest::newRow("0 and 33 have no bit") << QVector<uint> { 0, 33, 2 } << 1 << qint64(0x2);
    }

    void freeAddressAndMask()
    {
        QFETCH(QVector<uint>, used);
        QFETCH(int, free);
        QFETCH(qint64, mask);
        DataPointManager manager(nullptr);
        manager.addDataPoints({ container(1, 0, DataPointContainerModel::BUS_DETECTOR, "HSE", 11, used),
            // Other units, modules and protocols do not count.
            container(2, 0, DataPointContainerModel::BUS_DETECTOR, "other unit", 12, { 1, 2, 3, 4 }),
            container(1, 1, DataPointContainerModel::BUS_DETECTOR, "other module", 13, { 1, 2, 3, 4 }),
            container(1, 0, DataPointContainerModel::BUS_KNX, "knx", 14, { 1, 2, 3, 4 }) });
        QCOMPARE(manager.getFreeAddress(1, 0, DataPointContainerModel::BUS_DETECTOR), free);
        for (uint a : used) {
            if (a < 1 || a > 32) {
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside 1 to 32"));
            }
        }
        QCOMPARE(manager.busAddressMask(1, 0, DataPointContainerModel::BUS_BGU), mask);
        QCOMPARE(manager.busAddressMask(1, 0, DataPointContainerModel::SMOKEDETECTOR), qint64(0));
    }

    void registry()
    {
        DataPointManager manager(nullptr);
        QSignalSpy messages(&manager, &DataPointManager::newStatusMessage);
        manager.addDataPoints({});
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("#AddDataPoints"));
        manager.addDataPoints({ container(1, 3, DataPointContainerModel::BUS_KNX, "K", 7, {}, { 4 }) });
        QCOMPARE(manager.getContainerControllers().first()->getUiId(), 7);
        QVERIFY(!manager.getDataPoint(7).isNull());
        QVERIFY(manager.getDataPoint(8).isNull());
        QCOMPARE(manager.getFreeOutputAddress(1, 3, DataPointContainerModel::BUS_KNX), 1);
        QCOMPARE(manager.getContainerControllersOfModule(1, 3, DataPointContainerModel::BUS_KNX).size(), 1);
        QCOMPARE(manager.getContainerControllersOfModule(1, 3, DataPointContainerModel::BUS_DETECTOR).size(), 0);

        // A new bus-detector point starts on the first free address; a KNX point without one.
        manager.addDataPoints({ container(1, 2, DataPointContainerModel::BUS_DETECTOR, "a", 20, { 1, 2, 4 }) });
        const auto added = manager.addContainer(1, 2, DataPointContainerModel::BUS_DETECTOR, "HSE");
        QCOMPARE(added->getModel()->getAddresses(), (QVector<uint> { 3 }));
        const auto knx = manager.addContainer(1, 2, DataPointContainerModel::BUS_KNX, "KNX");
        QVERIFY(knx->getModel()->getAddresses().isEmpty());
        QCOMPARE(knx->getUiId(), knx->getModel()->getUiId());

        manager.changeCanId(1, 4);
        QCOMPARE(manager.getDataPointsOfCanId(4).size(), 4);
        manager.removeContainer(7);
        QVERIFY(manager.getDataPoint(7).isNull());
        manager.removeContainer(12345);
        QCOMPARE(manager.getDataPoints().size(), 3);
        manager.clear();
        QVERIFY(manager.getDataPoints().isEmpty());
    }

    // Every checked address is reported; inputs and outputs, protocols, units and modules never clash.
    void duplicates()
    {
        DataPointManager manager(nullptr);
        manager.addDataPoints({ container(1, 3, DataPointContainerModel::BUS_KNX, "K1", 1, { 5 }, { 5 }),
            container(1, 3, DataPointContainerModel::BUS_KNX, "K2", 2, { 5 }),
            container(1, 3, DataPointContainerModel::BUS_DETECTOR, "H", 3, { 5 }) });
        QSignalSpy reports(&manager, &DataPointManager::sendAddressDuplicatesToCheckService);
        manager.checkAddressDuplicates();
        QCOMPARE(reports.count(), 4);
        QCOMPARE(reports.at(0), (QList<QVariant> { 2, 5, 1, 3, QVariantList { "K1", "K2" }, true, false }));
        QCOMPARE(reports.at(1), (QList<QVariant> { 1, 5, 1, 3, QVariantList { "K1" }, true, true }));
        QCOMPARE(reports.at(2), (QList<QVariant> { 2, 5, 1, 3, QVariantList { "K1", "K2" }, true, false }));
        QCOMPARE(reports.at(3), (QList<QVariant> { 1, 5, 1, 3, QVariantList { "H" }, false, false }));

        // Started on the pool, the check walks the registry in its own thread.
        reports.clear();
        DataPointManager* target = &manager;
        QtConcurrent::run([target] { target->checkAddressDuplicates(); }).waitForFinished();
        QTRY_COMPARE(reports.count(), 4);
    }

    void removalFromGroupsByKind()
    {
        EventGroupManager groups(nullptr);
        DataPointManager manager(nullptr);
        // Without members nothing changes; the calls reach the group registry without failing.
        manager.removeDataPointFromGroups(7, EventGroupModel::NONE);
        manager.removeDataPointFromGroups(7, EventGroupModel::VENT);
        EventGroupManager::setInstance(nullptr);
        manager.removeDataPointFromGroups(7, EventGroupModel::VENT);
    }
};

QTEST_GUILESS_MAIN(TestDataPointManager)
#include "tst_DataPointManager.moc"
