#include "ConfigurationCheckReports.h"
#include "base/HandedOverCall.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/CANFailureSensor.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/SmokeDetectorSensor.h"

#include <QTranslator>
#include <QtTest>

namespace {

using ConfigurationCheckReports::emptyReport;
using ConfigurationCheckReports::Report;

SharedSensorActuator smoke(char canId, char moduleId)
{
    return SharedSensorActuator(new SmokeDetectorSensor(canId, moduleId, StandardModuleModel::CM, 1));
}

SharedSensorActuator canFailure(char canId)
{
    return SharedSensorActuator(new CANFailureSensor(canId, 0, StandardModuleModel::CM));
}

SharedSensorActuator driveLine(char canId, char moduleId, int groupType)
{
    return SharedSensorActuator(new DriveLineActuator(canId, moduleId, StandardModuleModel::DM, groupType));
}

SharedSensorActuator relay(char canId, char moduleId, int output, int groupType)
{
    return SharedSensorActuator(new SimpleRelayActuator(
        canId, moduleId, StandardModuleModel::RM6, output, groupType, SimpleRelayActuator::OPEN));
}

} // namespace

// Check runs over real registries, started on the thread pool as the plug-in controller starts them.
class tst_ConfigurationCheckRun : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<EventGroupManager> groups;
    QScopedPointer<DataPointManager> dataPoints;
    QScopedPointer<ConfigurationCheckService> service;
    QVector<Report> reports;

    QSharedPointer<EventGroupModel> addGroup(EventGroupModel::Type type, const QString& name)
    {
        const QSharedPointer<EventGroupController> controller = groups->createEventGroup(type);
        controller->getModel()->setName(name);
        return controller->getModel();
    }

    QSharedPointer<DataPointContainerModel> addKnxPoint(const QString& name, uint address)
    {
        const auto controller = dataPoints->addContainer(1, 3, DataPointContainerModel::BUS_KNX, name);
        controller->getModel()->addAddress(address);
        return controller->getModel();
    }

    // One check run and one request for the reports, each a pool task; the reports as the views receive them.
    QVector<Report> runCheck()
    {
        reports.clear();
        // Waiting with the event loop running: waitForFinished() could run a task in this thread instead.
        QFuture<void> run = ThreadHandOff::run([this] { service->startCheckingService(); });
        bool finished = QTest::qWaitFor([&run] { return run.isFinished(); }, 5000);
        QFuture<void> request = ThreadHandOff::run([this] { service->getConfigurationChecks(); });
        finished = QTest::qWaitFor([&request] { return request.isFinished(); }, 5000) && finished;
        Q_UNUSED(finished)
        ThreadHandOff::takeOver();
        // An empty result fails the comparison of the caller.
        const bool answered = QTest::qWaitFor([this] { return !reports.isEmpty(); }, 5000);
        Q_UNUSED(answered)
        // Whatever else the run sends comes in the same pass of the event loop.
        QCoreApplication::processEvents();
        return reports;
    }

    // A clean configuration: a SHEV group with a smoke detector and a drive line, two notification groups with
    // other relay outputs of one module, KNX and bus data points whose addresses differ per module and kind.
    void buildCleanConfiguration()
    {
        auto shev = addGroup(EventGroupModel::SHEV, "Stairwell");
        QVERIFY(shev->addSensor(smoke(1, 0)));
        QVERIFY(shev->addActuator(driveLine(1, 1, EventGroupModel::SHEV)));
        auto hall = addGroup(EventGroupModel::NOTIFICATION, "Hall");
        QVERIFY(hall->addSensor(canFailure(1)));
        hall->addActuator(relay(1, 2, 1, EventGroupModel::NOTIFICATION));
        auto stairs = addGroup(EventGroupModel::NOTIFICATION, "Stairs");
        QVERIFY(stairs->addSensor(canFailure(1)));
        stairs->addActuator(relay(1, 2, 2, EventGroupModel::NOTIFICATION));
        addKnxPoint("A", 5)->addOutputAddress(5);
        addKnxPoint("B", 6);
        // Address 5 again, but on another module and on the bus: no conflict.
        dataPoints->addContainer(1, 4, DataPointContainerModel::BUS_KNX, "C")->getModel()->addAddress(5);
        const auto bus = dataPoints->addContainer(1, 3, DataPointContainerModel::BUS_DETECTOR, "HSE");
        bus->getModel()->setAddress(0, 5);
    }

