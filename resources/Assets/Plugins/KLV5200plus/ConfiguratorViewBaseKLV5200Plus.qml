import QtQuick 2.12
import TvEvents 1.0
import EventGroupModel 1.0
import ControlUnit 1.0
import "../../Controls"
import "ControlUnit"
import "EventGroups"

// What the full configurator's main view stands on: the control units, the five group lists, the warning and the
// removed-unit dialogs, and the reactions that keep them in step with the plug-in.
BasicPluginView {
    id: base

    // "overview" at start; "configurations" shows the module configuration area; "controlUnit" and "eventgroup"
    // hide it.
    property string selectedControlUnitView: "overview"
    property alias controlUnitModel: unitModel
    property alias shevModel: shevGroups
    property alias ventModel: ventGroups
    property alias weatherModel: weatherGroups
    property alias notificationModel: notificationGroups
    property alias knxModel: knxGroups
    property alias removedUnitDialog: removedDialog
    property alias warningDialog: warning
    property var navigation: null
    property var controlPanel: null
    // The file chosen in the load dialog, sent once the control units are cleared.

    // The name the sidebar lists for a control unit ("" when it has none), undefined when it lists no unit of that
    // CAN id: the group rows name their units as the sidebar does.
    function controlUnitNameOf(canId) {
        var unit = unitModel.getUnit(Number(canId))
        return unit ? unit.name : undefined
    }

    function groupModelOf(groupType) {
        switch (groupType) {
        case EventGroupType.SHEV: return shevGroups
        case EventGroupType.VENT: return ventGroups
        case EventGroupType.WEATHER: return weatherGroups
        case EventGroupType.NOTIFICATION: return notificationGroups
        case EventGroupType.KNX: return knxGroups
        }
        return null
    }

    function clearGroupList(groupType) {
        var model = groupModelOf(Number(groupType))
        if (model) {
            model.clear()
        }
    }

    function clearAllGroupLists() {
        shevGroups.clear()
        ventGroups.clear()
        weatherGroups.clear()
        notificationGroups.clear()
        knxGroups.clear()
    }

    // The base's warning: a question whose OK runs the action.
    function openWarning(text, action) {
        warning.text = text
        warning.acceptAction = action
        warning.open()
    }

    function resetWarning() {
        warning.close()
        warning.text = Qt.binding(function() { return qsTr("#DeleteAllEventgroupsAndRestoreDefaultEventGroups") })
        warning.acceptAction = null
    }

    function openLoadDialog() {
        loadDialogLoader.active = true
        loadDialogLoader.item.open()
    }

    // The units stay in view until the plug-in has found the file sound: it empties the views then (LOADING), and
    // a refused file leaves them as they were.
    function loadDialogAccepted(url) {
        var panel = unitModel.get(0)
        if (panel) {
            panel.isOpen = false
        }
        if (base.isVirtualDevice && url !== "" && plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_LOAD_CONFIGURATION_FROM_FILE, url)
        }
    }

    loadDialog: loadDialogLoader

    SHEVEventGroupModel {
        id: shevGroups
    }
    VentEventGroupModel {
        id: ventGroups
    }
    WeatherEventGroupModel {
        id: weatherGroups
    }
    NotificationEventGroupModel {
        id: notificationGroups
    }
    KnxEventGroupModel {
        id: knxGroups
    }

    ControlUnitModel {
        id: unitModel
        onVirtualUnitRequested: {
            base.showSplash(true)
            if (base.controlPanel) {
                base.controlPanel.doNotShowSaveAndLoad(true)
            }
        }
    }

    Loader {
        id: loadDialogLoader
        active: false
        source: "qrc:/PresentationLayer/PeltoFileDialog.qml"
        onLoaded: {
            item.selectExisting = true
            item.nameFilters = ["Q7 (*.Q7)"]
        }
    }
    Connections {
        target: loadDialogLoader.item
        ignoreUnknownSignals: true
        function onAccepted() {
            base.loadDialogAccepted(loadDialogLoader.item.fileUrl.toString())
        }
    }

    PopUpOkAndCancel {
        id: warning
        objectName: "viewWarningDialog"
        property var acceptAction: null
        width: 400
        text: qsTr("#DeleteAllEventgroupsAndRestoreDefaultEventGroups")
        onAccepted: {
            if (acceptAction) {
                acceptAction()
            }
        }
    }

    // The password of an installation found on the link while this view is open, asked for here.
    InstallationPasswordOverlay {
        z: 3
        onShown: base.showSplash(false)
    }

    PopUpOkAndCancel {
        id: removedDialog
        objectName: "removedUnitDialog"
        width: 350
        text: qsTr("#DeviceRemoved")
        okText: qsTr("#SaveToFile")
        onAccepted: {
            // The next save moves the automatic save only while its file dialog is open; without one it stays where
            // it is, as after a cancelled dialog.
            if (plugin && base.parentWindow) {
                plugin.setIsSavingForDevicedRemoved(true)
                base.parentWindow.showDialog(true, ["Q7(*.Q7)"], false, false)
            }
        }
        onRejected: {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_ACK_REMOVED_DEVICE, "")
            }
        }
    }

    Connections {
        target: base.parentWindow
        ignoreUnknownSignals: true
        function onFileDialogRejected() {
            // A cancelled file dialog keeps the automatic save for the removed unit's dialog; an ordinary save later
            // must write the file, not move that old save.
            if (plugin) {
                plugin.setIsSavingForDevicedRemoved(false)
            }
        }
        function onSavingWithoutGroupsDeclined(tvEvent) {
            // A no to a file without the groups that were not read ends that save as a cancelled dialog does.
            if (plugin && tvEvent === UiEvents.USER_PRESSED_SAVE_CONFIGURATION_TO_FILE) {
                plugin.setIsSavingForDevicedRemoved(false)
            }
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onAddNewModule(canId, type, id, moduleId) {
            var unit = unitModel.getUnit(canId)
            if (!unit) {
                return
            }
            unit.moduleModel.append({ "moduleType": type, "type": type, "uiId": id, "id": id, "canId": canId,
                                        "moduleId": moduleId })
            if (!base.isVirtualDevice) {
                unit.createModuleFirmwareUpdateRow(type, moduleId, canId)
            }
        }
        function onClearGroupLists(type) {
            base.clearGroupList(type)
        }
        function onUpdateControlUnitStatus(canId, status) {
            switch (status) {
            case ControlUnitStatus.SAVING:
            case ControlUnitStatus.REPORT_STARTED:
                base.showSplash(true)
                break
            case ControlUnitStatus.LOADING:
                unitModel.removeAllUnits()
                base.clearAllGroupLists()
                if (!removedDialog.opened) {
                    base.showSplash(true)
                }
                break
            case ControlUnitStatus.SAVED:
                unitModel.removeAllUnits()
                base.clearAllGroupLists()
                base.showSplash(false)
                break
            case ControlUnitStatus.REPORT_FINISHED:
            case ControlUnitStatus.FW_UPDATE_FINISHED:
            case ControlUnitStatus.SAVING_FAILED:
            case ControlUnitStatus.SAVING_TO_FILE_FAIL:
            case ControlUnitStatus.REPORT_FAILED:
            case ControlUnitStatus.SAVING_TO_FILE_SUCCESS:
                base.showSplash(false)
                break
            case ControlUnitStatus.LOADED:
                base.showSplash(false)
                if (!base.isVirtualDevice && plugin) {
                    plugin.getReportMetaData()
                }
                break
            }
        }
        function onGroupsLoaded() {
            base.showSplash(false)
        }
        function onDisableSplash() {
            base.showSplash(false)
        }
        function onSendLog(log, canId) {
            base.showSplash(false)
        }
        function onFileDeleted(fileName, isOk) {
            base.showSplash(false)
        }
        function onAddNewVirtualDevice() {
            if (base.controlPanel) {
                base.controlPanel.doNotShowSaveAndLoad(true)
            }
            unitModel.isVirtual = true
        }
        function onCloseDialog() {
            removedDialog.close()
        }
    }
}
