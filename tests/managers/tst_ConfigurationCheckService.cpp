/*
 * Feeds findings about relay usage and address duplicates into the check service and compares what
 * its sendDataToUI signal carries once the checks are requested. The receive calls only fill
 * stores; getConfigurationChecks sends their content and leaves it in place, while
 * startCheckingService empties the stores first. A recorder turns each emission into a comparable
 * Report, so it has to be connected before the request. For stores without a conflict the expected
 * outcome is one emptyReport, not silence.
 */
#include "ConfigurationCheckReports.h"
#include "base/HandedOverCall.h"
#include "managers/ConfigurationCheckService.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using ConfigurationCheckReports::emptyReport;
using ConfigurationCheckReports::Report;

// Both lists grow by one entry per emission, so threads.at(i) belongs to reports.at(i). No
// Q_OBJECT is needed, as the class has no signals or slots of its own.
class ReportRecorder : public QObject
{
public:
    explicit ReportRecorder(ConfigurationCheckService& service)
    {
        // With this as the context object the connection ends with the recorder, and the lambda
        // runs in the thread the recorder lives in.
        connect(&service, &ConfigurationCheckService::sendDataToUI, this,
            [this](QString info, int canId, int moduleId, StandardModuleModel::ModuleType moduleType, int outputId,
                int count, QVariantList data) {
                // The module type is stored as a plain number, so a report for RM6 compares equal
                // to one written with 6.
                reports.append(Report { info, canId, moduleId, int(moduleType), outputId, count, data });
                threads.append(QThread::currentThread());
            });
    }
    QVector<Report> reports;
    QVector<QThread*> threads;
};

} // namespace

class tst_ConfigurationCheckService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void singleton();
    void emptyStoresSendOneEmptyReport();
    void relayUsageReport();
    void laterUsageReportReplacesEarlier();
    void reportsWithoutConflictAreNotSent();
    void duplicateKinds_data();
    void duplicateKinds();
    void bothDataPointsOfOneConflictLeaveOneReport();
    void singleUseOfAnotherModuleKeepsTheConflict();
    void checkRunStartsFromEmptyStores();
    void requestFromThePoolIsAnsweredInTheServiceThread();
};

void tst_ConfigurationCheckService::init()
{
    // Runs before each test and data row, so the singleton test can expect no instance whatever
    // ran earlier.
    ConfigurationCheckService::setInstance(nullptr);
}

void tst_ConfigurationCheckService::singleton()
{
    QVERIFY(!ConfigurationCheckService::instance());
    {
        ConfigurationCheckService service(nullptr);
        QCOMPARE(ConfigurationCheckService::instance(), &service);
        // Cleared while the service is still alive, so the null that follows comes from
        // setInstance and not from the destructor.
        ConfigurationCheckService::setInstance(nullptr);
        QVERIFY(!ConfigurationCheckService::instance());
    }
}

void tst_ConfigurationCheckService::emptyStoresSendOneEmptyReport()
{
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    service.getConfigurationChecks();
    QCOMPARE(recorder.reports, QVector<Report> { emptyReport });
    // Sending leaves the stores as they are.
    service.getConfigurationChecks();
    QCOMPARE(recorder.reports, QVector<Report>(2, emptyReport));
}

void tst_ConfigurationCheckService::relayUsageReport()
{
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    // Count 2 goes in first and comes out second to last: the arguments are count, unit, module,
    // type, kind, group names, output and a type text, and the text 86/2 does not appear in the
    // report.
    service.receiveSensorActuatorUsageToCheckService(
        2, 1, 3, StandardModuleModel::RM6, "RelaisUsage", { "Hall", "Stairs" }, 2, "86/2");
    service.getConfigurationChecks();
    QCOMPARE(recorder.reports, (QVector<Report> { Report { "RelaisUsage", 1, 3, 6, 2, 2, { "Hall", "Stairs" } } }));
}

void tst_ConfigurationCheckService::laterUsageReportReplacesEarlier()
{
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    service.receiveSensorActuatorUsageToCheckService(
        2, 1, 3, StandardModuleModel::RM6, "RelaisUsage", { "A", "B" }, 2, "86/2");
    service.receiveSensorActuatorUsageToCheckService(
        3, 1, 3, StandardModuleModel::RM6, "RelaisUsage", { "A", "B", "C" }, 2, "86/2");
    // Another output of the same module is a report of its own.
    service.receiveSensorActuatorUsageToCheckService(
        2, 1, 3, StandardModuleModel::RM6, "RelaisUsage", { "D", "E" }, 4, "88/4");
    service.getConfigurationChecks();
    // Count 3 has taken the place of count 2 for output 2, while output 4 keeps its own entry
    // behind it, so the output is part of what tells two usage reports apart.
    const QVector<Report> expected { Report { "RelaisUsage", 1, 3, 6, 2, 3, { "A", "B", "C" } },
        Report { "RelaisUsage", 1, 3, 6, 4, 2, { "D", "E" } } };
    QCOMPARE(recorder.reports, expected);
}

