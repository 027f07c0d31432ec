import QtQuick 2.15
import QtQuick.Controls 2.12
import "Modules/ModuleTypes.js" as ModuleTypes

// The module tiles of one control unit, from the main view's module model (rows with the roles canId, type, id and
// moduleId of the plug-in's addNewModule). The tiles are the module views' own, with the face of the module's type;
// the selected one is marked.
ListView {
    id: tileList
    objectName: "moduleTileList"

    property var selectedTile: null

    signal tileClicked(var tile, int index)
    // The unit's tiles are gone (the unit was closed or read anew): nothing is selected any more.
    signal selectionCleared()

    // The tile of the module with that type, or null.
    function tileOfType(type) {
        for (var i = 0; i < count; ++i) {
            var entry = itemAtIndex(i)
            if (entry && entry.tile && entry.tile.affiliatedModuleType === type) {
                return entry.tile
            }
        }
        return null
    }

    onCountChanged: {
        if (count === 0 && selectedTile !== null) {
            selectedTile = null
            selectionCleared()
        }
    }

    clip: true
    spacing: margin.three
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    delegate: Item {
        id: entry
        objectName: "moduleTile_" + model.moduleId
        readonly property var tile: loader.item
        width: tileList.width
        height: Math.max(sizes.clickableSize, loader.item ? loader.item.height : 0)

        Loader {
            id: loader
            // Room for the scroll bar beside the tiles.
            width: parent.width - margin.five
            // The tile spies its controller as soon as it is complete, so its identity has to be there before:
            // given as initial properties, not set after loading.
            Component.onCompleted: {
                var properties = {
                    "affiliatedModuleId": model.moduleId,
                    "controlUnitCanId": model.canId,
                    "affiliatedUiId": model.id
                }
                var file = ModuleTypes.tileFile(model.type)
                if (file === "") {
                    file = "AbstractModule.qml"
                    properties["affiliatedModuleType"] = model.type
                } else {
                    properties["moduleType"] = model.type
                }
                setSource("qrc:/Assets/Plugins/KLV5200plus/Modules/" + file, properties)
            }
            // A binding of the tile's own rather than a Binding element: a change of language evaluates every
            // binding again, and a Binding element whose target is evaluated again lets go of the tile and warns.
            onLoaded: item.isChecked = Qt.binding(function() {
                return tileList.selectedTile !== null && tileList.selectedTile === entry.tile
            })
        }
        Connections {
            target: loader.item
            ignoreUnknownSignals: true
            function onClicked() {
                tileList.tileClicked(entry.tile, index)
            }
        }
    }
}
