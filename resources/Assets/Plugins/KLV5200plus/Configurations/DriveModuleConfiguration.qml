import QtQuick 2.12
import StandardModuleModel 1.0
import "Controls"

// Drive modules (DM, DMX, ACDM, ACVM): what every drive module has, and their running times and delays. A running
// time never exceeds the drive line's switch-off time, so each limits the other.
ConfigurationForm {
    id: root

    liveKeys: [["voltage", qsTr("#ControlVoltage")], ["wiringstate", qsTr("#WiringState")],
        ["sigInp1", qsTr("#BlockContact1")], ["sigInp2", qsTr("#BlockContact2")],
        ["lineMon", qsTr("#DriveLineMonitoring")], ["ventswitch", qsTr("#StateSwitch")],
        ["state", qsTr("#StateDriveLine")], ["count", qsTr("#NumberOfCycles")]]

    DriveBehaviour {
        id: drive
        form: root
    }

    FormSection {
        title: qsTr("#RunningTimes")
        ItemSpin {
            id: ventRuntime
            form: root
            item: ModuleModelType.DM_VENT_RUNTIME
            label: qsTr("#VentRuntime")
            unit: qsTr("#s")
            lowest: 0
            highest: Math.min(300, offDelay.shownValue)
        }
        ItemSpin {
            id: shevRuntime
            form: root
            item: ModuleModelType.DM_SHEV_RUNTIME
            label: qsTr("#ShevRuntime")
            unit: qsTr("#s")
            lowest: 0
            highest: Math.min(255, offDelay.shownValue)
        }
        ItemSpin {
            id: offDelay
            form: root
            item: ModuleModelType.DM_OFF_DELAY
            label: qsTr("#OffDelay")
            unit: qsTr("#s")
            lowest: Math.max(ventRuntime.shownValue, shevRuntime.shownValue)
            highest: 500
        }
        ItemSpin {
            form: root
            item: ModuleModelType.DM_ON_DELAY
            label: qsTr("#OnDelay")
            unit: qsTr("#s")
            decimals: 1
            lowest: 0
            highest: 2.5
        }
        ItemSpin {
            form: root
            item: ModuleModelType.DM_TURN_DELAY
            label: qsTr("#TurnDelay")
            unit: qsTr("#s")
            decimals: 1
            lowest: 0
            highest: 2.0
        }
        ItemSpin {
            form: root
            item: ModuleModelType.DM_DGB_DURATION
            label: qsTr("#GasPressurePulse")
            unit: qsTr("#s")
            lowest: 0
            highest: 99
        }
    }
}
