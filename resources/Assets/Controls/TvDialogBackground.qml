import QtQuick 2.12

// The frame behind every dialog and pop-up of the program.
Rectangle {
    radius: radii.ten
    color: globalColors.CONTENT_BACKGROUND_COLOR
    border.color: globalColors.PRIMARY
    border.width: Math.max(1, Math.round(margin.one / 2))
}
