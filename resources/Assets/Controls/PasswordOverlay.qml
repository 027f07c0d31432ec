import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0

// Covers the view of a unit secured by a password until the password is entered.
Rectangle {
    id: overlay

    property string passwordMessage: ""

    function checkPassword() {
        if (plugin) {
            plugin.uiEventHappened(UiEvents.CHECK_PASSWORD, passwordField.text)
        }
        passwordField.text = ""
    }

    objectName: "passwordOverlay"
    // The room the lock, the field and the button take: a view that covers less than that with the overlay (a
    // closed box) grows the cover to it, so that the overlay shows them on itself and not over the controls around.
    implicitHeight: lockColumn.height + margin.ten * 2
    anchors.fill: parent
    color: globalColors.CONTENT_BACKGROUND_COLOR
    opacity: 0.97

    // The view below takes no clicks while it is covered.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Column {
        id: lockColumn
        anchors.centerIn: parent
        spacing: margin.four
        width: sizes.foldingBoxWidth

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: sizes.clickableSize * 2
            height: width
            fillMode: Image.PreserveAspectFit
            source: "qrc:/Images/icons/foldingbox/lock/locked.png"
        }
        TextField {
            id: passwordField
            objectName: "overlayPasswordField"
            width: parent.width
            font.pixelSize: fonts.eight_pt
            echoMode: TextInput.Password
            placeholderText: qsTr("#PleaseEnterYourPassword")
            onAccepted: overlay.checkPassword()
        }
        Text {
            objectName: "overlayPasswordMessage"
            width: parent.width
            visible: overlay.passwordMessage !== ""
            text: overlay.passwordMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: fonts.eight_pt
            color: globalColors.PRIMARY_SHEV_COLOR
        }
        TvLabelButton {
            objectName: "overlayOkButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("#OK")
            onClicked: overlay.checkPassword()
        }
    }
}
