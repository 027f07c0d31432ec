/*
 * Checks that a configuration item takes only values of its own kind and range, on both ways into
 * a module: setConfigItem for a single change and deserialize for a stored document. Each test
 * makes a module, offers it a value and compares what it then holds, and in places also its
 * parameter words or its serialized form, with the state before. A refusal must be logged, so the
 * expected warning is announced before the call that causes it. The data functions pair limits
 * with values just past them and with values of a wrong kind. One battery pack catalogue lives for
 * the whole run.
 */
#include "ModuleTestSupport.h"

#include "model/modules/BatteryPacks.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

using M = StandardModuleModel;

namespace {

// A value as a unit's document gives it: parsed from JSON, numbers as doubles.
QVariant json(const char* value)
{
    // The value is wrapped in an object so that bare values such as null or 12345 make a complete
    // document. The argument is JSON source, so a text needs its own quotes inside the C++ string.
    return QJsonDocument::fromJson(QByteArray("{\"v\":") + value + "}").toVariant().toMap().value("v");
}

} // namespace

// A value outside its item's range is refused by the module: the item keeps its value, so the parameter words
// never carry a value clamped to the nearest limit that nobody entered.
class TestConfigItemRange : public QObject
{
    Q_OBJECT

private:
    // Constructing the catalogue also makes it BatteryPacks::instance(), so a live one is there
    // while the modules are made and read.
    QScopedPointer<BatteryPacks> packs;

private slots:
    void initTestCase() { packs.reset(new BatteryPacks(nullptr)); }
    void cleanupTestCase()
    {
        // The catalogue goes first and the static pointer is cleared after it, so the pointer
        // cannot be left naming a destroyed object.
        packs.reset();
        BatteryPacks::setInstance(nullptr);
    }

