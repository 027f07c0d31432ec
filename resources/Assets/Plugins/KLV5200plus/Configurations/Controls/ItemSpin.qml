import QtQuick 2.12
import "../../../../Controls"

// A number item of a module form, with its range (lowest to highest, in the item's own unit) and unit. The field
// refuses a number outside the range; an edit the form cannot write goes back to the value shown before.
TvSpinBoxNew {
    id: control

    property var form: null
    property int item: -1
    property real lowest: 0
    property real highest: 100
    property real shownValue: 0

    signal userChanged(real value)

    function show(value) {
        shownValue = Number(value)
        setRealValue(shownValue)
    }

    objectName: "item" + item
    // Limits that follow other items move as those arrive: the field then shows the module's value again rather
    // than the one the old limits cut it to.
    onMinimumChanged: setRealValue(shownValue)
    onMaximumChanged: setRealValue(shownValue)
    width: parent ? parent.width : implicitWidth
    minimum: Math.round(lowest * factor)
    maximum: Math.round(highest * factor)
    onRealValueModified: {
        var number = decimals > 0 ? value : Math.round(value)
        if (!form || !form.write(item, number)) {
            setRealValue(shownValue)
            return
        }
        shownValue = number
        userChanged(number)
    }
    Component.onCompleted: {
        if (form) {
            form.register(control)
        }
    }
}
