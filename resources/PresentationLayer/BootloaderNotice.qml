import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import "../Assets/Controls"

// The unit answered from its bootloader: its firmware may be damaged. The user restarts it or flashes it again.
Popup {
    id: notice
    objectName: "bootloaderNotice"
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: sizes.popupSize / 2
    padding: margin.ten
    background: TvDialogBackground {}
    contentItem: Column {
        width: notice.availableWidth
        spacing: margin.ten
        Text {
            width: notice.availableWidth
            text: qsTr("#CM+ is in bootloader mode.\nThe firmware may be damaged.\nPlease restart the CM+ or perform a firmware update.")
            font.pixelSize: fonts.eight_pt
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.right: parent.right
            spacing: margin.five
            TvLabelButton {
                objectName: "bootloaderRestartButton"
                text: qsTr("#Restart CM+")
                inverted: true
                onClicked: {
                    notice.close()
                    if (plugin) {
                        plugin.uiEventHappened(UiEvents.USER_PRESSED_RESTART, "")
                    }
                }
            }
            TvLabelButton {
                objectName: "bootloaderUpdateButton"
                text: qsTr("#Update CM+")
                onClicked: {
                    notice.close()
                    if (plugin) {
                        plugin.uiEventHappened(UiEvents.USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE, 0)
                    }
                }
            }
        }
    }
}
