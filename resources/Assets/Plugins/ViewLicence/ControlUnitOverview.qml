import QtQuick 2.12
import QtQuick.Controls 2.12

// The control units of the view variant, one row each.
ListView {
    id: overview

    property bool filledOnce: false

    signal openInfos(int canId, int modId, int modType, string name, var parentModule)
    signal updateInfos(var type, var status, int modId, int modType, int canId)

    function clear() {
        units.clear()
    }
    function addUnit(canId, name) {
        if (!filledOnce) {
            units.clear()
            filledOnce = true
        }
        var shown = (name === "" ? qsTr("#ControlUnit") : name) + " " + canId
        // A unit announced again keeps its one row.
        for (var i = 0; i < units.count; ++i) {
            if (units.get(i).canId === canId) {
                units.setProperty(i, "name", shown)
                currentIndex = i
                return
            }
        }
        units.append({ "canId": canId, "name": shown })
        currentIndex = units.count - 1
    }

    spacing: margin.ten
    clip: true
    model: ListModel { id: units }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onFillControlUnit(canId, id, name) { overview.addUnit(canId, name) }
    }

    delegate: LiveModuleView {
        width: overview.width - margin.ten
        canId: model.canId
        name: model.name
        onOpenInfos: overview.openInfos(canId, modId, modType, name, parentModule)
        onUpdateInfos: overview.updateInfos(type, status, modId, modType, canId)
    }

    ScrollBar.vertical: ScrollBar {}
}
