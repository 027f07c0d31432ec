import QtQuick 2.12

// The general information of a drive module (DM, DMX, ACDM, ACVM).
GeneralInfo {
    inputsModel: [
        { "label": qsTr("#ControlVoltage"), "key": "voltage" },
        { "label": qsTr("#WiringState"), "key": "wiringstate" },
        { "label": qsTr("#BlockContact1"), "key": "sigInp1" },
        { "label": qsTr("#BlockContact2"), "key": "sigInp2" },
        { "label": qsTr("#DriveLineMonitoring"), "key": "lineMon" },
        { "label": qsTr("#StateSwitch"), "key": "ventswitch" },
        { "label": qsTr("#StateDriveLine"), "key": "state" },
        { "label": qsTr("#NumberOfCycles"), "key": "count" }
    ]
}
