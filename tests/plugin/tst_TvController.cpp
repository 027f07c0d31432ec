#include "managers/DataPointContainerController.h"
#include "managers/TvController.h"
#include "plugin/ModelQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <QSignalSpy>
#include <QtTest>

// The base of the property channel: the update packet form and the fixed ui id.
class TestTvController : public QObject
{
    Q_OBJECT

private slots:
    // The packet carries the CAN id before the module id, although the arguments name them the other way round.
    void updatePacket_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<int>("canId");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("text") << 0 << QVariant(QStringLiteral("Halle")) << 66 << 2
                              << QVariantList({ 0, QStringLiteral("Halle"), 2, 66 });
        QTest::newRow("flag") << 49 << QVariant(true) << 3 << 1 << QVariantList({ 49, true, 1, 3 });
        QTest::newRow("group") << 176 << QVariant(1.5) << 67 << 31 << QVariantList({ 176, 1.5, 31, 67 });
        QTest::newRow("signed bytes") << 10 << QVariant(5) << 200 << 255 << QVariantList({ 10, 5, -1, -56 });
    }

    void updatePacket()
    {
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(int, moduleId);
        QFETCH(int, canId);
        QFETCH(QVariantList, expected);
        TvController controller;
        const QVariant packet
            = controller.createUpdatePacket(item, value, static_cast<char>(moduleId), static_cast<char>(canId));
        QCOMPARE(packet.userType(), int(QMetaType::QVariantList));
        QCOMPARE(packet.toList(), expected);
        QCOMPARE(packet.toList().at(2).userType(), int(QMetaType::Int));
    }

    void baseDoesNothingWithPackets()
    {
        TvController controller;
        const int uiId = controller.getUiId();
        QSignalSpy pushes(&controller, &TvController::changeProperty);
        controller.loadData();
        controller.onPropertyChanged(QVariantList({ 176, QString() }));
        QCOMPARE(pushes.count(), 0);
        QCOMPARE(controller.getUiId(), uiId);
    }

    // Ids are drawn at random; a handful of controllers practically never share one.
    void uiIdsDiffer()
    {
        QSet<int> ids;
        for (int i = 0; i < 8; ++i) {
            ids.insert(TvController().getUiId());
        }
        QVERIFY(ids.size() >= 7);
    }

    // Ids are looked up across every registry: a draw whose product is 0 or the id of a living controller is drawn
    // again.
    void uiIdsAreNeverZeroNorTaken()
    {
        TvController living;
        const auto taken = static_cast<quint32>(living.getUiId());
        const QVector<quint32> draws { 0, 12345, 1, taken, 3, 5 };
        int next = 0;
        const int id = TvController::reserveUiId([&] { return draws.value(next++); });
        QCOMPARE(next, 6);
        QCOMPARE(id, 15);
        QVERIFY(TvController::isUiIdInUse(15));
        TvController::releaseUiId(15);
        QVERIFY(!TvController::isUiIdInUse(15));
        QVERIFY(TvController::isUiIdInUse(living.getUiId()));
    }

    // A controller gives its id back when it goes; a data point read from a file keeps its stored id, which fresh
    // draws then avoid.
    void uiIdsAreHeldWhileTheControllerLives()
    {
        int id = 0;
        {
            TvController controller;
            id = controller.getUiId();
            QVERIFY(id != 0);
            QVERIFY(TvController::isUiIdInUse(id));
        }
        QVERIFY(!TvController::isUiIdInUse(id));

        const auto stored = QSharedPointer<DataPointContainerModel>::create(
            char(1), char(0), uint(DataPointContainerModel::BUS_KNX), QStringLiteral("KNX"), 77u);
        {
            DataPointContainerController adopted(stored);
            QCOMPARE(adopted.getUiId(), 77);
            QVERIFY(TvController::isUiIdInUse(77));
            const QVector<quint32> draws { 7, 11, 3, 5 };
            int next = 0;
            QCOMPARE(TvController::reserveUiId([&] { return draws.value(next++); }), 15);
            TvController::releaseUiId(15);
        }
        QVERIFY(!TvController::isUiIdInUse(77));
    }

    // Views tell PropertySpy in which registry to look: Controller.ModuleModelType or Controller.EventGroupModelType.
    void qmlSeesTheUiKinds()
    {
        ModelQmlTypes::registerQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.12\n"
                          "import TvController 1.0\n"
                          "QtObject {\n"
                          "    property var module: Controller.ModuleModelType\n"
                          "    property var group: Controller.EventGroupModelType\n"
                          "}\n",
            QUrl(QStringLiteral("qrc:/probe/ControllerProbe.qml")));
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("module"), QVariant(0));
        QCOMPARE(probe->property("group"), QVariant(1));
    }
};

QTEST_GUILESS_MAIN(TestTvController)
#include "tst_TvController.moc"
