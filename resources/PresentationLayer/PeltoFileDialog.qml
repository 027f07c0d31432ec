import QtQuick 2.12
import QtQuick.Dialogs 1.3

// The window's one file dialog, in a file of its own so the dialog module is only loaded when first needed.
FileDialog {
    id: dialog

    // Where the dialog is to open. A new dialog's first open() shows the working directory whatever `folder` was set
    // to before it; once shown it follows `folder`, so the folder is set again as it appears.
    property string startFolder: ""

    // Opens the dialog in startFolder (left as it is when empty).
    function openIn(startAt) {
        startFolder = startAt ? String(startAt) : ""
        if (startFolder !== "") {
            folder = startFolder
        }
        open()
    }

    title: qsTr("#ChooseFile")
    folder: shortcuts.home
    // A name typed without its extension gets the one of the first filter before the dialog looks whether that file
    // exists, so the question about replacing comes for the file that will be written.
    defaultSuffix: {
        if (selectExisting || selectFolder || !nameFilters || nameFilters.length === 0) {
            return ""
        }
        var match = /\*\.(\w+)/.exec(String(nameFilters[0]))
        return match ? match[1] : ""
    }
    onVisibleChanged: {
        if (visible && startFolder !== "") {
            folder = startFolder
        }
    }
}
