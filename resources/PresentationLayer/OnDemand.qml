import QtQml 2.12

// Holds one object that is made the first time it is asked for and kept from then on: the window's dialogs, none
// of which shows on the start page, cost nothing before they are needed. With source set, even the file is read
// only then.
QtObject {
    id: holder

    // What to make, either a component or the URL of a file (resolved by the caller), and the item it is made in.
    property Component component
    property url source
    property var parentItem
    // The object once it is made; null before (and when it could not be made).
    property QtObject made: null

    // The object, made now if it is not yet; null, with a warning, when it cannot be made.
    function get() {
        if (!made) {
            var maker = component ? component : Qt.createComponent(source)
            if (maker.status !== Component.Ready) {
                console.warn("not made:", maker.errorString())
                return null
            }
            made = maker.createObject(parentItem)
            if (!made) {
                console.warn("not made:", maker.errorString())
            }
        }
        return made
    }
}
