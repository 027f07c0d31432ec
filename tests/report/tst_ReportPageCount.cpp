/*
 * Checks the arithmetic that predicts how many pages a report will take, without printing one:
 * createReport is never called. Heights run down from 600 at the top of a page to 13100 at its
 * bottom. The tests start with the step from a height to a page count, go on to whole reports, and
 * then measure event groups alone, where the length of the member lists decides the height. The
 * expected sums are written out by hand, so a changed line height or block height in the report
 * has to be carried over into these tables.
 */
#include "ReportTestSupport.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/TvSensor.h"

#include <QImage>
#include <QPainter>

using namespace ReportTestSupport;
using M = StandardModuleModel;
using S = SensorActuator::Type;

// The page-count estimate made before a report is painted: each part measured from the top of a page.
class TestReportPageCount : public QObject
{
    Q_OBJECT

    MetaDataModel meta { nullptr };
    // A painter needs a device to be active, and this small image provides one. Its size has no
    // bearing on the expected heights, and no test looks at its pixels.
    QImage canvas { 100, 100, QImage::Format_ARGB32 };

    // Each sensor gets the next module id, starting at 0, so no two entries of one call share a
    // module. Tests that depend on members being merged per module have to build their list
    // differently.
    static QVector<SharedSensorActuator> sensors(const QList<S>& types, char canId)
    {
        QVector<SharedSensorActuator> list;
        char moduleId = 0;
        for (S type : types) {
            list << TvSensor::create(type, canId, moduleId++, M::CM, EventGroupModel::SHEV, 0);
        }
        return list;
    }

