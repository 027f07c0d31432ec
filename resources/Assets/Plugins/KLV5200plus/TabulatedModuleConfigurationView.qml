import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "DataPoints"
import "ModuleConfiguration.js" as ModuleConfiguration

// The configuration of the selected module: a header with its id, full name and firmware, the form of its type and,
// for control, KNX and Kantrix modules, a tab with its data points.
Item {
    id: tabView
    objectName: "tabulatedModuleConfigurationView"

    property var parentModule: null
    property int moduleType: parentModule ? parentModule.affiliatedModuleType : 0
    property int affiliatedCanId: parentModule ? parentModule.controlUnitCanId : 0
    property int affiliatedModId: parentModule ? parentModule.affiliatedModuleId : 0
    property string firmwareVersion: "Version 5.12.6"
    // The selected module's firmware date as it came (undefined: not known yet), and its text for the header.
    property var firmwareDateValue: undefined
    readonly property string firmwareDate: ModuleConfiguration.dateText(firmwareDateValue, language)
    property bool isVirtual: false
    readonly property string dataPointKind: ModuleConfiguration.dataPointKind(moduleType)
    readonly property var form: formLoader.item
    // The per-module forms come with the module views; without them the page shows no form. Made once, not in a
    // binding: a change of language evaluates every binding again, and a new component would load an empty form in
    // place of the one the user has open.
    property var formComponent: null
    Component.onCompleted: {
        var component = Qt.createComponent("qrc:/Assets/Plugins/KLV5200plus/Configurations/ModuleConfigurationView.qml",
                                           Component.PreferSynchronous)
        formComponent = component.status === Component.Ready ? component : null
    }

    function callForm(name, args) {
        if (form && typeof form[name] === "function") {
            return form[name].apply(form, args)
        }
        return undefined
    }
    function selectedForm() {
        return form && form.selectedItem ? form.selectedItem : null
    }

    // A new module: the form is hidden, emptied and filled anew for the module's type, then asks for all values.
    function select(tile) {
        callForm("closeInputs", [])
        tabs.currentIndex = 0
        formArea.opacity = 0
        parentModule = tile
        firmwareVersion = "Version 5.12.6"
        firmwareDateValue = undefined
        showTimer.restart()
    }
    function showSelected() {
        var tile = parentModule
        callForm("resetLiveLables", [])
        formArea.opacity = 1
        if (!tile) {
            return
        }
        callForm("setContent", [tile.affiliatedModuleType])
        var selected = selectedForm()
        if (selected) {
            if ("parentModule" in selected) {
                selected.parentModule = tile
            }
            if ("isVirtualUnit" in selected) {
                selected.isVirtualUnit = isVirtual
            }
        }
        if (typeof tile.loadData === "function") {
            tile.loadData()
        }
    }
    // A packet the selected tile received: header versions, then the form.
    function configurationValueChangedInBackend(packet) {
        if (!packet || packet[0] === undefined || packet[1] === undefined || packet.length < 4) {
            return
        }
        var canId = packet[packet.length - 2]
        var modId = packet[packet.length - 1]
        if (canId !== affiliatedCanId || modId !== affiliatedModId) {
            return
        }
        if (packet[0] === 1) {
            firmwareVersion = ModuleConfiguration.versionText(packet[1])
        } else if (packet[0] === 2) {
            firmwareDateValue = packet[1]
        }
        var selected = selectedForm()
        if (!selected) {
            return
        }
        if (typeof selected.updateData === "function") {
            selected.updateData(canId, modId, packet[0], packet[1])
        }
        // Live data: name and value pairs before the two ids.
        if (typeof packet[0] !== "number" && typeof selected.updateContent === "function") {
            for (var i = 0; i + 1 < packet.length - 2; i += 2) {
                selected.updateContent(canId, modId, packet[i], packet[i + 1])
            }
        }
    }

    Timer {
        id: showTimer
        interval: sizes.half
        onTriggered: tabView.showSelected()
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onUpdateFWVersion(canId, moduleId, type, value) {
            if (canId !== tabView.affiliatedCanId || moduleId !== tabView.affiliatedModId) {
                return
            }
            if (type === 1) {
                tabView.firmwareVersion = ModuleConfiguration.versionText(value)
            } else if (type === 2) {
                tabView.firmwareDateValue = value
            }
        }
    }
    Connections {
        target: tabView.parentModule
        ignoreUnknownSignals: true
        function onConfigurationValueChangedInBackend(updateData) {
            tabView.configurationValueChangedInBackend(updateData)
        }
    }

    Text {
        id: header
        objectName: "moduleHeader"
        x: margin.ten
        y: margin.five
        width: parent.width - margin.ten * 2
        visible: tabView.parentModule !== null
        text: tabView.affiliatedModId + ": " + ModuleConfiguration.fullName(tabView.moduleType) + "  "
              + tabView.firmwareVersion + tabView.firmwareDate
        textFormat: Text.PlainText
        // Names and dates differ in length between the languages: a header too long for the line wraps.
        wrapMode: Text.Wrap
        font.pixelSize: fonts.twelve_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
    TabBar {
        id: tabs
        objectName: "moduleTabs"
        anchors.top: header.bottom
        anchors.topMargin: margin.five
        x: margin.ten
        visible: tabView.dataPointKind !== ""
        spacing: margin.three
        background: Item {}
        ModuleTabButton {
            objectName: "configurationTab"
            text: qsTr("#Configuration")
        }
        ModuleTabButton {
            objectName: "dataPointTab"
            text: qsTr("#Datapoints")
            // Pressing the tab reads the data points anew.
            onClicked: dataPoints.reload()
        }
    }
    StackLayout {
        anchors.top: tabs.visible ? tabs.bottom : header.bottom
        anchors.topMargin: margin.five
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: tabs.visible ? tabs.currentIndex : 0

        Item {
            id: formArea
            objectName: "moduleFormArea"
            // Without a module there is no form to show, not even the last one's.
            visible: tabView.parentModule !== null
            Behavior on opacity {
                NumberAnimation { duration: sizes.half }
            }
            Loader {
                id: formLoader
                anchors.fill: parent
                sourceComponent: tabView.formComponent
            }
        }
        DataPointView {
            id: dataPoints
            canId: tabView.affiliatedCanId
            moduleId: tabView.affiliatedModId
            isKnx: tabView.dataPointKind === "knx"
        }
    }
}
