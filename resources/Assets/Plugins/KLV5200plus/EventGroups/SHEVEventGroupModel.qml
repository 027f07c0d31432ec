import QtQuick 2.12
import EventGroupModel 1.0

// SHEV groups. Parameters: [not read, may activate, may reset, direction inverted, close when reset, open delay,
// close delay].
EventGroupModel {
    groupType: EventGroupType.SHEV
    defaultGroupName: qsTr("#Shevgroup")

    function typeRoles(parameter, containsIDM) {
        return {
            "lineColor": globalColors.PRIMARY_SHEV_COLOR,
            "borderColor": globalColors.PRIMARY_SHEV_COLOR,
            "activateShev": flagAt(parameter, 1),
            "resetShev": flagAt(parameter, 2),
            "invertedDirection": flagAt(parameter, 3),
            "closeWindows": flagAt(parameter, 4),
            "openDelay": numberAt(parameter, 5),
            "closeDelay": numberAt(parameter, 6),
            "canOpen": true,
            "canClose": false,
            "delay": 0
        }
    }
}
