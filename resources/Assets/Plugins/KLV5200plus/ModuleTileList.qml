import QtQuick 2.15
import QtQuick.Controls 2.12

// The module tiles of one control unit, from the main view's module model (rows with the roles canId, type, id and
// moduleId of the plug-in's addNewModule). The tiles are the module views' own; the selected one is marked.
ListView {
    id: tileList
    objectName: "moduleTileList"

    property var selectedTile: null
    readonly property var tileComponent: {
        var component = Qt.createComponent("qrc:/Assets/Plugins/KLV5200plus/Modules/AbstractModule.qml",
                                           Component.PreferSynchronous)
        return component.status === Component.Ready ? component : fallbackTile
    }

    signal tileClicked(var tile, int index)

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

        Rectangle {
            anchors.fill: parent
            anchors.margins: -margin.one
            radius: radii.ten
            color: globalColors.TRANSPARENT
            border.color: globalColors.PRIMARY
            border.width: Math.max(1, Math.round(margin.one / 2))
            visible: tileList.selectedTile !== null && tileList.selectedTile === entry.tile
        }
        Loader {
            id: loader
            width: parent.width
            sourceComponent: tileList.tileComponent
            onLoaded: {
                item.affiliatedModuleType = model.type
                item.affiliatedModuleId = model.moduleId
                item.controlUnitCanId = model.canId
                item.affiliatedUiId = model.id
            }
        }
        Connections {
            target: loader.item
            ignoreUnknownSignals: true
            function onClicked() {
                tileList.tileClicked(entry.tile, index)
            }
        }
    }

    Component {
        id: fallbackTile
        Rectangle {
            property int affiliatedUiId: 0
            property int affiliatedModuleId: 0
            property int affiliatedModuleType: 0
            property int controlUnitCanId: 0

            signal clicked()
            signal configurationValueChangedInBackend(var updateData)

            function loadData() {
            }

            width: parent ? parent.width : sizes.clickableSize * 4
            height: sizes.clickableSize
            radius: radii.ten
            color: globalColors.CONTENT_BACKGROUND_COLOR
            border.color: globalColors.SECONDARY
            Text {
                anchors.centerIn: parent
                text: parent.affiliatedModuleId
                font.pixelSize: fonts.eight_pt
                color: globalColors.TITLE_COLOR
            }
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicked()
            }
        }
    }
}
