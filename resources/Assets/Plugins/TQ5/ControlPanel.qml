import QtQuick 2.12
import TvEvents 1.0
import "../../Controls"

// The TQ5's actions in the window header: save to and load from the device, save to a file, report. The header shows
// them as pictures; the shared panel's text buttons stay as the actions the pictures start.
TvControlPanel {
    id: controlPanel

    property url fileIcon: "qrc:/Images/icons/file/TQ5/blue.png"
    property url saveToUnitIcon: "qrc:/Images/icons/button/save/control_unit.png"
    property url loadFromUnitIcon: "qrc:/Images/icons/button/load/control_unit.png"
    property url reportIcon: "qrc:/Images/icons/file/PDF/blue.png"

    function button(name) {
        for (var i = 0; i < children.length; ++i) {
            if (children[i].objectName === name) {
                return children[i]
            }
        }
        return null
    }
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

    objectName: "tq5ControlPanel"
    fileExtension: "tq5"
    saveToFileHint: qsTr("#HINT_SAVE_TO_FILE_BUTTON_TQ5")
    isSDCardVisible: false
    isSaveAndLoadVisible: !(view && view.isVirtualDevice)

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
        visible: controlPanel.isSaveAndLoadVisible
        source: controlPanel.saveToUnitIcon
        hint: controlPanel.hint("saveToUnitButton")
        onClicked: controlPanel.press("saveToUnitButton")
    }
    TvImageButton {
        objectName: "loadFromUnitIconButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: controlPanel.isSaveAndLoadVisible
        source: controlPanel.loadFromUnitIcon
        hint: controlPanel.hint("loadFromUnitButton")
        onClicked: controlPanel.press("loadFromUnitButton")
    }
    TvImageButton {
        objectName: "saveToFileIconButton"
        anchors.verticalCenter: parent.verticalCenter
        source: controlPanel.fileIcon
        hint: controlPanel.saveToFileHint
        onClicked: controlPanel.press("saveToFileButton")
    }
    TvImageButton {
        objectName: "reportIconButton"
        anchors.verticalCenter: parent.verticalCenter
        source: controlPanel.reportIcon
        hint: controlPanel.hint("reportButton")
        onClicked: controlPanel.press("reportButton")
    }

    onSaving: {
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE, [false])
        }
        if (view) {
            view.switchToBasicView(true)
        }
    }
    onLoading: {
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, "")
        }
        if (view) {
            view.switchToBasicView(true)
        }
    }
    onOpenFileDialog: {
        if (view && view.parentWindow) {
            view.parentWindow.showDialog(isSaving, filters, isPDF, false, false)
        }
    }
}
