import QtQuick 2.12
import StandardModuleModel 1.0
import "qrc:/Assets/Controls"
import "qrc:/Assets/Controls/ModuleComponents.js" as ModuleComponents

// One ventilation switch of a general-information page: its mode and, for self-sustaining operation, whether a
// second press stops the drive. The page holds the state; the row shows it, in the module views' shared
// ventilation-switch control where the program has it, and reports the user's edits.
Column {
    id: row

    property string title: ""
    property int mode: ModuleModelType.SELF_SUSTAIN
    property bool stop: false
    property bool stopShown: true
    readonly property var modes: [ModuleModelType.SELF_SUSTAIN, ModuleModelType.DEADMAN,
                                  ModuleModelType.IMPULSE_GENERATOR]
    // While the row shows the page's state, the shared control's own change signals are not edits.
    property bool showing: false

    signal edited(int mode, bool stop)

    function show() {
        var options = shared.item
        if (!options) {
            return
        }
        showing = true
        options.mode.selectByValue(mode)
        options.stop.checked = stop
        options.stop.visible = stopShown
        showing = false
    }

    onModeChanged: show()
    onStopChanged: show()
    onStopShownChanged: show()
    spacing: margin.two

    Text {
        text: row.title
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }

    Loader {
        id: shared
        sourceComponent: ModuleComponents.ventSwitchOptions()
        onLoaded: {
            item.label = ""
            row.show()
        }
    }
    Connections {
        target: shared.item ? shared.item.mode : null
        ignoreUnknownSignals: true
        function onValueChanged(value) {
            if (!row.showing) {
                row.edited(value, value === ModuleModelType.SELF_SUSTAIN && row.stop)
            }
        }
    }
    Connections {
        target: shared.item ? shared.item.stop : null
        ignoreUnknownSignals: true
        function onToggled() {
            if (!row.showing) {
                row.edited(row.mode, shared.item.stop.checked)
            }
        }
    }

    // Without the shared control: the same choices in the program's plain controls.
    TvHorizontalMultipleToggleButton {
        objectName: "ventModeSelector"
        visible: shared.status !== Loader.Ready
        options: [qsTr("#SelfSustain"), qsTr("#Deadman"), qsTr("#ImpulseGenerator")]
        selectedIndex: Math.max(0, row.modes.indexOf(row.mode))
        onSelected: row.edited(row.modes[index], row.modes[index] === ModuleModelType.SELF_SUSTAIN && row.stop)
    }
    TvToggleButton {
        objectName: "ventStopToggle"
        visible: shared.status !== Loader.Ready && row.stopShown
        label: qsTr("#StopWithSecondPress")
        checked: row.stop
        onToggled: row.edited(row.mode, checked)
    }
}
