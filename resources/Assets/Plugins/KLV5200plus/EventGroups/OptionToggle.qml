import QtQuick 2.12
import "../../../Controls"

// A switch that always shows its group's value: a click asks for the change through switched(), and the shown
// state follows the group again, also when a rule switches the value back.
TvToggleButton {
    id: option

    property bool value: false

    signal switched(bool on)

    checked: value
    onToggled: {
        var on = checked
        checked = Qt.binding(function() { return option.value })
        option.switched(on)
    }
}
