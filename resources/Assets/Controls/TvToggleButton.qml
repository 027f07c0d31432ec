import QtQuick 2.12
import QtQuick.Controls 2.12

// An on/off switch with a label in the program's colours.
Switch {
    id: toggle

    property string label: ""

    text: label
    font.pixelSize: fonts.eight_pt
    // Given a width, a label longer than the room wraps and the switch grows by its lines.
    implicitHeight: Math.max(sizes.clickableSize * 0.8, contentItem.implicitHeight + topPadding + bottomPadding)

    indicator: Rectangle {
        implicitWidth: sizes.clickableSize * 1.1
        implicitHeight: sizes.clickableSize * 0.5
        x: toggle.leftPadding
        y: parent.height / 2 - height / 2
        radius: height / 2
        color: toggle.checked ? globalColors.PRIMARY : globalColors.LIGHTGREY
        border.color: toggle.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR

        Rectangle {
            x: toggle.checked ? parent.width - width : 0
            width: parent.height
            height: parent.height
            radius: height / 2
            color: globalColors.CONTENT_BACKGROUND_COLOR
            border.color: toggle.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR
            Behavior on x {
                NumberAnimation { duration: sizes.half }
            }
        }
    }

    contentItem: Text {
        text: toggle.text
        font: toggle.font
        color: toggle.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        leftPadding: toggle.indicator.width + toggle.spacing
    }
}
