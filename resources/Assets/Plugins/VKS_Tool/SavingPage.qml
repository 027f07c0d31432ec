import QtQuick 2.12
import TvEvents 1.0
import ControlUnit 1.0
import StandardModuleModel 1.0
import "qrc:/Assets/Controls"

// Saving one unit: its CAN addresses, then its Wi-Fi settings and power-module values, then the configuration.
Item {
    id: page

    property var central: null
    property bool isAdded: false
    property int canId: 1
    property int canCount: 0
    property string faNumber: ""
    property int pmeCount: 0
    property int batteryType: 0
    // Kept only for the Wi-Fi request; never shown or logged.
    property string wifiPW: ""

    property bool canAddressesPending: false
    property bool canAddressesSaved: false
    property bool wifiRequested: false
    property bool wifiSaved: false
    property bool valuesSaved: false
    property bool isFinished: false
    property bool isBlocked: false
    property bool hasFailed: false
    property bool nextUnitShown: false
    property bool documentationShown: false

    function initPage() {
        canAddressesPending = false
        canAddressesSaved = false
        wifiRequested = false
        wifiSaved = false
        valuesSaved = false
        isFinished = false
        isBlocked = false
        hasFailed = false
        nextUnitShown = false
        documentationShown = false
        wifiPW = ""
        savingLabel.reset()
        delay.stop()
        watchdog.stop()
    }

    function setUnit(can, count, fa, pme, battery, password) {
        canId = can
        canCount = count
        faNumber = fa
        pmeCount = pme
        batteryType = battery
        wifiPW = password
        savingLabel.processingText = qsTr("#Saving control unit %1 of %2").arg(can).arg(count)
        savingLabel.finishedText = qsTr("#Saved control unit %1 of %2").arg(can).arg(count)
    }

    function send(event, value) {
        central.send(event, value)
    }

    function startSaving() {
        savingLabel.startStopSpinningWheel(true)
        canAddressesPending = true
        watchdog.restart()
        send(UiEvents.USER_PRESSED_SAVE_CAN_ADDRESSES, [canId, canCount === 1 ? 0 : canCount])
    }

    function moreUnits() {
        return canCount > 1 && canId < canCount
    }

    // The unit restarts after the last save; the choices follow once it has been read again (LOADED), so the
    // documentation does not start on a unit that is still busy. The watchdog keeps running until then.
    function finishSaving() {
        isFinished = true
        isBlocked = false
        watchdog.restart()
        savingLabel.finished(true)
    }
    function showDocumentationChoice() {
        watchdog.stop()
        if (!documentationShown && !delay.running) {
            delay.action = "documentation"
            delay.restart()
        }
    }

    function fail() {
        if (isFinished || hasFailed) {
            return
        }
        hasFailed = true
        isBlocked = false
        watchdog.stop()
        savingLabel.failed()
        central.enableBackButton(true)
        delay.action = "documentation"
        delay.restart()
    }

    function handleStatus(status) {
        switch (status) {
        case ControlUnitStatus.SAVING:
            if (!isFinished && !hasFailed) {
                isBlocked = true
                watchdog.restart()
            }
            break
        case ControlUnitStatus.SAVED:
            if (canAddressesPending) {
                canAddressesPending = false
                canAddressesSaved = true
                watchdog.restart()
            } else if (wifiSaved && valuesSaved && !isFinished && !hasFailed) {
                finishSaving()
            }
            break
        case ControlUnitStatus.LOADED:
            if (hasFailed) {
                break
            }
            if (!isFinished) {
                if (!canAddressesSaved) {
                    break
                }
                watchdog.restart()
                if (!wifiSaved) {
                    if (!wifiRequested) {
                        wifiRequested = true
                        send(UiEvents.CHANGE_WIFI_SETTINGS, [wifiPW, canId])
                    }
                } else if (!valuesSaved) {
                    send(UiEvents.CHANGE_PM_SETTINGS, [ModuleModelType.PM_PME_COUNT, pmeCount, canId])
                    send(UiEvents.CHANGE_PM_SETTINGS, [ModuleModelType.PM_BATTERY_TYPE, batteryType, canId])
                    // Set first: the plug-in may ask about unread groups while the command is sent.
                    valuesSaved = true
                    send(UiEvents.USER_PRESSED_VKS_SAVE, canCount === 1 ? 0 : canCount)
                }
            } else if (moreUnits() && !nextUnitShown && !delay.running) {
                watchdog.stop()
                if (plugin) {
                    plugin.setInitialLoading(true)
                }
                delay.action = "nextUnit"
                delay.restart()
            } else if (!moreUnits()) {
                showDocumentationChoice()
            }
            break
        case ControlUnitStatus.SAVING_FAILED:
            fail()
            break
        }
    }

    // The configuration's save has been sent and has not ended yet.
    function isWaitingForSave() {
        return valuesSaved && !isFinished && !hasFailed
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        // A save that would replace the groups the read could not take waits for the technician's answer in the main
        // window, however long that takes.
        function onConfirmSavingWithoutGroups(question, tvEvent, confirmedValue) {
            if (page.isAdded && tvEvent === UiEvents.USER_PRESSED_VKS_SAVE && page.isWaitingForSave()) {
                watchdog.stop()
            }
        }
        function onUpdateControlUnitStatus(canId, status) {
            if (page.isAdded) {
                page.handleStatus(status)
            }
        }
        function onWifiSettingsSaved() {
            if (page.isAdded) {
                page.wifiSaved = true
            }
        }
        function onMessageSend(message) {
            if (page.isAdded && !page.isFinished) {
                page.fail()
            }
        }
        function onDeviceRemoved() {
            if (page.isAdded && !page.isFinished) {
                page.fail()
            }
        }
    }

    Connections {
        target: page.central ? page.central.parentWindow : null
        ignoreUnknownSignals: true
        // Nothing was written: the saving step ends, and the technician goes back or to the overview.
        function onSavingWithoutGroupsDeclined(tvEvent) {
            if (page.isAdded && tvEvent === UiEvents.USER_PRESSED_VKS_SAVE && page.isWaitingForSave()) {
                page.fail()
            }
        }
    }

    Timer {
        id: delay
        property string action: ""
        interval: page.central ? page.central.savingDelayMs : 2000
        onTriggered: {
            if (action === "nextUnit") {
                page.nextUnitShown = true
            } else {
                page.documentationShown = true
            }
        }
    }
    Timer {
        id: watchdog
        interval: page.central ? page.central.stepTimeoutMs : 1200000
        // A unit that is not read again after its last save still lets the technician document it.
        onTriggered: page.isFinished && !page.moreUnits() ? page.showDocumentationChoice() : page.fail()
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - margin.ten * 2, sizes.clickableSize * 16)
        spacing: margin.ten

        SpinningLabel {
            id: savingLabel
            objectName: "savingLabel"
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            objectName: "nextUnitPrompt"
            width: parent.width
            visible: page.nextUnitShown
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("#Please plug in the next control unit and then press 'next'") + "\n"
                  + qsTr("#Only control units with CAN-ID 0 of 0 can be found.")
            wrapMode: Text.WordWrap
            font.pixelSize: fonts.ten_pt
            color: globalColors.TITLE_COLOR
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: margin.ten
            TvLabelButton {
                objectName: "overviewButton"
                text: qsTr("#Go to Overview")
                inverted: true
                visible: !page.isBlocked
                onClicked: {
                    page.send(UiEvents.DISCONNECT, "")
                    page.central.switchToLandingPage()
                }
            }
            TvLabelButton {
                objectName: "savingNextButton"
                text: qsTr("#Next")
                visible: page.nextUnitShown
                onClicked: page.central.nextUnit()
            }
            TvLabelButton {
                objectName: "documentButton"
                text: qsTr("#Document configuration")
                visible: page.documentationShown
                onClicked: page.central.showDocumentation(false)
            }
            TvLabelButton {
                objectName: "savingBackButton"
                text: qsTr("#Back")
                inverted: true
                visible: page.documentationShown
                onClicked: page.central.configurationBack()
            }
        }
    }
}
