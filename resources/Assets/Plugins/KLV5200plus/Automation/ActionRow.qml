import QtQuick 2.12
import "../../../Controls"

// The command of a rule: open (1), close (2) or block (3). The buttons are exclusive and one stays selected, so the
// selected button is always the command the rule runs.
Row {
    id: actionRow

    property int command: 0

    signal commandSelected(int command)

    spacing: margin.two

    Repeater {
        model: [
            { "command": 1, "text": qsTr("#Open"), "name": "actionOpen" },
            { "command": 2, "text": qsTr("#Close"), "name": "actionClose" },
            { "command": 3, "text": qsTr("#Block"), "name": "actionBlock" }
        ]
        TvLabelButton {
            objectName: modelData.name
            text: modelData.text
            readonly property bool isSelected: actionRow.command === modelData.command
            inverted: !isSelected
            onClicked: {
                if (actionRow.command !== modelData.command) {
                    actionRow.command = modelData.command
                    actionRow.commandSelected(modelData.command)
                }
            }
        }
    }
}
