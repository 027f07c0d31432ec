import QtQuick 2.12
import QtQuick.Controls 2.12
import StandardModuleModel 1.0

// A module of a virtual control unit in the making: a tile that can be moved up and down the list and removed.
// The power and control modules at the top of the list are fixed.
TvModule {
    id: tile

    // The number of entries in the list, so the last entry offers no way down.
    property int listCount: 0
    readonly property bool isFixed: moduleType === ModuleModelType.PM || moduleType === ModuleModelType.CM

    Row {
        anchors.right: parent.right
        anchors.rightMargin: margin.three
        anchors.verticalCenter: parent.verticalCenter
        spacing: margin.two
        visible: !tile.isFixed

        TvLabelButton {
            objectName: "moveUpButton"
            implicitWidth: sizes.optionClickableSize
            implicitHeight: sizes.optionClickableSize
            text: "\u25B2"
            inverted: true
            // Nothing goes above the fixed power and control modules.
            enabled: tile.listIndex > 2
            onClicked: tile.move(tile.listIndex, tile.listIndex - 1)
        }
        TvLabelButton {
            objectName: "moveDownButton"
            implicitWidth: sizes.optionClickableSize
            implicitHeight: sizes.optionClickableSize
            text: "\u25BC"
            inverted: true
            enabled: tile.listIndex < tile.listCount - 1
            onClicked: tile.move(tile.listIndex, tile.listIndex + 1)
        }
        DeleteButton {
            objectName: "removeModuleButton"
            anchors.verticalCenter: parent.verticalCenter
            hint: qsTr("#RemoveModule")
            onClicked: tile.remove(tile.moduleId, tile.moduleType)
        }
    }
}
