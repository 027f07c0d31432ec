/*
 * Drives the real configuration forms of the module types and compares what a form shows with what
 * the module's model holds and encodes. A ModuleFormPage supplies the controllers, the opened
 * form, a second module and the rig that finds items and collects warnings. Three of the tests are
 * table-driven: a _data slot fills rows, and the slot of the same name fetches one row and builds
 * a fresh page for it. Starting values go into the model before the form opens, and the model is
 * read back after the action. The collected warnings must be empty at the end of each test.
 */
#include "ModuleFormPage.h"

#include <QtTest>

using M = StandardModuleModel;
using ItemValues = QList<QPair<int, QVariant>>;
// Registers the list type with Qt's meta-type system, through which addColumn and QFETCH pass the
// starting values. The macro needs the alias: written out, the comma inside QPair<int, QVariant>
// would split the type into two macro arguments.
Q_DECLARE_METATYPE(ItemValues)

// Every module form against real modules: each settable item changed through its control as a user changes it,
// held by the module and carried into its parameter words; values pushed by the controller shown; values outside
// an item's range refused; and a form never writing into a module it does not show.
class tst_ModuleConfigurationForms : public QObject
{
    Q_OBJECT

private:
    // Appends one row in the column order of everySettableItem_data; the stream operators must
    // follow that order and the column types exactly. The int parameters turn the model's
    // enumerators into plain ints, since QTest rejects a cell whose type differs from its column.
    // The other tables stream directly and therefore write int(...) themselves.
    static void addRow(const char* name, int type, const ItemValues& before, int item, const QString& action,
        const QVariant& expected, int word, int wordValue)
    {
        QTest::newRow(name) << type << before << item << action << expected << word << wordValue;
    }

private slots:
    // Each row: module type, items set in the module before the form opens, the item, what the user does, the
    // value the module then holds, and the parameter word that must change (index and value; -1: the item is not
    // in the words, which stay as they were).
    void everySettableItem_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ItemValues>("before");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("wordValue");

        // Rows that start from a new module share this empty list, so the word values expected
        // there are the new module's words with the one change applied.
        const ItemValues none;
        // Power module: one word, the monitoring bits.
        addRow("PM battery monitoring off", M::PM, none, M::PM_AKKU_MONITORING, "click", false, 0, 0x0001);
        addRow("PM mains monitoring off", M::PM, none, M::PM_POWER_MONITORING, "click", false, 0, 0x0002);
        addRow("PM PME count", M::PM, none, M::PM_PME_COUNT, "type:2", 2, -1, 0);
        // The number after "choose:" need not be the stored value. Here choose:6 must leave the
        // string "24" in the module, while for the failure behaviours below the two numbers agree.
        addRow("PM battery 24 Ah", M::PM, none, M::PM_BATTERY_TYPE, "choose:6", "24", -1, 0);
        addRow("PM battery failure", M::PM, none, M::PM_BATTERY_FAILURE_BEHAVIOUR, "choose:10", 10, -1, 0);
        addRow("PM mains failure", M::PM, none, M::PM_POWER_FAILURE_BEHAVIOUR, "choose:3", 3, -1, 0);
        addRow("PM mains failure delay", M::PM, none, M::PM_POWER_FAILURE_DELAY, "type:45", 45, -1, 0);

