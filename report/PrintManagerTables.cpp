// What a module page prints for each module type, and the texts of live-data labels and configuration values.
#include "base/ReportTextDictionary.h"
#include "report/PrintManager.h"

#include <QMetaEnum>

using Item = StandardModuleModel::ConfigItems;
using M = StandardModuleModel;

// Fills two tables for each module type: the section names in printing order, and the keys under
// each section name. The strings are more than captions: liveDataLabel and liveDataValueText
// compare against them, so a key or section renamed here must be renamed there too.
void PrintManager::fillLiveDataTables()
{
    using Sections = QList<QPair<QString, QStringList>>;
    // The names go into a list of their own because a QHash does not keep the order in which its
    // entries were inserted. Types given together receive equal copies of the same tables.
    auto add = [this](std::initializer_list<int> types, const Sections& sections) {
        for (int type : types) {
            QStringList names;
            QHash<QString, QStringList> keys;
            for (const auto& section : sections) {
                names << section.first;
                keys.insert(section.first, section.second);
            }
            liveDataSections.insert(type, names);
            liveDataKeys.insert(type, keys);
        }
    };
    // The keys alarm and fault get yes or no as their value for this type, in liveDataValueText.
    add({ M::MM }, { { "meta", { "canid", "cancount", "alarm", "fault" } } });
    add({ M::PM },
        { { "leds", { "op", "stat", "fail" } }, { "psupply", { "status", "voltageOut" } },
            { "battery", { "status", "current", "voltage" } }, { "sensors", { "temperature" } } });
    add({ M::CM, M::SM },
        { { "leds", { "op", "fail", "alarm" } }, { "extleds", { "op", "fail", "alarm" } },
            { "inputs", { "voltage", "alarmswitch", "emgclose", "reskey", "smoke1", "smoke2", "ventswitch" } },
            { "relais", { "state" } } });
    add({ M::DM, M::DMX, M::ACDM, M::ACVM },
        { { "leds", { "op", "fail", "alarm", "closed", "open" } }, { "extleds", { "closed", "open" } },
            { "inputs", { "voltage", "wiringstate", "ventswitch", "lineMon", "sigInp1", "sigInp2" } },
            { "driveline", { "state" } }, { "cycles", { "count" } } });
    // IDM differs from the group above in its inputs, in the current under driveline and in the
    // s12 section, so it needs its own table.
    add({ M::IDM },
        { { "leds", { "op", "fail", "alarm", "closed", "open" } }, { "extleds", { "closed", "open" } },
            { "inputs", { "voltage", "wiringstate", "ventswitch", "sigInp1", "sigInp2", "anInp1", "anInp2" } },
            { "driveline", { "state", "current" } }, { "s12", { "devices", "state", "pos" } } });
    // Each state is followed by its cycles so that the two stay together. The numbered keys match
    // no special case in liveDataLabel and so serve as label keys unchanged.
    add({ M::RM6 },
        { { "leds", { "op", "fail" } }, { "inputs", { "voltage" } },
            { "relais",
                { "state1", "cycles1", "state2", "cycles2", "state3", "cycles3", "state4", "cycles4", "state5",
                    "cycles5", "state6", "cycles6" } } });
    add({ M::WM },
        { { "leds", { "op", "fail", "rain", "wind" } },
            { "sensors", { "rain", "currwinddir", "ctrlwinddir", "windspeed" } }, { "relais", { "state" } } });
    add({ M::IMK },
        { { "leds", { "op", "fail" } }, { "inputs", { "voltage", "ain1", "ain2", "ain3", "ain4", "ain5", "ain6" } },
            { "relais", { "state1", "cycles1", "state2", "cycles2", "state3", "cycles3" } } });
}

