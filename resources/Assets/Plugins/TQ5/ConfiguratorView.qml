import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Controls"

// The TQ5 plug-in's main view: the device header, the drive lines with the general settings and the live status,
// and the switch inputs, which slide in from the right in intelligent mode.
BasicPluginView {
    id: tq5Window

    property var navigationBar: null
    property real coreMargin: margin.ten

    function toggleView(isCore) {
        if (isCore) {
            tq5Window.color = globalColors.SIDEBAR_COLOR
            controlFlickable.x = tq5Window.coreMargin
            switcher.x = tq5Window.width * 2
        } else {
            tq5Window.color = globalColors.CONTENT_BACKGROUND_COLOR
            controlFlickable.x = -2 * controlFlickable.width
            switcher.x = tq5Window.coreMargin
        }
    }

    function switchToBasicView(withSplash) {
        toggleView(true)
        showSplash(withSplash)
        if (navigationBar) {
            navigationBar.state = "main"
        }
    }

    objectName: "tq5Window"
    color: globalColors.SIDEBAR_COLOR

    Behavior on color {
        ColorAnimation { duration: sizes.full; easing.type: Easing.InOutQuad }
    }

    Component.onCompleted: {
        if (parentWindow) {
            navigationBar = parentWindow.addNavigation("qrc:/Assets/Plugins/TQ5/TQ5Navigation.qml")
            if (navigationBar) {
                navigationBar.addParent(tq5Window)
            }
        }
        addControlPanel("qrc:/Assets/Plugins/TQ5/ControlPanel.qml")
        showSplash(false)
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onShowSplash(show) { tq5Window.showSplash(show) }
        function onFirmwareUpdate() { tq5Window.showSplash(true) }
        function onFirmwareUpdated(success) {
            tq5Window.showSplash(false)
            if (success && tq5Window.parentWindow) {
                tq5Window.parentWindow.firmwareUpdateAvailable = false
            }
        }
        function onControlUnitLoaded() { tq5Window.showSplash(false) }
        function onUpdateStatus(status) {
            if (status === "REPORT_FINISHED" || status === "REPORT_FAILED") {
                tq5Window.showSplash(false)
            }
        }
    }

    TQ5Header {
        id: header
        objectName: "tq5Header"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        isVirtualDevice: tq5Window.isVirtualDevice
    }

    Flickable {
        id: controlFlickable
        objectName: "controlFlickable"
        x: tq5Window.coreMargin
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: tq5Window.width - tq5Window.coreMargin * 2
        contentWidth: width
        contentHeight: control.height + margin.ten * 2
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Behavior on x {
            NumberAnimation { duration: sizes.full; easing.type: Easing.InOutQuad }
        }

        TQ5Control {
            id: control
            y: margin.ten
            width: controlFlickable.width
            isVirtualDevice: tq5Window.isVirtualDevice
        }
    }

    TQ5Switcher {
        id: switcher
        objectName: "tq5Switcher"
        x: tq5Window.width * 2
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: tq5Window.width - tq5Window.coreMargin * 2

        Behavior on x {
            NumberAnimation { duration: sizes.full; easing.type: Easing.InOutQuad }
        }
    }
}
