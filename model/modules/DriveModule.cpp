/*
 * Builds a drive module's channels and default settings, packs the settings into parameter words,
 * and adds or removes the blocking sensors that the two contact blocking modes call for. Settings
 * live in specificValues: setDefaults fills them, setConfigItem changes them after a check, and
 * encodeParameterWords reads them. applyBlockingMode turns a blocking mode into sensors, once
 * after setConfigItem has stored it and again in itemsRestored when a document has been read. The
 * static functions are also used by IntelligentDriveModule, so a change to them reaches both
 * models.
 */
#include "model/modules/DriveModule.h"

#include "model/modules/BlockingSensor.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/DriveLineFailureSensor.h"
#include "model/modules/NotificationContactSensor.h"
#include "model/modules/VentSwitchSensor.h"

DriveModule::DriveModule(QString name, char moduleId, char canId, StandardModuleModel::ModuleType type)
    : StandardModuleModel(name, moduleId, canId)
{
    // Must be set before setDefaults, which reads it: an ACVM starts with DM_RETRIGGERING false,
    // the other types with true.
    this->type = type;
    // During construction this virtual call reaches the version of this class, so an override in a
    // derived class would not run here.
    setDefaults();

    const int moduleType = this->type;
    appendDriveLineChannels(canId, moduleId, moduleType, sensors, actuators);
}

// Adds ten sensors (a failure input each for SHEV and NOTIFICATION, two buttons with three
// functions each, two contacts) and four actuators. The lists are appended to, not cleared, so a
// second call on the same lists would double the channels.
void DriveModule::appendDriveLineChannels(char canId, char moduleId, int moduleType,
    QVector<SharedSensorActuator>& sensors, QVector<SharedSensorActuator>& actuators)
{
    sensors.append(
        SharedSensorActuator(new DriveLineFailureSensor(canId, moduleId, moduleType, EventGroupModel::SHEV)));
    for (VentSwitchSensor::ButtonType button : { VentSwitchSensor::EXTERNAL, VentSwitchSensor::FRONT_PANEL }) {
        for (VentSwitchSensor::Function function :
            { VentSwitchSensor::OPEN, VentSwitchSensor::CLOSE, VentSwitchSensor::STOP }) {
            sensors.append(SharedSensorActuator(new VentSwitchSensor(canId, moduleId, moduleType, function, button)));
        }
    }
    sensors.append(
        SharedSensorActuator(new DriveLineFailureSensor(canId, moduleId, moduleType, EventGroupModel::NOTIFICATION)));
    sensors.append(SharedSensorActuator(new NotificationContactSensor(canId, moduleId, moduleType, 1)));
    sensors.append(SharedSensorActuator(new NotificationContactSensor(canId, moduleId, moduleType, 2)));

    for (EventGroupModel::Type kind :
        { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER, EventGroupModel::KNX }) {
        actuators.append(SharedSensorActuator(new DriveLineActuator(canId, moduleId, moduleType, kind)));
    }
}

void DriveModule::setDefaults()
{
    StandardModuleModel::setDefaults();
    // These values go straight into specificValues, past setConfigItem, so no range check runs and
    // no blocking sensor is made. That agrees with the MODULE_BLOCKING defaults below, which call
    // for none.
    specificValues.insert(VENT_MODE_OPEN_BUTTON, int(DEADMAN));
    specificValues.insert(VENT_MODE_CLOSE_BUTTON, int(DEADMAN));
    specificValues.insert(DM_RETRIGGERING, type != ACVM);
    specificValues.insert(DM_RESTORE_LOWER_PRIORITIES, false);
    specificValues.insert(DM_VENT_RUNTIME, 0);
    specificValues.insert(DM_SHEV_RUNTIME, 0);
    specificValues.insert(DM_ON_DELAY, 0);
    specificValues.insert(DM_TURN_DELAY, 0.5);
    specificValues.insert(DM_OFF_DELAY, 300);
    specificValues.insert(DM_NOTIFICATION_CONTACT_1_OPEN, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_1_CLOSE, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_1_INVERTED, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_2_OPEN, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_2_CLOSE, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_2_INVERTED, false);
    specificValues.insert(DM_OPERATION_MODE, int(STANDARD));
    specificValues.insert(DM_DGB_DURATION, 0);
    specificValues.insert(DM_ALLOWED_WIND_DIRECTION, 255);
    specificValues.insert(DM_IGNORE_LOCK_INPUT_AFTER, 0);
    specificValues.insert(DM_BUILDING_CONTROL_SYSTEM, false);
    specificValues.insert(DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, int(MODULE_BLOCKING));
    specificValues.insert(DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, int(MODULE_BLOCKING));
}

