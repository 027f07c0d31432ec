/*
 * Decides whether a value may be held by a module's configuration item and converts stored values
 * back into the type the item uses. readStored converts by the item's kind in readKind and then
 * has fits check the range, a step the battery pack skips. fitsModule also begins with fits, then
 * compares the value with other items of the same module. Both paths rely on kindOf and isFlagItem
 * to classify items. No module is changed here: results go back as a return value or through the
 * read parameter.
 */
#include "model/modules/ConfigItemRange.h"

#include "base/StoredNumber.h"

#include <QDateTime>
#include <QMetaType>
#include <QSet>
#include <cmath>
#include <limits>

namespace {

using Items = StandardModuleModel;

// Accepts numeric variants and also texts that parse completely as a number, such as "12"; a bool
// is refused. The output may be written even on failure, so callers must test the result before
// using it.
bool isNumber(const QVariant& value, double& number)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        number = value.toDouble();
        // Refusing NaN here matters to inRange: comparisons with NaN are false, so it would slip
        // past both bounds.
        return std::isfinite(number);
    case QMetaType::QString: {
        bool ok = false;
        number = value.toString().toDouble(&ok);
        return ok && std::isfinite(number);
    }
    default:
        return false;
    }
}

bool isFlag(const QVariant& value)
{
    double number = 0;
    // Besides a real bool, the numbers 0 and 1 pass, also as text; 2 or 0.5 does not.
    return value.userType() == QMetaType::Bool || (isNumber(value, number) && (number == 0 || number == 1));
}

bool inRange(const QVariant& value, double lowest, double highest, bool whole)
{
    double number = 0;
    if (!isNumber(value, number) || number < lowest || number > highest) {
        return false;
    }
    return !whole || std::floor(number) == number;
}

bool oneOf(const QVariant& value, std::initializer_list<int> choices)
{
    double number = 0;
    if (!isNumber(value, number)) {
        return false;
    }
    for (int choice : choices) {
        // Compared as a double, so 1.5 matches no choice instead of being cut to 1.
        if (number == choice) {
            return true;
        }
    }
    return false;
}

// Relay settings form blocks of six consecutive enumerators. They must stay contiguous, for this
// test and for the offset arithmetic in fitsModule.
bool isRelayItem(int item, int first)
{
    return item >= first && item < first + 6;
}

// The items that are switched on or off.
bool isFlagItem(StandardModuleModel::ConfigItems item)
{
    // An on/off item left out of this list would be classed by kindOf as a whole number, and its
    // stored bool would no longer be read by the flag branch.
    switch (item) {
    case Items::PM_AKKU_MONITORING:
    case Items::PM_POWER_MONITORING:
    case Items::CM_BMZ_SIGNAL_LINE_1:
    case Items::CM_BMZ_SIGNAL_LINE_2:
    case Items::CM_MAINTENANCE_ENABLED:
    case Items::CM_MAINTENANCE_CM_FAILURE_FLASHING:
    case Items::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT:
    case Items::CM_MAINTENANCE_BLOCK_VENTILATION:
    case Items::CM_EMG_CLOSE_DEADMAN:
    case Items::DM_RETRIGGERING:
    case Items::DM_RESTORE_LOWER_PRIORITIES:
    case Items::DM_NOTIFICATION_CONTACT_1_OPEN:
    case Items::DM_NOTIFICATION_CONTACT_1_CLOSE:
    case Items::DM_NOTIFICATION_CONTACT_1_INVERTED:
    case Items::DM_NOTIFICATION_CONTACT_2_OPEN:
    case Items::DM_NOTIFICATION_CONTACT_2_CLOSE:
    case Items::DM_NOTIFICATION_CONTACT_2_INVERTED:
    case Items::DM_BUILDING_CONTROL_SYSTEM:
    case Items::IDM_USE_ANALOG_INPUT:
    case Items::IDM_USE_STROKE_EVALUATION:
    case Items::WM_USE_WIND_DIRECTION_INDICATOR:
    case Items::KXM_SWITCH_ONE_SELFSUSTAIN_DEADMAN_OPEN:
    case Items::KXM_SWITCH_ONE_SELFSUSTAIN_DEADMAN_CLOSE:
    case Items::KXM_SWITCH_TWO_SELFSUSTAIN_DEADMAN_OPEN:
    case Items::KXM_SWITCH_TWO_SELFSUSTAIN_DEADMAN_CLOSE:
    case Items::KXM_SWITCH_THREE_SELFSUSTAIN_DEADMAN_OPEN:
    case Items::KXM_SWITCH_THREE_SELFSUSTAIN_DEADMAN_CLOSE:
    case Items::KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_OPEN:
    case Items::KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_CLOSE:
        return true;
    default:
        return false;
    }
}

