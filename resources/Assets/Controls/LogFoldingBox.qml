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

    ScrollView {
        width: parent.width
        height: sizes.clickableSize * 0.9 * 5
        clip: true
        TextArea {
            id: logArea
            objectName: "logArea"
            readOnly: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            font.pixelSize: fonts.seven_pt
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
    Flow {
        width: parent.width
        spacing: margin.four
        TvLabelButton {
            objectName: "readLogButton"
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
