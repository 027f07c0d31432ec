import QtQuick 2.12
import QtQuick.Controls 2.12

// The base of every module form. Values reach it as (CAN id, module id, item, value) and are shown only when they
// are the values of parentModule; edits leave through parentModule's channel and only while the form shows that
// module's values, so a form never writes what it showed of one module into another.
Flickable {
    id: form

    property var parentModule: null
    property bool isVirtualUnit: false
    property int moduleType: 0
    property int shownCanId: -1
    property int shownModuleId: -1
    property var itemControls: []
    property var shownValues: ({})
    // [key, caption] of the live values this module type reports, in the order they are listed.
    property var liveKeys: []
    property alias liveValues: liveBox
    default property alias content: column.data

    // A value of the form's module arrived (after the controls took it).
    signal itemShown(int item, var value)

    function isParentModule(canId, modId) {
        return parentModule !== null && parentModule !== undefined
                && Number(canId) === parentModule.controlUnitCanId && Number(modId) === parentModule.affiliatedModuleId
    }
    function register(control) {
        itemControls.push(control)
    }
    function updateData(canId, modId, item, value) {
        if (!isParentModule(canId, modId)) {
            return false
        }
        shownCanId = Number(canId)
        shownModuleId = Number(modId)
        if (typeof item !== "number") {
            return true
        }
        shownValues[item] = value
        for (var i = 0; i < itemControls.length; ++i) {
            if (itemControls[i].item === item) {
                itemControls[i].show(value)
            }
        }
        itemShown(item, value)
        return true
    }
    function updateContent(canId, modId, name, value) {
        if (!isParentModule(canId, modId)) {
            return false
        }
        liveBox.update(String(name), value)
        return true
    }
    function lastShown(item) {
        return shownValues[item]
    }
    function canWrite() {
        return isParentModule(shownCanId, shownModuleId)
    }
    function write(item, value) {
        if (!canWrite()) {
            return false
        }
        parentModule.valueChanged(item, value)
        return true
    }
    // After an edit whose effects change other items (an operation mode), the form asks for all values again.
    function reload() {
        if (canWrite()) {
            parentModule.loadData()
        }
    }
    // Device actions of the shown module (reset its relays, teach its drive line); a virtual unit has no device.
    function triggerAction(action) {
        if (plugin && canWrite() && !isVirtualUnit) {
            plugin.triggerAction(shownCanId, shownModuleId, action)
        }
    }
    // A short event of one of the shown module's inputs (SensorActuatorType), to test what the unit does with it.
    function triggerSensor(sensorType) {
        if (plugin && canWrite() && !isVirtualUnit) {
            plugin.triggerSensor(shownCanId, shownModuleId, sensorType)
        }
    }
    function resetLiveLables() {
        liveBox.reset()
    }
    function closeInputs() {
        for (var i = 0; i < itemControls.length; ++i) {
            if (itemControls[i].closeInput) {
                itemControls[i].closeInput()
            }
        }
        form.forceActiveFocus()
    }

    onParentModuleChanged: {
        shownCanId = -1
        shownModuleId = -1
        shownValues = {}
    }

    implicitWidth: sizes.moduleConfigurationWidth
    contentWidth: width
    contentHeight: column.implicitHeight + margin.ten * 2
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onCloseLiveDataBox() {
            liveBox.fold()
        }
    }

    Column {
        id: column
        x: margin.ten
        y: margin.ten
        width: form.width - margin.ten * 2
        spacing: margin.five

        Button {
            objectName: "wink"
            text: qsTr("#Wink")
            font.pixelSize: fonts.eight_pt
            enabled: plugin !== null && !form.isVirtualUnit && form.canWrite()
            onClicked: plugin.wink(form.shownCanId, form.shownModuleId)
        }

        LiveValues {
            id: liveBox
            objectName: "liveValues"
            width: parent.width
            keys: form.liveKeys
        }
    }
}
