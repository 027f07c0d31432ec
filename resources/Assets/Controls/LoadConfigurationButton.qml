import QtQuick 2.12
import TvEvents 1.0

// Starts the plug-in on the found unit: the configurator, or the view variant's views.
TvLabelButton {
    id: button

    property string pluginName: ""
    property bool isViewLicense: false

    signal enableAll(bool value)

    objectName: "loadConfigurationButton"
    text: isViewLicense ? qsTr("#View Configuration") : qsTr("#CreateConfiguration")
    onClicked: {
        button.enableAll(false)
        pelto.uiEventHappened(UiEvents.USER_PRESSED_START_PLUGIN, [button.pluginName, button.isViewLicense])
    }
}
