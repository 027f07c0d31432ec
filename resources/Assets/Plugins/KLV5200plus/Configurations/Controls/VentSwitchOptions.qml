import QtQuick 2.12
import StandardModuleModel 1.0
import "../../../../Controls"

// One ventilation switch (open or close button): how it drives (self-sustaining, dead-man, impulse generator) and,
// for a self-sustaining switch, whether a second press stops the drives.
Row {
    id: row

    property string label: ""
    property alias mode: modeSelector
    property alias stop: stopToggle

    spacing: margin.five

    Text {
        width: sizes.clickableSize * 4.5
        anchors.verticalCenter: parent.verticalCenter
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
        anchors.verticalCenter: parent.verticalCenter
        options: [qsTr("#SelfSustain"), qsTr("#Deadman"), qsTr("#ImpulseGenerator")]
        onSelected: valueChanged(values[index])
    }

    TvToggleButton {
        id: stopToggle
        objectName: "stop"
        anchors.verticalCenter: parent.verticalCenter
        label: qsTr("#StopOnSecondPress")
        visible: modeSelector.getValue() === ModuleModelType.SELF_SUSTAIN
    }
}
