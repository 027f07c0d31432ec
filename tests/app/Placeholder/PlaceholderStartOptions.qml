import QtQuick 2.12
import TvEvents 1.0
import "../../Controls"

// Start page of a product whose plug-in is not part of this build yet: it can still be started, on a real or a
// virtual unit, to show the placeholder view.
Item {
    id: startOptions

    property bool useMobileLayout: false
    property bool isViewLicense: false
    property string pluginName: ""
    property real elementWidth: sizes.clickableSize * 6

    signal setVirtual()
    signal showSplash(bool show)

    implicitHeight: column.height + margin.ten

    Column {
        id: column
        width: parent.width
        spacing: margin.five

        TvLabel {
            width: parent.width
            text: qsTr("#PluginNotAvailable")
        }
        Flow {
            width: parent.width
            spacing: margin.five
            TvLabelButton {
                objectName: "configureButton"
                text: qsTr("#Configure")
                onClicked: pelto.uiEventHappened(UiEvents.USER_PRESSED_START_PLUGIN,
                                                 [startOptions.pluginName, startOptions.isViewLicense])
            }
            TvLabelButton {
                objectName: "virtualDeviceButton"
                text: qsTr("#VirtualDevice")
                inverted: true
                onClicked: {
                    startOptions.setVirtual()
                    pelto.uiEventHappened(UiEvents.USER_PRESSED_START_PLUGIN, ["VirtualDevice"])
                }
            }
        }
    }
}
