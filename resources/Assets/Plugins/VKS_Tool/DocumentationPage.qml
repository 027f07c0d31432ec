import QtQuick 2.12
import TvEvents 1.0
import ControlUnit 1.0
import "qrc:/Assets/Controls"

// The result: the PDF report and the Q7 file of the configured units, which the technician then takes.
Item {
    id: page

    property var central: null
    property bool isAdded: false
    property string faNumber: ""
    // Started from the landing page: the unit must be found and read first.
    property bool loadingRequired: false
    property bool loadRequested: false
    property bool reportRequested: false
    property bool fileRequested: false
    property bool isBlocked: false
    property bool resultsShown: false
    property bool hasFailed: false

    function initPage() {
        loadRequested = false
        reportRequested = false
        fileRequested = false
        isBlocked = false
        resultsShown = false
        hasFailed = false
        reportStep.reset()
        fileStep.reset()
        reportTimer.stop()
        watchdog.stop()
    }

    function send(event, value) {
        central.send(event, value)
    }

    function startDocumentation() {
        watchdog.restart()
        if (loadingRequired) {
            send(UiEvents.START_SEARCHING, "")
        } else {
            reportTimer.restart()
        }
    }

    function startReport() {
        reportRequested = true
        reportStep.startStopSpinningWheel(true)
        watchdog.restart()
        send(UiEvents.USER_PRESSED_VKS_CREATE_PDF_REPORT, faNumber)
    }

    function fail(step) {
        hasFailed = true
        isBlocked = false
        watchdog.stop()
        step.failed()
        central.enableBackButton(true)
    }

    function failFileStep() {
        fileStep.finishedText = qsTr("#Saving to file failed")
        fail(fileStep)
    }

    // The file step has been started and has not ended yet.
    function isWaitingForFile() {
        return fileRequested && !resultsShown && !hasFailed
    }

    // The step that runs now; a lost unit or no answer in time ends it.
    function failRunning() {
        if (resultsShown || hasFailed) {
            return
        }
        if (fileStep.isSpinning) {
            failFileStep()
        } else {
            reportStep.finishedText = qsTr("#Creating report failed")
            fail(reportStep)
        }
    }

    function handleStatus(status) {
        switch (status) {
        case ControlUnitStatus.LOADED:
            if (loadingRequired && loadRequested && !reportRequested && !reportTimer.running) {
                reportTimer.restart()
            }
            break
        case ControlUnitStatus.REPORT_STARTED:
        case ControlUnitStatus.SAVING:
            if (!hasFailed) {
                isBlocked = true
            }
            break
        case ControlUnitStatus.REPORT_FINISHED:
            if (!reportRequested || fileRequested) {
                break
            }
            reportStep.finishedText = qsTr("#Created PDF report")
            reportStep.finished(true)
            fileRequested = true
            fileStep.startStopSpinningWheel(true)
            watchdog.restart()
            send(UiEvents.USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE, "")
            isBlocked = false
            break
        case ControlUnitStatus.REPORT_FAILED:
            if (reportRequested && !fileRequested) {
                reportStep.finishedText = qsTr("#Creating report failed")
                fail(reportStep)
            }
            break
        case ControlUnitStatus.SAVING_TO_FILE_SUCCESS:
            if (fileRequested) {
                fileStep.finishedText = qsTr("#Created Q7 file")
                fileStep.finished(true)
                isBlocked = false
                resultsShown = true
                watchdog.stop()
            }
            break
        case ControlUnitStatus.SAVING_TO_FILE_FAIL:
            if (fileRequested) {
                failFileStep()
            }
            break
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        // A file without the groups the read could not take waits for the technician's answer in the main window,
        // however long that takes.
        function onConfirmSavingWithoutGroups(question, tvEvent, confirmedValue) {
            if (page.isAdded && tvEvent === UiEvents.USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE && page.isWaitingForFile()) {
                watchdog.stop()
            }
        }
        function onFoundControlUnit(canId) {
            if (page.isAdded && page.loadingRequired && !page.loadRequested && !page.hasFailed) {
                page.loadRequested = true
                page.send(UiEvents.USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, "")
            }
        }
        function onUpdateControlUnitStatus(canId, status) {
            if (page.isAdded) {
                page.handleStatus(status)
            }
        }
        function onDeviceRemoved() {
            if (page.isAdded) {
                page.failRunning()
            }
        }
    }

    Connections {
        target: page.central ? page.central.parentWindow : null
        ignoreUnknownSignals: true
        // Nothing was written: the file step ends, and the technician goes back or to the overview.
        function onSavingWithoutGroupsDeclined(tvEvent) {
            if (page.isAdded && tvEvent === UiEvents.USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE && page.isWaitingForFile()) {
                page.failFileStep()
            }
        }
    }

    Timer {
        id: reportTimer
        interval: page.central ? page.central.reportDelayMs : 1000
        onTriggered: page.startReport()
    }
    Timer {
        id: watchdog
        interval: page.central ? page.central.stepTimeoutMs : 1200000
        onTriggered: page.failRunning()
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - margin.ten * 2, sizes.clickableSize * 16)
        spacing: margin.ten

        Text {
            objectName: "documentationTopic"
            visible: !page.loadingRequired
            text: page.central ? (page.faNumber !== "" ? page.faNumber + ": " : "")
                                 + qsTr("#Control unit %1 of %2").arg(page.central.currentCan).arg(page.central.canCount)
                               : ""
            textFormat: Text.PlainText
            font.pixelSize: fonts.twelve_pt
            font.bold: true
            color: globalColors.PRIMARY
        }
        SpinningLabel {
            id: reportStep
            objectName: "reportStep"
            processingText: qsTr("#Creating PDF report")
            finishedText: qsTr("#Created PDF report")
        }
        SpinningLabel {
            id: fileStep
            objectName: "fileStep"
            visible: isSpinning || isFinished || isFailed
            processingText: qsTr("#Creating Q7 file")
            finishedText: qsTr("#Created Q7 file")
        }
        Row {
            spacing: margin.ten
            TvLabelButton {
                objectName: "takeResultsButton"
                text: qsTr("#Take results")
                visible: page.resultsShown
                onClicked: page.central.openFileDialog(true, ["PDF (*.pdf)", "Q7 (*.Q7)"])
            }
            TvLabelButton {
                objectName: "documentationOverviewButton"
                text: qsTr("#Go to Overview")
                inverted: true
                visible: page.resultsShown || page.hasFailed
                onClicked: {
                    page.send(UiEvents.DELETE_TEMP_FILES, "")
                    page.central.switchToLandingPage()
                }
            }
        }
    }
}
