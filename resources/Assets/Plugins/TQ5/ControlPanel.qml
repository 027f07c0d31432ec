import QtQuick 2.12
import TvEvents 1.0
import "../../Controls"

// The TQ5's actions in the window header: save to and load from the device, save to a file, report.
TvControlPanel {
    id: controlPanel

    objectName: "tq5ControlPanel"
    fileExtension: "tq5"
    saveToFileHint: qsTr("#HINT_SAVE_TO_FILE_BUTTON_TQ5")
    isSDCardVisible: false
    isSaveAndLoadVisible: !(view && view.isVirtualDevice)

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