// Lists, for each module type, the configuration items that belong to it. Of the types with
// live-data sections, MM, SM, DMX, ACDM and ACVM get no list here. An item added to a list also
// needs a look at specificValueText and configItemValueText, or its value may print as a bare
// number.
void PrintManager::fillConfigItemTable()
{
    specificValueItems.insert(M::PM,
        { M::PM_BATTERY_TYPE, M::PM_CHARGER_CONSTANTSTROM_1, M::PM_CHARGER_CONSTANTSTROM_2, M::PM_DURATION_CHARGE_PHASE,
            M::PM_PME_COUNT, M::PM_AKKU_MONITORING, M::PM_BATTERY_FAILURE_BEHAVIOUR, M::PM_POWER_MONITORING,
            M::PM_POWER_FAILURE_BEHAVIOUR, M::PM_POWER_FAILURE_DELAY });
    specificValueItems.insert(M::CM,
        { M::VENT_MODE_OPEN_BUTTON, M::VENT_MODE_CLOSE_BUTTON, M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE,
            M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, M::CM_EMG_CLOSE_DEADMAN, M::CM_ALARM_RESET,
            M::CM_ALARM_RESET_DURATION, M::CM_SD_LINE_RESET, M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE,
            M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, M::CM_BMZ_SIGNAL_LINE_1, M::CM_BMZ_SIGNAL_LINE_2,
            M::R1_SWITCHING_BEHAVIOUR, M::R1_SIGNAL_BEHAVIOUR, M::R1_TIMER_DURATION, M::CM_MAINTENANCE_DATE_TIME,
            M::CM_MAINTENANCE_CM_FAILURE_FLASHING, M::CM_MAINTENANCE_CM_FLASHING_LED,
            M::CM_MAINTENANCE_BLOCK_VENTILATION });
    specificValueItems.insert(M::DM,
        { M::DM_OPERATION_MODE, M::DM_DGB_DURATION, M::VENT_MODE_OPEN_BUTTON, M::VENT_MODE_CLOSE_BUTTON,
            M::DM_RETRIGGERING, M::DM_RESTORE_LOWER_PRIORITIES, M::DM_SHEV_RUNTIME, M::DM_VENT_RUNTIME, M::DM_ON_DELAY,
            M::DM_TURN_DELAY, M::DM_OFF_DELAY, M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE,
            M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, M::DM_NOTIFICATION_CONTACT_1_OPEN,
            M::DM_NOTIFICATION_CONTACT_2_OPEN, M::DM_NOTIFICATION_CONTACT_1_CLOSE, M::DM_NOTIFICATION_CONTACT_2_CLOSE,
            M::DM_NOTIFICATION_CONTACT_1_INVERTED, M::DM_NOTIFICATION_CONTACT_2_INVERTED, M::DM_IGNORE_LOCK_INPUT_AFTER,
            M::DM_ALLOWED_WIND_DIRECTION });
    // IDM shares the contact, retriggering and wind items with DM but has no operation mode,
    // runtimes or delays; the stroke and analog input items take their place.
    specificValueItems.insert(M::IDM,
        { M::VENT_MODE_OPEN_BUTTON, M::VENT_MODE_CLOSE_BUTTON, M::DM_RETRIGGERING, M::DM_IGNORE_LOCK_INPUT_AFTER,
            M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE,
            M::DM_NOTIFICATION_CONTACT_1_OPEN, M::DM_NOTIFICATION_CONTACT_2_OPEN, M::DM_NOTIFICATION_CONTACT_1_CLOSE,
            M::DM_NOTIFICATION_CONTACT_2_CLOSE, M::DM_NOTIFICATION_CONTACT_1_INVERTED,
            M::DM_NOTIFICATION_CONTACT_2_INVERTED, M::DM_RESTORE_LOWER_PRIORITIES, M::IDM_USE_STROKE_EVALUATION,
            M::IDM_STROKE_ONE, M::IDM_STROKE_TWO, M::IDM_STROKE_THREE, M::IDM_STROKE_FOUR, M::IDM_STROKE_FIVE,
            M::IDM_STROKE_SIX, M::IDM_USE_ANALOG_INPUT, M::IDM_LOWER, M::IDM_HIGHER, M::IDM_HYSTERESE,
            M::DM_ALLOWED_WIND_DIRECTION });
    specificValueItems.insert(M::RM6,
        { M::R1_SWITCHING_BEHAVIOUR, M::R1_SIGNAL_BEHAVIOUR, M::R1_TIMER_DURATION, M::R2_SWITCHING_BEHAVIOUR,
            M::R2_SIGNAL_BEHAVIOUR, M::R2_TIMER_DURATION, M::R3_SWITCHING_BEHAVIOUR, M::R3_SIGNAL_BEHAVIOUR,
            M::R3_TIMER_DURATION, M::R4_SWITCHING_BEHAVIOUR, M::R4_SIGNAL_BEHAVIOUR, M::R4_TIMER_DURATION,
            M::R5_SWITCHING_BEHAVIOUR, M::R5_SIGNAL_BEHAVIOUR, M::R5_TIMER_DURATION, M::R6_SWITCHING_BEHAVIOUR,
            M::R6_SIGNAL_BEHAVIOUR, M::R6_TIMER_DURATION });
    // The R1 items are the same ones that CM, RM6 and IMK list, so a change to how their values
    // are worded shows for all four types.
    specificValueItems.insert(M::WM,
        { M::WM_USE_WIND_DIRECTION_INDICATOR, M::WM_WIND_SENSOR, M::WM_RAIN_SENSOR, M::WM_HIGH_THRESHOLD,
            M::WM_MIDDLE_THRESHOLD, M::WM_LOWER_THRESHOLD, M::WM_SWITCH_ON_DELAY, M::WM_SWITCH_OFF_DELAY,
            M::R1_SWITCHING_BEHAVIOUR, M::R1_SIGNAL_BEHAVIOUR, M::R1_TIMER_DURATION });
    specificValueItems.insert(M::IMK,
        { M::R1_SWITCHING_BEHAVIOUR, M::R1_SIGNAL_BEHAVIOUR, M::R1_TIMER_DURATION, M::R2_SWITCHING_BEHAVIOUR,
            M::R2_SIGNAL_BEHAVIOUR, M::R2_TIMER_DURATION, M::R3_SWITCHING_BEHAVIOUR, M::R3_SIGNAL_BEHAVIOUR,
            M::R3_TIMER_DURATION });
}

