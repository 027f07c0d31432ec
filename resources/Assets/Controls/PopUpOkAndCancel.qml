import QtQuick 2.12
import QtQuick.Controls 2.12

// A modal question with an OK and a cancel button.
Popup {
    id: popup

    property string title: ""
    property string text: ""
    property string okText: qsTr("#OK")
    property string cancelText: qsTr("#Cancel")
    property url image: "qrc:/Images/icons/dialog/warning.png"

    signal accepted()
    signal rejected()

    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    // Centred on the window, so as wide as the window allows: the item that declares the dialog may be a narrow
    // strip (a product button's start options), and the text would stand one word a line.
    width: Math.min(sizes.popupSize, (Overlay.overlay ? Overlay.overlay.width : sizes.popupSize) - margin.ten * 2)
    padding: margin.ten

    background: TvDialogBackground {}

    contentItem: Column {
        width: popup.availableWidth
        spacing: margin.ten

        Row {
            width: parent.width
            spacing: margin.five
            Image {
                id: icon
                source: popup.image
                visible: popup.image.toString() !== ""
                width: visible ? sizes.clickableSize : 0
                height: sizes.clickableSize
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "popUpText"
                width: parent.width - icon.width - margin.five
                height: Math.max(implicitHeight, sizes.clickableSize)
                verticalAlignment: Text.AlignVCenter
                text: popup.text
                textFormat: Text.PlainText
                font.pixelSize: fonts.eight_pt
                color: globalColors.TITLE_COLOR
                wrapMode: Text.WordWrap
            }
        }
        Row {
            id: buttonRow
            // The buttons share the dialog's width, whatever width the view gives it and however long their texts
            // are in the language shown: each keeps the width its text asks for while both fit, and otherwise at
            // least half of the row, the longer text taking a second line rather than pushing past the frame.
            readonly property real room: parent.width - spacing
            function fitted(own, other) {
                return own + other <= room ? own : Math.min(own, Math.max(room / 2, room - other))
            }

            anchors.right: parent.right
            spacing: margin.five
            TvLabelButton {
                id: cancelButton
                objectName: "popUpCancelButton"
                width: buttonRow.fitted(implicitWidth, okButton.implicitWidth)
                text: popup.cancelText
                inverted: true
                onClicked: {
                    popup.close()
                    popup.rejected()
                }
            }
            TvLabelButton {
                id: okButton
                objectName: "popUpOkButton"
                width: buttonRow.fitted(implicitWidth, cancelButton.implicitWidth)
                text: popup.okText
                onClicked: {
                    popup.close()
                    popup.accepted()
                }
            }
        }
    }
}
