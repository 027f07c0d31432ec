import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Controls"

// Stroke and speed of intelligent drives for one direction.
Column {
    id: speedStroke

    property int stroke: 0
    property real speed: 0
    property string speedHint: ""
    property string objectPrefix: ""

    signal strokeModified(int stroke)
    signal speedModified(real speed)

    width: parent ? parent.width : implicitWidth
    spacing: margin.two

    TvSpinBoxNew {
        objectName: speedStroke.objectPrefix + "Stroke"
        width: parent.width
        label: qsTr("#stroke")
        unit: "%"
        minimum: 0
        maximum: 100
        value: speedStroke.stroke
        onValueModified: speedStroke.strokeModified(value)
    }
    Row {
        spacing: margin.four
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("#speed")
            font.pixelSize: fonts.eight_pt
            color: globalColors.TITLE_COLOR
        }
        TvSlider {
            objectName: speedStroke.objectPrefix + "Speed"
            value: speedStroke.speed * 100
            ToolTip.visible: hovered && speedStroke.speedHint !== ""
            ToolTip.text: speedStroke.speedHint
            // Percent with its hundredths.
            onPositionValueChanged: speedStroke.speedModified(hundredthsOfPercent / 100)
        }
    }
}