// Finds the dictionary key for a label and appends a colon. One live-data key can occur in several
// sections, so the section, or for two keys the module type, decides: status under battery becomes
// StatusBattery, under psupply StatusPowerSupply. A key without a special case is looked up as it
// is.
QString PrintManager::liveDataLabel(QString key, QString section, QSharedPointer<StandardModuleModel> module) const
{
    // The module may be null; type is then 0, and only the branches for op and alarm look at it.
    const int type = module ? module->getType() : 0;
    QString labelKey = key;
    if (key == QLatin1String("voltage")) {
        labelKey
            = section == QLatin1String("battery") ? QStringLiteral("VoltageBattery") : QStringLiteral("ControlVoltage");
    } else if (key == QLatin1String("current")) {
        labelKey = section == QLatin1String("driveline") ? QStringLiteral("CurrentDriveLineVoltage")
                                                         : QStringLiteral("PowerBattery");
    } else if (key == QLatin1String("status")) {
        labelKey = section == QLatin1String("psupply") ? QStringLiteral("StatusPowerSupply")
                                                       : QStringLiteral("StatusBattery");
    } else if (key == QLatin1String("state")) {
        labelKey = section == QLatin1String("relais") ? QStringLiteral("StateNotificationContact")
                                                      : QStringLiteral("StateDriveLine");
    } else if (key == QLatin1String("op") && type == M::PM) {
        labelKey = QStringLiteral("PowerSupplyLED");
    } else if (key == QLatin1String("alarm") && type == M::MM) {
        labelKey = QStringLiteral("alarmState");
    } else if (key == QLatin1String("rain") && section == QLatin1String("leds")) {
        // Only the LED gets the special label; the rain key under sensors keeps its own. The same
        // split holds for open under leds and extleds.
        labelKey = QStringLiteral("rainLed");
    } else if (key == QLatin1String("open") && section == QLatin1String("leds")) {
        labelKey = QStringLiteral("openLed");
    }
    return text(labelKey) + QStringLiteral(": ");
}

// Words a configuration value with its unit. Items that need a unit or a conversion are handled
// here, the rest go on to configItemValueText.
QString PrintManager::specificValueText(QVariant value, int item) const
{
    // The stored type decides before the item does, so a bool never reaches the switch. A 0 or 1
    // stored as an integer is not caught here.
    if (value.type() == QVariant::Bool) {
        return value.toBool() ? checkedText : uncheckedText;
    }
    switch (item) {
    case M::PM_PME_COUNT:
    case M::CM_MAINTENANCE_DATE_TIME:
        return value.toString();
    // Dividing by a double keeps the fraction, and the g format drops trailing zeros: 1250 prints
    // as 12.5 Ah. The second item differs only in its divisor, so 700 prints as 10 Ah.
    case M::PM_CHARGER_CONSTANTSTROM_1:
        return QString::number(value.toDouble() / 100.0, 'g', 6) + QStringLiteral(" Ah");
    case M::PM_CHARGER_CONSTANTSTROM_2:
        return QString::number(value.toDouble() / 70.0, 'g', 6) + QStringLiteral(" Ah");
    case M::PM_DURATION_CHARGE_PHASE:
    case M::PM_POWER_FAILURE_DELAY:
    case M::DM_VENT_RUNTIME:
    case M::DM_SHEV_RUNTIME:
    case M::DM_ON_DELAY:
    case M::DM_TURN_DELAY:
    case M::DM_OFF_DELAY:
    case M::DM_DGB_DURATION:
    case M::DM_IGNORE_LOCK_INPUT_AFTER:
    case M::R1_TIMER_DURATION:
    case M::R2_TIMER_DURATION:
    case M::R3_TIMER_DURATION:
    case M::R4_TIMER_DURATION:
    case M::R5_TIMER_DURATION:
    case M::R6_TIMER_DURATION:
    case M::WM_SWITCH_ON_DELAY:
    case M::WM_SWITCH_OFF_DELAY:
        return value.toString() + QStringLiteral(" s");
    case M::DM_ALLOWED_WIND_DIRECTION:
        // Only the low eight bits are kept, one for each wind direction.
        return windDirectionsText(static_cast<char>(value.toInt() & 0xFF));
    case M::IDM_LOWER:
    case M::IDM_HIGHER:
    case M::IDM_HYSTERESE:
        return value.toString() + QStringLiteral(" V");
    case M::WM_HIGH_THRESHOLD:
    case M::WM_MIDDLE_THRESHOLD:
    case M::WM_LOWER_THRESHOLD:
        return value.toString() + QStringLiteral(" m/s");
    default:
        return configItemValueText(item, value);
    }
}

