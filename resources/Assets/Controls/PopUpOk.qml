import QtQuick 2.12
import QtQuick.Controls 2.12

// A modal message with one OK button.
Popup {
    id: popup

    property string title: ""
    property string text: ""
    property string okText: qsTr("#OK")
    property url image: ""

    // Further buttons, shown left of OK.
    default property alias buttons: buttonRow.data

    signal accepted()

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    // Centred on the window, so as wide as the window allows: the item that declares the dialog may be a narrow
    // strip (a product button's start options), and the text would stand one word a line.
    width: Math.min(sizes.popupSize, (Overlay.overlay ? Overlay.overlay.width : sizes.popupSize) - margin.ten * 2)
    // Bound, not left to the pop-up's own sizing: opened while the window still takes its size (the start-up
    // announcement), it kept the height of that moment and its text and buttons stood below its frame.
    height: implicitHeight
    padding: margin.ten

    background: TvDialogBackground {}

    contentItem: Column {
        width: popup.availableWidth
        spacing: margin.ten

        Row {
            width: parent.width
            spacing: margin.five
            Image {
                source: popup.image
                visible: popup.image.toString() !== ""
                width: visible ? sizes.clickableSize : 0
                height: sizes.clickableSize
                fillMode: Image.PreserveAspectFit
            }
            Text {
                width: parent.width - (popup.image.toString() !== "" ? sizes.clickableSize + margin.five : 0)
                height: Math.max(implicitHeight, sizes.clickableSize)
                text: popup.title
                visible: text !== ""
                font.pixelSize: fonts.twelve_pt
                font.bold: true
                color: globalColors.PRIMARY
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
            }
        }
        Text {
            objectName: "popUpText"
            width: parent.width
            text: popup.text
            textFormat: Text.PlainText
            font.pixelSize: fonts.eight_pt
            color: globalColors.TITLE_COLOR
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.right: parent.right
            spacing: margin.five
            Row {
                id: buttonRow
                spacing: margin.five
            }
            TvLabelButton {
                objectName: "popUpOkButton"
                text: popup.okText
                onClicked: {
                    popup.close()
                    popup.accepted()
                }
            }
        }
    }
}
