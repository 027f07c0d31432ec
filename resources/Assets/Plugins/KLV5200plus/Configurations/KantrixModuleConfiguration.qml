import QtQuick 2.12
import StandardModuleModel 1.0
import "Controls"

// The Kantrix drive-line module: how many elements it expects, its power management, its four ventilation
// switches (behaviour, and whether opening and closing self-sustain or run only while held) and two relays.
ConfigurationForm {
    id: root

    FormSection {
        title: qsTr("#Elements")
        ItemSpin {
            form: root
            item: ModuleModelType.KXM_EXPECTED_WINDOW_COUNT
            label: qsTr("#ExpectedWindowCount")
            lowest: 0
            highest: 30
        }
        ItemSpin {
            form: root
            item: ModuleModelType.KXM_POWER_MANAGEMENT
            label: qsTr("#PowerManagement")
            lowest: 0
            highest: 255
        }
    }

    Repeater {
        model: 4
        FormSection {
            readonly property int offset: index * 3
            objectName: "ventSwitch" + (index + 1)
            title: qsTr("#VentSwitch %1").arg(index + 1)
            ItemSpin {
                form: root
                item: ModuleModelType.KXM_VENTILATION_SWITCHE_ONE_BEHAVIOR + parent.offset
                label: qsTr("#Behaviour")
                lowest: 0
                highest: 255
            }
            ItemSwitch {
                form: root
                item: ModuleModelType.KXM_SWITCH_ONE_SELFSUSTAIN_DEADMAN_OPEN + parent.offset
                label: qsTr("#OpeningSelfSustains")
            }
            ItemSwitch {
                form: root
                item: ModuleModelType.KXM_SWITCH_ONE_SELFSUSTAIN_DEADMAN_CLOSE + parent.offset
                label: qsTr("#ClosingSelfSustains")
            }
        }
    }

    RelaySettings {
        form: root
        relayCount: 2
    }
}