private slots:
    void init()
    {
        groups.reset(new EventGroupManager(nullptr));
        dataPoints.reset(new DataPointManager(nullptr));
        service.reset(new ConfigurationCheckService(nullptr));
        // Wired as the plug-in controller wires them.
        const auto unique = static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection);
        connect(groups.data(), &EventGroupManager::sensorActuatorUsageToCheckService, service.data(),
            &ConfigurationCheckService::receiveSensorActuatorUsageToCheckService, unique);
        connect(dataPoints.data(), &DataPointManager::sendAddressDuplicatesToCheckService, service.data(),
            &ConfigurationCheckService::receiveAddressDuplicatesToCheckService, unique);
        connect(service.data(), &ConfigurationCheckService::sendDataToUI, this,
            [this](QString info, int canId, int moduleId, StandardModuleModel::ModuleType moduleType, int outputId,
                int count, QVariantList data) {
                QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
                reports.append(Report { info, canId, moduleId, int(moduleType), outputId, count, data });
            });
    }

    void cleanup()
    {
        service.reset();
        dataPoints.reset();
        groups.reset();
    }

    void nothingWrongGivesTheOneEmptyReport()
    {
        buildCleanConfiguration();
        QCOMPARE(runCheck(), QVector<Report> { emptyReport });
    }

    void twoKnxDataPointsOnOneAddress()
    {
        buildCleanConfiguration();
        addKnxPoint("D", 5);
        const QVector<Report> expected { Report { "DuplicatesKNXIn", 1, 3, 0, 5, 2, { "A", "D" } } };
        QCOMPARE(runCheck(), expected);
    }

    // A relay output in two groups is a conflict whatever the groups are called: two groups of one name, or two
    // new groups that have no name yet, as much as two of different names. A group without a name of its own is
    // named in the hint as the group lists show it: the kind's default name and its place in the kind's list.
    void relayOutputInTwoGroups_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QVariantList>("shown");
        QTest::newRow("Hall and Stairs") << "Hall"
                                         << "Stairs" << QVariantList { "Hall", "Stairs" };
        QTest::newRow("Hall and Hall") << "Hall"
                                       << "Hall" << QVariantList { "Hall", "Hall" };
        QTest::newRow("two without names") << ""
                                           << "" << QVariantList { "Notificationgroup 1", "Notificationgroup 2" };
        QTest::newRow("first without a name") << ""
                                              << "Stairs" << QVariantList { "Notificationgroup 1", "Stairs" };
        QTest::newRow("second without a name") << "Hall"
                                               << "" << QVariantList { "Hall", "Notificationgroup 2" };
    }

    void relayOutputInTwoGroups()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QVariantList, shown);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        buildCleanConfiguration();
        const auto notifications = groups->getEventGroupControllersOfType(EventGroupModel::NOTIFICATION);
        notifications.first()->getModel()->setName(first);
        const auto stairs = notifications.last()->getModel();
        stairs->setName(second);
        stairs->addActuator(relay(1, 2, 1, EventGroupModel::NOTIFICATION));
        const QVector<Report> expected { Report { "RelaisUsage", 1, 2, int(StandardModuleModel::RM6), 1, 2, shown } };
        const QVector<Report> got = runCheck();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(got, expected);
    }

    // An address the address field would not accept (0, or above 30 on the bus and above 24 for KNX), as a file or
    // an older version may hold it, is reported with the data point that holds it; the field's own limits are not.
    void addressOutsideTheFieldsRange_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("output");
        QTest::addColumn<uint>("address");
        QTest::addColumn<QString>("kind");
        const int bus = DataPointContainerModel::BUS_DETECTOR;
        const int knx = DataPointContainerModel::BUS_KNX;
        QTest::newRow("bus 0") << bus << false << 0u << "RangeHSE";
        QTest::newRow("bus 31") << bus << false << 31u << "RangeHSE";
        QTest::newRow("bus 30") << bus << false << 30u << "";
        QTest::newRow("KNX input 0") << knx << false << 0u << "RangeKNXIn";
        QTest::newRow("KNX input 25") << knx << false << 25u << "RangeKNXIn";
        QTest::newRow("KNX input 24") << knx << false << 24u << "";
        QTest::newRow("KNX output 0") << knx << true << 0u << "RangeKNXOut";
        QTest::newRow("KNX output 1") << knx << true << 1u << "";
    }

    void addressOutsideTheFieldsRange()
    {
        QFETCH(int, protocol);
        QFETCH(bool, output);
        QFETCH(uint, address);
        QFETCH(QString, kind);
        buildCleanConfiguration();
        const auto point
            = dataPoints->addContainer(2, 7, static_cast<DataPointContainerModel::Protocol>(protocol), "Far")
                  ->getModel();
        point->clearAddresses();
        if (output) {
            point->addOutputAddress(address);
        } else {
            point->addAddress(address);
        }
        const int maxAddress = protocol == DataPointContainerModel::BUS_DETECTOR ? 30 : 24;
        const QVector<Report> expected = kind.isEmpty()
            ? QVector<Report> { emptyReport }
            : QVector<Report> { Report { kind, 2, 7, 0, int(address), maxAddress, { "Far" } } };
        QCOMPARE(runCheck(), expected);
    }

    // A unit's program runs a vent group only where the group hears an input: a vent group with automation rules
    // and no input is named as one whose rules cannot run, whatever its outputs; one with an input, or without
    // rules, is not.
    void ventRulesWithoutInputs_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<bool>("output");
        QTest::addColumn<int>("rules");
        QTest::addColumn<bool>("named");
        QTest::newRow("drive lines only, two rules") << false << true << 2 << true;
        QTest::newRow("no members, one rule") << false << false << 1 << true;
        QTest::newRow("an input and drive lines, two rules") << true << true << 2 << false;
        QTest::newRow("an input only, one rule") << true << false << 1 << false;
        QTest::newRow("drive lines only, no rule") << false << true << 0 << false;
    }

    void ventRulesWithoutInputs()
    {
        QFETCH(bool, input);
        QFETCH(bool, output);
        QFETCH(int, rules);
        QFETCH(bool, named);
        buildCleanConfiguration();
        auto vent = addGroup(EventGroupModel::VENT, "Atrium");
        if (input) {
            QVERIFY(vent->addSensor(SharedSensorActuator(new DataPointSensor(
                1, 3, StandardModuleModel::IMK, EventGroupModel::VENT, SensorActuator::KNX_DATA_POINT_SENSOR, 7))));
        }
        if (output) {
            QVERIFY(vent->addActuator(driveLine(1, 1, EventGroupModel::VENT)));
            QVERIFY(vent->addActuator(driveLine(2, 1, EventGroupModel::VENT)));
        }
        for (int i = 0; i < rules; ++i) {
            QVERIFY(vent.dynamicCast<Vent>()->addRule(AutomationRule()));
        }
        const QVector<Report> expected = named
            ? QVector<Report> { Report { "RulesWithoutInputs", 0, 0, 0, 0, 1, { "Atrium" } } }
            : QVector<Report> { emptyReport };
        QCOMPARE(runCheck(), expected);
    }

    void fixedConflictDisappearsOnTheNextRun()
    {
        buildCleanConfiguration();
        const auto d = dataPoints->addContainer(1, 3, DataPointContainerModel::BUS_KNX, "D");
        d->getModel()->addAddress(5);
        const auto notification = groups->getEventGroupControllersOfType(EventGroupModel::NOTIFICATION);
        const auto hall = notification.first()->getModel();
        const auto stairs = notification.last()->getModel();
        QVERIFY(stairs->addActuator(relay(1, 2, 1, EventGroupModel::NOTIFICATION)));
        QCOMPARE(runCheck().size(), 2);

        // The user deletes D and moves A away from address 5; output 1 leaves both groups, the hall takes output 3.
        // No finding of this run has the key of the old conflicts, so nothing of them may be left over.
        dataPoints->removeContainer(d->getUiId());
        for (const auto& point : dataPoints->getDataPoints()) {
            if (point->getName() == QLatin1String("A")) {
                point->setAddress(0, 8);
            }
        }
        stairs->removeActuator(stairs->getActuators().size() - 1);
        hall->removeActuator(0);
        QVERIFY(hall->addActuator(relay(1, 2, 3, EventGroupModel::NOTIFICATION)));
        QCOMPARE(runCheck(), QVector<Report> { emptyReport });
    }
};

QTEST_GUILESS_MAIN(tst_ConfigurationCheckRun)
#include "tst_ConfigurationCheckRun.moc"
