import QtQuick 2.12
import TvEvents 1.0

// The module of a matrix row. A click ticks or clears all of the module's cells.
Rectangle {
    id: tile

    property int canId: 0
    property int modId: 0
    property int groupId: 0
    property int groupType: 0
    property string moduleName: ""
    property string moduleType: ""
    property bool isSm: false

    signal rowClicked()

    // The unit's own row, and in notification groups its power module, carry the control unit's name.
    readonly property bool carriesUnitName: modId === 0 || (groupType === 5 && modId === 65)

    function label() {
        if (carriesUnitName) {
            var unit = plugin ? plugin.getControlUnitName(canId) : ""
            return unit + " (" + canId + ")"
        }
        return modId + ": " + moduleName
    }

    width: sizes.matrixModulesColumWidth
    height: sizes.clickableSize
    radius: radii.ten / 2
    color: tileArea.containsMouse ? globalColors.LIGHTGREY : globalColors.CONTENT_BACKGROUND_COLOR
    border.color: globalColors.SECONDARY

    Rectangle {
        id: kindMark
        x: margin.two
        anchors.verticalCenter: parent.verticalCenter
        width: sizes.optionClickableSize
        height: width
        radius: width / 2
        color: tile.isSm ? globalColors.PRIMARY : globalColors.SECONDARY
        Text {
            anchors.centerIn: parent
            text: tile.moduleType.substring(0, 2)
            font.pixelSize: fonts.four_pt
            font.bold: true
            color: globalColors.BUTTON_TEXT_COLOR
        }
    }
    Column {
        anchors.left: kindMark.right
        anchors.leftMargin: margin.two
        anchors.right: parent.right
        anchors.rightMargin: margin.two
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "matrixRowLabel"
            width: parent.width
            text: tile.label()
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: fonts.seven_pt
            font.bold: true
            color: globalColors.TITLE_COLOR
        }
        Text {
            width: parent.width
            text: tile.moduleType
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: fonts.six_pt
            color: globalColors.DARKGREY
        }
    }
    MouseArea {
        id: tileArea
        objectName: "matrixRowTile"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            tile.rowClicked()
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_MATRIX_ROW, [tile.canId, tile.modId, tile.groupId])
            }
        }
    }
}
