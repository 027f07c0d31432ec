import QtQuick 2.12
import EventGroupModel 1.0
import "../../../Controls"
import "FeatureIcons.js" as FeatureIcons

// A notification group row: it reports events, after an optional delay.
EventGroup {
    id: notification

    property int delay: 0

    groupType: EventGroupType.NOTIFICATION
    defaultName: qsTr("#Notificationgroup")
    defaultNameKey: "#Notificationgroup"
    translationContext: "Notification"
    typeIcon: "qrc:/Images/icons/group/type/notification.png"
    lineColor: globalColors.PRIMARY_NOTIFICATION_COLOR
    featureIcons: FeatureIcons.notification(delay, qsTr("#s"))
    itemRoles: {
        var roles = {}
        roles[EventGroupType.NOTIFICATION_DELAY] = { "prop": "delay", "role": "delay" }
        return roles
    }

    optionsContent: Component {
        Column {
            spacing: margin.four
            DelaySpinBox {
                objectName: "notificationDelay"
                label: qsTr("#Delay")
                value: notification.delay
                onValueModified: notification.setOption(EventGroupType.NOTIFICATION_DELAY, value)
            }
        }
    }
}
