import QtQuick 2.12

// The module configuration page of the narrow layout: the tile list and the selected module's configuration take
// turns; a click on a tile opens its form, a second click on the same tile goes back to the list.
Item {
    id: twoStage
    objectName: "twoStageConfigurationModuleView"

    property bool isVirtual: false
    property var moduleModel: null
    property bool showsForm: false
    readonly property alias tabView: tabView
    readonly property alias tileList: tileList

    function tileClicked(tile, index) {
        if (!tile) {
            return
        }
        if (showsForm && tile === tileList.selectedTile) {
            showsForm = false
            return
        }
        tileList.selectedTile = tile
        showsForm = true
        tileList.positionViewAtIndex(index, ListView.Beginning)
        tabView.select(tile)
    }

    Rectangle {
        anchors.fill: parent
        color: globalColors.CONTENT_BACKGROUND_COLOR
    }

    ModuleTileList {
        id: tileList
        x: margin.five
        width: showsForm ? sizes.moduleConfigurationWidth * 0.6 : parent.width - margin.ten
        height: showsForm && selectedTile ? selectedTile.height + margin.two : parent.height
        model: twoStage.moduleModel
        interactive: !twoStage.showsForm
        // While the form shows, only the selected tile stays in view, as the way back.
        onTileClicked: twoStage.tileClicked(tile, index)
        onSelectionCleared: {
            twoStage.showsForm = false
            tabView.select(null)
        }
    }
    TabulatedModuleConfigurationView {
        id: tabView
        anchors.top: tileList.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: twoStage.showsForm
        isVirtual: twoStage.isVirtual
    }
}
