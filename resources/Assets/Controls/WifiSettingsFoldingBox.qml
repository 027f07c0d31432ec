import QtQuick 2.12
import QtQuick.Controls 2.12

// The unit's Wi-Fi access point: on or off, its name and key. The key is never shown in the clear.
TvFoldingBox {
    id: box

    property bool isSaveVisible: true
    property alias isWifiActivated: activateToggle.checked
    property alias ssid: ssidField.text
    property alias wifiPassword: passwordField.text
    property string message: ""

    signal savePressed()

    function checkInputs() {
        if (isWifiActivated) {
            if (ssidField.text.length > 20) {
                message = qsTr("#SSID too long")
                return false
            }
            if (passwordField.text.length < 8) {
                message = qsTr("#Password too short")
                return false
            }
            if (passwordField.text.length > 20) {
                message = "Password too long"
                return false
            }
            if (passwordField.text !== repeatField.text) {
                message = qsTr("#Passwords do not match")
                return false
            }
        }
        message = ""
        savePressed()
        return true
    }

    function initializeWifiInputs(activated, ssidText, password) {
        activateToggle.checked = activated
        ssidField.text = ssidText
        passwordField.text = password
        repeatField.text = password
    }

    function enableWifiInputs(enable) {
        activateToggle.enabled = enable
        ssidField.enabled = enable
        passwordField.enabled = enable
        repeatField.enabled = enable
        saveButton.enabled = enable
    }

    function getPassword() {
        return passwordField.text
    }

    function getSsid() {
        return ssidField.text
    }

    function getMode() {
        return activateToggle.checked ? 1 : 3
    }

    objectName: "wifiSettingsFoldingBox"
    name: qsTr("#WifiSettings")
    boxImage: "qrc:/Images/icons/foldingbox/wifi.png"
    boxImageRatio: 1

    TvToggleButton {
        id: activateToggle
        objectName: "wifiActivateToggle"
        label: qsTr("#ActivateWifi")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("#HINT_ACTIVATE_WIFI")
        ToolTip.delay: sizes.full * 3
    }
    Column {
        width: parent.width
        spacing: margin.two
        visible: activateToggle.checked

        TvLabel {
            width: parent.width
            text: qsTr("#SSID") + " " + qsTr("#max20Characters")
        }
        TextField {
            id: ssidField
            objectName: "wifiSsidField"
            width: parent.width
            font.pixelSize: fonts.eight_pt
        }
        TvLabel {
            width: parent.width
            text: qsTr("#Password") + " " + qsTr("#min8Characters") + " " + qsTr("#max20Characters")
        }
        TextField {
            id: passwordField
            objectName: "wifiPasswordField"
            width: parent.width
            font.pixelSize: fonts.eight_pt
            echoMode: TextInput.Password
        }
        TextField {
            id: repeatField
            objectName: "wifiRepeatField"
            width: parent.width
            font.pixelSize: fonts.eight_pt
            echoMode: TextInput.Password
        }
    }
    Text {
        objectName: "wifiMessage"
        width: parent.width
        visible: text !== ""
        text: box.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: fonts.eight_pt
        color: globalColors.TITLE_COLOR
    }
    TvLabelButton {
        id: saveButton
        objectName: "wifiSaveButton"
        anchors.right: parent.right
        visible: box.isSaveVisible
        text: qsTr("#Save")
        onClicked: box.checkInputs()
    }
}
