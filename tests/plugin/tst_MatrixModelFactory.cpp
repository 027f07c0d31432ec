/*
 * These tests pin down which rows and columns the event group matrix gets from the factory. The
 * factory hands out one model whose rows are modules and separators, and per row a sensor and an
 * actuator model whose own rows are the matrix columns. Each test asks the fixture's factory for
 * such models, or for the plain cells behind them, and compares them with the tables of column
 * codes below. The order of columns and of codes inside a column counts, since whole vectors are
 * compared. The later tests add data points, delete the group or ask with ids and kinds that do
 * not fit.
 */
#include "plugin/MatrixListModel.h"

#include "MatrixFixture.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

using Cells = QVector<QVector<int>>;
// (CAN id, module id) of a module row; (0, -1) for a separator.
using Row = QPair<int, int>;
// Rows are compared as whole pairs, so a real module row such as (1, 0) can't be mistaken for a
// separator.
const Row separator { 0, -1 };

// Each inner vector is one matrix column and lists all codes that column stands for; { 8, 6 } is
// one column with two codes, not two columns.
const Cells shevSensors { { 0, 1, 46 }, { 8, 6 }, { 9, 7 }, { 23 } };
const Cells ventSensors { { 10, 11, 12, 13, 14, 15, 16, 17, 18 }, { 81 }, { 82 } };
const Cells weatherSensors { { 20 }, { 21 }, { 22 }, { 19 }, { 81 }, { 82 } };
// These 18 columns are the widest set; dataPointColumns() repeats the width as a plain number, so
// a column added here must be counted there too.
const Cells notificationSensors { { 2 }, { 4 }, { 6 }, { 7 }, { 23 }, { 73 }, { 74 }, { 71 }, { 72 }, { 69 }, { 83 },
    { 25 }, { 63 }, { 64 }, { 65 }, { 66 }, { 67 }, { 68 } };
const Cells knxSensors { { 75 }, { 76 }, { 77 }, { 78 }, { 79 }, { 80 } };
const Cells outputs { { 24 }, { 85 }, { 86 }, { 87 }, { 88 }, { 89 }, { 90 } };
// The same columns as in outputs without the leading { 24 }, so each relay code sits one position
// further left in a notification matrix.
const Cells relays { { 85 }, { 86 }, { 87 }, { 88 }, { 89 }, { 90 } };

// Turns a sensor or actuator model into comparable data, one entry per model row, that is, per
// matrix column. A "types" value that can't be converted reads as an empty vector, so it looks the
// same as an empty cell.
Cells cellsOf(const QAbstractItemModel& model)
{
    Cells cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        cells.append(MatrixFixture::read(model, row, "types").value<QVector<int>>());
    }
    return cells;
}

} // namespace

// This stands outside the unnamed namespace because the macro specialises a Qt template, which
// can't be done from inside another namespace. The registration lets the data functions use Cells
// as a column type.
Q_DECLARE_METATYPE(Cells)

class TestMatrixModelFactory : public QObject
{
    Q_OBJECT

private:
    // QtTest runs init() and cleanup() around each data row too, so changes such as added modules,
    // data points or deleted groups never reach the next case. The models are locals of the tests
    // and are gone before cleanup() drops the fixture.
    QScopedPointer<MatrixFixture> fixture;

private slots:
    void init() { fixture.reset(new MatrixFixture); }
    void cleanup() { fixture.reset(); }

