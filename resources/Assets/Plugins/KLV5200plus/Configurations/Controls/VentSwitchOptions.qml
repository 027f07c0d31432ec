import QtQuick 2.12
import StandardModuleModel 1.0
import "../../../../Controls"

// One ventilation switch (open or close button): how it drives (self-sustaining, dead-man, impulse generator) and,
// for a self-sustaining switch, whether a second press stops the drives. What does not fit beside the label on the
// form's line (the stop switch, in most languages) moves to the next line.
Flow {
    id: row

    property string label: ""
    property alias mode: modeSelector
    property alias stop: stopToggle

    width: parent ? parent.width : implicitWidth
    spacing: margin.five

    Text {
        width: sizes.clickableSize * 4.5
        height: Math.max(sizes.clickableSize * 0.8, implicitHeight)
        verticalAlignment: Text.AlignVCenter
        text: row.label
        font.pixelSize: fonts.eight_pt
        color: row.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
        wrapMode: Text.Wrap
    }

    TvHorizontalMultipleToggleButton {
        id: modeSelector

        readonly property var values: [ModuleModelType.SELF_SUSTAIN, ModuleModelType.DEADMAN,
            ModuleModelType.IMPULSE_GENERATOR]

        signal valueChanged(int value)

        function getValue() {
            return values[selectedIndex]
        }
        function selectByValue(v) {
            var index = values.indexOf(Number(v) === ModuleModelType.SELF_SUSTAIN_WITH_STOP
                                       ? ModuleModelType.SELF_SUSTAIN : Number(v))
            if (index >= 0) {
                selectedIndex = index
            }
        }

        objectName: "mode"
        maximumWidth: row.width
        options: [qsTr("#SelfSustain"), qsTr("#Deadman"), qsTr("#ImpulseGenerator")]
        onSelected: valueChanged(values[index])
    }

    TvToggleButton {
        id: stopToggle
        objectName: "stop"
        label: qsTr("#StopOnSecondPress")
        visible: modeSelector.getValue() === ModuleModelType.SELF_SUSTAIN
    }
}
