import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Controls"

// A delay of 0 to 300 seconds with the note on crossed commands as its tool tip.
TvSpinBoxNew {
    id: delay

    property string hint: ""

    width: parent ? parent.width : implicitWidth
    unit: qsTr("#s")
    minimum: 0
    maximum: 300

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        ToolTip.visible: containsMouse && delay.hint !== ""
        ToolTip.text: delay.hint
        ToolTip.delay: sizes.full
    }
}
