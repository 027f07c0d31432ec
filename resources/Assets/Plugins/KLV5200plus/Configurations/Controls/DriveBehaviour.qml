import QtQuick 2.12
import StandardModuleModel 1.0
import "../"

// What drive modules and intelligent drive modules share: ventilation switches, operation mode, retriggering,
// priorities, building control, the blocking contacts and the wind directions for smoke and heat exhaust.
Column {
    id: drive

    property var form: null
    readonly property alias operationMode: modeChoice.currentValue

    width: parent ? parent.width : implicitWidth
    spacing: margin.five

    FormSection {
        title: qsTr("#VentSwitches")
        ItemVentSwitch {
            form: drive.form
            item: ModuleModelType.VENT_MODE_OPEN_BUTTON
            label: qsTr("#VentSwitchOpen")
        }
        ItemVentSwitch {
            form: drive.form
            item: ModuleModelType.VENT_MODE_CLOSE_BUTTON
            label: qsTr("#VentSwitchClose")
        }
    }

    FormSection {
        title: qsTr("#DriveLine")
        ItemChoice {
            id: modeChoice
            form: drive.form
            item: ModuleModelType.DM_OPERATION_MODE
            label: qsTr("#OperationMode")
            options: [{ "text": qsTr("#Standard"), "value": ModuleModelType.STANDARD },
                { "text": qsTr("#MagneticClamp"), "value": ModuleModelType.MAGNETIC_CLAMP },
                { "text": qsTr("#GasPressure"), "value": ModuleModelType.GAS_PRESSURE },
                { "text": qsTr("#KnxMode"), "value": ModuleModelType.KNX_MODE }]
            // A new mode can reset timings and contacts: the form reads the module again.
            onUserChose: drive.form.reload()
        }
        ItemSwitch {
            form: drive.form
            item: ModuleModelType.DM_RETRIGGERING
            label: qsTr("#Retriggering")
        }
        ItemSwitch {
            form: drive.form
            item: ModuleModelType.DM_RESTORE_LOWER_PRIORITIES
            label: qsTr("#RestoreLowerPriorities")
        }
        ItemSwitch {
            form: drive.form
            item: ModuleModelType.DM_BUILDING_CONTROL_SYSTEM
            label: qsTr("#BuildingControlSystem")
        }
        ItemSpin {
            form: drive.form
            item: ModuleModelType.DM_IGNORE_LOCK_INPUT_AFTER
            label: qsTr("#IgnoreBlockingContactAfter")
            unit: qsTr("#s")
            lowest: 0
            highest: 120
        }
    }

    NotificationContact {
        form: drive.form
        number: 1
    }
    NotificationContact {
        form: drive.form
        number: 2
    }

    FormSection {
        title: qsTr("#SmokeExhaust")
        ItemWindDirections {
            form: drive.form
            item: ModuleModelType.DM_ALLOWED_WIND_DIRECTION
            label: qsTr("#AllowedWindDirections")
        }
    }
}
