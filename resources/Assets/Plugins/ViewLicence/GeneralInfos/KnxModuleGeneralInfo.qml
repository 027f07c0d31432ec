import QtQuick 2.12

// The general information of a KNX module (IMK).
GeneralInfo {
    inputsModel: [
        { "label": qsTr("#ControlVoltage"), "key": "voltage" },
        { "label": qsTr("#AnalogInput1"), "key": "ain1" },
        { "label": qsTr("#AnalogInputTwo"), "key": "ain2" },
        { "label": qsTr("#AnalogInputThree"), "key": "ain3" },
        { "label": qsTr("#AnalogInputFour"), "key": "ain4" },
        { "label": qsTr("#AnalogInputFive"), "key": "ain5" },
        { "label": qsTr("#AnalogInputSix"), "key": "ain6" },
        { "label": qsTr("#StateRelay1"), "key": "state1" },
        { "label": qsTr("#StateRelay2"), "key": "state2" },
        { "label": qsTr("#StateRelay3"), "key": "state3" },
        { "label": qsTr("#CyclesRelay1"), "key": "cycles1" },
        { "label": qsTr("#CyclesRelay2"), "key": "cycles2" },
        { "label": qsTr("#CyclesRelay3"), "key": "cycles3" }
    ]
}
