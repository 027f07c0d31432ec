import QtQuick 2.12
import EventGroupModel 1.0
import "qrc:/Assets/Plugins/KLV5200plus/EventGroups"

// The group lists as the main view holds them: one list model per group type, filled from the plug-in's
// addNewEventGroup, and the list of the type under test.
Item {
    id: harness

    property int groupType: EventGroupType.SHEV
    property alias list: loader.item
    readonly property var models: ({
        1: shevModel, 2: ventModel, 3: weatherModel, 5: notificationModel, 7: knxModel
    })
    readonly property var lists: ({
        1: "SHEVGroupList.qml", 2: "VentGroupList.qml", 3: "WeatherGroupList.qml", 5: "NotificationGroupList.qml",
        7: "KnxGroupList.qml"
    })

    function roleOf(index, role) {
        return harness.models[harness.groupType].get(index)[role]
    }

    Rectangle {
        anchors.fill: parent
        color: globalColors.SIDEBAR_COLOR
    }

    width: 600
    height: 860

    SHEVEventGroupModel { id: shevModel }
    VentEventGroupModel { id: ventModel }
    WeatherEventGroupModel { id: weatherModel }
    NotificationEventGroupModel { id: notificationModel }
    KnxEventGroupModel { id: knxModel }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onAddNewEventGroup(type, id, involvedCanIds, newGroup, name, prio, parameter) {
            var model = harness.models[type]
            if (!model) {
                return
            }
            for (var i = 0; i < model.count; ++i) {
                if (model.get(i).id === id) {
                    return
                }
            }
            model.addNew(id, involvedCanIds, name, prio, parameter, harness, harness,
                         plugin.containsModuleOfType(31, 8))
        }
    }

    Loader {
        id: loader
        width: 420
        height: parent.height
        source: "qrc:/Assets/Plugins/KLV5200plus/EventGroups/" + harness.lists[harness.groupType]
        onLoaded: item.model = harness.models[harness.groupType]
    }
}
