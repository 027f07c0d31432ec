import QtQuick 2.12
import QtQuick.Controls 2.12

// A round button with a cross that removes the element it belongs to.
AbstractButton {
    id: button

    property string hint: ""

    implicitWidth: sizes.optionClickableSize
    implicitHeight: sizes.optionClickableSize
    hoverEnabled: true
    opacity: enabled ? 1.0 : 0.4

    ToolTip.visible: hint !== "" && hovered
    ToolTip.text: hint

    background: Rectangle {
        radius: width / 2
        color: button.hovered ? globalColors.PRIMARY_SHEV_COLOR : globalColors.DARKGREY
    }
    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: Math.max(1, Math.round(margin.one / 2))
            rotation: 45
            color: globalColors.BUTTON_TEXT_COLOR
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: Math.max(1, Math.round(margin.one / 2))
            rotation: -45
            color: globalColors.BUTTON_TEXT_COLOR
        }
    }
}
