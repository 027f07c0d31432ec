import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Controls"

// The switch-input tab: for each of the 24 inputs the drive lines it acts on and the opening position it sets.
Rectangle {
    id: switcher

    readonly property real cellWidth: sizes.clickableSize * 1.2
    readonly property real rowHeight: sizes.clickableSize * 0.8

    objectName: "tq5SwitcherView"
    color: globalColors.CONTENT_BACKGROUND_COLOR

    Row {
        id: headerRow
        objectName: "switcherHeader"
        height: switcher.rowHeight
        Image {
            width: switcher.cellWidth * 2
            height: switcher.rowHeight
            source: "qrc:/Images/icons/group/sensor/vent/switch.png"
            fillMode: Image.PreserveAspectFit
        }
        Repeater {
            model: 6
            Label {
                width: switcher.cellWidth
                height: switcher.rowHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "X" + (index + 1)
                font.pixelSize: fonts.eight_pt
                font.bold: true
                color: globalColors.TITLE_COLOR
                ToolTip.visible: clampArea.containsMouse
                ToolTip.text: qsTr("#driveline clamp %1").arg(text)
                MouseArea {
                    id: clampArea
                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
        }
        Image {
            width: sizes.clickableSize * 5
            height: switcher.rowHeight
            source: "qrc:/Images/icons/group/sensor/event/stroke/1.png"
            fillMode: Image.PreserveAspectFit
        }
    }

    ListView {
        id: rows
        objectName: "switcherRows"
        anchors.top: headerRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: typeof switcherModel !== "undefined" ? switcherModel : null
        ScrollBar.vertical: ScrollBar {}

        delegate: Rectangle {
            id: switcherRow
            readonly property int rowIndex: index
            readonly property bool evenRow: index % 2 === 0
            objectName: "switcherRow" + index
            width: rows.width
            height: switcher.rowHeight
            color: model.pin % 2 === 0 ? globalColors.LIGHTGREY : globalColors.CONTENT_BACKGROUND_COLOR

            Row {
                anchors.fill: parent
                Label {
                    width: switcher.cellWidth
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: margin.two
                    text: switcherRow.evenRow ? "X" + model.pin : ""
                    font.pixelSize: fonts.eight_pt
                    color: globalColors.TITLE_COLOR
                    ToolTip.visible: switcherRow.evenRow && pinArea.containsMouse
                    ToolTip.text: qsTr("#switcher input clamp X%1").arg(model.pin)
                    MouseArea {
                        id: pinArea
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
                Label {
                    width: switcher.cellWidth
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: switcherRow.evenRow ? "32" : "33"
                    font.pixelSize: fonts.eight_pt
                    color: globalColors.DARKGREY
                }
                Repeater {
                    model: bits
                    Item {
                        width: switcher.cellWidth
                        height: switcherRow.height
                        TvCheckBox {
                            objectName: "bit" + index
                            anchors.centerIn: parent
                            checked: model.display
                            onToggled: model.edit = checked
                        }
                    }
                }
                TvSlider {
                    objectName: "percentSlider"
                    width: sizes.clickableSize * 5
                    height: parent.height
                    from: 0
                    to: 100
                    stepSize: 1
                    value: model.percent
                    onPositionValueChanged: model.percent = Math.round(hundredthsOfPercent / 100)
                }
                Label {
                    width: switcher.cellWidth
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: model.percent + " %"
                    font.pixelSize: fonts.eight_pt
                    color: globalColors.TITLE_COLOR
                }
            }
        }
    }
}