    // Unit 1 has five entries and unit 2 three: the unit's own module (and, outside notification groups, its power
    // module) gives no row, and a separator stands between the units.
    void rows_data()
    {
        // The kind travels as an int through the data table and is cast back to the enum in the
        // test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVector<Row>>("rows");
        // Unit 1 keeps three of its five entries and unit 2 one of its three, which makes five
        // rows with the separator.
        const QVector<Row> modulesOnly { { 1, 0 }, { 1, 1 }, { 1, 2 }, separator, { 2, 0 } };
        QTest::newRow("shev") << int(EventGroupModel::SHEV) << modulesOnly;
        QTest::newRow("vent") << int(EventGroupModel::VENT) << modulesOnly;
        QTest::newRow("weather") << int(EventGroupModel::WEATHER) << modulesOnly;
        QTest::newRow("knx") << int(EventGroupModel::KNX) << modulesOnly;
        // The power module, id 65, comes first in its unit, ahead of module 0. With it the units
        // have four and two rows, seven in all with the separator.
        QTest::newRow("notification") << int(EventGroupModel::NOTIFICATION)
                                      << QVector<Row> { { 1, 65 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, separator, { 2, 65 },
                                             { 2, 0 } };
    }

    void rows()
    {
        QFETCH(int, kind);
        QFETCH(QVector<Row>, rows);
        const auto type = static_cast<EventGroupModel::Type>(kind);
        // The cast gives null both for a missing object and for one that is no item model, so the
        // check below covers both.
        QScopedPointer<QAbstractItemModel> model(
            qobject_cast<QAbstractItemModel*>(fixture->factory.getEventGroupModel(fixture->groupId(type))));
        QVERIFY(model);
        // The tester checks the model at once and again on its signals. It is declared after the
        // model and is therefore destroyed before it.
        QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // QCOMPARE leaves the function on a mismatch, so the loop below only reads rows that the
        // model has.
        QCOMPARE(model->rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            const bool isSeparator = rows.at(row) == separator;
            QCOMPARE(MatrixFixture::read(*model, row, "is_seperator").toBool(), isSeparator);
            if (isSeparator) {
                // A separator has to answer these roles with an invalid variant, not with 0 or an
                // empty text, which could pass for real module data.
                for (const QByteArray role : { "mod_id", "mod_name", "group_id", "can_id", "is_sm", "module_type" }) {
                    QVERIFY2(!MatrixFixture::read(*model, row, role).isValid(), role.constData());
                }
                continue;
            }
            const auto module = fixture->module(rows.at(row).first, rows.at(row).second);
            QCOMPARE(MatrixFixture::read(*model, row, "can_id").toInt(), rows.at(row).first);
            QCOMPARE(MatrixFixture::read(*model, row, "mod_id").toInt(), rows.at(row).second);
            QCOMPARE(MatrixFixture::read(*model, row, "mod_name").toString(), module->getModuleName());
            QCOMPARE(MatrixFixture::read(*model, row, "group_id").toInt(), fixture->groupId(type));
            QCOMPARE(MatrixFixture::read(*model, row, "group_type").toInt(), kind);
            // The expected key comes from the same helper that the application code offers, so
            // this checks the row against that mapping and not the spelling of the keys.
            const QString typeKey = StandardModuleModel::moduleTypeKey(module->getType());
            QCOMPARE(MatrixFixture::read(*model, row, "module_type").toString(), typeKey);
            // Both the "SM" and the "CM" key count as a sensor module for this role; any other key
            // must give false.
            QCOMPARE(MatrixFixture::read(*model, row, "is_sm").toBool(), typeKey == "SM" || typeKey == "CM");
        }
    }

    // A unit with nothing but its own module and power module adds only its separator to the kinds that skip both;
    // a notification matrix shows its power module.
    void unitWithoutFurtherModules()
    {
        // The units are added before the models are requested, so this test says nothing about
        // modules that appear while a model exists.
        fixture->modules->createModules(3, 3, { MatrixFixture::Type::MM, MatrixFixture::Type::PM });
        fixture->modules->createModules(
            4, 3, { MatrixFixture::Type::MM, MatrixFixture::Type::PM, MatrixFixture::Type::WM });
        QScopedPointer<QAbstractItemModel> vent(qobject_cast<QAbstractItemModel*>(
            fixture->factory.getEventGroupModel(fixture->groupId(EventGroupModel::VENT))));
        // unit 1: 3 rows, separator, unit 2: 1 row, separator, unit 3: separator, unit 4: 1 row.
        QCOMPARE(vent->rowCount(), 8);
        // Rows 0 to 2 are unit 1, row 4 is unit 2 and row 3 lies between them. Row 5 ends unit 2
        // and row 6 ends unit 3, which has no module row, so two separators follow each other.
        QVERIFY(MatrixFixture::read(*vent, 5, "is_seperator").toBool());
        QVERIFY(MatrixFixture::read(*vent, 6, "is_seperator").toBool());
        QCOMPARE(MatrixFixture::read(*vent, 7, "can_id").toInt(), 4);
        QScopedPointer<QAbstractItemModel> notification(qobject_cast<QAbstractItemModel*>(
            fixture->factory.getEventGroupModel(fixture->groupId(EventGroupModel::NOTIFICATION))));
        // The terms are unit 1, separator, unit 2, separator, unit 3, separator and unit 4, twelve
        // rows in all. Unit 3's only row comes after 4 + 1 + 2 + 1 = 8 others and so has index 8.
        QCOMPARE(notification->rowCount(), 4 + 1 + 2 + 1 + 1 + 1 + 2);
        QCOMPARE(MatrixFixture::read(*notification, 8, "can_id").toInt(), 3);
        QCOMPARE(MatrixFixture::read(*notification, 8, "mod_id").toInt(), 65);
    }

    void unknownGroupGivesNoModel()
    {
        // Counts up to the first id without a controller instead of assuming a number, so the test
        // holds however many groups the fixture creates.
        int unused = 1;
        while (fixture->groups->getEventGroupController(unused)) {
            ++unused;
        }
        // An unknown group gives null, whereas a known group asked for the wrong kind gives an
        // empty model, as mismatchedKinds() checks.
        QVERIFY(!fixture->factory.getEventGroupModel(unused));
        QVERIFY(!fixture->factory.getSensors(1, 0, unused, EventGroupModel::SHEV));
        QVERIFY(!fixture->factory.getActuators(1, 0, unused, EventGroupModel::SHEV));
    }

    // Models watch their group: once the registry drops it they have no rows, with the reset announced.
    void deletedGroupEmptiesTheModels()
    {
        const int id = fixture->groupId(EventGroupModel::VENT);
        QScopedPointer<QAbstractItemModel> matrix(
            qobject_cast<QAbstractItemModel*>(fixture->factory.getEventGroupModel(id)));
        QScopedPointer<QAbstractItemModel> sensors(fixture->sensors(1, MatrixFixture::dm, EventGroupModel::VENT));
        QScopedPointer<QAbstractItemModel> actuators(fixture->actuators(1, MatrixFixture::dm, EventGroupModel::VENT));
        QAbstractItemModelTester matrixTester(matrix.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester sensorTester(sensors.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester actuatorTester(
            actuators.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Without rows to begin with, the zero counts after the deletion would prove nothing.
        QVERIFY(matrix->rowCount() > 0 && sensors->rowCount() > 0 && actuators->rowCount() > 0);
        fixture->groups->deleteEventGroup(id, EventGroupModel::VENT);
        // The event loop runs until the matrix model is empty, so the reset may arrive later than
        // the delete call. The other two models are compared once, without waiting, and must be
        // empty by then.
        QTRY_COMPARE(matrix->rowCount(), 0);
        QCOMPARE(sensors->rowCount(), 0);
        QCOMPARE(actuators->rowCount(), 0);
        // The model outlives its group, so a late write from a view has to be refused; row 0 no
        // longer exists.
        QVERIFY(!fixture->write(*sensors, 0, "checked", true));
    }

    // The header row (CAN id 0, module id 100) shows every column of the kind; every row has as many cells.
    void columns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Cells>("sensorColumns");
        QTest::addColumn<Cells>("actuatorColumns");
        QTest::newRow("shev") << int(EventGroupModel::SHEV) << shevSensors << outputs;
        QTest::newRow("vent") << int(EventGroupModel::VENT) << ventSensors << outputs;
        QTest::newRow("weather") << int(EventGroupModel::WEATHER) << weatherSensors << outputs;
        QTest::newRow("notification") << int(EventGroupModel::NOTIFICATION) << notificationSensors << relays;
        QTest::newRow("knx") << int(EventGroupModel::KNX) << knxSensors << outputs;
    }

    void columns()
    {
        QFETCH(int, kind);
        QFETCH(Cells, sensorColumns);
        QFETCH(Cells, actuatorColumns);
        const auto type = static_cast<EventGroupModel::Type>(kind);
        QScopedPointer<QAbstractItemModel> sensorHeader(fixture->sensors(0, MatrixFixture::header, type));
        QScopedPointer<QAbstractItemModel> actuatorHeader(fixture->actuators(0, MatrixFixture::header, type));
        QCOMPARE(cellsOf(*sensorHeader), sensorColumns);
        QCOMPARE(cellsOf(*actuatorHeader), actuatorColumns);
        // The list includes the power module of unit 1 for every kind, although only notification
        // matrices have a row for it: the column models are asked for by module, independently of
        // the row model.
        for (const Row& row : QVector<Row> { { 1, 65 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2, 0 } }) {
            QScopedPointer<QAbstractItemModel> sensors(fixture->sensors(row.first, row.second, type));
            QScopedPointer<QAbstractItemModel> actuators(fixture->actuators(row.first, row.second, type));
            // Even a module that serves no column has one cell per header column; otherwise its
            // cells would shift against the header.
            QCOMPARE(sensors->rowCount(), sensorColumns.size());
            QCOMPARE(actuators->rowCount(), actuatorColumns.size());
            // A cell is its column or empty: nothing else can stand in a column.
            const Cells sensorCells = cellsOf(*sensors);
            for (int i = 0; i < sensorCells.size(); ++i) {
                // Cells are all or nothing. A cell in the { 8, 6 } column is either empty or
                // exactly { 8, 6 }, never { 8 } alone. The actuator cells are only counted here;
                // rowCells() compares their content.
                QVERIFY(sensorCells.at(i).isEmpty() || sensorCells.at(i) == sensorColumns.at(i));
            }
        }
    }

    // A column is kept where the module has a sensor or actuator of any of its codes, whatever group kind that one
    // serves.
    void rowCells_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<bool>("actuator");
        QTest::addColumn<Cells>("cells");
        const QVector<int> none;
        // The expected cells keep their empty entries, since the position tells which column is
        // served. Here the fourth column, { 23 }, stays empty, and the drive module in the next
        // case fills just that one.
        QTest::newRow("shev sensor module") << int(EventGroupModel::SHEV) << MatrixFixture::sm << false
                                            << Cells { { 0, 1, 46 }, { 8, 6 }, { 9, 7 }, none };
        QTest::newRow("shev drive module")
            << int(EventGroupModel::SHEV) << MatrixFixture::dm << false << Cells { none, none, none, { 23 } };
        QTest::newRow("vent drive module")
            << int(EventGroupModel::VENT) << MatrixFixture::dm << false << Cells { ventSensors.first(), none, none };
        // The filled positions 4, 7 and 8 are those of codes 23, 71 and 72 in notificationSensors.
        QTest::newRow("notification drive module")
            << int(EventGroupModel::NOTIFICATION) << MatrixFixture::dm << false
            << Cells { none, none, none, none, { 23 }, none, none, { 71 }, { 72 }, none, none, none, none, none, none,
                   none, none, none };
        // The size constructor makes six empty vectors, one per weather column, so the relay
        // module serves none of them.
        QTest::newRow("weather relay module")
            << int(EventGroupModel::WEATHER) << MatrixFixture::rm << false << Cells(weatherSensors.size());
        QTest::newRow("vent drive module outputs") << int(EventGroupModel::VENT) << MatrixFixture::dm << true
                                                   << Cells { { 24 }, none, none, none, none, none, none };
        QTest::newRow("shev relay module outputs") << int(EventGroupModel::SHEV) << MatrixFixture::rm << true
                                                   << Cells { none, { 85 }, { 86 }, { 87 }, { 88 }, { 89 }, { 90 } };
        // Code 85 is at position 0 because the relay columns of notification groups have no { 24 }
        // in front; in the outputs table it would be at position 1.
        QTest::newRow("notification sensor module outputs") << int(EventGroupModel::NOTIFICATION) << MatrixFixture::sm
                                                            << true << Cells { { 85 }, none, none, none, none, none };
    }

    void rowCells()
    {
        QFETCH(int, kind);
        QFETCH(int, moduleId);
        QFETCH(bool, actuator);
        QFETCH(Cells, cells);
        const auto type = static_cast<EventGroupModel::Type>(kind);
        QScopedPointer<QAbstractItemModel> model(
            actuator ? fixture->actuators(1, moduleId, type) : fixture->sensors(1, moduleId, type));
        QCOMPARE(cellsOf(*model), cells);
    }

    // Data-point columns follow the container's protocol, its group flags and its addresses; only the header row and
    // the row of the data point's own module carry its id.
    void dataPointColumns_data()
    {
        QTest::addColumn<bool>("knx");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inputs");
        QTest::addColumn<bool>("outputs");
        // In these two columns 0 means that no data-point column is expected, although 0 is also a
        // sensor code in shevSensors.
        QTest::addColumn<int>("sensorCode");
        QTest::addColumn<int>("actuatorCode");
        // The bus detector gets its sensor column even with neither input nor output addresses,
        // while the last case shows that a KNX point without addresses gets no column at all.
        QTest::newRow("bus detector without addresses")
            << false << int(EventGroupModel::VENT) << false << false << 47 << 0;
        QTest::newRow("bus detector in shev") << false << int(EventGroupModel::SHEV) << true << false << 47 << 0;
        // Despite its input addresses the KNX point adds no sensor column in a SHEV group, only
        // the output column 25.
        QTest::newRow("knx in shev") << true << int(EventGroupModel::SHEV) << true << true << 0 << 25;
        QTest::newRow("knx in vent, inputs") << true << int(EventGroupModel::VENT) << true << false << 48 << 0;
        QTest::newRow("knx in vent, outputs") << true << int(EventGroupModel::VENT) << false << true << 0 << 25;
        QTest::newRow("knx in weather, both") << true << int(EventGroupModel::WEATHER) << true << true << 48 << 25;
        QTest::newRow("knx in notification") << true << int(EventGroupModel::NOTIFICATION) << true << true << 48 << 25;
        QTest::newRow("knx without addresses") << true << int(EventGroupModel::VENT) << false << false << 0 << 0;
    }

    void dataPointColumns()
    {
        QFETCH(bool, knx);
        QFETCH(int, kind);
        QFETCH(bool, inputs);
        QFETCH(bool, outputs);
        QFETCH(int, sensorCode);
        QFETCH(int, actuatorCode);
        const auto type = static_cast<EventGroupModel::Type>(kind);
        // The bus detector belongs to unit 1's sensor module, the KNX point to unit 2's KNX module.
        const int canId = knx ? 2 : 1;
        const int moduleId = knx ? MatrixFixture::imk : MatrixFixture::sm;
        const auto protocol = knx ? DataPointContainerModel::BUS_KNX : DataPointContainerModel::BUS_DETECTOR;
        // The container is kept because its id must turn up in the cells. The second point below
        // has both kinds of addresses, so only its group flag can keep it out of the result.
        const auto container = fixture->addPoint(canId, moduleId, protocol, "Nord", { type }, inputs, outputs);
        // Flagged for another kind only, it gives that kind's columns and none here.
        fixture->addPoint(canId, moduleId, protocol, "Süd", { EventGroupModel::KNX }, true, true);

        // The header is requested with the unit's CAN id here, while columns() uses 0; the full
        // set of columns is expected all the same.
        const MatrixCells fixedSensors = fixture->factory.collectSensorCells(canId, MatrixFixture::header, kind);
        const MatrixCells fixedActuators = fixture->factory.collectActuatorCells(canId, MatrixFixture::header, kind);
        struct Case
        {
            MatrixCells cells;
            int code;
            int baseWidth;
        };
        // The base widths are the column counts of the tables at the top: 4, 3, 6 and 18. The
        // final branch stands for notification, as the data has no KNX group.
        const int sensorBase = kind == EventGroupModel::SHEV ? 4
            : kind == EventGroupModel::VENT                  ? 3
            : kind == EventGroupModel::WEATHER               ? 6
                                                             : 18;
        const int actuatorBase = kind == EventGroupModel::NOTIFICATION ? 6 : 7;
        for (const Case& c :
            { Case { fixedSensors, sensorCode, sensorBase }, Case { fixedActuators, actuatorCode, actuatorBase } }) {
            // A data-point column comes after the fixed ones. For "knx in weather, both" the
            // sensors have 6 + 1 = 7 entries ending in { 48 } and the actuators 7 + 1 = 8 ending
            // in { 25 }. Ids and types run in parallel, one id per column.
            QCOMPARE(c.cells.types.size(), c.baseWidth + (c.code != 0 ? 1 : 0));
            QCOMPARE(c.cells.ids.size(), c.cells.types.size());
            if (c.code != 0) {
                QCOMPARE(c.cells.types.last(), QVector<int> { c.code });
                QCOMPARE(c.cells.ids.last(), container->getUiId());
            }
        }
        const auto rowCells = [&](int rowCanId, int rowModuleId, bool actuator) {
            return actuator ? fixture->factory.collectActuatorCells(rowCanId, rowModuleId, kind)
                            : fixture->factory.collectSensorCells(rowCanId, rowModuleId, kind);
        };
        for (bool actuator : { false, true }) {
            const int code = actuator ? actuatorCode : sensorCode;
            // Without a data-point column the last cell would be a fixed one, and the checks below
            // would look at the wrong column.
            if (code == 0) {
                continue;
            }
            const MatrixCells own = rowCells(canId, moduleId, actuator);
            QCOMPARE(own.types.last(), QVector<int> { code });
            QCOMPARE(own.ids.last(), container->getUiId());
            // Another module of the same unit, and the same module id on the other unit: an empty cell.
            for (const Row& other : { Row { 1, MatrixFixture::dm }, Row { knx ? 1 : 2, 0 } }) {
                const MatrixCells cells = rowCells(other.first, other.second, actuator);
                // The foreign row keeps the data-point column so that it stays aligned with the
                // header; just the cell is empty, and its id is 0.
                QCOMPARE(cells.types.size(), own.types.size());
                QVERIFY(cells.types.last().isEmpty());
                QCOMPARE(cells.ids.last(), 0);
            }
        }
    }

    // KNX groups never get data-point columns.
    void knxGroupsHaveNoDataPointColumns()
    {
        // Both points are flagged for every matrix kind but KNX and have input addresses, so the
        // other kinds can show them while the KNX matrix must keep its fixed columns.
        fixture->addPoint(2, MatrixFixture::imk, DataPointContainerModel::BUS_KNX, "KNX",
            { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER, EventGroupModel::NOTIFICATION },
            true, true);
        fixture->addPoint(1, MatrixFixture::sm, DataPointContainerModel::BUS_DETECTOR, "HSE",
            { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER, EventGroupModel::NOTIFICATION },
            true, false);
        QScopedPointer<QAbstractItemModel> sensors(fixture->sensors(0, MatrixFixture::header, EventGroupModel::KNX));
        QScopedPointer<QAbstractItemModel> actuators(
            fixture->actuators(0, MatrixFixture::header, EventGroupModel::KNX));
        QCOMPARE(cellsOf(*sensors), knxSensors);
        QCOMPARE(cellsOf(*actuators), outputs);
        // Every other kind shows the bus detector's sensor column and the KNX point's output column.
        QScopedPointer<QAbstractItemModel> shev(fixture->sensors(0, MatrixFixture::header, EventGroupModel::SHEV));
        // One extra column, not two: in a SHEV group the KNX point adds no sensor column, so only
        // the bus detector's remains.
        QCOMPARE(shev->rowCount(), shevSensors.size() + 1);
        QScopedPointer<QAbstractItemModel> vent(fixture->sensors(0, MatrixFixture::header, EventGroupModel::VENT));
        // Both points count here, the bus detector with code 47 and the KNX point with code 48,
        // giving 3 + 2 = 5 columns.
        QCOMPARE(vent->rowCount(), ventSensors.size() + 2);
    }

    // Asked for a kind the group is not of, or for no matrix kind at all, the factory hands out an empty model.
    void mismatchedKinds()
    {
        const int shevId = fixture->groupId(EventGroupModel::SHEV);
        // VENT is a valid kind that doesn't match the SHEV group, NONE is an enum value without a
        // matrix, and 42 is passed as a bare number.
        for (int kind : { int(EventGroupModel::VENT), int(EventGroupModel::NONE), 42 }) {
            QScopedPointer<QAbstractItemModel> sensors(
                qobject_cast<QAbstractItemModel*>(fixture->factory.getSensors(1, MatrixFixture::sm, shevId, kind)));
            QScopedPointer<QAbstractItemModel> actuators(
                qobject_cast<QAbstractItemModel*>(fixture->factory.getActuators(1, MatrixFixture::rm, shevId, kind)));
            // The models must exist and be empty, so a caller that gets one can bind it without a
            // null check.
            QVERIFY(sensors && actuators);
            QCOMPARE(sensors->rowCount(), 0);
            QCOMPARE(actuators->rowCount(), 0);
        }
        // The group itself is untouched.
        QVERIFY(fixture->group(EventGroupModel::SHEV)->getSensors().isEmpty());
    }

    // The models handed to QML have no parent, so the engine that asked owns them.
    void modelsHaveNoParent()
    {
        const int id = fixture->groupId(EventGroupModel::WEATHER);
        // One model from each of the three factory methods is checked, the last one for the header
        // row.
        for (QObject* model : { fixture->factory.getEventGroupModel(id),
                 fixture->factory.getSensors(1, MatrixFixture::sm, id, EventGroupModel::WEATHER),
                 fixture->factory.getActuators(0, MatrixFixture::header, id, EventGroupModel::WEATHER) }) {
            QVERIFY(model);
            QVERIFY(!model->parent());
            // No QML engine is involved here, so the test itself has to delete the model; the
            // check for a parent rules out a second owner.
            delete model;
        }
    }
};

// The guiless main creates a QCoreApplication, which is enough for item models and for the event
// loop that QTRY_COMPARE needs, so no display is required.
QTEST_GUILESS_MAIN(TestMatrixModelFactory)
#include "tst_MatrixModelFactory.moc"
