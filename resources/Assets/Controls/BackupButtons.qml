import QtQuick 2.12
import TvEvents 1.0

// The backup buttons of the start page: create a backup file of what the units store, pick a backup file to
// restore, and then one restore button per unit of that file and one for all units.
Item {
    id: backupButtons

    signal openDialog(bool isSaving, bool isWithLoading)

    implicitWidth: sizes.clickableSize * 6
    implicitHeight: column.height

    // Removes the restore buttons made for an earlier file and makes those of the file just read: one per unit it
    // holds (the CAN ids as the plug-in read them from the file), then the one for every unit.
    function createRestoreOptions(canIds) {
        for (var i = restoreColumn.children.length - 1; i >= 0; --i) {
            // Hidden at once, so the column lays out without it before the deferred destruction.
            var old = restoreColumn.children[i]
            old.visible = false
            old.objectName = ""
            old.destroy()
        }
        var ids = canIds ? canIds : []
        for (var n = 0; n < ids.length; ++n) {
            restoreButtonComponent.createObject(restoreColumn, { "canId": ids[n], "isAll": false })
        }
        restoreButtonComponent.createObject(restoreColumn, { "canId": 31, "isAll": true })
    }

    function enableButtons(value) {
        createButton.enabled = value
        restoreButton.enabled = value
    }

    Column {
        id: column
        width: parent.width
        spacing: margin.five

        TvLabelButton {
            id: createButton
            objectName: "createBackupButton"
            width: parent.width
            text: qsTr("#CreateBackup")
            onClicked: backupButtons.openDialog(true, true)
        }
        TvLabelButton {
            id: restoreButton
            objectName: "restoreBackupButton"
            width: parent.width
            text: qsTr("#RestoreBackup")
            visible: !(pelto && pelto.getIsMobile())
            onClicked: backupButtons.openDialog(false, false)
        }
        Column {
            id: restoreColumn
            objectName: "restoreButtons"
            width: parent.width
            spacing: margin.five
        }
    }

    Component {
        id: restoreButtonComponent

        TvLabelButton {
            property int canId: 0
            property bool isAll: false

            objectName: isAll ? "restoreAllButton" : "restoreButton" + canId
            width: restoreColumn.width
            inverted: true
            text: isAll ? qsTr("#RestoreBackupCanIdAll") : qsTr("#RestoreBackupCanId") + " " + canId
            onClicked: {
                if (!plugin) {
                    return
                }
                if (isAll) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_RESTORE_BACKUP_ALL, "")
                } else {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_RESTORE_BACKUP, canId)
                }
            }
        }
    }
}
