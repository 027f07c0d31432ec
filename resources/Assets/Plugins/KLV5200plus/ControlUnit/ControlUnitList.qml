import QtQuick 2.12
import QtQuick.Controls 2.12

// The control units of the sidebar, as the plug-in announces and removes them.
ListView {
    id: unitList

    property var controlUnitModel: null

    objectName: "controlUnitList"
    width: sizes.eventGroupWidth
    model: controlUnitModel
    spacing: margin.five
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onInitializeControlUnit(canId, canIdsCount, modules, isVirtual) {
            if (unitList.controlUnitModel) {
                unitList.controlUnitModel.createUnit(canId, canIdsCount, isVirtual)
            }
        }
        function onDeleteControlUnit(canId) {
            if (unitList.controlUnitModel) {
                unitList.controlUnitModel.removeUnit(Number(canId))
            }
        }
        function onClearModules() {
            if (unitList.controlUnitModel) {
                unitList.controlUnitModel.clearModules()
            }
        }
    }
}
