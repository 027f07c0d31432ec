import QtQuick 2.12
import "../../../../Controls"

// The wind directions (a bit mask, bit 0 north to bit 7 north-west) in which a drive opens on alarm while its
// group considers the wind.
Column {
    id: control

    property var form: null
    property int item: -1
    property string label: ""
    property int mask: 255
    readonly property var names: [qsTr("#North"), qsTr("#NorthEast"), qsTr("#East"), qsTr("#SouthEast"),
        qsTr("#South"), qsTr("#SouthWest"), qsTr("#West"), qsTr("#NorthWest")]

    function show(value) {
        mask = Number(value) & 0xFF
    }

    objectName: "item" + item
    spacing: margin.one

    Text {
        text: control.label
        font.pixelSize: fonts.eight_pt
        color: globalColors.TITLE_COLOR
    }
    Grid {
        columns: 4
        spacing: margin.two
        Repeater {
            model: 8
            TvCheckBox {
                objectName: "direction" + index
                text: control.names[index]
                checked: (control.mask & (1 << index)) !== 0
                onToggled: {
                    var newMask = checked ? (control.mask | (1 << index)) : (control.mask & ~(1 << index))
                    if (control.form && control.form.write(control.item, newMask)) {
                        control.mask = newMask
                    }
                    checked = Qt.binding(function() { return (control.mask & (1 << index)) !== 0 })
                }
            }
        }
    }
    Component.onCompleted: {
        if (form) {
            form.register(control)
        }
    }
}