    void valuesOutsideTheirRangeAreRefused_data()
    {
        QTest::addColumn<int>("type");
        // Changes applied to the fresh module before the value is tried, for limits that depend on
        // another item.
        QTest::addColumn<ItemChanges>("before");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");

        const ItemChanges none;
        // Fixed ranges of the module Parts, each limit and one past it.
        QTest::newRow("shev runtime 255") << int(M::DM) << none << int(M::DM_SHEV_RUNTIME) << QVariant(255) << true;
        // With 255 taken, 256 and -1 show that neither end is clamped: a clamp would store 255 or
        // 0 instead of refusing.
        QTest::newRow("shev runtime 256") << int(M::DM) << none << int(M::DM_SHEV_RUNTIME) << QVariant(256) << false;
        QTest::newRow("shev runtime -1") << int(M::DM) << none << int(M::DM_SHEV_RUNTIME) << QVariant(-1) << false;
        QTest::newRow("off delay 500") << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant(500) << true;
        QTest::newRow("off delay 501") << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant(501) << false;
        // Some delays take fractions, so the comparison must not round: 2.6 cut to a whole number
        // would be 2 and pass the limit of 2.5.
        QTest::newRow("on delay 2.5") << int(M::DMX) << none << int(M::DM_ON_DELAY) << QVariant(2.5) << true;
        QTest::newRow("on delay 2.6") << int(M::DMX) << none << int(M::DM_ON_DELAY) << QVariant(2.6) << false;
        QTest::newRow("turn delay 2.1") << int(M::ACVM) << none << int(M::DM_TURN_DELAY) << QVariant(2.1) << false;
        QTest::newRow("gas pulse 100") << int(M::ACDM) << none << int(M::DM_DGB_DURATION) << QVariant(100) << false;
        QTest::newRow("lock input 121") << int(M::IDM) << none << int(M::DM_IGNORE_LOCK_INPUT_AFTER) << QVariant(121)
                                        << false;
        QTest::newRow("wind directions 256")
            << int(M::DM) << none << int(M::DM_ALLOWED_WIND_DIRECTION) << QVariant(256) << false;
        QTest::newRow("operation mode 3") << int(M::DM) << none << int(M::DM_OPERATION_MODE) << QVariant(3) << false;
        // The allowed modes are not one unbroken run: 3 is refused although the larger 99 is
        // taken, so a plain minimum and maximum would not do for this item.
        QTest::newRow("operation mode knx") << int(M::DM) << none << int(M::DM_OPERATION_MODE) << QVariant(99) << true;
        QTest::newRow("blocking mode 2") << int(M::DM) << none << int(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE)
                                         << QVariant(2) << false;
        QTest::newRow("vent mode 0") << int(M::SM) << none << int(M::VENT_MODE_OPEN_BUTTON) << QVariant(0) << false;
        QTest::newRow("vent mode with stop")
            << int(M::IDM) << none << int(M::VENT_MODE_CLOSE_BUTTON) << QVariant(2) << true;
        QTest::newRow("lower threshold 5.1 V") << int(M::IDM) << none << int(M::IDM_LOWER) << QVariant(5.1) << false;
        QTest::newRow("hysteresis 10 V") << int(M::IDM) << none << int(M::IDM_HYSTERESE) << QVariant(10.0) << true;
        // The lower limit of a stroke is -1, not 0, so a general rule against negative numbers
        // would refuse a valid value.
        QTest::newRow("stroke -1") << int(M::IDM) << none << int(M::IDM_STROKE_TWO) << QVariant(-1) << true;
        QTest::newRow("stroke -2") << int(M::IDM) << none << int(M::IDM_STROKE_TWO) << QVariant(-2) << false;
        QTest::newRow("stroke 101") << int(M::IDM) << none << int(M::IDM_STROKE_SIX) << QVariant(101) << false;
        QTest::newRow("pme count 3") << int(M::PM) << none << int(M::PM_PME_COUNT) << QVariant(3) << false;
        QTest::newRow("power failure delay 101")
            << int(M::PM) << none << int(M::PM_POWER_FAILURE_DELAY) << QVariant(101) << false;
        QTest::newRow("battery failure 8")
            << int(M::PM) << none << int(M::PM_BATTERY_FAILURE_BEHAVIOUR) << QVariant(8) << false;
        QTest::newRow("blackout 6") << int(M::PM) << none << int(M::PM_POWER_FAILURE_BEHAVIOUR) << QVariant(6) << false;
        QTest::newRow("surveillance 6 on line 1")
            << int(M::CM) << none << int(M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE) << QVariant(6) << false;
        QTest::newRow("surveillance 6 on emergency close")
            << int(M::CM) << none << int(M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE) << QVariant(6) << true;
        // Being a named enum value is not enough: this one on its own is refused for the alarm
        // reset.
        QTest::newRow("alarm reset by front button only")
            << int(M::CM) << none << int(M::CM_ALARM_RESET) << QVariant(int(M::FRONT_BTN_DOES_RESET)) << false;
        QTest::newRow("relay timer 256") << int(M::RM6) << none << int(M::R4_TIMER_DURATION) << QVariant(256) << false;
        QTest::newRow("relay switching 3")
            << int(M::IMK) << none << int(M::R2_SWITCHING_BEHAVIOUR) << QVariant(3) << false;
        QTest::newRow("relay signal 1") << int(M::WM) << none << int(M::R1_SIGNAL_BEHAVIOUR) << QVariant(1) << false;
        // The two wind thresholds have different upper limits: 20.0 is taken as the high one and
        // refused as the middle one.
        QTest::newRow("high wind 20.0") << int(M::WM) << none << int(M::WM_HIGH_THRESHOLD) << QVariant(20.0) << true;
        QTest::newRow("middle wind 20.0")
            << int(M::WM) << none << int(M::WM_MIDDLE_THRESHOLD) << QVariant(20.0) << false;
        QTest::newRow("switch-off delay 5001")
            << int(M::WM) << none << int(M::WM_SWITCH_OFF_DELAY) << QVariant(5001) << false;
        QTest::newRow("wind sensor 131") << int(M::WM) << none << int(M::WM_WIND_SENSOR) << QVariant(131) << false;
        QTest::newRow("can address 30") << int(M::MM) << none << int(M::MM_CAN_ADDRESS) << QVariant(30) << true;
        QTest::newRow("can address 31") << int(M::MM) << none << int(M::MM_CAN_ADDRESS) << QVariant(31) << false;
        // In a signed byte 200 would turn into -56, so the range has to be checked on the number
        // as given, before any narrowing.
        QTest::newRow("can address 200") << int(M::MM) << none << int(M::MM_CAN_ADDRESS) << QVariant(200) << false;
        QTest::newRow("can address -1") << int(M::MM) << none << int(M::MM_CAN_ADDRESS) << QVariant(-1) << false;
        // A flag is not read by the rule that any nonzero number is true; 2 is refused.
        QTest::newRow("flag 2") << int(M::DM) << none << int(M::DM_RETRIGGERING) << QVariant(2) << false;
        // A number written as text is taken here, while deserialize refuses the same text for the
        // same item. The two ways in differ on purpose of these rows, so a shared check must keep
        // that difference.
        QTest::newRow("number as text") << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant("120") << true;
        QTest::newRow("not a number") << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant("lang") << false;
        // Values of no item's kind: a name is a text; no item takes null, a list or a map.
        QTest::newRow("name a text") << int(M::MM) << none << int(M::NAME) << QVariant("Stair") << true;
        // This QVariant is valid and holds a null pointer, which is also what a JSON null becomes.
        // A check of isValid() alone would let it through.
        QTest::newRow("name null") << int(M::MM) << none << int(M::NAME) << QVariant::fromValue(nullptr) << false;
        QTest::newRow("name a number") << int(M::MM) << none << int(M::NAME) << QVariant(12345) << false;
        QTest::newRow("name a list") << int(M::DM) << none << int(M::NAME) << QVariant(QVariantList { "a", "b" })
                                     << false;
        QTest::newRow("switch-off time null")
            << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant::fromValue(nullptr) << false;
        QTest::newRow("switch-off time a map")
            << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant(QVariantMap { { "x", 1 } }) << false;
        // 65535 is the largest number that fits in 16 bits; 65536 would wrap to 0 there.
        QTest::newRow("charger 65535") << int(M::PM) << none << int(M::PM_CHARGER_CONSTANTSTROM_1) << QVariant(65535)
                                       << true;
        QTest::newRow("charger 65536") << int(M::PM) << none << int(M::PM_CHARGER_CONSTANTSTROM_1) << QVariant(65536)
                                       << false;
        // The number lies within the range but has a fraction, and this item takes whole numbers
        // only.
        QTest::newRow("charge phase 220.5")
            << int(M::PM) << none << int(M::PM_DURATION_CHARGE_PHASE) << QVariant(220.5) << false;

        // Limits that follow from the module's other items.
        QTest::newRow("vent runtime above the switch-off time")
            << int(M::DM) << ItemChanges { { M::DM_OFF_DELAY, 100 } } << int(M::DM_VENT_RUNTIME) << QVariant(101)
            << false;
        // The limit includes equality: with a switch-off time of 100, a runtime of 100 is taken,
        // while the vent runtime of 101 in the row before is refused.
        QTest::newRow("shev runtime at the switch-off time") << int(M::DM) << ItemChanges { { M::DM_OFF_DELAY, 100 } }
                                                             << int(M::DM_SHEV_RUNTIME) << QVariant(100) << true;
        // The same rule seen from the other item: 150 is a valid switch-off time by itself, but
        // the vent runtime already stands at 200. Changing both therefore depends on the order of
        // the calls.
        QTest::newRow("switch-off time below the vent runtime")
            << int(M::DM) << ItemChanges { { M::DM_VENT_RUNTIME, 200 } } << int(M::DM_OFF_DELAY) << QVariant(150)
            << false;
        // A signal behaviour of 3 on relay 3 rules out a duration of 0 for that relay.
        QTest::newRow("timed relay for 0 s") << int(M::RM6) << ItemChanges { { M::R3_SIGNAL_BEHAVIOUR, 3 } }
                                             << int(M::R3_TIMER_DURATION) << QVariant(0) << false;
        // Here behaviour 3 is set on relay 2 while the duration belongs to relay 3, whose own
        // behaviour is untouched, so 0 is taken. The limit must look at the same relay.
        QTest::newRow("permanent relay for 0 s") << int(M::RM6) << ItemChanges { { M::R2_SIGNAL_BEHAVIOUR, 3 } }
                                                 << int(M::R3_TIMER_DURATION) << QVariant(0) << true;
    }

