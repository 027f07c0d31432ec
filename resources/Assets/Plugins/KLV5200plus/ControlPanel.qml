import QtQuick 2.12
import TvEvents 1.0
import ControlUnit 1.0
import "../../Controls"

// The plug-in's actions in the window header. Saving to and loading from the units first brings the main view back to
// its control units; the press is carried out once the plug-in reports the groups loaded.
TvControlPanel {
    id: panel

    property url fileIcon: "qrc:/Images/icons/file/Q7/blue.png"
    property url saveToUnitIcon: "qrc:/Images/icons/button/save/control_unit.png"
    property url loadFromUnitIcon: "qrc:/Images/icons/button/load/control_unit.png"
    property bool isVirtualDevice: false
    property bool isSavePending: false
    property bool isLoadPending: false
    readonly property string outdatedFirmwareText: "The firmware is not up to date. \nIf you save now, error-free functionality of the system can no longer be guaranteed. \nAre you sure you want to save?"

    function button(name) {
        for (var i = 0; i < children.length; ++i) {
            if (children[i].objectName === name) {
                return children[i]
            }
        }
        return null
    }
    function setSaveEnabled(enable) {
        var save = button("saveToUnitButton")
        if (save) {
            save.enabled = enable
        }
    }
    function setLoadEnabled(enable) {
        var load = button("loadFromUnitButton")
        if (load) {
            load.enabled = enable
        }
    }
    function setVirtual(isVirtual) {
        isVirtualDevice = isVirtual
        doNotShowSaveAndLoad(isVirtual)
    }

    function showError(message) {
        errorOccured(message)
        if (view && view.showError) {
            view.showError(message)
        }
    }

    function save() {
        if (!plugin) {
            return
        }
        plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE, [false])
    }

    function carryOutPendingPress() {
        if (isSavePending) {
            isSavePending = false
            if (plugin && plugin.isFirmwareUpToDate) {
                save()
            } else if (view && view.openWarning) {
                view.openWarning(outdatedFirmwareText, save)
            }
        } else if (isLoadPending) {
            isLoadPending = false
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, "")
            }
        }
    }

    objectName: "controlPanel"
    fileExtension: "Q7"
    saveToFileHint: qsTr("#HINT_SAVE_TO_FILE_BUTTON_KLV5KP")

    onSaving: {
        isSavePending = true
        isLoadPending = false
        if (view && view.showControlUnitTab) {
            view.showControlUnitTab(true)
        }
    }
    onLoading: {
        isLoadPending = true
        isSavePending = false
        if (view && view.showControlUnitTab) {
            view.showControlUnitTab(true)
        }
    }
    onOpenFileDialog: {
        var window = view ? view.parentWindow : null
        if (window) {
            // Without filters the dialog asks for the SD card's folder.
            window.showDialog(isSaving, filters, isPDF, false, !isPDF && filters.length === 0)
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onGroupsLoaded() {
            panel.carryOutPendingPress()
        }
        function onUpdateControlUnitStatus(canId, status) {
            switch (status) {
            case ControlUnitStatus.SAVING:
            case ControlUnitStatus.LOADING:
                panel.setBlockingState(true)
                break
            case ControlUnitStatus.SAVED:
            case ControlUnitStatus.SAVING_TO_FILE_SUCCESS:
                panel.setBlockingState(false)
                if (panel.view && panel.view.resetWarning) {
                    panel.view.resetWarning()
                }
                break
            case ControlUnitStatus.LOADED:
                panel.setBlockingState(false)
                break
            case ControlUnitStatus.REPORT_STARTED:
                panel.setSaveEnabled(false)
                panel.setLoadEnabled(false)
                break
            case ControlUnitStatus.REPORT_FINISHED:
                panel.setSaveEnabled(true)
                panel.setLoadEnabled(true)
                break
            // A failure ends the wait: the panel is usable again and says what went wrong.
            case ControlUnitStatus.SAVING_FAILED:
                panel.setBlockingState(false)
                panel.showError(qsTr("#When saving an error has occurred.Please restart the control unit."))
                break
            case ControlUnitStatus.SAVING_TO_FILE_FAIL:
                panel.setBlockingState(false)
                panel.showError(qsTr("#There was an error creating the Q7 file.Please restart the control unit."))
                break
            case ControlUnitStatus.REPORT_FAILED:
                panel.setSaveEnabled(true)
                panel.setLoadEnabled(true)
                panel.showError(qsTr("#There was an error creating the PDF.Please restart the control unit."))
                break
            }
        }
    }
}
