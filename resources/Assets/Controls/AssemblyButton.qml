import QtQuick 2.12
import TvEvents 1.0

// Opens the assembly instructions shipped beside the program; the data-point view sets the KNX event and its label.
TvLabelButton {
    id: button

    property int event: UiEvents.USER_PRESSED_OPEN_ASSEMBLY_INSTRUCTIONS

    objectName: "assemblyButton"
    text: qsTr("#AssemblyInstructions")
    hint: qsTr("#HINT_ASSEMBLY_INSTRUCTIONS")
    onClicked: {
        if (plugin) {
            plugin.uiEventHappened(event, button)
        }
    }
}
