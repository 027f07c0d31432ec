import QtQuick 2.12

// An item a module form shows but does not change.
Row {
    id: control

    property var form: null
    property int item: -1
    property string label: ""
    property var format: null
    property string valueText: "-"

    function show(value) {
        valueText = format ? format(value) : String(value)
    }

    objectName: "item" + item
    spacing: margin.four

    Text {
        text: control.label
        font.pixelSize: fonts.eight_pt
        color: globalColors.DARKGREY
    }
    Text {
        objectName: "valueText"
        text: control.valueText
        textFormat: Text.PlainText
        font.pixelSize: fonts.eight_pt
        color: globalColors.TITLE_COLOR
    }
    Component.onCompleted: {
        if (form) {
            form.register(control)
        }
    }
}
