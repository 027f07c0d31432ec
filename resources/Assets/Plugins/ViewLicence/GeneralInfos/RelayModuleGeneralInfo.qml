import QtQuick 2.12

// The general information of a relay module (RM6).
GeneralInfo {
    inputsModel: [
        { "label": qsTr("#ControlVoltage"), "key": "voltage" },
        { "label": qsTr("#StateRelay1"), "key": "state1" },
        { "label": qsTr("#StateRelay2"), "key": "state2" },
        { "label": qsTr("#StateRelay3"), "key": "state3" },
        { "label": qsTr("#StateRelay4"), "key": "state4" },
        { "label": qsTr("#StateRelay5"), "key": "state5" },
        { "label": qsTr("#StateRelay6"), "key": "state6" },
        { "label": qsTr("#CyclesRelay1"), "key": "cycles1" },
        { "label": qsTr("#CyclesRelay2"), "key": "cycles2" },
        { "label": qsTr("#CyclesRelay3"), "key": "cycles3" },
        { "label": qsTr("#CyclesRelay4"), "key": "cycles4" },
        { "label": qsTr("#CyclesRelay5"), "key": "cycles5" },
        { "label": qsTr("#CyclesRelay6"), "key": "cycles6" }
    ]
}
