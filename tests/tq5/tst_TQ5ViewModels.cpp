/*
 * Checks the view models that lie between the TQ5 model and its views: what they return for each
 * role, which edits they accept, and which signals they send. The view models work on pointers
 * into a TQ5Model, so a test can change the model directly and read the result through the view
 * model, or the other way round. After new data is parsed or unpacked, the tests call the matching
 * onConfigurationLoaded(), onInfoLoaded() or onStatusLoaded() slot themselves, and that call makes
 * the view model announce the change. Each test builds its own model, so none depends on another's
 * edits.
 */
#include "tq5/BitViewModel.h"
#include "tq5/TQ5ControlViewModel.h"
#include "tq5/TQ5CoreViewModel.h"
#include "tq5/TQ5InfoViewModel.h"
#include "tq5/TQ5Model.h"
#include "tq5/TQ5StateViewModel.h"
#include "tq5/TQ5StatusViewModel.h"
#include "tq5/TQ5SwitcherViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

class tst_TQ5ViewModels : public QObject
{
    Q_OBJECT

private slots:
    void modelsPassTheTester();
    void controlEdits_data();
    void controlEdits();
    void controlReadsAndReload();
    void switcherPercent_data();
    void switcherPercent();
    void switcherBitModelsFollowReload();
    void bitModelWritesOnlyWithTheEditRole();
    void coreModes();
    void infoProperties();
    void statusTablesInEnglish();
};

void tst_TQ5ViewModels::modelsPassTheTester()
{
    TQ5Model model;
    // Declared after the model and before the view models. Destruction runs in reverse, so the
    // view models leave their parent before it would delete them, and the model they point into
    // goes last.
    QObject owner;
    TQ5Configuration& c = *model.configuration();
    TQ5ControlViewModel controls(c.controls.data(), &owner);
    TQ5SwitcherViewModel switchers(c.switchers.data(), &owner);
    TQ5StatusViewModel status(model.status(), &owner);
    // In this mode a broken model rule counts as a failure of the running test. The testers listen
    // to the models' signals, so they must be attached before the edits at the end.
    const auto mode = QAbstractItemModelTester::FailureReportingMode::QtTest;
    QAbstractItemModelTester t1(&controls, mode);
    QAbstractItemModelTester t2(&switchers, mode);
    auto* bits = switchers.data(switchers.index(0), TQ5SwitcherViewModel::BitsRole).value<BitViewModel*>();
    QVERIFY(bits);
    QAbstractItemModelTester t3(bits, mode);
    QAbstractItemModelTester t4(status.drivelineStates(), mode);
    QAbstractItemModelTester t5(status.switcherStates(), mode);
    // Six drive lines, 24 switchers with six line bits each, and 13 inputs, X7 to X19. The two
    // columns of a state table are the name and the state.
    QCOMPARE(controls.rowCount(), 6);
    QCOMPARE(switchers.rowCount(), 24);
    QCOMPARE(bits->rowCount(), 6);
    QCOMPARE(status.drivelineStates()->rowCount(), 6);
    QCOMPARE(status.switcherStates()->rowCount(), 13);
    QCOMPARE(status.switcherStates()->columnCount(), 2);
    // The role numbers are written out on purpose as literals: Qt::UserRole is 256, so 257 is the
    // first custom role and 264 the eighth. A role inserted in between would shift them and fail
    // here. The 7 further down is Qt::TextAlignmentRole.
    QCOMPARE(controls.roleNames().value(257), QByteArray("identifier"));
    QCOMPARE(controls.roleNames().value(264), QByteArray("ventilationDisabled"));
    QCOMPARE(switchers.roleNames().value(259), QByteArray("percent"));
    QCOMPARE(status.drivelineStates()->roleNames().value(7), QByteArray("textAlignment"));
    // Edits and reloads under the tester's eyes.
    QVERIFY(controls.setData(controls.index(2), 7, TQ5ControlViewModel::DrivelineStopTimeRole));
    QVERIFY(bits->setData(bits->index(3), true, Qt::EditRole));
    // The temporary byte array lives until the end of this statement, so its pointer is valid
    // during the call only.
    model.parseStatus(reinterpret_cast<const quint8*>(QByteArray::fromHex("8a5fb40e4e0039390163002d").constData()));
    status.onStatusLoaded();
    switchers.onConfigurationLoaded();
    controls.onConfigurationLoaded();
}

