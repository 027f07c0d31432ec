import QtQuick 2.12
import QtGraphicalEffects 1.12
import EventGroupModel 1.0
import ControlUnit 1.0
import "../../Controls"
import "ControlUnit"

// The column at the left of the main view: an add button and one list in view, the control units (state
// "controlUnit") or the groups of the active type (state = the type's value).
Item {
    id: sidebar

    property var controlUnitModel: null
    property var shevModel: null
    property var ventModel: null
    property var weatherModel: null
    property var notificationModel: null
    property var knxModel: null
    property bool isVirtualDevice: false
    property bool isAddEnabled: true
    readonly property var activeGroupList: {
        switch (state) {
        case String(EventGroupType.SHEV): return shevList
        case String(EventGroupType.VENT): return ventList
        case String(EventGroupType.WEATHER): return weatherList
        case String(EventGroupType.NOTIFICATION): return notificationList
        case String(EventGroupType.KNX): return knxList
        }
        return null
    }
    readonly property var activeEventGroup: activeGroupList && activeGroupList.item && "currentItem" in activeGroupList.item
                                            ? activeGroupList.item.currentItem : null
    property alias controlUnitList: unitList

    signal addEventGroupButtonPressed(var groupType)
    signal loadConfigFromFileButtonPressed()
    signal matrixRequested()

    objectName: "sidebar"
    state: "controlUnit"

    states: [
        State { name: "controlUnit" },
        State { name: String(EventGroupType.SHEV) },
        State { name: String(EventGroupType.VENT) },
        State { name: String(EventGroupType.WEATHER) },
        State { name: String(EventGroupType.NOTIFICATION) },
        State { name: String(EventGroupType.KNX) }
    ]

    Rectangle {
        id: background
        anchors.fill: parent
        color: globalColors.SIDEBAR_COLOR
    }
    DropShadow {
        anchors.fill: background
        source: background
        horizontalOffset: margin.two
        radius: margin.eight
        samples: 17
        color: globalColors.DARKGREY
        opacity: 0.4
        z: -1
    }

    TvLabelButton {
        id: addButton
        objectName: "sidebarAddButton"
        anchors.top: parent.top
        anchors.topMargin: margin.ten
        anchors.horizontalCenter: parent.horizontalCenter
        width: sizes.eventGroupWidth
        enabled: sidebar.isAddEnabled
        visible: sidebar.state !== "controlUnit" || sidebar.isVirtualDevice
        text: sidebar.state === "controlUnit" ? qsTr("#LoadConfigFromFile") : "+"
        hint: sidebar.state === "controlUnit" ? "" : qsTr("#HINT_ADD_NEW_GROUP")
        onClicked: {
            if (sidebar.state === "controlUnit") {
                sidebar.loadConfigFromFileButtonPressed()
            } else {
                sidebar.addEventGroupButtonPressed(parseInt(sidebar.state))
            }
        }
    }

    Item {
        id: lists
        anchors.top: addButton.visible ? addButton.bottom : parent.top
        anchors.topMargin: margin.ten
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: sizes.eventGroupWidth

        ControlUnitList {
            id: unitList
            anchors.fill: parent
            visible: sidebar.state === "controlUnit"
            controlUnitModel: sidebar.controlUnitModel
        }

        // The group lists; until their views are part of the build the sidebar shows nothing in their place.
        OptionalPart {
            id: shevList
            objectName: "shevGroupListPart"
            anchors.fill: parent
            visible: sidebar.state === String(EventGroupType.SHEV)
            partUrl: "qrc:/Assets/Plugins/KLV5200plus/EventGroups/SHEVGroupList.qml"
            onLoaded: sidebar.connectList(item, sidebar.shevModel)
        }
        OptionalPart {
            id: ventList
            objectName: "ventGroupListPart"
            anchors.fill: parent
            visible: sidebar.state === String(EventGroupType.VENT)
            partUrl: "qrc:/Assets/Plugins/KLV5200plus/EventGroups/VentGroupList.qml"
            onLoaded: sidebar.connectList(item, sidebar.ventModel)
        }
        OptionalPart {
            id: weatherList
            objectName: "weatherGroupListPart"
            anchors.fill: parent
            visible: sidebar.state === String(EventGroupType.WEATHER)
            partUrl: "qrc:/Assets/Plugins/KLV5200plus/EventGroups/WeatherGroupList.qml"
            onLoaded: sidebar.connectList(item, sidebar.weatherModel)
        }
        OptionalPart {
            id: notificationList
            objectName: "notificationGroupListPart"
            anchors.fill: parent
            visible: sidebar.state === String(EventGroupType.NOTIFICATION)
            partUrl: "qrc:/Assets/Plugins/KLV5200plus/EventGroups/NotificationGroupList.qml"
            onLoaded: sidebar.connectList(item, sidebar.notificationModel)
        }
        OptionalPart {
            id: knxList
            objectName: "knxGroupListPart"
            anchors.fill: parent
            visible: sidebar.state === String(EventGroupType.KNX)
            partUrl: "qrc:/Assets/Plugins/KLV5200plus/EventGroups/KnxGroupList.qml"
            onLoaded: sidebar.connectList(item, sidebar.knxModel)
        }
    }

    function connectList(list, listModel) {
        if ("model" in list) {
            list.model = Qt.binding(function() { return listModel })
        }
        if (list.matrixRequested) {
            list.matrixRequested.connect(sidebar.matrixRequested)
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onUpdateControlUnitStatus(canId, status) {
            switch (status) {
            case ControlUnitStatus.SAVING:
            case ControlUnitStatus.LOADING:
            case ControlUnitStatus.REPORT_STARTED:
                sidebar.isAddEnabled = false
                break
            case ControlUnitStatus.SAVED:
            case ControlUnitStatus.LOADED:
            case ControlUnitStatus.REPORT_FINISHED:
            case ControlUnitStatus.SAVING_TO_FILE_SUCCESS:
            case ControlUnitStatus.SAVING_FAILED:
            case ControlUnitStatus.SAVING_TO_FILE_FAIL:
            case ControlUnitStatus.REPORT_FAILED:
                sidebar.isAddEnabled = true
                break
            }
        }
    }
}
