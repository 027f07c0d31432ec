import QtQuick 2.12
import TvEvents 1.0

// Starts the plug-in without a unit, on virtual control units; the view variant has none.
TvLabelButton {
    id: button

    property bool isViewLicense: false

    signal setVirtual()

    objectName: "virtualDeviceButton"
    text: qsTr("#VirtualDevice")
    inverted: true
    visible: !isViewLicense
    onClicked: {
        button.setVirtual()
        pelto.uiEventHappened(UiEvents.USER_PRESSED_START_PLUGIN, ["VirtualDevice"])
    }
}
