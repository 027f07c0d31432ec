import QtQuick 2.12
import "qrc:/Assets/Plugins/KLV5200plus/Matrix"
import "qrc:/Assets/Plugins/KLV5200plus/DataPoints"

// The editing views side by side as the main view places them: the group lists, the matrix of the chosen group and
// the data points of unit 1's KNX module.
Item {
    Rectangle {
        anchors.fill: parent
        color: globalColors.SIDEBAR_COLOR
    }

    width: 1600
    height: 1000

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
    DataPointView {
        x: 1140
        width: 460
        height: parent.height
        canId: 1
        moduleId: 4
        isKnx: true
    }
}
