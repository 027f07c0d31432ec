import QtQuick 2.12

// A live value with its caption and unit; it flashes briefly when the value changes. Given a width, a caption
// longer than the line wraps and the value moves below it, so neither is cut.
Flow {
    id: live

    property string label: ""
    property var value: ""
    property string unit: ""

    spacing: margin.two

    Text {
        id: captionText
        width: live.width > 0 ? Math.min(implicitWidth, live.width) : implicitWidth
        text: live.label
        wrapMode: Text.WordWrap
        font.pixelSize: fonts.eight_pt
        color: globalColors.DARKGREY
    }
    Text {
        id: valueText
        width: live.width > 0 ? Math.min(implicitWidth, live.width) : implicitWidth
        text: String(live.value) + (live.unit !== "" ? " " + live.unit : "")
        wrapMode: Text.Wrap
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
