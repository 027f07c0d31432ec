import QtQuick 2.12
import "GroupNames.js" as GroupNames

// The list of Knx group rows.
GroupList {
    id: list
    objectName: "KnxGroupList"

    delegate: KnxGroup {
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
        Component.onCompleted: list.attach(row)
    }
}
