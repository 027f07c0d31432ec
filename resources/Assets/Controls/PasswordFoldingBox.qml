import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0

// The unit's access password: set it (twice, equal) or delete it. The units store a digest of the bytes that the
// hexadecimal digits spell, so only an even number of such digits makes a password.
TvFoldingBox {
    id: box

    property bool isPasswordSecured: false
    property bool isSaveVisible: true
    property int canCount: 0
    property string message: ""

    function enablePasswordInputs(enable) {
        passwordField.enabled = enable
        repeatField.enabled = enable
        saveButton.enabled = enable
        deleteButton.enabled = enable
    }

    function save() {
        if (passwordField.text !== repeatField.text) {
            message = qsTr("#The passwords do not match.")
            return
        }
        if (!/^\s*([0-9a-fA-F]\s*[0-9a-fA-F]\s*)+$/.test(passwordField.text)) {
            message = qsTr("#PasswordHexDigitsOnly")
            return
        }
        message = ""
        saveButton.enabled = false
        if (plugin) {
            plugin.uiEventHappened(UiEvents.SET_PASSWORD, [passwordField.text, canCount])
        }
    }

    objectName: "passwordFoldingBox"
    name: qsTr("#Password")
    boxImage: "qrc:/Images/icons/foldingbox/lock/locked.png"
    boxImageRatio: 1

    // The requests stand above their fields: in most languages they are longer than a field is wide.
    TvLabel {
        width: parent.width
        visible: !box.isPasswordSecured
        text: qsTr("#PleaseEnterYourPassword")
    }
    TextField {
        id: passwordField
        objectName: "passwordField"
        width: parent.width
        visible: !box.isPasswordSecured
        font.pixelSize: fonts.eight_pt
        echoMode: TextInput.Password
    }
    TvLabel {
        width: parent.width
        visible: !box.isPasswordSecured
        text: qsTr("#PleaseEnterYourPasswordAgain")
    }
    TextField {
        id: repeatField
        objectName: "passwordRepeatField"
        width: parent.width
        visible: !box.isPasswordSecured
        font.pixelSize: fonts.eight_pt
        echoMode: TextInput.Password
    }
    Text {
        objectName: "passwordMessage"
        width: parent.width
        visible: text !== ""
        text: box.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: fonts.eight_pt
        color: globalColors.TITLE_COLOR
    }
    Row {
        anchors.right: parent.right
        spacing: margin.four
        TvLabelButton {
            id: deleteButton
            objectName: "passwordDeleteButton"
            visible: box.isSaveVisible && box.isPasswordSecured
            text: qsTr("#Delete")
            onClicked: {
                enabled = false
                if (plugin) {
                    plugin.uiEventHappened(UiEvents.DELETE_PASSWORD, box.canCount)
                }
            }
        }
        TvLabelButton {
            id: saveButton
            objectName: "passwordSaveButton"
            visible: box.isSaveVisible && !box.isPasswordSecured
            text: qsTr("#Save")
            onClicked: box.save()
        }
    }
}
