import QtQuick 2.12
import QtQml.Models 2.12

// The sidebar's control units: the panel that adds a virtual unit at index 0, then one box per unit in ascending
// CAN-id order. Each box carries its own unit's CAN id; a unit that did not answer has a box shown as missing.
ObjectModel {
    id: unitModel

    readonly property int maximumControlUnits: 30
    readonly property int unitCount: count
    property bool isVirtual: false
    property real unitWidth: sizes.eventGroupWidth

    signal unitSelected(var index)
    signal unitDeselected(var index)
    signal logRequested()
    signal viewRequested(var view)
    signal unitConfigButtonPressed()
    signal unitsCleared()
    signal unitNameChanged(var name, var canId)
    // Any change of the name a box shows (an edit, a push of its controller, a change of language): the group
    // rows read their units' names from the boxes.
    signal shownNameChanged(var canId)
    signal canIdChanged(int from, int to)
    // The add panel's load buttons: the view shows the splash screen and the control panel hides save and load.
    signal virtualUnitRequested()

    // A box for a unit; null when the model is full or the box cannot be made.
    function createUnit(canId, canIdsCount, isVirtualUnit) {
        if (count >= maximumControlUnits + 1) {
            return null
        }
        var component = Qt.createComponent("qrc:/Assets/Plugins/KLV5200plus/ControlUnit/ControlUnit.qml")
        if (component.status !== Component.Ready) {
            console.warn("ControlUnit not ready", component.errorString())
            return null
        }
        var unit = component.createObject(null, { "controlUnitCanId": canId, "canIdsCount": canIdsCount,
                                                  "isVirtualDevice": isVirtualUnit, "parentModel": unitModel,
                                                  "width": unitModel.unitWidth })
        if (!unit) {
            return null
        }
        unit.isBoxOpenChanged.connect(function() {
            var index = unitModel.indexOfUnit(unit)
            if (unit.isBoxOpen) {
                unitModel.unitSelected(index)
            } else {
                unitModel.unitDeselected(index)
            }
        })
        unit.viewRequested.connect(unitModel.viewRequested)
        unit.logRequested.connect(unitModel.logRequested)
        unit.configButtonPressed.connect(unitModel.unitConfigButtonPressed)
        unit.nameEdited.connect(function(name) { unitModel.unitNameChanged(name, unit.controlUnitCanId) })
        unit.nameChanged.connect(function() { unitModel.shownNameChanged(unit.controlUnitCanId) })
        var index = 1
        while (index < count && get(index).controlUnitCanId <= canId) {
            ++index
        }
        insert(index, unit)
        return unit
    }

    function indexOfUnit(unit) {
        for (var i = 1; i < count; ++i) {
            if (get(i) === unit) {
                return i
            }
        }
        return -1
    }

    function getUnit(canId) {
        for (var i = 1; i < count; ++i) {
            if (get(i).controlUnitCanId === canId) {
                return get(i)
            }
        }
        return null
    }

    // Removes the first box with that CAN id. As the plug-in renumbers its units, the boxes above it move down by
    // one and the last CAN address goes down by one, missing units with them; a unit left alone at 1 of 1 becomes
    // the lone unit 0 of 0, and boxes of missing units alone do not stay.
    function removeUnit(canId) {
        var unit = getUnit(canId)
        if (!unit) {
            return
        }
        var last = 0
        for (var j = 1; j < count; ++j) {
            last = Math.max(last, get(j).controlUnitCanId, get(j).canIdsCount)
        }
        remove(indexOfUnit(unit), 1)
        unit.destroy()
        var held = 0
        for (var k = 1; k < count; ++k) {
            if (!get(k).isMissingControlUnit) {
                ++held
            }
        }
        if (held === 0) {
            removeAllUnits()
            return
        }
        var newLast = Math.max(0, last - 1)
        var lone = count === 2 && newLast <= 1
        for (var i = 1; i < count; ++i) {
            var box = get(i)
            var oldCanId = box.controlUnitCanId
            var newCanId = lone ? 0 : oldCanId > canId ? oldCanId - 1 : oldCanId
            box.controlUnitCanId = newCanId
            box.canIdsCount = lone ? 0 : newLast
            if (newCanId !== oldCanId) {
                canIdChanged(oldCanId, newCanId)
            }
        }
    }

    function removeAllUnits() {
        for (var i = count - 1; i >= 1; --i) {
            var entry = get(i)
            if (entry.objectName !== "newVirtualDeviceButton") {
                remove(i, 1)
                entry.destroy()
            }
        }
    }

    function clearAllControlUnits() {
        for (var i = count - 1; i >= 1; --i) {
            var entry = get(i)
            remove(i, 1)
            entry.destroy()
        }
        unitsCleared()
    }

    function closeAllControlUnits() {
        for (var i = 1; i < count; ++i) {
            get(i).closeBox()
        }
    }

    function closeOtherControlUnits(uiId) {
        for (var i = 1; i < count; ++i) {
            if (get(i).uiId !== uiId) {
                get(i).closeBox()
            }
        }
    }

    function checkIfControlUnitIsMissing() {
        for (var i = 1; i < count; ++i) {
            if (get(i).isMissingControlUnit) {
                return true
            }
        }
        return false
    }

    function clearModules() {
        for (var i = 1; i < count; ++i) {
            get(i).moduleModel.clear()
        }
    }

    // One box open at a time.
    onUnitSelected: {
        for (var i = 1; i < count; ++i) {
            if (i !== index) {
                get(i).closeBox()
            }
        }
    }
    onCountChanged: closeAllControlUnits()

    VirtualDevice {
        id: virtualDevicePanel
        objectName: "newVirtualDeviceButton"
        width: unitModel.unitWidth
        visible: unitModel.isVirtual && !isFull && unitModel.count <= unitModel.maximumControlUnits
        onButtonPressed: unitModel.virtualUnitRequested()
    }
}
