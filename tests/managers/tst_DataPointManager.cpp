/*
 * Checks the registry of data points: handing out free addresses, building the bus address mask,
 * reporting addresses used more than once, supplying list models to the views and taking a data
 * point out of event groups. Each test builds its own manager, fills it with containers made by
 * one helper and compares the answers. Questions are put per unit, module and protocol, so the
 * data mixes in points that differ in one of these and must not count. Removal from groups reaches
 * the group registry through its shared instance, so that test creates a group registry before it
 * removes anything.
 */
#include "base/HandedOverCall.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "model/modules/DataPointSensor.h"
#include "plugin/AddressListModel.h"
#include "plugin/BusBguDataPointListModel.h"
#include "plugin/KNXDataPointListModel.h"
#include "plugin/ViewListModelFactory.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(QVector<uint>)

namespace {

// Addresses are added in the order given and repeats are passed on, which the 1 1 row depends on.
// Protocol and ui id come as int, so callers can write enum values and plain literals.
QSharedPointer<DataPointContainerModel> container(char canId, char moduleId, int protocol, const QString& name,
    int uiId, QVector<uint> addresses, QVector<uint> outputs = {})
{
    QSharedPointer<DataPointContainerModel> model(
        new DataPointContainerModel(canId, moduleId, static_cast<uint>(protocol), name, static_cast<uint>(uiId)));
    for (uint a : addresses) {
        model->addAddress(a);
    }
    // Outputs form a list of their own, so one number may stand on both sides, as 5 does for K1 in
    // the duplicate test.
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
    // The registries hand out the views' list models through the bridge's factory.
    void initTestCase() { ViewListModelFactory::install(); }

    // Runs after each test and data row, when the test's own manager is already destroyed, so the
    // next one starts without a shared instance.
    void cleanup() { DataPointManager::setInstance(nullptr); }

    // The expected free address is the lowest unused one from 1, and address a sets bit a - 1 of
    // the mask. For 1 and 3 that gives bits 0 and 2, so mask 0x5, and free address 2.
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
        // The bus takes addresses 1 to 30: with all of them in use none is free (0), and 31 is never handed out.
        QVector<uint> all;
        for (uint a = 1; a <= 30; ++a) {
            all.append(a);
        }
        QTest::newRow("1 to 30") << all << 0 << qint64(0x3FFFFFFF);
        QTest::newRow("1 to 29") << all.mid(0, 29) << 30 << qint64(0x1FFFFFFF);
        QTest::newRow("1 2 5") << QVector<uint> { 1, 2, 5 } << 3 << qint64(19);
        // Address 32 sets bit 31. The value is written as a 64-bit literal, since as a signed
        // 32-bit number it would be negative.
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
        // The last argument is the highest address that may be given out; with 1 to 30 in use the
        // answer is 0 rather than 31.
        QCOMPARE(manager.getFreeAddress(1, 0, DataPointContainerModel::BUS_DETECTOR, 30), free);
        // ignoreMessage has to be set up before the call that warns, once per expected warning,
        // and fails the test if the warning does not come. For 0, 33 and 2 two warnings are
        // expected.
        for (uint a : used) {
            if (a < 1 || a > 32) {
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside 1 to 32"));
            }
        }
        // The points are stored as BUS_DETECTOR but the mask is asked for with BUS_BGU and still
        // counts them, while SMOKEDETECTOR yields an empty mask.
        QCOMPARE(manager.busAddressMask(1, 0, DataPointContainerModel::BUS_BGU), mask);
        QCOMPARE(manager.busAddressMask(1, 0, DataPointContainerModel::SMOKEDETECTOR), qint64(0));
    }

    // One running scenario: each step works on what the steps before left, so moving or removing a
    // step changes the counts further down.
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
        // Only output 4 is taken, so the lowest free output is 1.
        QCOMPARE(manager.getFreeOutputAddress(1, 3, DataPointContainerModel::BUS_KNX, 24), 1);
        QCOMPARE(manager.getContainerControllersOfModule(1, 3, DataPointContainerModel::BUS_KNX).size(), 1);
        QCOMPARE(manager.getContainerControllersOfModule(1, 3, DataPointContainerModel::BUS_DETECTOR).size(), 0);

        // A new bus-detector point starts on the first free address; a KNX point without one.
        manager.addDataPoints({ container(1, 2, DataPointContainerModel::BUS_DETECTOR, "a", 20, { 1, 2, 4 }) });
        // With 1, 2 and 4 taken in the module, the gap at 3 is filled before 5 is used.
        const auto added = manager.addContainer(1, 2, DataPointContainerModel::BUS_DETECTOR, "HSE");
        QCOMPARE(added->getModel()->getAddresses(), (QVector<uint> { 3 }));
        const auto knx = manager.addContainer(1, 2, DataPointContainerModel::BUS_KNX, "KNX");
        QVERIFY(knx->getModel()->getAddresses().isEmpty());
        QCOMPARE(knx->getUiId(), knx->getModel()->getUiId());

