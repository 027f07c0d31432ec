import QtQuick 2.12
import "../Assets/Controls"

// One product of the start page: a folding box whose content is the start-option view the plug-in announces.
TvFoldingBox {
    id: button

    // The product name the UI sends (also the object name).
    property string buttonType: ""
    property string pluginName: buttonType
    property url productImage: ""
    property alias startOptionsLoader: loader

    // Sent by the window when the user folds an open button: the plug-in is cancelled once the box has folded.
    signal cancelRequested(string product)

    function requestDelayedCancel() {
        cancelTimer.restart()
    }
    // Opened again before the fold's cancel went out: the cancel would release the plug-in this opening makes.
    function stopDelayedCancel() {
        cancelTimer.stop()
    }
    function unloadStartOptions() {
        loader.sourceComponent = undefined
    }

    toggleOnClick: false
    boxImage: productImage
    headerHeight: sizes.clickableSize * 2

    Loader {
        id: loader
        objectName: "startOptionsLoader"
        width: parent.width
    }

    Timer {
        id: cancelTimer
        interval: sizes.full * 3
        onTriggered: button.cancelRequested(button.buttonType)
    }
}
