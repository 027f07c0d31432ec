import QtQuick 2.12

// The module configuration page of the desktop layout: the unit's module tiles on the left, the selected module's
// configuration beside them.
Item {
    id: configurationModule
    objectName: "configurationModule"

    property bool isVirtual: false
    property var moduleModel: null
    readonly property alias tabView: tabView
    readonly property alias tileList: tileList

    function selectTile(tile) {
        // A second click on the selected tile keeps it.
        if (!tile || tile === tileList.selectedTile) {
            return
        }
        tileList.selectedTile = tile
        tabView.select(tile)
    }

    Rectangle {
        anchors.fill: parent
        color: globalColors.CONTENT_BACKGROUND_COLOR
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onSelectCM() {
            configurationModule.selectTile(tileList.tileOfType(22))
        }
    }

    ModuleTileList {
        id: tileList
        x: margin.five
        y: margin.five
        width: sizes.moduleConfigurationWidth * 0.6
        height: parent.height - margin.ten
        model: configurationModule.moduleModel
        onTileClicked: configurationModule.selectTile(tile)
        onSelectionCleared: tabView.select(null)
    }
    TabulatedModuleConfigurationView {
        id: tabView
        anchors.left: tileList.right
        anchors.leftMargin: margin.ten
        anchors.right: parent.right
        height: parent.height
        isVirtual: configurationModule.isVirtual
    }
}
