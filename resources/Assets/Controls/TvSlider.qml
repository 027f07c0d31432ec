import QtQuick 2.12
import QtQuick.Controls 2.12

// A slider whose value signal carries the position in hundredths of a percent (0 to 10000).
Slider {
    id: slider

    signal positionValueChanged(int hundredthsOfPercent)

    from: 0
    to: 10000
    stepSize: 1
    implicitWidth: sizes.clickableSize * 5
    onMoved: slider.positionValueChanged(Math.round(slider.position * 10000))

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: margin.one
        radius: height / 2
        color: globalColors.LIGHTGREY
        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: slider.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: sizes.optionClickableSize
        height: width
        radius: width / 2
        color: globalColors.CONTENT_BACKGROUND_COLOR
        border.color: slider.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR
        border.width: Math.max(1, Math.round(margin.one / 2))
    }
}
