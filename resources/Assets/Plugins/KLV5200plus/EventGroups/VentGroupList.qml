import QtQuick 2.12
import "GroupNames.js" as GroupNames

// The list of Vent group rows.
GroupList {
    id: list
    objectName: "VentGroupList"

    delegate: Vent {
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
        canOpen: model.canOpen
        canClose: model.canClose
        invertedDirection: model.invertedDirection
        openDelay: model.openDelay
        closeDelay: model.closeDelay
        containsIDM: model.containsIDM
        Component.onCompleted: list.attach(row)
    }
}
