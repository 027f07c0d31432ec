import QtQuick 2.12
import QtQuick.Controls 2.12
import StandardModuleModel 1.0
import "Controls"

// The intelligent drive module: what every drive module has, its analog input with its thresholds and the stroke
// positions it reports. Teaching the drive line blocks the module's actions until the unit reports the end.
ConfigurationForm {
    id: root

    property bool actionsEnabled: true

    liveKeys: [["voltage", qsTr("#ControlVoltage")], ["wiringstate", qsTr("#WiringsState")],
        ["ventswitch", qsTr("#VentSwitch")], ["sigInp1", qsTr("#SignalInput1")], ["sigInp2", qsTr("#SignalInput2")],
        ["anInp1", qsTr("#AnalogInput1")], ["anInp2", qsTr("#AnalogInput2")],
        ["state", qsTr("#CurrentDriveLineState")], ["current", qsTr("#CurrentDriveLineVoltage")],
        ["s12state", qsTr("#State")], ["devices", qsTr("#Devices")], ["pos", qsTr("#Position")]]

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onEnableModuleActions() {
            root.actionsEnabled = true
        }
    }

    Button {
        objectName: "teachDriveLine"
        text: qsTr("#TeachDriveLine")
        font.pixelSize: fonts.eight_pt
        enabled: plugin !== null && root.actionsEnabled && !root.isVirtualUnit && root.canWrite()
        onClicked: {
            root.actionsEnabled = false
            root.triggerAction(ModuleModelType.TEACH_DRIVE_LINE)
        }
    }

    DriveBehaviour {
        form: root
    }

    FormSection {
        title: qsTr("#AnalogInput")
        ItemSwitch {
            form: root
            item: ModuleModelType.IDM_USE_ANALOG_INPUT
            label: qsTr("#UseAnalogInput")
        }
        ItemSpin {
            form: root
            item: ModuleModelType.IDM_LOWER
            label: qsTr("#LowerThreshold")
            unit: qsTr("#V")
            decimals: 1
            lowest: 0
            highest: 5
        }
        ItemSpin {
            form: root
            item: ModuleModelType.IDM_HIGHER
            label: qsTr("#UpperThreshold")
            unit: qsTr("#V")
            decimals: 1
            lowest: 0
            highest: 10
        }
        ItemSpin {
            form: root
            item: ModuleModelType.IDM_HYSTERESE
            label: qsTr("#Hysteresis")
            unit: qsTr("#V")
            decimals: 1
            lowest: 0
            highest: 10
        }
    }

    FormSection {
        title: qsTr("#StrokeEvaluation")
        ItemSwitch {
            form: root
            item: ModuleModelType.IDM_USE_STROKE_EVALUATION
            label: qsTr("#UseStrokeEvaluation")
        }
        Repeater {
            model: 6
            ItemStroke {
                form: root
                item: ModuleModelType.IDM_STROKE_ONE + index
                label: qsTr("#Stroke %1").arg(index + 1)
            }
        }
    }
}
