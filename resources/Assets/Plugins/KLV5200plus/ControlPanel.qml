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
    property url reportIcon: "qrc:/Images/icons/file/PDF/blue.png"
    property url sdCardIcon: "qrc:/Images/icons/button/sd_card.png"
    property bool isSaveEnabled: true
    property bool isLoadEnabled: true
    property bool isVirtualDevice: false
    property bool isSavePending: false
    property bool isLoadPending: false
    // Set while a save that this panel sent runs. Only its failure is a failed save: other work that ends with the
    // same status (a firmware update the link cannot carry) has told the user its own reason already.
    property bool isSaveRunning: false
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
        isSaveEnabled = enable
    }
    function setLoadEnabled(enable) {
        isLoadEnabled = enable
    }
    // The panel shows icons in the header; the text buttons of the shared panel stay as the actions they start.
    function press(name) {
        var action = button(name)
        if (action) {
            action.clicked()
        }
    }
    function hint(name) {
        var action = button(name)
        return action ? action.hint : ""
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

    // confirmed: the user agreed that groups the plug-in could not read from the units are replaced there.
    function save(confirmed) {
        if (!plugin) {
            return
        }
        isSaveRunning = true
        plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE, [confirmed === true])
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

    Component.onCompleted: {
        for (var i = 0; i < children.length; ++i) {
            if (children[i].objectName.indexOf("Icon") < 0 && "hint" in children[i]) {
                children[i].visible = false
            }
        }
    }

    TvImageButton {
        objectName: "saveToUnitIconButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: panel.isSaveAndLoadVisible
        enabled: panel.isSaveEnabled
        source: panel.saveToUnitIcon
        hint: panel.hint("saveToUnitButton")
        onClicked: panel.press("saveToUnitButton")
    }
    TvImageButton {
        objectName: "loadFromUnitIconButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: panel.isSaveAndLoadVisible
        enabled: panel.isLoadEnabled
        source: panel.loadFromUnitIcon
        hint: panel.hint("loadFromUnitButton")
        onClicked: panel.press("loadFromUnitButton")
    }
    TvImageButton {
        objectName: "saveToFileIconButton"
        anchors.verticalCenter: parent.verticalCenter
        source: panel.fileIcon
        hint: panel.saveToFileHint
        onClicked: panel.press("saveToFileButton")
    }
    TvImageButton {
        objectName: "reportIconButton"
        anchors.verticalCenter: parent.verticalCenter
        source: panel.reportIcon
        hint: panel.hint("reportButton")
        onClicked: panel.press("reportButton")
    }
    TvImageButton {
        objectName: "sdCardIconButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: panel.isSDCardVisible
        source: panel.sdCardIcon
        hint: panel.hint("sdCardButton")
        onClicked: panel.press("sdCardButton")
    }

    onSaving: {
        isSavePending = true
        isLoadPending = false
        if (view && view.showControlUnitTab) {
            view.showControlUnitTab(true)
        }
    }
    onReplaceGroupsAnswered: {
        // Until the answer the save waited; declined, nothing is saved.
        isSaveRunning = false
        if (confirmed) {
            save(true)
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
                panel.isSaveRunning = false
                // fall through: a saved unit unblocks the panel as a saved file does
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
                if (panel.isSaveRunning) {
                    panel.showError(qsTr("#When saving an error has occurred.Please restart the control unit."))
                }
                panel.isSaveRunning = false
                break
            // The plug-in tells the user why the file was not saved; a restart of the unit would not help.
            case ControlUnitStatus.SAVING_TO_FILE_FAIL:
                panel.setBlockingState(false)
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
