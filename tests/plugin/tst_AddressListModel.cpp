/*
 * Tests the list of input or output addresses that a view edits for one data point. The model
 * works on the data point's container, so the tests compare what the model lists with what the
 * container holds. Adding an address looks for the lowest free number among the data points of the
 * current manager instance, while editing, removing and clearing work without a manager. A manager
 * made by a test serves as that instance until cleanup() clears it.
 */
#include "managers/DataPointManager.h"
#include "plugin/AddressListModel.h"
#include "plugin/ViewListModelFactory.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Addresses = QVector<uint>;

// Builds a data point of unit 1, on module 3 unless the caller names another. Points that share
// module and protocol compete for addresses, so leaving out the last argument makes a point a
// competitor.
QSharedPointer<DataPointContainerModel> point(
    int protocol, int uiId, const Addresses& inputs = {}, const Addresses& outputs = {}, char moduleId = 3)
{
    QSharedPointer<DataPointContainerModel> container(
        new DataPointContainerModel(1, moduleId, static_cast<uint>(protocol), QStringLiteral("P"), uiId));
    for (uint a : inputs) {
        container->addAddress(a);
    }
    for (uint a : outputs) {
        container->addOutputAddress(a);
    }
    return container;
}

// Every address from first to last.
Addresses span(uint first, uint last)
{
    // A first above last gives an empty list. The last address has to stay below the largest uint,
    // or the loop condition would hold for every value and the loop would not end.
    Addresses result;
    for (uint a = first; a <= last; ++a) {
        result.append(a);
    }
    return result;
}

Addresses listed(const AddressListModel& model)
{
    // Goes through rowCount() and data() as a view does, so comparing the result with the
    // container's list shows when the two drift apart.
    Addresses result;
    for (int row = 0; row < model.rowCount(); ++row) {
        result.append(static_cast<uint>(model.data(model.index(row), AddressListModel::AddressRole).toInt()));
    }
    return result;
}

} // namespace

class TestAddressListModel : public QObject
{
    Q_OBJECT

private slots:
    // The registries hand out the views' list models through the bridge's factory.
    void initTestCase() { ViewListModelFactory::install(); }

    // Runs after a failed test too. The managers live on the stack of the tests and are gone by
    // then, so the instance must not go on pointing to one.
    void cleanup() { DataPointManager::setInstance(nullptr); }

