import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import ControlUnit 1.0
import "qrc:/Assets/Controls"
import "qrc:/PresentationLayer"

// The commissioning tool: a fixed sequence of pages that takes the technician from the task through the units'
// connection, firmware, factory settings, clock and settings to saving and documenting the result. This view
// holds the values that travel between the pages and adds and removes the pages as the flow goes.
BasicPluginView {
    id: central

    property bool isLoadingFromFile: false
    property int canCount: 0
    property int currentCan: 1
    property int pmeCount: 0
    property int batteryType: 0
    property string faNumber: ""
    property string wifiPW: ""
    // Configuring from a file: the file chosen, read again for every unit found, and whether the technician took its
    // unit count. That question is the first unit's; the units after it are configured from the same file.
    property string importFileUrl: ""
    property bool importCountAccepted: false
    // The pauses the flow makes for the unit and the technician; tests shorten them.
    property int savingDelayMs: 2000
    property int reportDelayMs: 1000
    // How long any step may wait for the unit before it counts as failed and the technician gets a way back.
    property int stepTimeoutMs: 20 * 60 * 1000
    // "saving" or "loading" while the file dialog is open.
    property string fileDialogMode: ""
    readonly property alias swipe: swipe
    readonly property alias landingPage: landingPage
    readonly property alias generalInfoPage: generalInfoPage
    readonly property alias configurationPage: configurationPage
    readonly property alias modulePage: modulePage
    readonly property alias savingPage: savingPage
    readonly property alias documentationPage: documentationPage
    readonly property alias warningPopup: warningPopup
    readonly property alias optionPopup: optionPopup

    function send(event, value) {
        if (plugin) {
            plugin.uiEventHappened(event, value)
        }
    }
    // A single unit is CAN id 0 of 0.
    function checkCanId(canId, count) {
        if ((canId === 0 && count === 0) || (canId === 1 && count === 1) || (canId === 1 && count === 0)) {
            currentCan = 0
            canCount = 0
        } else if (canId === 0 && count >= 1) {
            currentCan = 1
        }
    }
    function requestCanId() {
        return canCount === 1 ? 0 : currentCan
    }
    function showStatus(show) {
        if (parentWindow) {
            parentWindow.showStatusBox(show)
        }
    }
    function lastFilePath() {
        return plugin ? plugin.getLastFilePath() : ""
    }

    function pageIndex(page) {
        for (var i = 0; i < swipe.count; ++i) {
            if (swipe.itemAt(i) === page) {
                return i
            }
        }
        return -1
    }
    function addPage(page) {
        if (pageIndex(page) < 0) {
            swipe.addItem(page)
            page.isAdded = true
        }
        swipe.currentIndex = pageIndex(page)
    }
    function insertPage(page, index) {
        if (pageIndex(page) < 0) {
            swipe.insertItem(index, page)
            page.isAdded = true
        }
        swipe.currentIndex = pageIndex(page)
    }
    function removePage(page) {
        var index = pageIndex(page)
        if (index < 0) {
            return
        }
        var current = swipe.currentIndex
        swipe.takeItem(index)
        page.isAdded = false
        page.parent = pageStore
        swipe.currentIndex = Math.min(index <= current ? current - 1 : current, swipe.count - 1)
    }
    function backOnePage() {
        swipe.currentIndex = Math.max(0, swipe.currentIndex - 1)
    }
    function switchToLandingPage() {
        var pages = [configurationPage, modulePage, savingPage, documentationPage]
        for (var i = 0; i < pages.length; ++i) {
            removePage(pages[i])
        }
        generalInfoPage.initPage()
        configurationPage.initPage()
        savingPage.initPage()
        documentationPage.initPage()
        isLoadingFromFile = false
        canCount = 0
        currentCan = 1
        pmeCount = 0
        batteryType = 0
        faNumber = ""
        wifiPW = ""
        importFileUrl = ""
        importCountAccepted = false
        swipe.currentIndex = 0
        enableBackButton(true)
    }

    // On from the general page to the configuration of the first unit.
    function startConfiguration() {
        checkCanId(currentCan, canCount)
        configurationPage.setCan(currentCan, canCount)
        configurationPage.faNumber = faNumber
        configurationPage.isLoadingFromFile = isLoadingFromFile
        addPage(configurationPage)
        configurationPage.startConnectionSpinningWheel()
    }
    // From the configuration page to the saving of its unit.
    function startSaving(password) {
        checkCanId(currentCan, canCount)
        if (wifiPW === "") {
            wifiPW = password
        }
        savingPage.initPage()
        savingPage.setUnit(currentCan, canCount, faNumber, pmeCount, batteryType, wifiPW)
        addPage(savingPage)
        savingTimer.restart()
    }
    function configurationBack() {
        if (swipe.count <= 3) {
            send(UiEvents.DISCONNECT, "")
            backOnePage()
            removePage(configurationPage)
            configurationPage.initPage()
        } else {
            // Back to the settings of the unit the saving page saved: still the one plugged in, under its address.
            removePage(savingPage)
            configurationPage.setCan(currentCan, canCount)
            configurationPage.setToFinish()
        }
    }
    // The next unit after one was saved: its configuration page, which searches for the unit plugged in.
    function nextUnit() {
        currentCan = currentCan + 1
        removePage(savingPage)
        configurationPage.initPage()
        configurationPage.setCan(currentCan, canCount)
        configurationPage.faNumber = faNumber
        configurationPage.isLoadingFromFile = isLoadingFromFile
        swipe.currentIndex = pageIndex(configurationPage)
        configurationPage.startConnectionSpinningWheel()
    }
    function showModulePage(types) {
        modulePage.setModules(currentCan, types)
        addPage(modulePage)
    }
    function searchAgain() {
        send(UiEvents.DISCONNECT, "")
        removePage(modulePage)
        configurationPage.initPage()
        configurationPage.setCan(currentCan, canCount)
        configurationPage.faNumber = faNumber
        configurationPage.isLoadingFromFile = isLoadingFromFile
        swipe.currentIndex = pageIndex(configurationPage)
        configurationPage.startConnectionSpinningWheel()
    }
    function showDocumentation(fromLanding) {
        documentationPage.initPage()
        documentationPage.faNumber = faNumber
        documentationPage.loadingRequired = fromLanding
        if (fromLanding) {
            insertPage(documentationPage, 1)
        } else {
            addPage(documentationPage)
        }
        documentationPage.startDocumentation()
    }

    function openFileDialog(isSaving, filters) {
        fileDialogMode = isSaving ? "saving" : "loading"
        var dialog = fileDialogLoader.freshDialog()
        dialog.title = isSaving ? qsTr("#Saving") : qsTr("#Loading")
        dialog.selectExisting = !isSaving
        dialog.selectFolder = false
        dialog.nameFilters = filters
        dialog.openIn(lastFilePath())
    }
    // The controller reads the import's file and answers with its unit count (injectRestoreButtons); the unit's part
    // of it is what the import restores.
    function readImportFile() {
        send(UiEvents.USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, [importFileUrl, currentCan, true])
    }
    function fileDialogAccepted(url) {
        if (fileDialogMode === "saving") {
            send(UiEvents.MOVE_FILES, url)
        } else if (fileDialogMode === "loading") {
            generalInfoPage.isWaiting = false
            if (parentWindow && "filePath" in parentWindow) {
                parentWindow.filePath = url
            }
            importFileUrl = url
            importCountAccepted = false
            startConfiguration()
            readImportFile()
        }
        fileDialogMode = ""
    }
    function fileDialogRejected() {
        generalInfoPage.isWaiting = false
        backOnePage()
        removePage(documentationPage)
        fileDialogMode = ""
    }

    function warn(text) {
        warningPopup.text = text
        warningPopup.open()
    }
    function warnWithOption(text) {
        optionPopup.text = text
        optionPopup.open()
    }

    Component.onCompleted: {
        showSplash(false)
        showStatus(false)
        if (parentWindow && "isVks" in parentWindow) {
            parentWindow.isVks = true
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onUpdateControlUnitStatus(canId, status) {
            switch (status) {
            case ControlUnitStatus.LOADING:
            case ControlUnitStatus.SAVING:
            case ControlUnitStatus.REPORT_STARTED:
                central.showStatus(true)
                break
            case ControlUnitStatus.SAVED:
            case ControlUnitStatus.LOADED:
            case ControlUnitStatus.SAVING_FAILED:
            case ControlUnitStatus.REPORT_FINISHED:
            case ControlUnitStatus.REPORT_FAILED:
            case ControlUnitStatus.TIME_SYNCHRONIZED:
                central.showStatus(false)
                break
            }
        }
        function onFoundControlUnit(canId) {
            if (documentationPage.isAdded && documentationPage.loadingRequired) {
                central.showStatus(true)
            }
        }
    }

    Timer {
        id: savingTimer
        interval: central.savingDelayMs
        onTriggered: savingPage.startSaving()
    }

    SwipeView {
        id: swipe
        objectName: "vksSwipeView"
        anchors.fill: parent
        interactive: false
        clip: true

        LandingPage {
            id: landingPage
            central: central
            isAdded: true
        }
        GeneralInfoPage {
            id: generalInfoPage
            central: central
            isAdded: true
        }
    }

    // The pages that are not in the sequence wait here.
    Item {
        id: pageStore
        visible: false

        ConfigurationPage {
            id: configurationPage
            central: central
        }
        ModulePage {
            id: modulePage
            central: central
        }
        SavingPage {
            id: savingPage
            central: central
        }
        DocumentationPage {
            id: documentationPage
            central: central
        }
    }

    PopUpOk {
        id: warningPopup
        objectName: "vksWarning"
    }
    PopUpOkAndCancel {
        id: optionPopup
        objectName: "vksOptionWarning"
        onAccepted: configurationPage.acceptFile()
        onRejected: {
            central.send(UiEvents.DISCONNECT, "")
            central.switchToLandingPage()
        }
    }

    PeltoFileDialogLoader {
        id: fileDialogLoader
    }
    Connections {
        target: fileDialogLoader.item
        ignoreUnknownSignals: true
        function onAccepted() { central.fileDialogAccepted(fileDialogLoader.item.fileUrl.toString()) }
        function onRejected() { central.fileDialogRejected() }
    }
}
