import QtQuick 2.12
import StandardModuleModel 1.0
import ITvSensorActuator 1.0
import "Controls"

// The weather module: how its wind and rain inputs are read, the three wind thresholds, how long a threshold must
// be passed before a weather event starts and ends, and its relay output.
ConfigurationForm {
    id: root

    liveKeys: [["rain", qsTr("#Rain")], ["windspeed", qsTr("#WindSpeed")],
        ["currwinddir", qsTr("#CurrentWindDirection")], ["ctrlwinddir", qsTr("#MainWindDirection")]]

    FormSection {
        title: qsTr("#Sensors")
        ItemChoice {
            form: root
            item: ModuleModelType.WM_WIND_SENSOR
            label: qsTr("#WindSensor")
            options: [{ "text": qsTr("#Deactivated"), "value": ModuleModelType.WM_WIND_DEACTIVATED },
                { "text": qsTr("#WindSpeedSensor"), "value": ModuleModelType.WM_WIND_TEVARIN_SENSOR },
                { "text": qsTr("#ClosingContact"), "value": ModuleModelType.WM_WIND_SENSOR_CLOSING_CONTACT }]
        }
        ItemChoice {
            form: root
            item: ModuleModelType.WM_RAIN_SENSOR
            label: qsTr("#RainSensor")
            options: [{ "text": qsTr("#Deactivated"), "value": ModuleModelType.WM_RAIN_DEACTIVATED },
                { "text": qsTr("#ClosingContact"), "value": ModuleModelType.WM_RAIN_CLOSING_CONTACT },
                { "text": qsTr("#RainDetector"), "value": ModuleModelType.WM_RAIN_TEVARIN_SENSOR }]
        }
        ItemSwitch {
            form: root
            item: ModuleModelType.WM_USE_WIND_DIRECTION_INDICATOR
            label: qsTr("#WindDirectionSensor")
        }
    }

    FormSection {
        title: qsTr("#WindThresholds")
        ItemSpin {
            form: root
            item: ModuleModelType.WM_HIGH_THRESHOLD
            label: qsTr("#HighThreshold")
            unit: qsTr("#m/s")
            decimals: 1
            lowest: 0
            highest: 20
        }
        ItemSpin {
            form: root
            item: ModuleModelType.WM_MIDDLE_THRESHOLD
            label: qsTr("#MiddleThreshold")
            unit: qsTr("#m/s")
            decimals: 1
            lowest: 0
            highest: 19.9
        }
        ItemSpin {
            form: root
            item: ModuleModelType.WM_LOWER_THRESHOLD
            label: qsTr("#LowerThreshold")
            unit: qsTr("#m/s")
            decimals: 1
            lowest: 0
            highest: 19.8
        }
        ItemSpin {
            form: root
            item: ModuleModelType.WM_SWITCH_ON_DELAY
            label: qsTr("#SwitchOnDelay")
            unit: qsTr("#s")
            lowest: 0
            highest: 100
        }
        ItemSpin {
            form: root
            item: ModuleModelType.WM_SWITCH_OFF_DELAY
            label: qsTr("#SwitchOffDelay")
            unit: qsTr("#s")
            lowest: 0
            highest: 5000
        }
    }

    RelaySettings {
        form: root
        relayCount: 1
    }

    SensorTests {
        form: root
        sensors: [[SensorActuatorType.RAIN, qsTr("#RainSensor")], [SensorActuatorType.WIND1, qsTr("#WindSensor")]]
    }
}
