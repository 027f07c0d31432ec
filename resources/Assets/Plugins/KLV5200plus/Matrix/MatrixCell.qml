import QtQuick 2.12
import QtQuick.Controls 2.12

// One check box of a matrix row: it puts the row module's sensors or actuators of its column into the group.
// A multi-state cell (relay outputs of vent groups) steps through the relay functions instead.
Item {
    id: cell

    property var cellModel: null
    property int row: -1
    property bool isSensor: true
    property bool cellEnabled: false
    property bool checked: false
    property bool multipleCheck: false
    property int multiState: 5
    property int badge: 0
    property color badgeColor: globalColors.PRIMARY
    property color badgeTextColor: globalColors.BUTTON_TEXT_COLOR

    // Roles of the cell models, read again after a write: the models announce no changes.
    readonly property int checkedRole: 259
    readonly property int badgeRole: 262
    readonly property int badgeTextColorRole: 263
    readonly property int badgeColorRole: 264
    readonly property int multiStateRole: 267

    function readBack(role) {
        return cellModel.data(cellModel.index(row, 0), role)
    }
    function toggle() {
        if (!cellModel || !cellEnabled) {
            return
        }
        var index = cellModel.index(row, 0)
        if (multipleCheck) {
            // The relay functions of a vent output: open, close, stop, then none.
            var next = multiState === 1 ? 2 : multiState === 2 ? 0 : multiState === 0 ? 5 : 1
            cellModel.setData(index, next, multiStateRole)
            multiState = readBack(multiStateRole)
        } else {
            cellModel.setData(index, !checked, checkedRole)
            checked = readBack(checkedRole)
        }
        badge = readBack(badgeRole)
        var colour = readBack(badgeColorRole)
        if (colour !== undefined && colour !== null && String(colour) !== "") {
            badgeColor = colour
        }
        var textColour = readBack(badgeTextColorRole)
        if (textColour !== undefined && textColour !== null && String(textColour) !== "") {
            badgeTextColor = textColour
        }
    }

    width: sizes.clickableSize
    height: sizes.clickableSize

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: sizes.optionClickableSize
        height: width
        radius: radii.ten / 2
        visible: cell.cellEnabled
        color: globalColors.CONTENT_BACKGROUND_COLOR
        border.color: globalColors.PRIMARY
        border.width: Math.max(1, Math.round(margin.one / 2))
        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.width * 0.22
            radius: Math.max(1, Math.round(margin.one / 2))
            visible: cell.multipleCheck ? cell.multiState !== 5 && cell.multiState !== 4 : cell.checked
            color: globalColors.PRIMARY
        }
        Text {
            anchors.centerIn: parent
            visible: cell.multipleCheck && (cell.multiState === 0 || cell.multiState === 1 || cell.multiState === 2)
            text: cell.multiState === 1 ? "\u25B2" : cell.multiState === 2 ? "\u25BC" : "\u25A0"
            font.pixelSize: fonts.six_pt
            color: globalColors.BUTTON_TEXT_COLOR
        }
    }
    Rectangle {
        anchors.left: box.right
        anchors.leftMargin: -width / 3
        anchors.bottom: box.top
        anchors.bottomMargin: -height / 3
        visible: cell.cellEnabled && cell.badge !== 0
        height: sizes.optionClickableSize * 0.6
        width: Math.max(height, badgeText.implicitWidth + margin.two)
        radius: height / 2
        color: cell.badgeColor
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: cell.badge
            font.pixelSize: fonts.five_pt
            color: cell.badgeTextColor
        }
    }
    MouseArea {
        objectName: cell.objectName === "" ? "" : cell.objectName + "_area"
        anchors.fill: parent
        enabled: cell.cellEnabled
        cursorShape: Qt.PointingHandCursor
        onClicked: cell.toggle()
    }
}