void tst_ConfigurationCheckService::reportsWithoutConflictAreNotSent()
{
    // Findings of a clean configuration: actuators that are no relay outputs, a relay output in one group, data
    // points whose addresses are used once. The views show none of them, so the message box gets the one "empty"
    // report that removes what an earlier run left there.
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    service.receiveSensorActuatorUsageToCheckService(0, 1, 0, StandardModuleModel::DM, "SensorUsage", {}, 0, "");
    service.receiveSensorActuatorUsageToCheckService(
        1, 1, 2, StandardModuleModel::RM6, "RelaisUsage", { "Hall" }, 1, "85/1");
    service.receiveAddressDuplicatesToCheckService(1, 5, 1, 3, { "A" }, true, false);
    service.receiveAddressDuplicatesToCheckService(1, 7, 1, 0, { "H" }, false, false);
    service.getConfigurationChecks();
    QCOMPARE(recorder.reports, QVector<Report> { emptyReport });
}

void tst_ConfigurationCheckService::duplicateKinds_data()
{
    QTest::addColumn<bool>("isKNX");
    QTest::addColumn<bool>("isOutputAddress");
    QTest::addColumn<QString>("kind");
    QTest::newRow("KNX input") << true << false << "DuplicatesKNXIn";
    QTest::newRow("KNX output") << true << true << "DuplicatesKNXOut";
    QTest::newRow("bus") << false << false << "DuplicatesHSE";
    QTest::newRow("bus, output flag ignored") << false << true << "DuplicatesHSE";
}

void tst_ConfigurationCheckService::duplicateKinds()
{
    QFETCH(bool, isKNX);
    QFETCH(bool, isOutputAddress);
    QFETCH(QString, kind);
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    service.receiveAddressDuplicatesToCheckService(2, 12, 2, 4, { "X", "Y" }, isKNX, isOutputAddress);
    service.getConfigurationChecks();
    // Module type 0 and the address in the output-id place.
    QCOMPARE(recorder.reports, (QVector<Report> { Report { kind, 2, 4, 0, 12, 2, { "X", "Y" } } }));
}

void tst_ConfigurationCheckService::bothDataPointsOfOneConflictLeaveOneReport()
{
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    // The registry reports a conflict once per data point that takes part, so the same finding
    // arrives twice; the second must replace the first rather than add to it.
    service.receiveAddressDuplicatesToCheckService(2, 5, 1, 3, { "A", "B" }, true, false);
    service.receiveAddressDuplicatesToCheckService(2, 5, 1, 3, { "A", "B" }, true, false);
    service.getConfigurationChecks();
    QCOMPARE(recorder.reports, (QVector<Report> { Report { "DuplicatesKNXIn", 1, 3, 0, 5, 2, { "A", "B" } } }));
}

void tst_ConfigurationCheckService::singleUseOfAnotherModuleKeepsTheConflict()
{
    // Module 3 has a conflict on address 5; module 4 uses address 5 once, and its report comes later.
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    service.receiveAddressDuplicatesToCheckService(2, 5, 1, 3, { "A", "B" }, true, false);
    // Count 1 for module 4 is no conflict and must neither be sent nor wipe out module 3's entry,
    // although address, unit and kind are the same.
    service.receiveAddressDuplicatesToCheckService(1, 5, 1, 4, { "C" }, true, false);
    service.receiveAddressDuplicatesToCheckService(2, 5, 1, 6, { "D", "E" }, true, false);
    service.getConfigurationChecks();
    const QVector<Report> expected { Report { "DuplicatesKNXIn", 1, 3, 0, 5, 2, { "A", "B" } },
        Report { "DuplicatesKNXIn", 1, 6, 0, 5, 2, { "D", "E" } } };
    QCOMPARE(recorder.reports, expected);
}

void tst_ConfigurationCheckService::checkRunStartsFromEmptyStores()
{
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    service.receiveAddressDuplicatesToCheckService(2, 5, 1, 3, { "A", "B" }, true, false);
    service.receiveSensorActuatorUsageToCheckService(
        2, 1, 3, StandardModuleModel::RM6, "RelaisUsage", { "A", "B" }, 2, "86/2");
    // No registry exists: the run finds nothing, and nothing of before stays.
    service.startCheckingService();
    // If the start had not emptied the stores, this would send two conflicts: the duplicate on
    // address 5 and the relay used twice.
    service.getConfigurationChecks();
    QCOMPARE(recorder.reports, QVector<Report> { emptyReport });
}

void tst_ConfigurationCheckService::requestFromThePoolIsAnsweredInTheServiceThread()
{
    ConfigurationCheckService service(nullptr);
    ReportRecorder recorder(service);
    // The conflict stored beforehand tells the order apart: had the request been served before the
    // run, its report would carry DuplicatesKNXIn instead of being empty. QTRY_COMPARE processes
    // events while it waits, which lets calls handed to this thread run.
    service.receiveAddressDuplicatesToCheckService(2, 5, 1, 3, { "A", "B" }, true, false);
    // The lambda borrows the local service by reference, so the test waits for the pool before it
    // goes on.
    ThreadHandOff::waitFor(ThreadHandOff::run([&service] {
        service.startCheckingService();
        service.getConfigurationChecks();
    }));
    // The run and the request follow each other in the service's thread.
    QTRY_COMPARE(recorder.reports, QVector<Report> { emptyReport });
    QCOMPARE(recorder.threads, QVector<QThread*> { QThread::currentThread() });
}

QTEST_GUILESS_MAIN(tst_ConfigurationCheckService)
#include "tst_ConfigurationCheckService.moc"
