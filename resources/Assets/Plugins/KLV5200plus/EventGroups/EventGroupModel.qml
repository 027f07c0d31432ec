import QtQuick 2.12

// The rows of one group type's list, in priority order. The main view fills it from the plug-in's addNewEventGroup;
// the rows keep the last values their views saw, so a view made again starts with them.
ListModel {
    id: groupModel

    property int groupType: 0
    property string defaultGroupName: ""

    function generateDefaultName() {
        return defaultGroupName + " " + (count + 1)
    }

    // Parameter lists come from the plug-in, which may send fewer entries than a type reads: a missing entry reads
    // as false (flags) or 0 (delays).
    function flagAt(parameter, index) {
        return parameter !== undefined && parameter !== null && index < parameter.length ? Boolean(parameter[index])
                                                                                         : false
    }
    function numberAt(parameter, index) {
        if (parameter === undefined || parameter === null || index >= parameter.length) {
            return 0
        }
        var value = Number(parameter[index])
        return isNaN(value) ? 0 : value
    }

    // The roles of this type beyond the ones every row has; each list type gives its own.
    function typeRoles(parameter, containsIDM) {
        return {}
    }

    // controlUnitsInUse holds one element { "canId": n } per control unit: a list model keeps no plain numbers in a
    // list, so the CAN ids are read as row.controlUnitsInUse.get(i).canId.
    function addNew(id, canIds, name, prio, parameter, parentWindow, matrix, containsIDM) {
        var units = []
        if (canIds) {
            for (var i = 0; i < canIds.length; ++i) {
                units.push({ "canId": Number(canIds[i]) })
            }
        }
        var row = {
            "id": id,
            "controlUnitsInUse": units,
            "eventGroupName": (name === undefined || name === null || name === "") ? generateDefaultName() : name,
            "priority": prio,
            "type": groupType,
            "isOpen": false,
            "matrix": matrix ? matrix : null,
            "parentWindow": parentWindow ? parentWindow : null,
            "parentModel": groupModel,
            "description": ""
        }
        var extra = groupModel.typeRoles(parameter, containsIDM === true)
        for (var role in extra) {
            row[role] = extra[role]
        }
        append(row)
    }
}
