#include "managers/DataPointContainerController.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/StandardModuleModel.h"
#include "plugin/AutomationListModel.h"

#include <QtTest>

// Every way the program itself grows a list of the stored configuration stops at the most entries a stored
// configuration may hold: a longer list would be saved and then refused on the next load, and the user would lose the
// configuration. The bounds are those of the stored form: 1024 rules a vent group, 4096 members a list, 256 addresses
// a data point, 4096 groups, 1024 data points a unit.
class TestListsGrowToTheirStoredBound : public QObject
{
    Q_OBJECT

private slots:
    void rulesStopAtTheirBound()
    {
        QSharedPointer<Vent> vent(new Vent(QString()));
        for (int i = 0; i < 1023; ++i) {
            QVERIFY(vent->addRule(AutomationRule()));
        }
        AutomationListModel model(vent);
        model.addNewRule();
        QCOMPARE(model.rowCount(), 1024);
        model.addNewRule();
        QCOMPARE(model.rowCount(), 1024);
        QVERIFY(!vent->addRule(AutomationRule()));
        QCOMPARE(vent->getRuleCount(), 1024);

        EventGroupManager groups(nullptr);
        const auto controller = groups.createEventGroup(EventGroupModel::VENT);
        auto* managed = dynamic_cast<Vent*>(controller->getModel().data());
        QVERIFY(managed != nullptr);
        for (int i = 0; i < 1024; ++i) {
            QVERIFY(groups.addAutomationRuleTo(controller->getUiId()));
        }
        QVERIFY(!groups.addAutomationRuleTo(controller->getUiId()));
        QCOMPARE(managed->getRuleCount(), 1024);
    }

    void membersStopAtTheirBound()
    {
        Shev group { QString() };
        for (int i = 0; i < 4096; ++i) {
            const char canId = static_cast<char>(i / 64);
            const char moduleId = static_cast<char>(i % 64);
            QVERIFY(group.addSensor(
                SharedSensorActuator(new SmokeDetectorSensor(canId, moduleId, StandardModuleModel::CM, 1))));
            QVERIFY(group.addActuator(SharedSensorActuator(
                new DriveLineActuator(canId, moduleId, StandardModuleModel::DM, EventGroupModel::SHEV))));
        }
        QVERIFY(!group.addSensor(SharedSensorActuator(new SmokeDetectorSensor(64, 0, StandardModuleModel::CM, 1))));
        QVERIFY(!group.addActuator(
            SharedSensorActuator(new DriveLineActuator(64, 0, StandardModuleModel::DM, EventGroupModel::SHEV))));
        QCOMPARE(group.getSensors().size(), 4096);
        QCOMPARE(group.getActuators().size(), 4096);
    }

    void addressesStopAtTheirBound()
    {
        DataPointContainerModel point(1, 1, DataPointContainerModel::BUS_DETECTOR, QString(), 1);
        point.clearAddresses();
        for (int i = 1; i <= 300; ++i) {
            point.addAddress(static_cast<uint>(i));
            point.addOutputAddress(static_cast<uint>(i));
        }
        QCOMPARE(point.getAddresses().size(), 256);
        QCOMPARE(point.getOutputAddresses().size(), 256);
    }

    void groupsStopAtTheirBound()
    {
        EventGroupManager groups(nullptr);
        for (int i = 0; i < 4096; ++i) {
            QVERIFY(!groups.createEventGroup(i % 2 == 0 ? EventGroupModel::SHEV : EventGroupModel::VENT).isNull());
        }
        QVERIFY(groups.createEventGroup(EventGroupModel::WEATHER).isNull());
        QCOMPARE(groups.getEventGroupControllers().size(), 4096);
    }

    void dataPointsStopAtTheirBoundPerUnit()
    {
        DataPointManager points(nullptr);
        for (int i = 0; i < 1024; ++i) {
            QVERIFY(!points.addContainer(1, 1, DataPointContainerModel::BUS_KNX, QString()).isNull());
        }
        QVERIFY(points.addContainer(1, 2, DataPointContainerModel::BUS_KNX, QString()).isNull());
        // Another unit's list is its own.
        QVERIFY(!points.addContainer(2, 1, DataPointContainerModel::BUS_KNX, QString()).isNull());
        DataPointManager::setInstance(nullptr);
    }

    // What the program writes to a unit or a card it must read again: a document the check would refuse is not
    // written, and the refusal names the unit and the list.
    void writesAreRefusedWhereTheReadWouldBe()
    {
        const auto controlUnit = StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, 1, 0);
        QSharedPointer<Shev> group(new Shev(QString()));
        const QSharedPointer<Configuration> sound(new Configuration({ controlUnit }, { group }, {}));
        QCOMPARE(Configuration::writeRefusal({ sound }), QString());

        // A list the adders never grow that far, as a reader or a later adder might.
        QVector<SharedSensorActuator> members;
        for (int i = 0; i < 4097; ++i) {
            members.append(SharedSensorActuator(new SmokeDetectorSensor(
                static_cast<char>(i / 64), static_cast<char>(i % 64), StandardModuleModel::CM, 1)));
        }
        group->setSensors(members);
        const QString tooMany = Configuration::writeRefusal({ sound });
        QVERIFY2(tooMany.contains(QStringLiteral("TooManyMembers")) && tooMany.contains(QStringLiteral("4096")),
            qPrintable(tooMany));

        QSharedPointer<DataPointContainerModel> foreign(
            new DataPointContainerModel(2, 1, DataPointContainerModel::BUS_KNX, QString(), 7));
        const QSharedPointer<Configuration> withForeignPoint(new Configuration({ controlUnit }, {}, { foreign }));
        const QString ofAnotherUnit = Configuration::writeRefusal({ withForeignPoint });
        QVERIFY2(ofAnotherUnit.contains(QStringLiteral("DataPointOfAnotherUnit")), qPrintable(ofAnotherUnit));
    }
};

QTEST_GUILESS_MAIN(TestListsGrowToTheirStoredBound)
#include "tst_ListsGrowToTheirStoredBound.moc"