    void valuesOutsideTheirRangeAreRefused()
    {
        QFETCH(int, type);
        QFETCH(ItemChanges, before);
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);

        const auto module = ModuleTestSupport::make(type);
        ModuleTestSupport::apply(*module, before);
        const auto configItem = static_cast<M::ConfigItems>(item);
        const QVariant old = module->getConfigItem(configItem);
        // Both snapshots are taken after the preparing changes, so any difference later comes from
        // the tried value alone.
        const QVector<int> oldWords = module->encodeParameterWords();
        if (!accepted) {
            // Qt Test fails the row if an announced message does not arrive, so this also proves
            // that the refusal is logged. The text must match exactly, including the item's
            // number.
            QTest::ignoreMessage(QtWarningMsg,
                qPrintable(QStringLiteral("Configuration item %1 refused: value outside its range").arg(item)));
        }
        module->setConfigItem(configItem, value, true);
        if (accepted) {
            QCOMPARE(module->getConfigItem(configItem), value);
        } else {
            QCOMPARE(module->getConfigItem(configItem), old);
            // Comparing all words, not just the item's own, also catches a refused value that
            // changed some other item on the way.
            QCOMPARE(module->encodeParameterWords(), oldWords);
        }
    }

    // A refused operation mode resets nothing: the clamp and gas-pressure resets follow only a mode that is taken.
    void refusedModeHasNoEffects()
    {
        const auto module = ModuleTestSupport::make(M::DM);
        // A value is set first so that a reset set off by the refused mode would show up as
        // something other than 120.
        module->setConfigItem(M::DM_OFF_DELAY, 120, true);
        // 62 is the numeric value of DM_OPERATION_MODE. The message carries the number, so
        // renumbering the enum changes this text and the others like it.
        QTest::ignoreMessage(QtWarningMsg, "Configuration item 62 refused: value outside its range");
        module->setConfigItem(M::DM_OPERATION_MODE, 5, true);
        QCOMPARE(module->getConfigItem(M::DM_OFF_DELAY).toInt(), 120);
        QCOMPARE(module->getConfigItem(M::DM_OPERATION_MODE).toInt(), 0);

        const auto idm = ModuleTestSupport::make(M::IDM);
        // The sensor count is taken before the refused stroke of 150, since a stroke that is not
        // taken must leave the module's sensor list alone as well.
        const int sensors = idm->getSensors().size();
        QTest::ignoreMessage(QtWarningMsg, "Configuration item 89 refused: value outside its range");
        idm->setConfigItem(M::IDM_STROKE_TWO, 150, true);
        QCOMPARE(idm->getSensors().size(), sensors);
    }

    // A stored document with a value outside its range keeps the module's value for that item and reads the rest.
    void storedValueOutsideItsRangeIsNotRead()
    {
        const auto stored = ModuleTestSupport::make(M::DM);
        // The switch-off time of 400 is above the 300 stored below, so only the fixed limit of 255
        // can refuse the runtime. It also shows that a valid item in the same map is still read.
        stored->setConfigItem(M::DM_OFF_DELAY, 400, true);
        QVariantMap map = stored->serialize();
        // toHash() returns a copy, so the changed hash has to be put back into the map to take
        // effect.
        QVariantHash specific = map.value("specVal").toHash();
        specific.insert(QString::number(M::DM_SHEV_RUNTIME), 300);
        map.insert("specVal", specific);

        const auto module = ModuleTestSupport::make(M::DM);
        // The warning names the item by number and enum name, then the module and the unit, the
        // stored value and the value the item keeps.
        QTest::ignoreMessage(QtWarningMsg,
            "Stored configuration item 52 (DM_SHEV_RUNTIME) of module 3 (DM) of unit 1 is outside its range: 300; it "
            "keeps 0");
        module->deserialize(map);
        QCOMPARE(module->getConfigItem(M::DM_SHEV_RUNTIME).toInt(), 0);
        QCOMPARE(module->getConfigItem(M::DM_OFF_DELAY).toInt(), 400);
        QCOMPARE(module->encodeParameterWords().value(2), 0);
    }

    // A stored value of a kind its item does not take keeps the item's default, with a line naming the unit, the
    // module and the item: kept, it would be written back as it stands, refused by the saved file's own reader
    // (null) or reach the unit zeroed, wrapped or rounded (a power module's charger value "abc" as 0, 1e12 as 4096,
    // 220.5 as 221).
    void storedValueOfAnotherKindKeepsTheDefault_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("moduleId");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("stored");
        // What the item holds after the read; invalid: its default.
        QTest::addColumn<QVariant>("read");
        // The log line's reason for a value not read.
        QTest::addColumn<QString>("problem");

        // An invalid QVariant marks the rows in which the item must hold its default after the
        // read.
        const QVariant kept;
        // The three reasons are told apart: a wrong type or an unwanted fraction, a number past
        // the limits, and a text of the right kind that cannot be converted.
        const QString kind = "is of a kind the item does not take";
        const QString range = "is outside its range";
        const QString unreadable = "cannot be read as the item's value";
        // Fills the first three columns and hands back the row, so each call below streams the
        // other three: stored, read and problem. The return type is spelled out because a deduced
        // one would drop the reference, and QTestData cannot be copied.
        const auto row = [](const char* name, int type, int moduleId, int item) -> QTestData& {
            return QTest::newRow(name) << type << moduleId << item;
        };
        row("unit name null", M::MM, 66, M::NAME) << json("null") << kept << kind;
        row("unit name a number", M::MM, 66, M::NAME) << json("12345") << kept << kind;
        row("unit name a list", M::MM, 66, M::NAME) << json(R"(["a","b"])") << kept << kind;
        row("unit name a map", M::MM, 66, M::NAME) << json(R"({"x":1})") << kept << kind;
        row("unit name a text", M::MM, 66, M::NAME) << json(R"("Stair")") << QVariant("Stair") << QString();
        row("module name null", M::DM, 3, M::NAME) << json("null") << kept << kind;
        row("firmware version a number", M::DM, 3, M::FIRMWARE_VERSION) << json("2") << kept << kind;
        row("charger a text", M::PM, 65, M::PM_CHARGER_CONSTANTSTROM_1) << json(R"("abc")") << kept << kind;
        row("charger a list", M::PM, 65, M::PM_CHARGER_CONSTANTSTROM_1) << json("[1]") << kept << kind;
        // A very large whole number is of the right kind and fails on the range, while 220.5 fails
        // on the kind although it lies between the limits.
        row("charger 1e12", M::PM, 65, M::PM_CHARGER_CONSTANTSTROM_1) << json("1e12") << kept << range;
        row("charger 220.5", M::PM, 65, M::PM_CHARGER_CONSTANTSTROM_1) << json("220.5") << kept << kind;
        row("charger 65536", M::PM, 65, M::PM_CHARGER_CONSTANTSTROM_2) << json("65536") << kept << range;
        row("charger -1", M::PM, 65, M::PM_CHARGER_CONSTANTSTROM_2) << json("-1") << kept << range;
        row("charger 1800", M::PM, 65, M::PM_CHARGER_CONSTANTSTROM_1) << json("1800") << QVariant(1800) << QString();
        // An int given directly, as serialize hands it over without a trip through JSON text, must
        // be read just like a parsed number.
        row("charger as saved", M::PM, 65, M::PM_CHARGER_CONSTANTSTROM_1)
            << QVariant(600) << QVariant(600) << QString();
        row("charge phase null", M::PM, 65, M::PM_DURATION_CHARGE_PHASE) << json("null") << kept << kind;
        row("charge phase true", M::PM, 65, M::PM_DURATION_CHARGE_PHASE) << json("true") << kept << kind;
        // Unlike setConfigItem, the reader does not convert text to a number, even when the text
        // is a clean one such as 120.
        row("switch-off time as text", M::DM, 3, M::DM_OFF_DELAY) << json(R"("120")") << kept << kind;
        row("vent runtime 5.5", M::DM, 3, M::DM_VENT_RUNTIME) << json("5.5") << kept << kind;
        // A parsed number without a fraction counts as whole, so 20.0 is read and held as the int
        // 20.
        row("vent runtime 20.0", M::DM, 3, M::DM_VENT_RUNTIME) << json("20.0") << QVariant(20) << QString();
        row("turn delay 1.5", M::DM, 3, M::DM_TURN_DELAY) << json("1.5") << QVariant(1.5) << QString();
        row("turn delay as text", M::DM, 3, M::DM_TURN_DELAY) << json(R"("1.5")") << kept << kind;
        row("retriggering null", M::DM, 3, M::DM_RETRIGGERING) << json("null") << kept << kind;
        row("retriggering as text", M::DM, 3, M::DM_RETRIGGERING) << json(R"("false")") << kept << kind;
        // For a flag 0 is read as false and held as a bool, not as a number. 2 is a number too, so
        // it fails on the range and not on the kind.
        row("retriggering 0", M::DM, 3, M::DM_RETRIGGERING) << json("0") << QVariant(false) << QString();
        row("retriggering 2", M::DM, 3, M::DM_RETRIGGERING) << json("2") << kept << range;
        row("maintenance date a number", M::CM, 3, M::CM_MAINTENANCE_DATE_TIME) << json("5") << kept << kind;
        // A text is the right kind for a date, so this one gets as far as the conversion and fails
        // there, with a reason of its own.
        row("maintenance date no date", M::CM, 3, M::CM_MAINTENANCE_DATE_TIME) << json(R"("x")") << kept << unreadable;
        row("expected windows 2.5", M::KXM, 3, M::KXM_EXPECTED_WINDOW_COUNT) << json("2.5") << kept << kind;
        // 1e10 does not fit in a 32-bit int, so the range must be judged before the number is
        // converted to one.
        row("expected windows 1e10", M::KXM, 3, M::KXM_EXPECTED_WINDOW_COUNT) << json("1e10") << kept << range;
        row("expected windows 7", M::KXM, 3, M::KXM_EXPECTED_WINDOW_COUNT) << json("7") << QVariant(7) << QString();
        row("switch self-sustains a text", M::KXM, 3, M::KXM_SWITCH_TWO_SELFSUSTAIN_DEADMAN_OPEN)
            << json(R"("x")") << kept << kind;
        row("can address a text", M::MM, 66, M::MM_CAN_ADDRESS) << json(R"("1")") << kept << kind;
    }

    void storedValueOfAnotherKindKeepsTheDefault()
    {
        QFETCH(int, type);
        QFETCH(int, moduleId);
        QFETCH(int, item);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        QFETCH(QString, problem);

        const auto configItem = static_cast<M::ConfigItems>(item);
        const auto fresh = ModuleTestSupport::make(type, char(moduleId), 1);
        QVariantMap map = fresh->serialize();
        // Without a stored pack the power module's charger values are read as they stand.
        map.remove("batType");
        // Items up to HARDWARE_REVISION, the name and firmware version among them, are stored
        // under comVal and the later ones under specVal. A value put into the wrong hash would not
        // exercise the intended item.
        const QString hashKey = item <= M::HARDWARE_REVISION ? "comVal" : "specVal";
        QVariantHash items = map.value(hashKey).toHash();
        items.insert(QString::number(item), stored);
        map.insert(hashKey, items);

        const auto module = ModuleTestSupport::make(type, char(moduleId), 1);
        // Taken from a new module with the same type and ids, so this is the default that a
        // refused value must leave in place.
        const QVariant before = module->getConfigItem(configItem);
        if (!problem.isEmpty()) {
            const char* key = QMetaEnum::fromType<M::ConfigItems>().valueToKey(item);
            // The pattern fixes the item, module, unit and reason but leaves the stored and the
            // kept value open, since their text varies from row to row. Escaping the reason makes
            // it match literally.
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("^Stored configuration item %1 \\(%2\\) of module %3 \\(%4\\) of "
                                                  "unit 1 %5: .*; it keeps .*$")
                                       .arg(item)
                                       .arg(QLatin1String(key), QString::number(moduleId),
                                           ModuleTestSupport::typeName(type), QRegularExpression::escape(problem))));
        }
        module->deserialize(map);
        const QVariant held = module->getConfigItem(configItem);
        QCOMPARE(held, read.isValid() ? read : before);
        // Equality alone is too weak here, because a QVariant holding 20.0 equals one holding 20.
        // The type check makes sure the item keeps its own type after a read.
        QCOMPARE(held.userType(), (read.isValid() ? read : before).userType());
        // What a write sends the power module is the value held: never a zeroed, wrapped or rounded one.
        if (type == M::PM) {
            // The mask compares the low 16 bits, so a value handed over as a negative 16-bit
            // number still matches its unsigned form: -1 becomes 65535.
            QCOMPARE(module->getConfigItemInDeviceUnits(configItem).toInt() & 0xFFFF, held.toInt());
        }
        // What the module writes back is what it holds.
        const QVariantHash written = module->serialize().value(hashKey).toHash();
        // Writing must give back the held value and not the refused one, or the bad value would
        // survive in the next saved document.
        QCOMPARE(written.value(QString::number(item)), held);
    }

    // A stored CAN address outside 0..30 is not read: it would become another unit's address (200 as -56), which the
    // next write would send to the unit.
    void storedCanAddressOutsideItsRangeIsNotRead_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        // 200 and -56 are the same bits in a signed byte, so both forms are tried. The 1 expected
        // after a refusal is the address the unit is made with.
        QTest::newRow("200") << QVariant(200) << 1;
        QTest::newRow("-56") << QVariant(-56) << 1;
        QTest::newRow("31") << QVariant(31) << 1;
        QTest::newRow("30") << QVariant(30) << 30;
        // Both ends of the range are read, and 0 must not be mistaken for a missing value.
        QTest::newRow("0") << QVariant(0) << 0;
    }

    void storedCanAddressOutsideItsRangeIsNotRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        const auto unit = ModuleTestSupport::make(M::MM, 66, 1);
        QVariantMap map = unit->serialize();
        QVariantHash specific = map.value("specVal").toHash();
        specific.insert(QString::number(M::MM_CAN_ADDRESS), stored);
        map.insert("specVal", specific);
        // A row expects a refusal exactly when the value to be read differs from the stored one,
        // so no separate column is needed.
        if (read != stored.toInt()) {
            QTest::ignoreMessage(QtWarningMsg,
                qPrintable(QStringLiteral("Stored configuration item 10 (MM_CAN_ADDRESS) of module 66 (MM) of unit 1 "
                                          "is outside its range: %1; it keeps 1")
                               .arg(stored.toInt())));
        }
        // The unit reads back its own changed map, so the address it had before is the one it must
        // keep.
        unit->deserialize(map);
        QCOMPARE(unit->getConfigItem(M::MM_CAN_ADDRESS).toInt(), read);
        // The item and the unit's CAN id must agree after the read, whether the stored value was
        // taken or refused. The cast gives both sides the type int, as QCOMPARE needs.
        QCOMPARE(int(unit->getCanId()), read);
    }
};

QTEST_GUILESS_MAIN(TestConfigItemRange)
#include "tst_ConfigItemRange.moc"
