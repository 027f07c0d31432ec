import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import ControlUnit 1.0
import StandardModuleModel 1.0
import "qrc:/Assets/Controls"

// One control unit: the tool connects to it, updates its firmware, restores its factory settings (or imports the
// chosen file) and synchronises its clock; then the technician enters its CAN addresses, power-module settings
// and Wi-Fi password. Every step that waits for the unit ends: a failure, a lost unit or no answer in time marks
// the step as failed and offers the way back.
Item {
    id: page

    property var central: null
    property bool isAdded: false
    property int canId: 1
    property int canCount: 0
    property string faNumber: ""
    property bool isLoadingFromFile: false

    property bool searching: false
    // The connection step waits for a new unit to be found; it may already have stopped searching (the file was read).
    property bool waitingForUnit: false
    property bool connected: false
    // Configuring from a file: the file was read and its unit count accepted.
    property bool fileAccepted: false
    property bool loadRequested: false
    property bool blocked: false
    property bool foundWhileAway: false
    property bool firmwareRequested: false
    property bool waitForAllFirmware: false
    property bool factoryRequested: false
    property bool factoryDone: false
    property bool clockRequested: false
    // The unit set its clock; it restarts, and the reading that follows ends the step.
    property bool clockSynchronized: false
    property bool stepsDone: false
    property bool hasFailed: false
    property bool constructionOk: true
    property var unitModules: []
    property string passwordNote: ""
    readonly property var batteryOptions: ["2", "6", "7", "10", "12", "17", "24", "38"]
    readonly property string topic: (faNumber !== "" ? faNumber + ": " : "")
                                    + qsTr("#Control unit %1 of %2").arg(canId).arg(canCount)

    function setCan(can, count) {
        canId = can
        canCount = count
        canIdBox.value = count === 1 ? 0 : can
        lastCanIdBox.value = count === 1 ? 0 : count
    }

    function initPage() {
        searching = false
        waitingForUnit = false
        connected = false
        fileAccepted = false
        loadRequested = false
        blocked = false
        foundWhileAway = false
        firmwareRequested = false
        waitForAllFirmware = false
        factoryRequested = false
        factoryDone = false
        clockRequested = false
        clockSynchronized = false
        stepsDone = false
        hasFailed = false
        constructionOk = true
        unitModules = []
        passwordNote = ""
        passwordField.text = ""
        repeatField.text = ""
        connectionStep.reset()
        connectionStep.processingText = qsTr("#Connecting control unit %1 of %2").arg(canId).arg(canCount)
        firmwareStep.reset()
        firmwareStep.finishedText = qsTr("#Updated Firmware")
        factoryStep.reset()
        factoryStep.processingText = qsTr("#Restoring factory settings")
        factoryStep.finishedText = qsTr("#Restored factory settings")
        clockStep.reset()
        clockStep.finishedText = qsTr("#Synchronized system time")
        watchdog.stop()
    }

    function send(event, value) {
        central.send(event, value)
    }

    // Both fields start with the order number, or without one with the installation's default password, but only
    // with a value this page takes as a password: one it would refuse is left out, and the fields stay empty.
    function presetPasswords() {
        var preset = faNumber !== "" ? faNumber : (plugin ? plugin.getDefaultWifiPassword() : "")
        if (passwordProblem(preset, preset) !== "") {
            preset = ""
        }
        passwordField.text = preset
        repeatField.text = preset
    }

    // Every unit is searched for, the next one after a saved unit too: the controller probes a unit only when a search
    // asks for it, so a unit plugged in for "Next" is found by this search (at once, or as soon as it is linked).
    function startConnectionSpinningWheel() {
        connectionStep.processingText = qsTr("#Connecting control unit %1 of %2").arg(canId).arg(canCount)
        connectionStep.finishedText = qsTr("#Connected to control unit %1 of %2").arg(canId).arg(canCount)
        searching = true
        waitingForUnit = true
        hasFailed = false
        presetPasswords()
        send(UiEvents.START_SEARCHING, "")
        connectionStep.startStopSpinningWheel(true)
        watchdog.restart()
    }

    // Every step shown as done (the technician came back from the saving page).
    function setToFinish() {
        connectionStep.finished(true)
        firmwareStep.finished(true)
        factoryStep.finished(true)
        clockStep.finished(true)
        connected = true
        firmwareRequested = true
        factoryRequested = true
        factoryDone = true
        clockRequested = true
        clockSynchronized = true
        searching = false
        waitingForUnit = false
        blocked = false
        hasFailed = false
        watchdog.stop()
        showSettings()
    }

    function showSettings() {
        stepsDone = true
        blocked = false
        watchdog.stop()
        send(UiEvents.GET_PM_SETTINGS, "")
        central.enableBackButton(true)
    }

    // The step that runs now is marked failed and the page waits no longer; a reason given stands below its name.
    function failStep(reason) {
        if (!isAdded || stepsDone || hasFailed || !searchingOrWorking()) {
            return
        }
        var steps = [clockStep, factoryStep, firmwareStep, connectionStep]
        for (var i = 0; i < steps.length; ++i) {
            if (steps[i].isSpinning) {
                // The step is named as it ran; the mark and the note say that it did not finish.
                steps[i].finishedText = steps[i].processingText
                        + (reason !== undefined && String(reason) !== "" ? "\n" + String(reason) : "")
                steps[i].failed()
                break
            }
        }
        hasFailed = true
        searching = false
        waitingForUnit = false
        blocked = false
        watchdog.stop()
        central.enableBackButton(true)
    }
    function searchingOrWorking() {
        return searching || waitingForUnit || connected
    }

    // A unit that already has a CAN id of its own is not a new unit: the connection ends with the note.
    function refuseUnit() {
        connectionStep.finishedText = qsTr("#Only control units with CAN-ID 0 of 0 can be found.")
        connectionStep.failed()
        hasFailed = true
        searching = false
        waitingForUnit = false
        blocked = false
        watchdog.stop()
        central.enableBackButton(true)
    }

    function handleFound() {
        connected = true
        waitingForUnit = false
        watchdog.restart()
        if (!isLoadingFromFile) {
            loadUnit()
        } else if (fileAccepted) {
            loadUnit()
        } else {
            // The file's answer starts the load, whichever of the two comes first.
            connectionStep.processingText = qsTr("#Load File")
            // The first unit's file was read when it was chosen; a later unit of the import, or a unit searched for
            // again, has it read now.
            if (central.importCountAccepted) {
                central.readImportFile()
            }
        }
    }

    // The unit's configuration is read; its end (LOADED) starts the firmware step.
    function loadUnit() {
        if (loadRequested) {
            return
        }
        loadRequested = true
        connectionStep.processingText = qsTr("#Load configuration")
        send(UiEvents.USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, "")
    }

    // The file's unit count is accepted (as chosen, or fewer and confirmed by the technician).
    function acceptFile() {
        if (fileAccepted || hasFailed) {
            return
        }
        fileAccepted = true
        central.importCountAccepted = true
        searching = false
        watchdog.restart()
        if (connected) {
            loadUnit()
        }
    }

    function handleLoaded() {
        if (!connected || hasFailed) {
            return
        }
        if (!firmwareRequested) {
            connectionStep.finished(true)
            if (isLoadingFromFile && !constructionOk) {
                return
            }
            firmwareRequested = true
            firmwareStep.startStopSpinningWheel(true)
            watchdog.restart()
            send(UiEvents.USER_PRESSED_ALL_FIRMWARE_UPDATE, [0])
            return
        }
        if (waitForAllFirmware) {
            return
        }
        if (!factoryRequested) {
            factoryRequested = true
            firmwareStep.finished(true)
            factoryStep.startStopSpinningWheel(true)
            watchdog.restart()
            if (isLoadingFromFile) {
                factoryStep.processingText = qsTr("#Import configuration from file")
                factoryStep.finishedText = qsTr("#Import configuration from file")
                isLoadingFromFile = false
                send(UiEvents.USER_PRESSED_RESTORE_BACKUP, [central.requestCanId()])
            } else {
                send(UiEvents.USER_PRESSED_FACTORY_RESET, "")
            }
            return
        }
        if (!clockRequested) {
            clockRequested = true
            factoryStep.finished(true)
            clockStep.startStopSpinningWheel(true)
            watchdog.restart()
            send(UiEvents.USER_PRESSED_SYNCH_SYSTEM_TIME, [1, false])
            return
        }
        // Only the reading after the clock was set ends the step: until then the unit restarts and is read again,
        // and a command of the settings would find it busy.
        if (!stepsDone && clockSynchronized) {
            clockStep.finished(true)
            showSettings()
        }
    }

    function handleStatus(status) {
        switch (status) {
        case ControlUnitStatus.LOADING:
        case ControlUnitStatus.SAVING:
            if (!stepsDone) {
                blocked = true
                central.enableBackButton(false)
            }
            break
        case ControlUnitStatus.LOADED:
            handleLoaded()
            break
        case ControlUnitStatus.FW_UPDATE_FINISHED:
            if (firmwareRequested && !factoryRequested) {
                firmwareStep.finished(true)
                factoryStep.startStopSpinningWheel(true)
                waitForAllFirmware = true
                watchdog.restart()
            }
            break
        case ControlUnitStatus.ALL_FW_UPDATES_FINISHED:
            waitForAllFirmware = false
            break
        case ControlUnitStatus.SAVED:
            if (connected && !stepsDone) {
                if (plugin) {
                    plugin.setInitialLoading(false)
                }
                // The unit restarts after the reset or the import and is read again once it is back (LOADED); a
                // read asked for now would find it still busy with the write.
                if (factoryRequested && !factoryDone) {
                    factoryDone = true
                    factoryStep.finished(true)
                }
            }
            break
        case ControlUnitStatus.TIME_SYNCHRONIZED:
            if (clockRequested && !stepsDone) {
                clockSynchronized = true
                watchdog.restart()
            }
            break
        case ControlUnitStatus.SAVING_FAILED:
            failStep()
            break
        }
    }

    // What is wrong with a Wi-Fi password entered twice, or "" when the page takes it: 8 to 20 characters, twice the
    // same.
    function passwordProblem(first, second) {
        if (first.length < 8) {
            return qsTr("#The password is too short. It must be at least 8 characters long.")
        }
        if (first.length > 20) {
            return qsTr("#The password is too long. It must be at most 20 characters long.")
        }
        if (first !== second) {
            return qsTr("#The passwords do not match.")
        }
        return ""
    }

    function checkPasswords() {
        passwordNote = passwordProblem(passwordField.text, repeatField.text)
        return passwordNote === ""
    }

    function next() {
        if (checkPasswords()) {
            central.startSaving(passwordField.text)
        }
    }

    function back() {
        watchdog.stop()
        central.configurationBack()
    }

    onIsAddedChanged: {
        if (isAdded && foundWhileAway && !connected) {
            foundWhileAway = false
            handleFound()
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onFoundControlUnit(canId) {
            if (page.connected || page.hasFailed) {
                return
            }
            if (!page.isAdded) {
                page.foundWhileAway = canId === 0
                return
            }
            if (!page.waitingForUnit) {
                return
            }
            if (canId !== 0) {
                page.refuseUnit()
            } else {
                page.handleFound()
            }
        }
        function onInjectRestoreButtons(canIdsCount) {
            if (!page.isAdded || !page.isLoadingFromFile || page.fileAccepted || page.hasFailed) {
                return
            }
            if (canIdsCount > page.central.canCount) {
                page.central.warn(qsTr("#The loaded file has more control units than you selected. Please check the input."))
                page.back()
            } else if (canIdsCount < page.central.canCount && !page.central.importCountAccepted) {
                page.central.warnWithOption(qsTr("#The loaded file has less control units than you selected. If you continue you must select the right CAN-ID."))
            } else {
                page.acceptFile()
            }
        }
        function onInitializeControlUnit(canId, count, modules) {
            if (page.isAdded && page.isLoadingFromFile) {
                page.unitModules = modules
                page.send(UiEvents.GET_MODULES_FROM_FILE, page.central.currentCan)
            }
        }
        function onReceiveModulesFromFile(types) {
            if (!page.isAdded || !page.isLoadingFromFile) {
                return
            }
            var same = types.length === page.unitModules.length
            for (var i = 0; same && i < types.length; ++i) {
                same = Number(types[i]) === Number(page.unitModules[i])
            }
            page.constructionOk = same
            if (!same) {
                page.watchdog.stop()
                page.central.showModulePage(types)
            }
        }
        function onSpecificDataLoaded(configItem, value) {
            if (!page.isAdded) {
                return
            }
            if (configItem === ModuleModelType.PM_PME_COUNT) {
                pmeBox.value = Number(value)
                page.central.pmeCount = Number(value)
            } else if (configItem === ModuleModelType.PM_BATTERY_TYPE) {
                var first = Array.isArray(value) ? value[0] : value
                var index = page.batteryOptions.indexOf(String(first))
                if (index >= 0) {
                    batteryBox.currentIndex = index
                    page.central.batteryType = index
                }
            }
        }
        function onUpdateControlUnitStatus(canId, status) {
            if (page.isAdded) {
                page.handleStatus(status)
            }
        }
        // A firmware or device error the unit reported, or the unit went away: the running step failed.
        function onMessageSend(message) { if (page.isAdded) page.failStep(message) }
        function onDeviceRemoved() { if (page.isAdded) page.failStep() }
        function onNotifyUserDeviceRemoved() { if (page.isAdded) page.failStep() }
    }

    property alias watchdog: watchdog
    Timer {
        id: watchdog
        interval: page.central ? page.central.stepTimeoutMs : 1200000
        onTriggered: page.failStep()
    }

    // The steps and settings scroll; Back and Next stand below them and stay in sight when the page is too short
    // for all of it.
    Flickable {
        id: scroller
        objectName: "configurationScroller"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: margin.ten
        height: Math.max(0, Math.min(contentHeight, page.height - buttonRow.height - 3 * margin.ten))
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Shown while the page holds more than its room, not only while it is scrolled: the settings below the fold
        // are otherwise found only when "Next" complains about them.
        ScrollBar.vertical: ScrollBar {
            objectName: "configurationScrollBar"
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        // The note on a refused password stands below the fields: it grows the page, which brings it into sight.
        onContentHeightChanged: {
            if (page.passwordNote !== "") {
                contentY = Math.max(0, contentHeight - height)
            }
        }

        Column {
            id: column
            width: parent.width
            spacing: margin.ten

            Text {
                objectName: "configurationTopic"
                text: page.topic
                textFormat: Text.PlainText
                font.pixelSize: fonts.twelve_pt
                font.bold: true
                color: globalColors.PRIMARY
            }
            SpinningLabel {
                id: connectionStep
                objectName: "connectionStep"
            }
            SpinningLabel {
                id: firmwareStep
                objectName: "firmwareStep"
                visible: page.firmwareRequested || isSpinning || isFinished || isFailed
                processingText: qsTr("#Updating Firmware")
                finishedText: qsTr("#Updated Firmware")
            }
            SpinningLabel {
                id: factoryStep
                objectName: "factoryStep"
                visible: isSpinning || isFinished || isFailed
                processingText: qsTr("#Restoring factory settings")
                finishedText: qsTr("#Restored factory settings")
            }
            SpinningLabel {
                id: clockStep
                objectName: "clockStep"
                visible: isSpinning || isFinished || isFailed
                processingText: qsTr("#Synchronizing system time")
                finishedText: qsTr("#Synchronized system time")
            }
            Text {
                objectName: "stepFailedNote"
                visible: page.hasFailed
                width: column.width
                text: qsTr("#This step did not finish. Please check the control unit and its connection, then go back and try again.")
                wrapMode: Text.WordWrap
                font.pixelSize: fonts.eight_pt
                color: globalColors.PRIMARY_SHEV_COLOR
            }

            Column {
                id: settingsArea
                objectName: "settingsArea"
                visible: page.stepsDone
                spacing: margin.five
                opacity: visible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: sizes.half } }

                Text {
                    text: qsTr("#Please configure the control unit") + ":"
                    font.pixelSize: fonts.ten_pt
                    font.bold: true
                    color: globalColors.TITLE_COLOR
                }
                Row {
                    spacing: margin.five
                    TvSpinBoxNew {
                        id: canIdBox
                        objectName: "canIdBox"
                        width: sizes.clickableSize * 6
                        label: qsTr("#CanId")
                        minimum: 0
                        maximum: 30
                        onValueModified: {
                            if (value >= lastCanIdBox.value && value > 0) {
                                lastCanIdBox.value = value + 1 > 30 ? 30 : value + 1
                            }
                            page.central.currentCan = value
                            page.central.canCount = lastCanIdBox.value
                        }
                    }
                    TvSpinBoxNew {
                        id: lastCanIdBox
                        objectName: "lastCanIdBox"
                        width: sizes.clickableSize * 6
                        label: qsTr("#of")
                        minimum: 0
                        maximum: 30
                        onValueModified: {
                            if (value === 0) {
                                canIdBox.value = 0
                            } else if (value <= canIdBox.value) {
                                canIdBox.value = value - 1
                            }
                            page.central.currentCan = canIdBox.value
                            page.central.canCount = value
                        }
                    }
                }
                TvSpinBoxNew {
                    id: pmeBox
                    objectName: "pmeCountBox"
                    width: sizes.clickableSize * 9
                    label: qsTr("#PMECount")
                    minimum: 0
                    maximum: 2
                    ToolTip.visible: pmeHover.hovered
                    ToolTip.text: qsTr("#HINT_PM_PME_COUNT")
                    ToolTip.delay: 1000
                    HoverHandler { id: pmeHover }
                    onValueModified: page.central.pmeCount = value
                }
                Row {
                    spacing: margin.five
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("#BatteryChargeInAh")
                        font.pixelSize: fonts.eight_pt
                        color: globalColors.TITLE_COLOR
                    }
                    ComboBox {
                        id: batteryBox
                        objectName: "batteryBox"
                        model: page.batteryOptions
                        font.pixelSize: fonts.eight_pt
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("#HINT_PM_BATTERY_TYPE")
                        ToolTip.delay: 1000
                        onActivated: page.central.batteryType = index
                    }
                }
                Text {
                    text: qsTr("#WiFiPassword:")
                    font.pixelSize: fonts.eight_pt
                    color: globalColors.TITLE_COLOR
                }
                Row {
                    spacing: margin.five
                    TvTextField {
                        id: passwordField
                        objectName: "passwordField"
                        echoMode: TextInput.Password
                        maximumLength: 20
                    }
                    TvTextField {
                        id: repeatField
                        objectName: "passwordRepeatField"
                        echoMode: TextInput.Password
                        maximumLength: 20
                    }
                }
                Text {
                    objectName: "passwordNote"
                    visible: page.passwordNote !== ""
                    text: page.passwordNote
                    font.pixelSize: fonts.eight_pt
                    color: globalColors.PRIMARY_SHEV_COLOR
                }
            }
        }
    }

    Row {
        id: buttonRow
        anchors.top: scroller.bottom
        anchors.topMargin: margin.ten
        anchors.left: scroller.left
        spacing: margin.ten
        TvLabelButton {
            objectName: "configurationBackButton"
            text: qsTr("#Back")
            inverted: true
            visible: page.searching || !page.blocked
            onClicked: page.back()
        }
        TvLabelButton {
            objectName: "configurationNextButton"
            text: qsTr("#Next")
            visible: page.stepsDone
            onClicked: page.next()
        }
    }
}
