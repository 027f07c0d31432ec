import QtQuick 2.12

// Fills a view with an error text when it cannot show its content.
Rectangle {
    id: screen

    property string message: ""

    color: globalColors.CONTENT_BACKGROUND_COLOR
    visible: message !== ""

    Column {
        anchors.centerIn: parent
        width: parent.width - margin.ten * 2
        spacing: margin.five
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/Images/icons/dialog/warning.png"
            width: sizes.clickableSize * 1.5
            height: width
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("#Error")
            font.pixelSize: fonts.twelve_pt
            font.bold: true
            color: globalColors.PRIMARY_SHEV_COLOR
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: screen.message
            font.pixelSize: fonts.eight_pt
            color: globalColors.TITLE_COLOR
        }
    }
}
