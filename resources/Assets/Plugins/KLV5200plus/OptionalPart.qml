import QtQuick 2.12

// A part of a view that another part of the program supplies (the settings boxes, the firmware rows, the group
// lists, the matrix). While its file is not in the build, the fallback stands in its place (nothing, when there is
// none), so the view still loads without a warning; once the file is there it is loaded instead.
Loader {
    id: part

    property string partUrl: ""
    property Component fallback: null
    readonly property bool isSupplied: supplied !== null
    readonly property var supplied: {
        if (partUrl === "") {
            return null
        }
        var component = Qt.createComponent(partUrl, Component.PreferSynchronous)
        return component.status === Component.Ready ? component : null
    }

    // Calls a function of the loaded part; the answer, or undefined. A supplied part without that function is a
    // fault of the view that calls it, so it is said aloud rather than skipped (the view tests fail on it); only a
    // fallback standing in for a part that is not there may lack it.
    function call(name, args) {
        if (item && typeof item[name] === "function") {
            return item[name].apply(item, args ? args : [])
        }
        if (isSupplied) {
            console.warn("OptionalPart: " + partUrl + " has no function " + name + "()")
        }
        return undefined
    }
    // Sets a property of the loaded part when it has one.
    function set(name, value) {
        if (item && name in item) {
            item[name] = value
        }
    }

    sourceComponent: supplied !== null ? supplied : fallback
}
