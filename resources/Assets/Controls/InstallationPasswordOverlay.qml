import QtQuick 2.12

// Asks, over a view of a read configuration, for the password of the installation found on the link while that view
// is open (another one, or the same one with another password): the plug-in reads nothing of it until the password
// is entered. It shows exactly while the plug-in keeps the installation locked, as the plug-in tells it once the
// installation's identification ended (whichever unit was read last) and after every password entered, so a unit
// back after a short loss of its link, with the password entered before, is not asked again.
PasswordOverlay {
    id: prompt

    // The overlay came up: the view's loading look must not hide it.
    signal shown()

    objectName: "installationPasswordOverlay"
    visible: false

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onPasswordLockChanged(isLocked) {
            if (isLocked === prompt.visible) {
                return
            }
            prompt.passwordMessage = ""
            prompt.visible = isLocked
            if (prompt.visible) {
                prompt.shown()
            }
        }
        function onPasswordChecked(isCorrect) {
            if (!prompt.visible) {
                return
            }
            // A password that opens some units of an installation whose others hold another one leaves it locked.
            if (isCorrect) {
                prompt.visible = plugin.isLockedByPassword()
                prompt.passwordMessage = ""
            } else {
                prompt.passwordMessage = qsTr("#The passwords do not match.")
            }
        }
    }
}