        // Control module: w0 = 0x0008 and the OFF bits, w2 the relay's duration.
        addRow("CM open switch self-sustaining", M::CM, none, M::VENT_MODE_OPEN_BUTTON, "mode:0", 1, -1, 0);
        addRow("CM open switch with stop", M::CM, none, M::VENT_MODE_OPEN_BUTTON, "mode:0;stop", 2, -1, 0);
        addRow("CM close switch impulse", M::CM, none, M::VENT_MODE_CLOSE_BUTTON, "mode:2", 4, -1, 0);
        addRow("CM line 1 fire panel", M::CM, none, M::CM_BMZ_SIGNAL_LINE_1, "click", true, -1, 0);
        addRow("CM line 2 fire panel", M::CM, none, M::CM_BMZ_SIGNAL_LINE_2, "click", true, -1, 0);
        addRow(
            "CM line 1 unmonitored", M::CM, none, M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, "choose:0", 0, 0, 0x000A);
        addRow(
            "CM line 2 unmonitored", M::CM, none, M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, "choose:0", 0, 0, 0x000C);
        addRow("CM emergency open unmonitored", M::CM, none, M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, "choose:0",
            0, 0, 0x0009);
        addRow("CM emergency close unmonitored", M::CM, none, M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, "choose:0",
            0, 0, 0x0808);
        // Choosing 6 keeps the emergency close input in use, so its OFF bit 0x0800 must stay clear
        // and word 0 keeps the new module's 0x0008.
        addRow("CM emergency close evaluates detectors", M::CM, none, M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE,
            "choose:6", 6, 0, 0x0008);
        addRow("CM alarm reset", M::CM, none, M::CM_ALARM_RESET, "choose:0", 0, -1, 0);
        addRow("CM reset after ten seconds", M::CM, none, M::CM_ALARM_RESET_DURATION, "choose:4", 4, -1, 0);
        addRow("CM smoke detector reset", M::CM, none, M::CM_SD_LINE_RESET, "choose:1", 1, -1, 0);
        addRow("CM emergency close dead-man", M::CM, none, M::CM_EMG_CLOSE_DEADMAN, "click", true, -1, 0);
        addRow("CM maintenance on", M::CM, none, M::CM_MAINTENANCE_ENABLED, "click", true, -1, 0);
        addRow("CM maintenance LED flashes", M::CM, none, M::CM_MAINTENANCE_CM_FAILURE_FLASHING, "click", true, -1, 0);
        addRow(
            "CM maintenance contact", M::CM, none, M::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT, "click", true, -1, 0);
        addRow("CM maintenance blocks ventilation", M::CM, none, M::CM_MAINTENANCE_BLOCK_VENTILATION, "click", true, -1,
            0);
        addRow("CM maintenance LED", M::CM, none, M::CM_MAINTENANCE_CM_FLASHING_LED, "choose:1", 1, -1, 0);
        addRow("CM relay collected", M::CM, none, M::R1_SWITCHING_BEHAVIOUR, "choose:1", 1, 0, 0x1008);
        // Choosing the timed behaviour must also give the relay a duration: nobody types one here,
        // yet word 2 has to become 1.
        addRow("CM relay timed starts at 1 s", M::CM, none, M::R1_SIGNAL_BEHAVIOUR, "choose:3", 3, 2, 1);
        // A duration belongs to the timed behaviour, so the duration rows first set behaviour 3
        // and a duration of 1, the state that choosing "timed" in the form leaves behind.
        addRow("CM relay duration", M::CM, ItemValues { { M::R1_SIGNAL_BEHAVIOUR, 3 }, { M::R1_TIMER_DURATION, 1 } },
            M::R1_TIMER_DURATION, "type:200", 200, 2, 200);
        addRow("SM line 2 triggers exhaust", M::SM, none, M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, "choose:2", 2, 0,
            0x0008);
        addRow("SM relay collected", M::SM, none, M::R1_SWITCHING_BEHAVIOUR, "choose:1", 1, 0, 0x1008);

