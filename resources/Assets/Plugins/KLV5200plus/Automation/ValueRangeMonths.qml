import QtQuick 2.12

// The months of a rule: January (0x001) to December (0x800), six to a row.
MaskButtons {
    objectPrefix: "month"
    perRow: 6
    names: [qsTr("#Jan"), qsTr("#Feb"), qsTr("#Mar"), qsTr("#Apr"), qsTr("#May"), qsTr("#Jun"), qsTr("#Jul"),
        qsTr("#Aug"), qsTr("#Sep"), qsTr("#Okt"), qsTr("#Nov"), qsTr("#Dec")]
}
