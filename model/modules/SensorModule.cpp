/*
 * Builds the sensor list and the single relay's actuators, fills in the default settings, and
 * translates settings to and from parameter words. The module type decides whether the four
 * control-module sensors are added. Encoding produces five words, but reading takes only
 * surveillance bits from the first two and leaves the other settings as they are. Values read from
 * words go through setConfigItem, which checks the maintenance date, while setDefaults writes
 * directly into the shared value map.
 */
#include "model/modules/SensorModule.h"

#include "base/Clock.h"
#include "model/modules/BreakingGlassUnitCloseSensor.h"
#include "model/modules/BreakingGlassUnitOpenFaultSensor.h"
#include "model/modules/BreakingGlassUnitOpenSensor.h"
#include "model/modules/BreakingGlassUnitResetFaultSensor.h"
#include "model/modules/BusBGUFailureSensor.h"
#include "model/modules/CANFailureSensor.h"
#include "model/modules/MaintenanceSensor.h"
#include "model/modules/ResetSwitchSensor.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/SmokeDetectorFaultSensor.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/VentSwitchSensor.h"

#include <QDebug>

SensorModule::SensorModule(QString name, StandardModuleModel::ModuleType type, char moduleId, char canId)
    : StandardModuleModel(name, moduleId, canId)
{
    // The parameter hides the member of the same name, hence the explicit this here and below.
    this->type = type;
    setDefaults();

    const int moduleType = this->type;
    // Takes a pointer of whatever concrete class and wraps it at once in the shared pointer that
    // the list stores.
    auto sensor = [this](auto* element) { sensors.append(SharedSensorActuator(element)); };
    sensor(new BreakingGlassUnitCloseSensor(canId, moduleId, moduleType, false));
    sensor(new BreakingGlassUnitCloseSensor(canId, moduleId, moduleType, true));
    sensor(new BreakingGlassUnitOpenSensor(canId, moduleId, moduleType));
    // An object serves one group kind, so each fault is created twice, for SHEV and for
    // NOTIFICATION.
    sensor(new BreakingGlassUnitOpenFaultSensor(canId, moduleId, moduleType, EventGroupModel::SHEV));
    sensor(new BreakingGlassUnitResetFaultSensor(canId, moduleId, moduleType, EventGroupModel::SHEV));
    sensor(new BreakingGlassUnitOpenFaultSensor(canId, moduleId, moduleType, EventGroupModel::NOTIFICATION));
    sensor(new BreakingGlassUnitResetFaultSensor(canId, moduleId, moduleType, EventGroupModel::NOTIFICATION));
    sensor(new ResetSwitchSensor(canId, moduleId, moduleType));
    for (int line = 1; line <= 2; ++line) {
        sensor(new SmokeDetectorSensor(canId, moduleId, moduleType, line));
        sensor(new SmokeDetectorFaultSensor(canId, moduleId, moduleType, line, EventGroupModel::SHEV));
        sensor(new SmokeDetectorFaultSensor(canId, moduleId, moduleType, line, EventGroupModel::NOTIFICATION));
    }
    for (VentSwitchSensor::Function function :
        { VentSwitchSensor::OPEN, VentSwitchSensor::CLOSE, VentSwitchSensor::STOP }) {
        sensor(new VentSwitchSensor(canId, moduleId, moduleType, function, VentSwitchSensor::EXTERNAL));
    }
    if (this->type == CM) {
        sensor(new MaintenanceSensor(canId, moduleId, moduleType, EventGroupModel::NOTIFICATION));
        sensor(new MaintenanceSensor(canId, moduleId, moduleType, EventGroupModel::NONE));
        sensor(new CANFailureSensor(canId, moduleId, moduleType));
        sensor(new BusBGUFailureSensor(canId, moduleId, moduleType));
    }

    // One output yields seven actuators, one per use.
    actuators += SimpleRelayActuator::forOutput(canId, moduleId, moduleType, 1);
}

