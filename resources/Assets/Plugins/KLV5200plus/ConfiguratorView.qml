import QtQuick 2.12
import TvEvents 1.0
import EventGroupModel 1.0
import StandardModuleModel 1.0
import ControlUnit 1.0
import "../../Controls"

// The full configurator's main view: the sidebar with the control units and groups, and beside it the module
// configuration of the selected unit or the matrix of the selected group. Its tabs follow the navigation bar.
ConfiguratorViewBaseKLV5200Plus {
    id: view

    property var selectedUnit: null
    readonly property bool isMatrixShown: state !== "tabControlUnit"

    objectName: "configuratorView"
    state: "tabControlUnit"

    states: [
        State { name: "tabControlUnit" },
        State { name: "tabShev" },
        State { name: "tabWeather" },
        State { name: "tabVent" },
        State { name: "tabNotification" },
        State { name: "tabKNX" }
    ]

    function groupTypeOfTab(tab) {
        switch (tab) {
        case "tabShev": return EventGroupType.SHEV
        case "tabWeather": return EventGroupType.WEATHER
        case "tabVent": return EventGroupType.VENT
        case "tabNotification": return EventGroupType.NOTIFICATION
        case "tabKNX": return EventGroupType.KNX
        }
        return -1
    }

    function requestControlUnits(reload) {
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_SHOW_CONTROL_UNITS, [view.isVirtualDevice, reload])
        }
    }

    // The control panel's save and load start here: back on the units' tab, the plug-in answers with groupsLoaded,
    // on which the panel carries out the press.
    function showControlUnitTab(withSplash) {
        showSplash(withSplash)
        controlUnitModel.closeAllControlUnits()
        if (state !== "tabControlUnit") {
            if (navigation) {
                navigation.state = "tabControlUnit"
            } else {
                state = "tabControlUnit"
            }
        }
        // A reload of the units alone ends in no answer; the view reset always brings groupsLoaded.
        requestControlUnits(false)
    }

    function updateNavigationEnabled() {
        if (!navigation) {
            return
        }
        var onlyPanel = view.isVirtualDevice && controlUnitModel.count <= 1
        navigation.isEnabled = !onlyPanel && !controlUnitModel.checkIfControlUnitIsMissing()
    }

    onStateChanged: {
        if (state === "tabControlUnit") {
            var reload = sidebar.state !== "controlUnit"
            sidebar.state = "controlUnit"
            requestControlUnits(reload)
        } else {
            sidebar.state = String(groupTypeOfTab(state))
        }
    }

    Component.onCompleted: {
        if (!parentWindow) {
            return
        }
        navigation = parentWindow.addNavigation("qrc:/Assets/Plugins/KLV5200plus/TvNavigation.qml")
        if (navigation) {
            navigation.parentView = view
            navigation.visible = Qt.binding(function() { return view.controlUnitModel.count > 1 })
            view.state = Qt.binding(function() { return view.navigation ? view.navigation.state : "tabControlUnit" })
        }
        controlPanel = parentWindow.addControlPanel("qrc:/Assets/Plugins/KLV5200plus/ControlPanel.qml", view)
        if (controlPanel && controlPanel.setVirtual) {
            controlPanel.setVirtual(view.isVirtualDevice)
        }
    }

    Connections {
        target: view.controlUnitModel
        function onUnitSelected(index) {
            view.selectedUnit = view.controlUnitModel.get(index)
            view.selectedControlUnitView = "configurations"
        }
        function onUnitDeselected(index) {
            if (view.selectedUnit === view.controlUnitModel.get(index)) {
                view.selectedUnit = null
            }
            view.selectedControlUnitView = "controlUnit"
        }
        function onViewRequested(requested) {
            view.selectedControlUnitView = requested
        }
        function onCountChanged() {
            view.selectedUnit = null
            view.selectedControlUnitView = "overview"
            view.updateNavigationEnabled()
        }
    }

    TvSidebar {
        id: sidebar
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: sizes.sidebarNavigation
        z: 1
        controlUnitModel: view.controlUnitModel
        shevModel: view.shevModel
        ventModel: view.ventModel
        weatherModel: view.weatherModel
        notificationModel: view.notificationModel
        knxModel: view.knxModel
        isVirtualDevice: view.isVirtualDevice
        onAddEventGroupButtonPressed: {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_ADD_NEW_EVENTGROUP, groupType)
            }
        }
        onLoadConfigFromFileButtonPressed: view.openLoadDialog()
    }

    Item {
        id: contentArea
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: margin.ten

        // The module configuration of the selected unit; a placeholder until that page is part of the build.
        OptionalPart {
            id: configurationPart
            objectName: "moduleConfigurationPart"
            anchors.fill: parent
            partUrl: "qrc:/Assets/Plugins/KLV5200plus/ConfigurationModule.qml"
            fallback: missingPart
            visible: opacity > 0
            opacity: view.state === "tabControlUnit" && view.selectedControlUnitView === "configurations" ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: sizes.half }
            }
            onLoaded: {
                set("isVirtual", Qt.binding(function() { return view.isVirtualDevice }))
                set("moduleModel", Qt.binding(function() {
                    return view.selectedUnit ? view.selectedUnit.moduleModel : null
                }))
            }
        }

        // The matrix of the sidebar's active group; a placeholder until the matrix is part of the build.
        OptionalPart {
            id: matrixPart
            objectName: "matrixPart"
            anchors.fill: parent
            partUrl: "qrc:/Assets/Plugins/KLV5200plus/Matrix/MatrixView.qml"
            fallback: missingPart
            visible: view.isMatrixShown
            onLoaded: set("eventGroupReceiver", Qt.binding(function() { return sidebar.activeEventGroup }))
        }

        Component {
            id: missingPart
            Item {
                objectName: "missingViewPart"
                TvLabel {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, sizes.clickableSize * 10)
                    horizontalAlignment: Text.AlignHCenter
                    color: globalColors.DARKGREY
                    text: qsTr("#ViewPartNotAvailable")
                }
            }
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onAddNewEventGroup(type, id, involvedCanIds, newGroup, name, prio, parameter) {
            var model = view.groupModelOf(Number(type))
            if (!model) {
                return
            }
            var containsIDM = plugin.containsModuleOfType(31, ModuleModelType.IDM)
            var matrix = matrixPart.item ? matrixPart.item : null
            if (Number(type) === EventGroupType.VENT || Number(type) === EventGroupType.WEATHER) {
                model.addNew(id, involvedCanIds, name, prio, parameter, view, matrix, containsIDM)
            } else {
                model.addNew(id, involvedCanIds, name, prio, parameter, view, matrix)
            }
        }
        function onFillControlUnit(canId, id, name, imkIds, isVirtual, isMissing, containsWM, containsIMK, containsIDM) {
            view.isVirtualDevice = isVirtual
            if (view.controlPanel && view.controlPanel.setVirtual) {
                view.controlPanel.setVirtual(isVirtual)
            }
            if (view.navigation) {
                if (containsWM || containsIMK) {
                    view.navigation.showWeather()
                }
                if (containsIMK) {
                    view.navigation.showKnx()
                }
            }
            var unit = view.controlUnitModel.getUnit(canId)
            if (unit) {
                unit.containsWM = containsWM
                unit.containsIMK = containsIMK
                if (name !== "") {
                    unit.name = name
                }
                unit.isVirtualDevice = isVirtual
                unit.isMissingControlUnit = isMissing
                unit.uiId = id
                unit.useMobileLayout = false
            }
            if (view.controlUnitModel.checkIfControlUnitIsMissing()) {
                if (view.controlPanel && view.controlPanel.setSaveEnabled) {
                    view.controlPanel.setSaveEnabled(false)
                    view.controlPanel.setLoadEnabled(true)
                }
                view.enableBackButton(true)
            }
            view.updateNavigationEnabled()
        }
        function onNotifyUserDeviceRemoved() {
            view.removedUnitDialog.open()
        }
        function onDeviceRemoved() {
            if (view.exitIsPressed) {
                return
            }
            if (view.state !== "tabControlUnit") {
                view.controlUnitModel.closeAllControlUnits()
                if (view.navigation) {
                    view.navigation.state = "tabControlUnit"
                } else {
                    view.state = "tabControlUnit"
                }
            } else if (view.controlPanel && view.controlPanel.carryOutPendingPress) {
                view.controlPanel.carryOutPendingPress()
            }
        }
        function onControlUnitMaxReached(isReached) {
            var panel = view.controlUnitModel.get(0)
            if (panel) {
                panel.isFull = isReached
            }
        }
    }
}
