import QtQuick 2.12
import "GroupNames.js" as GroupNames

// The list of SHEV (smoke and heat exhaust) group rows.
GroupList {
    id: list
    objectName: "SHEVGroupList"

    delegate: SHEV {
        id: row
        width: list.width
        parentModel: list.model
        rowIndex: index
        isBoxOpen: list.currentIndex === index
        uiId: model.id
        groupName: model.eventGroupName
        controlUnitsInUse: GroupNames.toArray(model.controlUnitsInUse)
        descriptionText: model.description
        parentWindow: model.parentWindow
        useExtraConfigureButton: list.useExtraConfigureButton
        activateShev: model.activateShev
        resetShev: model.resetShev
        invertedDirection: model.invertedDirection
        closeWindows: model.closeWindows
        openDelay: model.openDelay
        closeDelay: model.closeDelay
        Component.onCompleted: list.attach(row)
    }
}