// The kind of value an item holds, as the writer stores it.
enum class Kind
{
    Text,
    // A text, or the date a unit reports for its module's firmware.
    FirmwareDate,
    // Held as a QDateTime; a stored text is parsed into one.
    DateTime,
    // Held as a bool once read, even if it was stored as 0 or 1.
    Flag,
    // A count, a choice, a time in whole seconds: what the unit takes as an integer word.
    Whole,
    // A number with a fraction (volts, seconds in tenths, wind speeds).
    Number,
    // The power module's battery pack, which it reads and writes itself.
    Pack,
};

// Items without a case here become flags or whole numbers, so a new item that holds text or
// fractions needs its own case.
Kind kindOf(StandardModuleModel::ConfigItems item)
{
    switch (item) {
    case Items::FIRMWARE_DATE:
        return Kind::FirmwareDate;
    case Items::NAME:
    case Items::FIRMWARE_VERSION:
    case Items::AVAILABLE_FIRMWARE_VERSION:
    case Items::AVAILABE_FIRMWARE_DATE:
    case Items::HARDWARE_REVISION:
    case Items::MM_TIME:
    case Items::MM_DATE:
        return Kind::Text;
    case Items::CM_MAINTENANCE_DATE_TIME:
        return Kind::DateTime;
    case Items::PM_BATTERY_TYPE:
        return Kind::Pack;
    case Items::DM_ON_DELAY:
    case Items::DM_TURN_DELAY:
    case Items::IDM_LOWER:
    case Items::IDM_HIGHER:
    case Items::IDM_HYSTERESE:
    case Items::WM_HIGH_THRESHOLD:
    case Items::WM_MIDDLE_THRESHOLD:
    case Items::WM_LOWER_THRESHOLD:
        return Kind::Number;
    default:
        return isFlagItem(item) ? Kind::Flag : Kind::Whole;
    }
}

// A module's firmware date: the text it starts with, or the date its unit reported (a saved file keeps it as a date,
// a unit's document as its text). A date of no day is none.
bool isFirmwareDate(const QVariant& value)
{
    // A text is accepted without being parsed as a date, even when it is empty.
    return value.userType() == QMetaType::QString || (value.userType() == QMetaType::QDate && value.toDate().isValid());
}

// A number as a document or a saved file holds one: never a text, a flag or null.
bool isStoredNumber(const QVariant& value, double& number)
{
    // Texts must be caught before isNumber, which would accept "2.5" as a number.
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::Bool:
        return false;
    default:
        return isNumber(value, number);
    }
}

QDateTime readDateTime(const QString& text)
{
    // The first format that gives a valid result wins; if none does, an invalid QDateTime is
    // returned.
    for (Qt::DateFormat format : { Qt::ISODateWithMs, Qt::ISODate, Qt::TextDate }) {
        const QDateTime dateTime = QDateTime::fromString(text, format);
        if (dateTime.isValid()) {
            return dateTime;
        }
    }
    return {};
}

