/*
 * Checks the translation between a module's items and the 16-bit words exchanged with a unit, in
 * both directions, and the conversion of single items into device units. The tables complement
 * each other: goldenWords() fixes complete word lists, singleItemChangesOnlyItsBits() ties each
 * item to its bits, and decodeWords() covers the way back. Each row makes a new module, applies
 * its changes and compares, so rows do not depend on each other. The battery catalogue is shared
 * by the whole run and must exist before a power module is made.
 */
#include "ModuleTestSupport.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/StandardModuleModel.h"

#include <QtTest>

using M = StandardModuleModel;
using namespace ModuleTestSupport;

namespace {

// Pads each word to four hex digits so that differing bits can be read off in a failure message: {
// 18432, 5 } becomes "0x4800 0x0005". An empty list gives an empty string.
QString hexWords(const QVector<int>& words)
{
    QStringList parts;
    for (int word : words) {
        parts << QStringLiteral("0x%1").arg(word, 4, 16, QLatin1Char('0'));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The parameter words every module type gives the control module, the words read back from a unit, and the values
// converted into the controller's units.
class TestModuleParameterWords : public QObject
{
    Q_OBJECT

private slots:
    // Once for the whole run is enough here, because no case replaces or clears the catalogue.
    void initTestCase()
    {
        // The power module takes its items from the battery catalogue.
        new BatteryPacks(this);
    }

    void cleanupTestCase() { BatteryPacks::setInstance(nullptr); }

    void goldenWords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ItemChanges>("changes");
        QTest::addColumn<QVector<int>>("words");

        // Read with the bit table further down, 0x4800 is 0x0800 plus 0x4000, the bits of the two
        // contacts that are not inverted. The 0xFFFF in the second word stands while no vent
        // runtime is set, 300 is the off delay, and the last word allows all wind directions.
        QTest::newRow("new DM") << int(M::DM) << ItemChanges() << QVector<int> { 0x4800, 0xFFFF, 0, 300, 0xFFFF };
        QTest::newRow("new DMX") << int(M::DMX) << ItemChanges() << QVector<int> { 0x4800, 0xFFFF, 0, 300, 0xFFFF };
        QTest::newRow("new ACDM") << int(M::ACDM) << ItemChanges() << QVector<int> { 0x4800, 0xFFFF, 0, 300, 0xFFFF };
        // 0x8000 is added because this type starts without retriggering.
        QTest::newRow("new ACVM") << int(M::ACVM) << ItemChanges() << QVector<int> { 0xC800, 0xFFFF, 0, 300, 0xFFFF };
        // Gas pressure sets 0x0008 and puts its DGB duration, 20, into the word that otherwise
        // takes the vent runtime. The two modes share that word.
        QTest::newRow("DM gas pressure 20 s")
            << int(M::DM) << ItemChanges { { M::DM_OPERATION_MODE, M::GAS_PRESSURE }, { M::DM_DGB_DURATION, 20 } }
            << QVector<int> { 0x4808, 20, 0, 300, 0xFFFF };
        // The first word gets 0x0004 for the clamp and keeps 0x0001, which marks a vent runtime,
        // but the runtime itself is not written: the second word remains 0xFFFF although the item
        // holds 30.
        QTest::newRow("DM magnetic clamp ignores the vent runtime")
            << int(M::DM) << ItemChanges { { M::DM_VENT_RUNTIME, 30 }, { M::DM_OPERATION_MODE, M::MAGNETIC_CLAMP } }
            << QVector<int> { 0x4805, 0xFFFF, 0, 300, 0xFFFF };
        // KNX mode has no bit of its own, so the words equal those of a new module.
        QTest::newRow("DM KNX mode") << int(M::DM) << ItemChanges { { M::DM_OPERATION_MODE, M::KNX_MODE } }
                                     << QVector<int> { 0x4800, 0xFFFF, 0, 300, 0xFFFF };
        // A vent runtime changes two places at once: 0x0001 in the first word and the value 30 in
        // the second.
        QTest::newRow("DM vent runtime 30")
            << int(M::DM) << ItemChanges { { M::DM_VENT_RUNTIME, 30 } } << QVector<int> { 0x4801, 30, 0, 300, 0xFFFF };
        // Two items share the third word: the runtime 10 is the low byte 0x0A and the lock time 5
        // the high byte 0x05, together 0x050A.
        QTest::newRow("DM runtime and lock time")
            << int(M::DM) << ItemChanges { { M::DM_SHEV_RUNTIME, 10 }, { M::DM_IGNORE_LOCK_INPUT_AFTER, 5 } }
            << QVector<int> { 0x4800, 0xFFFF, 0x050A, 300, 0xFFFF };
        // A value beyond its byte is refused by the module, so the word keeps the value the module holds.
        QTest::newRow("DM runtime beyond its byte refused")
            << int(M::DM) << ItemChanges { { M::DM_SHEV_RUNTIME, 300 }, { M::DM_IGNORE_LOCK_INPUT_AFTER, 5 } }
            << QVector<int> { 0x4800, 0xFFFF, 0x0500, 300, 0xFFFF };
        // The direction mask fills the low byte and the high byte stays 0xFF, so 0x11 becomes
        // 0xFF11.
        QTest::newRow("DM wind directions north and south")
            << int(M::DM) << ItemChanges { { M::DM_ALLOWED_WIND_DIRECTION, 0x11 } }
            << QVector<int> { 0x4800, 0xFFFF, 0, 300, 0xFF11 };
        // These two types have no parameter words at all; the encoder must return an empty list
        // and not a list of zeros.
        QTest::newRow("new CCC") << int(M::CCC) << ItemChanges() << QVector<int>();
        QTest::newRow("new control unit") << int(M::MM) << ItemChanges() << QVector<int>();

        // This type writes six words, one more than the plain drive, and the wind directions
        // appear in both of the last two. The 0x0404 is the same in all rows of this type.
        QTest::newRow("new IDM") << int(M::IDM) << ItemChanges()
                                 << QVector<int> { 0x4800, 0, 0, 0x0404, 0xFFFF, 0xFFFF };
        // The lock time sits in the high byte as in the plain drive: 30 is 0x1E, which gives
        // 0x1E00.
        QTest::newRow("IDM lock time 30") << int(M::IDM) << ItemChanges { { M::DM_IGNORE_LOCK_INPUT_AFTER, 30 } }
                                          << QVector<int> { 0x4800, 0, 0x1E00, 0x0404, 0xFFFF, 0xFFFF };
        QTest::newRow("IDM analog input") << int(M::IDM) << ItemChanges { { M::IDM_USE_ANALOG_INPUT, true } }
                                          << QVector<int> { 0x4900, 0, 0, 0x0404, 0xFFFF, 0xFFFF };
        QTest::newRow("IDM wind directions in both words")
            << int(M::IDM) << ItemChanges { { M::DM_ALLOWED_WIND_DIRECTION, 0x0F } }
            << QVector<int> { 0x4800, 0, 0, 0x0404, 0xFF0F, 0xFF0F };
        QTest::newRow("IDM operation mode is not encoded")
            << int(M::IDM) << ItemChanges { { M::DM_OPERATION_MODE, M::MAGNETIC_CLAMP } }
            << QVector<int> { 0x4800, 0, 0, 0x0404, 0xFFFF, 0xFFFF };

        // The bits of this single word mean "not monitored", so a new module that monitors both
        // sources encodes 0.
        QTest::newRow("new PM") << int(M::PM) << ItemChanges() << QVector<int> { 0 };
        QTest::newRow("PM battery unmonitored")
            << int(M::PM) << ItemChanges { { M::PM_AKKU_MONITORING, false } } << QVector<int> { 1 };
        QTest::newRow("PM nothing monitored")
            << int(M::PM) << ItemChanges { { M::PM_AKKU_MONITORING, false }, { M::PM_POWER_MONITORING, false } }
            << QVector<int> { 3 };

        QTest::newRow("new SM") << int(M::SM) << ItemChanges() << QVector<int> { 0x0008, 7, 0, 60, 0xFFFF };
        QTest::newRow("new CM") << int(M::CM) << ItemChanges() << QVector<int> { 0x0008, 7, 0, 60, 0xFFFF };
        // Adds up as 0x0001, 0x0002, 0x0004 and 0x0800 for the four lines switched off and 0x1000
        // for the collected relay, on top of the 0x0008 that a new module has: 0x180F.
        QTest::newRow("CM all surveillance off, relay collected")
            << int(M::CM)
            << ItemChanges { { M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, M::OFF },
                   { M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::OFF },
                   { M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, M::OFF },
                   { M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, M::OFF },
                   { M::R1_SWITCHING_BEHAVIOUR, M::COLLECTED } }
            << QVector<int> { 0x180F, 7, 0, 60, 0xFFFF };
        // The word records only whether a line is off, so show-failure and trigger-SHEV look
        // alike. Decoding cannot recover the difference, which is why decodeWords() checks what
        // happens to a trigger-SHEV choice already held.
        QTest::newRow("SM trigger-SHEV surveillance encodes like show-failure")
            << int(M::SM)
            << ItemChanges { { M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV } }
            << QVector<int> { 0x0008, 7, 0, 60, 0xFFFF };
        QTest::newRow("SM relay timer") << int(M::SM) << ItemChanges { { M::R1_TIMER_DURATION, 42 } }
                                        << QVector<int> { 0x0008, 7, 42, 60, 0xFFFF };

        QTest::newRow("new IMK") << int(M::IMK) << ItemChanges() << QVector<int> { 0, 0, 0, 0xFFFF, 0xFFFF };
        // The timers of relays 1 and 2 share a word, relay 1 in the low byte: 10 is 0x0A and 20 is
        // 0x14, giving 0x140A. Collected relay 2 sets bit 0x0002 in the first word.
        QTest::newRow("IMK relay 2 collected, timers 10 and 20")
            << int(M::IMK)
            << ItemChanges { { M::R2_SWITCHING_BEHAVIOUR, M::COLLECTED }, { M::R1_TIMER_DURATION, 10 },
                   { M::R2_TIMER_DURATION, 20 } }
            << QVector<int> { 0x0002, 0x140A, 0, 0xFFFF, 0xFFFF };
        // A refused 300 leaves timer 1 at 0 and must not spill into the byte of timer 2, which
        // holds its own 1 as 0x0100. Timer 3 has a word to itself.
        QTest::newRow("IMK timer beyond its byte refused")
            << int(M::IMK)
            << ItemChanges { { M::R1_TIMER_DURATION, 300 }, { M::R2_TIMER_DURATION, 1 }, { M::R3_TIMER_DURATION, 7 } }
            << QVector<int> { 0, 0x0100, 7, 0xFFFF, 0xFFFF };

        QTest::newRow("new RM6") << int(M::RM6) << ItemChanges() << QVector<int> { 0, 0, 0, 0, 0xFFFF };
        // Relay n uses bit n - 1, so relay 4 gives 0x0008 and relay 6 gives 0x0020, together
        // 0x0028.
        QTest::newRow("RM6 relays 4 and 6 collected")
            << int(M::RM6)
            << ItemChanges { { M::R4_SWITCHING_BEHAVIOUR, M::COLLECTED }, { M::R6_SWITCHING_BEHAVIOUR, M::COLLECTED } }
            << QVector<int> { 0x0028, 0, 0, 0, 0xFFFF };
        // Relays 3 and 4 are the second pair and share the third word. 255 is the largest value a
        // byte takes and must arrive unchanged as 0xFF.
        QTest::newRow("RM6 timers 5 and 255")
            << int(M::RM6) << ItemChanges { { M::R3_TIMER_DURATION, 5 }, { M::R4_TIMER_DURATION, 255 } }
            << QVector<int> { 0, 0, 0xFF05, 0, 0xFFFF };
        // 256 and -1 lie just outside the byte on both sides and are refused. The valid timers 1
        // and 2 of relays 5 and 6 are set in the same module and still appear, as 0x0201.
        QTest::newRow("RM6 timers out of their byte refused")
            << int(M::RM6)
            << ItemChanges { { M::R1_TIMER_DURATION, 256 }, { M::R2_TIMER_DURATION, -1 }, { M::R5_TIMER_DURATION, 1 },
                   { M::R6_TIMER_DURATION, 2 } }
            << QVector<int> { 0, 0, 0, 0x0201, 0xFFFF };

        // 0x004F consists of 0x0007 for wind, 0x0008 for rain and 0x0040, which stays set in the
        // rows below. No event groups exist in this test, so none of the wind bits is dropped.
        QTest::newRow("new WM") << int(M::WM) << ItemChanges() << QVector<int> { 0x004F, 0, 0, 0, 0 };
        QTest::newRow("WM wind and rain off") << int(M::WM)
                                              << ItemChanges { { M::WM_WIND_SENSOR, M::WM_WIND_DEACTIVATED },
                                                     { M::WM_RAIN_SENSOR, M::WM_RAIN_DEACTIVATED } }
                                              << QVector<int> { 0x0040, 0, 0, 0, 0 };
        // With wind and rain off 0x0040 remains, and the collected relay adds 0x0010, giving
        // 0x0050.
        QTest::newRow("WM wind and rain off, relay collected")
            << int(M::WM)
            << ItemChanges { { M::WM_WIND_SENSOR, M::WM_WIND_DEACTIVATED },
                   { M::WM_RAIN_SENSOR, M::WM_RAIN_DEACTIVATED }, { M::R1_SWITCHING_BEHAVIOUR, M::COLLECTED } }
            << QVector<int> { 0x0050, 0, 0, 0, 0 };
        // The single relay's timer is written three times, into the third, fourth and fifth word.
        QTest::newRow("WM relay timer 30")
            << int(M::WM) << ItemChanges { { M::R1_TIMER_DURATION, 30 } } << QVector<int> { 0x004F, 0, 30, 30, 30 };

        QTest::newRow("new KXM") << int(M::KXM) << ItemChanges() << QVector<int> { 0, 0, 0, 0, 0 };
        // 2565 is 10 * 256 + 5, or 0x0A05: relay 2 in the high byte, relay 1 in the low byte.
        QTest::newRow("KXM timers 5 and 10")
            << int(M::KXM) << ItemChanges { { M::R1_TIMER_DURATION, 5 }, { M::R2_TIMER_DURATION, 10 } }
            << QVector<int> { 0, 2565, 0, 0, 0 };
        // The refused 1000 leaves the high byte at 0, while the valid timer of relay 1 is kept.
        QTest::newRow("KXM timer beyond its byte refused")
            << int(M::KXM) << ItemChanges { { M::R1_TIMER_DURATION, 5 }, { M::R2_TIMER_DURATION, 1000 } }
            << QVector<int> { 0, 0x0005, 0, 0, 0 };
    }

    void goldenWords()
    {
        QFETCH(int, type);
        QFETCH(ItemChanges, changes);
        QFETCH(QVector<int>, words);

        const auto module = make(type);
        // Makes sure the words below belong to the type named in the row, since several drive
        // types encode alike.
        QCOMPARE(int(module->getType()), type);
        apply(*module, changes);
        const QVector<int> encoded = module->encodeParameterWords();
        // Compared as a whole, with both lists in hex as the failure text, because a wrong bit is
        // hard to recognise in decimal numbers.
        QVERIFY2(encoded == words, qPrintable(hexWords(encoded) + QStringLiteral(" != ") + hexWords(words)));
        // Encoding reads items only.
        QCOMPARE(module->encodeParameterWords(), encoded);
    }

    // Each encoded item, changed alone from the new module's value, flips exactly its own bits; items that are not
    // encoded flip none.
    void singleItemChangesOnlyItsBits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVector<int>>("flipped");

        // The row name holds type, item number and value, so rows that set the same item to
        // different values, such as the two operation modes of the drive, remain distinguishable.
        auto row = [](int type, int item, QVariant value, QVector<int> flipped) {
            QTest::addRow("%s item %d = %s", qPrintable(typeName(type)), item, qPrintable(value.toString()))
                << type << item << value << flipped;
        };
        // Expected for items that leave the five words untouched. It can stand for each type with
        // five words; the other types need lists of their own length, because the sizes are
        // compared too.
        const QVector<int> none5 { 0, 0, 0, 0, 0 };

        // Drive module.
        row(M::DM, M::DM_VENT_RUNTIME, 30, { 0x0001, 0xFFFF ^ 30, 0, 0, 0 });
        row(M::DM, M::DM_OPERATION_MODE, M::MAGNETIC_CLAMP, { 0x0004, 0, 0, 0, 0 });
        // The second word flips completely because it goes from 0xFFFF to the DGB duration, which
        // is 0 in a new module.
        row(M::DM, M::DM_OPERATION_MODE, M::GAS_PRESSURE, { 0x0008, 0xFFFF, 0, 0, 0 });
        row(M::DM, M::DM_RESTORE_LOWER_PRIORITIES, true, { 0x0040, 0, 0, 0, 0 });
        row(M::DM, M::DM_BUILDING_CONTROL_SYSTEM, true, { 0x0080, 0, 0, 0, 0 });
        row(M::DM, M::DM_NOTIFICATION_CONTACT_1_OPEN, true, { 0x0200, 0, 0, 0, 0 });
        row(M::DM, M::DM_NOTIFICATION_CONTACT_1_CLOSE, true, { 0x0400, 0, 0, 0, 0 });
        // Setting the item clears its bit here, since the bit stands for "not inverted" and is set
        // in a new module. A flip table shows the position of a bit, not its direction.
        row(M::DM, M::DM_NOTIFICATION_CONTACT_1_INVERTED, true, { 0x0800, 0, 0, 0, 0 });
        row(M::DM, M::DM_NOTIFICATION_CONTACT_2_OPEN, true, { 0x1000, 0, 0, 0, 0 });
        row(M::DM, M::DM_NOTIFICATION_CONTACT_2_CLOSE, true, { 0x2000, 0, 0, 0, 0 });
        row(M::DM, M::DM_NOTIFICATION_CONTACT_2_INVERTED, true, { 0x4000, 0, 0, 0, 0 });
        // Retriggering is on in a new DM, so the change has to be to false, and that sets 0x8000.
        row(M::DM, M::DM_RETRIGGERING, false, { 0x8000, 0, 0, 0, 0 });
        row(M::DM, M::DM_SHEV_RUNTIME, 255, { 0, 0, 0x00FF, 0, 0 });
        // 120 is 0x78 and goes into the high byte; the low byte belongs to the runtime tested one
        // row above.
        row(M::DM, M::DM_IGNORE_LOCK_INPUT_AFTER, 120, { 0, 0, 0x7800, 0, 0 });
        // Numbers that replace a whole word flip the bits in which old and new differ, hence the
        // XOR of the default 300 and the new 500.
        row(M::DM, M::DM_OFF_DELAY, 500, { 0, 0, 0, 300 ^ 500, 0 });
        // The mask goes from 0xFF to 0x7F, so a single bit, 0x0080, changes.
        row(M::DM, M::DM_ALLOWED_WIND_DIRECTION, 0x7F, { 0, 0, 0, 0, 0x0080 });
        // These items stay within the program and must not leak into the words. An item that gains
        // an encoding has to move from this list to a row of its own.
        for (int item :
            { M::DM_ON_DELAY, M::DM_TURN_DELAY, M::DM_DGB_DURATION, M::VENT_MODE_OPEN_BUTTON, M::VENT_MODE_CLOSE_BUTTON,
                M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE }) {
            row(M::DM, item, 1, none5);
        }

        // Intelligent drive module.
        const QVector<int> none6 { 0, 0, 0, 0, 0, 0 };
        row(M::IDM, M::DM_RESTORE_LOWER_PRIORITIES, true, { 0x0040, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_BUILDING_CONTROL_SYSTEM, true, { 0x0080, 0, 0, 0, 0, 0 });
        // This bit is used by the intelligent drive; the rows of the plain drive contain no
        // counterpart for 0x0100.
        row(M::IDM, M::IDM_USE_ANALOG_INPUT, true, { 0x0100, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_NOTIFICATION_CONTACT_1_OPEN, true, { 0x0200, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_NOTIFICATION_CONTACT_1_CLOSE, true, { 0x0400, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_NOTIFICATION_CONTACT_1_INVERTED, true, { 0x0800, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_NOTIFICATION_CONTACT_2_OPEN, true, { 0x1000, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_NOTIFICATION_CONTACT_2_CLOSE, true, { 0x2000, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_NOTIFICATION_CONTACT_2_INVERTED, true, { 0x4000, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_RETRIGGERING, false, { 0x8000, 0, 0, 0, 0, 0 });
        row(M::IDM, M::DM_IGNORE_LOCK_INPUT_AFTER, 1, { 0, 0, 0x0100, 0, 0, 0 });
        // 0xFE clears the lowest direction, and the flip has to appear in both direction words.
        row(M::IDM, M::DM_ALLOWED_WIND_DIRECTION, 0xFE, { 0, 0, 0, 0, 0x0001, 0x0001 });
        // In contrast to the plain drive, the operation mode belongs to the items without an
        // effect here.
        for (int item : { M::DM_OPERATION_MODE, M::IDM_LOWER, M::IDM_HIGHER, M::IDM_HYSTERESE,
                 M::IDM_USE_STROKE_EVALUATION, M::IDM_STROKE_ONE, M::IDM_STROKE_SIX,
                 M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, M::VENT_MODE_OPEN_BUTTON }) {
            row(M::IDM, item, 1, none6);
        }

        // Power module.
        row(M::PM, M::PM_AKKU_MONITORING, false, { 0x0001 });
        row(M::PM, M::PM_POWER_MONITORING, false, { 0x0002 });
        // The battery type and the failure settings are kept in the module but are not part of the
        // word, which holds the two monitoring bits only.
        for (int item :
            { M::PM_PME_COUNT, M::PM_POWER_FAILURE_BEHAVIOUR, M::PM_POWER_FAILURE_DELAY, M::PM_BATTERY_TYPE }) {
            row(M::PM, item, 2, { 0 });
        }
        row(M::PM, M::PM_BATTERY_FAILURE_BEHAVIOUR, M::CLOSE_WINDOWS, { 0 });

        // Sensor and control module.
        for (int type : { M::SM, M::CM }) {
            // Sensor and control module must encode alike, so both run through the same rows. The
            // bits do not follow a simple order of the lines: the close line is at 0x0800, apart
            // from the other three.
            row(type, M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, M::OFF, { 0x0001, 0, 0, 0, 0 });
            row(type, M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, M::OFF, { 0x0002, 0, 0, 0, 0 });
            row(type, M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::OFF, { 0x0004, 0, 0, 0, 0 });
            row(type, M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, M::OFF, { 0x0800, 0, 0, 0, 0 });
            row(type, M::R1_SWITCHING_BEHAVIOUR, M::COLLECTED, { 0x1000, 0, 0, 0, 0 });
            row(type, M::R1_TIMER_DURATION, 200, { 0, 0, 200, 0, 0 });
            // The signal behaviour has no bit, while the switching behaviour two rows above does.
            // The same holds for the relays of the other types.
            row(type, M::R1_SIGNAL_BEHAVIOUR, M::TIMED, none5);
            row(type, M::CM_ALARM_RESET, M::BGU_CLOSE_RESET, none5);
            for (int item : { M::CM_SD_LINE_RESET, M::CM_MAINTENANCE_ENABLED, M::CM_MAINTENANCE_CM_FLASHING_LED,
                     M::CM_BMZ_SIGNAL_LINE_1, M::CM_EMG_CLOSE_DEADMAN }) {
                row(type, item, 1, none5);
            }
        }

        // KNX module.
        row(M::IMK, M::R1_SWITCHING_BEHAVIOUR, M::COLLECTED, { 0x0001, 0, 0, 0, 0 });
        row(M::IMK, M::R2_SWITCHING_BEHAVIOUR, M::COLLECTED, { 0x0002, 0, 0, 0, 0 });
        row(M::IMK, M::R3_SWITCHING_BEHAVIOUR, M::COLLECTED, { 0x0004, 0, 0, 0, 0 });
        row(M::IMK, M::R1_TIMER_DURATION, 255, { 0, 0x00FF, 0, 0, 0 });
        // Filling the whole byte with 255 shows its exact borders: the flip covers 0xFF00 and does
        // not touch the low byte of timer 1.
        row(M::IMK, M::R2_TIMER_DURATION, 255, { 0, 0xFF00, 0, 0, 0 });
        row(M::IMK, M::R3_TIMER_DURATION, 255, { 0, 0, 0x00FF, 0, 0 });
        row(M::IMK, M::R1_SIGNAL_BEHAVIOUR, M::TIMED, none5);

        // Relay module.
        for (int relay = 0; relay < 6; ++relay) {
            QVector<int> flipped = none5;
            // Relay indices start at 0 here, so index 3 is relay 4 and flips 1 << 3, or 0x0008.
            flipped[0] = 1 << relay;
            // Adding the index to the first relay's item works only while the six items of each
            // kind have consecutive numbers. Inserting an item between them would make these rows
            // test the wrong one.
            row(M::RM6, M::R1_SWITCHING_BEHAVIOUR + relay, M::COLLECTED, flipped);
            flipped = none5;
            // Two timers per word, starting at the second word, even indices in the low byte.
            // Index 3 gives word 1 + 3 / 2 = 2 and, being odd, 0xFF00.
            flipped[1 + relay / 2] = relay % 2 == 0 ? 0x00FF : 0xFF00;
            row(M::RM6, M::R1_TIMER_DURATION + relay, 255, flipped);
            row(M::RM6, M::R1_SIGNAL_BEHAVIOUR + relay, M::TIMED, none5);
        }

        // Weather module (no event groups exist here).
        row(M::WM, M::WM_WIND_SENSOR, M::WM_WIND_DEACTIVATED, { 0x0007, 0, 0, 0, 0 });
        // The kind of wind sensor makes no difference to the words, only whether there is one; the
        // rain sensor behaves in the same way. The kind shows up in getConfigItemInDeviceUnits()
        // instead.
        row(M::WM, M::WM_WIND_SENSOR, M::WM_WIND_SENSOR_CLOSING_CONTACT, none5);
        row(M::WM, M::WM_RAIN_SENSOR, M::WM_RAIN_DEACTIVATED, { 0x0008, 0, 0, 0, 0 });
        row(M::WM, M::WM_RAIN_SENSOR, M::WM_RAIN_CLOSING_CONTACT, none5);
        row(M::WM, M::R1_SWITCHING_BEHAVIOUR, M::COLLECTED, { 0x0010, 0, 0, 0, 0 });
        // One item with three places: the timer must change the last three words together.
        row(M::WM, M::R1_TIMER_DURATION, 7, { 0, 0, 7, 7, 7 });
        // Thresholds and delays are not in these words. The thresholds have a conversion of their
        // own, tested in deviceUnits().
        for (int item : { M::WM_USE_WIND_DIRECTION_INDICATOR, M::WM_HIGH_THRESHOLD, M::WM_MIDDLE_THRESHOLD,
                 M::WM_LOWER_THRESHOLD, M::WM_SWITCH_ON_DELAY, M::WM_SWITCH_OFF_DELAY }) {
            row(M::WM, item, 1, none5);
        }
        row(M::WM, M::R1_SIGNAL_BEHAVIOUR, M::TIMED, none5);

        // Kantrix module.
        row(M::KXM, M::R1_TIMER_DURATION, 255, { 0, 0x00FF, 0, 0, 0 });
        row(M::KXM, M::R2_TIMER_DURATION, 255, { 0, 0xFF00, 0, 0, 0 });
        // The switching behaviour of relay 1 is in this list on purpose: for this type it is not
        // encoded, although the other modules with relays have a bit for it.
        for (int item :
            { M::KXM_EXPECTED_WINDOW_COUNT, M::KXM_POWER_MANAGEMENT, M::KXM_VENTILATION_SWITCHE_ONE_BEHAVIOR,
                M::KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_CLOSE, M::R1_SWITCHING_BEHAVIOUR }) {
            row(M::KXM, item, 1, none5);
        }
        row(M::KXM, M::R2_SIGNAL_BEHAVIOUR, M::TIMED, none5);
    }

    void singleItemChangesOnlyItsBits()
    {
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(QVector<int>, flipped);

        const auto module = make(type);
        // Read before the change from the same module, so the test depends on the difference alone
        // and not on the defaults, which goldenWords() covers.
        const QVector<int> before = module->encodeParameterWords();
        module->setConfigItem(static_cast<M::ConfigItems>(item), value, false);
        const QVector<int> after = module->encodeParameterWords();
        // Must hold before the loop below, which indexes both lists by the size of the first.
        QCOMPARE(after.size(), before.size());
        QVector<int> changed(before.size());
        for (int i = 0; i < before.size(); ++i) {
            // XOR keeps exactly the bits that differ. For a drive that starts at 0x4800, setting
            // contact 1 to inverted gives 0x4000 and therefore the flip 0x0800.
            changed[i] = before[i] ^ after[i];
            // Every word is a 16-bit value.
            QVERIFY2((after[i] & ~0xFFFF) == 0, qPrintable(hexWords(after)));
        }
        // Comparing all words catches a side effect in a neighbouring bit as well as a missing
        // flip.
        QVERIFY2(changed == flipped, qPrintable(hexWords(changed) + QStringLiteral(" != ") + hexWords(flipped)));
    }

    // Words read back from a unit: only the power module and the sensor/control module decode them.
    void decodeWords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ItemChanges>("before");
        QTest::addColumn<QVector<int>>("words");
        QTest::addColumn<ItemChanges>("expected");

        // A starting state in which no line is at plain SHOW_FAILURE or OFF, so any item written
        // by the decoder can be told from one it left alone. The close line has a value of its
        // own.
        const ItemChanges triggerShev { { M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV },
            { M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV },
            { M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV },
            { M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, M::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS } };

        // 2 has bit 0x0002 set and 0x0001 clear: the mains are not monitored, the battery is.
        QTest::newRow("PM mains unmonitored")
            << int(M::PM) << ItemChanges() << QVector<int> { 2 }
            << ItemChanges { { M::PM_AKKU_MONITORING, true }, { M::PM_POWER_MONITORING, false } };
        QTest::newRow("PM nothing monitored")
            << int(M::PM) << ItemChanges() << QVector<int> { 3 }
            << ItemChanges { { M::PM_AKKU_MONITORING, false }, { M::PM_POWER_MONITORING, false } };
        // All bits above the lowest two are set and must be ignored, while the two clear ones
        // switch both kinds of monitoring back on.
        QTest::newRow("PM everything monitored again")
            << int(M::PM) << ItemChanges { { M::PM_AKKU_MONITORING, false }, { M::PM_POWER_MONITORING, false } }
            << QVector<int> { 0xFFFC }
            << ItemChanges { { M::PM_AKKU_MONITORING, true }, { M::PM_POWER_MONITORING, true } };
        // An empty list means nothing was read, so the items stay as they are and are not treated
        // as a word of 0, which would switch battery monitoring on.
        QTest::newRow("PM no words") << int(M::PM) << ItemChanges { { M::PM_AKKU_MONITORING, false } } << QVector<int>()
                                     << ItemChanges { { M::PM_AKKU_MONITORING, false },
                                            { M::PM_POWER_MONITORING, true } };

        QTest::newRow("SM lines off and on")
            << int(M::SM) << ItemChanges() << QVector<int> { 0x0003, 7, 0, 60, 0xFFFF }
            << ItemChanges { { M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, M::OFF },
                   { M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, M::OFF },
                   { M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::SHOW_FAILURE },
                   { M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, M::SHOW_FAILURE } };
        // With a single word, a set bit still switches its line off, here 0x0800 the close line.
        // The clear bits of the other three lines do not change them.
        QTest::newRow("CM close line off only")
            << int(M::CM) << triggerShev << QVector<int> { 0x0800 }
            << ItemChanges { { M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV },
                   { M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV },
                   { M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV },
                   { M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, M::OFF } };
        // With a second word of 7 the three lines whose bits are clear fall back to SHOW_FAILURE.
        // The close line keeps its value: its clear bit does not overwrite it.
        QTest::newRow("CM show-failure words")
            << int(M::CM) << triggerShev << QVector<int> { 0x0000, 7 }
            << ItemChanges { { M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, M::SHOW_FAILURE },
                   { M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, M::SHOW_FAILURE },
                   { M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::SHOW_FAILURE },
                   { M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, M::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS } };
        QTest::newRow("SM no words") << int(M::SM) << triggerShev << QVector<int>() << triggerShev;
        QTest::newRow("SM one word skips show-failure")
            << int(M::SM) << triggerShev << QVector<int> { 0x0004 }
            << ItemChanges { { M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV },
                   { M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, M::SHOW_FAILURE_AND_TRIGGER_SHEV },
                   { M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::OFF } };

        // Types that do not decode keep their items.
        QTest::newRow("DM ignores words") << int(M::DM) << ItemChanges() << QVector<int> { 0xFFFF, 1, 0x0505, 7, 0 }
                                          << ItemChanges { { M::DM_RETRIGGERING, true }, { M::DM_OFF_DELAY, 300 },
                                                 { M::DM_SHEV_RUNTIME, 0 }, { M::DM_VENT_RUNTIME, 0 } };
        // The words would collect all six relays and set timers of 5 if they were decoded, but the
        // items keep the values of a new module.
        QTest::newRow("RM6 ignores words")
            << int(M::RM6) << ItemChanges() << QVector<int> { 0x3F, 0x0505 }
            << ItemChanges { { M::R1_SWITCHING_BEHAVIOUR, M::LAST_WINS }, { M::R1_TIMER_DURATION, 0 } };
        QTest::newRow("WM ignores words")
            << int(M::WM) << ItemChanges() << QVector<int> { 0, 0, 9, 9, 9 }
            << ItemChanges { { M::WM_WIND_SENSOR, M::WM_WIND_TEVARIN_SENSOR }, { M::R1_TIMER_DURATION, 0 } };
    }

    void decodeWords()
    {
        QFETCH(int, type);
        QFETCH(ItemChanges, before);
        QFETCH(QVector<int>, words);
        QFETCH(ItemChanges, expected);

        const auto module = make(type);
        // Applied before the words, so a row can show which earlier values decoding replaces and
        // which it leaves.
        apply(*module, before);
        module->applyParameterWords(words);
        // Only the items listed in the row are checked; others may change unnoticed, so a row has
        // to name each item it wants to protect.
        for (const auto& item : expected) {
            const QVariant value = module->getConfigItem(static_cast<M::ConfigItems>(item.first));
            QVERIFY2(
                value == item.second, qPrintable(QStringLiteral("item %1: %2").arg(item.first).arg(value.toString())));
        }
    }

    // The words a sensor module writes read back to the same surveillance choice, item by item.
    void sensorModuleWordsReadBack()
    {
        // Three lines only, in the order of their bits 0x0001, 0x0002 and 0x0004. The close line
        // is left out because decoding never sets it back to showing failures.
        const int items[] = { M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE,
            M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE };
        for (int mask = 0; mask < 8; ++mask) {
            const auto written = make(M::CM);
            for (int i = 0; i < 3; ++i) {
                written->setConfigItem(
                    static_cast<M::ConfigItems>(items[i]), (mask & (1 << i)) ? M::OFF : M::SHOW_FAILURE, false);
            }
            // A new module as reader, so the choices marked OFF can have come only from the words.
            const auto read = make(M::CM);
            read->applyParameterWords(written->encodeParameterWords());
            for (int item : items) {
                QCOMPARE(read->getConfigItem(static_cast<M::ConfigItems>(item)),
                    written->getConfigItem(static_cast<M::ConfigItems>(item)));
            }
            QCOMPARE(read->encodeParameterWords(), written->encodeParameterWords());
        }
    }

    void deviceUnits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ItemChanges>("changes");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("expected");

        // On and turn delays are converted from seconds into hundredths: the default 0.5 becomes
        // 50.0 and remains a floating-point number. The off delay in the next row is passed on as
        // the stored integer 300.
        QTest::newRow("DM turn delay") << int(M::DM) << ItemChanges() << int(M::DM_TURN_DELAY) << QVariant(50.0);
        QTest::newRow("DM off delay") << int(M::DM) << ItemChanges() << int(M::DM_OFF_DELAY) << QVariant(300);
        QTest::newRow("DM on delay 2.3 s")
            << int(M::DM) << ItemChanges { { M::DM_ON_DELAY, 2.3 } } << int(M::DM_ON_DELAY) << QVariant(230.0);
        // 0.29 * 100 is slightly below 29 in binary floating point, so cutting off the fraction
        // would give 28. The conversion has to round; 2.3 above and 1.15 below are chosen for the
        // same effect.
        QTest::newRow("DM on delay 0.29 s")
            << int(M::DM) << ItemChanges { { M::DM_ON_DELAY, 0.29 } } << int(M::DM_ON_DELAY) << QVariant(29.0);
        QTest::newRow("ACVM turn delay 1.15 s")
            << int(M::ACVM) << ItemChanges { { M::DM_TURN_DELAY, 1.15 } } << int(M::DM_TURN_DELAY) << QVariant(115.0);
        QTest::newRow("IDM hysteresis") << int(M::IDM) << ItemChanges() << int(M::IDM_HYSTERESE) << QVariant(300);
        // The voltage thresholds are converted to thousandths and returned as integers, so 4.1 in
        // the row below gives 4100 and the default upper threshold gives 10000.
        QTest::newRow("IDM upper threshold") << int(M::IDM) << ItemChanges() << int(M::IDM_HIGHER) << QVariant(10000);
        QTest::newRow("IDM lower threshold") << int(M::IDM) << ItemChanges() << int(M::IDM_LOWER) << QVariant(0);
        QTest::newRow("IDM lower threshold 4.1 V")
            << int(M::IDM) << ItemChanges { { M::IDM_LOWER, 4.1 } } << int(M::IDM_LOWER) << QVariant(4100);
        QTest::newRow("IDM lock time as stored") << int(M::IDM) << ItemChanges { { M::DM_IGNORE_LOCK_INPUT_AFTER, 9 } }
                                                 << int(M::DM_IGNORE_LOCK_INPUT_AFTER) << QVariant(9);
        // The wind item becomes a small code: 3 for the default sensor, 1 for a closing contact
        // and 0 when switched off.
        QTest::newRow("WM wind sensor") << int(M::WM) << ItemChanges() << int(M::WM_WIND_SENSOR) << QVariant(3);
        QTest::newRow("WM wind contact") << int(M::WM)
                                         << ItemChanges { { M::WM_WIND_SENSOR, M::WM_WIND_SENSOR_CLOSING_CONTACT } }
                                         << int(M::WM_WIND_SENSOR) << QVariant(1);
        QTest::newRow("WM wind off") << int(M::WM) << ItemChanges { { M::WM_WIND_SENSOR, M::WM_WIND_DEACTIVATED } }
                                     << int(M::WM_WIND_SENSOR) << QVariant(0);
        // 129 given as a floating-point number leads to the same code as the default sensor, so
        // the choice must be made by value and not by the type of the stored variant.
        QTest::newRow("WM wind as a double")
            << int(M::WM) << ItemChanges { { M::WM_WIND_SENSOR, 129.0 } } << int(M::WM_WIND_SENSOR) << QVariant(3);
        // Rain uses codes of its own, with 2 and not 3 for the default sensor, so the two
        // conversions cannot share one table.
        QTest::newRow("WM rain sensor") << int(M::WM) << ItemChanges() << int(M::WM_RAIN_SENSOR) << QVariant(2);
        QTest::newRow("WM rain contact") << int(M::WM)
                                         << ItemChanges { { M::WM_RAIN_SENSOR, M::WM_RAIN_CLOSING_CONTACT } }
                                         << int(M::WM_RAIN_SENSOR) << QVariant(1);
        QTest::newRow("WM rain off") << int(M::WM) << ItemChanges { { M::WM_RAIN_SENSOR, M::WM_RAIN_DEACTIVATED } }
                                     << int(M::WM_RAIN_SENSOR) << QVariant(0);
        // The boolean item must come out as the integer 0 or 1, which the type comparison in
        // deviceUnits() enforces.
        QTest::newRow("WM direction indicator")
            << int(M::WM) << ItemChanges() << int(M::WM_USE_WIND_DIRECTION_INDICATOR) << QVariant(0);
        QTest::newRow("WM direction indicator on")
            << int(M::WM) << ItemChanges { { M::WM_USE_WIND_DIRECTION_INDICATOR, true } }
            << int(M::WM_USE_WIND_DIRECTION_INDICATOR) << QVariant(1);
        // Wind thresholds are converted to tenths and stay floating-point numbers; 2.5 becomes
        // 25.0 further down.
        QTest::newRow("WM high") << int(M::WM) << ItemChanges() << int(M::WM_HIGH_THRESHOLD) << QVariant(80.0);
        QTest::newRow("WM middle") << int(M::WM) << ItemChanges() << int(M::WM_MIDDLE_THRESHOLD) << QVariant(60.0);
        QTest::newRow("WM lower") << int(M::WM) << ItemChanges() << int(M::WM_LOWER_THRESHOLD) << QVariant(20.0);
        // This item is derived from the lower threshold, one step below it: 20.0 - 1 gives 19.0 by
        // default, and a lower threshold of 2.5 gives 25.0 - 1 = 24.0 in the next row.
        QTest::newRow("WM threshold") << int(M::WM) << ItemChanges() << int(M::WM_THRESHOLD) << QVariant(19.0);
        QTest::newRow("WM threshold from 2.5")
            << int(M::WM) << ItemChanges { { M::WM_LOWER_THRESHOLD, 2.5 } } << int(M::WM_THRESHOLD) << QVariant(24.0);
        QTest::newRow("WM lower 2.5") << int(M::WM) << ItemChanges { { M::WM_LOWER_THRESHOLD, 2.5 } }
                                      << int(M::WM_LOWER_THRESHOLD) << QVariant(25.0);
        QTest::newRow("WM lower 2.3") << int(M::WM) << ItemChanges { { M::WM_LOWER_THRESHOLD, 2.3 } }
                                      << int(M::WM_LOWER_THRESHOLD) << QVariant(23.0);
        QTest::newRow("WM off delay as stored")
            << int(M::WM) << ItemChanges() << int(M::WM_SWITCH_OFF_DELAY) << QVariant(1200);
        QTest::newRow("SM keeps items") << int(M::SM) << ItemChanges() << int(M::CM_ALARM_RESET) << QVariant(2);
        QTest::newRow("KXM keeps items") << int(M::KXM) << ItemChanges() << int(M::KXM_POWER_MANAGEMENT) << QVariant(3);
        // An item the module does not have is answered with the integer 0 and not with an invalid
        // variant, so callers cannot tell an absent item from a stored 0.
        QTest::newRow("RM6 absent item") << int(M::RM6) << ItemChanges() << int(M::DM_TURN_DELAY) << QVariant(0);
    }

    void deviceUnits()
    {
        QFETCH(int, type);
        QFETCH(ItemChanges, changes);
        QFETCH(int, item);
        QFETCH(QVariant, expected);

        const auto module = make(type);
        apply(*module, changes);
        const QVariant value = module->getConfigItemInDeviceUnits(static_cast<M::ConfigItems>(item));
        // Checked separately because variants holding the integer 300 and the floating-point 300.0
        // compare as equal. Without this line a conversion that returns the wrong type would pass.
        QCOMPARE(value.userType(), expected.userType());
        QCOMPARE(value, expected);
    }
};

// Runs the cases without a GUI. The moc output must be included after the class, because its
// Q_OBJECT macro stands in this source file and not in a header.
QTEST_GUILESS_MAIN(TestModuleParameterWords)
#include "tst_ModuleParameterWords.moc"
