import QtQuick 2.12
import "qrc:/Assets/Plugins/KLV5200plus"
import "qrc:/Assets/Plugins/KLV5200plus/Matrix"

// The editing views side by side as the main view places them: the group lists, the matrix of the chosen group and
// the module configuration page of the opened unit, whose module list fills from the plug-in's addNewModule as the
// main view's does.
Item {
    Rectangle {
        anchors.fill: parent
        color: globalColors.SIDEBAR_COLOR
    }

    width: 1900
    height: 1000

    ListModel {
        id: modules
    }
    Connections {
        target: plugin
        function onAddNewModule(canId, type, id, moduleId) {
            modules.append({ "moduleType": type, "type": type, "uiId": id, "id": id, "canId": canId,
                               "moduleId": moduleId })
        }
    }

    GroupListHarness {
        id: groupLists
        objectName: "groupLists"
        width: 420
        height: parent.height
    }
    MatrixView {
        x: 430
        width: 700
        height: parent.height
    }
    ConfigurationModule {
        x: 1140
        width: 760
        height: parent.height
        moduleModel: modules
    }
}
