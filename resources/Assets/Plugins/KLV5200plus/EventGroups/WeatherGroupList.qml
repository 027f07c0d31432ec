import QtQuick 2.12
import "GroupNames.js" as GroupNames

// The list of Weather group rows.
GroupList {
    id: list
    objectName: "WeatherGroupList"

    delegate: Weather {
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
        invertedDirection: model.invertedDirection
        containsIDM: model.containsIDM
        closeSpeed: model.closeSpeed
        closeStroke: model.closeStroke
        Component.onCompleted: list.attach(row)
    }
}
