import QtQuick 2.12
import EventGroupModel 1.0

// KNX groups: no parameters of their own.
EventGroupModel {
    groupType: EventGroupType.KNX
    defaultGroupName: qsTr("#Knxgroup")

    function typeRoles(parameter, containsIDM) {
        return {
            "lineColor": globalColors.PRIMARY,
            "borderColor": globalColors.PRIMARY
        }
    }
}