// The order of the five words is fixed: flags, a time that depends on the operation mode, two
// values packed as bytes, DM_OFF_DELAY, and the wind mask. The on and turn delays are not among
// them.
QVector<int> DriveModule::encodeParameterWords()
{
    auto flag = [this](ConfigItems item) { return specificFlag(item); };
    const int mode = specificInt(DM_OPERATION_MODE);
    const int ventRuntime = wordValue(DM_VENT_RUNTIME);

    int w0 = 0;
    w0 = setBit(w0, 0x0001, ventRuntime != 0);
    w0 = setBit(w0, 0x0004, mode == MAGNETIC_CLAMP);
    w0 = setBit(w0, 0x0008, mode == GAS_PRESSURE);
    w0 = setBit(w0, 0x0040, flag(DM_RESTORE_LOWER_PRIORITIES));
    w0 = setBit(w0, 0x0080, flag(DM_BUILDING_CONTROL_SYSTEM));
    w0 = setBit(w0, 0x0200, flag(DM_NOTIFICATION_CONTACT_1_OPEN));
    w0 = setBit(w0, 0x0400, flag(DM_NOTIFICATION_CONTACT_1_CLOSE));
    // Negated, like the bit of the second contact and the retriggering bit: a set bit means not
    // inverted. The defaults of a DM therefore give 0x4800, and those of an ACVM, which adds
    // 0x8000, give 0xC800.
    w0 = setBit(w0, 0x0800, !flag(DM_NOTIFICATION_CONTACT_1_INVERTED));
    w0 = setBit(w0, 0x1000, flag(DM_NOTIFICATION_CONTACT_2_OPEN));
    w0 = setBit(w0, 0x2000, flag(DM_NOTIFICATION_CONTACT_2_CLOSE));
    w0 = setBit(w0, 0x4000, !flag(DM_NOTIFICATION_CONTACT_2_INVERTED));
    w0 = setBit(w0, 0x8000, !flag(DM_RETRIGGERING));

    // 0xFFFF goes out where no time applies. In STANDARD a DM_VENT_RUNTIME of 60 gives 60 and one
    // of 0 gives 0xFFFF, while GAS_PRESSURE passes its duration on even when it is 0. The
    // remaining modes keep 0xFFFF.
    int w1 = 0xFFFF;
    if (mode == STANDARD) {
        w1 = ventRuntime != 0 ? ventRuntime : 0xFFFF;
    } else if (mode == GAS_PRESSURE) {
        w1 = wordValue(DM_DGB_DURATION);
    }
    const int w2 = packBytes(specificInt(DM_SHEV_RUNTIME), specificInt(DM_IGNORE_LOCK_INPUT_AFTER));
    const int w3 = wordValue(DM_OFF_DELAY);
    // The wind directions are an eight-bit mask under a fixed high byte.
    const int w4 = (specificInt(DM_ALLOWED_WIND_DIRECTION) & 0xFF) | 0xFF00;
    return { w0, w1, w2, w3, w4 };
}

QVariant DriveModule::getConfigItemInDeviceUnits(ConfigItems item)
{
    if (item == DM_ON_DELAY || item == DM_TURN_DELAY) {
        // The default turn delay of 0.5 becomes 50.
        return double(toDeviceUnits(getConfigItem(item).toDouble(), 100.0));
    }
    return getConfigItem(item);
}

void DriveModule::setConfigItem(ConfigItems item, QVariant value, bool renumber)
{
    Q_UNUSED(renumber)
    if (!acceptsValue(item, value)) {
        // Leaving before the resets below means that a refused operation mode changes none of the
        // timings or contacts.
        return;
    }
    if (item == DM_OPERATION_MODE) {
        const int mode = value.toInt();
        // A clamp or gas-pressure drive has fixed timings and no notification contacts of its own.
        if (mode == MAGNETIC_CLAMP || mode == GAS_PRESSURE) {
            StandardModuleModel::setConfigItem(DM_ON_DELAY, 0, true);
            StandardModuleModel::setConfigItem(DM_TURN_DELAY, 0.5, true);
            StandardModuleModel::setConfigItem(DM_OFF_DELAY, 300, true);
            StandardModuleModel::setConfigItem(DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, int(MODULE_BLOCKING), true);
            StandardModuleModel::setConfigItem(DM_NOTIFICATION_CONTACT_1_OPEN, false, true);
            StandardModuleModel::setConfigItem(DM_NOTIFICATION_CONTACT_1_CLOSE, false, true);
            StandardModuleModel::setConfigItem(DM_NOTIFICATION_CONTACT_1_INVERTED, false, true);
            StandardModuleModel::setConfigItem(DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, int(MODULE_BLOCKING), true);
            StandardModuleModel::setConfigItem(DM_NOTIFICATION_CONTACT_2_OPEN, false, true);
            StandardModuleModel::setConfigItem(DM_NOTIFICATION_CONTACT_2_CLOSE, false, true);
            StandardModuleModel::setConfigItem(DM_NOTIFICATION_CONTACT_2_INVERTED, false, true);
            StandardModuleModel::setConfigItem(DM_IGNORE_LOCK_INPUT_AFTER, 0, true);
            StandardModuleModel::setConfigItem(DM_SHEV_RUNTIME, 0, true);
        }
    }
    StandardModuleModel::setConfigItem(item, value, true);
    // Follows the store and does nothing for items other than the two blocking modes.
    applyBlockingMode(*this, item, value);
}

