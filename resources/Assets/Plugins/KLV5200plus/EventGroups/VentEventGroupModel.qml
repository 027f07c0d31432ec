import QtQuick 2.12
import EventGroupModel 1.0

// Ventilation groups. Parameters: [not read, may open, may close, open delay, close delay, direction inverted].
EventGroupModel {
    groupType: EventGroupType.VENT
    defaultGroupName: qsTr("#Ventgroup")

    function typeRoles(parameter, containsIDM) {
        return {
            "lineColor": globalColors.PRIMARY_VENT_COLOR,
            "borderColor": globalColors.PRIMARY_VENT_COLOR,
            "activateShev": false,
            "resetShev": false,
            "invertedDirection": flagAt(parameter, 5),
            "closeWindows": false,
            "openDelay": numberAt(parameter, 3),
            "closeDelay": numberAt(parameter, 4),
            "canOpen": flagAt(parameter, 1),
            "canClose": flagAt(parameter, 2),
            "delay": 0,
            "containsIDM": containsIDM
        }
    }
}
