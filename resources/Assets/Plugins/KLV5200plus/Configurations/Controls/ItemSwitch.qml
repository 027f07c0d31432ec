import QtQuick 2.12
import "../../../../Controls"

// An on/off item of a module form.
TvToggleButton {
    id: control

    property var form: null
    property int item: -1

    function show(value) {
        checked = value === true || value === "true" || Number(value) === 1
    }

    objectName: "item" + item
    // No wider than the form: a long label wraps.
    width: parent ? Math.min(implicitWidth, parent.width) : implicitWidth
    onToggled: {
        if (!form || !form.write(item, checked)) {
            checked = !checked
        }
    }
    Component.onCompleted: {
        if (form) {
            form.register(control)
        }
    }
}