QVector<SharedSensorActuator> DriveModule::inputsUnusedWith(const QHash<ConfigItems, QVariant>& values) const
{
    return blockingInputsUnusedWith(*this, values);
}

void DriveModule::itemsRestored()
{
    // The base finishes first, then both modes are applied as they now stand. A mode other than
    // GROUP_BLOCKING also removes blocking sensors the module had before the read.
    StandardModuleModel::itemsRestored();
    for (ConfigItems item : { DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE }) {
        applyBlockingMode(*this, item, specificValues.value(item), true);
    }
}

int DriveModule::wordValue(ConfigItems item) const
{
    // Bounding avoids a wrapped word: 70000 becomes 65535 instead of 4464, and -1 becomes 0.
    return qBound(0, specificInt(item), 0xFFFF);
}

void DriveModule::applyBlockingMode(
    StandardModuleModel& module, ConfigItems item, const QVariant& value, bool missingOnly)
{
    int number = 0;
    if (item == DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE) {
        number = 1;
    } else if (item == DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE) {
        number = 2;
    } else {
        return;
    }
    // Type and number must name the same contact: the lookups below search by type, while a new
    // sensor is built from the number. If they disagreed, the sensors made for a contact could not
    // be found again for removal.
    const SensorActuator::Type type = number == 1 ? SensorActuator::BLOCK_SENSOR_ONE : SensorActuator::BLOCK_SENSOR_TWO;
    if (value.toInt() == GROUP_BLOCKING) {
        // addSensor refuses a sensor equal to one present, so a repeated GROUP_BLOCKING keeps one pair.
        for (EventGroupModel::Type kind : { EventGroupModel::VENT, EventGroupModel::WEATHER }) {
            if (missingOnly && !module.getSensor(kind, type).isNull()) {
                continue;
            }
            module.addSensor(SharedSensorActuator(
                new BlockingSensor(module.getCanId(), module.getModuleId(), module.getType(), kind, number)));
        }
        return;
    }
    // Any other mode ends the pair. Each kind is looked up by itself, so a contact that holds only
    // one of the two sensors is handled too.
    for (EventGroupModel::Type kind : { EventGroupModel::WEATHER, EventGroupModel::VENT }) {
        const SharedSensorActuator sensor = module.getSensor(kind, type);
        if (!sensor.isNull()) {
            module.deleteSensor(sensor);
        }
    }
}

QVector<SharedSensorActuator> DriveModule::blockingInputsUnusedWith(
    const StandardModuleModel& module, const QHash<ConfigItems, QVariant>& values)
{
    // The sensors are only collected here; the module keeps them, so a caller can ask before it
    // applies the values.
    QVector<SharedSensorActuator> unused;
    for (ConfigItems item : { DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE }) {
        // An iterator keeps an item that is absent apart from one that is present with a null
        // value. The test against cend must stay first in the condition below, as the other two
        // dereference it.
        const auto value = values.constFind(item);
        // A refused value changes nothing, so it leaves the inputs where they are.
        if (value == values.cend() || value->toInt() == GROUP_BLOCKING || !module.acceptsValue(item, *value)) {
            continue;
        }
        const SensorActuator::Type type = item == DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE
            ? SensorActuator::BLOCK_SENSOR_ONE
            : SensorActuator::BLOCK_SENSOR_TWO;
        for (EventGroupModel::Type kind : { EventGroupModel::VENT, EventGroupModel::WEATHER }) {
            unused += module.getSensorsFromType(kind, type);
        }
    }
    return unused;
}
