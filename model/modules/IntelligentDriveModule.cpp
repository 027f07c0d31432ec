/*
 * Models the intelligent drive module: the drive-line channels it shares with DriveModule, six
 * further NOTIFICATION outputs, and a stroke input for each of six strokes in use. setConfigItem
 * checks and stores a value, then adds the stroke input or changes the blocking sensors that
 * follow from it. itemsRestored produces the same effects for values read from a document, adding
 * only sensors that are missing. inputsUnusedWith tells, without changing the module, which inputs
 * a set of new values would leave unused.
 */
#include "model/modules/IntelligentDriveModule.h"

#include "model/modules/DriveLineActuator.h"
#include "model/modules/DriveLineFailureSensor.h"
#include "model/modules/DriveModule.h"
#include "model/modules/DriveModuleActuator.h"
#include "model/modules/NotificationContactSensor.h"
#include "model/modules/StrokeInputSensor.h"
#include "model/modules/VentSwitchSensor.h"

IntelligentDriveModule::IntelligentDriveModule(QString name, char moduleId, char canId)
    : StandardModuleModel(name, moduleId, canId)
{
    // Must come before the channels are built, as each of them is given the module type.
    type = IDM;
    setDefaults();

    const int moduleType = type;
    DriveModule::appendDriveLineChannels(canId, moduleId, moduleType, sensors, actuators);
    struct Output
    {
        DriveModuleActuator::Type type;
        SensorActuator::State state;
        DriveModuleActuator::DriveModuleFunction function;
    };
    // Only the drive line takes a function, with one output for each; the other outputs use NONE,
    // which name() leaves out. The six follow the four drive-line actuators appended above.
    const Output outputs[] = {
        { DriveModuleActuator::DRIVE_LINE, SensorActuator::multiple, DriveModuleActuator::OPEN },
        { DriveModuleActuator::DRIVE_LINE, SensorActuator::multiple, DriveModuleActuator::CLOSE },
        { DriveModuleActuator::DRIVE_LINE, SensorActuator::multiple, DriveModuleActuator::STOP },
        { DriveModuleActuator::FRONT_PANEL_LEDS, SensorActuator::dual, DriveModuleActuator::NONE },
        { DriveModuleActuator::SWITCH_LEDS, SensorActuator::dual, DriveModuleActuator::NONE },
        { DriveModuleActuator::POWER_SAVING_MODE, SensorActuator::dual, DriveModuleActuator::NONE },
    };
    for (const Output& output : outputs) {
        actuators.append(SharedSensorActuator(
            new DriveModuleActuator(canId, moduleId, moduleType, output.type, output.state, output.function)));
    }
}

void IntelligentDriveModule::setDefaults()
{
    StandardModuleModel::setDefaults();
    specificValues.insert(VENT_MODE_OPEN_BUTTON, int(DEADMAN));
    specificValues.insert(VENT_MODE_CLOSE_BUTTON, int(DEADMAN));
    specificValues.insert(DM_RETRIGGERING, true);
    specificValues.insert(DM_RESTORE_LOWER_PRIORITIES, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_1_OPEN, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_1_CLOSE, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_1_INVERTED, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_2_OPEN, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_2_CLOSE, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_2_INVERTED, false);
    specificValues.insert(DM_OPERATION_MODE, int(STANDARD));
    specificValues.insert(DM_ALLOWED_WIND_DIRECTION, 255);
    specificValues.insert(DM_IGNORE_LOCK_INPUT_AFTER, 0);
    specificValues.insert(DM_BUILDING_CONTROL_SYSTEM, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, int(MODULE_BLOCKING));
    specificValues.insert(DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, int(MODULE_BLOCKING));
    specificValues.insert(IDM_USE_ANALOG_INPUT, false);
    specificValues.insert(IDM_LOWER, 0.0);
    specificValues.insert(IDM_HIGHER, 10.0);
    specificValues.insert(IDM_HYSTERESE, 0.3);
    specificValues.insert(IDM_USE_STROKE_EVALUATION, false);
    // -1 marks a stroke that is not in use, so the defaults call for no stroke input. The loop
    // relies on the six items being numbered consecutively.
    for (int item = IDM_STROKE_ONE; item <= IDM_STROKE_SIX; ++item) {
        specificValues.insert(static_cast<ConfigItems>(item), -1);
    }
}