        manager.changeCanId(1, 4);
        // The four are point 7, point 20 and the two created by addContainer; the change reaches
        // both module 3 and module 2 of the unit.
        QCOMPARE(manager.getDataPointsOfCanId(4).size(), 4);
        manager.removeContainer(7);
        QVERIFY(manager.getDataPoint(7).isNull());
        // An unknown id is ignored: the three points left after removing 7 stay.
        manager.removeContainer(12345);
        QCOMPARE(manager.getDataPoints().size(), 3);
        manager.clear();
        QVERIFY(manager.getDataPoints().isEmpty());
    }

    // The first row leaves exactly one address. In the second none is free, and the new point is
    // created without an address instead of with address 0.
    void newBusPointTakesAnAddressInRange_data()
    {
        QTest::addColumn<int>("lastUsed");
        QTest::addColumn<QVector<uint>>("expected");
        QTest::newRow("30 left") << 29 << QVector<uint> { 30 };
        // The next would be 31, which the address field refuses and which answers no device on the bus.
        QTest::newRow("range used up") << 30 << QVector<uint> {};
    }

    // A new bus-detector point of a module whose other points use addresses 1 up to lastUsed.
    void newBusPointTakesAnAddressInRange()
    {
        QFETCH(int, lastUsed);
        QFETCH(QVector<uint>, expected);
        DataPointManager manager(nullptr);
        QVector<uint> used;
        for (uint a = 1; a <= uint(lastUsed); ++a) {
            used.append(a);
        }
        // Half on one point, half on another: what counts is the module's addresses, not one point's.
        manager.addDataPoints({ container(1, 2, DataPointContainerModel::BUS_DETECTOR, "a", 20, used.mid(0, 10)),
            container(1, 2, DataPointContainerModel::BUS_DETECTOR, "b", 21, used.mid(10)) });
        // With lastUsed 29, point a holds 1 to 10 and point b 11 to 29, so neither alone shows
        // which address is free.
        const auto added = manager.addContainer(1, 2, DataPointContainerModel::BUS_DETECTOR, "HSE");
        QCOMPARE(added->getModel()->getAddresses(), expected);
    }

    // Every checked address is reported; inputs and outputs, protocols, units and modules never clash.
    void duplicates()
    {
        DataPointManager manager(nullptr);
        // Address 5 on KNX module 3 of unit 1 twice; the same address on module 4 of unit 1 and on module 3 of unit 2
        // is another module's address and no conflict with them.
        manager.addDataPoints({ container(1, 3, DataPointContainerModel::BUS_KNX, "K1", 1, { 5 }, { 5 }),
            container(1, 3, DataPointContainerModel::BUS_KNX, "K2", 2, { 5 }),
            container(1, 4, DataPointContainerModel::BUS_KNX, "K4", 4, { 5 }),
            container(2, 3, DataPointContainerModel::BUS_KNX, "K5", 5, { 5 }),
            container(1, 3, DataPointContainerModel::BUS_DETECTOR, "H", 3, { 5 }) });
        QSignalSpy reports(&manager, &DataPointManager::sendAddressDuplicatesToCheckService);
        manager.checkAddressDuplicates();
        // One report per address entry, in registry order with inputs before outputs: K1 input, K1
        // output, K2, K4, K5 and H. A conflict is therefore reported once by each point that takes
        // part.
        QCOMPARE(reports.count(), 6);
        // The values are count, address, unit, module, names, KNX flag and output flag. K1 and K2
        // share input 5, so the count is 2, and K2 sends the same report again at index 2.
        QCOMPARE(reports.at(0), (QList<QVariant> { 2, 5, 1, 3, QVariantList { "K1", "K2" }, true, false }));
        QCOMPARE(reports.at(1), (QList<QVariant> { 1, 5, 1, 3, QVariantList { "K1" }, true, true }));
        QCOMPARE(reports.at(2), (QList<QVariant> { 2, 5, 1, 3, QVariantList { "K1", "K2" }, true, false }));
        QCOMPARE(reports.at(3), (QList<QVariant> { 1, 5, 1, 4, QVariantList { "K4" }, true, false }));
        QCOMPARE(reports.at(4), (QList<QVariant> { 1, 5, 2, 3, QVariantList { "K5" }, true, false }));
        QCOMPARE(reports.at(5), (QList<QVariant> { 1, 5, 1, 3, QVariantList { "H" }, false, false }));

        // Started on the pool, the check walks the registry in its own thread.
        reports.clear();
        DataPointManager* target = &manager;
        ThreadHandOff::waitFor(ThreadHandOff::run([target] { target->checkAddressDuplicates(); }));
        QTRY_COMPARE(reports.count(), 6);
    }

    // The list models hold one module's data points of one protocol in the registry's order; the address models
    // the lists of one data point.
    void listModels_data()
    {
        QTest::addColumn<bool>("knx");
        QTest::addColumn<int>("canId");
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<QVector<int>>("uiIds");
        // Points 1, 3 and 8 are KNX on unit 1, module 3. Point 4 is left out for its unit, 5 and
        // 10 for their module, 7 and 9 for their protocol.
        QTest::newRow("knx module") << true << 1 << 3 << QVector<int> { 1, 3, 8 };
        QTest::newRow("bus of the control module") << false << 1 << 0 << QVector<int> { 2, 6 };
        QTest::newRow("bus of another module") << false << 1 << 3 << QVector<int> { 7 };
        // Module 0xF0 is passed as a char, which reads as 240 - 256 = -16 where char is signed, so
        // the lookup has to be made with -16.
        QTest::newRow("module id as a signed byte") << true << 1 << -16 << QVector<int> { 10 };
        QTest::newRow("unknown module") << true << 9 << 9 << QVector<int> {};
    }

    void listModels()
    {
        QFETCH(bool, knx);
        QFETCH(int, canId);
        QFETCH(int, moduleId);
        QFETCH(QVector<int>, uiIds);
        const int knxP = DataPointContainerModel::BUS_KNX;
        const int busP = DataPointContainerModel::BUS_DETECTOR;
        DataPointManager manager(nullptr);
        manager.addDataPoints({ container(1, 3, knxP, "a", 1, { 1 }, { 2 }), container(1, 0, busP, "b", 2, { 1 }),
            container(1, 3, knxP, "c", 3, {}), container(2, 3, knxP, "d", 4, {}), container(1, 4, knxP, "e", 5, {}),
            container(1, 0, busP, "f", 6, {}), container(1, 3, busP, "g", 7, {}), container(1, 3, knxP, "h", 8, {}),
            container(1, 3, DataPointContainerModel::BUS_CAN, "i", 9, {}),
            container(1, char(0xF0), knxP, "j", 10, {}) });
        // The caller owns the returned model, hence the scoped pointer and the check below that it
        // has no parent that would delete it as well.
        QScopedPointer<QObject> object(
            knx ? manager.getKNXListModel(canId, moduleId) : manager.getBusBGUListModel(canId, moduleId));
        QVERIFY(object->parent() == nullptr);
        auto* model = qobject_cast<QAbstractListModel*>(object.data());
        QVERIFY(model != nullptr);
        QCOMPARE(qobject_cast<KNXDataPointListModel*>(model) != nullptr, knx);
        QCOMPARE(qobject_cast<BusBguDataPointListModel*>(model) != nullptr, !knx);
        QVector<int> listed;
        for (int row = 0; row < model->rowCount(); ++row) {
            listed.append(model->data(model->index(row), knx ? 264 : 262).toInt());
        }
        QCOMPARE(listed, uiIds);
        // The rows are the registry's own containers, not copies.
        if (!uiIds.isEmpty()) {
            QVERIFY(model->setData(model->index(0), QStringLiteral("renamed"), 257));
            QCOMPARE(manager.getDataPoint(uiIds.first())->getName(), QStringLiteral("renamed"));
        }
    }

    void addressModels()
    {
        DataPointManager manager(nullptr);
        manager.addDataPoints({ container(1, 3, DataPointContainerModel::BUS_KNX, "a", 1, { 5, 6 }, { 7 }),
            container(1, 3, DataPointContainerModel::BUS_KNX, "b", 2, { 8 }, { 9 }) });
        const auto addresses = [](QObject* object) {
            // Frees each model when the lambda returns. A missing model, one of another type or
            // one with a parent gives "bad", which no expected value matches; the null test comes
            // first, so the parent is not asked of a null pointer.
            QScopedPointer<QObject> owned(object);
            auto* model = qobject_cast<AddressListModel*>(owned.data());
            return model == nullptr || owned->parent() != nullptr ? QStringLiteral("bad") : model->getAddressPreview();
        };
        QCOMPARE(addresses(manager.getInputAdressesFromDP(2)), QStringLiteral("8"));
        QCOMPARE(addresses(manager.getOutputAdressesFromDP(2)), QStringLiteral("9"));
        QCOMPARE(addresses(manager.getInputAdressesFromDP(1)), QStringLiteral("5, 6"));
        QCOMPARE(addresses(manager.getOutputAdressesFromDP(1)), QStringLiteral("7"));
        // Ids 0 and 77 are not in the registry; the answer is a model with an empty list, not a
        // null pointer.
        QCOMPARE(addresses(manager.getInputAdressesFromDP(0)), QString());
        QCOMPARE(addresses(manager.getOutputAdressesFromDP(77)), QString());
    }

    // A model handed to a script belongs to the script's engine, which frees it.
    void scriptOwnsTheModels()
    {
        QObject owner;
        // The manager has a parent, so wrapping it in the engine does not hand it to the garbage
        // collector.
        auto* manager = new DataPointManager(&owner);
        manager->addDataPoints({ container(1, 3, DataPointContainerModel::BUS_KNX, "a", 1, { 5 }) });
        // Declared after owner and so destroyed before it: the engine frees its models while the
        // manager still exists.
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("points"), engine.newQObject(manager));
        for (const QString& call : { QStringLiteral("points.getKNXListModel(1, 3)"),
                 QStringLiteral("points.getBusBGUListModel(1, 0)"), QStringLiteral("points.getInputAdressesFromDP(1)"),
                 QStringLiteral("points.getOutputAdressesFromDP(1)") }) {
            QObject* model = engine.evaluate(call).toQObject();
            QVERIFY2(model != nullptr, qPrintable(call));
            QCOMPARE(QQmlEngine::objectOwnership(model), QQmlEngine::JavaScriptOwnership);
        }
        QCOMPARE(engine.evaluate(QStringLiteral("points.getKNXListModel(1, 3).rowCount()")).toInt(), 1);
        engine.collectGarbage();
    }

    // Which groups still hold data point 7 after removing it by group kind; data point 8 is never touched.
    void removalFromGroupsByKind_data()
    {
        QTest::addColumn<int>("groupType");
        QTest::addColumn<bool>("withGroupRegistry");
        // Compared as a list, so the names have to stand in the order SHEV, VENT, WEATHER in which
        // the test builds its groups.
        QTest::addColumn<QStringList>("holding7");

        // A deleted data point (kind NONE) leaves every group.
        QTest::newRow("deleted") << int(EventGroupModel::NONE) << true << QStringList();
        // A cleared group flag takes it out of the groups of that kind only.
        QTest::newRow("vent flag") << int(EventGroupModel::VENT) << true
                                   << QStringList { QStringLiteral("SHEV"), QStringLiteral("WEATHER") };
        QTest::newRow("shev flag") << int(EventGroupModel::SHEV) << true
                                   << QStringList { QStringLiteral("VENT"), QStringLiteral("WEATHER") };
        QTest::newRow("weather flag") << int(EventGroupModel::WEATHER) << true
                                      << QStringList { QStringLiteral("SHEV"), QStringLiteral("VENT") };
        // Without a group registry nothing is reached and nothing fails.
        QTest::newRow("no group registry")
            << int(EventGroupModel::NONE) << false
            << QStringList { QStringLiteral("SHEV"), QStringLiteral("VENT"), QStringLiteral("WEATHER") };
    }

    void removalFromGroupsByKind()
    {
        QFETCH(int, groupType);
        QFETCH(bool, withGroupRegistry);
        QFETCH(QStringList, holding7);

        // Its constructor makes it the shared instance, which is how the data point registry finds
        // it; the two are not connected in any other way here.
        EventGroupManager groups(nullptr);
        DataPointManager manager(nullptr);
        const QList<std::pair<EventGroupModel::Type, QString>> kinds
            = { { EventGroupModel::SHEV, QStringLiteral("SHEV") }, { EventGroupModel::VENT, QStringLiteral("VENT") },
                  { EventGroupModel::WEATHER, QStringLiteral("WEATHER") } };
        QList<QSharedPointer<EventGroupModel>> models;
        for (const auto& [kind, name] : kinds) {
            const QSharedPointer<EventGroupModel> model = groups.createEventGroup(kind)->getModel();
            for (uint uiId : { 7U, 8U }) {
                QVERIFY(model->addSensor(SharedSensorActuator(new DataPointSensor(
                    1, 3, StandardModuleModel::IMK, kind, SensorActuator::KNX_DATA_POINT_SENSOR, uiId))));
            }
            models.append(model);
        }
        if (!withGroupRegistry) {
            // Only the shared instance is cleared; the groups and their members live on in the
            // local registry, so the test can see that nothing was taken out.
            EventGroupManager::setInstance(nullptr);
        }

        manager.removeDataPointFromGroups(7, groupType);

        QStringList holding;
        for (int i = 0; i < models.size(); ++i) {
            QStringList ids;
            for (const SharedSensorActuator& sensor : models.at(i)->getSensors()) {
                ids.append(sensor->uiId());
            }
            // Point 8 must stay in each group, and the message names the kind of the group that
            // lost it.
            QVERIFY2(ids.contains(QStringLiteral("8")), qPrintable(kinds.at(i).second));
            if (ids.contains(QStringLiteral("7"))) {
                holding.append(kinds.at(i).second);
            }
        }
        QCOMPARE(holding, holding7);
    }
};

QTEST_GUILESS_MAIN(TestDataPointManager)
#include "tst_DataPointManager.moc"
