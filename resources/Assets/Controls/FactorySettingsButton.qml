import QtQuick 2.12

// Asks for a factory reset of the unit; the start options confirm it in a warning dialog and then send the reset.
TvLabelButton {
    id: button

    property bool isViewVariant: false

    signal openWarningDialog(string message)

    objectName: "factorySettingsButton"
    text: qsTr("#FactorySettings")
    visible: !isViewVariant
    // Enabled and disabled with its part of the start page, which follows the found unit.
    onClicked: {
        if (plugin && plugin.isFirmwareUpToDate) {
            openWarningDialog(qsTr("#SureToMakeFactoryReset?"))
        } else {
            openWarningDialog("The firmware is not up to date. \nIf you save now, error-free functionality of the system can no longer be guaranteed. \nAre you sure you want to make a factory reset?")
        }
    }
}
