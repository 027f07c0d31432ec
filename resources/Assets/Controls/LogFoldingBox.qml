import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0

// The unit's event log: read, filtered, exported to a file and deleted.
TvFoldingBox {
    id: box

    property int affiliatedCanId: 0
    property alias logText: logArea.text
    // The filter values: info 2, alarm 3, error 4.
    readonly property var filterValues: [2, 3, 4]

    signal openDialog()
    signal logRequested()
    signal filterChanged(int value)
    signal rightClick(int index, int value)

    function setLogText(text) {
        logArea.text = text
    }

    function setLogFilter(value) {
        var index = filterValues.indexOf(value)
        if (index >= 0) {
            filter.selectedIndex = index
        }
    }

    objectName: "logFoldingBox"
    name: qsTr("#Log")
    boxImage: "qrc:/Images/icons/foldingbox/logs.png"
    // Square icon: a wide slot would take the title's room.
    boxImageRatio: 1

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onSendLog(log, canId) {
            if (canId === box.affiliatedCanId) {
                logArea.text = log
            }
        }
    }

    Item {
        width: parent.width
        height: sizes.clickableSize * 0.9 * 5
        Flickable {
            id: logView
            objectName: "logView"
            anchors.fill: parent
            clip: true
            // The wheel is handed out below, and dragging over the text selects it: the view itself takes neither.
            // (A scroll view would take the wheel also where its text has nothing more to show.)
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            TextArea.flickable: TextArea {
                id: logArea
                objectName: "logArea"
                readOnly: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                font.pixelSize: fonts.seven_pt
            }
        }
        // The box stands in the scrolling sidebar: the wheel scrolls the log only while the log has more to show in
        // that direction, and otherwise goes on to the sidebar.
        MouseArea {
            objectName: "logWheelArea"
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: {
                var step = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y
                                                    : wheel.angleDelta.y / 120 * logArea.font.pixelSize * 3
                var top = logView.originY
                var bottom = logView.originY + Math.max(0, logView.contentHeight - logView.height)
                if ((step > 0 && logView.contentY > top) || (step < 0 && logView.contentY < bottom)) {
                    logView.contentY = Math.max(top, Math.min(bottom, logView.contentY - step))
                } else {
                    wheel.accepted = false
                }
            }
        }
    }
    TvLabel {
        text: qsTr("#LogFilter")
        ToolTip.visible: filterHover.containsMouse
        ToolTip.text: qsTr("#HINT_MM_LOGFILTER")
        MouseArea {
            id: filterHover
            anchors.fill: parent
            hoverEnabled: true
        }
    }
    Item {
        width: parent.width
        height: filter.height
        TvHorizontalMultipleToggleButton {
            id: filter
            objectName: "logFilter"
            maximumWidth: parent.width
            options: [qsTr("#Info"), qsTr("#Alarm"), qsTr("#Error")]
            onSelected: box.filterChanged(box.filterValues[index])
        }
        // The filter's context menu.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: box.rightClick(filter.selectedIndex, box.filterValues[filter.selectedIndex])
        }
    }
    // No button is wider than the box: a longer text takes a second line instead of running past the box.
    Flow {
        width: parent.width
        spacing: margin.four
        TvLabelButton {
            objectName: "readLogButton"
            width: Math.min(implicitWidth, parent.width)
            text: qsTr("#ReadLog")
            onClicked: {
                box.logRequested()
                if (plugin) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_READ_LOG, box.affiliatedCanId)
                }
            }
        }
        TvLabelButton {
            objectName: "exportLogButton"
            width: Math.min(implicitWidth, parent.width)
            text: qsTr("#ExportLog")
            onClicked: {
                if (pelto && pelto.getIsMobile()) {
                    box.logRequested()
                    if (plugin) {
                        plugin.uiEventHappened(UiEvents.USER_PRESSED_EXPORT_LOG, [logArea.text, ""])
                    }
                } else {
                    box.openDialog()
                }
            }
        }
        TvLabelButton {
            objectName: "deleteLogButton"
            width: Math.min(implicitWidth, parent.width)
            text: qsTr("#DeleteLog")
            onClicked: {
                logArea.text = ""
                box.logRequested()
                if (plugin) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_DELETE_LOG, box.affiliatedCanId)
                }
            }
        }
    }
}
