import QtQuick 2.12
import StandardModuleModel 1.0
import "qrc:/Assets/Controls"

// One ventilation switch of a general-information page: its mode and, for self-sustaining operation, whether a
// second press stops the drive. The page holds the state; the row shows it and reports the user's edits. It is laid
// out for a third of the pop-up, narrower than the configuration form's ventilation-switch row with its label column.
Column {
    id: row

    property string title: ""
    property int mode: ModuleModelType.SELF_SUSTAIN
    property bool stop: false
    property bool stopShown: true
    readonly property var modes: [ModuleModelType.SELF_SUSTAIN, ModuleModelType.DEADMAN,
                                  ModuleModelType.IMPULSE_GENERATOR]

    signal edited(int mode, bool stop)

    spacing: margin.two

    Text {
        width: row.width
        wrapMode: Text.Wrap
        text: row.title
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
    TvHorizontalMultipleToggleButton {
        objectName: "ventModeSelector"
        maximumWidth: row.width
        options: [qsTr("#SelfSustain"), qsTr("#Deadman"), qsTr("#ImpulseGenerator")]
        selectedIndex: Math.max(0, row.modes.indexOf(row.mode))
        onSelected: row.edited(row.modes[index], row.modes[index] === ModuleModelType.SELF_SUSTAIN && row.stop)
    }
    TvToggleButton {
        objectName: "ventStopToggle"
        visible: row.stopShown
        label: qsTr("#StopWithSecondPress")
        checked: row.stop
        onToggled: row.edited(row.mode, checked)
    }
}
