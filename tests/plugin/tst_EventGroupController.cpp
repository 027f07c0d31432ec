/*
 * Drives the event group controllers without any view: a test builds a group, wraps it in the
 * controller for its type and sends edits as packets, lists that start with an item number
 * followed by the value. The result is then read in two places, the model, which must hold the
 * edited values and sensors, and the signals recorded by a QSignalSpy, which carry what the
 * controller reports back. The tests share no state, as each builds its own group and controller,
 * so they can run in any order or alone.
 */
#include "managers/EventGroupManager.h"
#include "managers/KnxGroupController.h"
#include "managers/NotificationGroupController.h"
#include "managers/ShevGroupController.h"
#include "managers/VentGroupController.h"
#include "managers/WeatherGroupController.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/DriveLineFailureSensor.h"
#include "model/modules/SmokeDetectorFaultSensor.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/StandardModuleModel.h"
#include "model/modules/VentSwitchSensor.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Reduces recorded changeProperty signals to their item numbers in the order sent. The second
// signal argument is the packet, and its first entry is the item number.
QList<int> itemsOf(const QSignalSpy& spy)
{
    QList<int> items;
    for (const QList<QVariant>& args : spy) {
        const QVariantList packet = args.at(1).toList();
        items.append(packet.at(0).toInt());
    }
    return items;
}

} // namespace

class TestEventGroupController : public QObject
{
    Q_OBJECT

private slots:
    void controllerGivesItsIdToTheGroup()
    {
        auto group = EventGroupModel::getNewModel(EventGroupModel::SHEV, QString());
        ShevGroupController controller(group);
        QCOMPARE(group->getUiId(), controller.getUiId());
        QCOMPARE(controller.getModel(), group);
        // After the reset only the local pointer still holds the group, and the controller's own
        // must be null.
        controller.reset();
        QVERIFY(controller.getModel().isNull());
        // A controller without its group ignores packets.
        controller.onPropertyChanged(QVariantList { EventGroupModel::TITLE, "x" });
        // Nothing is compared here: the test passes if neither call dereferences the missing
        // group.
        controller.loadData();
    }

