import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import ControlUnit 1.0
import StandardModuleModel 1.0
import "qrc:/Assets/Controls"

// The view variant: the connected control units as rows of live module tiles, and a pop-up with the general
// information of the module the user clicks.
BasicPluginView {
    id: view

    readonly property string pagesFolder: "qrc:/Assets/Plugins/ViewLicence/GeneralInfos/"
    // The page in the pop-up; null until the user first opened one.
    readonly property var loadedPage: infoLoader.status === Loader.Ready ? infoLoader.item : null
    property bool pageEverLoaded: false
    readonly property alias overview: overview
    readonly property alias infoPopup: infoPopup
    readonly property alias messagePopup: messagePopup

    // The general-information page of a module type; "" for a type without one.
    function pageOf(modType) {
        switch (modType) {
        case ModuleModelType.PM: return "PowerModuleGeneralInfo.qml"
        case ModuleModelType.CM:
        case ModuleModelType.SM: return "SensorModuleGeneralInfo.qml"
        case ModuleModelType.DM:
        case ModuleModelType.DMX:
        case ModuleModelType.ACDM:
        case ModuleModelType.ACVM: return "DriveModuleGeneralInfo.qml"
        case ModuleModelType.IDM: return "IntelligentDriveModuleGeneralInfo.qml"
        case ModuleModelType.RM6: return "RelayModuleGeneralInfo.qml"
        case ModuleModelType.WM: return "WeatherModuleGeneralInfo.qml"
        case ModuleModelType.IMK: return "KnxModuleGeneralInfo.qml"
        case ModuleModelType.KXM: return "KantrixModuleGeneralInfo.qml"
        default: return ""
        }
    }

    function openGeneralInfo(canId, modId, modType, name, tile) {
        var page = pageOf(modType)
        if (page === "") {
            return
        }
        infoPopup.moduleLabel = name
        infoPopup.closeEnabled = true
        infoLoader.setSource(pagesFolder + page, { "parentModule": tile, "affiliatedModuleId": modId,
                                                   "affiliatedModuleType": modType, "controlUnitCanId": canId })
        pageEverLoaded = true
        infoPopup.open()
        if (plugin) {
            plugin.getStoredLiveDataForViewLicenseView(modId, canId)
        }
    }

    function updateGeneralInfo(type, status, modId, modType, canId) {
        if (loadedPage) {
            loadedPage.updateContent(type, status, modId, modType, canId)
        } else if (!pageEverLoaded && plugin) {
            plugin.storeLiveDataForViewLicenseView(type, status, modId, canId)
        }
    }

    // True when the page was waiting for a firmware update.
    function stopPageWorking(failed) {
        if (!loadedPage || !loadedPage.isWorking) {
            return false
        }
        loadedPage.stopWorkingState(failed === true)
        return true
    }

    function showFirmwareUpdateNotSupported() {
        messagePopup.open()
        stopPageWorking(false)
    }

    Component.onCompleted: addControlPanel("qrc:/Assets/Plugins/ViewLicence/ControlPanel.qml")

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onUpdateControlUnitStatus(canId, status) {
            switch (status) {
            case ControlUnitStatus.SAVING:
            case ControlUnitStatus.REPORT_STARTED:
                view.showSplash(true)
                break
            case ControlUnitStatus.LOADING:
                view.showSplash(true)
                overview.clear()
                break
            case ControlUnitStatus.LOADED:
                view.showSplash(false)
                if (plugin) {
                    plugin.uiEventHappened(UiEvents.RESTART_LIVEDATA_UPDATER, [31, 67])
                }
                break
            case ControlUnitStatus.SAVED:
            case ControlUnitStatus.REPORT_FINISHED:
            case ControlUnitStatus.SAVING_TO_FILE_SUCCESS:
            case ControlUnitStatus.SAVING_TO_FILE_FAIL:
            // A failed write or report ends the wait as well; the control panel shows why.
            case ControlUnitStatus.SAVING_FAILED:
            case ControlUnitStatus.REPORT_FAILED:
                view.showSplash(false)
                break
            case ControlUnitStatus.FW_UPDATE_FINISHED:
                view.stopPageWorking(false)
                view.showSplash(false)
                break
            }
        }
        function onFirmwareUpdateNotSupported() { view.showFirmwareUpdateNotSupported() }
        // A firmware run that the device gave up (a flash or connection error) or a unit that went away ends the
        // page's wait with the failure shown.
        function onMessageSend(message) {
            if (view.stopPageWorking(true)) {
                view.showSplash(false)
            }
        }
        function onDeviceRemoved() {
            view.stopPageWorking(true)
            view.showSplash(false)
        }
        function onNotifyUserDeviceRemoved() {
            view.stopPageWorking(true)
            view.showSplash(false)
        }
    }

    ControlUnitOverview {
        id: overview
        objectName: "controlUnitOverview"
        anchors.fill: parent
        anchors.margins: margin.ten
        onOpenInfos: view.openGeneralInfo(canId, modId, modType, name, parentModule)
        onUpdateInfos: view.updateGeneralInfo(type, status, modId, modType, canId)
    }

    // The password of an installation found on the link while this view is open, asked for here.
    InstallationPasswordOverlay {
        z: 3
        onShown: view.showSplash(false)
    }

    PopUpOk {
        id: messagePopup
        objectName: "firmwareNotSupportedPopup"
        text: qsTr("#The used connection doesn't support a firmware update.\n\n                                    Please use a USB connection to update the firmware.")
    }

    Popup {
        id: infoPopup
        objectName: "generalInfoPopup"

        property string moduleLabel: ""
        property bool closeEnabled: true
        property real pageHeight: view.loadedPage ? view.loadedPage.height : sizes.clickableSize * 8

        modal: true
        focus: true
        closePolicy: closeEnabled ? Popup.CloseOnEscape : Popup.NoAutoClose
        anchors.centerIn: Overlay.overlay
        // Three boxes side by side, and beside them the room of the page's scroll bar.
        width: Math.min(sizes.foldingBoxWidth * 1.4 * 3 + margin.ten * 4 + margin.five, view.width - margin.ten * 2)
        height: Math.min(pageHeight + header.height + margin.ten * 3, view.height - margin.ten * 2)
        padding: margin.ten
        background: TvDialogBackground {}

        contentItem: Item {
            Row {
                id: header
                width: parent.width
                height: sizes.clickableSize
                spacing: margin.five

                Rectangle {
                    width: sizes.clickableSize * 0.8
                    height: width
                    radius: width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    color: globalColors.PRIMARY
                    Text {
                        anchors.centerIn: parent
                        text: "i"
                        font.pixelSize: fonts.ten_pt
                        font.bold: true
                        color: globalColors.BUTTON_TEXT_COLOR
                    }
                }
                Text {
                    objectName: "generalInfoTitle"
                    width: parent.width - sizes.clickableSize * 2 - margin.ten
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("#GeneralInformations of %1").arg(infoPopup.moduleLabel)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: fonts.twelve_pt
                    font.bold: true
                    color: globalColors.PRIMARY
                }
                TvLabelButton {
                    objectName: "generalInfoCloseButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: sizes.clickableSize
                    text: "X"
                    enabled: infoPopup.closeEnabled
                    onClicked: infoPopup.close()
                }
            }
            Flickable {
                id: pageArea
                anchors.top: header.bottom
                anchors.topMargin: margin.five
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                contentWidth: width
                contentHeight: infoLoader.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // A page longer than the pop-up (many inputs on a low window) shows that it scrolls.
                ScrollBar.vertical: ScrollBar {
                    policy: pageArea.contentHeight > pageArea.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }
                Loader {
                    id: infoLoader
                    width: pageArea.width - margin.five
                }
            }
        }
    }

    Connections {
        target: view.loadedPage
        ignoreUnknownSignals: true
        function onFirmwareUpdateNotSupported() { messagePopup.open() }
        function onChangeHeight(newHeight) { infoPopup.pageHeight = newHeight }
        function onEnableClose(isEnabled) { infoPopup.closeEnabled = isEnabled }
        function onCloseInfo() { infoPopup.close() }
        function onWorkingTimedOut() { view.showSplash(false) }
    }
}
