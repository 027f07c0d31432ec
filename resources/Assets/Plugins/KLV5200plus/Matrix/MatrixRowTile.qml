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

    // The unit's name as the plug-in shows it, in whole words: words are left off at the end (marked with "…")
    // until the rest fits the line at the smallest size; only a first word that fits no line is cut inside.
    function label() {
        if (!carriesUnitName) {
            return modId + ": " + moduleName
        }
        var name = plugin ? plugin.getControlUnitName(canId) : ""
        var room = labelRow.width - canIdRoom.advanceWidth("(" + canId + ")") - labelRow.spacing
        var words = name.split(" ")
        var shown = name
        while (words.length > 1 && smallestLabel.advanceWidth(shown) > room) {
            words.pop()
            shown = words.join(" ") + "…"
        }
        return shown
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
    FontMetrics {
        id: smallestLabel
        font.pixelSize: fonts.six_pt
        font.bold: true
    }
    FontMetrics {
        id: canIdRoom
        font.pixelSize: fonts.seven_pt
        font.bold: true
    }
    Column {
        anchors.left: kindMark.right
        anchors.leftMargin: margin.two
        anchors.right: parent.right
        anchors.rightMargin: margin.two
        anchors.verticalCenter: parent.verticalCenter
        // The unit's CAN id stands after its name and is never cut: it tells two units of the same name apart.
        Item {
            id: labelRow
            readonly property real spacing: margin.one
            width: parent.width
            height: nameLabel.height
            Text {
                id: nameLabel
                objectName: "matrixRowLabel"
                width: tile.carriesUnitName ? labelRow.width - canIdRoom.advanceWidth(canIdLabel.text) - labelRow.spacing
                                            : labelRow.width
                text: tile.label()
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: tile.carriesUnitName ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: fonts.six_pt
                font.pixelSize: fonts.seven_pt
                font.bold: true
                color: globalColors.TITLE_COLOR
            }
            Text {
                id: canIdLabel
                objectName: "matrixRowCanId"
                x: nameLabel.contentWidth + labelRow.spacing
                anchors.baseline: nameLabel.baseline
                visible: tile.carriesUnitName
                text: "(" + tile.canId + ")"
                textFormat: Text.PlainText
                font.pixelSize: nameLabel.fontInfo.pixelSize
                font.bold: true
                color: globalColors.TITLE_COLOR
            }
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