// The stored value of an item of this kind, in the type of its current value where that loses nothing (a JSON
// document turns ints into doubles and date-times into texts).
ConfigItemRange::Stored readKind(Kind kind, const QVariant& current, const QVariant& stored, QVariant& read)
{
    using Stored = ConfigItemRange::Stored;
    switch (kind) {
    case Kind::Pack:
        // Handed on whatever its type is, so the reader of the pack has to check its contents.
        read = stored;
        return Stored::Read;
    case Kind::Text:
        if (stored.userType() != QMetaType::QString) {
            return Stored::WrongKind;
        }
        read = stored;
        return Stored::Read;
    case Kind::FirmwareDate:
        if (!isFirmwareDate(stored)) {
            return Stored::WrongKind;
        }
        read = stored;
        return Stored::Read;
    case Kind::DateTime:
        if (stored.userType() == QMetaType::QDateTime) {
            read = stored;
            // The output is set even for an invalid date-time; only the verdict tells whether it
            // may be used.
            return stored.toDateTime().isValid() ? Stored::Read : Stored::Unreadable;
        }
        if (stored.userType() != QMetaType::QString) {
            return Stored::WrongKind;
        }
        {
            // A text is an accepted kind, so a failed parse reports Unreadable and not WrongKind.
            const QDateTime dateTime = readDateTime(stored.toString());
            if (!dateTime.isValid()) {
                return Stored::Unreadable;
            }
            read = dateTime;
        }
        return Stored::Read;
    case Kind::Flag: {
        if (stored.userType() == QMetaType::Bool) {
            read = stored;
            return Stored::Read;
        }
        // Older writers gave a flag as 0 or 1; it is held as the flag it is.
        qint64 number = 0;
        if (!StoredNumber::whole(stored, number)) {
            return Stored::WrongKind;
        }
        // A 2 is a number but no flag, so it reports OutOfRange and not WrongKind.
        if (number != 0 && number != 1) {
            return Stored::OutOfRange;
        }
        read = QVariant(number == 1);
        return Stored::Read;
    }
    case Kind::Whole: {
        qint64 number = 0;
        if (!StoredNumber::whole(stored, number)) {
            return Stored::WrongKind;
        }
        // Beyond an int the value would wrap on its way to the unit.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return Stored::OutOfRange;
        }
        // A stored 5 becomes 5.0 when the current value is a double, and the int 5 otherwise.
        read = current.userType() == QMetaType::Double ? QVariant(double(number)) : QVariant(int(number));
        return Stored::Read;
    }
    case Kind::Number: {
        double number = 0;
        if (!isStoredNumber(stored, number)) {
            return Stored::WrongKind;
        }
        // The int limits are tested before the cast below, because converting a double beyond them
        // to int is undefined behaviour.
        const bool wholeInt = std::floor(number) == number && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max();
        // With a current int, a stored 3.0 becomes the int 3, while 2.5 stays a double and keeps
        // its fraction.
        read = current.userType() == QMetaType::Int && wholeInt ? QVariant(int(number)) : QVariant(number);
        return Stored::Read;
    }
    }
    // Each case above returns, so this is reached only for a value that is no enumerator of Kind.
    return Stored::WrongKind;
}

} // namespace

