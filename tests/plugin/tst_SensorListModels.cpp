/*
 * Checks the sensor list models behind one row of the sensor matrix, where a model row is one cell
 * and a cell stands for one or more sensor codes. The models come either straight from
 * sensorModel(), with hand-picked codes, or from the fixture and its factory, with the columns a
 * real module gets. Cells are then read and ticked by role name through MatrixFixture, and the
 * result is compared in three places: the cell's own roles, the sensors held by the event group,
 * and the badge. The tests share one fixture pointer, which is filled anew before a test and
 * emptied after it, so no ticks or data points carry over.
 */
#include "plugin/KnxSensorListModel.h"
#include "plugin/NotificationSensorListModel.h"
#include "plugin/ShevSensorListModel.h"
#include "plugin/VentSensorListModel.h"
#include "plugin/WeatherSensorListModel.h"

#include "MatrixFixture.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

constexpr int wm = 1; // the weather module added to unit 2

// A sensor list model of the kind over the group, as the factory makes it for one row.
QAbstractItemModel* sensorModel(int kind, int canId, int modId, const QSharedPointer<EventGroupModel>& group,
    const QVector<QVector<int>>& types, const QVector<int>& ids)
{
    // The casts are static and unchecked, so kind must be the kind the group was created with. A
    // kind not named in a case ends in the default branch and is treated as a KnxGroup.
    switch (kind) {
    case EventGroupModel::SHEV:
        return new ShevSensorListModel(canId, modId, group.staticCast<Shev>(), types, ids);
    case EventGroupModel::VENT:
        return new VentSensorListModel(canId, modId, group.staticCast<Vent>(), types, ids);
    case EventGroupModel::WEATHER:
        return new WeatherSensorListModel(canId, modId, group.staticCast<Weather>(), types, ids);
    case EventGroupModel::NOTIFICATION:
        return new NotificationSensorListModel(canId, modId, group.staticCast<Notification>(), types, ids);
    default:
        return new KnxSensorListModel(canId, modId, group.staticCast<KnxGroup>(), types, ids);
    }
}

} // namespace

// Qt Test runs init() and cleanup() around each data row as well as around each plain test. The
// _data functions run before init(), when the fixture pointer is still null, so they must build
// their rows from constants alone.
class TestSensorListModels : public QObject
{
    Q_OBJECT

private:
    // Owns the managers, modules and groups the models work on. The tests hold their models in
    // local scoped pointers, so the models are gone before cleanup() deletes what they refer to.
    QScopedPointer<MatrixFixture> fixture;
    // Installing a translator does not hand over ownership, so it is a member and lives as long as
    // the tests that compare English hints.
    QTranslator english;

    // The result is used as the row index for read() and write(). Callers check it first, because
    // a negative index means the row has no cell with that code.
    int cellOf(const QAbstractItemModel& model, int code) { return MatrixFixture::rowOfCode(model, code); }

private slots:
    void initTestCase()
    {
        // The hints below are compared with English texts. A failure here stops the whole run
        // instead of failing one hint after another.
        QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
        QCoreApplication::installTranslator(&english);
    }

    void init()
    {
        // reset() takes an already built object, so the new fixture is constructed before an old
        // one would be deleted. cleanup() has emptied the pointer by then, so two fixtures never
        // exist side by side.
        fixture.reset(new MatrixFixture);
        // Must come before a row of this module is asked for; tickingWritesTheGroup() is the test
        // that uses it.
        fixture->modules->createModule(2, 2, wm, MatrixFixture::Type::WM, -1);
    }

    void cleanup() { fixture.reset(); }