    void loadDataOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("items");
        // These five items come first for every type, and the items of the type follow. A VENT
        // group therefore sends 5 + 9 = 14 packets, a KNX group just these 5.
        const QList<int> common { 4, 3, 2, 5, 6 };
        QTest::newRow("VENT") << 2 << common + QList<int> { 35, 23, 24, 25, 26, 27, 28, 20, 21 };
        QTest::newRow("SHEV") << 1 << common + QList<int> { 16, 15, 18, 17 };
        QTest::newRow("WEATHER") << 3 << common + QList<int> { 10, 30, 29 };
        QTest::newRow("NOTIFICATION") << 5 << common + QList<int> { 31, 32 };
        QTest::newRow("KNX") << 7 << common;
    }

    void loadDataOrder()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, items);
        auto group = EventGroupModel::getNewModel(static_cast<EventGroupModel::Type>(type), QStringLiteral("G"));
        QScopedPointer<EventGroupController> controller;
        // The numbers are those of the type column. A new row whose type has no case here would
        // silently be tested with the KNX controller.
        switch (type) {
        case 1:
            controller.reset(new ShevGroupController(group));
            break;
        case 2:
            controller.reset(new VentGroupController(group));
            break;
        case 3:
            controller.reset(new WeatherGroupController(group));
            break;
        case 5:
            controller.reset(new NotificationGroupController(group));
            break;
        default:
            controller.reset(new KnxGroupController(group));
            break;
        }
        // The spy is attached after construction, so it records just the packets that the load
        // request below causes.
        QSignalSpy packets(controller.data(), &TvController::changeProperty);
        controller->onPropertyChanged(QVariantList { EventGroupModel::LOAD_DATA, QString() });
        QCOMPARE(itemsOf(packets), items);
        for (const QList<QVariant>& args : packets) {
            QCOMPARE(args.at(0).toString(), QStringLiteral("mUpdateData"));
            const QVariantList packet = args.at(1).toList();
            // Besides item and value, each packet ends with the same two numbers, whatever the
            // group type.
            QCOMPARE(packet.at(2).toInt(), 31);
            QCOMPARE(packet.at(3).toInt(), 67);
        }
        // The second packet is item 3 of the common items and carries the group's name.
        QCOMPARE(packets.at(1).at(1).toList().at(1).toString(), QStringLiteral("G"));
    }

    void commonEdits()
    {
        auto group = EventGroupModel::getNewModel(EventGroupModel::VENT, QString());
        VentGroupController controller(group);
        // A negative priority must not reach the model, which stays at 0.
        controller.onPropertyChanged(QVariantList { EventGroupModel::PRIORITY, -3 });
        QCOMPARE(group->getPriority(), 0);
        controller.onPropertyChanged(QVariantList { EventGroupModel::TITLE, "Nord" });
        controller.onPropertyChanged(QVariantList { EventGroupModel::DESCRIPTION, "d" });
        controller.onPropertyChanged(QVariantList { EventGroupModel::OPEN_DELAY, 30 });
        controller.onPropertyChanged(QVariantList { EventGroupModel::CLOSE_DELAY, 40 });
        controller.onPropertyChanged(QVariantList { EventGroupModel::VENT_OPENING_STREAK, 55 });
        // A SHEV item sent to a vent controller, and then a packet without even an item number,
        // must leave the edits above intact.
        controller.onPropertyChanged(QVariantList { EventGroupModel::SHEV_CAN_RESET_SHEV, false });
        controller.onPropertyChanged(QVariantList {});
        QCOMPARE(group->getName(), QStringLiteral("Nord"));
        QCOMPARE(group->getDescription(), QStringLiteral("d"));
        QCOMPARE(group->getOpenDelay(), 30);
        QCOMPARE(group->getCloseDelay(), 40);
        QCOMPARE(static_cast<Vent*>(group.data())->getOpeningStreak(), 55);
    }

    void shevWithoutActivationDropsDetectors()
    {
        auto group = EventGroupModel::getNewModel(EventGroupModel::SHEV, QString());
        group->addSensor(SharedSensorActuator(new SmokeDetectorSensor(1, 0, StandardModuleModel::CM, 1)));
        group->addSensor(SharedSensorActuator(
            new SmokeDetectorFaultSensor(1, 0, StandardModuleModel::CM, 2, EventGroupModel::SHEV)));
        group->addSensor(
            SharedSensorActuator(new DriveLineFailureSensor(1, 2, StandardModuleModel::DM, EventGroupModel::SHEV)));
        const int before = group->getSensors().size();
        // Makes sure that there were sensors to lose, otherwise the empty list below would prove
        // nothing.
        QVERIFY(before >= 2);
        ShevGroupController controller(group);
        controller.onPropertyChanged(QVariantList { EventGroupModel::SHEV_CAN_ACTIVATE_SHEV, false });
        // The drive line failure sensor goes as well, not just the two smoke detector sensors.
        QVERIFY(group->getSensors().isEmpty());
        QVERIFY(!static_cast<Shev*>(group.data())->canActivateShev());
        controller.onPropertyChanged(QVariantList { EventGroupModel::SHEV_CAN_ACTIVATE_SHEV, true });
        // Allowing activation again does not bring the sensors back: the removal is final and they
        // have to be added anew.
        QVERIFY(group->getSensors().isEmpty());
    }

    void ventWithoutOpeningDropsOpenSwitches()
    {
        auto group = EventGroupModel::getNewModel(EventGroupModel::VENT, QString());
        // One open and one close switch of the same module, differing only in direction, so the
        // check below shows that direction decides which one is dropped.
        group->setSensors({ SharedSensorActuator(new VentSwitchSensor(
                                1, 0, StandardModuleModel::CM, VentSwitchSensor::OPEN, VentSwitchSensor::EXTERNAL)),
            SharedSensorActuator(new VentSwitchSensor(
                1, 0, StandardModuleModel::CM, VentSwitchSensor::CLOSE, VentSwitchSensor::EXTERNAL)) });
        VentGroupController controller(group);
        controller.onPropertyChanged(QVariantList { EventGroupModel::VENT_CAN_OPEN_WINDOW, false });
        QCOMPARE(group->getSensors().size(), 1);
        QCOMPARE(group->getSensors().first()->type(), SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE);
    }

    void controlUnitUsage()
    {
        auto group = EventGroupModel::getNewModel(EventGroupModel::SHEV, QString());
        group->addSensor(SharedSensorActuator(new SmokeDetectorSensor(5, 0, StandardModuleModel::CM, 1)));
        ShevGroupController controller(group);
        QSignalSpy usage(&controller, &EventGroupController::controlUnitUsage);
        controller.checkControlUnitUsage(5);
        controller.checkControlUnitUsage(6);
        // Both calls are answered, also the one for a unit that has no sensor in the group.
        QCOMPARE(usage.count(), 2);
        // The flag is false for unit 5, whose sensor the group holds, and true for unit 6, which
        // it does not use. The parentheses keep the macro from splitting the braced list at its
        // commas.
        QCOMPARE(usage.at(0), (QList<QVariant> { 5, false, controller.getUiId() }));
        QCOMPARE(usage.at(1), (QList<QVariant> { 6, true, controller.getUiId() }));
    }
};

QTEST_GUILESS_MAIN(TestEventGroupController)
#include "tst_EventGroupController.moc"
