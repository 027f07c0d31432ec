import QtQuick 2.12

// A titled group of a form's controls.
Column {
    id: section

    property string title: ""

    width: parent ? parent.width : implicitWidth
    spacing: margin.three

    Text {
        width: parent.width
        text: section.title
        font.pixelSize: fonts.ten_pt
        font.bold: true
        color: globalColors.PRIMARY
        wrapMode: Text.Wrap
    }
}
