import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0

// The rows of one kind of event group in the order of their priority. At most one row is open: currentIndex is
// that row, -1 when none is.
ListView {
    id: groupList

    property bool useExtraConfigureButton: false

    signal matrixRequested()

    // Ties a row view to the list: opening, deleting, moving and the matrix button.
    function attach(row) {
        row.toggled.connect(function() { groupList.toggleRow(row.rowIndex) })
        row.deletePressed.connect(function() { groupList.deleteGroup(row.uiId, row.groupType) })
        row.moveRequested.connect(function(direction) { groupList.moveRow(row.rowIndex, direction) })
        row.configureSensorsActuatorsPressed.connect(function() { groupList.matrixRequested() })
    }
    function toggleRow(row) {
        currentIndex = currentIndex === row ? -1 : row
    }
    function closeAll() {
        currentIndex = -1
    }
    function removeGroup(uiId) {
        if (!model) {
            return
        }
        for (var i = model.count - 1; i >= 0; --i) {
            if (model.get(i).id === uiId) {
                model.remove(i)
            }
        }
    }
    function deleteGroup(uiId, groupType) {
        removeGroup(uiId)
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_DELETE_EVENTGROUP, [uiId, groupType])
        }
    }
    function moveRow(row, direction) {
        var target = row + direction
        if (!model || row < 0 || target < 0 || target >= model.count) {
            return
        }
        var uiId = model.get(row).id
        var groupType = model.get(row).type
        var wasOpen = currentIndex === row
        model.move(row, target, 1)
        if (wasOpen) {
            currentIndex = target
        }
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_UPDATE_EVENTGROUP_PRIO, [uiId, direction, groupType])
        }
    }

    width: sizes.eventGroupWidth
    spacing: margin.three
    clip: true
    currentIndex: -1
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // A row added or removed closes the open one; a list filled anew starts closed too.
    onCountChanged: currentIndex = -1

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onCloseGroups() {
            groupList.closeAll()
        }
        function onGroupNeedsToBeDeleted(uiId) {
            groupList.removeGroup(uiId)
        }
    }
}
