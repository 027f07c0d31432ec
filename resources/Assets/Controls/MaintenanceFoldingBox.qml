import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0

// The unit's maintenance date: when switched on, the unit reminds of the maintenance on the chosen day.
TvFoldingBox {
    id: box

    property bool isSaveVisible: true
    property string message: ""
    property date selectedDate: new Date(NaN)
    // The month the calendar shows.
    property date shownMonth: new Date()

    function hasDate() {
        return !isNaN(selectedDate.getTime())
    }

    function initializeMaintenanceInputs(date) {
        var valid = date !== undefined && date !== null && !isNaN(new Date(date).getTime())
        activateToggle.checked = valid
        selectedDate = valid ? new Date(date) : new Date(NaN)
        shownMonth = valid ? new Date(date) : new Date()
        calendar.enabled = valid
    }

    function maintenaceIsValid() {
        if (activateToggle.checked && !hasDate()) {
            message = qsTr("#No date selected")
            open()
            return false
        }
        message = ""
        return true
    }

    function enableMaintenanceInputs(enable) {
        activateToggle.enabled = enable
        calendar.enabled = enable && activateToggle.checked
        saveButton.enabled = enable
    }

    function getMaintenanceDate() {
        return selectedDate
    }

    function getMaintenanceActivated() {
        return activateToggle.checked
    }

    function save() {
        if (!maintenaceIsValid()) {
            return
        }
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE_MAINTENANCE,
                                   [0, activateToggle.checked, activateToggle.checked ? selectedDate : 0])
        }
    }

    function dayOf(cell) {
        var first = new Date(shownMonth.getFullYear(), shownMonth.getMonth(), 1)
        // Weeks start on Monday.
        var offset = (first.getDay() + 6) % 7
        return new Date(shownMonth.getFullYear(), shownMonth.getMonth(), 1 - offset + cell)
    }

    objectName: "maintenanceFoldingBox"
    name: qsTr("#Maintenance")
    boxImage: "qrc:/Images/icons/foldingbox/maintenance.png"
    boxImageRatio: 1

    TvToggleButton {
        id: activateToggle
        objectName: "maintenanceToggle"
        label: qsTr("#ActivateMaintenance?")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("#HINT_CM_MAINTENANCE_ENABLED")
        ToolTip.delay: sizes.full * 3
        onToggled: calendar.enabled = checked
    }
    Column {
        id: calendar
        objectName: "maintenanceCalendar"
        width: parent.width
        spacing: margin.one
        visible: activateToggle.checked
        enabled: false

        Item {
            width: parent.width
            height: sizes.clickableSize * 0.8
            TvLabelButton {
                objectName: "previousMonthButton"
                anchors.left: parent.left
                width: sizes.clickableSize
                text: "<"
                onClicked: box.shownMonth = new Date(box.shownMonth.getFullYear(), box.shownMonth.getMonth() - 1, 1)
            }
            TvLabel {
                objectName: "maintenanceMonth"
                anchors.centerIn: parent
                text: Qt.formatDate(box.shownMonth, "MM.yyyy")
                ToolTip.visible: monthHover.containsMouse
                ToolTip.text: qsTr("#HINT_CM_MAINTENANCE_DATE_TIME")
                ToolTip.delay: sizes.full * 3
                MouseArea {
                    id: monthHover
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                }
            }
            TvLabelButton {
                objectName: "nextMonthButton"
                anchors.right: parent.right
                width: sizes.clickableSize
                text: ">"
                onClicked: box.shownMonth = new Date(box.shownMonth.getFullYear(), box.shownMonth.getMonth() + 1, 1)
            }
        }
        Grid {
            id: days
            columns: 7
            spacing: margin.one
            Repeater {
                model: 42
                Rectangle {
                    readonly property date day: box.dayOf(index)
                    readonly property bool inMonth: day.getMonth() === box.shownMonth.getMonth()
                    readonly property bool isSelected: box.hasDate()
                        && day.toDateString() === box.selectedDate.toDateString()
                    objectName: inMonth ? "maintenanceDay" + day.getDate() : ""
                    width: (calendar.width - 6 * margin.one) / 7
                    height: sizes.clickableSize * 0.6
                    radius: radii.ten
                    color: isSelected ? globalColors.PRIMARY : globalColors.TRANSPARENT
                    Text {
                        anchors.centerIn: parent
                        text: day.getDate()
                        font.pixelSize: fonts.seven_pt
                        color: parent.isSelected ? globalColors.SELECTED_TEXT_COLOR
                             : !calendar.enabled || !parent.inMonth ? globalColors.DISABLED_COLOR
                             : globalColors.TITLE_COLOR
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: calendar.enabled
                        onClicked: {
                            box.selectedDate = parent.day
                            box.message = ""
                        }
                    }
                }
            }
        }
    }
    Text {
        objectName: "maintenanceMessage"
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
        objectName: "maintenanceSaveButton"
        anchors.right: parent.right
        visible: box.isSaveVisible
        text: qsTr("#Save")
        onClicked: box.save()
    }
}
