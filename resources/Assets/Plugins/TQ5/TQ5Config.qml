import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Controls"

// The TQ5's general settings: operating mode, the drive lines' teach-in and the network interfaces.
TvFoldingBox {
    id: configBox

    property bool isVirtualDevice: false
    readonly property var core: typeof configModel !== "undefined" ? configModel : null

    function reload() {
        if (!core) {
            return
        }
        operatingMode.selectedIndex = core.intelligentMode ? 1 : 0
        lonToggle.checked = core.lonMode
        knxToggle.checked = core.knxMode
        networkToggle.checked = core.lonMode || core.knxMode
    }

    objectName: "tq5ConfigBox"
    name: qsTr("#ConfigItem")
    shortDescription: qsTr("#ConfigItemDescription")
    isBoxOpen: true

    Component.onCompleted: reload()

    Connections {
        target: configBox.core
        ignoreUnknownSignals: true
        function onLoaded() { configBox.reload() }
    }

    TvLabel {
        text: qsTr("#OperatingMode")
    }
    TvHorizontalMultipleToggleButton {
        id: operatingMode
        objectName: "operatingModeToggle"
        maximumWidth: parent.width
        options: [qsTr("#StandardMode"), qsTr("#IntelligentMode")]
        onSelected: {
            if (!configBox.core) {
                return
            }
            var standard = index === 0
            configBox.core.intelligentMode = !standard
            if (standard && plugin) {
                plugin.setSwitcherDefaultValues()
            }
        }
    }
    TvLabelButton {
        objectName: "syncDrivesButton"
        visible: configBox.core !== null && configBox.core.intelligentMode && !configBox.isVirtualDevice
        text: qsTr("#syncDrivesButton")
        hint: qsTr("#HINT_syncDrivesButton")
        onClicked: {
            if (plugin) {
                plugin.syncDrives()
            }
        }
    }
    TvToggleButton {
        id: networkToggle
        objectName: "networkInterfaceToggle"
        width: parent.width
        label: qsTr("#UseNetworkInterface")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("#HINT_UseNetworkInterface")
        onToggled: {
            if (!checked && configBox.core) {
                configBox.core.lonMode = false
                configBox.core.knxMode = false
                lonToggle.checked = false
                knxToggle.checked = false
            }
        }
    }
    TvToggleButton {
        id: lonToggle
        objectName: "lonToggle"
        width: parent.width
        visible: networkToggle.checked
        label: qsTr("#LON")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("#HINT_LON")
        onToggled: {
            if (configBox.core) {
                configBox.core.lonMode = checked
            }
        }
    }
    TvToggleButton {
        id: knxToggle
        objectName: "knxToggle"
        width: parent.width
        visible: networkToggle.checked
        label: qsTr("#KNX")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("#HINT_KNX")
        onToggled: {
            if (configBox.core) {
                configBox.core.knxMode = checked
            }
        }
    }
}
