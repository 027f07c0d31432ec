import QtQuick 2.15
import "qrc:/Assets/Plugins/KLV5200plus/Modules"
import "qrc:/Assets/Plugins/KLV5200plus/Configurations"

// The module configuration page as the plug-in's page builds it: the module's tile spies its controller and hands
// every packet to the form that ModuleConfigurationView loaded for the module's type; a second tile, of another
// module, can take the form over.
Rectangle {
    id: page
    color: globalColors.SIDEBAR_COLOR
    property int uiId: 0
    property int moduleId: 0
    property int moduleType: 0
    property int canId: 0
    property int otherUiId: 0
    property int otherModuleId: 0
    width: 1400
    height: 900

    function open() {
        configuration.setContent(moduleType)
        configuration.selectedItem.parentModule = tile
        configuration.selectedItem.isVirtualUnit = false
        tile.loadData()
    }
    function hand(target, updateData) {
        var form = configuration.selectedItem
        if (!form || updateData.length < 2) {
            return
        }
        var canId = updateData[updateData.length - 2]
        var modId = updateData[updateData.length - 1]
        form.updateData(canId, modId, updateData[0], updateData[1])
        if (typeof updateData[0] !== "number") {
            for (var i = 0; i + 3 < updateData.length; i += 2) {
                form.updateContent(canId, modId, updateData[i], updateData[i + 1])
            }
        }
    }
    // Another module's tile takes the form over, as a click on another tile does.
    function switchToOther() {
        configuration.selectedItem.parentModule = other
    }

    AbstractModule {
        id: tile
        objectName: "tile"
        width: 120
        height: 160
        affiliatedUiId: page.uiId
        affiliatedModuleId: page.moduleId
        affiliatedModuleType: page.moduleType
        controlUnitCanId: page.canId
        onConfigurationValueChangedInBackend: page.hand(tile, updateData)
    }
    AbstractModule {
        id: other
        objectName: "otherTile"
        y: 170
        width: 120
        height: 160
        affiliatedUiId: page.otherUiId
        affiliatedModuleId: page.otherModuleId
        affiliatedModuleType: page.moduleType
        controlUnitCanId: page.canId
        onConfigurationValueChangedInBackend: page.hand(other, updateData)
    }
    ModuleConfigurationView {
        id: configuration
        objectName: "configuration"
        x: 140
        width: 1000
        height: 900
    }
}
