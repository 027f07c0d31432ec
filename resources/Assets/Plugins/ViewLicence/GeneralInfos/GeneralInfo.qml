import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import StandardModuleModel 1.0
import "qrc:/Assets/Controls"
import "qrc:/Assets/Controls/UnitDates.js" as UnitDates
import "qrc:/Assets/Controls/VersionNumbers.js" as VersionNumbers

// The common part of the general-information pages: the module's live inputs, the behaviour of its two
// ventilation switches and its firmware with the update button. The type pages give the inputs and decide which
// live values are theirs.
Item {
    id: page

    property int affiliatedModuleId: 0
    property int affiliatedModuleType: 0
    property int controlUnitCanId: 0
    property var parentModule: null
    // The type page's live labels: { label, key } or { heading } entries.
    property var inputsModel: []
    // Live value by key; a label without one shows "-".
    property var values: ({})

    property string installedVersion: ""
    property string availableVersion: ""
    // The firmware dates as they came; both are shown in the date form of the UI language.
    property var installedDateValue: undefined
    property var availableDateValue: undefined
    readonly property string installedDate: dateText(installedDateValue, language)
    readonly property string availableDate: dateText(availableDateValue, language)
    // The program carries an image for the module (it has none for the drive-line module): only then is an update
    // offered.
    readonly property bool hasImage: VersionNumbers.isKnown(availableVersion)

    // Each ventilation-switch row: the selected mode, the stop toggle and whether the toggle is offered.
    property int openMode: ModuleModelType.SELF_SUSTAIN
    property bool openStop: false
    property bool openStopShown: true
    property int closeMode: ModuleModelType.SELF_SUSTAIN
    property bool closeStop: false
    property bool closeStopShown: true

    property bool isWorking: false
    property bool updateFailed: false
    // How long a firmware update may keep the page waiting before it counts as failed.
    property int firmwareTimeoutMs: 20 * 60 * 1000

    readonly property var ventModes: [ModuleModelType.SELF_SUSTAIN, ModuleModelType.DEADMAN,
                                      ModuleModelType.IMPULSE_GENERATOR]
    readonly property bool hasVentSwitches: [ModuleModelType.CM, ModuleModelType.SM, ModuleModelType.DM,
                                             ModuleModelType.DMX, ModuleModelType.IDM, ModuleModelType.ACDM,
                                             ModuleModelType.ACVM].indexOf(affiliatedModuleType) >= 0
    readonly property bool hasFirmware: [ModuleModelType.CM, ModuleModelType.IDM, ModuleModelType.IMK,
                                         ModuleModelType.KXM].indexOf(affiliatedModuleType) >= 0
    // A module that reports no live inputs (the Kantrix module) shows no inputs box.
    readonly property bool hasInputs: inputsModel.length > 0
    readonly property bool isMobile: Qt.platform.os === "android" || Qt.platform.os === "ios"
    // Wide enough for a ventilation-switch row with its three modes, but no wider than a third of the place the
    // pop-up gives the page: on a small window the three boxes still stand side by side, whole.
    readonly property real boxWidth: Math.min(sizes.foldingBoxWidth * 1.4,
                                              parent && parent.width > 0 ? (parent.width - margin.ten * 2) / 3
                                                                         : Infinity)

    signal enableClose(bool isEnabled)
    signal changeHeight(int newHeight)
    signal firmwareUpdateNotSupported()
    signal closeInfo()
    // A firmware update that did not end in time; the central view ends its own wait too.
    signal workingTimedOut()

    function valueOf(key) {
        var value = values[key]
        return value === undefined || value === null ? "-" : String(value)
    }
    function setValue(key, value) {
        var copy = values
        copy[key] = value
        values = copy
        valuesChanged()
    }
    function isOwnData(modId, modType, canId) {
        return Number(modId) === affiliatedModuleId && Number(modType) === affiliatedModuleType
                && Number(canId) === controlUnitCanId
    }
    function isItemKey(type) {
        return typeof type === "number" || (String(type) !== "" && !isNaN(Number(type)))
    }
    // The shared handling of the type pages: a configuration item goes to updateData, a text key to its label.
    function updateContent(type, status, modId, modType, canId) {
        if (!isOwnData(modId, modType, canId)) {
            return
        }
        if (isItemKey(type)) {
            updateData(Number(type), status)
        } else {
            setValue(String(type), status)
        }
    }

    // A date that reads as no day is shown as it came.
    function dateText(value, uiLanguage) {
        var text = UnitDates.text(value, uiLanguage)
        if (text !== "" || value === undefined || value === null || value instanceof Date) {
            return text
        }
        return String(value)
    }

    function applyVentMode(isOpen, value) {
        var mode = Number(value)
        var stop = false
        var shown = true
        if (mode === ModuleModelType.DEADMAN || mode === ModuleModelType.IMPULSE_GENERATOR) {
            shown = false
        } else if (mode === ModuleModelType.SELF_SUSTAIN_WITH_STOP) {
            mode = ModuleModelType.SELF_SUSTAIN
            stop = true
        } else if (mode !== ModuleModelType.SELF_SUSTAIN) {
            return
        }
        if (isOpen) {
            openMode = mode
            openStop = stop
            openStopShown = shown
        } else {
            closeMode = mode
            closeStop = stop
            closeStopShown = shown
        }
    }

    function updateData(item, value) {
        switch (item) {
        case ModuleModelType.FIRMWARE_VERSION:
            installedVersion = String(value)
            break
        case ModuleModelType.FIRMWARE_DATE:
            installedDateValue = value
            break
        case ModuleModelType.AVAILABLE_FIRMWARE_VERSION:
            availableVersion = String(value)
            break
        case ModuleModelType.AVAILABE_FIRMWARE_DATE:
            availableDateValue = value
            break
        case ModuleModelType.VENT_MODE_OPEN_BUTTON:
            applyVentMode(true, value)
            break
        case ModuleModelType.VENT_MODE_CLOSE_BUTTON:
            applyVentMode(false, value)
            break
        }
        updateHeight()
    }

    // The value a row writes: its mode, with the stop toggle folded into SELF_SUSTAIN_WITH_STOP.
    function ventValue(mode, stop) {
        return mode === ModuleModelType.SELF_SUSTAIN && stop ? ModuleModelType.SELF_SUSTAIN_WITH_STOP : mode
    }
    function changeVentRow(isOpen, mode, stop) {
        if (isOpen) {
            openMode = mode
            openStop = stop
            openStopShown = mode === ModuleModelType.SELF_SUSTAIN
        } else {
            closeMode = mode
            closeStop = stop
            closeStopShown = mode === ModuleModelType.SELF_SUSTAIN
        }
        if (parentModule) {
            parentModule.valueChanged(isOpen ? ModuleModelType.VENT_MODE_OPEN_BUTTON
                                             : ModuleModelType.VENT_MODE_CLOSE_BUTTON, ventValue(mode, stop))
        }
    }

    function startFirmwareUpdate() {
        if (isMobile) {
            firmwareUpdateNotSupported()
            return
        }
        closeInfo()
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_FIRMWARE_UPDATE,
                                   [affiliatedModuleType, controlUnitCanId, affiliatedModuleId])
        }
        startWorkingState()
    }
    function startWorkingState() {
        isWorking = true
        updateFailed = false
        firmwareWatchdog.restart()
        enableClose(false)
    }
    // failed: the update did not finish (an error, a lost unit or no answer in time); the page says so.
    function stopWorkingState(failed) {
        isWorking = false
        updateFailed = failed === true
        firmwareWatchdog.stop()
        enableClose(true)
    }

    function updateHeight() {
        var boxes = Math.max(hasInputs ? inputsBox.height : 0, hasVentSwitches ? ventBox.height : 0,
                             hasFirmware ? firmwareBox.height : 0)
        var pageHeight = boxes + sizes.clickableSize + margin.ten
        height = pageHeight
        changeHeight(pageHeight + sizes.clickableSize)
    }

    implicitWidth: boxWidth * 3 + margin.ten * 2
    implicitHeight: Math.max(inputsBox.height, ventBox.height, firmwareBox.height) + sizes.clickableSize
    Component.onCompleted: updateHeight()

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onUpdateGeneralInfo(type, status, modId, modType, canId) {
            page.updateContent(type, status, modId, modType, canId)
        }
    }

    Timer {
        id: firmwareWatchdog
        interval: page.firmwareTimeoutMs
        onTriggered: {
            page.stopWorkingState(true)
            page.workingTimedOut()
        }
    }

    Row {
        id: boxes
        width: parent.width
        spacing: margin.ten

        TvFoldingBox {
            id: inputsBox
            objectName: "inputsBox"
            width: page.boxWidth
            visible: page.hasInputs
            name: qsTr("#Inputs")
            isBoxOpen: true
            toggleOnClick: false
            onHeightChanged: page.updateHeight()

            Repeater {
                model: page.inputsModel
                delegate: Item {
                    readonly property bool isHeading: modelData.heading !== undefined
                    width: inputsBox.width - margin.ten
                    height: isHeading ? headingText.implicitHeight : liveLabel.implicitHeight
                    Text {
                        id: headingText
                        width: parent.width
                        wrapMode: Text.Wrap
                        visible: parent.isHeading
                        text: parent.isHeading ? modelData.heading : ""
                        font.pixelSize: fonts.eight_pt
                        font.bold: true
                        color: globalColors.PRIMARY
                    }
                    TvLiveLabel {
                        id: liveLabel
                        width: parent.width
                        objectName: parent.isHeading ? "" : "input_" + modelData.key
                        visible: !parent.isHeading
                        label: parent.isHeading ? "" : modelData.label + ":"
                        value: parent.isHeading ? "" : page.valueOf(modelData.key)
                    }
                }
            }
        }

        TvFoldingBox {
            id: ventBox
            objectName: "ventSwitchBox"
            width: page.boxWidth
            visible: page.hasVentSwitches
            name: qsTr("#VentSwitches")
            isBoxOpen: true
            toggleOnClick: false
            onHeightChanged: page.updateHeight()

            VentSwitchRow {
                objectName: "ventSwitchOpen"
                width: ventBox.width - margin.ten
                title: qsTr("#VentSwitchOpen")
                mode: page.openMode
                stop: page.openStop
                stopShown: page.openStopShown
                onEdited: page.changeVentRow(true, mode, stop)
            }
            VentSwitchRow {
                objectName: "ventSwitchClose"
                width: ventBox.width - margin.ten
                title: qsTr("#VentSwitchClose")
                mode: page.closeMode
                stop: page.closeStop
                stopShown: page.closeStopShown
                onEdited: page.changeVentRow(false, mode, stop)
            }
        }

        TvFoldingBox {
            id: firmwareBox
            objectName: "firmwareBox"
            width: page.boxWidth
            visible: page.hasFirmware
            name: qsTr("#F/W-Update")
            isBoxOpen: true
            toggleOnClick: false
            onHeightChanged: page.updateHeight()

            TvLabel {
                objectName: "installedFirmware"
                width: firmwareBox.width - margin.ten
                text: qsTr("#installedFwVersion:") + ": " + page.installedVersion + "\n"
                      + qsTr("#installedFwDate:") + ": " + page.installedDate
                textFormat: Text.PlainText
            }
            TvLabel {
                objectName: "availableFirmware"
                width: firmwareBox.width - margin.ten
                visible: page.hasImage
                text: qsTr("#availableFwVersion:") + ": " + page.availableVersion + "\n"
                      + qsTr("#availableFwDate:") + ": " + page.availableDate
                textFormat: Text.PlainText
            }
            TvLabel {
                objectName: "firmwareFailed"
                width: firmwareBox.width - margin.ten
                visible: page.updateFailed
                text: qsTr("#The firmware update did not finish. Please check the connection and try again.")
                color: globalColors.PRIMARY_SHEV_COLOR
            }
            Item {
                width: firmwareBox.width - margin.ten
                height: sizes.clickableSize
                visible: page.hasImage || page.isWorking
                TvLabelButton {
                    objectName: "firmwareUpdateButton"
                    anchors.centerIn: parent
                    visible: !page.isWorking
                    text: qsTr("#FirmwareUpdate")
                    onClicked: page.startFirmwareUpdate()
                }
                TvLoadingWheel {
                    objectName: "firmwareWheel"
                    anchors.centerIn: parent
                    running: page.isWorking
                    visible: page.isWorking
                }
            }
        }
    }
}
