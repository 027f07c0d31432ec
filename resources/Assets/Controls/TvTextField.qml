import QtQuick 2.12
import QtQuick.Controls 2.12

// A text field; with a maxValue, a number entered above it becomes maxValue.
TextField {
    id: field

    property var maxValue: undefined

    font.pixelSize: fonts.eight_pt
    implicitWidth: sizes.clickableSize * 4
    selectByMouse: true
    onEditingFinished: clampToMaximum()

    function clampToMaximum() {
        if (maxValue === undefined || text === "") {
            return
        }
        var number = Number(text)
        if (!isNaN(number) && number > maxValue) {
            text = String(maxValue)
        }
    }

    background: Rectangle {
        radius: radii.ten / 2
        color: globalColors.CONTENT_BACKGROUND_COLOR
        border.color: field.activeFocus ? globalColors.PRIMARY
                      : field.enabled ? globalColors.SECONDARY : globalColors.DISABLED_COLOR
        border.width: field.activeFocus ? Math.max(1, Math.round(margin.one / 2)) : Math.max(1, Math.round(margin.one / 4))
    }
}
