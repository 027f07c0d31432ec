import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import "../Assets/Controls"

// Shows what the update check found and offers the download and the installation.
Popup {
    id: dialog

    property string newVersion: ""
    property string changeLog: ""
    property int errorCode: -1
    // The user asked for the check (the update button): only then does "up to date" show.
    property bool userAsked: false
    // Texts for UpdateManager::UpdateErrors, by number.
    readonly property var errorTexts: [qsTr("#noConnection"), qsTr("#noJSON"), qsTr("#updateCorrupt"),
                                       qsTr("#downloadFailed"), qsTr("#downloadUncomplete")]

    function showNewVersion(version, log) {
        newVersion = version
        changeLog = log
        mode = "newVersion"
        open()
    }
    function showUpToDate() {
        mode = "upToDate"
        open()
    }
    function showReady() {
        mode = "ready"
        open()
    }
    function showError(error) {
        errorCode = error
        mode = "error"
        open()
    }

    objectName: "updateDialog"
    onClosed: userAsked = false
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(sizes.popupSize, parent ? parent.width - margin.ten * 2 : sizes.popupSize)
    padding: margin.ten
    // "newVersion", "downloading", "ready", "upToDate" or "error".
    property string mode: "upToDate"

    background: TvDialogBackground {}

    contentItem: Column {
        width: dialog.availableWidth
        spacing: margin.ten

        Text {
            objectName: "updateTitle"
            width: parent.width
            font.pixelSize: fonts.twelve_pt
            font.bold: true
            color: globalColors.PRIMARY
            wrapMode: Text.WordWrap
            text: dialog.mode === "newVersion" ? qsTr("#NewVersionAvailable") + " " + dialog.newVersion
                : dialog.mode === "downloading" ? qsTr("#UpdateDownloading")
                : dialog.mode === "ready" ? qsTr("#UpdateReady")
                : dialog.mode === "error" ? qsTr("#UpdateError")
                : qsTr("#VersionUpToDate")
        }

        ScrollView {
            width: parent.width
            height: Math.min(changeLogText.implicitHeight, sizes.clickableSize * 6)
            visible: dialog.mode === "newVersion" && dialog.changeLog !== ""
            clip: true
            Text {
                id: changeLogText
                objectName: "updateChangeLog"
                width: dialog.availableWidth
                // Text from the server is never rendered as rich text.
                textFormat: Text.PlainText
                text: dialog.changeLog
                font.pixelSize: fonts.eight_pt
                wrapMode: Text.WordWrap
            }
        }

        Text {
            objectName: "updateErrorText"
            width: parent.width
            visible: dialog.mode === "error"
            textFormat: Text.PlainText
            text: dialog.errorCode >= 0 && dialog.errorCode < dialog.errorTexts.length
                  ? dialog.errorTexts[dialog.errorCode] : ""
            font.pixelSize: fonts.eight_pt
            color: globalColors.PRIMARY_SHEV_COLOR
            wrapMode: Text.WordWrap
        }

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: dialog.mode === "downloading"
            running: visible
        }

        Row {
            anchors.right: parent.right
            spacing: margin.five

            TvLabelButton {
                objectName: "updateCloseButton"
                text: qsTr("#Close")
                inverted: true
                onClicked: dialog.close()
            }
            TvLabelButton {
                objectName: "updateDownloadButton"
                text: qsTr("#Download")
                visible: dialog.mode === "newVersion" && !pelto.getIsMobile()
                onClicked: {
                    dialog.mode = "downloading"
                    pelto.uiEventHappened(UiEvents.USER_PRESSED_DOWNLOAD_UPDATE, dialog)
                }
            }
            TvLabelButton {
                objectName: "updateInstallButton"
                text: qsTr("#Install")
                visible: dialog.mode === "ready"
                onClicked: pelto.uiEventHappened(UiEvents.USER_PRESSED_RUN_UPDATE, dialog)
            }
        }
    }
}
