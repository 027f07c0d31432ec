/*
 * Tests the row of cells that links one module's outputs to one event group. The tests read cells
 * by role name, write ticks or relay functions through the model, and then look at the group, the
 * drive module's operation mode and the usage signal to see what the write did. Rows, groups and
 * modules belong to the same fixture, so a change to a module also shows in rows that already
 * exist. The fixture is built anew for each test and data row, while the English translator stays
 * installed for the whole run.
 */
#include "plugin/ActuatorListModel.h"

#include "MatrixFixture.h"
#include "model/modules/SimpleRelayActuator.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Number words as the relay cells' object names spell them. The list starts at 0, so output n
// takes entry n - 1: output 3 gives "Three" and the name relayThreeCheckBox.
const QStringList numbers { "One", "Two", "Three", "Four", "Five", "Six" };

// Hands out indexes of any row of the model, as a view may still hold one for a row past the last.
class OpenActuatorListModel : public ActuatorListModel
{
public:
    using ActuatorListModel::ActuatorListModel;
    // createIndex is protected in Qt's model class, and index() gives an invalid index for a row
    // outside the list. This way a test can send such a row to data() and setData() with an index
    // that still counts as valid.
    QModelIndex indexOfRow(int row) const { return createIndex(row, 0); }
};

// Asks the module itself and not a row, so that a test sees whether a tick has reached the
// module's configuration.
int operationMode(const QSharedPointer<StandardModuleModel>& module)
{
    return module->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt();
}

} // namespace

class TestActuatorListModel : public QObject
{
    Q_OBJECT

private:
    // Made in init() and dropped in cleanup(). The row models are local to a test, so they are
    // gone before the groups and modules they work on.
    QScopedPointer<MatrixFixture> fixture;
    QTranslator english;

    // The group's relay objects of one output of the relay module, by function.
    QVector<int> relayFunctionsHeld(EventGroupModel::Type kind, int code)
    {
        // Keeps one entry per matching object. Comparing the result with a list of one function
        // therefore proves both the function and that no second object of the output is left in
        // the group.
        QVector<int> functions;
        for (const auto& actuator : fixture->group(kind)->getActuators()) {
            // The cast gives null for actuators of other classes. The module is compared too,
            // since the type code alone does not say which module an output belongs to.
            const auto* relay = dynamic_cast<const SimpleRelayActuator*>(actuator.data());
            if (relay != nullptr && actuator->type() == code && actuator->moduleId() == MatrixFixture::rm) {
                functions.append(relay->getFunction());
            }
        }
        return functions;
    }

private slots:
    void initTestCase()
    {
        // The hints are compared as English texts. If the translation cannot be loaded, QtTest
        // runs none of the tests after this failure.
        QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
        QCoreApplication::installTranslator(&english);
    }

    void init() { fixture.reset(new MatrixFixture); }
    void cleanup() { fixture.reset(); }

