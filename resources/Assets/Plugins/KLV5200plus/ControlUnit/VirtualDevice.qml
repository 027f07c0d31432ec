import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import StandardModuleModel 1.0
import "../../../Controls"

// The panel at the top of the control-unit list that puts a virtual control unit together: the power and control
// modules are always there, further modules are added by type up to each type's limit and 50 modules in all.
Rectangle {
    id: panel

    property bool isOpen: false
    // Set while the installation holds the most units it may; the panel then takes no room.
    property bool isFull: false
    readonly property int maximumModules: 50
    // The addable types in button order, each with its limit per unit.
    readonly property var addableTypes: [
        { "key": "SM", "type": ModuleModelType.SM, "limit": 20, "text": qsTr("#SM") },
        { "key": "DM", "type": ModuleModelType.DM, "limit": 40, "text": qsTr("#DM") },
        { "key": "DMX", "type": ModuleModelType.DMX, "limit": 10, "text": qsTr("#DMX") },
        { "key": "IDM", "type": ModuleModelType.IDM, "limit": 30, "text": qsTr("#IDM") },
        { "key": "ACVM", "type": ModuleModelType.ACVM, "limit": 20, "text": qsTr("#ACVM") },
        { "key": "WM", "type": ModuleModelType.WM, "limit": 1, "text": qsTr("#WM") },
        { "key": "RM6", "type": ModuleModelType.RM6, "limit": 20, "text": qsTr("#RM6") },
        { "key": "IMK", "type": ModuleModelType.IMK, "limit": 2, "text": qsTr("#IMK") }
    ]
    property alias modules: moduleEntries
    // What the last load button asked for, until it is sent.
    property var pendingTypes: []
    property bool pendingWithDefault: false

    signal buttonPressed()

    function countOfType(type) {
        var count = 0
        for (var i = 0; i < moduleEntries.count; ++i) {
            if (moduleEntries.get(i).moduleType === type) {
                ++count
            }
        }
        return count
    }

    function limitOf(type) {
        for (var i = 0; i < addableTypes.length; ++i) {
            if (addableTypes[i].type === type) {
                return addableTypes[i].limit
            }
        }
        return 0
    }

    function canAdd(type) {
        return moduleEntries.count < maximumModules && countOfType(type) < limitOf(type)
    }

    // Appends a module of that type; false when the type or the unit is full.
    function addModule(type) {
        if (!canAdd(type)) {
            return false
        }
        moduleEntries.append({ "moduleType": type, "moduleId": -1 })
        renumber()
        return true
    }

    // The ids the unit will give its modules, by type and not by place: the power module 65, every other module
    // the next running id from 0 in the list's order.
    function renumber() {
        var next = 0
        for (var i = 0; i < moduleEntries.count; ++i) {
            var isPowerModule = moduleEntries.get(i).moduleType === ModuleModelType.PM
            moduleEntries.setProperty(i, "moduleId", isPowerModule ? 65 : next++)
        }
    }

    function moveModule(from, to) {
        if (from < 2 || to < 2 || from >= moduleEntries.count || to >= moduleEntries.count || from === to) {
            return
        }
        moduleEntries.move(from, to, 1)
        renumber()
    }

    function removeModule(index) {
        if (index < 2 || index >= moduleEntries.count) {
            return
        }
        moduleEntries.remove(index)
        renumber()
    }

    function resetModules() {
        moduleEntries.clear()
        moduleEntries.append({ "moduleType": ModuleModelType.PM, "moduleId": 65 })
        moduleEntries.append({ "moduleType": ModuleModelType.CM, "moduleId": 0 })
    }

    function moduleTypes() {
        var types = [ModuleModelType.MM]
        for (var i = 0; i < moduleEntries.count; ++i) {
            types.push(moduleEntries.get(i).moduleType)
        }
        return types
    }

    function load(withDefault) {
        pendingTypes = moduleTypes()
        pendingWithDefault = withDefault
        isOpen = false
        buttonPressed()
        createTimer.restart()
    }

    function cancel() {
        resetModules()
        isOpen = false
    }

    implicitWidth: sizes.eventGroupWidth
    height: visible ? content.height + margin.ten : 0
    radius: radii.ten
    color: globalColors.CONTENT_BACKGROUND_COLOR
    border.color: globalColors.SECONDARY
    border.width: Math.max(1, Math.round(margin.one / 4))
    clip: true

    Component.onCompleted: resetModules()

    ListModel {
        id: moduleEntries
    }

    Timer {
        id: createTimer
        interval: 110
        onTriggered: {
            if (plugin) {
                plugin.uiEventHappened(UiEvents.USER_PRESSED_CREATE_VIRTUAL_CONTROL_UNIT,
                                       [panel.pendingTypes, panel.pendingWithDefault])
            }
            panel.resetModules()
        }
    }

    Column {
        id: content
        x: margin.five
        y: margin.five
        width: parent.width - margin.ten
        spacing: margin.five

        Item {
            width: parent.width
            height: sizes.clickableSize

            Image {
                id: virtualIcon
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: sizes.clickableSize - margin.four
                width: height * 1.5
                fillMode: Image.PreserveAspectFit
                source: "qrc:/Images/icons/foldingbox/control_unit/virtual.png"
            }
            Text {
                anchors.left: virtualIcon.right
                anchors.leftMargin: margin.five
                anchors.right: openButton.left
                anchors.rightMargin: margin.five
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("#AddVirtualDeviceToComposite")
                font.pixelSize: fonts.eight_pt
                font.bold: true
                color: globalColors.TITLE_COLOR
                wrapMode: Text.WordWrap
            }
            TvLabelButton {
                id: openButton
                objectName: "openVirtualDeviceButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: sizes.clickableSize * 0.9
                visible: !panel.isOpen
                text: "+"
                onClicked: panel.isOpen = true
            }
        }

        Column {
            width: parent.width
            spacing: margin.five
            visible: panel.isOpen

            TvLabelButton {
                objectName: "loadWithDefaultButton"
                width: parent.width
                text: qsTr("#LoadWithDefaultConfiguration")
                onClicked: panel.load(true)
            }
            TvLabelButton {
                objectName: "loadWithoutDefaultButton"
                width: parent.width
                text: qsTr("#LoadWithoutDefaultConfiguration")
                inverted: true
                onClicked: panel.load(false)
            }
            Text {
                text: qsTr("#AddModule")
                font.pixelSize: fonts.eight_pt
                font.bold: true
                color: globalColors.TITLE_COLOR
            }
            Flow {
                width: parent.width
                spacing: margin.three
                Repeater {
                    model: panel.addableTypes
                    TvLabelButton {
                        objectName: "add" + modelData.key + "Button"
                        implicitWidth: sizes.clickableSize * 1.3
                        text: modelData.text
                        // Bound to the list, so a full type or unit shows as a disabled button.
                        enabled: moduleEntries.count < panel.maximumModules
                                 && panel.countOfType(modelData.type) + 0 * moduleEntries.count < modelData.limit
                        onClicked: panel.addModule(modelData.type)
                    }
                }
            }
            Text {
                objectName: "moduleCounter"
                anchors.right: parent.right
                text: moduleEntries.count + "/" + panel.maximumModules
                font.pixelSize: fonts.seven_pt
                color: globalColors.DARKGREY
            }
            ListView {
                id: moduleList
                objectName: "virtualModuleList"
                width: parent.width
                height: Math.min(contentHeight, sizes.clickableSize * 8)
                clip: true
                spacing: margin.two
                model: moduleEntries
                interactive: contentHeight > height
                ScrollBar.vertical: ScrollBar {}
                delegate: TvModuleVirtualDevice {
                    width: moduleList.width - margin.five
                    moduleType: model.moduleType
                    moduleId: model.moduleId
                    listIndex: index
                    listCount: moduleEntries.count
                    onMove: panel.moveModule(from, to)
                    onRemove: panel.removeModule(listIndex)
                }
                remove: Transition {
                    NumberAnimation { property: "opacity"; to: 0; duration: sizes.half }
                }
            }
            TvLabelButton {
                objectName: "cancelVirtualDeviceButton"
                anchors.right: parent.right
                text: qsTr("#Cancel")
                inverted: true
                onClicked: panel.cancel()
            }
        }
    }
}
