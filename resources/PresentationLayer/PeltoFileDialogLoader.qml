import QtQuick 2.12

// Holds the file dialog and makes it anew for each use. A dialog kept between uses offers the name last typed or
// picked in it: a name typed without its extension, which the open dialog then refuses to open, or the name of a
// file of another kind, such as a backup's in "Save to file", where Enter would overwrite the backup.
Loader {
    active: false
    source: "qrc:/PresentationLayer/PeltoFileDialog.qml"

    function freshDialog() {
        active = false
        active = true
        return item
    }
}
