import QtQuick 2.12

// A live value with its caption and unit; it flashes briefly when the value changes.
Row {
    id: live

    property string label: ""
    property var value: ""
    property string unit: ""

    spacing: margin.two

    Text {
        text: live.label
        font.pixelSize: fonts.eight_pt
        color: globalColors.DARKGREY
    }
    Text {
        id: valueText
        text: String(live.value) + (live.unit !== "" ? " " + live.unit : "")
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.PRIMARY
        onTextChanged: flash.restart()
        SequentialAnimation on opacity {
            id: flash
            running: false
            NumberAnimation { to: 0.3; duration: sizes.half / 2 }
            NumberAnimation { to: 1.0; duration: sizes.half }
        }
    }
}
