import QtQuick 2.12
import TvEvents 1.0
import ControlUnit 1.0
import "qrc:/Assets/Controls"

// The view variant's actions in the window header: save to and load from the unit, save to a file, the report.
TvControlPanel {
    id: panel

    fileExtension: "Q7"
    saveToFileHint: qsTr("#HINT_SAVE_TO_FILE_BUTTON_KLV5KP")
    isSDCardVisible: false

    function window() {
        return view && view.parentWindow ? view.parentWindow : null
    }

    // Buttons other than save and load stay usable while a report runs.
    function enableSaveAndLoad(enable) {
        var buttons = ["saveToUnitButton", "loadFromUnitButton"]
        for (var i = 0; i < panel.children.length; ++i) {
            var child = panel.children[i]
            if (buttons.indexOf(child.objectName) >= 0) {
                child.enabled = enable
            }
        }
    }

    onSaving: {
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE, [false])
        }
    }
    onReplaceGroupsAnswered: {
        if (confirmed && plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE, [true])
        }
    }
    onLoading: {
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, "")
        }
    }
    onOpenFileDialog: {
        var parentWindow = window()
        if (parentWindow) {
            parentWindow.showDialog(isSaving, filters, isPDF, false, false)
        }
    }
    onErrorOccured: {
        if (view) {
            view.showError(message)
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onUpdateControlUnitStatus(canId, status) {
            switch (status) {
            case ControlUnitStatus.SAVING:
            case ControlUnitStatus.LOADING:
                panel.setBlockingState(true)
                break
            case ControlUnitStatus.LOADED:
            case ControlUnitStatus.SAVED:
            case ControlUnitStatus.SAVING_TO_FILE_SUCCESS:
                panel.setBlockingState(false)
                break
            case ControlUnitStatus.REPORT_STARTED:
                panel.enableSaveAndLoad(false)
                break
            case ControlUnitStatus.REPORT_FINISHED:
                panel.enableSaveAndLoad(true)
                break
            case ControlUnitStatus.SAVING_FAILED:
                // A failed write leaves the buttons usable, so the user can try again.
                panel.setBlockingState(false)
                panel.errorOccured(qsTr("#When saving an error has occurred.Please restart the control unit."))
                break
            // The plug-in tells the user why the file was not saved; a restart of the unit would not help.
            case ControlUnitStatus.SAVING_TO_FILE_FAIL:
                panel.setBlockingState(false)
                break
            case ControlUnitStatus.REPORT_FAILED:
                panel.enableSaveAndLoad(true)
                panel.errorOccured(qsTr("#There was an error creating the PDF.Please restart the control unit."))
                break
            }
        }
    }
}