void SensorModule::setDefaults()
{
    // Runs first so that the values below win where both set the same item.
    StandardModuleModel::setDefaults();
    specificValues.insert(VENT_MODE_OPEN_BUTTON, int(DEADMAN));
    specificValues.insert(VENT_MODE_CLOSE_BUTTON, int(DEADMAN));
    specificValues.insert(CM_BMZ_SIGNAL_LINE_1, false);
    specificValues.insert(CM_BMZ_SIGNAL_LINE_2, false);
    specificValues.insert(CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, int(SHOW_FAILURE));
    specificValues.insert(CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, int(SHOW_FAILURE));
    specificValues.insert(CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, int(SHOW_FAILURE));
    specificValues.insert(CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, int(SHOW_FAILURE));
    specificValues.insert(CM_ALARM_RESET, int(BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET));
    specificValues.insert(CM_ALARM_RESET_DURATION, int(SHEV_RESET_IMMEDIATELY));
    specificValues.insert(CM_SD_LINE_RESET, int(BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET));
    specificValues.insert(CM_MAINTENANCE_ENABLED, false);
    // Whole seconds: the stored forms of the date carry no milliseconds.
    QDateTime now = Clock::now();
    // The milliseconds lie between 0 and 999, so subtracting them cuts to the current second:
    // 12:00:05.750 becomes 12:00:05.000. Without this, a date would differ from itself after being
    // stored and read back.
    now = now.addMSecs(-now.time().msec());
    specificValues.insert(CM_MAINTENANCE_DATE_TIME, now);
    specificValues.insert(CM_MAINTENANCE_CM_FAILURE_FLASHING, false);
    specificValues.insert(CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT, false);
    specificValues.insert(CM_MAINTENANCE_BLOCK_VENTILATION, false);
    specificValues.insert(CM_MAINTENANCE_CM_FLASHING_LED, int(STANDARD_LED));
    specificValues.insert(CM_EMG_CLOSE_DEADMAN, false);
    specificValues.insert(R1_SIGNAL_BEHAVIOUR, int(PERMANENT));
    specificValues.insert(R1_SWITCHING_BEHAVIOUR, int(LAST_WINS));
    specificValues.insert(R1_TIMER_DURATION, 0);
}

QVector<int> SensorModule::encodeParameterWords()
{
    // The surveillance bits of the first word mean "off", so an item set to SHOW_FAILURE leaves
    // its bit clear.
    auto isOff = [this](ConfigItems item) { return getConfigItem(item).toInt() == OFF; };
    int w0 = 0;
    w0 = setBit(w0, 0x0001, isOff(CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE));
    w0 = setBit(w0, 0x0002, isOff(CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE));
    w0 = setBit(w0, 0x0004, isOff(CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE));
    // Set whatever the settings are.
    w0 = setBit(w0, 0x0008, true);
    w0 = setBit(w0, 0x0800, isOff(CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE));
    // The single relay's switching behaviour sits in bit 12 here, whereas the relay module uses
    // bits 0 to 5 of its first word.
    w0 = setBit(w0, 0x1000, specificInt(R1_SWITCHING_BEHAVIOUR) == COLLECTED);
    return { w0, 0x0007, qBound(0, specificInt(R1_TIMER_DURATION), 0xFFFF), 0x003C, 0xFFFF };
}

void SensorModule::applyParameterWords(const QVector<int>& words)
{
    // Bit positions, not masks: 0, 1 and 2 match 0x0001, 0x0002 and 0x0004 in
    // encodeParameterWords, and the two must change together.
    const std::pair<int, ConfigItems> surveillances[] = {
        { 0, CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE },
        { 1, CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE },
        { 2, CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE },
    };
    for (const auto& [bit, item] : surveillances) {
        // The off bit is tested first and wins when both words have the bit set. If neither has
        // it, or the words are absent, the item keeps its current value.
        if (!words.isEmpty() && (words[0] & (1 << bit)) != 0) {
            setConfigItem(item, int(OFF), true);
        } else if (words.size() >= 2 && (words[1] & (1 << bit)) != 0) {
            setConfigItem(item, int(SHOW_FAILURE), true);
        }
    }
    // This item has no bit in the second word; a clear bit here leaves it as it is.
    if (!words.isEmpty() && (words[0] & 0x0800) != 0) {
        setConfigItem(CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, int(OFF), true);
    }
}

void SensorModule::setConfigItem(ConfigItems item, QVariant value, bool renumber)
{
    // Converts before the base class stores the value, so the map holds a date-time and not a
    // text. Other items pass through unchanged.
    if (item == CM_MAINTENANCE_DATE_TIME) {
        const QDateTime dateTime = maintenanceDateTime(value);
        if (!dateTime.isValid()) {
            // The log names the item's number, not the refused value.
            qWarning() << "SensorModule: refused a value of item" << int(item);
            return;
        }
        value = dateTime;
    }
    StandardModuleModel::setConfigItem(item, value, renumber);
}

QDateTime SensorModule::maintenanceDateTime(const QVariant& value)
{
    // Returned without a check, even if it is an invalid date-time; the caller tests isValid.
    if (value.userType() == QMetaType::QDateTime) {
        return value.toDateTime();
    }
    const QString text = value.toString();
    // The ISO form is tried first and also accepts texts without milliseconds. A text that fits
    // neither form, such as an empty one, comes out invalid.
    QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dateTime.isValid()) {
        dateTime = QDateTime::fromString(text, Qt::TextDate);
    }
    return dateTime;
}
