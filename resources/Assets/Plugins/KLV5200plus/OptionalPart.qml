import QtQuick 2.12

// A part of a view that another part of the program supplies (the settings boxes, the firmware rows, the group
// lists, the matrix). While its file is not in the build, the fallback stands in its place (nothing, when there is
// none), so the view still loads without a warning; once the file is there it is loaded instead.
Loader {
    id: part

    property string partUrl: ""
    property Component fallback: null
    readonly property bool isSupplied: supplied !== null
    // Made once for each partUrl, not in a binding: a change of language evaluates every binding again, and a new
    // component would load the part anew, losing what the user has open in it.
    property var supplied: null
    // The partUrl that supplied belongs to; nothing is loaded before it is known, so the fallback never stands in
    // for a moment where the part itself is there.
    property var suppliedUrl: undefined

    function supply() {
        if (partUrl === suppliedUrl) {
            return
        }
        var component = partUrl === "" ? null : Qt.createComponent(partUrl, Component.PreferSynchronous)
        supplied = component !== null && component.status === Component.Ready ? component : null
        suppliedUrl = partUrl
    }
    onPartUrlChanged: supply()
    Component.onCompleted: supply()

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

    sourceComponent: suppliedUrl !== partUrl ? null : supplied !== null ? supplied : fallback
}
