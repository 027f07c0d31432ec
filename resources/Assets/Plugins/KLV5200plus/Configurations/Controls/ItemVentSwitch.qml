import QtQuick 2.12
import "VentModes.js" as VentModes

// A ventilation-switch item (open or close button) of a module form.
VentSwitchOptions {
    id: control

    property var form: null
    property int item: -1
    property int shownValue: 0

    function show(value) {
        shownValue = Number(value)
        VentModes.show(control, shownValue)
    }
    function writeCurrent() {
        var value = VentModes.combine(mode.getValue(), stop.checked)
        if (form && form.write(item, value)) {
            shownValue = value
        } else {
            show(shownValue)
        }
    }

    objectName: "item" + item

    Connections {
        target: control.mode
        function onValueChanged(value) {
            control.writeCurrent()
        }
    }
    Connections {
        target: control.stop
        function onToggled() {
            control.writeCurrent()
        }
    }
    Component.onCompleted: {
        if (form) {
            form.register(control)
        }
    }
}