// Judges one value without looking at the module. It refuses null and containers first, then
// checks text, date and flag items by kind, then the blocks of consecutive items, and last the
// single items.
bool ConfigItemRange::fits(StandardModuleModel::ConfigItems item, const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Nullptr:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        // No item takes null, a list or a map (the battery pack's list is made from its type, not given): held, it
        // would be written back as it stands, and a saved file cannot hold null.
        return false;
    default:
        break;
    }
    if (kindOf(item) == Kind::Text) {
        // Numbers are not turned into text; the value must already be a string.
        return value.userType() == QMetaType::QString;
    }
    if (kindOf(item) == Kind::FirmwareDate) {
        return isFirmwareDate(value);
    }
    if (isFlagItem(item)) {
        return isFlag(value);
    }
    // The blocks are recognised by position, so the item is compared as a plain number.
    const int number = item;
    if (isRelayItem(number, Items::R1_SWITCHING_BEHAVIOUR)) {
        return oneOf(value, { Items::COLLECTED, Items::LAST_WINS });
    }
    if (isRelayItem(number, Items::R1_SIGNAL_BEHAVIOUR)) {
        return oneOf(value, { Items::TIMED, Items::PERMANENT });
    }
    if (isRelayItem(number, Items::R1_TIMER_DURATION)) {
        // 0 passes here, but fitsModule refuses it for a relay whose signal behaviour is TIMED.
        return inRange(value, 0, 255, true);
    }
    if (number >= Items::IDM_STROKE_ONE && number <= Items::IDM_STROKE_SIX) {
        // -1: the stroke is not used. The views offer 1 to 100; a stored 0 still names a stroke position.
        return oneOf(value, { -1 }) || inRange(value, 0, 100, true);
    }
    switch (item) {
    case Items::VENT_MODE_OPEN_BUTTON:
    case Items::VENT_MODE_CLOSE_BUTTON:
        return oneOf(
            value, { Items::SELF_SUSTAIN, Items::SELF_SUSTAIN_WITH_STOP, Items::DEADMAN, Items::IMPULSE_GENERATOR });
    case Items::MM_LOGFILTER:
        return oneOf(value, { Items::FINE, Items::INFO, Items::ALARM, Items::FAULT });
    case Items::MM_CAN_ADDRESS:
    case Items::MM_CAN_LAST_ADDRESS:
        return inRange(value, 0, 30, true);
    case Items::PM_PME_COUNT:
        return inRange(value, 0, 2, true);
    case Items::PM_BATTERY_FAILURE_BEHAVIOUR:
        return oneOf(value, { Items::NO_CHANGES, Items::CLOSE_WINDOWS, Items::OPEN_WINDOWS });
    case Items::PM_POWER_FAILURE_BEHAVIOUR:
        // Accepts each whole number between the two enumerators, so a value added between them is
        // allowed without a change here.
        return inRange(value, Items::POWER_SAVING_MODE, Items::OPEN_VENTILATION, true);
    case Items::PM_POWER_FAILURE_DELAY:
        return inRange(value, 0, 100, true);
    case Items::PM_CHARGER_CONSTANTSTROM_1:
    case Items::PM_CHARGER_CONSTANTSTROM_2:
    case Items::PM_DURATION_CHARGE_PHASE:
        // The unit takes each as one parameter word; a larger value would reach it wrapped.
        return inRange(value, 0, 0xFFFF, true);
    case Items::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE:
    case Items::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE:
    case Items::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE:
        // These three lines do not take SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS, which the
        // emergency-close line below also allows.
        return oneOf(value, { Items::OFF, Items::SHOW_FAILURE, Items::SHOW_FAILURE_AND_TRIGGER_SHEV });
    case Items::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE:
        return oneOf(value,
            { Items::OFF, Items::SHOW_FAILURE, Items::SHOW_FAILURE_AND_TRIGGER_SHEV,
                Items::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS });
    case Items::CM_ALARM_RESET:
        return oneOf(value, { Items::BGU_CLOSE_RESET, Items::BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET });
    case Items::CM_ALARM_RESET_DURATION:
        return oneOf(value, { Items::SHEV_RESET_IMMEDIATELY, Items::SHEV_10_SEC_OVERRIDE });
    case Items::CM_SD_LINE_RESET:
        return oneOf(value, { Items::FRONT_BTN_DOES_RESET, Items::BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET });
    case Items::CM_MAINTENANCE_CM_FLASHING_LED:
        return oneOf(value, { Items::STANDARD_LED, Items::ALTERNATIVE });
    case Items::DM_VENT_RUNTIME:
        return inRange(value, 0, 300, true);
    case Items::DM_SHEV_RUNTIME:
        return inRange(value, 0, 255, true);
    case Items::DM_ON_DELAY:
        // Fractions are allowed: 2.5 still fits and 2.6 does not.
        return inRange(value, 0, 2.5, false);
    case Items::DM_TURN_DELAY:
        return inRange(value, 0, 2.0, false);
    case Items::DM_OFF_DELAY:
        return inRange(value, 0, 500, true);
    case Items::DM_OPERATION_MODE:
        return oneOf(value, { Items::STANDARD, Items::MAGNETIC_CLAMP, Items::GAS_PRESSURE, Items::KNX_MODE });
    case Items::DM_DGB_DURATION:
        return inRange(value, 0, 99, true);
    case Items::DM_ALLOWED_WIND_DIRECTION:
        return inRange(value, 0, 255, true);
    case Items::DM_IGNORE_LOCK_INPUT_AFTER:
        return inRange(value, 0, 120, true);
    case Items::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE:
    case Items::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE:
        return oneOf(value, { Items::MODULE_BLOCKING, Items::GROUP_BLOCKING });
    case Items::IDM_LOWER:
        return inRange(value, 0, 5.0, false);
    case Items::IDM_HIGHER:
    case Items::IDM_HYSTERESE:
        return inRange(value, 0, 10.0, false);
    case Items::WM_WIND_SENSOR:
        return oneOf(value,
            { Items::WM_WIND_DEACTIVATED, Items::WM_WIND_TEVARIN_SENSOR, Items::WM_WIND_SENSOR_CLOSING_CONTACT });
    case Items::WM_RAIN_SENSOR:
        return oneOf(
            value, { Items::WM_RAIN_DEACTIVATED, Items::WM_RAIN_CLOSING_CONTACT, Items::WM_RAIN_TEVARIN_SENSOR });
    case Items::WM_HIGH_THRESHOLD:
        // The upper limits of the three thresholds fall in steps of 0.1, from 20.0 through 19.9 to
        // 19.8; each value is checked on its own.
        return inRange(value, 0, 20.0, false);
    case Items::WM_MIDDLE_THRESHOLD:
        return inRange(value, 0, 19.9, false);
    case Items::WM_LOWER_THRESHOLD:
        return inRange(value, 0, 19.8, false);
    case Items::WM_SWITCH_ON_DELAY:
        return inRange(value, 0, 100, true);
    case Items::WM_SWITCH_OFF_DELAY:
        return inRange(value, 0, 5000, true);
    default:
        // Items without a rule, such as the maintenance date-time and the battery type, accept any
        // type not refused at the start.
        return true;
    }
}