        // Drive module: [0x4800, 0xFFFF, 0, 300, 0xFFFF] when new.
        addRow("DM retriggering off", M::DM, none, M::DM_RETRIGGERING, "click", false, 0, 0xC800);
        addRow("DM restore priorities", M::DM, none, M::DM_RESTORE_LOWER_PRIORITIES, "click", true, 0, 0x4840);
        addRow("DM building control", M::DM, none, M::DM_BUILDING_CONTROL_SYSTEM, "click", true, 0, 0x4880);
        addRow("DM vent runtime", M::DM, none, M::DM_VENT_RUNTIME, "type:30", 30, 1, 30);
        addRow("DM shev runtime", M::DM, none, M::DM_SHEV_RUNTIME, "type:10", 10, 2, 10);
        addRow("DM switch-off time", M::DM, none, M::DM_OFF_DELAY, "type:120", 120, 3, 120);
        addRow("DM start delay", M::DM, none, M::DM_ON_DELAY, "type:1.5", 1.5, -1, 0);
        addRow("DM reversing delay", M::DM, none, M::DM_TURN_DELAY, "type:2.0", 2.0, -1, 0);
        // With operation mode 2 the gas pulse duration occupies word 1, the same word that carries
        // the vent runtime in the row above. The mode therefore has to be set before the form
        // opens.
        addRow("DM gas pulse", M::DM, ItemValues { { M::DM_OPERATION_MODE, 2 } }, M::DM_DGB_DURATION, "type:20", 20, 1,
            20);
        addRow("DM magnetic clamp", M::DM, none, M::DM_OPERATION_MODE, "choose:1", 1, 0, 0x4804);
        addRow("DM gas pressure", M::DM, none, M::DM_OPERATION_MODE, "choose:2", 2, 0, 0x4808);
        // Word 2 is shared: the shev runtime sits in the low part (10 gives 10), the lock input
        // time in the high byte (5 gives 5 * 256 = 0x0500).
        addRow("DM lock input ignored", M::DM, none, M::DM_IGNORE_LOCK_INPUT_AFTER, "type:5", 5, 2, 0x0500);
        // Contact 1 uses 0x0200 for opening and 0x0400 for closing, contact 2 uses 0x1000 and
        // 0x2000. The inverted bits work the other way round: they are set in the new 0x4800 and
        // inverting clears them, 0x0800 for contact 1 (leaving 0x4000) and 0x4000 for contact 2
        // (leaving 0x0800).
        addRow("DM contact 1 blocks opening", M::DM, none, M::DM_NOTIFICATION_CONTACT_1_OPEN, "click", true, 0, 0x4A00);
        addRow(
            "DM contact 1 blocks closing", M::DM, none, M::DM_NOTIFICATION_CONTACT_1_CLOSE, "click", true, 0, 0x4C00);
        addRow("DM contact 1 inverted", M::DM, none, M::DM_NOTIFICATION_CONTACT_1_INVERTED, "click", true, 0, 0x4000);
        addRow("DM contact 2 blocks opening", M::DM, none, M::DM_NOTIFICATION_CONTACT_2_OPEN, "click", true, 0, 0x5800);
        addRow(
            "DM contact 2 blocks closing", M::DM, none, M::DM_NOTIFICATION_CONTACT_2_CLOSE, "click", true, 0, 0x6800);
        addRow("DM contact 2 inverted", M::DM, none, M::DM_NOTIFICATION_CONTACT_2_INVERTED, "click", true, 0, 0x0800);
        addRow("DM contact 1 blocks groups", M::DM, none, M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, "choose:1", 1, -1,
            0);
        addRow("DM contact 2 blocks groups", M::DM, none, M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, "choose:1", 1, -1,
            0);
        // The wind directions are a mask with one bit per direction, set while the direction is
        // allowed. Clicking direction 0 clears bit 0: 255 becomes 254 and word 4 goes from 0xFFFF
        // to 0xFFFE. Direction 7 clears bit 7, giving 127 and 0xFF7F.
        addRow(
            "DM no exhaust with north wind", M::DM, none, M::DM_ALLOWED_WIND_DIRECTION, "direction:0", 254, 4, 0xFFFE);
        addRow("DM open switch self-sustaining", M::DM, none, M::VENT_MODE_OPEN_BUTTON, "mode:0", 1, -1, 0);
        addRow("DM close switch impulse", M::DM, none, M::VENT_MODE_CLOSE_BUTTON, "mode:2", 4, -1, 0);
        addRow("DMX retriggering off", M::DMX, none, M::DM_RETRIGGERING, "click", false, 0, 0xC800);
        addRow("ACDM switch-off time", M::ACDM, none, M::DM_OFF_DELAY, "type:450", 450, 3, 450);
        // This type starts with retriggering off, unlike the drive module above, so a click turns
        // it on and must give 0x4800 without bit 0x8000.
        addRow("ACVM retriggering on", M::ACVM, none, M::DM_RETRIGGERING, "click", true, 0, 0x4800);

        // Intelligent drive module: [0x4800, 0, 0, 0x0404, 0xFFFF, 0xFFFF] when new.
        addRow("IDM analog input", M::IDM, none, M::IDM_USE_ANALOG_INPUT, "click", true, 0, 0x4900);
        addRow("IDM lower threshold", M::IDM, none, M::IDM_LOWER, "type:2.5", 2.5, -1, 0);
        addRow("IDM upper threshold", M::IDM, none, M::IDM_HIGHER, "type:9.5", 9.5, -1, 0);
        addRow("IDM hysteresis", M::IDM, none, M::IDM_HYSTERESE, "type:0.5", 0.5, -1, 0);
        addRow("IDM stroke evaluation", M::IDM, none, M::IDM_USE_STROKE_EVALUATION, "click", true, -1, 0);
        // Two steps in one action: the stroke is first marked as used, then given its percentage,
        // because a new module's stroke 3 starts unused.
        addRow("IDM stroke 3 at 40 %", M::IDM, none, M::IDM_STROKE_THREE, "used;percent:40", 40, -1, 0);
        // An unused stroke is stored as -1, not as 0. Clicking "used" on a stroke holding 70 must
        // drop the 70 and leave -1.
        addRow("IDM stroke 6 unused", M::IDM, ItemValues { { M::IDM_STROKE_SIX, 70 } }, M::IDM_STROKE_SIX, "used", -1,
            -1, 0);
        // The lock input time takes the high byte of word 2 here as well: 30 is 0x1E, so the word
        // is 0x1E00.
        addRow("IDM lock input ignored", M::IDM, none, M::DM_IGNORE_LOCK_INPUT_AFTER, "type:30", 30, 2, 0x1E00);
        addRow("IDM retriggering off", M::IDM, none, M::DM_RETRIGGERING, "click", false, 0, 0xC800);
        addRow(
            "IDM contact 2 blocks opening", M::IDM, none, M::DM_NOTIFICATION_CONTACT_2_OPEN, "click", true, 0, 0x5800);
        addRow("IDM wind directions", M::IDM, none, M::DM_ALLOWED_WIND_DIRECTION, "direction:7", 127, 4, 0xFF7F);
        // The item is stored, but word 0 stays at 0x4800; the same choice in a drive module gives
        // 0x4804.
        addRow("IDM operation mode", M::IDM, none, M::DM_OPERATION_MODE, "choose:1", 1, 0, 0x4800);