// Each row names a role, the raw field before the edit, the value a view would write, whether
// setData() accepts it, and the raw field afterwards. Stored and written units differ for some
// roles.
void tst_TQ5ViewModels::controlEdits_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("stored"); // the field before the edit
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("after"); // the stored field after the edit

    using R = TQ5ControlViewModel;
    // The view works in whole seconds, the field in hundredths. A stored 250 already reads as 2,
    // yet writing 2 is a change, because the comparison is made in the stored unit: 2 * 100 = 200
    // differs from 250.
    QTest::newRow("stop time 250 written as 2") << int(R::DrivelineStopTimeRole) << 250 << QVariant(2) << true << 200;
    QTest::newRow("stop time written as 3") << int(R::DrivelineStopTimeRole) << 200 << QVariant(3) << true << 300;
    // 3 * 100 equals the stored 300, so nothing changes and the edit is reported as not accepted.
    QTest::newRow("stop time as it is") << int(R::DrivelineStopTimeRole) << 300 << QVariant(3) << false << 300;
    QTest::newRow("stop time 300 s") << int(R::DrivelineStopTimeRole) << 0 << QVariant(300) << true << 30000;
    // Auto-close is held in seconds and edited in minutes. As with the stop time, 90 reads as 1,
    // but writing 1 stores 60.
    QTest::newRow("auto-close 1 minute") << int(R::AutoCloseTimeRole) << 90 << QVariant(1) << true << 60;
    QTest::newRow("auto-close as it is") << int(R::AutoCloseTimeRole) << 120 << QVariant(2) << false << 120;
    QTest::newRow("auto-close 60 minutes") << int(R::AutoCloseTimeRole) << 0 << QVariant(60) << true << 3600;
    // The off time has the same unit on both sides, so 300 is stored as 300.
    QTest::newRow("off time") << int(R::DrivelineOffTimeRole) << 10 << QVariant(300) << true << 300;
    QTest::newRow("off time as it is") << int(R::DrivelineOffTimeRole) << 300 << QVariant(300) << false << 300;
    QTest::newRow("start-stop on") << int(R::StartStopRole) << 0 << QVariant(true) << true << 1;
    QTest::newRow("start-stop as it is") << int(R::StartStopRole) << 1 << QVariant(true) << false << 1;
    QTest::newRow("ventilation off") << int(R::VentilationDisabledRole) << 1 << QVariant(false) << true << 0;
    QTest::newRow("identifier refused") << int(R::IdentifierRole) << 3 << QVariant(9) << false << 3;
    QTest::newRow("positioning refused") << int(R::PositioningModeRole) << 0 << QVariant(true) << false << 0;
    QTest::newRow("LK3 refused") << int(R::UseLK3Role) << 0 << QVariant(true) << false << 0;
    // Nothing is stored for this role before the edit. The 3 is the identifier a new model gives
    // to row 2, as identifiers count from 1.
    QTest::newRow("display role refused") << int(Qt::DisplayRole) << 3 << QVariant(5) << false << 3;
}

