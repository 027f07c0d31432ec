import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import "../../Controls"

// The TQ5's start options in its product button: a virtual device at once, or, once a TQ5 is found, configure
// it, reset it to its factory settings or save and restore a backup file.
Rectangle {
    id: startOptions

    property bool useMobileLayout: false
    property string pluginName: ""
    property real buttonWidth: sizes.clickableSize * 5
    property real elementWidth: sizes.clickableSize * 6
    property real startOptionsWidth: elementWidth
    property bool searching: true
    // The backup that waits for the user's answer before it goes to the device.
    property string backupFileName: ""
    property var backupContents: []
    property alias controlUnit: controlUnitBox
    property alias searchingTimer: spinnerTimer

    signal updateParentHeight(double height)
    signal enableCancel(bool enable)
    signal setVirtual()
    signal openDialog(int canId, bool isSaving, bool isWithLoading, var filters)
    signal showSplash(bool show)

    function setLoadingState() {
        searching = true
        controlUnitBox.fold()
        controlUnitBox.enabled = false
        configureButton.enabled = false
        factoryButton.enabled = false
        createBackupButton.enabled = false
        restoreBackupButton.enabled = false
        spinnerTimer.start()
    }

    function showStartOptionButtons() {
        spinnerTimer.stop()
        searching = false
        controlUnitBox.headerImage.rotation = 0
        controlUnitBox.enabled = true
        enableAll(true)
        controlUnitBox.open()
        updateHeight()
    }

    function openWarningDialog(message, isFactoryReset) {
        warningDialog.text = message
        warningDialog.isFactoryReset = isFactoryReset
        warningDialog.open()
    }

    function enableAll(enable) {
        virtualButton.enabled = enable
        configureButton.enabled = enable
        factoryButton.enabled = enable
        createBackupButton.enabled = enable
        restoreBackupButton.enabled = enable
        startOptions.enableCancel(enable)
    }

    function updateHeight() {
        startOptions.updateParentHeight(virtualButton.height + (controlUnitBox.isBoxOpen ? controlUnitBox.height : 0)
                                        + sizes.clickableSize * 3)
    }

    objectName: "tq5StartOptions"
    color: globalColors.TRANSPARENT
    implicitHeight: column.height + margin.ten

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onFoundControlUnit(canId, canIdsCount, maintenance) { startOptions.showStartOptionButtons() }
        function onBackupReady(fileName, contents) {
            startOptions.backupFileName = fileName
            startOptions.backupContents = contents
            backupDialog.open()
        }
    }

    Timer {
        id: spinnerTimer
        interval: sizes.full
        repeat: true
        onTriggered: controlUnitBox.headerImage.rotation = (controlUnitBox.headerImage.rotation + 20) % 360
    }

    // Whole pixels: the software renderer leaves out the right-hand line of a frame that ends inside a pixel.
    Column {
        id: column
        readonly property int inset: Math.round(margin.five)
        readonly property int elementWidth: Math.floor(Math.min(width, startOptions.elementWidth))
        x: inset
        width: Math.max(0, Math.floor(parent.width) - 2 * inset)
        spacing: margin.five

        TvLabelButton {
            id: virtualButton
            objectName: "virtualDeviceButton"
            width: column.elementWidth
            text: qsTr("#VirtualDevice")
            hint: qsTr("#HINT_VIRTUAL_DEVICE")
            inverted: true
            onClicked: {
                startOptions.setVirtual()
                pelto.uiEventHappened(UiEvents.USER_PRESSED_START_PLUGIN, ["VirtualDevice"])
            }
        }

        TvFoldingBox {
            id: controlUnitBox
            objectName: "controlUnitBox"
            width: column.elementWidth
            name: qsTr("#ControlUnit")
            shortDescription: startOptions.searching ? qsTr("#SearchingControlUnit") : "TQ5"
            openImage: startOptions.searching ? "qrc:/Images/uielements/loading.png"
                                              : "qrc:/Images/icons/foldingbox/open/blue.png"
            closedImage: startOptions.searching ? "qrc:/Images/uielements/loading.png"
                                                : "qrc:/Images/icons/foldingbox/closed/blue.png"
            onIsBoxOpenChanged: startOptions.updateHeight()

            TvLabelButton {
                id: configureButton
                objectName: "configureButton"
                width: parent.width
                text: qsTr("#Configure")
                hint: qsTr("#HINT_CONFIGURE_TQ5")
                onClicked: pelto.uiEventHappened(UiEvents.USER_PRESSED_START_PLUGIN, [startOptions.pluginName, false])
            }
            TvLabelButton {
                id: factoryButton
                objectName: "factorySettingsButton"
                width: parent.width
                text: qsTr("#FactorySettings")
                hint: qsTr("#HINT_FACTORY_SETTINGS_TQ5")
                inverted: true
                onClicked: startOptions.openWarningDialog(qsTr("#FactoryResetQuestion"), true)
            }
            TvLabelButton {
                id: createBackupButton
                objectName: "createBackupButton"
                width: parent.width
                text: qsTr("#CreateBackup")
                inverted: true
                onClicked: startOptions.openDialog(0, true, true, ["TQ5 (*.TQ5)"])
            }
            TvLabelButton {
                id: restoreBackupButton
                objectName: "restoreBackupButton"
                width: parent.width
                text: qsTr("#RestoreBackup")
                inverted: true
                onClicked: startOptions.openDialog(0, false, false, ["TQ5 (*.TQ5)"])
            }
        }
    }

    PopUpOkAndCancel {
        id: warningDialog
        objectName: "factoryResetDialog"
        property bool isFactoryReset: false
        title: qsTr("#FactorySettings")
        onAccepted: {
            if (isFactoryReset && plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_FACTORY_RESET, "")
            }
        }
    }

    PopUpOkAndCancel {
        id: backupDialog
        objectName: "backupDialog"
        title: qsTr("#RestoreBackup")
        text: qsTr("#TransmitBackupQuestion") + "\n" + startOptions.backupFileName + "\n\n"
              + startOptions.backupContents.join("\n")
        okText: qsTr("#Transmit")
        onAccepted: {
            if (plugin) {
                plugin.transmitBackup()
            }
        }
        onRejected: {
            if (plugin) {
                plugin.discardBackup()
            }
        }
    }
}
