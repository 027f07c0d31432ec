import QtQuick 2.12

// The general information of a control or sensor module (CM, SM).
GeneralInfo {
    inputsModel: [
        { "label": qsTr("#ControlVoltage"), "key": "voltage" },
        { "label": qsTr("#VoltageEmergencyOpen"), "key": "alarmswitch" },
        { "label": qsTr("#VoltageSmokeDetectorOne"), "key": "smoke1" },
        { "label": qsTr("#VoltageSmokeDetectorTwo"), "key": "smoke2" },
        { "label": qsTr("#VoltageEmergencyClose"), "key": "emgclose" },
        { "label": qsTr("#StateSwitches"), "key": "ventswitch" }
    ]
}
