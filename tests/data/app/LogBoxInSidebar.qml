import QtQuick 2.12
import "qrc:/Assets/Controls"

// The log box in a sidebar that scrolls, with room above and below it, as a unit's box stands in the main view's
// sidebar.
Flickable {
    id: sidebar

    property alias box: logBox

    objectName: "sidebar"
    width: 300
    height: 400
    contentWidth: width
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: sidebar.width
        Item {
            width: 1
            height: 600
        }
        LogFoldingBox {
            id: logBox
            width: parent.width
        }
        Item {
            width: 1
            height: 600
        }
    }
}