    static QVector<SharedSensorActuator> driveLines(int count, char canId)
    {
        QVector<SharedSensorActuator> list;
        for (int i = 0; i < count; ++i) {
            list << SharedSensorActuator(
                new DriveLineActuator(canId, static_cast<char>(i), M::DM, EventGroupModel::SHEV));
        }
        return list;
    }

private slots:
    // Above the top margin the count is the height divided by 13100, rounded up: 13100 still gives
    // 1, 13101 gives 2 and 26201 gives 3. The height 600 is the exception with 0 pages, because
    // nothing has been placed below the top yet.
    void pagesOfAHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pages");
        QTest::newRow("top of page") << 600 << 0;
        QTest::newRow("one unit below the top") << 601 << 1;
        QTest::newRow("one below the bottom") << 13099 << 1;
        QTest::newRow("exactly the bottom") << 13100 << 1;
        QTest::newRow("one past the bottom") << 13101 << 2;
        QTest::newRow("two pages exactly") << 26200 << 2;
        QTest::newRow("two pages and one") << 26201 << 3;
    }

    void pagesOfAHeight()
    {
        QFETCH(int, height);
        QFETCH(int, pages);
        PrintManager manager(QString(), &meta, true);
        QCOMPARE(manager.pagesForHeight(height), pages);
    }

    // A modules value of -1 means a report without any unit. In the other rows the total is the
    // cover sheet, the overview and five module pages, 1 + 1 + 5 = 7, plus one page for each kind
    // of data point that needs its own: 8 with bus detectors, 9 with KNX as well.
    void wholeReports_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<int>("busDetectors");
        QTest::addColumn<int>("knx");
        QTest::addColumn<int>("expected");
        // Cover sheet 2100 (1 page) and overview 2600 (1 page).
        QTest::newRow("nothing") << -1 << 0 << 0 << 2;
        // Overview 600 + 250 + 4 x 250 + 2000 = 3850 (1 page), five module pages.
        QTest::newRow("five modules") << 3 << 0 << 0 << 7;
        // 600 + 3 x 1500 = 5100: one page for the bus detectors, none for KNX.
        QTest::newRow("three bus detectors") << 3 << 3 << 0 << 8;
        // 600 + 2 x 1250: one page each.
        QTest::newRow("bus and knx") << 3 << 1 << 2 << 9;
    }

    void wholeReports()
    {
        QFETCH(int, modules);
        QFETCH(int, busDetectors);
        QFETCH(int, knx);
        QFETCH(int, expected);
        Installation installation;
        QVector<QSharedPointer<Configuration>> configurations;
        if (modules >= 0) {
            QList<M::ModuleType> types;
            for (int i = 0; i < modules; ++i) {
                types << M::DM;
            }
            installation.addUnit(1, "Eins", types);
            QVector<QSharedPointer<DataPointContainerModel>> containers;
            for (int i = 0; i < busDetectors; ++i) {
                containers << QSharedPointer<DataPointContainerModel>(new DataPointContainerModel(
                    1, 65, DataPointContainerModel::BUS_DETECTOR, "HSE", static_cast<uint>(100 + i)));
            }
            for (int i = 0; i < knx; ++i) {
                containers << QSharedPointer<DataPointContainerModel>(new DataPointContainerModel(
                    1, 0, DataPointContainerModel::BUS_KNX, "KNX", static_cast<uint>(200 + i)));
            }
            // The CAN data point is added in each row that has a unit, yet no expected total
            // includes a page for it. It shows that this kind takes no page of its own.
            containers << QSharedPointer<DataPointContainerModel>(
                new DataPointContainerModel(1, 0, DataPointContainerModel::BUS_CAN, "CAN", 300));
            installation.dataPoints.addDataPoints(containers);
            configurations << installation.document(1);
        }
        // The expected totals contain no event group pages, so a group present here would spoil
        // the comparison.
        QVERIFY(installation.groups.getEventGroups().isEmpty());

        PrintManager manager(QString(), &meta, true);
        QPainter painter(&canvas);
        manager.calculatePageCount(configurations, &painter);
        QCOMPARE(manager.getPageCount(), expected);
    }

    // Members stand three to a line, and each line after the first adds 250. Five sensors need two
    // lines and add 250, two actuators fit on one and add 0, and seven members need three lines
    // and add 500. The heights include the starting 600.
    void groupHeights_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sensorCount");
        QTest::addColumn<int>("actuatorCount");
        QTest::addColumn<int>("rules");
        QTest::addColumn<int>("configurations");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pages");
        // 500 + 250 + 500 + 0 + 500 + 1500 + 250 = 3500, from 600.
        QTest::newRow("SHEV, five sensors, two actuators")
            << int(EventGroupModel::SHEV) << 5 << 2 << 0 << 1 << 4100 << 1;
        // 500 + 500 + 500 + 2250 + 250 + 50 x 250 = 16500, from 600.
        QTest::newRow("VENT with 50 rules") << int(EventGroupModel::VENT) << 0 << 0 << 50 << 1 << 17100 << 2;
        // Seven sensors stand on three lines; seven actuators too.
        QTest::newRow("seven and seven") << int(EventGroupModel::WEATHER) << 7 << 7 << 0 << 1
                                         << 600 + 500 + 500 + 500 + 500 + 500 + 500 + 250 << 1;
        QTest::newRow("notification") << int(EventGroupModel::NOTIFICATION) << 0 << 0 << 0 << 1 << 2600 << 1;
    }

    void groupHeights()
    {
        QFETCH(int, type);
        QFETCH(int, sensorCount);
        QFETCH(int, actuatorCount);
        QFETCH(int, rules);
        QFETCH(int, configurations);
        QFETCH(int, height);
        QFETCH(int, pages);
        // mid stops at the end of the list, so a row asking for more than seven sensors would
        // silently get seven. None of these types is one of the faults that shevFilterAndUnits
        // expects to be left out, so each one counts.
        const QList<S> counted = { S::SMOKE_DETECTOR_ONE, S::SMOKE_DETECTOR_TWO, S::DRIVE_LINE_FAILURE, S::RAIN,
            S::WIND1, S::WIND2, S::WIND3 };
        auto group = EventGroupModel::getNewModel(static_cast<EventGroupModel::Type>(type), "G");
        group->setSensors(sensors(counted.mid(0, sensorCount), 1));
        group->setActuators(driveLines(actuatorCount, 1));
        // The cast gives null for the other kinds, so the rules column has an effect only in VENT
        // rows.
        if (auto* vent = dynamic_cast<Vent*>(group.data())) {
            for (int i = 0; i < rules; ++i) {
                vent->addRule(AutomationRule());
            }
        }
        PrintManager manager(QString(), &meta, true);
        QPainter painter(&canvas);
        // The method moves y on by the height of the groups, so the starting value is part of the
        // result.
        int y = 600;
        manager.calculateEventGroupsHeight({ group }, configurations, y, &painter);
        QCOMPARE(y, height);
        QCOMPARE(manager.pagesForHeight(y), pages);
    }

    // Groups of kinds the report does not print count no pages; each printed kind starts its own pages.
    void onlyPrintedGroupKindsCount()
    {
        struct FixedGroups : EventGroupManager
        {
            FixedGroups()
                : EventGroupManager(nullptr)
            {
            }
            QList<QSharedPointer<EventGroupModel>> groups;
            QList<QSharedPointer<EventGroupModel>> getEventGroups() const override { return groups; }
        } manager;
        manager.groups << QSharedPointer<EventGroupModel>(new EventGroupModel(QStringLiteral("none")))
                       << EventGroupModel::getNewModel(EventGroupModel::SHEV, "RWA")
                       << EventGroupModel::getNewModel(EventGroupModel::KNX, "KNX")
                       << EventGroupModel::getNewModel(EventGroupModel::SHEV, "RWA 2");
        QCOMPARE(manager.groups.first()->getType(), EventGroupModel::NONE);
        PrintManager report(QString(), &meta, true);
        QPainter painter(&canvas);
        report.calculatePageCount({}, &painter);
        // Cover sheet and overview make 2, the two SHEV groups share 1 page and KNX takes 1. An
        // empty SHEV group is 500 + 500 + 500 + 1500 + 250 = 3250 high, so two of them from 600
        // end at 7100, well above 13100.
        QCOMPARE(report.getPageCount(), 2 + 1 + 1);
        // The manager is a local object, so the shared instance is cleared before it goes out of
        // scope.
        EventGroupManager::setInstance(nullptr);
    }

    // In a SHEV group the break-glass and smoke-detector faults are not counted, and a module's break-glass units are
    // counted once; members of two units add a line between them.
    void shevFilterAndUnits()
    {
        Installation installation;
        installation.addUnit(1, "Eins", { M::CM });
        auto group = EventGroupModel::getNewModel(EventGroupModel::SHEV, "RWA");
        // The seven entries sit on modules 0 to 6. Dropping the two faults leaves five, with the
        // break-glass units on modules 2 and 3 counted separately, so unit 1 needs two lines.
        auto list
            = sensors({ S::BREAKING_GLASS_UNIT_OPEN_FAILURE, S::SMOKE_DETECTOR_FAULT_ONE, S::BREAKING_GLASS_UNIT_OPEN,
                          S::BREAKING_GLASS_UNIT_RESET, S::SMOKE_DETECTOR_ONE, S::SMOKE_DETECTOR_TWO, S::RAIN },
                1);
        list += sensors({ S::SMOKE_DETECTOR_ONE }, 2);
        group->setSensors(list);
        PrintManager manager(QString(), &meta, true);
        QPainter painter(&canvas);
        int y = 0;
        // Unit 1 counts five (one line more: the break-glass units are of two modules), then a line between the
        // units; unit 2 counts one.
        manager.calculateEventGroupsHeight({ group }, 2, y, &painter);
        QCOMPARE(y, 500 + 250 + 250 + 500 + 500 + 1500 + 250);
    }

    // Every module's break-glass unit or vent switch takes a place in the list, three to a line, as the list writer
    // prints them: four modules' vent switches take two lines where one module's take one.
    void everyModuleNamedCounts_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<int>("linesMore");
        QTest::newRow("one module") << 1 << 0;
        QTest::newRow("three modules") << 3 << 0;
        QTest::newRow("four modules") << 4 << 1;
        QTest::newRow("seven modules") << 7 << 2;
    }

    void everyModuleNamedCounts()
    {
        QFETCH(int, modules);
        QFETCH(int, linesMore);
        const auto height = [this](int moduleCount) {
            auto group = EventGroupModel::getNewModel(EventGroupModel::VENT, "V");
            QVector<SharedSensorActuator> list;
            // In the lambda this vector hides the fetched number of the same name, which comes in
            // as moduleCount.
            QVector<QSharedPointer<StandardModuleModel>> modules;
            for (int i = 0; i < moduleCount; ++i) {
                modules << StandardModuleModel::createModule(M::DM, QString(), static_cast<char>(i), 1, 1);
                // Two switches of each module: one name for both.
                for (S type : { S::VENT_SWITCH_EXTERNAL_BUTTON_OPEN, S::VENT_SWITCH_EXTERNAL_BUTTON_CLOSE }) {
                    list << modules.last()->getSensorsFromType(EventGroupModel::VENT, type).value(0);
                }
            }
            group->setSensors(list);
            PrintManager manager(QString(), &meta, true);
            QPainter painter(&canvas);
            int y = 0;
            // The list is measured twice, as the pre-pass meets the groups of a report one after the other.
            manager.calculateEventGroupsHeight({ group, group }, 1, y, &painter);
            return y;
        };
        // Taking the difference to one module cancels the fixed blocks of the group. Four modules
        // bring eight switches but only four names, so two lines, one more than a single module,
        // and 2 x 250 x 1 = 500 over both measurements. If names from the first measurement were
        // remembered in the second, the difference would come out too small.
        QCOMPARE(height(modules) - height(1), 2 * 250 * linesMore);
    }
};

QTEST_MAIN(TestReportPageCount)
#include "tst_ReportPageCount.moc"
