/*
 * Sets up a module with one rain sensor, three wind sensors and one relay output, and turns its
 * settings into the numbers the device takes. The constructor fills the settings and then creates
 * the sensors; encodeParameterWords looks the wind sensors up again to see whether a weather group
 * uses them. The settings live in specificValues, which both conversions read.
 */
#include "model/modules/WeatherModule.h"

#include "model/eventgroups/IEventGroupRegistry.h"
#include "model/modules/RainSensor.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/WindSensor.h"

WeatherModule::WeatherModule(QString name, char moduleId, char canId)
    : StandardModuleModel(name, moduleId, canId)
{
    type = WM;
    // Inside a constructor this call resolves to WeatherModule's own setDefaults, even when a
    // subclass overrides it.
    setDefaults();

    const int moduleType = type;
    sensors.append(SharedSensorActuator(new RainSensor(canId, moduleId, moduleType)));
    for (SensorActuator::Type wind : { SensorActuator::WIND1, SensorActuator::WIND2, SensorActuator::WIND3 }) {
        sensors.append(SharedSensorActuator(new WindSensor(canId, moduleId, moduleType, wind)));
    }
    actuators += SimpleRelayActuator::forOutput(canId, moduleId, moduleType, 1);
}

void WeatherModule::setDefaults()
{
    // The base defaults go in first, so the inserts below win where both set the same key.
    StandardModuleModel::setDefaults();
    specificValues.insert(WM_WIND_SENSOR, int(WM_WIND_TEVARIN_SENSOR));
    specificValues.insert(WM_RAIN_SENSOR, int(WM_RAIN_TEVARIN_SENSOR));
    specificValues.insert(WM_USE_WIND_DIRECTION_INDICATOR, false);
    specificValues.insert(WM_HIGH_THRESHOLD, 8);
    specificValues.insert(WM_MIDDLE_THRESHOLD, 6);
    specificValues.insert(WM_LOWER_THRESHOLD, 2);
    specificValues.insert(WM_SWITCH_ON_DELAY, 20);
    specificValues.insert(WM_SWITCH_OFF_DELAY, 1200);
    specificValues.insert(R1_SWITCHING_BEHAVIOUR, int(LAST_WINS));
    specificValues.insert(R1_SIGNAL_BEHAVIOUR, int(PERMANENT));
    specificValues.insert(R1_TIMER_DURATION, 0);
}

// Returns the flag word, a zero and the same timer three times. With the defaults and no groups,
// the three wind bits, the rain bit and 0x0040 give 0x004F, so the result is { 0x4F, 0, 0, 0, 0 }.
QVector<int> WeatherModule::encodeParameterWords()
{
    const bool windOn = specificInt(WM_WIND_SENSOR) != WM_WIND_DEACTIVATED;
    int w0 = 0;
    w0 = setBit(w0, 0x0001, windOn);
    w0 = setBit(w0, 0x0002, windOn);
    w0 = setBit(w0, 0x0004, windOn);
    w0 = setBit(w0, 0x0008, specificInt(WM_RAIN_SENSOR) != WM_RAIN_DEACTIVATED);
    w0 = setBit(w0, 0x0010, specificInt(R1_SWITCHING_BEHAVIOUR) == COLLECTED);
    w0 = setBit(w0, 0x0040, true);

    // Once groups exist, a wind threshold that no weather group listens to is not evaluated.
    IEventGroupRegistry* groups = IEventGroupRegistry::instance();
    if (groups != nullptr && !groups->getEventGroups().isEmpty()) {
        const std::pair<SensorActuator::Type, ushort> winds[] = {
            { SensorActuator::WIND1, 0x0001 },
            { SensorActuator::WIND2, 0x0002 },
            { SensorActuator::WIND3, 0x0004 },
        };
        for (const auto& [wind, mask] : winds) {
            const SharedSensorActuator sensor = getSensor(EventGroupModel::WEATHER, wind);
            // This step can clear a wind bit but not set one, so a deactivated wind input stays
            // off. If groups use WIND2 alone, 0x0007 shrinks to 0x0002.
            if (sensor.isNull() || !groups->isSensorUsedInGroupType(EventGroupModel::WEATHER, sensor)) {
                w0 = setBit(w0, mask, false);
            }
        }
    }
    // Keeps the duration within 16 bits: -5 becomes 0 and 70000 becomes 65535.
    const int timer = qBound(0, specificInt(R1_TIMER_DURATION), 0xFFFF);
    return { w0, 0, timer, timer, timer };
}

QVariant WeatherModule::getConfigItemInDeviceUnits(ConfigItems item)
{
    const QVariant value = specificValues.value(item);
    switch (item) {
    case WM_WIND_SENSOR:
        if (value == QVariant(int(WM_WIND_DEACTIVATED))) {
            return 0;
        }
        if (value == QVariant(int(WM_WIND_SENSOR_CLOSING_CONTACT))) {
            return 1;
        }
        if (value == QVariant(int(WM_WIND_TEVARIN_SENSOR))) {
            return 3;
        }
        // A stored value that matches none of the choices above is passed on unchanged.
        return value;
    case WM_RAIN_SENSOR:
        if (value == QVariant(int(WM_RAIN_DEACTIVATED))) {
            return 0;
        }
        if (value == QVariant(int(WM_RAIN_CLOSING_CONTACT))) {
            return 1;
        }
        if (value == QVariant(int(WM_RAIN_TEVARIN_SENSOR))) {
            return 2;
        }
        return value;
    case WM_USE_WIND_DIRECTION_INDICATOR:
        return value.toBool() ? 1 : 0;
    case WM_THRESHOLD:
        // Derived from the lower threshold, not from a stored value of this item: the default of 2
        // becomes 20 tenths, less one gives 19.
        return double(toDeviceUnits(specificValues.value(WM_LOWER_THRESHOLD).toDouble(), 10.0) - 1);
    case WM_HIGH_THRESHOLD:
    case WM_MIDDLE_THRESHOLD:
    case WM_LOWER_THRESHOLD:
        return double(toDeviceUnits(value.toDouble(), 10.0));
    default:
        return getConfigItem(item);
    }
}