void tst_TQ5ViewModels::controlEdits()
{
    QFETCH(int, role);
    QFETCH(int, stored);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(int, after);

    TQ5Model model;
    TQ5Control& line = model.configuration()->controls[2];
    // Reads the raw field that belongs to the role, past the view model. The line is captured by
    // reference, so a call after setData() sees the edited value.
    auto field = [&line, role]() -> int {
        switch (role) {
        case TQ5ControlViewModel::DrivelineOffTimeRole:
            return line.drivelineOffTime;
        case TQ5ControlViewModel::DrivelineStopTimeRole:
            return line.drivelineStopTime;
        case TQ5ControlViewModel::AutoCloseTimeRole:
            return line.autoCloseTime;
        case TQ5ControlViewModel::StartStopRole:
            return line.startStop;
        case TQ5ControlViewModel::VentilationDisabledRole:
            return line.ventilationDisabled;
        case TQ5ControlViewModel::PositioningModeRole:
            return line.positioningMode;
        case TQ5ControlViewModel::UseLK3Role:
            return line.useLK3;
        default:
            return line.identifier;
        }
    };
    switch (role) {
    case TQ5ControlViewModel::DrivelineOffTimeRole:
        line.drivelineOffTime = static_cast<quint16>(stored);
        break;
    case TQ5ControlViewModel::DrivelineStopTimeRole:
        line.drivelineStopTime = static_cast<quint16>(stored);
        break;
    case TQ5ControlViewModel::AutoCloseTimeRole:
        line.autoCloseTime = static_cast<quint16>(stored);
        break;
    case TQ5ControlViewModel::StartStopRole:
        line.startStop = stored;
        break;
    case TQ5ControlViewModel::VentilationDisabledRole:
        line.ventilationDisabled = stored;
        break;
    case TQ5ControlViewModel::IdentifierRole:
        line.identifier = static_cast<quint16>(stored);
        break;
    // Positioning mode, LK3 and the display role come here and keep the new model's values, which
    // the rows for them expect.
    default:
        break;
    }
    TQ5ControlViewModel controls(model.configuration()->controls.data());
    QSignalSpy changed(&controls, &QAbstractItemModel::dataChanged);
    QCOMPARE(controls.setData(controls.index(2), value, role), accepted);
    QCOMPARE(field(), after);
    // A refused edit must send no signal. An accepted one sends a single dataChanged for row 2
    // that names just the edited role.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { role });
    }
    // The other lines keep their values.
    QCOMPARE(int(model.configuration()->controls[1].drivelineStopTime), 0);
}

void tst_TQ5ViewModels::controlReadsAndReload()
{
    TQ5Model model;
    TQ5Control& line = model.configuration()->controls[4];
    line.drivelineStopTime = 250;
    line.autoCloseTime = 90;
    line.drivelineOffTime = 77;
    line.useLK3 = true;
    TQ5ControlViewModel controls(model.configuration()->controls.data());
    const QModelIndex row = controls.index(4);
    // Reading rounds down: 250 hundredths give 2 seconds, and 90 seconds give 1 minute.
    QCOMPARE(controls.data(row, TQ5ControlViewModel::DrivelineStopTimeRole), QVariant(2));
    QCOMPARE(controls.data(row, TQ5ControlViewModel::AutoCloseTimeRole), QVariant(1));
    QCOMPARE(controls.data(row, TQ5ControlViewModel::DrivelineOffTimeRole), QVariant(77));
    QCOMPARE(controls.data(row, TQ5ControlViewModel::IdentifierRole), QVariant(5));
    QCOMPARE(controls.data(row, TQ5ControlViewModel::UseLK3Role), QVariant(true));
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128).
    QCOMPARE(controls.data(row, Qt::TextAlignmentRole), QVariant(130));
    QCOMPARE(controls.data(row, Qt::DisplayRole), QVariant(0));
    // Row 6 is past the last line, so index() returns an invalid index and data() answers it with
    // an empty QVariant.
    QCOMPARE(controls.data(controls.index(6), TQ5ControlViewModel::IdentifierRole), QVariant());

    QSignalSpy loaded(&controls, &TQ5ControlViewModel::loaded);
    QSignalSpy changed(&controls, &QAbstractItemModel::dataChanged);
    // A reload is announced as one change over rows 0 to 5. The empty role list means that any
    // role may have changed.
    controls.onConfigurationLoaded();
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 5);
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
}

void tst_TQ5ViewModels::switcherPercent_data()
{
    QTest::addColumn<int>("stored"); // the whole byte
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("after");

    QTest::newRow("plain") << 0 << 55 << true << 55;
    // The percentage has seven bits: 200 is 128 + 72, so 72 is stored. In the same way 128 leaves
    // 0.
    QTest::newRow("200 keeps its low seven bits") << 0 << 200 << true << 72;
    QTest::newRow("128 stores 0") << 10 << 128 << true << 0;
    // The top bit of the byte does not belong to the percentage, and an edit must carry it over:
    // 0x85 becomes 0xE4, which is 0x80 plus 100.
    QTest::newRow("top bit kept") << (0x80 | 5) << 100 << true << (0x80 | 100);
    // The comparison leaves out the top bit too: the low seven bits of 0x85 are already 5, so this
    // is no change.
    QTest::newRow("as it is, top bit ignored") << (0x80 | 5) << 5 << false << (0x80 | 5);
}

