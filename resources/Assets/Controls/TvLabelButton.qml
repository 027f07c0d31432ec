import QtQuick 2.12
import QtQuick.Controls 2.12

// The program's text button: filled with the button colour, or outlined when inverted.
AbstractButton {
    id: button

    property bool inverted: false
    property string hint: ""

    implicitWidth: Math.max(sizes.clickableSize * 2.5, label.implicitWidth + margin.ten)
    // A text longer than a narrow button takes a second line instead of being cut.
    implicitHeight: Math.max(sizes.clickableSize * 0.9, label.implicitHeight + margin.four)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    ToolTip.visible: hint !== "" && hovered
    ToolTip.text: hint
    ToolTip.delay: sizes.full * 3

    background: Rectangle {
        radius: radii.ten
        color: !button.enabled ? globalColors.DISABLED_COLOR
              : button.inverted ? globalColors.CONTENT_BACKGROUND_COLOR
              : button.down ? Qt.darker(globalColors.BUTTON_COLOR, 1.2)
              : button.hovered ? Qt.lighter(globalColors.BUTTON_COLOR, 1.15) : globalColors.BUTTON_COLOR
        border.color: button.enabled ? globalColors.BUTTON_COLOR : globalColors.DISABLED_COLOR
        border.width: Math.max(1, Math.round(margin.one / 2))
    }

    contentItem: Text {
        id: label
        text: button.text
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: button.inverted && button.enabled ? globalColors.BUTTON_COLOR : globalColors.BUTTON_TEXT_COLOR
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
