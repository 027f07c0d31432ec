import QtQuick 2.12

// Base of every plug-in main view: the window creates it below the header bar and hands itself in as parentWindow.
Rectangle {
    id: view

    property bool isVirtualDevice: false
    property bool exitIsPressed: false
    property var parentWindow: null
    property var loadDialog: null

    color: globalColors.CONTENT_BACKGROUND_COLOR

    function showSplash(show) {
        if (parentWindow) {
            parentWindow.showSplash(show)
        }
    }
    function showError(message) {
        if (parentWindow) {
            parentWindow.showMessage(message)
        }
    }
    function enableBackButton(enable) {
        if (parentWindow) {
            parentWindow.enableBackButton(enable)
        }
    }
    function addControlPanel(qmlPath) {
        return parentWindow ? parentWindow.addControlPanel(qmlPath, view) : null
    }
}
