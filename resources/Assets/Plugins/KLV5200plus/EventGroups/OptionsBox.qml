import QtQuick 2.12

// A titled section of an options pop-up.
Column {
    id: optionsBox

    property string title: ""

    width: parent ? parent.width : implicitWidth
    spacing: margin.two

    Text {
        text: optionsBox.title
        visible: text !== ""
        font.pixelSize: fonts.ten_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
}
