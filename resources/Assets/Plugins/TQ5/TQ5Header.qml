import QtQuick 2.12
import TvEvents 1.0
import "../../Controls"

// The TQ5's identity across the top of the view, with its assembly instructions and the firmware flash.
Rectangle {
    id: header

    property bool isVirtualDevice: false
    readonly property var info: typeof infoModel !== "undefined" ? infoModel : null

    height: sizes.clickableSize * 1.6
    color: globalColors.CONTENT_BACKGROUND_COLOR

    Column {
        anchors.left: parent.left
        anchors.leftMargin: margin.ten
        anchors.right: buttons.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: margin.one

        TvLabel {
            objectName: "productLabel"
            width: parent.width
            text: header.info ? header.info.product : ""
            font.bold: true
            font.pixelSize: fonts.ten_pt
            elide: Text.ElideRight
        }
        TvLabel {
            objectName: "versionLabel"
            width: parent.width
            text: qsTr("#Version") + " " + (header.info ? header.info.version + " - "
                                             + Qt.formatDate(header.info.releaseDate, Qt.ISODate) : "")
            elide: Text.ElideRight
        }
        TvLabel {
            objectName: "serialNumberLabel"
            width: parent.width
            text: qsTr("#SerialNumber") + " " + (header.info ? header.info.serialNumber : "")
            elide: Text.ElideRight
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: margin.ten
        anchors.verticalCenter: parent.verticalCenter
        spacing: margin.five

        TvLabelButton {
            objectName: "assemblyInstructionsButton"
            text: qsTr("#AssemblyInstructions")
            inverted: true
            onClicked: {
                if (plugin) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_OPEN_ASSEMBLY_INSTRUCTIONS, "")
                }
            }
        }
        TvLabelButton {
            objectName: "knxAssemblyInstructionsButton"
            text: qsTr("#KNXAssemblyInstructions")
            inverted: true
            onClicked: {
                if (plugin) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS, "")
                }
            }
        }
        TvLabelButton {
            objectName: "firmwareFlashButton"
            visible: !header.isVirtualDevice
            text: qsTr("#FirmwareFlash")
            onClicked: {
                if (plugin) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_FIRMWARE_UPDATE, null)
                }
            }
        }
    }
}
