import QtQuick 2.12

// The week days of a rule: Monday (0x01) to Sunday (0x40).
MaskButtons {
    objectPrefix: "day"
    perRow: 7
    names: [qsTr("#Mo"), qsTr("#Tu"), qsTr("#We"), qsTr("#Th"), qsTr("#Fr"), qsTr("#Sa"), qsTr("#Su")]
}
