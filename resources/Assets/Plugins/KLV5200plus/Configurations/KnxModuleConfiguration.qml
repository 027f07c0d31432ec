import QtQuick 2.12
import StandardModuleModel 1.0
import "Controls"

// The KNX module and its three relay outputs.
ConfigurationForm {
    id: root

    liveKeys: [["voltage", qsTr("#ControlVoltage")],
        ["ain1", qsTr("#AnalogInput1")],
        ["ain2", qsTr("#AnalogInputTwo")],
        ["ain3", qsTr("#AnalogInputThree")],
        ["ain4", qsTr("#AnalogInputFour")],
        ["ain5", qsTr("#AnalogInputFive")],
        ["ain6", qsTr("#AnalogInputSix")],
        ["state1", qsTr("#StateRelay1")],
        ["state2", qsTr("#StateRelay2")],
        ["state3", qsTr("#StateRelay3")],
        ["cycles1", qsTr("#CyclesRelay1")],
        ["cycles2", qsTr("#CyclesRelay2")],
        ["cycles3", qsTr("#CyclesRelay3")]]

    RelaySettings {
        form: root
        relayCount: 3
    }
}