        // KNX module: [0, 0, 0, 0xFFFF, 0xFFFF] when new.
        addRow("IMK relay 2 collected", M::IMK, none, M::R2_SWITCHING_BEHAVIOUR, "choose:1", 1, 0, 0x0002);
        addRow("IMK relay 3 permanent", M::IMK, ItemValues { { M::R3_SIGNAL_BEHAVIOUR, 3 } }, M::R3_SIGNAL_BEHAVIOUR,
            "choose:4", 4, -1, 0);
        addRow("IMK relay 1 duration", M::IMK,
            ItemValues { { M::R1_SIGNAL_BEHAVIOUR, 3 }, { M::R1_TIMER_DURATION, 1 } }, M::R1_TIMER_DURATION, "type:10",
            10, 1, 0x000A);
        // Relays 1 and 2 share word 1, one byte each. Relay 1 has the low byte (10 gives 0x000A),
        // relay 2 the high byte (20 is 0x14, so 0x1400); relay 3 has the low byte of word 2.
        addRow("IMK relay 2 duration", M::IMK,
            ItemValues { { M::R2_SIGNAL_BEHAVIOUR, 3 }, { M::R2_TIMER_DURATION, 1 } }, M::R2_TIMER_DURATION, "type:20",
            20, 1, 0x1400);
        addRow("IMK relay 3 duration", M::IMK,
            ItemValues { { M::R3_SIGNAL_BEHAVIOUR, 3 }, { M::R3_TIMER_DURATION, 1 } }, M::R3_TIMER_DURATION, "type:7",
            7, 2, 7);

        // Relay module: [0, 0, 0, 0, 0xFFFF] when new.
        addRow("RM6 relay 4 collected", M::RM6, none, M::R4_SWITCHING_BEHAVIOUR, "choose:1", 1, 0, 0x0008);
        addRow("RM6 relay 6 collected", M::RM6, none, M::R6_SWITCHING_BEHAVIOUR, "choose:1", 1, 0, 0x0020);
        // Relay 5 has the low byte of word 3, and choosing "timed" must start it at 1 s. Relays 3
        // and 4 share word 2 and relays 5 and 6 share word 3, with the even number in the high
        // byte.
        addRow("RM6 relay 5 timed", M::RM6, none, M::R5_SIGNAL_BEHAVIOUR, "choose:3", 3, 3, 0x0001);
        addRow("RM6 relay 3 duration", M::RM6,
            ItemValues { { M::R3_SIGNAL_BEHAVIOUR, 3 }, { M::R3_TIMER_DURATION, 1 } }, M::R3_TIMER_DURATION, "type:5",
            5, 2, 0x0005);
        // 255 is the largest duration one byte can hold; it must fill the high byte as 0xFF00
        // without touching relay 3's low byte.
        addRow("RM6 relay 4 duration", M::RM6,
            ItemValues { { M::R4_SIGNAL_BEHAVIOUR, 3 }, { M::R4_TIMER_DURATION, 1 } }, M::R4_TIMER_DURATION, "type:255",
            255, 2, 0xFF00);
        addRow("RM6 relay 6 duration", M::RM6,
            ItemValues { { M::R6_SIGNAL_BEHAVIOUR, 3 }, { M::R6_TIMER_DURATION, 1 } }, M::R6_TIMER_DURATION, "type:2",
            2, 3, 0x0200);

