import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import "../../Controls"

// The TQ5's live status: supply voltage, error flags and the states of the drive lines and switch inputs.
TvFoldingBox {
    id: statusBox

    readonly property var status: typeof statusModel !== "undefined" ? statusModel : null

    objectName: "tq5StatusBox"
    name: qsTr("#StatusItem")
    shortDescription: qsTr("#StatusItemDescription")
    isBoxOpen: true

    TvLiveLabel {
        objectName: "voltageLabel"
        label: qsTr("#Voltage")
        value: statusBox.status ? Number(statusBox.status.voltage).toLocaleString(Qt.locale(), "f", 1) + " V" : ""
    }
    TvLiveLabel {
        objectName: "compositeErrorLabel"
        label: qsTr("#CompositeError")
        value: statusBox.status ? statusBox.status.compositeError : ""
    }
    TvLiveLabel {
        objectName: "undervoltageLabel"
        label: qsTr("#Undervoltage")
        value: statusBox.status ? statusBox.status.undervoltage : ""
    }
    TvLiveLabel {
        objectName: "busErrorLabel"
        label: qsTr("#BusError")
        value: statusBox.status ? statusBox.status.busError : ""
    }
    TvLiveLabel {
        objectName: "lk3ErrorsLabel"
        label: qsTr("#LK3Errors")
        value: statusBox.status ? statusBox.status.lk3Errors : ""
    }

    Column {
        width: parent.width
        spacing: margin.five
        Repeater {
            model: statusBox.status ? [statusBox.status.drivelineStates, statusBox.status.switcherStates] : []
            TableView {
                objectName: index === 0 ? "drivelineStatesTable" : "switcherStatesTable"
                readonly property real cellHeight: sizes.clickableSize * 0.55
                width: parent.width
                height: rows * cellHeight
                interactive: false
                model: modelData
                // The row's name is the longer text: a switch input's runs to some twenty letters.
                columnWidthProvider: function(column) { return column === 0 ? Math.floor(width * 0.65) : width - Math.floor(width * 0.65) }
                delegate: Rectangle {
                    implicitHeight: sizes.clickableSize * 0.55
                    color: globalColors.CONTENT_BACKGROUND_COLOR
                    border.color: globalColors.LIGHTGREY
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: margin.two
                        anchors.rightMargin: margin.two
                        verticalAlignment: Text.AlignVCenter
                        text: display
                        textFormat: Text.PlainText
                        font.pixelSize: fonts.seven_pt
                        color: globalColors.TITLE_COLOR
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    TvLabelButton {
        objectName: "refreshButton"
        text: qsTr("#Refresh")
        onClicked: {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_REFRESH, [false])
            }
        }
    }
}
