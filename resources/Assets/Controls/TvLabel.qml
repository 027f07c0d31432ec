import QtQuick 2.12

// A text in the program's font sizes and colours.
Text {
    font.pixelSize: fonts.eight_pt
    color: enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
    wrapMode: Text.WordWrap
    verticalAlignment: Text.AlignVCenter
}
