import QtQuick 2.12

// The general information of an intelligent drive module (IDM).
GeneralInfo {
    inputsModel: [
        { "label": qsTr("#ControlVoltage"), "key": "voltage" },
        { "label": qsTr("#WiringsState"), "key": "wiringstate" },
        { "label": qsTr("#VentSwitch"), "key": "ventswitch" },
        { "label": qsTr("#SignalInput1"), "key": "sigInp1" },
        { "label": qsTr("#SignalInput2"), "key": "sigInp2" },
        { "label": qsTr("#AnalogInput1"), "key": "anInp1" },
        { "label": qsTr("#AnalogInput2"), "key": "anInp2" },
        { "heading": qsTr("#DriveLine") },
        { "label": qsTr("#CurrentDriveLineState"), "key": "state" },
        { "label": qsTr("#CurrentDriveLineVoltage"), "key": "current" },
        { "heading": qsTr("#S12Status") },
        { "label": qsTr("#State"), "key": "s12state" },
        { "label": qsTr("#Devices"), "key": "devices" },
        { "label": qsTr("#Position"), "key": "pos" }
    ]
}