// Gives six words where DriveModule gives five: the second and fourth are constants, and the wind
// mask fills both of the last two.
QVector<int> IntelligentDriveModule::encodeParameterWords()
{
    auto flag = [this](ConfigItems item) { return specificFlag(item); };
    int w0 = 0;
    w0 = setBit(w0, 0x0040, flag(DM_RESTORE_LOWER_PRIORITIES));
    w0 = setBit(w0, 0x0080, flag(DM_BUILDING_CONTROL_SYSTEM));
    w0 = setBit(w0, 0x0100, flag(IDM_USE_ANALOG_INPUT));
    w0 = setBit(w0, 0x0200, flag(DM_NOTIFICATION_CONTACT_1_OPEN));
    w0 = setBit(w0, 0x0400, flag(DM_NOTIFICATION_CONTACT_1_CLOSE));
    // The inverted and retriggering bits are negated as in DriveModule, so the default settings
    // give 0x4800.
    w0 = setBit(w0, 0x0800, !flag(DM_NOTIFICATION_CONTACT_1_INVERTED));
    w0 = setBit(w0, 0x1000, flag(DM_NOTIFICATION_CONTACT_2_OPEN));
    w0 = setBit(w0, 0x2000, flag(DM_NOTIFICATION_CONTACT_2_CLOSE));
    w0 = setBit(w0, 0x4000, !flag(DM_NOTIFICATION_CONTACT_2_INVERTED));
    w0 = setBit(w0, 0x8000, !flag(DM_RETRIGGERING));

    // DM_SHEV_RUNTIME is no item of this module and reads as 0.
    const int w2 = packBytes(specificInt(DM_SHEV_RUNTIME), specificInt(DM_IGNORE_LOCK_INPUT_AFTER));
    // The mask is the low byte under a fixed high byte: 255 gives 0xFFFF and 15 gives 0xFF0F.
    const int windDirections = (specificInt(DM_ALLOWED_WIND_DIRECTION) & 0xFF) | 0xFF00;
    return { w0, 0, w2, 0x0404, windDirections, windDirections };
}

QVariant IntelligentDriveModule::getConfigItemInDeviceUnits(ConfigItems item)
{
    if (item == IDM_LOWER || item == IDM_HIGHER || item == IDM_HYSTERESE) {
        // In thousandths: the defaults 0.0, 10.0 and 0.3 become 0, 10000 and 300.
        return toDeviceUnits(getConfigItem(item).toDouble(), 1000.0);
    }
    return getConfigItem(item);
}

void IntelligentDriveModule::setConfigItem(ConfigItems item, QVariant value, bool renumber)
{
    Q_UNUSED(renumber)
    if (!acceptsValue(item, value)) {
        // A refused value is not stored and has no effect on the sensors.
        return;
    }
    StandardModuleModel::setConfigItem(item, value, true);
    // Both helpers ignore items that are not theirs, so at most one of them acts on a change.
    applyStroke(item, value);
    DriveModule::applyBlockingMode(*this, item, value);
}

QVector<SharedSensorActuator> IntelligentDriveModule::inputsUnusedWith(const QHash<ConfigItems, QVariant>& values) const
{
    QVector<SharedSensorActuator> unused = DriveModule::blockingInputsUnusedWith(*this, values);
    for (int item = IDM_STROKE_ONE; item <= IDM_STROKE_SIX; ++item) {
        const auto stroke = static_cast<ConfigItems>(item);
        // Falls back to the stored stroke, so an input whose stroke is already -1 is reported even
        // when the new values do not mention it. Blocking modes differ: one that the values leave
        // out is skipped.
        const QVariant value = values.value(stroke, specificValues.value(stroke));
        // A read makes the input of a stroke of 0 or more only (itemsRestored); a refused value changes nothing.
        if (value.toInt() <= -1 && acceptsValue(stroke, value)) {
            // The sensor type is the item number less 25, the same step that applyStroke uses to
            // make the input; the two must change together.
            unused += getSensorsFromType(EventGroupModel::NOTIFICATION, static_cast<SensorActuator::Type>(item - 25));
        }
    }
    return unused;
}

void IntelligentDriveModule::itemsRestored()
{
    // The base comes first, so that the strokes and blocking modes below are applied as restored.
    StandardModuleModel::itemsRestored();
    for (int item = IDM_STROKE_ONE; item <= IDM_STROKE_SIX; ++item) {
        const auto stroke = static_cast<ConfigItems>(item);
        // Only a sensor that is not there yet: a document read into a module that has it is no duplicate.
        const auto type = static_cast<SensorActuator::Type>(item - 25);
        if (specificInt(stroke) > -1 && !containsSensorOfType(type)) {
            applyStroke(stroke, specificValues.value(stroke));
        }
    }
    for (ConfigItems item : { DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE }) {
        // Passing true offers only missing sensors; a mode other than GROUP_BLOCKING still removes
        // those present.
        DriveModule::applyBlockingMode(*this, item, specificValues.value(item), true);
    }
}

// This only adds: an item outside the six strokes or a value of -1 or less returns without
// touching the sensors. A stroke of 0 counts as in use and gets its input.
void IntelligentDriveModule::applyStroke(ConfigItems item, const QVariant& value)
{
    if (item < IDM_STROKE_ONE || item > IDM_STROKE_SIX || value.toInt() <= -1) {
        return;
    }
    // IDM_STROKE_ONE (88) belongs to STROKE_INPUT_ONE (63), and so on up to the sixth.
    const auto type = static_cast<SensorActuator::Type>(item - 25);
    addSensor(SharedSensorActuator(new StrokeInputSensor(getCanId(), getModuleId(), getType(), type)));
}
