import QtQuick 2.12
import QtQuick.Dialogs 1.3

// The window's one file dialog, in a file of its own so the dialog module is only loaded when first needed.
FileDialog {
    title: qsTr("#ChooseFile")
    folder: shortcuts.home
}
