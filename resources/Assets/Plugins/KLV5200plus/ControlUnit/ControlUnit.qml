import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import StandardModuleModel 1.0
import ControlUnit 1.0
import TvController 1.0
import PropertySpy 1.0
import "../../../Controls"
import ".."

// One control unit in the sidebar: its name, CAN id and features in the header; opened, its assembly instructions,
// configuration hints, firmware rows and log. The box is bound to its unit's controller while it is open.
TvFoldingBox {
    id: box

    property alias deleteQuestion: deleteQuestion

    property double uiId: 0
    property bool isVirtualDevice: false
    property bool isMissingControlUnit: false
    property bool containsWM: false
    property bool containsIMK: false
    property bool useMobileLayout: false
    property int controlUnitCanId: 0
    property int canIdsCount: 0
    property var parentModel: null
    property alias moduleModel: moduleListModel
    // Disconnected or missing: the box stays closed behind the overlay.
    property bool isDisabledUnit: false
    property bool isSpied: false
    readonly property real rowHeight: sizes.clickableSize * 1.5

    signal viewRequested(var view)
    signal logRequested()
    signal configButtonPressed()

    objectName: "controlUnit"
    name: qsTr("#ControlUnit")
    isNameEditable: !isDisabledUnit
    shortDescription: "(" + controlUnitCanId + "/" + canIdsCount + ")"
    boxImage: isVirtualDevice ? "qrc:/Images/icons/foldingbox/control_unit/virtual.png"
                              : "qrc:/Images/icons/foldingbox/control_unit/enabled.png"
    headerHeight: isDisabledUnit ? rowHeight * 3 : rowHeight
    boxImageRatio: 1
    toggleOnClick: !isDisabledUnit
    // The feature icons stand on the description's line, so the name keeps the whole width of the header.
    descriptionImages: isDisabledUnit ? [] : unitFeatureImages
    readonly property var unitFeatureImages: {
        var images = ["qrc:/Images/icons/group/shev/icon.png", "qrc:/Images/icons/group/vent/icon.png"]
        if (containsWM) {
            images.push("qrc:/Images/icons/group/weather/icon.png")
        }
        images.push("qrc:/Images/icons/group/event/icon.png")
        if (containsIMK) {
            images.push("qrc:/Images/icons/group/knx/icon.png")
        }
        return images
    }
    headerImage.visible: !isDisabledUnit
    hint: isDisabledUnit ? "" : qsTr("#CUSTOM_NAMES_CONTROL_UNIT")

    // ---- what the model and the controller call ----------------------------------------------------------------

    function closeBox() {
        isBoxOpen = false
    }

    function disableUnit(overlayState) {
        closeBox()
        stopChecks()
        isDisabledUnit = true
        overlay.state = overlayState
        viewRequested("eventgroup")
    }

    function enableUnit() {
        if (isMissingControlUnit) {
            return
        }
        isDisabledUnit = false
        overlay.state = ""
        openImage = "qrc:/Images/icons/foldingbox/open/blue.png"
    }

    function stopChecks() {
        checkingServiceTimer.stop()
        messages.call("clear")
    }

    function clearMessages() {
        messages.call("clear")
    }

    function removeFirmwareRows() {
        for (var i = firmwareRows.children.length - 1; i >= 0; --i) {
            firmwareRows.children[i].destroy()
        }
    }

    // A firmware row for each module whose firmware the program can update.
    function createModuleFirmwareUpdateRow(moduleType, moduleId, canId) {
        if (moduleType !== ModuleModelType.CM && moduleType !== ModuleModelType.IDM
                && moduleType !== ModuleModelType.IMK && moduleType !== ModuleModelType.KXM) {
            return
        }
        var component = Qt.createComponent("qrc:/Assets/Controls/TvFirmwareUpdateRow.qml")
        if (component.status !== Component.Ready) {
            console.log("TvFirmwareUpdateRow not ready", component.errorString())
            return
        }
        var row = component.createObject(firmwareRows, { "affiliatedCanId": canId, "affiliatedModuleType": moduleType,
                                                         "affiliatedModuleId": moduleId,
                                                         "width": Qt.binding(function() { return firmwareRows.width }) })
        if (!row) {
            return
        }
        if (row.openBox) {
            row.openBox.connect(function(isUpdateAvailable) {
                if (isUpdateAvailable) {
                    firmwareBox.isBoxOpen = true
                }
            })
        }
        if (plugin) {
            plugin.updateFirmware(box.controlUnitCanId, moduleId)
        }
    }

    function bind() {
        if (plugin && !isSpied) {
            spy.spy(box, uiId, Controller.ModuleModelType)
            isSpied = true
        }
    }

    // The spy may already be gone when the box is destroyed; the binding then ends with it.
    function unbind() {
        if (isSpied && spy) {
            spy.stopSpy(box, uiId, Controller.ModuleModelType)
        }
        isSpied = false
    }

    onIsBoxOpenChanged: {
        if (isBoxOpen) {
            openTimer.restart()
            return
        }
        openTimer.stop()
        removeFirmwareRows()
        checkingServiceTimer.stop()
        clearMessages()
        if (plugin) {
            plugin.uiEventHappened(UiEvents.USER_PRESSED_CLOSE_UNIT, isVirtualDevice)
        }
        unbind()
    }

    // name here is the edited text the signal carries; the box's own name is box.name.
    onNameEdited: {
        if (box.name === name) {
            return
        }
        box.name = name
        if (plugin) {
            plugin.changeControlUnitName(box.controlUnitCanId, name)
        }
        box.valueChanged(ModuleModelType.NAME, name)
    }

    onMUpdateDataChanged: {
        if (!mUpdateData || mUpdateData.length < 2) {
            return
        }
        var value = mUpdateData[1]
        switch (mUpdateData[0]) {
        case ModuleModelType.MM_CAN_ADDRESS:
            controlUnitCanId = value
            break
        case ModuleModelType.MM_CAN_LAST_ADDRESS:
            canIdsCount = value
            break
        case ModuleModelType.MM_LOGFILTER:
            logBox.call("setLogFilter", [value])
            break
        // The controller pushes the name as the views show it: a default name in the UI language.
        case ModuleModelType.NAME:
            name = String(value)
            break
        }
    }

    onIsMissingControlUnitChanged: {
        if (isMissingControlUnit) {
            disableUnit("missing")
        }
    }

    Component.onCompleted: {
        if (isMissingControlUnit) {
            disableUnit("missing")
        }
    }
    Component.onDestruction: unbind()

    PropertySpy {
        id: spy
    }

    ListModel {
        id: moduleListModel
    }

    Timer {
        id: openTimer
        interval: 50
        onTriggered: {
            box.bind()
            checkingServiceTimer.restart()
            if (!configurationChecksTimer.running) {
                configurationChecksTimer.start()
            }
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_OPEN_UNIT,
                                       [box.controlUnitCanId, 0, box.isVirtualDevice])
            }
        }
    }
    Timer {
        id: checkingServiceTimer
        objectName: "checkingServiceTimer"
        interval: 5000
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_START_CHECKING_SERVICE, "")
            }
        }
    }
    // Once started it keeps asking, also while the box is closed: the hints of other boxes depend on it.
    Timer {
        id: configurationChecksTimer
        objectName: "configurationChecksTimer"
        interval: 2000
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            box.clearMessages()
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_GET_CONFIGURATION_CHECKS, "")
            }
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onChangeCanIdInUi(newCanId, oldCanId, count) {
            if (oldCanId === box.controlUnitCanId) {
                box.controlUnitCanId = newCanId
                box.canIdsCount = count
                box.clearMessages()
            }
        }
        // The count is the installation's: a missing unit, which has no control unit of its own to announce it,
        // takes it from any unit.
        function onChangeCanIdsCountInUi(canId, count) {
            if (Number(canId) === box.controlUnitCanId || box.isMissingControlUnit) {
                box.canIdsCount = Number(count)
            }
        }
        function onCloseGroups() {
            box.closeBox()
        }
        function onDeviceRemoved() {
            if (!box.isVirtualDevice) {
                box.disableUnit("disconnect")
            }
        }
        function onUpdateControlUnitStatus(canId, status) {
            if (status === ControlUnitStatus.LOADING) {
                box.enableUnit()
            }
        }
    }

    Connections {
        target: translator
        ignoreUnknownSignals: true
        function onCurrentLanguageChanged() {
            // The plug-in decides how a name is shown (a default name in the new language, any other as it is);
            // a box that was never named keeps its translated default by itself.
            if (box.isBoxOpen) {
                box.valueChanged(ModuleModelType.LOAD_DATA, "")
            } else if (plugin && typeof plugin.getControlUnitName === "function") {
                var shown = plugin.getControlUnitName(box.controlUnitCanId)
                if (shown !== "") {
                    box.name = shown
                }
            }
        }
    }

    // ---- content ----------------------------------------------------------------------------------------------

    OptionalPart {
        objectName: "assemblyButtonPart"
        width: parent.width
        partUrl: "qrc:/Assets/Controls/AssemblyButton.qml"
    }
    OptionalPart {
        id: messages
        objectName: "messageBoxPart"
        width: parent.width
        partUrl: "qrc:/Assets/Controls/MessageFoldingBox.qml"
        // As high as the firmware box beside it: a smaller icon leaves the title the room it needs.
        onLoaded: {
            set("width", width)
            set("headerHeight", sizes.clickableSize)
        }
    }
    TvFoldingBox {
        id: firmwareBox
        objectName: "firmwareUpdatesBox"
        width: parent.width
        name: qsTr("#FirmwareUpdates")
        visible: !box.isVirtualDevice && !box.isMissingControlUnit
        headerHeight: sizes.clickableSize
        Column {
            id: firmwareRows
            objectName: "firmwareRows"
            width: firmwareBox.width - margin.ten
            spacing: margin.two
        }
    }
    OptionalPart {
        id: logBox
        objectName: "logBoxPart"
        width: parent.width
        visible: !box.isVirtualDevice
        partUrl: "qrc:/Assets/Controls/LogFoldingBox.qml"
        onLoaded: {
            set("headerHeight", sizes.clickableSize)
            set("affiliatedCanId", Qt.binding(function() { return box.controlUnitCanId }))
            if (item.openDialog) {
                item.openDialog.connect(function() {
                    logDialog.active = true
                    logDialog.item.openIn(plugin && typeof plugin.getLastFilePath === "function"
                                          ? plugin.getLastFilePath() : "")
                })
            }
            if (item.logRequested) {
                item.logRequested.connect(box.logRequested)
            }
            if (item.filterChanged) {
                item.filterChanged.connect(function(value) { box.valueChanged(ModuleModelType.MM_LOGFILTER, value) })
            }
        }
    }
    Item {
        width: parent.width
        height: deleteButton.height
        visible: box.isVirtualDevice
        DeleteButton {
            id: deleteButton
            objectName: "deleteVirtualUnitButton"
            anchors.right: parent.right
            hint: qsTr("#DeleteVirtualControlUnit")
            // The unit goes with all its modules and groups: one mis-click must not lose them.
            onClicked: deleteQuestion.open()
        }
    }

    PopUpOkAndCancel {
        id: deleteQuestion
        objectName: "deleteVirtualUnitQuestion"
        parent: Overlay.overlay
        width: 400
        text: qsTr("#Delete this virtual control unit with all its modules and groups?")
        onAccepted: {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_DELETE_VIRTUAL_CONTROL_UNIT, box.controlUnitCanId)
            }
        }
    }

    Loader {
        id: logDialog
        active: false
        source: "qrc:/PresentationLayer/PeltoFileDialog.qml"
        onLoaded: {
            item.title = qsTr("#Saving")
            item.selectExisting = false
            item.nameFilters = ["TXT (*.txt)"]
        }
    }
    Connections {
        target: logDialog.item
        ignoreUnknownSignals: true
        function onAccepted() {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_EXPORT_LOG,
                                       [logBox.item ? logBox.item.logText : "", logDialog.item.fileUrl.toString()])
            }
        }
    }

    DisconnectedMissingOverlay {
        id: overlay
        objectName: "unitOverlay"
        parent: box
        anchors.fill: parent
        z: 5
        Text {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: margin.five
            anchors.horizontalCenter: parent.horizontalCenter
            text: box.name + " (" + box.controlUnitCanId + "/" + box.canIdsCount + ")"
            textFormat: Text.PlainText
            font.pixelSize: fonts.eight_pt
            color: globalColors.DARKGREY
        }
    }
}