    // Picture, hint and object name of every code each kind shows; the header row names its buttons, module rows
    // their check boxes.
    void looks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("cellName");
        QTest::addColumn<QString>("headerName");
        const QString root = QStringLiteral("qrc:/Images/icons/group/sensor/");
        // One entry covers all codes that share a look; the loop after the table turns it into one
        // data row per code.
        struct Look
        {
            int kind;
            QVector<int> codes;
            QString symbol;
            QString hint;
            QString cell;
            QString header;
        };
        // Held as int because a value streamed into a data row must have exactly the type of its
        // column, and the kind column is int.
        const int shev = EventGroupModel::SHEV;
        const int vent = EventGroupModel::VENT;
        const int weather = EventGroupModel::WEATHER;
        const int notification = EventGroupModel::NOTIFICATION;
        const QVector<Look> looks = {
            { shev, { 0, 1, 46 }, "shev/bgu.png", "BGU", "breakingGlassUnitCheckBox", "breakingGlassUnitHeader" },
            { shev, { 6, 8 }, "shev/smoke/1.png", "smoke detector line 1", "smokeDetectorOneCheckBox",
                "smokeDetectorOneHeader" },
            { shev, { 7, 9 }, "shev/smoke/2.png", "smoke detector line 2", "smokeDetectorTwoCheckBox",
                "smokeDetectorTwoHeader" },
            { shev, { 23 }, "event/line_failure.png", "drive line failure", "drivelineFailureCheckBox",
                "drivelineFailureHeader" },
            { weather, { 19 }, "weather/rain.png", "rain", "rainCheckBox", "rainHeader" },
            { weather, { 20 }, "weather/wind_low.png", "wind low threshold", "windOneCheckBox", "windOneHeader" },
            { weather, { 21 }, "weather/wind_middle.png", "wind middle threshold", "windTwoCheckBox", "windTwoHeader" },
            { weather, { 22 }, "weather/wind_high.png", "wind high threshold", "windThreeCheckBox", "windThreeheader" },
            { weather, { 81 }, "weather/block/1.png", "Lock contact 1 is used as a lock sensor", "blockOneCheckBox",
                "blockOneHeader" },
            { weather, { 82 }, "weather/block/2.png", "Lock contact 2 is used as a lock sensor", "blockTwoCheckBox",
                "blockTwoHeader" },
            { vent, { 10, 11, 12, 13, 14, 15, 16, 17, 18 }, "vent/switch.png", "vent switch", "ventilationCheckBox",
                "ventilationHeader" },
            { vent, { 81 }, "vent/block/1.png", "Lock contact 1 is used as a lock sensor", "blockOneCheckBox",
                "blockOneHeader" },
            { vent, { 82 }, "vent/block/2.png", "Lock contact 2 is used as a lock sensor", "blockTwoCheckBox",
                "blockTwoHeader" },
            { notification, { 2 }, "event/alarm_failure.png", "Emergency open failure", "alarmFailureCheckBox",
                "alarmFailureHeader" },
            { notification, { 4 }, "event/alarm_reset_failure.png", "Emergency close failure",
                "alarmResetFailureCheckBox", "alarmResetFailureHeader" },
            { notification, { 6 }, "event/smoke_detector_failure.png", "Smoke detector 1 failure",
                "smokeDetectorOneFailureCheckBox", "smokeDetectorOneFailureHeader" },
            { notification, { 7 }, "event/smoke_detector_failure.png", "Smoke detector 2 failure",
                "smokeDetectorTwoFailureCheckBox", "smokeDetectorTwoFailureHeader" },
            { notification, { 23 }, "event/line_failure.png", "Driveline failure", "drivelineFailureCheckBox",
                "drivelineFailureHeader" },
            { notification, { 25 }, "event/hsebus_failure.png", "BusHSE error", "busBguFailureCheckBox",
                "busBguFailureHeader" },
            { notification, { 69 }, "event/maintenance.png", "Maintenance", "relayMaintenanceCheckBox",
                "relayMaintenanceHeader" },
            { notification, { 71 }, "event/notification/1.png", "Notification contact 1",
                "notificationOneFailureCheckBox", "notificationOneFailureHeader" },
            { notification, { 72 }, "event/notification/2.png", "Notification contact 2",
                "notificationTwoFailureCheckBox", "notificationTwoFailureHeader" },
            { notification, { 73 }, "event/battery_failure.png", "Battery failure", "batteryFailureCheckBox",
                "batteryFailureHeader" },
            { notification, { 74 }, "event/power_failure.png", "Blackout", "powerFailureCheckBox",
                "powerFailureHeader" },
            { notification, { 83 }, "event/can_failure.png", "CAN failure", "canFailureCheckBox", "canFailureHeader" },
        };
        for (const Look& look : looks) {
            // The first entry, with codes 0, 1 and 46, gives three rows that expect the same look.
            // The row name joins kind and code, since the code alone would repeat across kinds.
            for (int code : look.codes) {
                QTest::addRow("%s %d", qPrintable(EventGroupModel::typeKey(look.kind)), code)
                    << look.kind << code << root + look.symbol << look.hint << look.cell << look.header;
            }
        }
        // The strokes take codes 63 to 68: n = 1 gives 62 + 1 = 63 with stroke1CheckBox, n = 6
        // gives 68, just below the maintenance code 69 in the table.
        for (int n = 1; n <= 6; ++n) {
            QTest::addRow("NOTIFICATION stroke %d", n)
                << notification << 62 + n << root + QStringLiteral("event/stroke/%1.png").arg(n)
                << QStringLiteral("IDM stroke evaluation-Stroke %1").arg(n) << QStringLiteral("stroke%1CheckBox").arg(n)
                << QStringLiteral("stroke%1Header").arg(n);
        }
        // KNX object names spell the number out, and its place differs between the two: n = 1
        // gives code 75 with knxCheckBoxOne in a module row and knxOneHeader in the header row; n
        // = 6 gives code 80.
        const QStringList numbers { "One", "Two", "Three", "Four", "Five", "Six" };
        for (int n = 1; n <= 6; ++n) {
            QTest::addRow("KNX line %d", n)
                << int(EventGroupModel::KNX) << 74 + n
                << QStringLiteral("qrc:/Images/icons/group/knx/line/%1.png").arg(n) << QStringLiteral("KNX line")
                << "knxCheckBox" + numbers.at(n - 1) << "knx" + numbers.at(n - 1) + "Header";
        }
    }

    // Builds a model of a single cell without the factory, so a look is tested even where no
    // fixture module has such a sensor. The last check cuts the first three characters off the
    // symbol: "qrc:/Images/..." becomes ":/Images/...", the form in which QFile finds a
    // compiled-in resource.
    void looks()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, symbol);
        QFETCH(QString, hint);
        QFETCH(QString, cellName);
        QFETCH(QString, headerName);
        const auto group = fixture->group(static_cast<EventGroupModel::Type>(kind));
        // The same code goes through a module row and the header row. Picture and hint must agree
        // in both; the object name is what tells them apart.
        for (int modId : { MatrixFixture::sm, MatrixFixture::header }) {
            // The outer list has one entry per cell and the inner one that cell's codes; the last
            // argument has one id per cell, 0 here as no data point is involved.
            QScopedPointer<QAbstractItemModel> model(sensorModel(kind, 1, modId, group, { { code } }, { 0 }));
            // The tester checks the model's structure when it is constructed and again on the
            // model's signals, and reports a breach as a failure of the running test.
            QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            QCOMPARE(model->rowCount(), 1);
            QCOMPARE(MatrixFixture::read(*model, 0, "symbol").toString(), symbol);
            QCOMPARE(MatrixFixture::read(*model, 0, "hint").toString(), hint);
            QCOMPARE(MatrixFixture::read(*model, 0, "object_name").toString(),
                modId == MatrixFixture::header ? headerName : cellName);
            // The picture is drawn and compiled in.
            QVERIFY2(QFile::exists(symbol.mid(3)), qPrintable(symbol));
        }
    }

    // Empty cells, codes a kind does not show and disabled cells give no picture, hint or name.
    void emptyAndForeignCells()
    {
        const auto group = fixture->group(EventGroupModel::WEATHER);
        QScopedPointer<QAbstractItemModel> model(
            sensorModel(EventGroupModel::WEATHER, 1, MatrixFixture::sm, group, { {}, { 8 } }, { 0, 0 }));
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int row : { 0, 1 }) {
            for (const QByteArray role : { "symbol", "hint", "object_name", "shortDpName" }) {
                const QVariant value = MatrixFixture::read(*model, row, role);
                // The type is checked before the text because an invalid QVariant also converts to
                // an empty string. The model has to return a real, empty QString.
                QCOMPARE(value.userType(), int(QMetaType::QString));
                QVERIFY2(value.toString().isEmpty(), role.constData());
            }
        }
        QCOMPARE(MatrixFixture::read(*model, 0, "enabled").toBool(), false);
        QCOMPARE(MatrixFixture::read(*model, 0, "checked").toBool(), false);
        QCOMPARE(MatrixFixture::read(*model, 0, "badge").toInt(), 0);
        // Whether a cell is enabled follows from its having a code, not from that code having a
        // look: the foreign cell is enabled although it shows nothing.
        QCOMPARE(MatrixFixture::read(*model, 1, "enabled").toBool(), true);
        // An unknown role must give an invalid value, unlike the known text roles, which give an
        // empty string.
        QVERIFY(!MatrixFixture::read(*model, 1, "no such role").isValid());
    }

    // A SHEV group that may not activate SHEV leaves only its break-glass cells tickable; the header row works on a
    // fresh group and keeps every column.
    void shevActivationOffDisablesDetectorCells()
    {
        // Set before the rows are made, so this test does not show how a row that already exists
        // reacts to the change.
        fixture->group(EventGroupModel::SHEV).staticCast<Shev>()->setCanActivateShev(false);
        QScopedPointer<QAbstractItemModel> row(fixture->sensors(1, MatrixFixture::sm, EventGroupModel::SHEV));
        QScopedPointer<QAbstractItemModel> driveRow(fixture->sensors(1, MatrixFixture::dm, EventGroupModel::SHEV));
        QScopedPointer<QAbstractItemModel> header(fixture->sensors(0, MatrixFixture::header, EventGroupModel::SHEV));
        QCOMPARE(MatrixFixture::read(*row, 0, "enabled").toBool(), true);
        QCOMPARE(MatrixFixture::read(*row, 0, "object_name").toString(), "breakingGlassUnitCheckBox");
        // Cells 1 and 2 are the two smoke detector lines. A disabled cell also loses its object
        // name, so nothing can find it by name.
        for (int cell : { 1, 2 }) {
            QCOMPARE(MatrixFixture::read(*row, cell, "enabled").toBool(), false);
            QCOMPARE(MatrixFixture::read(*row, cell, "object_name").toString(), QString());
        }
        // The drive line failure is column 3, checked on the drive module's row.
        QCOMPARE(MatrixFixture::read(*driveRow, 3, "enabled").toBool(), false);
        for (int cell = 0; cell < 4; ++cell) {
            QCOMPARE(MatrixFixture::read(*header, cell, "enabled").toBool(), true);
        }
        // The same column has no name in the module row above but keeps its name in the header.
        QCOMPARE(MatrixFixture::read(*header, 1, "object_name").toString(), "smokeDetectorOneHeader");
    }

    // Ticking writes the module's own sensors into the group, and the badge counts the groups using them.
    void tickingWritesTheGroup()
    {
        QScopedPointer<QAbstractItemModel> row(fixture->sensors(2, wm, EventGroupModel::WEATHER));
        QAbstractItemModelTester tester(row.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int rain = cellOf(*row, SensorActuator::RAIN);
        QVERIFY(rain >= 0);
        const auto group = fixture->group(EventGroupModel::WEATHER);
        const auto rainSensor = fixture->module(2, wm)->getSensor(EventGroupModel::WEATHER, SensorActuator::RAIN);
        // Both spies are connected before the first write, so they hear everything the ticks set
        // off.
        QSignalSpy changes(row.data(), &QAbstractItemModel::dataChanged);
        QSignalSpy usage(fixture->groups.data(), &EventGroupManager::controlUnitUsage);

        QVERIFY(MatrixFixture::write(*row, rain, "checked", true));
        QVERIFY(group->containsSensor(rainSensor));
        QCOMPARE(group->getSensors().size(), 1);
        QCOMPARE(MatrixFixture::read(*row, rain, "checked").toBool(), true);
        QCOMPARE(MatrixFixture::read(*row, rain, "badge").toInt(), 1);
        // Each unit's use of the group is reported again: unit 2 now holds a member, unit 1 none.
        QMap<int, bool> emptyPerUnit;
        // The arguments are the unit, whether the group is empty for it, and the group's id.
        // Inserting by unit keeps the last report for a unit, so repeated reports do not matter.
        for (const auto& args : usage) {
            QCOMPARE(args.at(2).toInt(), group->getUiId());
            emptyPerUnit.insert(args.at(0).toInt(), args.at(1).toBool());
        }
        // Comparing the whole map also fails if a unit other than 1 and 2 is reported.
        QCOMPARE(emptyPerUnit, (QMap<int, bool> { { 1, true }, { 2, false } }));

        // A second weather group with the same sensor raises the badge of both rows.
        const auto second = fixture->groups->createEventGroup(EventGroupModel::WEATHER);
        // The factory is asked directly because this row needs the id of the second group, while
        // fixture->sensors() takes a kind and no group. The module and kind are the same, so the
        // index in rain is used for both rows.
        QScopedPointer<QAbstractItemModel> secondRow(qobject_cast<QAbstractItemModel*>(
            fixture->factory.getSensors(2, wm, second->getUiId(), EventGroupModel::WEATHER)));
        QVERIFY(MatrixFixture::write(*secondRow, rain, "checked", true));
        // The write went through secondRow, yet the first row counts it: the badge covers all
        // groups holding the sensor, not the row's own group.
        QCOMPARE(MatrixFixture::read(*row, rain, "badge").toInt(), 2);

        QVERIFY(MatrixFixture::write(*row, rain, "checked", false));
        QVERIFY(!group->containsSensor(rainSensor));
        QCOMPARE(MatrixFixture::read(*row, rain, "checked").toBool(), false);
        // Unticking took the sensor out of this row's group alone. The second group still holds
        // it, so the badge goes from 2 to 1, not 0, while the cell reads unticked.
        QCOMPARE(MatrixFixture::read(*row, rain, "badge").toInt(), 1);
        // None of the ticks, the other row's included, made this row emit dataChanged. Code that
        // needs a new tick or badge cannot wait for that signal.
        QCOMPARE(changes.count(), 0);
    }

    // A cell of several codes writes the module's first sensor of each; the tick shows while any is held.
    void multiCodeCell()
    {
        QScopedPointer<QAbstractItemModel> row(fixture->sensors(1, MatrixFixture::sm, EventGroupModel::SHEV));
        const auto group = fixture->group(EventGroupModel::SHEV);
        QVERIFY(MatrixFixture::write(*row, 0, "checked", true));
        QVector<int> held;
        for (const auto& sensor : group->getSensors()) {
            held.append(sensor->type());
        }
        // Sorted so that the comparison does not depend on the order in which the group keeps its
        // sensors.
        std::sort(held.begin(), held.end());
        QCOMPARE(held, (QVector<int> { 0, 1, 46 }));
        // Removes one of the three sensors directly in the group, past the model. Two are left, so
        // the cell stays ticked, and the untick that follows has to cope with one of its codes
        // being absent already.
        group->removeSensor(fixture->module(1, MatrixFixture::sm)
                                ->getSensor(EventGroupModel::SHEV, SensorActuator::BREAKING_GLASS_UNIT_OPEN));
        QCOMPARE(MatrixFixture::read(*row, 0, "checked").toBool(), true);
        QVERIFY(MatrixFixture::write(*row, 0, "checked", false));
        QVERIFY(group->getSensors().isEmpty());
        // The header row works on its own empty group: ticking it leaves the real group alone.
        QScopedPointer<QAbstractItemModel> header(fixture->sensors(0, MatrixFixture::header, EventGroupModel::SHEV));
        // The write reports success although nothing is ticked afterwards, so true from write()
        // does not prove that a tick was kept.
        QVERIFY(MatrixFixture::write(*header, 0, "checked", true));
        QCOMPARE(MatrixFixture::read(*header, 0, "checked").toBool(), false);
        QVERIFY(group->getSensors().isEmpty());
    }

    // A data-point cell: the hint names the point, its input addresses and description; ticking puts in only the
    // point's sensor made for this kind.
    void dataPointCell()
    {
        // The point serves two kinds and therefore brings sensors for both. Ticking it in the VENT
        // row must add one sensor, not two.
        const auto container = fixture->addPoint(1, MatrixFixture::sm, DataPointContainerModel::BUS_DETECTOR,
            "Nordflügel", { EventGroupModel::VENT, EventGroupModel::SHEV }, true, false);
        // The hint expected below lists 3 and 7; the 3 comes with the point from addPoint().
        container->addAddress(7);
        container->setDescription("Treppe");
        // The rows are made once the point exists, because a data point adds a column of its own
        // to them.
        QScopedPointer<QAbstractItemModel> row(fixture->sensors(1, MatrixFixture::sm, EventGroupModel::VENT));
        QScopedPointer<QAbstractItemModel> header(fixture->sensors(0, MatrixFixture::header, EventGroupModel::VENT));
        const int cell = cellOf(*row, SensorActuator::BUS_DATA_POINT);
        // The position matters beyond the lookup: the object names expected below begin with this
        // 3.
        QCOMPARE(cell, 3);
        QCOMPARE(MatrixFixture::read(*row, cell, "symbol").toString(),
            "qrc:/Images/icons/group/sensor/datapoint/vent/bushse.png");
        QCOMPARE(MatrixFixture::read(*row, cell, "hint").toString(),
            QStringLiteral("Nordflügel\nAddresses:3, 7\nDescription:Treppe"));
        QCOMPARE(MatrixFixture::read(*row, cell, "shortDpName").toString(), "Nor..");
        QCOMPARE(MatrixFixture::read(*row, cell, "object_name").toString(), "3dataPoint");
        QCOMPARE(MatrixFixture::read(*header, cell, "object_name").toString(), "3dataPointHeader");

        const auto group = fixture->group(EventGroupModel::VENT);
        QVERIFY(MatrixFixture::write(*row, cell, "checked", true));
        QCOMPARE(group->getSensors().size(), 1);
        // A data point's sensor carries the container's id as text, which is how it is matched to
        // its point.
        QCOMPARE(group->getSensors().first()->uiId(), QString::number(container->getUiId()));
        QCOMPARE(group->getSensors().first()->eventGroupType(), int(EventGroupModel::VENT));
        QCOMPARE(MatrixFixture::read(*row, cell, "checked").toBool(), true);
        QCOMPARE(MatrixFixture::read(*row, cell, "badge").toInt(), 1);
        QVERIFY(MatrixFixture::write(*row, cell, "checked", false));
        QVERIFY(group->getSensors().isEmpty());

        // Once the point is gone its cell keeps its place but names nothing.
        fixture->points->removeContainer(container->getUiId());
        // This is the row made before the removal. The texts it gave a moment ago must now be
        // empty, not left over from the deleted point.
        QCOMPARE(MatrixFixture::read(*row, cell, "hint").toString(), QString());
        QCOMPARE(MatrixFixture::read(*row, cell, "shortDpName").toString(), QString());
    }

    // Ids are drawn over the whole int range; a data point read with a negative id is counted like any other.
    void negativeDataPointId()
    {
        // The container is built by hand because addPoint() leaves no choice of id. The
        // constructor takes an unsigned id: uint(-5) is 4294967291, and getUiId() gives it back as
        // the int -5.
        const auto container = QSharedPointer<DataPointContainerModel>::create(char(1), char(MatrixFixture::sm),
            uint(DataPointContainerModel::BUS_DETECTOR), QStringLiteral("HSE"), uint(-5));
        fixture->points->addDataPoints({ container });
        container->addAddress(1);
        container->setIsVent(true);
        // Makes sure the id really arrives negative; otherwise the checks below would pass without
        // testing anything.
        QCOMPARE(container->getUiId(), -5);
        QScopedPointer<QAbstractItemModel> row(fixture->sensors(1, MatrixFixture::sm, EventGroupModel::VENT));
        const int cell = cellOf(*row, SensorActuator::BUS_DATA_POINT);
        QVERIFY(cell >= 0);
        QCOMPARE(MatrixFixture::read(*row, cell, "shortDpName").toString(), "HSE");
        QVERIFY(MatrixFixture::write(*row, cell, "checked", true));
        QCOMPARE(MatrixFixture::read(*row, cell, "checked").toBool(), true);
        QCOMPARE(MatrixFixture::read(*row, cell, "badge").toInt(), 1);
    }

    // Names of up to four characters stay whole; from five on, the first three are kept and two
    // dots added. "Küche" becomes "Küc..", no shorter than the name itself, and shows that ü
    // counts as one character.
    void shortDataPointNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("three") << "KNX"
                               << "KNX";
        QTest::newRow("four") << "Nord"
                              << "Nord";
        QTest::newRow("five") << "Küche"
                              << "Küc..";
        QTest::newRow("eight") << "Westflur"
                               << "Wes..";
        QTest::newRow("empty") << ""
                               << "";
    }

    void shortDataPointNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        const auto container = fixture->addPoint(
            2, MatrixFixture::imk, DataPointContainerModel::BUS_KNX, name, { EventGroupModel::WEATHER }, true, false);
        QScopedPointer<QAbstractItemModel> row(fixture->sensors(2, MatrixFixture::imk, EventGroupModel::WEATHER));
        const int cell = cellOf(*row, SensorActuator::KNX_DATA_POINT_SENSOR);
        QVERIFY(cell >= 0);
        QCOMPARE(MatrixFixture::read(*row, cell, "shortDpName").toString(), shortName);
        QCOMPARE(MatrixFixture::read(*row, cell, "symbol").toString(),
            "qrc:/Images/icons/group/sensor/datapoint/weather/knx.png");
        // The shortening is for display: the container must still hold the full name.
        QCOMPARE(container->getName(), name);
    }

    // SHEV, VENT, WEATHER and KNX share one background and differ in text colour, with WEATHER and
    // KNX alike in both. NOTIFICATION has its own background.
    void badgeColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::newRow("shev") << int(EventGroupModel::SHEV) << "#D6036E"
                              << "#EEEEEE";
        QTest::newRow("vent") << int(EventGroupModel::VENT) << "#009D94"
                              << "#EEEEEE";
        QTest::newRow("weather") << int(EventGroupModel::WEATHER) << "#0769B3"
                                 << "#EEEEEE";
        QTest::newRow("knx") << int(EventGroupModel::KNX) << "#0769B3"
                             << "#EEEEEE";
        QTest::newRow("notification") << int(EventGroupModel::NOTIFICATION) << "#464440"
                                      << "#C7D42D";
    }

    void badgeColours()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, background);
        // The row comes from the fixture, so its first cell is whatever the module has there. The
        // colours have to depend on the kind, not on that cell's code.
        QScopedPointer<QAbstractItemModel> row(
            fixture->sensors(1, MatrixFixture::sm, static_cast<EventGroupModel::Type>(kind)));
        QAbstractItemModelTester tester(row.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(MatrixFixture::read(*row, 0, "badge_text_color").toString(), text);
        QCOMPARE(MatrixFixture::read(*row, 0, "badge_color").toString(), background);
    }
};

// Runs under a QCoreApplication, without a GUI, so the models must work without one; colours and
// pictures are compared as strings. The .moc include after it is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestSensorListModels)
#include "tst_SensorListModels.moc"