void tst_TQ5ViewModels::switcherPercent()
{
    QFETCH(int, stored);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(int, after);

    TQ5Model model;
    QObject owner;
    model.configuration()->switchers[9].percent = static_cast<quint8>(stored);
    TQ5SwitcherViewModel switchers(model.configuration()->switchers.data(), &owner);
    QCOMPARE(switchers.data(switchers.index(9), TQ5SwitcherViewModel::PercentRole), QVariant(stored & 0x7F));
    QSignalSpy changed(&switchers, &QAbstractItemModel::dataChanged);
    QCOMPARE(switchers.setData(switchers.index(9), value, TQ5SwitcherViewModel::PercentRole), accepted);
    QCOMPARE(int(model.configuration()->switchers[9].percent), after);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QVERIFY(!switchers.setData(switchers.index(9), 3, TQ5SwitcherViewModel::PinRole));
    // Two switchers share a clamp, counted from X7, so row 9 belongs to 7 + 9 / 2 = 11. The
    // refused write above must not have altered it.
    QCOMPARE(switchers.data(switchers.index(9), TQ5SwitcherViewModel::PinRole), QVariant(11));
}

void tst_TQ5ViewModels::switcherBitModelsFollowReload()
{
    TQ5Model model;
    QObject owner;
    // Built before the reload, so that its bit models have to cope with bit sets replaced
    // underneath them.
    TQ5SwitcherViewModel switchers(model.configuration()->switchers.data(), &owner);
    // A reload replaces the bit sets (their storage with them): each row's model must show its own row's.
    quint16 words[80] = {};
    for (int s = 0; s < 24; ++s) {
        // Gives each switcher one set bit that depends on its row. Bit 7 + j of word 45 + s
        // becomes bit j of switcher s: for s = 8, 8 % 6 is 2, so bit 9 is set and row 8 must show
        // bit 2 alone.
        words[45 + s] = static_cast<quint16>(1u << (7 + s % 6));
    }
    model.unpack(words);
    switchers.onConfigurationLoaded();
    for (int s = 0; s < 24; ++s) {
        auto* bits = switchers.data(switchers.index(s), TQ5SwitcherViewModel::BitsRole).value<BitViewModel*>();
        QVERIFY(bits);
        // The bit models belong to the owner passed to the constructor, not to the switcher model.
        QCOMPARE(bits->parent(), &owner);
        QCOMPARE(bits->rowCount(), model.configuration()->switchers[static_cast<size_t>(s)].bits.size());
        for (int j = 0; j < 6; ++j) {
            QCOMPARE(bits->data(bits->index(j), Qt::DisplayRole).toBool(), j == s % 6);
        }
    }
    // Edits through a bit model land in the configuration.
    auto* bits = switchers.data(switchers.index(23), TQ5SwitcherViewModel::BitsRole).value<BitViewModel*>();
    // Row 23 came out of the reload with only bit 5 set, since 23 % 6 is 5. Setting bit 0 is
    // therefore a real change and is accepted.
    QVERIFY(bits->setData(bits->index(0), true, Qt::EditRole));
    QVERIFY(model.configuration()->switchers[23].bits.testBit(0));
}