    // A new address is the first one that no data point of the same module and protocol uses in that list.
    void newAddress_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("isInput");
        QTest::addColumn<Addresses>("ownInputs");
        QTest::addColumn<Addresses>("otherInputs");
        QTest::addColumn<Addresses>("otherOutputs");
        QTest::addColumn<bool>("withRegistry");
        QTest::addColumn<Addresses>("expected");
        const int knx = DataPointContainerModel::BUS_KNX;
        const int bus = DataPointContainerModel::BUS_DETECTOR;
        // The point's own 1 and the other point's 2 and 4 are taken, so the search has to stop at
        // the gap and give 3, not 5.
        QTest::newRow("knx inputs 1 2 4 in use")
            << knx << true << Addresses { 1 } << Addresses { 2, 4 } << Addresses {} << true << Addresses { 1, 3 };
        // The other point's outputs 1 and 3 are taken, which leaves 2. If its inputs 1 and 2
        // counted as well, the result would be 4.
        QTest::newRow("knx outputs count only outputs")
            << knx << false << Addresses {} << Addresses { 1, 2 } << Addresses { 1, 3 } << true << Addresses { 2 };
        QTest::newRow("bus") << bus << true << Addresses { 3 } << Addresses { 1, 2 } << Addresses {} << true
                             << Addresses { 3, 4 };
        // Without an instance nothing is known to be in use, not even the point's own 1, so 1 is
        // added a second time.
        QTest::newRow("no registry") << knx << true << Addresses { 1 } << Addresses { 2 } << Addresses {} << false
                                     << Addresses { 1, 1 };
        // The module's other data points use every other address the field accepts (1 to 24 for KNX, 1 to 30 on
        // the bus): the first one past it would answer no device, so nothing is added. The last one in range is.
        QTest::newRow("knx inputs, range used up")
            << knx << true << Addresses { 1 } << span(2, 24) << Addresses {} << true << Addresses { 1 };
        QTest::newRow("knx outputs, range used up")
            << knx << false << Addresses {} << Addresses {} << span(1, 24) << true << Addresses {};
        QTest::newRow("bus inputs, range used up")
            << bus << true << Addresses { 1 } << span(2, 30) << Addresses {} << true << Addresses { 1 };
        QTest::newRow("bus outputs, range used up")
            << bus << false << Addresses {} << Addresses {} << span(1, 30) << true << Addresses {};
        // With 1 to 23 taken the search still has to reach 24. An upper bound that is one too low
        // would pass the rows before this one and fail here.
        QTest::newRow("knx inputs, last address in range free")
            << knx << true << Addresses { 1 } << span(2, 23) << Addresses {} << true << Addresses { 1, 24 };
        QTest::newRow("bus inputs, last address in range free")
            << bus << true << Addresses { 1 } << span(2, 29) << Addresses {} << true << Addresses { 1, 30 };
        // No address is taken here, so it is the protocol and not a used-up range that keeps the
        // list empty.
        QTest::newRow("bus of the can protocol holds none")
            << int(DataPointContainerModel::BUS_CAN) << true << Addresses {} << Addresses {} << Addresses {} << true
            << Addresses {};
    }

    // The point on module 4 holds the inputs 1 to 3. If it counted, the first data row would add 5
    // in place of 3.
    void newAddress()
    {
        QFETCH(int, protocol);
        QFETCH(bool, isInput);
        QFETCH(Addresses, ownInputs);
        QFETCH(Addresses, otherInputs);
        QFETCH(Addresses, otherOutputs);
        QFETCH(bool, withRegistry);
        QFETCH(Addresses, expected);
        DataPointManager manager(nullptr);
        const auto own = point(protocol, 1, ownInputs);
        // Another module's data point of the same protocol never takes an address away.
        manager.addDataPoints(
            { own, point(protocol, 2, otherInputs, otherOutputs), point(protocol, 3, { 1, 2, 3 }, { 1, 2 }, 4) });
        // Taken away only after the points are registered: the local manager can still hand out
        // the model, but the search for a free address finds no registry.
        if (!withRegistry) {
            DataPointManager::setInstance(nullptr);
        }
        QScopedPointer<QObject> object(
            isInput ? manager.getInputAdressesFromDP(1) : manager.getOutputAdressesFromDP(1));
        auto* model = qobject_cast<AddressListModel*>(object.data());
        QVERIFY(model != nullptr);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->addAddress();
        QCOMPARE(listed(*model), expected);
        // The container is compared as well, since the new address has to reach the data point and
        // not just the list on show.
        QCOMPARE(isInput ? own->getAddresses() : own->getOutputAddresses(), expected);
    }

    // A full list takes no further address; the other list of the same data point has its own limit.
    void limits_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("limit");
        QTest::newRow("knx") << int(DataPointContainerModel::BUS_KNX) << 24;
        QTest::newRow("bus detector") << int(DataPointContainerModel::BUS_DETECTOR) << 30;
    }

    void limits()
    {
        QFETCH(int, protocol);
        QFETCH(int, limit);
        DataPointManager manager(nullptr);
        const auto container = point(protocol, 7);
        manager.addDataPoints({ container });
        QScopedPointer<QObject> inputs(manager.getInputAdressesFromDP(7));
        auto* model = qobject_cast<AddressListModel*>(inputs.data());
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Three calls more than fit: for KNX, 27 calls have to leave 24 rows.
        for (int i = 0; i < limit + 3; ++i) {
            model->addAddress();
        }
        QCOMPARE(model->rowCount(), limit);
        // From an empty list the additions give 1, 2, 3 and so on without gaps, so the last
        // address equals the number of entries.
        QCOMPARE(int(container->getAddresses().last()), limit);

        QScopedPointer<QObject> outputs(manager.getOutputAdressesFromDP(7));
        auto* outputModel = qobject_cast<AddressListModel*>(outputs.data());
        for (int i = 0; i < limit + 1; ++i) {
            outputModel->addAddress();
        }
        QCOMPARE(outputModel->rowCount(), limit);
        // The outputs were filled with no loss to the inputs, so neither list takes room from the
        // other.
        QCOMPARE(container->getAddresses().size(), limit);
    }

    void editing_data()
    {
        QTest::addColumn<bool>("isInput");
        QTest::newRow("inputs") << true;
        QTest::newRow("outputs") << false;
    }

    void editing()
    {
        QFETCH(bool, isInput);
        const auto container = isInput ? point(DataPointContainerModel::BUS_KNX, 5, { 5, 7, 9 })
                                       : point(DataPointContainerModel::BUS_KNX, 5, {}, { 5, 7, 9 });
        // Reads the container anew at each call, so a check sees the state after the latest edit.
        const auto list = [&] { return isInput ? container->getAddresses() : container->getOutputAddresses(); };
        AddressListModel model(container, isInput);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // 257 is Qt::UserRole + 1, the model's one role. The checks below use 258 as a role it
        // does not know.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> { { 257, "address" } }));
        QCOMPARE(model.getAddressPreview(), QStringLiteral("5, 7, 9"));

        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(1), 12, 257));
        // The write with the unknown role returns true as well, but the row keeps the 12 from the
        // write before.
        QVERIFY(model.setData(model.index(1), 99, 258));
        QCOMPARE(list(), (Addresses { 5, 12, 9 }));
        // The accepted edit sends no dataChanged, so a view cannot count on that signal to learn
        // of a new address.
        QCOMPARE(changes.count(), 0);
        // Three entries have the rows 0 to 2, so index(3) is invalid and the write is refused.
        QVERIFY(!model.setData(model.index(3), 1, 257));
        QVERIFY(!model.data(model.index(0), 258).isValid());

        model.removeAddress(0);
        QCOMPARE(list(), (Addresses { 12, 9 }));
        QCOMPARE(listed(model), list());

        // A row outside the list is announced to nobody; the container refuses it and says so.
        QSignalSpy removals(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        // The message has to be registered before the call that logs it. The test fails if it does
        // not come, which proves that the refusal was reported.
        QTest::ignoreMessage(QtCriticalMsg,
            QRegularExpression(isInput ? "trying to delete an address: out of range 2"
                                       : "trying to delete an output address: out of range 2"));
        // Two entries are left, so row 2 is the first past the end. Announcing its removal would
        // make views drop a row that never existed.
        model.removeAddress(2);
        QCOMPARE(removals.count(), 0);
        QCOMPARE(list(), (Addresses { 12, 9 }));

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(resets.count(), 1);
        QVERIFY(list().isEmpty());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.getAddressPreview(), QString());
        // The other list of the data point is untouched.
        QCOMPARE(isInput ? container->getOutputAddresses() : container->getAddresses(), Addresses {});
    }

    // An address is written only as the field accepts it: 1 up to the maximum (30 on the bus, 24 for KNX). 0 would
    // reach the bus as another detector's number, an emptied field as 0.
    void addressesOnlyWithinTheirRange_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("isInput");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        const int bus = DataPointContainerModel::BUS_DETECTOR;
        const int knx = DataPointContainerModel::BUS_KNX;
        QTest::newRow("bus 0") << bus << true << QVariant(0) << false;
        QTest::newRow("bus 1") << bus << true << QVariant(1) << true;
        QTest::newRow("bus 30") << bus << true << QVariant(30) << true;
        QTest::newRow("bus 31") << bus << true << QVariant(31) << false;
        // Addresses are unsigned, and -1 would turn into a very large number there, so the sign
        // has to be caught as well as the upper bound.
        QTest::newRow("bus -1") << bus << true << QVariant(-1) << false;
        QTest::newRow("bus emptied") << bus << true << QVariant(QString()) << false;
        QTest::newRow("KNX input 0") << knx << true << QVariant(0) << false;
        QTest::newRow("KNX input 24") << knx << true << QVariant(24) << true;
        QTest::newRow("KNX input 25") << knx << true << QVariant(25) << false;
        QTest::newRow("KNX output 0") << knx << false << QVariant(0) << false;
        QTest::newRow("KNX output 1") << knx << false << QVariant(1) << true;
        QTest::newRow("KNX output 25") << knx << false << QVariant(25) << false;
    }

    void addressesOnlyWithinTheirRange()
    {
        QFETCH(int, protocol);
        QFETCH(bool, isInput);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        // Both lists start with 7, a valid address that no data row writes, so a refused value
        // shows by the 7 that stays.
        const auto container = point(protocol, 5, { 7 }, { 7 });
        AddressListModel model(container, isInput);
        QCOMPARE(model.setData(model.index(0), value, AddressListModel::AddressRole), accepted);
        const uint expected = accepted ? static_cast<uint>(value.toInt()) : 7u;
        QCOMPARE(listed(model), Addresses { expected });
        QCOMPARE(isInput ? container->getAddresses() : container->getOutputAddresses(), Addresses { expected });
    }

    // An unknown ui id gives an empty list that ignores every edit; a deleted data point stays readable.
    void unknownAndDeletedDataPoints()
    {
        DataPointManager manager(nullptr);
        // No point is registered yet, so both ids are unknown. The manager still has to return a
        // model, because the caller edits it without asking whether the point exists.
        for (uint uiId : { 0u, 12345u }) {
            QScopedPointer<QObject> object(manager.getInputAdressesFromDP(uiId));
            auto* model = qobject_cast<AddressListModel*>(object.data());
            QVERIFY(model != nullptr);
            QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            model->addAddress();
            model->removeAddress(0);
            model->clear();
            QVERIFY(!model->setData(model->index(0), 3, 257));
            QCOMPARE(model->rowCount(), 0);
            QCOMPARE(model->getAddressPreview(), QString());
        }

        manager.addDataPoints({ point(DataPointContainerModel::BUS_KNX, 8, { 4 }) });
        QScopedPointer<QObject> object(manager.getInputAdressesFromDP(8));
        auto* model = qobject_cast<AddressListModel*>(object.data());
        // The model was fetched before this and keeps working on the container, so the point's
        // addresses outlive its removal from the manager.
        manager.removeContainer(8);
        manager.clear();
        model->addAddress();
        // Nothing registered uses 1 any more, so it is the first free address. It comes after the
        // 4 because entries keep the order in which they were added.
        QCOMPARE(model->getAddressPreview(), QStringLiteral("4, 1"));
    }
};

QTEST_GUILESS_MAIN(TestAddressListModel)
#include "tst_AddressListModel.moc"
