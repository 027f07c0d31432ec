import QtQuick 2.12
import "../../../../Controls"

// A stroke position of the intelligent drive module: unused (-1) or 1 to 100 percent.
Row {
    id: control

    property var form: null
    property int item: -1
    property string label: ""
    property int stroke: -1

    function show(value) {
        stroke = Number(value)
        if (stroke > 0) {
            percent.value = stroke
        }
    }

    objectName: "item" + item
    spacing: margin.four

    TvCheckBox {
        objectName: "used"
        anchors.verticalCenter: parent.verticalCenter
        text: control.label
        checked: control.stroke > 0
        onToggled: {
            var value = checked ? percent.value : -1
            if (control.form && control.form.write(control.item, value)) {
                control.stroke = value
            }
            checked = Qt.binding(function() { return control.stroke > 0 })
        }
    }
    TvSpinBoxNew {
        id: percent
        objectName: "percent"
        anchors.verticalCenter: parent.verticalCenter
        width: sizes.clickableSize * 4
        unit: "%"
        minimum: 1
        maximum: 100
        value: 1
        enabled: control.stroke > 0
        onValueModified: {
            if (control.form && control.form.write(control.item, value)) {
                control.stroke = value
            } else {
                percent.value = Math.max(1, control.stroke)
            }
        }
    }
    Component.onCompleted: {
        if (form) {
            form.register(control)
        }
    }
}