// Adds the rules between items, taking the other values from the module as it is now. The order of
// changes therefore matters: with an off delay of 100, raising the ventilation runtime from 60 to
// 200 fits only after the off delay has been raised to at least 200.
bool ConfigItemRange::fitsModule(
    const StandardModuleModel& module, StandardModuleModel::ConfigItems item, const QVariant& value)
{
    if (!fits(item, value)) {
        return false;
    }
    const QHash<StandardModuleModel::ConfigItems, QVariant> items = module.getSpecificValues();
    // A value that is not numeric gives 0 here, which does no harm because only the numeric items
    // below use it.
    const double number = value.toDouble();
    switch (item) {
    case Items::DM_VENT_RUNTIME:
    case Items::DM_SHEV_RUNTIME:
        // Without an off delay in the module the runtime has no further limit. Equality is
        // allowed, so a runtime of 120 fits an off delay of 120.
        return !items.contains(Items::DM_OFF_DELAY) || number <= items.value(Items::DM_OFF_DELAY).toDouble();
    case Items::DM_OFF_DELAY:
        // A runtime the module does not have reads as 0 and sets no limit, since fits has already
        // refused negative delays.
        return number >= items.value(Items::DM_VENT_RUNTIME).toDouble()
            && number >= items.value(Items::DM_SHEV_RUNTIME).toDouble();
    default:
        break;
    }
    if (isRelayItem(item, Items::R1_TIMER_DURATION)) {
        // The offset inside the timer block selects the same relay's signal item: the third timer,
        // offset 2, leads to the third signal behaviour.
        const auto signal = static_cast<StandardModuleModel::ConfigItems>(
            Items::R1_SIGNAL_BEHAVIOUR + (item - Items::R1_TIMER_DURATION));
        // A TIMED relay needs a duration of at least 1; with any other signal behaviour 0 is
        // allowed.
        return number >= 1 || items.value(signal).toInt() != Items::TIMED;
    }
    return true;
}

// The output is usable only when the verdict is Read. For example, 3.0 stored for DM_ON_DELAY
// converts without trouble but exceeds 2.5, so the verdict is OutOfRange although the output
// already holds 3.0.
ConfigItemRange::Stored ConfigItemRange::readStored(
    StandardModuleModel::ConfigItems item, const QVariant& current, const QVariant& stored, QVariant& read)
{
    // Cleared before the inputs are used, so the output must not be the same variable as current
    // or stored.
    read = QVariant();
    const Stored verdict = readKind(kindOf(item), current, stored, read);
    if (verdict != Stored::Read) {
        return verdict;
    }
    // The pack is left out because fits refuses every list, the form its value can take.
    if (kindOf(item) != Kind::Pack && !fits(item, read)) {
        return Stored::OutOfRange;
    }
    return Stored::Read;
}

// Returns string literals, which the caller must not free. They are phrases without a subject, so
// the caller has to supply one.
const char* ConfigItemRange::storedProblem(Stored verdict)
{
    switch (verdict) {
    case Stored::Read:
        return "is read";
    case Stored::WrongKind:
        return "is of a kind the item does not take";
    case Stored::Unreadable:
        return "cannot be read as the item's value";
    case Stored::OutOfRange:
        return "is outside its range";
    }
    // Reached only for a verdict outside the four cases; it keeps the result from being undefined.
    return "is not read";
}
