import QtQuick 2.12
import QtQuick.Controls 2.12
import StandardModuleModel 1.0
import "../"

// The relay outputs of a module: per relay its switching (collected or last wins), its signal (timed or
// permanent) and, for a timed signal, how long it lasts (1 to 255 s). A button resets the module's relays.
Column {
    id: relays

    property var form: null
    property int relayCount: 1

    width: parent ? parent.width : implicitWidth
    spacing: margin.five

    Repeater {
        model: relays.relayCount
        FormSection {
            id: relay
            readonly property int number: index + 1
            objectName: "relay" + number
            title: qsTr("#Relay %1").arg(number)

            ItemChoice {
                form: relays.form
                item: ModuleModelType.R1_SWITCHING_BEHAVIOUR + index
                label: qsTr("#SwitchingBehaviour")
                options: [{ "text": qsTr("#Collected"), "value": ModuleModelType.COLLECTED },
                    { "text": qsTr("#LastWins"), "value": ModuleModelType.LAST_WINS }]
            }
            ItemChoice {
                id: signalChoice
                form: relays.form
                item: ModuleModelType.R1_SIGNAL_BEHAVIOUR + index
                label: qsTr("#SignalBehaviour")
                options: [{ "text": qsTr("#Timed"), "value": ModuleModelType.TIMED },
                    { "text": qsTr("#Permanent"), "value": ModuleModelType.PERMANENT }]
                // A timed signal lasts at least a second: a duration of 0 becomes 1, shown and written.
                onUserChose: {
                    if (value === ModuleModelType.TIMED && timer.shownValue < 1) {
                        if (relays.form.write(timer.item, 1)) {
                            timer.show(1)
                        }
                    }
                }
            }
            ItemSpin {
                id: timer
                form: relays.form
                item: ModuleModelType.R1_TIMER_DURATION + index
                label: qsTr("#SignalDuration")
                unit: qsTr("#s")
                enabled: signalChoice.currentValue === ModuleModelType.TIMED
                lowest: enabled ? 1 : 0
                highest: 255
            }
        }
    }

    Button {
        objectName: "resetRelays"
        text: qsTr("#ResetRelays")
        font.pixelSize: fonts.eight_pt
        enabled: plugin !== null && relays.form !== null && !relays.form.isVirtualUnit
        onClicked: relays.form.triggerAction(ModuleModelType.RESET_RELAIS)
    }
}