// Turns a stored number into its wording in two steps: the item picks a table, then the number
// picks a dictionary key in it. An item without a table prints its raw value, while a number
// absent from the chosen table gives an empty text.
QString PrintManager::configItemValueText(int item, QVariant value) const
{
    // Items outside 6 to 131 print raw and never reach the tables. A new item numbered beyond
    // these limits needs them widened before a case below can take effect.
    if (item < 6 || item > 131) {
        return value.toString();
    }
    using Keys = QHash<int, const char*>;
    // The tables are static, so they are built once, on the first call that gets past the range
    // check.
    static const Keys ventModes
        = { { 1, "SELF_SUSTAIN" }, { 2, "SELF_SUSTAIN_WITH_STOP" }, { 3, "DEADMAN" }, { 4, "IMPULSE_GENERATOR" } };
    static const Keys logFilters = { { 1, "FINE" }, { 2, "INFO" }, { 3, "ALARM" }, { 4, "FAULT" } };
    // The numbers are stored values, not positions, and they have gaps: 2 and 6 are known here, 3
    // is not and prints as empty text.
    static const Keys surveillance = { { 0, "OFF" }, { 1, "SHOW_FAILURE" }, { 2, "SHOW_FAILURE_AND_TRIGGER_SHEV" },
        { 6, "SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS" }, { 9, "NO_CHANGES" }, { 10, "CLOSE_WINDOWS" },
        { 11, "OPEN_WINDOWS" } };
    static const Keys blackout = { { 0, "POWER_SAVING_MODE" }, { 1, "CLOSE_ALL_WINDOWS" }, { 2, "OPEN_ALL_WINDOWS" },
        { 3, "ALLOW_VENTILATION" }, { 4, "CLOSE_VENTILATION" }, { 5, "OPEN_VENTILATION" } };
    static const Keys resets
        = { { 0, "BGU_CLOSE_RESET" }, { 1, "FRONT_BTN_DOES_RESET" }, { 2, "BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET" },
              { 3, "SHEV_RESET_IMMEDIATELY" }, { 4, "SHEV_10_SEC_OVERRIDE" } };
    static const Keys maintenanceLeds = { { 0, "STANDARD_LED" }, { 1, "op" } };
    static const Keys operationModes = { { 0, "STANDARD" }, { 1, "MAGNETIC_CLAMP" }, { 2, "GAS_PRESSURE" } };
    static const Keys blockingModes = { { 0, "MODULE_BLOCKING" }, { 1, "GROUP_BLOCKING" } };
    static const Keys signalBehaviours = { { 3, "TIMED" }, { 4, "PERMANENT" } };
    static const Keys switchingBehaviours = { { 1, "COLLECTED" }, { 2, "LAST_WINS" } };
    // The wind and rain tables have separate number ranges, 128 to 130 and 132 to 134, so a number
    // from one finds nothing in the other.
    static const Keys windSensors = { { 128, "WM_WIND_DEACTIVATED" }, { 129, "WM_WIND_TEVARIN_SENSOR" },
        { 130, "WM_WIND_SENSOR_CLOSING_CONTACT" } };
    static const Keys rainSensors
        = { { 132, "WM_RAIN_DEACTIVATED" }, { 133, "WM_RAIN_CLOSING_CONTACT" }, { 134, "WM_RAIN_TEVARIN_SENSOR" } };

    const Keys* keys = nullptr;
    switch (item) {
    case M::VENT_MODE_OPEN_BUTTON:
    case M::VENT_MODE_CLOSE_BUTTON:
        keys = &ventModes;
        break;
    case M::MM_LOGFILTER:
        keys = &logFilters;
        break;
    case M::PM_BATTERY_TYPE: {
        // A module still on its default pack holds the pack's name as a text; a chosen pack is a list whose first
        // element is its name.
        QString pack;
        // A string list is converted by toList as well. Using value(0) instead of at(0) gives an
        // empty text for an empty list, where at(0) requires an element.
        if (value.type() == QVariant::List || value.type() == QVariant::StringList) {
            pack = value.toList().value(0).toString();
        } else {
            pack = value.toString();
        }
        return pack + QStringLiteral(" Ah");
    }
    case M::PM_BATTERY_FAILURE_BEHAVIOUR:
    case M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE:
    case M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE:
    case M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE:
    case M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE:
        keys = &surveillance;
        break;
    case M::PM_POWER_FAILURE_BEHAVIOUR:
        keys = &blackout;
        break;
    case M::CM_ALARM_RESET:
    case M::CM_ALARM_RESET_DURATION:
    case M::CM_SD_LINE_RESET:
        keys = &resets;
        break;
    case M::CM_MAINTENANCE_CM_FLASHING_LED:
        keys = &maintenanceLeds;
        break;
    case M::DM_OPERATION_MODE:
        keys = &operationModes;
        break;
    case M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE:
    case M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE:
        keys = &blockingModes;
        break;
    default:
        break;
    }
    // The range test relies on the six stroke items being numbered in one run with no other item
    // between them. A value of 40 prints as 40%, while a negative one prints nothing.
    if (item >= M::IDM_STROKE_ONE && item <= M::IDM_STROKE_SIX) {
        const int percent = value.toInt();
        return percent >= 0 ? QString::number(percent) + QLatin1Char('%') : QString();
    }
    // These tests also go by enum order: whatever is numbered between the R1 and R6 items is given
    // the same table, so no unrelated item may be placed there.
    if (item >= M::R1_SIGNAL_BEHAVIOUR && item <= M::R6_SIGNAL_BEHAVIOUR) {
        keys = &signalBehaviours;
    } else if (item >= M::R1_SWITCHING_BEHAVIOUR && item <= M::R6_SWITCHING_BEHAVIOUR) {
        keys = &switchingBehaviours;
    } else if (item == M::WM_WIND_SENSOR) {
        keys = &windSensors;
    } else if (item == M::WM_RAIN_SENSOR) {
        keys = &rainSensors;
    }
    if (!keys) {
        return value.toString();
    }
    // For DM_OPERATION_MODE, 2 finds GAS_PRESSURE and 3 finds nothing. A value that cannot be read
    // as a number becomes 0 in toInt and gets the wording for 0 where the table has one.
    const char* key = keys->value(value.toInt(), nullptr);
    return key ? text(key) : QString();
}

