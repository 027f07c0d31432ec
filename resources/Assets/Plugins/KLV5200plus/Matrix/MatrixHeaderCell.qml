import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0

// A column header of the matrix: the picture, short data-point name and hint of a kind of sensor or actuator. A
// click ticks or clears the column in every row.
AbstractButton {
    id: headerCell

    property var types: []
    property url symbol: ""
    property string hint: ""
    property string shortDpName: ""
    property bool isSensor: true
    property int groupId: 0

    signal columnClicked()

    width: sizes.clickableSize
    height: sizes.clickableSize * 1.4
    hoverEnabled: true
    ToolTip.visible: hovered && hint !== ""
    ToolTip.text: hint
    ToolTip.delay: sizes.half

    contentItem: Column {
        spacing: 0
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: sizes.clickableSize * 0.8
            height: width
            source: headerCell.symbol
            sourceSize.width: 64
            fillMode: Image.PreserveAspectFit
        }
        Text {
            width: headerCell.width
            horizontalAlignment: Text.AlignHCenter
            text: headerCell.shortDpName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: fonts.five_pt
            color: globalColors.TITLE_COLOR
        }
    }
    background: Rectangle {
        radius: radii.ten / 2
        color: headerCell.hovered ? globalColors.LIGHTGREY : globalColors.TRANSPARENT
    }
    onClicked: {
        headerCell.columnClicked()
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_MATRIX_COLUMN, [headerCell.types, headerCell.groupId,
                                                                          headerCell.isSensor])
        }
    }
}
