import QtQuick 2.12
import EventGroupModel 1.0

// Weather groups. Parameters: [direction inverted].
EventGroupModel {
    groupType: EventGroupType.WEATHER
    defaultGroupName: qsTr("#Weathergroup")

    function typeRoles(parameter, containsIDM) {
        return {
            "lineColor": globalColors.PRIMARY,
            "borderColor": globalColors.SECONDARY,
            "activateShev": false,
            "resetShev": false,
            "invertedDirection": flagAt(parameter, 0),
            "closeWindows": false,
            "openDelay": 0,
            "closeDelay": 0,
            "canOpen": false,
            "canClose": false,
            "delay": 0,
            "containsIDM": containsIDM,
            "closeSpeed": 0.0,
            "closeStroke": 0.0
        }
    }
}
