import QtQuick 2.12
import TvEvents 1.0
import ControlUnit 1.0
import StandardModuleModel 1.0
import "../../Controls"

// The KLV5200 start page inside its product button: the control unit found on the link with its settings boxes, and
// the buttons that start the configurator. It shows the loading look while a unit is searched, saved, formatted or
// read, and stays closed behind the password overlay while a secured unit waits for its password.
Item {
    id: startOptions

    property bool useMobileLayout: false
    property bool isViewLicense: false
    property bool isCreatingBackup: false
    property bool isConnectionTCP: false
    property string pluginName: ""
    property real elementWidth: sizes.clickableSize * 6
    property real startOptionsWidth: elementWidth * 2 + margin.ten + margin.five
    property bool isEnabled: false
    property bool isPasswordLocked: false
    // A unit is being saved, formatted or read: nothing else may start. While the page only searches for a unit the
    // virtual control unit stays open to the user, since it needs no unit.
    property bool isUnitBusy: false
    // The CAN address and count the found unit reported: the box shows them again when a change is not confirmed.
    property int unitCanId: 0
    property int unitCanIdsCount: 0
    readonly property string loadingImage: "qrc:/Images/uielements/loading.png"
    readonly property string openImage: "qrc:/Images/icons/foldingbox/open/blue.png"
    readonly property string closedImage: "qrc:/Images/icons/foldingbox/closed/blue.png"
    // Inputs of the settings boxes take values only outside the view variant.
    readonly property bool inputsEnabled: isEnabled && !isViewLicense
    property alias controlUnitBox: unitBox
    property alias warningDialog: warning

    signal updateParentHeight(double height)
    signal setVirtual()
    signal enableCancel(bool enable)
    signal openDialog(int canId, bool isSaving, bool isWithLoading, var filters, bool isSDSaving, var event)
    signal showSplash(bool show)

    objectName: "klvStartOptions"
    implicitHeight: column.height + margin.ten
    onImplicitHeightChanged: updateParentHeight(implicitHeight)

    // ---- the three looks ------------------------------------------------------------------------------------------

    function enableAll(value) {
        isEnabled = value
        canAddresses.call("enableCanInputs", [value && !isViewLicense])
        wifi.call("enableWifiInputs", [value && !isViewLicense])
        maintenance.call("enableMaintenanceInputs", [value && !isViewLicense])
        password.call("enablePasswordInputs", [value && !isViewLicense])
        backups.call("enableButtons", [value])
        enableCancel(value)
    }

    function setLoadingState() {
        enableAll(false)
        unitBox.isBoxOpen = false
        unitBox.openImage = loadingImage
        unitBox.closedImage = loadingImage
        spinner.start()
    }

    function stopSpinner() {
        spinner.stop()
        unitBox.headerImage.rotation = 0
        unitBox.openImage = openImage
        unitBox.closedImage = closedImage
    }

    function showStartOptionButtons() {
        isUnitBusy = false
        enableAll(true)
        stopSpinner()
        isPasswordLocked = false
        unitBox.isBoxOpen = true
    }

    // Opens the unit's box, unless it is secured by a password not entered yet: then only the way back is offered
    // until the password is given. A unit back on its link with the password entered before stays open.
    function openControlUnit() {
        if (plugin && plugin.isLockedByPassword() && !isCreatingBackup) {
            lockForPassword()
            return
        }
        showStartOptionButtons()
    }

    // The found unit waits for its password: everything that works on it is shut, the way back and the virtual
    // device stay open.
    function lockForPassword() {
        enableAll(false)
        enableCancel(true)
        stopSpinner()
        isPasswordLocked = true
        unitBox.isBoxOpen = false
        overlay.visible = true
    }

    function stopFirmwareRow() {
        firmwareRow.call("stopWorking")
        firmwareRow.set("isWorking", false)
    }

    function openWarningDialog(message, isFactoryReset, isFormat, isSave) {
        warning.text = message
        warning.isFactoryReset = isFactoryReset
        warning.isFormat = isFormat
        warning.isSave = isSave
        warning.open()
    }

    function saveCanAddresses() {
        if (plugin && plugin.isFirmwareUpToDate) {
            openWarningDialog(qsTr("#Are you sure you want to save this settings?"), false, false, true)
        } else {
            openWarningDialog("The firmware is not up to date. \nIf you save now, error-free functionality of the system can no longer be guaranteed. \nAre you sure you want to save this settings?",
                              false, false, true)
        }
    }

    function canAddressOfBox() {
        return canAddresses.item && "controlUnitCanId" in canAddresses.item ? canAddresses.item.controlUnitCanId : 0
    }

    Timer {
        id: spinner
        interval: sizes.full
        repeat: true
        onTriggered: unitBox.headerImage.rotation = (unitBox.headerImage.rotation + 20) % 360
    }

    // ---- layout ------------------------------------------------------------------------------------------------

    Column {
        id: column
        width: parent.width
        spacing: margin.five

        Item {
            width: parent.width
            height: virtualDevice.height

            OptionalPart {
                id: virtualDevice
                objectName: "virtualDevicePart"
                anchors.right: parent.right
                visible: !startOptions.isViewLicense
                enabled: startOptions.isEnabled || !startOptions.isUnitBusy
                partUrl: "qrc:/Assets/Controls/VirtualDeviceButton.qml"
                fallback: virtualDeviceFallback
                onLoaded: {
                    if (item.setVirtual) {
                        item.setVirtual.connect(startOptions.setVirtual)
                    }
                }
            }
        }

        TvFoldingBox {
            id: unitBox
            objectName: "startControlUnitBox"
            width: parent.width
            name: qsTr("#ControlUnit")
            boxImage: "qrc:/Images/icons/foldingbox/control_unit/enabled.png"
            shortDescription: qsTr("#It takes up to 30 seconds to find a USB connection")
            toggleOnClick: startOptions.isEnabled && !startOptions.isPasswordLocked

            Flow {
                id: columns
                // Two columns side by side wherever the page has the room for about two elements: each takes half
                // the room, at most an element's width, so rounding a pixel away never puts the second one below.
                readonly property real columnWidth: {
                    var half = Math.floor((width - spacing) / 2)
                    return half >= startOptions.elementWidth - margin.five ? Math.min(half, startOptions.elementWidth)
                                                                         : startOptions.elementWidth
                }
                width: parent.width
                spacing: margin.five

                Column {
                    width: columns.columnWidth
                    spacing: margin.five

                    OptionalPart {
                        id: loadConfiguration
                        objectName: "loadConfigurationPart"
                        width: parent.width
                        enabled: startOptions.isEnabled
                        partUrl: "qrc:/Assets/Controls/LoadConfigurationButton.qml"
                        fallback: loadConfigurationFallback
                        onLoaded: {
                            set("pluginName", Qt.binding(function() { return startOptions.pluginName }))
                            set("isViewLicense", Qt.binding(function() { return startOptions.isViewLicense }))
                            set("width", width)
                            if (item.enableAll) {
                                item.enableAll.connect(startOptions.enableAll)
                            }
                        }
                    }
                    OptionalPart {
                        id: factorySettings
                        objectName: "factorySettingsPart"
                        width: parent.width
                        visible: !startOptions.isViewLicense
                        enabled: startOptions.inputsEnabled
                        partUrl: "qrc:/Assets/Controls/FactorySettingsButton.qml"
                        onLoaded: {
                            set("width", width)
                            if (item.openWarningDialog) {
                                item.openWarningDialog.connect(function(message) {
                                    startOptions.openWarningDialog(message, true, false, false)
                                })
                            }
                        }
                    }
                    TvLabelButton {
                        id: formatButton
                        objectName: "formatButton"
                        width: parent.width
                        visible: !startOptions.isViewLicense
                        height: visible ? implicitHeight : 0
                        enabled: startOptions.inputsEnabled
                        text: qsTr("#Format")
                        inverted: true
                        onClicked: startOptions.openWarningDialog(qsTr("#SureToFormatTheCMFileSystem?"), false, true, false)
                    }
                    OptionalPart {
                        id: backups
                        objectName: "backupButtonsPart"
                        width: parent.width
                        enabled: startOptions.isEnabled
                        partUrl: "qrc:/Assets/Controls/BackupButtons.qml"
                        onLoaded: {
                            set("width", width)
                            if (item.openDialog) {
                                item.openDialog.connect(function(isSaving, isWithLoading) {
                                    startOptions.isCreatingBackup = isSaving
                                    startOptions.openDialog(startOptions.canAddressOfBox(), isSaving, isWithLoading,
                                                            ["Q7 (*.Q7)"], false, 0)
                                })
                            }
                        }
                    }
                }

                Column {
                    width: columns.columnWidth
                    spacing: margin.five

                    OptionalPart {
                        id: canAddresses
                        objectName: "canAddressesPart"
                        width: parent.width
                        partUrl: "qrc:/Assets/Controls/CanAddressesFoldingBox.qml"
                        onLoaded: {
                            set("width", width)
                            set("isSaveVisible", !startOptions.isViewLicense)
                            if (item.savePressed) {
                                item.savePressed.connect(startOptions.saveCanAddresses)
                            }
                        }
                    }
                    OptionalPart {
                        id: password
                        objectName: "passwordPart"
                        width: parent.width
                        partUrl: "qrc:/Assets/Controls/PasswordFoldingBox.qml"
                        onLoaded: {
                            set("width", width)
                            set("isSaveVisible", !startOptions.isViewLicense)
                        }
                    }
                    TvFoldingBox {
                        id: firmwareBox
                        objectName: "startFirmwareBox"
                        width: parent.width
                        name: qsTr("#FirmwareUpdate")
                        // An icon like the other settings boxes beside it, in their colour: the header bar's
                        // white one does not show on the box.
                        boxImage: "qrc:/Images/icons/foldingbox/firmware.png"
                        boxImageRatio: 1
                        OptionalPart {
                            id: firmwareRow
                            objectName: "cmFirmwareRowPart"
                            width: firmwareBox.width - margin.ten
                            partUrl: "qrc:/Assets/Controls/TvFirmwareUpdateRow.qml"
                            onLoaded: {
                                set("width", width)
                                set("affiliatedModuleType", ModuleModelType.CM)
                                set("affiliatedModuleId", 0)
                                set("affiliatedCanId", 0)
                                set("isForcedFirmware", true)
                                if (item.showSplash) {
                                    item.showSplash.connect(function() { startOptions.showSplash(true) })
                                }
                                // However the row's request ends (finished, failed, refused, not supported over
                                // this link), the row leaves its working state: the loading screen it showed goes
                                // with it.
                                var row = item
                                if (row.isWorkingChanged) {
                                    row.isWorkingChanged.connect(function() {
                                        if (!row.isWorking) {
                                            startOptions.showSplash(false)
                                        }
                                    })
                                }
                            }
                        }
                    }
                    OptionalPart {
                        id: wifi
                        objectName: "wifiPart"
                        width: parent.width
                        partUrl: "qrc:/Assets/Controls/WifiSettingsFoldingBox.qml"
                        onLoaded: {
                            set("width", width)
                            set("isSaveVisible", Qt.binding(function() {
                                return !startOptions.isViewLicense && !startOptions.isConnectionTCP
                            }))
                            if (item.savePressed) {
                                item.savePressed.connect(function() {
                                    if (plugin) {
                                        plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE_WIFI_SETTINGS,
                                                               [wifi.call("getPassword"), wifi.call("getSsid"),
                                                                wifi.call("getMode"), startOptions.canAddressOfBox()])
                                    }
                                })
                            }
                        }
                    }
                    OptionalPart {
                        id: systemTime
                        objectName: "systemTimePart"
                        width: parent.width
                        partUrl: "qrc:/Assets/Controls/SystemTimeFoldingBox.qml"
                        onLoaded: {
                            set("width", width)
                            // A clock the box sets on its own waits for the unit the page shows, free of other work.
                            set("isUnitReady", Qt.binding(function() {
                                return startOptions.isEnabled && !startOptions.isUnitBusy
                                        && !startOptions.isPasswordLocked
                            }))
                            // The box shows the unit's clock: it is asked for each time the user opens the box.
                            if (item.isBoxOpenChanged) {
                                item.isBoxOpenChanged.connect(function() {
                                    if (item.isBoxOpen && plugin) {
                                        plugin.uiEventHappened(UiEvents.USER_PRESSED_GET_SYSTEM_TIME,
                                                               startOptions.canAddressOfBox())
                                    }
                                })
                            }
                        }
                    }
                    OptionalPart {
                        id: maintenance
                        objectName: "maintenancePart"
                        width: parent.width
                        partUrl: "qrc:/Assets/Controls/MaintenanceFoldingBox.qml"
                        onLoaded: {
                            set("width", width)
                            set("isSaveVisible", !startOptions.isViewLicense)
                        }
                    }
                }
            }
        }

        // While the overlay locks the closed box, the box's place grows to the overlay's height, so the buttons
        // below it move down instead of lying under the overlay.
        Item {
            objectName: "passwordOverlayRoom"
            width: parent.width
            height: overlay.visible ? Math.max(0, overlay.height - unitBox.height - column.spacing) : 0
            visible: height > 0
        }

        TvLabelButton {
            objectName: "createOnSDCardButton"
            visible: !startOptions.isViewLicense
            enabled: startOptions.isEnabled
            text: qsTr("#createOnSDCard")
            hint: qsTr("#HINT_CREATE_ON_SD_CARD")
            onClicked: startOptions.openDialog(0, true, false, ["jsn (*.jsn)"], true,
                                               UiEvents.USER_PRESSED_CREATE_BACKUP_ON_SD_CARD)
        }
    }

    // Over the whole box while a secured unit waits for its password, at least as high as what it shows.
    OptionalPart {
        id: overlay
        objectName: "passwordOverlayPart"
        x: unitBox.x
        y: column.y + unitBox.y
        width: unitBox.width
        height: Math.max(unitBox.height, item ? item.implicitHeight : 0)
        z: 2
        visible: false
        partUrl: "qrc:/Assets/Controls/PasswordOverlay.qml"
        onLoaded: {
            set("width", width)
            set("height", Qt.binding(function() { return overlay.height }))
        }
    }

    // ---- stand-ins for the start buttons while their controls are not part of the build -------------------------

    Component {
        id: loadConfigurationFallback
        TvLabelButton {
            objectName: "loadConfigurationButton"
            width: startOptions.elementWidth
            text: startOptions.isViewLicense ? qsTr("#View Configuration") : qsTr("#CreateConfiguration")
            onClicked: {
                startOptions.enableAll(false)
                pelto.uiEventHappened(UiEvents.USER_PRESSED_START_PLUGIN,
                                      [startOptions.pluginName, startOptions.isViewLicense])
            }
        }
    }
    Component {
        id: virtualDeviceFallback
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

    PopUpOkAndCancel {
        id: warning
        objectName: "startWarningDialog"
        property bool isFactoryReset: false
        property bool isFormat: false
        property bool isSave: false
        width: 400
        text: qsTr("#DeleteAllEventgroupsAndRestoreDefaultEventGroups")
        onAccepted: {
            startOptions.enableCancel(false)
            if (!plugin) {
                return
            }
            if (isFactoryReset) {
                isFactoryReset = false
                plugin.uiEventHappened(UiEvents.USER_PRESSED_FACTORY_RESET, "")
            } else if (isFormat) {
                isFormat = false
                plugin.uiEventHappened(UiEvents.USER_PRESSED_FORMAT, "")
            } else if (isSave) {
                isSave = false
                var box = canAddresses.item
                plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE_CAN_ADDRESSES,
                                       [box ? box.controlUnitCanId : 0, box ? box.controlUnitCanIdsCount : 0])
            }
        }
        // Not saved: the box shows what the unit holds, not the values that were not confirmed.
        onRejected: {
            if (isSave) {
                canAddresses.call("initializeValues", [startOptions.unitCanId, startOptions.unitCanIdsCount])
            }
            isFactoryReset = false
            isFormat = false
            isSave = false
        }
    }

    onIsViewLicenseChanged: {
        if (isViewLicense) {
            enableAll(isEnabled)
        }
    }

    // ---- what the plug-in reports -------------------------------------------------------------------------------

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onFoundControlUnit(canId, canIdsCount, maintenanceDate) {
            startOptions.unitCanId = canId
            startOptions.unitCanIdsCount = canIdsCount
            startOptions.openControlUnit()
            startOptions.isConnectionTCP = plugin.getIsConnectionTCP()
            canAddresses.call("initializeValues", [canId, canIdsCount])
            maintenance.call("initializeMaintenanceInputs", [maintenanceDate])
            password.set("canCount", canIdsCount)
            systemTime.set("canCount", canIdsCount)
            startOptions.enableCancel(true)
        }
        function onUpdateSystemTime(timeList, canId) {
            if (Number(canId) === startOptions.canAddressOfBox()) {
                systemTime.call("updateSystemTime", [timeList])
            }
        }
        function onFirmwareUpdateNotSupported() {
            startOptions.stopFirmwareRow()
            startOptions.openControlUnit()
            startOptions.isConnectionTCP = plugin.getIsConnectionTCP()
            startOptions.enableCancel(true)
        }
        function onUpdateControlUnitStatus(canId, status) {
            switch (status) {
            case ControlUnitStatus.SAVING:
            case ControlUnitStatus.FORMATTING:
            case ControlUnitStatus.LOADING:
                startOptions.setLoadingState()
                startOptions.isUnitBusy = true
                break
            case ControlUnitStatus.LOADED:
                // A unit back after a format (or a restart) is read again once anything was read from it, and that
                // read, not a new notice of the unit, ends the loading look. The read of a backup goes on to its
                // save, whose end shows the buttons.
                if (startOptions.isUnitBusy && !startOptions.isCreatingBackup) {
                    startOptions.openControlUnit()
                    startOptions.stopFirmwareRow()
                }
                break
            case ControlUnitStatus.SAVING_TO_FILE_SUCCESS:
            case ControlUnitStatus.SAVING_FAILED:
            case ControlUnitStatus.SAVING_TO_FILE_FAIL:
                startOptions.showStartOptionButtons()
                startOptions.stopFirmwareRow()
                startOptions.isCreatingBackup = false
                break
            case ControlUnitStatus.PASSWORD_SAVED:
                startOptions.showStartOptionButtons()
                startOptions.stopFirmwareRow()
                startOptions.showSplash(false)
                break
            }
        }
        // The backup's read has ended and the plug-in waits for the user's answer before it writes anything: the
        // buttons come back; a yes then shows the save as any other.
        function onConfirmSavingWithoutGroups(question, tvEvent, confirmedValue) {
            if (startOptions.isCreatingBackup) {
                startOptions.isCreatingBackup = false
                startOptions.showStartOptionButtons()
            }
        }
        function onIsPasswordSecured(canId, isSecured) {
            if (startOptions.isCreatingBackup) {
                password.set("message", "")
                password.set("isPasswordSecured", false)
                return
            }
            password.set("message", isSecured ? qsTr("#Control unit secured.") : "")
            password.set("isPasswordSecured", isSecured)
        }
        // The overlay follows the installation's lock alone, told once its identification ended and after every
        // password entered, never one unit's read: a page that shows the unit already closes behind it, one that no
        // longer needs it opens again; one still searching waits for the unit, whose notice closes or opens it.
        function onPasswordLockChanged(isLocked) {
            if (startOptions.isCreatingBackup) {
                overlay.visible = false
                return
            }
            if (isLocked) {
                if (startOptions.isEnabled) {
                    startOptions.lockForPassword()
                }
                overlay.visible = true
            } else {
                overlay.visible = false
                if (startOptions.isPasswordLocked) {
                    startOptions.showStartOptionButtons()
                }
            }
        }
        function onPasswordChecked(isCorrect) {
            // A password that opens some units of an installation whose others hold another one leaves it locked.
            if (!isCorrect) {
                overlay.set("passwordMessage", qsTr("#The passwords do not match."))
                return
            }
            overlay.set("passwordMessage", "")
            if (!plugin.isLockedByPassword()) {
                overlay.visible = false
                startOptions.showStartOptionButtons()
            }
        }
        function onPasswordWritten(isSuccessful) {
            // A failed write secured nothing: the failure is shown, as the controller reports it.
            password.set("message", isSuccessful ? qsTr("#Password save. Control unit secured.")
                                                 : qsTr("#Password not saved."))
            password.set("isPasswordSecured", isSuccessful)
            password.call("enablePasswordInputs", [!startOptions.isViewLicense])
        }
        function onFileDeleted(fileName, isOk) {
            if (fileName !== "passwd.txt") {
                return
            }
            password.set("message", isOk ? qsTr("#Password deleted.") : qsTr("#Password not deleted."))
            password.set("isPasswordSecured", !isOk)
            password.call("enablePasswordInputs", [!startOptions.isViewLicense])
        }
        function onWifiSettings(ssid, wifiPassword) {
            wifi.call("initializeWifiInputs", [ssid !== "" && wifiPassword !== "", ssid, wifiPassword])
        }
        function onFirmwareCheck(isUpToDate, installedVersion, availableVersion) {
            firmwareRow.call("setVersions", [installedVersion, availableVersion])
        }
        function onDeviceRemoved() {
            startOptions.isUnitBusy = false
            startOptions.setLoadingState()
        }
        function onFormatFailed() {
            startOptions.openWarningDialog(qsTr("#FormatFailed") + "\n"
                                           + qsTr("#Please restarting the control unit through seperating the device from all power supplies"),
                                           false, false, false)
        }
        function onDisableCancel() {
            startOptions.enableCancel(false)
        }
        function onIncompatible() {
            startOptions.enableCancel(true)
        }
        function onFinishedRestoreBackup() {
            startOptions.enableAll(true)
        }
        function onEvaluateErrors() {
            startOptions.showStartOptionButtons()
            startOptions.stopFirmwareRow()
        }
        function onInjectRestoreButtons(count, canIds) {
            backups.call("createRestoreOptions", [canIds])
        }
    }

    Connections {
        target: translator
        ignoreUnknownSignals: true
        // The texts are made again; a page that had found no unit yet goes on waiting for one.
        function onCurrentLanguageChanged() {
            var wasShown = startOptions.isEnabled || startOptions.isPasswordLocked
            startOptions.setLoadingState()
            if (wasShown) {
                startOptions.openControlUnit()
            }
        }
    }
}
