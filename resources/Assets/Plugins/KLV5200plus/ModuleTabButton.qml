import QtQuick 2.12
import QtQuick.Controls 2.12

// A tab of the module configuration page in the program's colours: the open tab filled, the others outlined, so the
// tab that is open is the one that stands out.
TabButton {
    id: tab

    width: implicitWidth + margin.ten
    font.pixelSize: fonts.ten_pt

    contentItem: Text {
        text: tab.text
        font: tab.font
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: tab.checked ? globalColors.CONTENT_BACKGROUND_COLOR : globalColors.PRIMARY
    }
    background: Rectangle {
        implicitHeight: sizes.clickableSize
        color: tab.checked ? globalColors.PRIMARY : globalColors.CONTENT_BACKGROUND_COLOR
        border.color: globalColors.PRIMARY
        border.width: Math.max(1, Math.round(margin.one / 4))
    }
}