        // Weather module: [0x004F, 0, 0, 0, 0] when new and without groups.
        addRow("WM wind off", M::WM, none, M::WM_WIND_SENSOR, "choose:128", 128, 0, 0x0048);
        addRow("WM wind closing contact", M::WM, none, M::WM_WIND_SENSOR, "choose:130", 130, 0, 0x004F);
        addRow("WM rain off", M::WM, none, M::WM_RAIN_SENSOR, "choose:132", 132, 0, 0x0047);
        addRow("WM rain closing contact", M::WM, none, M::WM_RAIN_SENSOR, "choose:133", 133, 0, 0x004F);
        addRow("WM wind direction sensor", M::WM, none, M::WM_USE_WIND_DIRECTION_INDICATOR, "click", true, -1, 0);
        addRow("WM high threshold", M::WM, none, M::WM_HIGH_THRESHOLD, "type:12.5", 12.5, -1, 0);
        addRow("WM middle threshold", M::WM, none, M::WM_MIDDLE_THRESHOLD, "type:6.5", 6.5, -1, 0);
        addRow("WM lower threshold", M::WM, none, M::WM_LOWER_THRESHOLD, "type:2.5", 2.5, -1, 0);
        addRow("WM switch-on delay", M::WM, none, M::WM_SWITCH_ON_DELAY, "type:60", 60, -1, 0);
        addRow("WM switch-off delay", M::WM, none, M::WM_SWITCH_OFF_DELAY, "type:3000", 3000, -1, 0);
        addRow("WM relay collected", M::WM, none, M::R1_SWITCHING_BEHAVIOUR, "choose:1", 1, 0, 0x005F);
        addRow("WM relay duration", M::WM, ItemValues { { M::R1_SIGNAL_BEHAVIOUR, 3 }, { M::R1_TIMER_DURATION, 1 } },
            M::R1_TIMER_DURATION, "type:30", 30, 4, 30);