void tst_TQ5ViewModels::bitModelWritesOnlyWithTheEditRole()
{
    QBitArray array(6);
    BitViewModel bits(&array);
    QSignalSpy changed(&bits, &QAbstractItemModel::dataChanged);
    QVERIFY(!bits.setData(bits.index(2), true, Qt::DisplayRole));
    QVERIFY(!array.testBit(2));
    QVERIFY(bits.setData(bits.index(2), true, Qt::EditRole));
    QVERIFY(array.testBit(2));
    // Writing the value already held is refused and sends no signal, so the count below stays at
    // 1.
    QVERIFY(!bits.setData(bits.index(2), true, Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    // Both roles are announced although the write used only the edit role, because the display
    // role shows the same bit. The extra parentheses keep the macro from splitting the list at its
    // comma.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), (QVector<int> { Qt::DisplayRole, Qt::EditRole }));
    QCOMPARE(bits.data(bits.index(2), Qt::TextAlignmentRole), QVariant(130));
    QCOMPARE(bits.data(bits.index(6), Qt::DisplayRole), QVariant());
    // An index past the sixth bit is invalid: reading gives an empty QVariant and writing is
    // refused.
    QVERIFY(!bits.setData(bits.index(6), true, Qt::EditRole));
}

void tst_TQ5ViewModels::coreModes()
{
    TQ5Model model;
    TQ5Configuration& c = *model.configuration();
    for (TQ5Control& control : c.controls) {
        control.positioningMode = true;
    }
    TQ5CoreViewModel core(&c);
    QVERIFY(core.intelligentMode());
    // One line without positioning mode is enough to end intelligent mode. The change is made
    // directly in the configuration, so the view model has to read the lines on each call and not
    // keep a copy of the answer.
    c.controls[3].positioningMode = false;
    QVERIFY(!core.intelligentMode());

    QSignalSpy intelligent(&core, &TQ5CoreViewModel::intelligentModeChanged);
    // Switching on sets positioning mode and LK3 on each line. The repeated call below changes
    // nothing and must stay silent.
    core.setIntelligentMode(true);
    QCOMPARE(intelligent.count(), 1);
    for (const TQ5Control& control : c.controls) {
        QVERIFY(control.positioningMode && control.useLK3);
    }
    core.setIntelligentMode(true);
    QCOMPARE(intelligent.count(), 1);

    // Either bus, switched on or off, puts every line on LK3.
    for (TQ5Control& control : c.controls) {
        control.useLK3 = false;
    }
    QSignalSpy lon(&core, &TQ5CoreViewModel::lonModeChanged);
    core.setLonMode(true);
    QVERIFY(core.lonMode() && c.coreBits.testBit(0));
    QCOMPARE(lon.count(), 1);
    for (TQ5Control& control : c.controls) {
        QVERIFY(control.useLK3);
        // Cleared again so that the check after the KNX calls cannot pass on flags left over from
        // LON.
        control.useLK3 = false;
    }
    QSignalSpy knx(&core, &TQ5CoreViewModel::knxModeChanged);
    // KNX is already off, so there is no signal. The on and off that follow send one each, and the
    // lines stay on LK3 after KNX is off again.
    core.setKnxMode(false);
    QCOMPARE(knx.count(), 0);
    core.setKnxMode(true);
    core.setKnxMode(false);
    QCOMPARE(knx.count(), 2);
    QVERIFY(!core.knxMode());
    for (const TQ5Control& control : c.controls) {
        QVERIFY(control.useLK3);
    }

    QSignalSpy loaded(&core, &TQ5CoreViewModel::loaded);
    // A reload sends loaded and each mode's signal once, whether or not the mode differs, so each
    // count is one higher than before.
    core.onConfigurationLoaded();
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(intelligent.count(), 2);
    QCOMPARE(lon.count(), 2);
    QCOMPARE(knx.count(), 3);
}

void tst_TQ5ViewModels::infoProperties()
{
    TQ5Model model;
    TQ5InfoViewModel info(model.info());
    // Before a block is parsed the version has four parts; the parsed one below has three.
    QCOMPARE(info.property("version").toString(), QStringLiteral("0.0.1.0"));
    const QByteArray block = QByteArray::fromHex("CC"
                                                 "00"
                                                 "03"
                                                 "1002"
                                                 "2AA4"
                                                 "2103"
                                                 "2C61"
                                                 "12345678");
    model.parseInfo(reinterpret_cast<const quint8*>(block.constData()), QStringLiteral("TQ5V2"));
    // Created after parseInfo(), so the one signal counted comes from onInfoLoaded(). The
    // properties are read by name, the way a QML view would reach them.
    QSignalSpy changed(&info, &TQ5InfoViewModel::infoChanged);
    info.onInfoLoaded();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(info.property("product").toString(), QStringLiteral("TQ5V2"));
    QCOMPARE(info.property("version").toString(), QStringLiteral("2.1.3"));
    QCOMPARE(info.property("bootloaderVersion").toString(), QStringLiteral("1.0.2"));
    QCOMPARE(info.property("releaseDate").toDate(), QDate(2022, 3, 1));
    QCOMPARE(info.property("serialNumber").toUInt(), 0x12345678u);
    QCOMPARE(info.property("hardwareRevision").toUInt(), 3u);
}

void tst_TQ5ViewModels::statusTablesInEnglish()
{
    QTranslator english;
    // Without the translation file the names compared below could not match, so the test stops
    // here if it does not load.
    QVERIFY(english.load(QStringLiteral(":/Assets/Translations/en.qm")));
    QCoreApplication::installTranslator(&english);
    TQ5Model model;
    QObject owner;
    TQ5StatusViewModel status(model.status(), &owner);
    // Lines: Open, Stop, Off, Closed, Open, Stop; input X19 holds 2 (Open); errors: composite, L1 L3.
    const QByteArray block = QByteArray::fromHex("8A5FB40E4E00000002000029");
    model.parseStatus(reinterpret_cast<const quint8*>(block.constData()));
    // The states of the six lines come first and the inputs follow, so index 18 is 6 + 12, input
    // X19. This overwrites the 2 from the block, and the state column must then be an empty
    // string.
    model.status()->states[18] = 7; // no state of the device: shows no name
    QSignalSpy changed(&status, &TQ5StatusViewModel::statusChanged);
    status.onStatusLoaded();
    QCOMPARE(changed.count(), 1);

    TQ5StateViewModel* lines = status.drivelineStates();
    TQ5StateViewModel* inputs = status.switcherStates();
    QCOMPARE(lines->data(lines->index(0, 0)).toString(), QStringLiteral("Driveline 1"));
    QCOMPARE(lines->data(lines->index(5, 0)).toString(), QStringLiteral("Driveline 6"));
    QCOMPARE(lines->data(lines->index(1, 1)).toString(), QStringLiteral("Stop"));
    QCOMPARE(lines->data(lines->index(3, 1)).toString(), QStringLiteral("Closed"));
    QCOMPARE(inputs->data(inputs->index(0, 0)).toString(), QStringLiteral("Switch input (X7)"));
    QCOMPARE(inputs->data(inputs->index(12, 0)).toString(), QStringLiteral("Switch input (X19)"));
    QCOMPARE(inputs->data(inputs->index(12, 1)).toString(), QString());
    QCOMPARE(inputs->data(inputs->index(10, 1)).toString(), QStringLiteral("Off"));
    // 1 is Qt::AlignLeft for the name column and 2 is Qt::AlignRight for the state column.
    QCOMPARE(lines->data(lines->index(0, 0), Qt::TextAlignmentRole), QVariant(1));
    QCOMPARE(lines->data(lines->index(0, 1), Qt::TextAlignmentRole), QVariant(2));
    QCOMPARE(lines->data(lines->index(0, 1), Qt::EditRole), QVariant());
    QCOMPARE(status.property("compositeError").toString(), QStringLiteral("On"));
    QCOMPARE(status.property("busError").toString(), QStringLiteral("Off"));
    QCOMPARE(status.property("lk3Errors").toString(), QStringLiteral("L1 L3"));
    QCOMPARE(status.property("voltage").toFloat(), 24.5f);
    // The property must hand out the same table object as the getter, not a second one.
    QCOMPARE(status.property("drivelineStates").value<TQ5StateViewModel*>(), lines);
    // The translator is a local object, and tests that run later must not see its texts.
    QCoreApplication::removeTranslator(&english);
}

// These tests need no GUI, so a plain QCoreApplication is enough. As the test class is declared in
// this source file, its moc output is included right after.
QTEST_GUILESS_MAIN(tst_TQ5ViewModels)
#include "tst_TQ5ViewModels.moc"
