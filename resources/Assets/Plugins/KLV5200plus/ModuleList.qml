import QtQuick 2.12
import QtQuick.Controls 2.12

// The vertical list of a unit's module configuration views; entries slide in from the left and fade out to it.
ListView {
    id: moduleList

    objectName: "moduleList"
    clip: true
    spacing: margin.five
    displayMarginBeginning: sizes.clickableSize
    displayMarginEnd: sizes.clickableSize
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        snapMode: ScrollBar.SnapAlways
        stepSize: moduleList.count > 0 ? 1 / moduleList.count : 0.1
    }

    add: Transition {
        NumberAnimation { property: "x"; from: -1000; duration: sizes.half; easing.type: Easing.OutQuad }
    }
    remove: Transition {
        ParallelAnimation {
            NumberAnimation { property: "x"; to: -1000; duration: sizes.half; easing.type: Easing.InQuad }
            NumberAnimation { property: "opacity"; to: 0; duration: sizes.half }
        }
    }
}