        // Kantrix module: [0, 0, 0, 0, 0] when new.
        addRow("KXM windows", M::KXM, none, M::KXM_EXPECTED_WINDOW_COUNT, "type:12", 12, -1, 0);
        addRow("KXM power management", M::KXM, none, M::KXM_POWER_MANAGEMENT, "type:2", 2, -1, 0);
        addRow("KXM switch 2 behaviour", M::KXM, none, M::KXM_VENTILATION_SWITCHE_TWO_BEHAVIOR, "type:1", 1, -1, 0);
        // The dead-man switches are on in a new module, so the click is expected to store false.
        addRow("KXM switch 3 opening dead-man", M::KXM, none, M::KXM_SWITCH_THREE_SELFSUSTAIN_DEADMAN_OPEN, "click",
            false, -1, 0);
        addRow("KXM switch 4 closing dead-man", M::KXM, none, M::KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_CLOSE, "click",
            false, -1, 0);
        addRow("KXM relay 1 duration", M::KXM,
            ItemValues { { M::R1_SIGNAL_BEHAVIOUR, 3 }, { M::R1_TIMER_DURATION, 1 } }, M::R1_TIMER_DURATION, "type:5",
            5, 1, 0x0005);
        addRow("KXM relay 2 duration", M::KXM,
            ItemValues { { M::R2_SIGNAL_BEHAVIOUR, 3 }, { M::R2_TIMER_DURATION, 1 } }, M::R2_TIMER_DURATION, "type:10",
            10, 1, 0x0A00);
    }

    // Opens the form on a prepared module, performs the row's action through the control, then
    // checks the stored value, the parameter words and a second module that must stay untouched.
    void everySettableItem()
    {
        QFETCH(int, type);
        QFETCH(ItemValues, before);
        QFETCH(int, item);
        QFETCH(QString, action);
        QFETCH(QVariant, expected);
        QFETCH(int, word);
        QFETCH(int, wordValue);

        ModuleFormPage page;
        // The model is taken from the fixture, not from the page's controller, because the
        // starting values have to be in place before the form opens and reads them.
        const auto module = page.fixture.controllerOf(type)->getModel();
        for (const auto& change : before) {
            module->setConfigItem(static_cast<M::ConfigItems>(change.first), change.second, true);
        }
        // Taken after the starting values and before the form opens, so a write caused by merely
        // opening the form also shows up as a difference in the rows with word -1.
        const QVector<int> wordsBefore = module->encodeParameterWords();
        // A module of another type serves as the control sample: its words are recorded now and
        // compared at the end, so an edit that reaches the wrong module is noticed.
        const auto otherModel = page.fixture.controllerOf(ModuleFormPage::otherTypeOf(type))->getModel();
        const QVector<int> otherWords = otherModel->encodeParameterWords();
        QVERIFY(page.open(type));

        QVERIFY(page.act(item, action));
        const QVariant stored = module->getConfigItem(static_cast<M::ConfigItems>(item));
        // Some items come back as a list; the value set by the user is then its first entry.
        // value(0) yields an invalid QVariant for an empty list, so the comparison fails instead
        // of reading out of bounds.
        if (stored.userType() == QMetaType::QVariantList) {
            QCOMPARE(stored.toList().value(0), expected);
        } else {
            QCOMPARE(stored, expected);
        }
        const QVector<int> words = module->encodeParameterWords();
        if (word < 0) {
            QCOMPARE(words, wordsBefore);
        } else {
            // Compared by hand to get a hexadecimal message: 79 in word 0 is reported as "word 0
            // is 0x004f", which can be read against the table. value() returns 0 for an index
            // beyond the words instead of asserting.
            QVERIFY2(words.value(word) == wordValue,
                qPrintable(QStringLiteral("word %1 is 0x%2").arg(word).arg(words.value(word), 4, 16, QChar('0'))));
        }
        QCOMPARE(otherModel->encodeParameterWords(), otherWords);
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }

    // Values the controller pushes reach the form's controls, live values its live labels; values and live data of
    // another module do not. Each form is saved as a screenshot when asked.
    void pushedValuesAppear_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QString>("liveKey");

        // The property depends on the kind of control: number fields show realValue, switches
        // checked, choices currentValue, the wind directions mask and the strokes stroke. Number
        // fields report a double, hence 60 is pushed and 60.0 expected.
        QTest::newRow("PM") << int(M::PM) << int(M::PM_POWER_FAILURE_DELAY) << QVariant(60) << "realValue"
                            << QVariant(60.0) << "voltage";
        QTest::newRow("CM") << int(M::CM) << int(M::CM_BMZ_SIGNAL_LINE_2) << QVariant(true) << "checked"
                            << QVariant(true) << "smoke1";
        QTest::newRow("SM") << int(M::SM) << int(M::CM_SD_LINE_RESET) << QVariant(1) << "currentValue" << QVariant(1)
                            << "ventswitch";
        QTest::newRow("DM") << int(M::DM) << int(M::DM_OFF_DELAY) << QVariant(250) << "realValue" << QVariant(250.0)
                            << "count";
        QTest::newRow("DMX") << int(M::DMX) << int(M::DM_TURN_DELAY) << QVariant(1.2) << "realValue" << QVariant(1.2)
                             << "state";
        QTest::newRow("ACDM") << int(M::ACDM) << int(M::DM_ALLOWED_WIND_DIRECTION) << QVariant(3) << "mask"
                              << QVariant(3) << "lineMon";
        QTest::newRow("ACVM") << int(M::ACVM) << int(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE) << QVariant(1)
                              << "currentValue" << QVariant(1) << "voltage";
        QTest::newRow("IDM") << int(M::IDM) << int(M::IDM_STROKE_TWO) << QVariant(35) << "stroke" << QVariant(35)
                             << "pos";
        QTest::newRow("IMK") << int(M::IMK) << int(M::R3_SWITCHING_BEHAVIOUR) << QVariant(1) << "currentValue"
                             << QVariant(1) << "ain4";
        QTest::newRow("RM6") << int(M::RM6) << int(M::R5_SIGNAL_BEHAVIOUR) << QVariant(3) << "currentValue"
                             << QVariant(3) << "cycles5";
        QTest::newRow("WM") << int(M::WM) << int(M::WM_HIGH_THRESHOLD) << QVariant(12.3) << "realValue"
                            << QVariant(12.3) << "windspeed";
        QTest::newRow("KXM") << int(M::KXM) << int(M::KXM_EXPECTED_WINDOW_COUNT) << QVariant(17) << "realValue"
                             << QVariant(17.0) << "kxstate";
    }

    // Follows one value from the model through the controller to the control, then sends a live
    // value the same way, and checks that updates carrying the other module's id change neither.
    void pushedValuesAppear()
    {
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(QString, property);
        QFETCH(QVariant, shown);
        QFETCH(QString, liveKey);

        ModuleFormPage page;
        QVERIFY(page.open(type));
        QQuickItem* target = page.control(item);
        QVERIFY(target);
        const auto module = page.controller->getModel();
        module->setConfigItem(static_cast<M::ConfigItems>(item), value, true);
        QCOMPARE(module->getConfigItem(static_cast<M::ConfigItems>(item)), value);
        // The item was set in the model directly, so the controller is told to push it. The wait
        // below allows for the value arriving through the event loop.
        page.controller->pushConfigItem(item);
        QTRY_COMPARE(target->property(property.toLatin1()), shown);

        // The same item of another module, pushed into this page's tile, is not this form's.
        QQuickItem* tile = page.rig.find("tile");
        // The list holds item, value, 0 and the id of the module it belongs to. The value is
        // deliberately empty: if the tile ignored the foreign id, the control would lose the value
        // it shows.
        tile->setProperty("mUpdateData", QVariantList { item, QVariant(), 0, int(page.other->getModuleId()) });
        QCOMPARE(target->property(property.toLatin1()), shown);

        // Live data: the tile hands the pairs on, the form shows them as plain text.
        QQuickItem* form = page.form;
        emit page.controller->changeProperty(QStringLiteral("mUpdateData"),
            QVariantList { liveKey, "<b>24.1 V</b>", 0, int(page.controller->getModuleId()) });
        QQuickItem* live = nullptr;
        // The label may not exist until its pair has arrived, so the search is repeated inside the
        // wait. The assignment keeps the found item for the checks below, and the && prevents a
        // null result from being used.
        QTRY_VERIFY((live = page.rig.find("live_" + liveKey, form)) && live->property("value") == "<b>24.1 V</b>");
        QQuickItem* liveBox = page.rig.find("liveValues", form);
        // Functions declared in QML take and return QVariant. The result overwrites the row's
        // fetched value, so from here on "value" is the live text and no longer the pushed item
        // value.
        QVERIFY(QMetaObject::invokeMethod(liveBox, "valueOf", Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, liveKey)));
        QCOMPARE(value.toString(), QStringLiteral("<b>24.1 V</b>"));
        emit page.other->changeProperty(
            QStringLiteral("mUpdateData"), QVariantList { liveKey, "0 V", 0, int(page.other->getModuleId()) });
        // Nothing should change, so there is no condition to wait for; the pause gives a wrongly
        // accepted update time to arrive before the label is checked.
        QTest::qWait(20);
        QCOMPARE(live->property("value").toString(), QStringLiteral("<b>24.1 V</b>"));
        QVERIFY(QMetaObject::invokeMethod(page.rig.find("configuration"), "resetLiveLables"));
        // Keys the form lists start again at "-"; keys it learnt from the unit go until they come again.
        QTRY_VERIFY(
            QMetaObject::invokeMethod(liveBox, "valueOf", Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, liveKey))
            && (value.toString() == "-" || value.toString().isEmpty()));

        // Scrolls back to the top so that the screenshot starts at the beginning of the form. The
        // row's tag makes the name, for example ModuleConfiguration_PM.
        page.form->setProperty("contentY", 0);
        page.rig.screenshotIfAsked("ModuleConfiguration_" + QString(QTest::currentDataTag()));
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }

    // A number outside the item's range is refused by the field (it shows the module's value again) and never
    // reaches the module.
    void outOfRangeIsRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ItemValues>("before");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfter");

        const ItemValues none;
        // 300 is the switch-off time of a new drive module, so the field must return to it. Where
        // a row sets the item itself, as the relay rows do, the field must return to that value.
        QTest::newRow("switch-off time 600 s") << int(M::DM) << none << int(M::DM_OFF_DELAY) << "600"
                                               << "300";
        // Limits can depend on another item: the switch-off time of 100 caps the vent runtime, so
        // 150 is refused. In the next row the shev runtime of 200 is the lower limit for the
        // switch-off time, and 150 is refused again.
        QTest::newRow("vent runtime above the switch-off time")
            << int(M::DM) << ItemValues { { M::DM_OFF_DELAY, 100 } } << int(M::DM_VENT_RUNTIME) << "150"
            << "0";
        QTest::newRow("switch-off time below the shev runtime")
            << int(M::DMX) << ItemValues { { M::DM_SHEV_RUNTIME, 200 } } << int(M::DM_OFF_DELAY) << "150"
            << "300";
        QTest::newRow("start delay 3.0 s") << int(M::DM) << none << int(M::DM_ON_DELAY) << "3.0"
                                           << "0.0";
        QTest::newRow("lower threshold 7.5 V") << int(M::IDM) << none << int(M::IDM_LOWER) << "7.5"
                                               << "0.0";
        QTest::newRow("high wind 25 m/s") << int(M::WM) << none << int(M::WM_HIGH_THRESHOLD) << "25"
                                          << "8.0";
        QTest::newRow("PME count 3") << int(M::PM) << none << int(M::PM_PME_COUNT) << "3"
                                     << "0";
        QTest::newRow("timed relay for 0 s")
            << int(M::RM6) << ItemValues { { M::R2_SIGNAL_BEHAVIOUR, 3 }, { M::R2_TIMER_DURATION, 9 } }
            << int(M::R2_TIMER_DURATION) << "0"
            << "9";
        // A relay duration has one byte in the words. 300 is 0x012C and would spill into the
        // neighbouring relay's byte of word 1.
        QTest::newRow("relay for 300 s") << int(M::IMK)
                                         << ItemValues { { M::R1_SIGNAL_BEHAVIOUR, 3 }, { M::R1_TIMER_DURATION, 9 } }
                                         << int(M::R1_TIMER_DURATION) << "300"
                                         << "9";
    }

    // Types the number into the field and checks three places: the module's value, its words, and
    // the text the field shows afterwards.
    void outOfRangeIsRefused()
    {
        QFETCH(int, type);
        QFETCH(ItemValues, before);
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(QString, shownAfter);

        ModuleFormPage page;
        const auto module = page.fixture.controllerOf(type)->getModel();
        for (const auto& change : before) {
            module->setConfigItem(static_cast<M::ConfigItems>(change.first), change.second, true);
        }
        const QVariant old = module->getConfigItem(static_cast<M::ConfigItems>(item));
        const QVector<int> words = module->encodeParameterWords();
        QVERIFY(page.open(type));
        // The typing itself must succeed even though the number is refused; the refusal shows in
        // the unchanged value below.
        QVERIFY(page.act(item, "type:" + typed));
        QCOMPARE(module->getConfigItem(static_cast<M::ConfigItems>(item)), old);
        QCOMPARE(module->encodeParameterWords(), words);
        QQuickItem* box = page.rig.find("spinBox", page.control(item));
        QTRY_COMPARE(box->property("displayText").toString(), shownAfter);
        // displayText is derived from the spin box's value, while the input item holds the typed
        // characters. Both are checked, since the refused number could stay in the input while
        // displayText is already right.
        auto* input = box->property("contentItem").value<QQuickItem*>();
        QTRY_COMPARE(input->property("text").toString(), shownAfter);
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }

    // The page hands the form to another module's tile: until that module's values have arrived the form writes
    // nowhere, the old module's late values are not shown, and then its edits go to the new module only.
    void neverWritesIntoAnotherModule()
    {
        ModuleFormPage page;
        QVERIFY(page.open(M::DM));
        const auto first = page.controller->getModel();
        const auto second = page.other->getModel();
        QVERIFY(first != second);
        QQuickItem* retriggering = page.control(M::DM_RETRIGGERING);
        QVERIFY(retriggering->property("checked").toBool());

        QVERIFY(QMetaObject::invokeMethod(page.root, "switchToOther"));
        // Clicked straight after the switch, before the second module's values have been loaded.
        // Neither model may change, and the switch must not flip on screen either.
        QVERIFY(page.click(retriggering));
        QCOMPARE(first->getConfigItem(M::DM_RETRIGGERING).toBool(), true);
        QCOMPARE(second->getConfigItem(M::DM_RETRIGGERING).toBool(), true);
        QVERIFY(retriggering->property("checked").toBool());

        // A late value of the first module is not shown in the second module's form.
        first->setConfigItem(M::DM_OFF_DELAY, 150, true);
        page.controller->pushConfigItem(M::DM_OFF_DELAY);
        QTest::qWait(50);
        QQuickItem* offDelay = page.control(M::DM_OFF_DELAY);
        QCOMPARE(offDelay->property("realValue").toDouble(), 300.0);

        // Both modules had retriggering on. Turning it off in the second one makes its data
        // recognisable: once the switch is unchecked, the second module's values have arrived.
        second->setConfigItem(M::DM_RETRIGGERING, false, true);
        QVERIFY(QMetaObject::invokeMethod(page.rig.find("otherTile"), "loadData"));
        QTRY_VERIFY(!retriggering->property("checked").toBool());
        // The click below has to wait for this: before the form has taken over the new module's
        // id, it would fall into the phase in which the form writes nowhere.
        QTRY_COMPARE(page.form->property("shownModuleId").toInt(), int(page.other->getModuleId()));
        QVERIFY(page.click(retriggering));
        QCOMPARE(second->getConfigItem(M::DM_RETRIGGERING).toBool(), true);
        QCOMPARE(first->getConfigItem(M::DM_RETRIGGERING).toBool(), true);
        // The first module must still hold its own 150, not the 300 that the form was showing.
        QCOMPARE(first->getConfigItem(M::DM_OFF_DELAY).toInt(), 150);
        QVERIFY2(page.rig.warnings().isEmpty(), qPrintable(page.rig.warnings().join('\n')));
    }
};

// Supplies main() with the application object and event loop that the forms and the waits need.
// The moc file is included after it because the Q_OBJECT class is defined in this source file and
// its generated code needs the full class definition.
QTEST_MAIN(tst_ModuleConfigurationForms)
#include "tst_ModuleConfigurationForms.moc"
