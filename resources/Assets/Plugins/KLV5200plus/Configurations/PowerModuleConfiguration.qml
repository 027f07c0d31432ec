import QtQuick 2.12
import StandardModuleModel 1.0
import "Controls"

// The power module: battery pack and built-in PME modules, monitoring of battery and mains, and what a failure
// of either does.
ConfigurationForm {
    id: root

    moduleType: ModuleModelType.PM
    liveKeys: [["voltage", qsTr("#VoltageBattery")], ["voltageOut", qsTr("#VoltagePowerSupply")],
        ["current", qsTr("#PowerBattery")], ["status", qsTr("#BatteryStatus")], ["temperature", qsTr("#Temperature")],
        ["fuses", qsTr("#Fuses")]]

    readonly property var packNames: ["2", "6", "7", "10", "12", "17", "24", "38"]

    // The stored battery type is the pack's name (a text, or the first element of a list); the choice is its type.
    function batteryTypeOf(value) {
        var name = Array.isArray(value) ? value[0] : value
        return packNames.indexOf(String(name))
    }

    FormSection {
        title: qsTr("#Battery")
        ItemChoice {
            form: root
            item: ModuleModelType.PM_BATTERY_TYPE
            label: qsTr("#BatteryType")
            readValue: root.batteryTypeOf
            options: root.packNames.map(function(name, index) {
                return { "text": name + " Ah", "value": index }
            })
            // The charger values follow the pack; they are read back with the rest.
            onUserChose: root.reload()
        }
        ItemSpin {
            form: root
            item: ModuleModelType.PM_PME_COUNT
            label: qsTr("#PmeCount")
            lowest: 0
            highest: 2
        }
        ItemText {
            form: root
            item: ModuleModelType.PM_CHARGER_CONSTANTSTROM_1
            label: qsTr("#ChargingCurrentOne")
        }
        ItemText {
            form: root
            item: ModuleModelType.PM_CHARGER_CONSTANTSTROM_2
            label: qsTr("#ChargingCurrentTwo")
        }
        ItemText {
            form: root
            item: ModuleModelType.PM_DURATION_CHARGE_PHASE
            label: qsTr("#ChargePhaseDuration")
        }
    }

    FormSection {
        title: qsTr("#Monitoring")
        ItemSwitch {
            form: root
            item: ModuleModelType.PM_AKKU_MONITORING
            label: qsTr("#BatteryMonitoring")
        }
        ItemSwitch {
            form: root
            item: ModuleModelType.PM_POWER_MONITORING
            label: qsTr("#PowerSupplyMonitoring")
        }
        ItemChoice {
            form: root
            item: ModuleModelType.PM_BATTERY_FAILURE_BEHAVIOUR
            label: qsTr("#BatteryFailureBehaviour")
            options: [{ "text": qsTr("#NoChanges"), "value": ModuleModelType.NO_CHANGES },
                { "text": qsTr("#CloseWindows"), "value": ModuleModelType.CLOSE_WINDOWS },
                { "text": qsTr("#OpenWindows"), "value": ModuleModelType.OPEN_WINDOWS }]
        }
        ItemChoice {
            form: root
            item: ModuleModelType.PM_POWER_FAILURE_BEHAVIOUR
            label: qsTr("#PowerFailureBehaviour")
            options: [{ "text": qsTr("#PowerSavingMode"), "value": ModuleModelType.POWER_SAVING_MODE },
                { "text": qsTr("#CloseAllWindows"), "value": ModuleModelType.CLOSE_ALL_WINDOWS },
                { "text": qsTr("#OpenAllWindows"), "value": ModuleModelType.OPEN_ALL_WINDOWS },
                { "text": qsTr("#AllowVentilation"), "value": ModuleModelType.ALLOW_VENTILATION },
                { "text": qsTr("#CloseVentilation"), "value": ModuleModelType.CLOSE_VENTILATION },
                { "text": qsTr("#OpenVentilation"), "value": ModuleModelType.OPEN_VENTILATION }]
        }
        ItemSpin {
            form: root
            item: ModuleModelType.PM_POWER_FAILURE_DELAY
            label: qsTr("#PowerFailureDelay")
            unit: qsTr("#s")
            lowest: 0
            highest: 100
        }
    }
}
