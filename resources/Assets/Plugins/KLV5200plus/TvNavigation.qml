import QtQuick 2.12
import TvEvents 1.0
import EventGroupModel 1.0
import ControlUnit 1.0
import "../../Controls"

// The tabs of the main view in the window header: the modules, then one icon per group type. A bar under the icons
// marks the active tab in its type's colour.
Item {
    id: navigation

    property var parentView: null
    property bool showWeatherTab: false
    property bool showKnxTab: false
    property bool isEnabled: true
    property bool groupsEnabled: false
    readonly property var activeButton: {
        switch (state) {
        case "tabShev": return shevButton
        case "tabWeather": return weatherButton
        case "tabVent": return ventButton
        case "tabNotification": return notificationButton
        case "tabKNX": return knxButton
        }
        return modulesButton
    }
    readonly property color activeColor: {
        switch (state) {
        case "tabShev": return globalColors.PRIMARY_SHEV_COLOR
        case "tabVent": return globalColors.PRIMARY_VENT_COLOR
        case "tabNotification": return globalColors.PRIMARY_NOTIFICATION_COLOR
        }
        return globalColors.PRIMARY
    }

    // A tab once shown stays for the life of the view.
    function showWeather() {
        showWeatherTab = true
    }
    function showKnx() {
        showKnxTab = true
    }

    function selectGroupTab(tab) {
        if (state !== tab) {
            state = tab
            if (plugin) {
                plugin.uiEventHappened(UiEvents.CLOSE_ALL_GROUPS, navigation)
            }
        }
    }

    // A group icon's menu: delete all groups of the type or load its defaults, after the view emptied its list.
    function groupMenuAction(tab, groupType, showEvent, menuIndex) {
        state = tab
        if (parentView && parentView.clearGroupList) {
            parentView.clearGroupList(groupType)
        }
        if (!plugin) {
            return
        }
        plugin.uiEventHappened(menuIndex === 0 ? UiEvents.USER_PRESSED_DELETE_EVENTGROUPS
                                               : UiEvents.USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS_TYPE, groupType)
        plugin.uiEventHappened(showEvent, navigation)
    }

    objectName: "navigation"
    width: icons.width + margin.four
    state: "tabControlUnit"
    enabled: isEnabled

    states: [
        State { name: "tabControlUnit" },
        State { name: "tabShev" },
        State { name: "tabWeather" },
        State { name: "tabVent" },
        State { name: "tabNotification" },
        State { name: "tabKNX" }
    ]

    // A light strip behind the tabs, so the icons and the bar in the types' colours stand out from the header.
    Rectangle {
        anchors.fill: icons
        anchors.margins: -margin.two
        anchors.bottomMargin: -margin.five
        radius: radii.ten
        color: globalColors.CONTENT_BACKGROUND_COLOR
        opacity: navigation.enabled ? 1.0 : 0.6
    }

    Row {
        id: icons
        x: margin.two
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -margin.two
        spacing: margin.five

        TvImageButton {
            id: modulesButton
            objectName: "modulesTabButton"
            source: "qrc:/Images/icons/button/modules/realistic.png"
            hint: qsTr("#HINT_MODULE_ICON")
            menuItemNames: [qsTr("#LoadControlUnitDefaults"), qsTr("#LoadModulesDefaults"),
                qsTr("#LoadAllEventGroupDefaults")]
            onClicked: navigation.state = "tabControlUnit"
            onExecuteAction: {
                if (!plugin) {
                    return
                }
                var events = [UiEvents.USER_PRESSED_LOAD_CONTROL_UNIT_DEFAULTS, UiEvents.USER_PRESSED_LOAD_MODULES_DEFAULTS,
                              UiEvents.USER_PRESSED_LOAD_EVENTGROUP_DEFAULTS]
                if (menuIndex >= 0 && menuIndex < events.length) {
                    plugin.uiEventHappened(events[menuIndex], -1)
                }
            }
        }
        TvImageButton {
            id: shevButton
            objectName: "shevTabButton"
            enabled: navigation.groupsEnabled
            source: "qrc:/Images/icons/group/shev/icon.png"
            hint: qsTr("#HINT_SHEV_ICON")
            menuItemNames: [qsTr("#DeleteAllGroups"), qsTr("#LoadSHEVGroupDefaults")]
            onClicked: navigation.selectGroupTab("tabShev")
            onExecuteAction: navigation.groupMenuAction("tabShev", EventGroupType.SHEV,
                                                        UiEvents.USER_PRESSED_SHOW_SHEV_GROUPS, menuIndex)
        }
        TvImageButton {
            id: weatherButton
            objectName: "weatherTabButton"
            enabled: navigation.groupsEnabled
            visible: navigation.showWeatherTab
            source: "qrc:/Images/icons/group/weather/icon.png"
            hint: qsTr("#HINT_WEATHER_ICON")
            menuItemNames: [qsTr("#DeleteAllGroups"), qsTr("#LoadWEATHERGroupDefaults")]
            onClicked: navigation.selectGroupTab("tabWeather")
            onExecuteAction: navigation.groupMenuAction("tabWeather", EventGroupType.WEATHER,
                                                        UiEvents.USER_PRESSED_SHOW_WEATHER_GROUPS, menuIndex)
        }
        TvImageButton {
            id: ventButton
            objectName: "ventTabButton"
            enabled: navigation.groupsEnabled
            source: "qrc:/Images/icons/group/vent/icon.png"
            hint: qsTr("#HINT_VENT_ICON")
            menuItemNames: [qsTr("#DeleteAllGroups"), qsTr("#LoadVENTGroupDefaults")]
            onClicked: navigation.selectGroupTab("tabVent")
            onExecuteAction: navigation.groupMenuAction("tabVent", EventGroupType.VENT,
                                                        UiEvents.USER_PRESSED_SHOW_VENT_GROUPS, menuIndex)
        }
        TvImageButton {
            id: notificationButton
            objectName: "notificationTabButton"
            enabled: navigation.groupsEnabled
            source: "qrc:/Images/icons/group/event/icon.png"
            hint: qsTr("#HINT_NOTIFICATION_ICON")
            menuItemNames: [qsTr("#DeleteAllGroups"), qsTr("#LoadNOTIFICATIONGroupDefaults")]
            onClicked: navigation.selectGroupTab("tabNotification")
            onExecuteAction: navigation.groupMenuAction("tabNotification", EventGroupType.NOTIFICATION,
                                                        UiEvents.USER_PRESSED_SHOW_NOTIFICATION_GROUPS, menuIndex)
        }
        TvImageButton {
            id: knxButton
            objectName: "knxTabButton"
            enabled: navigation.groupsEnabled
            visible: navigation.showKnxTab
            source: "qrc:/Images/icons/group/knx/icon.png"
            hint: qsTr("#HINT_KNX_ICON")
            menuItemNames: [qsTr("#DeleteAllGroups"), qsTr("#LoadKNXGroupDefaults")]
            onClicked: navigation.selectGroupTab("tabKNX")
            onExecuteAction: navigation.groupMenuAction("tabKNX", EventGroupType.KNX,
                                                        UiEvents.USER_PRESSED_SHOW_KNX_GROUPS, menuIndex)
        }
    }

    Rectangle {
        id: slider
        objectName: "tabSlider"
        anchors.top: icons.bottom
        anchors.topMargin: margin.one
        height: margin.two
        radius: height / 2
        width: navigation.activeButton.width
        x: icons.x + navigation.activeButton.x
        color: navigation.activeColor
        Behavior on x {
            NumberAnimation { duration: sizes.half; easing.type: Easing.InOutQuad }
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onDeviceRemoved() {
            navigation.isEnabled = false
        }
        function onUpdateControlUnitStatus(canId, status) {
            switch (status) {
            case ControlUnitStatus.SAVING:
            case ControlUnitStatus.LOADING:
            case ControlUnitStatus.REPORT_STARTED:
                navigation.isEnabled = false
                break
            case ControlUnitStatus.SAVED:
            case ControlUnitStatus.SAVING_TO_FILE_SUCCESS:
            case ControlUnitStatus.SAVING_FAILED:
            case ControlUnitStatus.SAVING_TO_FILE_FAIL:
            case ControlUnitStatus.REPORT_FAILED:
            case ControlUnitStatus.LOADED:
            case ControlUnitStatus.REPORT_FINISHED:
                navigation.isEnabled = true
                navigation.groupsEnabled = true
                break
            }
        }
    }
}
