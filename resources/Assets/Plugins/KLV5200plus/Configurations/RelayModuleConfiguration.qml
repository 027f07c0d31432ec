import QtQuick 2.12
import StandardModuleModel 1.0
import "Controls"

// The relay module and its six relay outputs.
ConfigurationForm {
    id: root

    liveKeys: [["voltage", qsTr("#ControlVoltage")],
        ["state1", qsTr("#StateRelay1")],
        ["state2", qsTr("#StateRelay2")],
        ["state3", qsTr("#StateRelay3")],
        ["state4", qsTr("#StateRelay4")],
        ["state5", qsTr("#StateRelay5")],
        ["state6", qsTr("#StateRelay6")],
        ["cycles1", qsTr("#CyclesRelay1")],
        ["cycles2", qsTr("#CyclesRelay2")],
        ["cycles3", qsTr("#CyclesRelay3")],
        ["cycles4", qsTr("#CyclesRelay4")],
        ["cycles5", qsTr("#CyclesRelay5")],
        ["cycles6", qsTr("#CyclesRelay6")]]

    RelaySettings {
        form: root
        relayCount: 6
    }
}
