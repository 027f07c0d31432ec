import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import TvEvents 1.0
import ProductRegistry 1.0
import PointerHold 1.0
import "../Assets/Controls"

// The one top-level window: the start page with the products, the plug-in's main view, and the pieces around them.
ApplicationWindow {
    id: window

    property bool isVirtualDevice: false
    property bool uniqueFirmware: false
    property bool firmwareUpdateAvailable: false
    property bool useMobileLayout: width < sizes.clickableSize * 9
    property bool vksToolStarted: false
    property string filePath: ""
    property string exitMessage: qsTr("#Do you want to leave the software? All unsaved changes will be lost.")
    property string openedPlugin: ""
    property var selectedPlugin
    property var startOptionsLoader
    property var navigationBar
    property var controlPanel
    property var coverSheetsInput
    // What the open file dialog was asked for; its accepted URL is handled by fileDialogAccepted.
    property var fileDialogRequest: ({})

    // The file dialog was closed without a file: whoever waited for one stops waiting.
    signal fileDialogRejected()
    // The user would not have the way out tvEvent go without the groups that were not read: nothing is written,
    // and whoever waits for that file stops waiting.
    signal savingWithoutGroupsDeclined(int tvEvent)
    readonly property var productButtons: [tq5Button, viewButton, fullButton, vksButton]
    // Wide enough for a start page of two columns of six clickable sizes: the page is a folding box inside the
    // button's folding box, and each keeps a margin on either side of its content.
    // Whole pixels, as for every product button: the software renderer leaves out the right-hand line of a frame
    // that ends inside a pixel.
    readonly property int wideButtonWidth: Math.max(Math.ceil(sizes.clickableSize * 6),
                                                    Math.min(Math.floor(productFlow.width),
                                                             Math.ceil(sizes.clickableSize * 12 + margin.ten
                                                                       + margin.five + 2 * Math.round(margin.five))))
    readonly property int narrowButtonWidth: Math.ceil(sizes.clickableSize * 6 + margin.six)

    objectName: "mainWindow"
    title: "Pelto"
    width: Math.min(Screen.desktopAvailableWidth, 1366)
    height: Math.min(Screen.desktopAvailableHeight, 800)
    minimumWidth: sizes.clickableSize * 8
    minimumHeight: sizes.clickableSize * 8
    visible: true
    visibility: Window.Maximized
    color: globalColors.LIGHTGREY

    // ---- Functions the plug-in views call -------------------------------------------------------------------

    // The component of a view file; null, with a warning, when it does not load (a wrong path or a broken file).
    function loadComponent(qmlPath, what) {
        var component = Qt.createComponent(qmlPath)
        if (component.status !== Component.Ready) {
            console.warn(what + " not loaded:", component.errorString())
            return null
        }
        return component
    }

    // A new object of the view file in place of the old one, which goes; when the file does not load the old one
    // stays and the result is undefined.
    function replaceObject(qmlPath, what, oldObject, parentItem, properties) {
        var component = loadComponent(qmlPath, what)
        if (!component) {
            return undefined
        }
        if (oldObject) {
            oldObject.destroy()
        }
        return component.createObject(parentItem, properties)
    }

    function addNavigation(qmlPath) {
        var created = replaceObject(qmlPath, "navigation", navigationBar, headerBar.navigationArea,
                                    { "height": headerBar.height })
        if (created === undefined) {
            return null
        }
        navigationBar = created
        return navigationBar
    }

    function addControlPanel(qmlPath, view) {
        var created = replaceObject(qmlPath, "control panel", controlPanel, headerBar.controlPanelArea,
                                    { "height": headerBar.height })
        if (created === undefined) {
            return null
        }
        controlPanel = created
        if (controlPanel && "view" in controlPanel) {
            controlPanel.view = view
        }
        if (coverSheetsInput) {
            coverSheetsInput.destroy()
        }
        // Read only now: the start page has no report.
        var coverSheet = loadComponent(Qt.resolvedUrl("../Assets/Controls/ReportCoverSheetInputs.qml"), "cover sheet")
        coverSheetsInput = coverSheet ? coverSheet.createObject(window.contentItem,
                                                                { "saveDialog": window, "z": 10,
                                                                  "isVirtualDevice": window.isVirtualDevice })
                                      : undefined
        if (controlPanel && "coverSheet" in controlPanel) {
            controlPanel.coverSheet = coverSheetsInput
        }
        return controlPanel
    }

    function showSplash(show) {
        loadingScreen.visible = show
    }

    function showStatusBox(show) {
        statusBox.isSwitchedOn = show
        if (!show) {
            statusBox.isShown = false
        }
    }

    function enableBackButton(enable) {
        headerBar.backButton.enabled = enable
    }

    function showBackButton(show) {
        headerBar.backButtonShown = show
    }

    function showMessage(message) {
        var dialog = messageDialog.get()
        if (dialog.opened) {
            dialog.text = dialog.text + "\n" + "-".repeat(30) + "\n" + message
        } else {
            dialog.text = message
            dialog.open()
        }
    }

    function openWarning(text, okText, cancelText, onAccepted, onRejected) {
        var dialog = warningDialog.get()
        dialog.text = text
        dialog.okText = okText !== "" ? okText : qsTr("#OK")
        dialog.cancelText = cancelText !== "" ? cancelText : qsTr("#Cancel")
        dialog.acceptAction = onAccepted
        dialog.rejectAction = onRejected
        dialog.open()
    }

    function showDialog(isSaving, filters, isPDF, isWithLoading, isSDCard, folder) {
        // Callers that save or open a file leave the folder choice out.
        if (isSDCard === undefined) {
            isSDCard = false
        }
        openFileDialog(0, isSaving, isWithLoading, filters, isSDCard, UiEvents.USER_PRESSED_CREATE_BACKUP_ON_SD_CARD,
                       isPDF, folder)
    }

    function openFileDialog(canId, isSaving, isWithLoading, filters, isFolder, folderEvent, isPDF, folder) {
        fileDialogRequest = { "canId": canId, "isSaving": isSaving, "isWithLoading": isWithLoading,
                                     "isFolder": isFolder, "folderEvent": folderEvent, "isPDF": isPDF }
        var dialog = fileDialogLoader.freshDialog()
        dialog.selectExisting = !isSaving
        dialog.selectFolder = isFolder
        dialog.nameFilters = filters ? filters : []
        // A new dialog starts where the last file was put, unless the caller names a folder.
        if (!folder && plugin && typeof plugin.getLastFilePath === "function") {
            folder = plugin.getLastFilePath()
        }
        dialog.openIn(folder)
    }

    function fileDialogAccepted(url) {
        var request = fileDialogRequest
        filePath = url
        if (!plugin) {
            return
        }
        if (request.isPDF) {
            if (coverSheetsInput) {
                coverSheetsInput.show(false)
            }
            pdfTimer.url = url
            showSplash(true)
            pdfTimer.start()
        } else if (request.isFolder) {
            plugin.uiEventHappened(request.folderEvent, [url])
        } else if (request.isSaving) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, [url, request.isWithLoading])
        } else {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_START_CONFIGURATION_FROM_DIALOG, [url, request.canId, true])
        }
    }

    // ---- Start page -----------------------------------------------------------------------------------------

    function findProductButton(product) {
        for (var i = 0; i < productButtons.length; ++i) {
            if (productButtons[i].objectName === product) {
                return productButtons[i]
            }
        }
        return null
    }

    function openProduct(button) {
        button.stopDelayedCancel()
        for (var i = 0; i < productButtons.length; ++i) {
            var other = productButtons[i]
            if (other === button) {
                continue
            }
            other.fold()
            other.unloadStartOptions()
            other.enabled = false
            pelto.uiEventHappened(UiEvents.USER_PRESSED_CANCEL_LOADING, [other.buttonType])
        }
        openedPlugin = button.buttonType
        pelto.uiEventHappened(UiEvents.USER_PRESSED_SHOW_START_OPTION, button.buttonType)
    }

    function foldProduct(button) {
        button.fold()
        button.unloadStartOptions()
        for (var i = 0; i < productButtons.length; ++i) {
            productButtons[i].enabled = true
        }
        if (openedPlugin === button.buttonType) {
            openedPlugin = ""
        }
        isVirtualDevice = false
        showSplash(false)
        button.requestDelayedCancel()
    }

    function productButtonClicked(button) {
        if (button.isBoxOpen || openedPlugin === button.buttonType) {
            foldProduct(button)
        } else {
            openProduct(button)
        }
    }

    function showStartPage() {
        for (var i = 0; i < productButtons.length; ++i) {
            productButtons[i].fold()
            productButtons[i].unloadStartOptions()
            productButtons[i].enabled = true
        }
        startOptionsLoader = undefined
        if (selectedPlugin) {
            selectedPlugin.destroy()
        }
        if (navigationBar) {
            navigationBar.destroy()
        }
        if (controlPanel) {
            controlPanel.destroy()
        }
        if (coverSheetsInput) {
            coverSheetsInput.destroy()
        }
        selectedPlugin = undefined
        navigationBar = undefined
        controlPanel = undefined
        coverSheetsInput = undefined
        enableBackButton(false)
        showBackButton(false)
        showSplash(false)
        isVirtualDevice = false
        vksToolStarted = false
        uniqueFirmware = false
        openedPlugin = ""
        exitMessage = Qt.binding(function() {
            return qsTr("#Do you want to leave the software? All unsaved changes will be lost.")
        })
        headerBar.companyHeader.visible = true
        startPage.visible = true
        statusBox.isSwitchedOn = true
    }

    function leavePlugin() {
        if (selectedPlugin && "exitIsPressed" in selectedPlugin) {
            selectedPlugin.exitIsPressed = true
        }
        pelto.uiEventHappened(UiEvents.DELETE_TEMP_FILES, "")
        pelto.uiEventHappened(UiEvents.USER_PRESSED_EXIT, [openedPlugin])
        showStartPage()
    }

    function injectStartOptions(qmlPath, product) {
        var component = loadComponent(qmlPath, "start options")
        if (!component) {
            return
        }
        var button = findProductButton(product)
        if (!button) {
            return
        }
        button.startOptionsLoader.sourceComponent = component
        var view = button.startOptionsLoader.item
        if (!view) {
            return
        }
        startOptionsLoader = button.startOptionsLoader
        if ("useMobileLayout" in view) {
            view.useMobileLayout = Qt.binding(function() { return window.useMobileLayout })
        }
        // The room the button's content has, to the pixel: a page wider than that would stand over its frame.
        view.width = Qt.binding(function() { return button.startOptionsLoader.width })
        if ("elementWidth" in view) {
            view.elementWidth = Qt.binding(function() {
                return Math.min(sizes.clickableSize * 6, productFlow.width - margin.ten - margin.four)
            })
        }
        if ("setVirtual" in view) {
            view.setVirtual.connect(function() {
                window.isVirtualDevice = true
                window.showSplash(true)
            })
        }
        if ("pluginName" in view) {
            view.pluginName = product
        }
        button.open()
        if (product === "KLV5200_PLUS_VIEW" && "isViewLicense" in view) {
            view.isViewLicense = true
        }
        if ("setLoadingState" in view) {
            view.setLoadingState()
        }
        if ("searchingTimer" in view && view.searchingTimer) {
            view.searchingTimer.start()
        }
        if ("openDialog" in view) {
            view.openDialog.connect(function(canId, isSaving, isWithLoading, filters, isSDSaving, event) {
                window.openFileDialog(canId, isSaving, isWithLoading, filters, isSDSaving === true, event, false)
            })
        }
        if ("showSplash" in view) {
            view.showSplash.connect(window.showSplash)
        }
    }

    function injectUiElement(qmlPath, isVirtual, product) {
        var created = replaceObject(qmlPath, "plug-in view", selectedPlugin, pluginArea,
                                    { "parentWindow": window, "isVirtualDevice": isVirtual,
                                      "width": Qt.binding(function() { return pluginArea.width }),
                                      "height": Qt.binding(function() { return pluginArea.height }) })
        if (created === undefined) {
            // The start this view belonged to ends here, warned about like any view file that does not load: the
            // loading screen a virtual unit's start showed goes, and without a view in place the window is not on
            // a virtual unit (a later start on a real unit would otherwise never load its configuration view).
            showSplash(false)
            if (!selectedPlugin) {
                isVirtualDevice = false
            }
            return
        }
        selectedPlugin = created
        headerBar.companyHeader.visible = qmlPath.indexOf("Mobile") < 0
        startPage.visible = false
        enableBackButton(true)
        showBackButton(true)
        uniqueFirmware = false
        vksToolStarted = false
        showSplash(true)
        if ((product === ProductRegistry.KLV5200_PLUS_VIEW || product === ProductRegistry.KLV5200_PLUS) && isVirtual) {
            showSplash(false)
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_START_VIRTUAL_CONTROL_UNIT, window)
            }
        } else if (product === ProductRegistry.TQ5) {
            uniqueFirmware = true
            showSplash(false)
        } else if (product === ProductRegistry.KLV5200_PLUS_VKS) {
            showSplash(false)
            vksToolStarted = true
            exitMessage = Qt.binding(function() { return qsTr("#Are you sure you want to close the software?") })
        }
    }

    // ---- Window -------------------------------------------------------------------------------------------

    onClosing: {
        window.hide()
        pelto.uiEventHappened(UiEvents.DELETE_TEMP_FILES, "")
        pelto.uiEventHappened(UiEvents.USER_PRESSED_QUIT, window)
        Qt.quit()
    }

    Component.onCompleted: announcement.open()

    // A file, backup or SD-card set would go without the groups the plug-in could not read from some units: only a
    // yes sends the way out again, confirmed; a no is signalled to the views that wait for that way out. The start
    // page's backup button has no control panel to ask in.
    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onConfirmSavingWithoutGroups(question, tvEvent, confirmedValue) {
            window.openWarning(question, qsTr("#SaveAnyway"), "", function() {
                if (plugin) {
                    plugin.uiEventHappened(tvEvent, confirmedValue)
                }
            }, function() {
                if (plugin) {
                    plugin.unreadGroupsQuestionDeclined(tvEvent)
                }
                window.savingWithoutGroupsDeclined(tvEvent)
            })
        }
    }

    Connections {
        target: pelto
        function onInjectStartOptions(qmlPath, product) { window.injectStartOptions(qmlPath, product) }
        function onInjectUiElement(qmlPath, isVirtual, product) { window.injectUiElement(qmlPath, isVirtual, product) }
        function onLoadConfigurationView(isOnlyView) {
            if (!window.isVirtualDevice && plugin) {
                plugin.uiEventHappened(UiEvents.INJECT_VIEW, isOnlyView)
            }
        }
        function onFirmwareCheck(isUpToDate, installedVersion, availableVersion) {
            if (isUpToDate || window.isVirtualDevice || window.vksToolStarted) {
                return
            }
            window.firmwareUpdateAvailable = true
            var text = window.uniqueFirmware
                    ? qsTr("#FirmwareUpdateRequired")
                    : qsTr("#CM+ Firmware is not up to date. \nIf you do not update, the system cannot function properly. \nDo you want to update it?")
            window.openWarning(text, "", "", function() {
                if (window.startOptionsLoader && window.startOptionsLoader.item) {
                    window.startOptionsLoader.item.enabled = false
                }
                if (!plugin) {
                    return
                }
                if (window.uniqueFirmware) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_FIRMWARE_UPDATE, null)
                } else {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE, 0)
                }
            }, null)
        }
        function onIncompatible() {
            if (window.isVirtualDevice || window.vksToolStarted) {
                return
            }
            window.openWarning(
                qsTr("#Error while read CM+ parameters. Please try to format the CM+ or try to update CM+ firmware."),
                qsTr("#Update CM+"), qsTr("#Format"),
                function() {
                    if (plugin) {
                        plugin.uiEventHappened(UiEvents.USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE, 0)
                    }
                },
                function() {
                    if (plugin) {
                        plugin.uiEventHappened(UiEvents.USER_PRESSED_FORMAT, "")
                    }
                })
        }
        function onBootloaderDetected() { bootloaderNotice.get().open() }
        function onFirmwareUpdateNotSupported() {
            // Nothing was flashed: the start options, disabled when the user accepted the update, are usable again.
            if (window.startOptionsLoader && window.startOptionsLoader.item) {
                window.startOptionsLoader.item.enabled = true
            }
            window.showMessage(qsTr("#The used connection doesn't support a firmware update.\nPlease use a USB connection to update the firmware."))
        }
        function onMessageSend(message) { window.showMessage(message) }
        function onShowSplashRequested(show) { window.showSplash(show) }
        function onCmParamsNotAvailable(canId) {
            window.showMessage(qsTr("#CM Parameters of CAN-ID %1 could not be loaded. The process was canceled.").arg(canId))
        }
        function onEvaluateErrors() {
            window.showMessage(qsTr("#The module composition of the file and the physically module composition do not match!"))
        }
        function onNewStatusMessage(message) { statusBox.addMessage(message) }
        function onShowNewVersionAvailable(newVersion, newChangeLog) {
            updateDialog.get().showNewVersion(newVersion, newChangeLog)
        }
        function onShowVersionUptoDate() {
            // Only the user's own check says so; until the user asks, the dialog has not even been made.
            if (updateDialog.made && updateDialog.made.userAsked) {
                updateDialog.made.showUpToDate()
            }
        }
        function onShowUpdateReady() { updateDialog.get().showReady() }
        function onShowError(error) { updateDialog.get().showError(error) }
    }

    Timer {
        id: pdfTimer
        property string url: ""
        interval: 1000
        onTriggered: {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_CREATE_PDF_REPORT, [url, window.isVirtualDevice])
            }
        }
    }

    // ---- Content --------------------------------------------------------------------------------------------

    HeaderBar {
        id: headerBar
        objectName: "headerBar"
        width: parent.width
        z: 2
        onBackRequested: window.openWarning(window.exitMessage, "", "", window.leavePlugin, null)
        companyHeader.onUserSettingsRequested: userSettings.get().open()
        companyHeader.onAboutRequested: aboutDialog.get().open()
        companyHeader.onUpdateCheckRequested: {
            updateDialog.get().userAsked = true
            pelto.uiEventHappened(UiEvents.USER_PRESSED_CHECK_FOR_UPDATES, headerBar)
        }
    }

    Item {
        id: pluginArea
        objectName: "pluginArea"
        anchors.top: headerBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        z: 1
    }

    Flickable {
        id: startPage
        objectName: "startPage"
        anchors.top: headerBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        // The status box takes its room from the page while it is shown (also while it slides), so it never lies
        // over the end of a product's start options.
        anchors.bottomMargin: Math.max(0, statusBox.coveredHeight - footer.height)
        contentWidth: width
        contentHeight: startColumn.height + margin.ten * 3
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // An open product keeps its start options in view while they open and while the page gets shorter: the
        // page scrolls down as far as it takes to show their end, but never past their top, and never up: a box
        // opened further down the start options stays where the user opened it. While a button of the page is
        // held down the page does not move (the status box sliding in would carry the control away from under the
        // pointer, and the release would land on another one); it catches up once the pointer is released.
        property bool keepInViewPending: false
        function keepOpenProductInView() {
            if (pagePointer.isHeld) {
                keepInViewPending = true
                return
            }
            keepInViewPending = false
            for (var i = 0; i < productFlow.children.length; ++i) {
                var product = productFlow.children[i]
                if (product.visible && product.isBoxOpen) {
                    var top = product.mapToItem(startPage.contentItem, 0, 0).y
                    var bottom = top + product.height + margin.ten
                    var shown = Math.max(0, Math.min(bottom - height, top - margin.ten, contentHeight - height))
                    if (bottom > contentY + height && shown > contentY) {
                        contentY = shown
                    }
                    return
                }
            }
        }
        onHeightChanged: keepOpenProductInView()
        onContentHeightChanged: keepOpenProductInView()

        PointerHold {
            id: pagePointer
            // Told before the release reaches the control that was pressed: the page moves once it has.
            onIsHeldChanged: {
                if (!isHeld && startPage.keepInViewPending) {
                    Qt.callLater(startPage.keepOpenProductInView)
                }
            }
        }

        Column {
            id: startColumn
            x: margin.ten
            y: margin.ten * 1.5
            width: startPage.width - margin.ten * 2
            spacing: margin.ten

            Text {
                objectName: "startTitle"
                text: qsTr("#ChooseProduct")
                font.pixelSize: fonts.twelve_pt * 1.5
                font.bold: true
                color: globalColors.PRIMARY
            }
            Text {
                width: parent.width
                text: qsTr("#ChooseProductDescription")
                font.pixelSize: fonts.eight_pt
                color: globalColors.DARKGREY
                wrapMode: Text.WordWrap
            }

            Flow {
                id: productFlow
                objectName: "productFlow"
                width: parent.width
                spacing: margin.ten

                ProductButton {
                    id: tq5Button
                    objectName: "TQ5"
                    buttonType: "TQ5"
                    name: "TQ5"
                    shortDescription: qsTr("#TQ5Description")
                    productImage: "qrc:/Images/products/TQ5.png"
                    width: window.narrowButtonWidth
                    visible: !window.useMobileLayout && !pelto.getIsMobile()
                    onHeaderClicked: window.productButtonClicked(tq5Button)
                    onCancelRequested: pelto.uiEventHappened(UiEvents.USER_PRESSED_CANCEL_LOADING, [product])
                }
                ProductButton {
                    id: viewButton
                    objectName: "KLV5200_PLUS_VIEW"
                    buttonType: "KLV5200_PLUS_VIEW"
                    name: qsTr("#KLV5200plusView")
                    shortDescription: qsTr("#KLV5200plusViewDescription")
                    productImage: "qrc:/Images/products/KLV5200_PLUS_VIEW.png"
                    width: window.wideButtonWidth
                    onHeaderClicked: window.productButtonClicked(viewButton)
                    onCancelRequested: pelto.uiEventHappened(UiEvents.USER_PRESSED_CANCEL_LOADING, [product])
                }
                ProductButton {
                    id: fullButton
                    objectName: "KLV5200_PLUS"
                    buttonType: "KLV5200_PLUS"
                    name: "KLV5200plus"
                    shortDescription: qsTr("#KLV5200plusDescription")
                    productImage: "qrc:/Images/products/KLV5200_PLUS.png"
                    width: window.wideButtonWidth
                    onHeaderClicked: window.productButtonClicked(fullButton)
                    onCancelRequested: pelto.uiEventHappened(UiEvents.USER_PRESSED_CANCEL_LOADING, [product])
                }
                ProductButton {
                    id: vksButton
                    objectName: "KLV5200_PLUS_VKS"
                    buttonType: "KLV5200_PLUS_VKS"
                    name: "VKSTool"
                    shortDescription: qsTr("#VKSToolDescription")
                    productImage: "qrc:/Images/products/KLV5200_PLUS_VKS.png"
                    width: window.narrowButtonWidth
                    onHeaderClicked: window.productButtonClicked(vksButton)
                    onCancelRequested: pelto.uiEventHappened(UiEvents.USER_PRESSED_CANCEL_LOADING, [product])
                }
            }
        }
    }

    // The version has a line of its own below the views, so it never covers the bottom of a list.
    Item {
        id: footer
        objectName: "footer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: versionLabel.height + margin.two * 2
        Text {
            id: versionLabel
            objectName: "versionLabel"
            anchors.left: parent.left
            anchors.leftMargin: margin.five
            anchors.verticalCenter: parent.verticalCenter
            text: "V. " + versionnumber
            font.pixelSize: fonts.seven_pt
            color: globalColors.DARKGREY
        }
    }

    StatusBox {
        id: statusBox
        objectName: "statusBox"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 4
    }

    LoadingScreen {
        id: loadingScreen
        objectName: "loadingScreen"
        anchors.fill: parent
        z: 5
    }

    // ---- Dialogs --------------------------------------------------------------------------------------------
    // None of them shows on the start page but the announcement: each is made the first time it is needed.

    OnDemand {
        id: warningDialog
        parentItem: window.contentItem
        component: PopUpOkAndCancel {
            objectName: "warningDialog"
            property var acceptAction: null
            property var rejectAction: null
            onAccepted: {
                if (acceptAction) {
                    acceptAction()
                }
            }
            onRejected: {
                if (rejectAction) {
                    rejectAction()
                }
            }
        }
    }

    OnDemand {
        id: messageDialog
        parentItem: window.contentItem
        component: PopUpOk {
            objectName: "messageDialog"
            image: "qrc:/Images/icons/dialog/warning.png"
        }
    }

    OnDemand {
        id: bootloaderNotice
        parentItem: window.contentItem
        source: Qt.resolvedUrl("BootloaderNotice.qml")
    }

    PopUpOk {
        id: announcement
        objectName: "announcement"
        title: qsTr("#AnnouncementTitle")
        text: qsTr("#AnnouncementText")
        image: "qrc:/Images/icons/dialog/warning.png"
        closePolicy: Popup.NoAutoClose

        TvLabelButton {
            objectName: "announcementDownloadButton"
            text: qsTr("#OpenDownloadPage")
            inverted: true
            onClicked: Qt.openUrlExternally("https://www.pelto.example.org/download")
        }
    }

    OnDemand {
        id: updateDialog
        parentItem: window.contentItem
        source: Qt.resolvedUrl("UpdateDialog.qml")
    }

    OnDemand {
        id: userSettings
        parentItem: window.contentItem
        source: Qt.resolvedUrl("UserSettings.qml")
    }

    OnDemand {
        id: aboutDialog
        parentItem: window.contentItem
        source: Qt.resolvedUrl("AboutDialog.qml")
    }

    PeltoFileDialogLoader {
        id: fileDialogLoader
        objectName: "fileDialogLoader"
    }

    Connections {
        target: fileDialogLoader.item
        function onAccepted() { window.fileDialogAccepted(fileDialogLoader.item.fileUrl.toString()) }
        function onRejected() { window.fileDialogRejected() }
    }
}
