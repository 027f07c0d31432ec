import QtQuick 2.12
import QtQuick.Controls 2.12

// A check box in the program's colours.
CheckBox {
    id: check

    font.pixelSize: fonts.eight_pt

    indicator: Rectangle {
        implicitWidth: sizes.optionClickableSize
        implicitHeight: sizes.optionClickableSize
        x: check.leftPadding
        y: parent.height / 2 - height / 2
        radius: radii.ten / 2
        border.color: check.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR
        border.width: Math.max(1, Math.round(margin.one / 2))
        color: globalColors.CONTENT_BACKGROUND_COLOR

        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.width * 0.25
            radius: Math.max(1, Math.round(margin.one / 2))
            color: check.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR
            visible: check.checked
        }
    }

    contentItem: Text {
        text: check.text
        font: check.font
        color: check.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
        verticalAlignment: Text.AlignVCenter
        leftPadding: check.indicator.width + check.spacing
    }
}
