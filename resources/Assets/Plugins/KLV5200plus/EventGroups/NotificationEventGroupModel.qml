import QtQuick 2.12
import EventGroupModel 1.0

// Notification groups. Parameters: [not read, delay].
EventGroupModel {
    groupType: EventGroupType.NOTIFICATION
    defaultGroupName: qsTr("#Notificationgroup")

    function typeRoles(parameter, containsIDM) {
        return {
            "lineColor": globalColors.PRIMARY_NOTIFICATION_COLOR,
            "borderColor": globalColors.PRIMARY_NOTIFICATION_COLOR,
            "activateShev": false,
            "resetShev": false,
            "invertedDirection": false,
            "closeWindows": false,
            "canOpen": false,
            "canClose": false,
            "delay": numberAt(parameter, 1)
        }
    }
}