    // Builds 40 rows: for each of the five group kinds a drive line, the relay code 26 and the six
    // relay outputs.
    void looks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("cellName");
        QTest::addColumn<QString>("headerName");
        for (int kind : { 1, 2, 3, 5, 7 }) {
            const QByteArray key = EventGroupModel::typeKey(kind).toLatin1();
            QTest::addRow("%s drive line", key.constData())
                << kind << 24 << "qrc:/Images/icons/group/actuator/drive_line.png"
                << "drive line"
                << "driveLineCheckBox"
                << "driveLineHeader";
            // Code 26 shows the picture and hint of output 1 but has an empty object name, while
            // output 1 itself, code 85, has a name.
            QTest::addRow("%s relay", key.constData()) << kind << 26 << "qrc:/Images/icons/group/actuator/rm/1.png"
                                                       << "relay 1"
                                                       << ""
                                                       << "";
            for (int n = 1; n <= 6; ++n) {
                // Only the ventilation kind uses the multiple check box: output 2 is
                // relayTwoMultipleCheckBox there and relayTwoCheckBox in the other kinds.
                const QString cell = kind == EventGroupModel::VENT
                    ? QStringLiteral("relay%1MultipleCheckBox").arg(numbers.at(n - 1))
                    : QStringLiteral("relay%1CheckBox").arg(numbers.at(n - 1));
                QTest::addRow("%s output %d", key.constData(), n)
                    << kind << 84 + n << QStringLiteral("qrc:/Images/icons/group/actuator/rm/%1.png").arg(n)
                    << QStringLiteral("relay %1").arg(n) << cell
                    << QStringLiteral("relay%1Header").arg(numbers.at(n - 1));
            }
        }
    }

    // On the relay module's row every cell is enabled (it is no drive module); the header row's cells never are, so
    // its object names stay empty.
    void looks()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, symbol);
        QFETCH(QString, hint);
        QFETCH(QString, cellName);
        QFETCH(QString, headerName);
        Q_UNUSED(headerName)
        const auto group = fixture->group(static_cast<EventGroupModel::Type>(kind));
        ActuatorListModel row(1, MatrixFixture::rm, group, { { code } }, { 0 }, kind);
        // The tester watches the model as long as it lives and turns a breach of Qt's model rules
        // into a failure of this test.
        QAbstractItemModelTester tester(&row, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(MatrixFixture::read(row, 0, "enabled").toBool(), true);
        QCOMPARE(MatrixFixture::read(row, 0, "symbol").toString(), symbol);
        QCOMPARE(MatrixFixture::read(row, 0, "hint").toString(), hint);
        QCOMPARE(MatrixFixture::read(row, 0, "object_name").toString(), cellName);
        // mid(3) drops the letters qrc and leaves a path that starts with :/Images, the form in
        // which QFile finds a resource. This catches a picture that is named correctly but is not
        // built in.
        QVERIFY2(QFile::exists(symbol.mid(3)), qPrintable(symbol));
        ActuatorListModel header(0, MatrixFixture::header, group, { { code } }, { 0 }, kind);
        QCOMPARE(MatrixFixture::read(header, 0, "enabled").toBool(), false);
        QCOMPARE(MatrixFixture::read(header, 0, "symbol").toString(), symbol);
        QCOMPARE(MatrixFixture::read(header, 0, "object_name").toString(), QString());
        QCOMPARE(MatrixFixture::read(header, 0, "checked").toBool(), false);
    }

    // Codes outside the table have no picture or hint at all; an empty cell has empty ones and is never ticked.
    void foreignAndEmptyCells()
    {
        ActuatorListModel row(1, MatrixFixture::rm, fixture->group(EventGroupModel::VENT), { { 43 }, {} }, { 0, 0 },
            EventGroupModel::VENT);
        // isValid() is asked because an invalid value also turns into an empty string, so
        // comparing texts would not tell a missing entry from an empty one.
        QVERIFY(!MatrixFixture::read(row, 0, "symbol").isValid());
        QVERIFY(!MatrixFixture::read(row, 0, "hint").isValid());
        QCOMPARE(MatrixFixture::read(row, 1, "symbol").toString(), QString());
        QCOMPARE(MatrixFixture::read(row, 1, "hint").toString(), QString());
        QCOMPARE(MatrixFixture::read(row, 1, "enabled").toBool(), false);
        QCOMPARE(MatrixFixture::read(row, 1, "checked").toBool(), false);
        QCOMPARE(MatrixFixture::read(row, 1, "multiple_check").toBool(), false);
        QCOMPARE(MatrixFixture::read(row, 1, "multi_state").toInt(), int(SimpleRelayActuator::UNCHECKED));
    }

    // In a ventilation group a relay output chooses one of its open, close and stop objects; the plain tick does
    // nothing there. Every one of the six outputs of the relay module works so.
    void ventRelayMultiState_data()
    {
        QTest::addColumn<int>("output");
        for (int n = 1; n <= 6; ++n) {
            QTest::addRow("output %d", n) << n;
        }
    }

    void ventRelayMultiState()
    {
        QFETCH(int, output);
        // Turns the output number into its type code: output 1 gives RELAY_ONE itself, output 3
        // the code two further on.
        const int code = SensorActuator::RELAY_ONE - 1 + output;
        QScopedPointer<QAbstractItemModel> row(fixture->actuators(1, MatrixFixture::rm, EventGroupModel::VENT));
        QAbstractItemModelTester tester(row.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int cell = MatrixFixture::rowOfCode(*row, code);
        // Cells count from 0, so output 1 in cell 1 means that one other cell comes before the
        // relay outputs. The check of an untouched output at the end relies on this.
        QCOMPARE(cell, output);
        QCOMPARE(MatrixFixture::read(*row, cell, "multiple_check").toBool(), true);
        QCOMPARE(MatrixFixture::read(*row, cell, "object_name").toString(),
            QStringLiteral("relay%1MultipleCheckBox").arg(numbers.at(output - 1)));
        QCOMPARE(MatrixFixture::read(*row, cell, "multi_state").toInt(), int(SimpleRelayActuator::UNCHECKED));
        QSignalSpy usage(fixture->groups.data(), &EventGroupManager::controlUnitUsage);

        QVERIFY(MatrixFixture::write(*row, cell, "multi_state", int(SimpleRelayActuator::CLOSE)));
        QCOMPARE(relayFunctionsHeld(EventGroupModel::VENT, code), QVector<int> { SimpleRelayActuator::CLOSE });
        QCOMPARE(MatrixFixture::read(*row, cell, "multi_state").toInt(), int(SimpleRelayActuator::CLOSE));
        QCOMPARE(MatrixFixture::read(*row, cell, "badge").toInt(), 1);
        // The usage of each unit is reported again, as after a tick.
        QMap<int, bool> emptyPerUnit;
        // A unit may be reported more than once, and the map keeps its last report. After the
        // write unit 1 holds the relay object and is not empty, while unit 2 is.
        for (const auto& args : usage) {
            emptyPerUnit.insert(args.at(0).toInt(), args.at(1).toBool());
        }
        QCOMPARE(emptyPerUnit, (QMap<int, bool> { { 1, false }, { 2, true } }));

        // The write counts as accepted although it changes nothing: the CLOSE object stays, where
        // a plain cell would have given up its object.
        QVERIFY(MatrixFixture::write(*row, cell, "checked", false));
        QCOMPARE(relayFunctionsHeld(EventGroupModel::VENT, code), QVector<int> { SimpleRelayActuator::CLOSE });

        // Each choice replaces the one before it. If the old object stayed in the group, the list
        // would hold two functions and the comparison would fail.
        for (int function : { int(SimpleRelayActuator::OPEN), int(SimpleRelayActuator::STOP) }) {
            QVERIFY(MatrixFixture::write(*row, cell, "multi_state", function));
            QCOMPARE(relayFunctionsHeld(EventGroupModel::VENT, code), QVector<int> { function });
            QCOMPARE(MatrixFixture::read(*row, cell, "multi_state").toInt(), function);
        }
        // Drops the earlier reports, so that only what the next write sends can meet the checks
        // below.
        usage.clear();
        // UNCHECKED is not stored as a function: writing it takes the object out, which leaves the
        // group empty.
        QVERIFY(MatrixFixture::write(*row, cell, "multi_state", int(SimpleRelayActuator::UNCHECKED)));
        QVERIFY(relayFunctionsHeld(EventGroupModel::VENT, code).isEmpty());
        QVERIFY(fixture->group(EventGroupModel::VENT)->getActuators().isEmpty());
        QVERIFY(!usage.isEmpty());
        QVERIFY(usage.last().at(1).toBool());
        // The other outputs were never touched.
        const int other = output == 2 ? 3 : 2;
        // Cell and output number are equal, so the test of output 2 looks at cell 3 and the other
        // five look at cell 2.
        QCOMPARE(MatrixFixture::read(*row, other, "multi_state").toInt(), int(SimpleRelayActuator::UNCHECKED));
    }

    // The row just past the last cell is refused as every other row outside the row: it reads nothing and writes
    // nothing.
    void rowEqualToTheCountIsRefused()
    {
        const auto group = fixture->group(EventGroupModel::SHEV);
        OpenActuatorListModel row(
            1, MatrixFixture::rm, group, { { SensorActuator::RELAY_ONE } }, { 0 }, EventGroupModel::SHEV);
        // With one cell, row 0 is the last and row 1 equals the count, the very value that a
        // bounds check with > in place of >= would let through.
        QCOMPARE(row.rowCount(), 1);
        const QModelIndex past = row.indexOfRow(1);
        QVERIFY(past.isValid());
        for (const QByteArray& role : { QByteArray("checked"), QByteArray("types"), QByteArray("enabled") }) {
            QVERIFY2(!row.data(past, row.roleNames().key(role, -1)).isValid(), role.constData());
        }
        QVERIFY(!row.setData(past, true, row.roleNames().key("checked", -1)));
        QVERIFY(group->getActuators().isEmpty());
        // The same write to the real cell succeeds, which shows that the refusal came from the row
        // number and not from the group, the role or the value.
        QVERIFY(MatrixFixture::write(row, 0, "checked", true));
        QCOMPARE(group->getActuators().size(), 1);
    }

    // Elsewhere the same output is a plain check box holding the kind's one relay object.
    void plainRelayCells_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("output");
        for (int kind : { 1, 3, 5, 7 }) {
            for (int output : { 3, 6 }) {
                QTest::addRow("%s output %d", qPrintable(EventGroupModel::typeKey(kind)), output) << kind << output;
            }
        }
    }

    void plainRelayCells()
    {
        QFETCH(int, kind);
        QFETCH(int, output);
        const int code = SensorActuator::RELAY_ONE - 1 + output;
        const auto type = static_cast<EventGroupModel::Type>(kind);
        QScopedPointer<QAbstractItemModel> row(fixture->actuators(1, MatrixFixture::rm, type));
        const int cell = MatrixFixture::rowOfCode(*row, code);
        QVERIFY(cell >= 0);
        QCOMPARE(MatrixFixture::read(*row, cell, "multiple_check").toBool(), false);
        QCOMPARE(MatrixFixture::read(*row, cell, "object_name").toString(),
            QStringLiteral("relay%1CheckBox").arg(numbers.at(output - 1)));
        QVERIFY(MatrixFixture::write(*row, cell, "checked", true));
        // The object of a plain cell carries NONE as its function, and the ticked cell reports the
        // same value as its multi_state.
        QCOMPARE(relayFunctionsHeld(type, code), QVector<int> { SimpleRelayActuator::NONE });
        QCOMPARE(MatrixFixture::read(*row, cell, "checked").toBool(), true);
        QCOMPARE(MatrixFixture::read(*row, cell, "multi_state").toInt(), int(SimpleRelayActuator::NONE));
        QVERIFY(MatrixFixture::write(*row, cell, "checked", false));
        QVERIFY(fixture->group(type)->getActuators().isEmpty());
    }

    // A drive module outside standard operation may not serve ventilation or weather groups: its row is disabled
    // and shows no tick even where the group still holds its drive line.
    void driveModuleOutsideStandardOperation()
    {
        const auto drive = fixture->module(1, MatrixFixture::dm);
        // Both rows are made before the mode changes, so the checks below also prove that an
        // existing row follows the module's mode.
        QScopedPointer<QAbstractItemModel> vent(fixture->actuators(1, MatrixFixture::dm, EventGroupModel::VENT));
        QScopedPointer<QAbstractItemModel> shev(fixture->actuators(1, MatrixFixture::dm, EventGroupModel::SHEV));
        // Ticked while the module is still in standard operation, so that the group does hold the
        // drive line when the mode changes.
        QVERIFY(MatrixFixture::write(*vent, 0, "checked", true));
        QCOMPARE(MatrixFixture::read(*vent, 0, "checked").toBool(), true);
        QCOMPARE(MatrixFixture::read(*vent, 0, "object_name").toString(), "driveLineCheckBox");
        drive->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, StandardModuleModel::MAGNETIC_CLAMP, true);
        for (int cell = 0; cell < vent->rowCount(); ++cell) {
            QCOMPARE(MatrixFixture::read(*vent, cell, "enabled").toBool(), false);
            QCOMPARE(MatrixFixture::read(*vent, cell, "checked").toBool(), false);
            QCOMPARE(MatrixFixture::read(*vent, cell, "object_name").toString(), QString());
        }
        // The SHEV row of the same module stays enabled in MAGNETIC_CLAMP, so the restriction
        // depends on the group's kind as well as on the mode.
        QCOMPARE(MatrixFixture::read(*shev, 0, "enabled").toBool(), true);
    }

    // Ticking a drive module's drive line in a KNX group hands the module to KNX; it returns to standard operation
    // once no KNX group holds it.
    void knxDriveLine()
    {
        const auto drive = fixture->module(1, MatrixFixture::dm);
        QCOMPARE(operationMode(drive), int(StandardModuleModel::STANDARD));
        QScopedPointer<QAbstractItemModel> row(fixture->actuators(1, MatrixFixture::dm, EventGroupModel::KNX));
        QVERIFY(MatrixFixture::write(*row, 0, "checked", true));
        QCOMPARE(operationMode(drive), int(StandardModuleModel::KNX_MODE));
        // KNX_MODE is not standard operation either, but the KNX row has to stay enabled in it, or
        // a user could not untick the drive line and give the module back.
        QCOMPARE(MatrixFixture::read(*row, 0, "enabled").toBool(), true);
        QCOMPARE(MatrixFixture::read(*row, 0, "checked").toBool(), true);
        QVERIFY(MatrixFixture::write(*row, 0, "checked", false));
        QCOMPARE(operationMode(drive), int(StandardModuleModel::STANDARD));

        // Held by a second KNX group as well, the module stays with KNX when the first lets go.
        const auto second = fixture->groups->createEventGroup(EventGroupModel::KNX);
        // The second group's ui id picks it out from the fixture's own KNX group, which has the
        // same kind.
        QScopedPointer<QAbstractItemModel> secondRow(qobject_cast<QAbstractItemModel*>(
            fixture->factory.getActuators(1, MatrixFixture::dm, second->getUiId(), EventGroupModel::KNX)));
        QVERIFY(MatrixFixture::write(*row, 0, "checked", true));
        QVERIFY(MatrixFixture::write(*secondRow, 0, "checked", true));
        // The badge counts the groups that hold the drive line and not just the row's own, so a
        // tick in each of the two rows reads as 2.
        QCOMPARE(MatrixFixture::read(*row, 0, "badge").toInt(), 2);
        QVERIFY(MatrixFixture::write(*row, 0, "checked", false));
        QCOMPARE(operationMode(drive), int(StandardModuleModel::KNX_MODE));
        QVERIFY(MatrixFixture::write(*secondRow, 0, "checked", false));
        QCOMPARE(operationMode(drive), int(StandardModuleModel::STANDARD));
    }

    // A KNX output data point: its picture follows the group kind, its hint lists the output addresses, and ticking
    // puts the point's actuator for this kind into the group.
    void dataPointOutput_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("symbol");
        const QString root = QStringLiteral("qrc:/Images/icons/group/sensor/datapoint/");
        QTest::newRow("shev") << int(EventGroupModel::SHEV) << root + "shev/knx.png";
        QTest::newRow("vent") << int(EventGroupModel::VENT) << root + "vent/knx.png";
        QTest::newRow("weather") << int(EventGroupModel::WEATHER) << root + "weather/knx.png";
        // The notification kind takes its picture from the event folder, while the other three
        // have a folder of their own name.
        QTest::newRow("notification") << int(EventGroupModel::NOTIFICATION) << root + "event/knx.png";
    }

    void dataPointOutput()
    {
        QFETCH(int, kind);
        QFETCH(QString, symbol);
        const auto type = static_cast<EventGroupModel::Type>(kind);
        const auto container
            = fixture->addPoint(2, MatrixFixture::imk, DataPointContainerModel::BUS_KNX, "KNX", { type }, true, true);
        // The fixture's point already has output address 4, so the hint has to list 4, 9.
        container->addOutputAddress(9);
        QScopedPointer<QAbstractItemModel> row(fixture->actuators(2, MatrixFixture::imk, type));
        QAbstractItemModelTester tester(row.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int cell = MatrixFixture::rowOfCode(*row, SensorActuator::KNX_DATA_POINT_ACTUATOR);
        // The data point's cell is the last in the row. Its object name is built from this
        // position, such as 7dataPoint for cell 7.
        QCOMPARE(cell, row->rowCount() - 1);
        QCOMPARE(MatrixFixture::read(*row, cell, "symbol").toString(), symbol);
        QCOMPARE(
            MatrixFixture::read(*row, cell, "hint").toString(), QStringLiteral("KNX\nAddresses:4, 9\nDescription:"));
        QCOMPARE(MatrixFixture::read(*row, cell, "shortDpName").toString(), "KNX");
        QCOMPARE(MatrixFixture::read(*row, cell, "object_name").toString(), QString::number(cell) + "dataPoint");
        QVERIFY(MatrixFixture::write(*row, cell, "checked", true));
        const auto held = fixture->group(type)->getActuators();
        QCOMPARE(held.size(), 1);
        // The actuator holds the data point's ui id as text and the container holds it as a
        // number, hence the conversion.
        QCOMPARE(held.first()->uiId(), QString::number(container->getUiId()));
        QCOMPARE(MatrixFixture::read(*row, cell, "checked").toBool(), true);
        QCOMPARE(MatrixFixture::read(*row, cell, "badge").toInt(), 1);
        QVERIFY(MatrixFixture::write(*row, cell, "checked", false));
        QVERIFY(fixture->group(type)->getActuators().isEmpty());
    }
};

// No GUI application is needed, as pictures are compared only as paths and never drawn.
QTEST_GUILESS_MAIN(TestActuatorListModel)
#include "tst_ActuatorListModel.moc"