// Bit 0 stands for North and each higher bit for the next direction clockwise, up to bit 7 for
// NorthWest. The order of the keys array is therefore part of the data format.
QString PrintManager::windDirectionsText(char directions) const
{
    static const char* const keys[8]
        = { "North", "NorthEast", "East", "SouthEast", "South", "SouthWest", "West", "NorthWest" };
    // Going through unsigned char gives a mask from 0 to 255 whether or not char is signed on the
    // platform.
    const int mask = static_cast<unsigned char>(directions);
    QString result;
    // Running from the highest bit down sets the printed order: 129 has bits 7 and 0 set and lists
    // NorthWest before North. A mask of 0 gives an empty text.
    for (int bit = 7; bit >= 0; --bit) {
        if (mask & (1 << bit)) {
            if (!result.isEmpty()) {
                result += QStringLiteral(", ");
            }
            result += text(keys[bit]);
        }
    }
    return result;
}

// Words a reported value. Alarm and fault are flags for an MM module and dictionary keys for other
// types; a null module is treated like the other types.
QString PrintManager::liveDataValueText(QString value, QString key, QSharedPointer<StandardModuleModel> module) const
{
    if (key == QLatin1String("alarm") || key == QLatin1String("fault")) {
        if (module && module->getType() == M::MM) {
            // A unit that sent no live data reported no state: its line stays empty instead of reading "yes".
            if (value.isEmpty()) {
                return QString();
            }
            // Any non-empty value other than exactly "0" counts as yes.
            return value == QLatin1String("0") ? text("no") : text("yes");
        }
        return text(value);
    }
    // Readings that have no dictionary text, for which the lookup comes back empty, are printed as
    // they were received.
    const QString translated = text(value);
    return translated.isEmpty() ? value : translated;
}
