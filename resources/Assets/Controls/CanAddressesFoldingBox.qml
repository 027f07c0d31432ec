import QtQuick 2.12
import QtQuick.Controls 2.12

// The unit's CAN address and the last address of the installation; the two are kept consistent as they change.
TvFoldingBox {
    id: box

    property bool isSaveVisible: true
    property alias controlUnitCanId: localAddress.value
    property alias controlUnitCanIdsCount: lastAddress.value

    signal savePressed()

    function initializeValues(canId, canCount) {
        localAddress.value = canId
        lastAddress.value = canCount
    }

    function enableCanInputs(enable) {
        localAddress.enabled = enable
        lastAddress.enabled = enable
        saveButton.enabled = enable
    }

    // The local address never reaches the last one; a last address of 0 means a single unit with address 0.
    function localChanged(value) {
        if (value >= lastAddress.value) {
            lastAddress.value = Math.min(value + 1, 30)
        }
    }

    function lastChanged(value) {
        if (value === 0) {
            localAddress.value = 0
        } else if (localAddress.value >= value) {
            localAddress.value = value - 1
        }
    }

    objectName: "canAddressesFoldingBox"
    name: qsTr("#CanAddresses")
    boxImage: "qrc:/Images/icons/foldingbox/can.png"
    boxImageRatio: 1

    TvSpinBoxNew {
        id: localAddress
        objectName: "localAddressSpinBox"
        width: parent.width
        label: qsTr("#localAddress")
        minimum: 0
        maximum: 30
        ToolTip.visible: localHover.containsMouse
        ToolTip.text: qsTr("#HINT_MM_CAN_ADDRESS")
        ToolTip.delay: sizes.full * 3
        onValueModified: box.localChanged(value)
        MouseArea {
            id: localHover
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
        }
    }
    TvSpinBoxNew {
        id: lastAddress
        objectName: "lastAddressSpinBox"
        width: parent.width
        label: qsTr("#lastAddress")
        minimum: 0
        maximum: 30
        ToolTip.visible: lastHover.containsMouse
        ToolTip.text: qsTr("#HINT_MM_CAN_LAST_ADDRESS")
        ToolTip.delay: sizes.full * 3
        onValueModified: box.lastChanged(value)
        MouseArea {
            id: lastHover
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
        }
    }
    TvLabelButton {
        id: saveButton
        objectName: "canAddressesSaveButton"
        anchors.right: parent.right
        visible: box.isSaveVisible
        text: qsTr("#Save")
        onClicked: box.savePressed()
    }
}
