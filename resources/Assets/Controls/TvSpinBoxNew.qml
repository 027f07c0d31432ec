import QtQuick 2.12
import QtQuick.Controls 2.12

// A labelled number field with a unit; 0 to 100 unless the view sets other limits. With decimals above 0 the
// field counts in steps of that many decimal places: value, minimum and maximum are then in those steps (a tenth
// for one decimal) and realValue is the number shown. A typed number outside the limits is refused: the field
// goes back to its value instead of taking the nearest limit.
Item {
    id: spin

    property string label: ""
    property string unit: ""
    property alias value: box.value
    property alias minimum: box.from
    property alias maximum: box.to
    property alias stepSize: box.stepSize
    property int decimals: 0
    readonly property real factor: Math.pow(10, decimals)
    readonly property real realValue: box.value / factor

    signal valueModified(int value)
    signal realValueModified(real value)

    function setRealValue(number) {
        box.value = Math.round(number * factor)
    }

    implicitWidth: sizes.clickableSize * 5
    implicitHeight: sizes.clickableSize

    Text {
        id: caption
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - box.width - unitText.width - margin.four
        text: spin.label
        font.pixelSize: fonts.eight_pt
        color: spin.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
        elide: Text.ElideRight
    }
    SpinBox {
        id: box
        anchors.right: unitText.left
        anchors.rightMargin: margin.two
        anchors.verticalCenter: parent.verticalCenter
        width: sizes.clickableSize * 3.4
        height: sizes.clickableSize * 0.8
        from: 0
        to: 100
        objectName: "spinBox"
        editable: true
        font.pixelSize: fonts.eight_pt
        validator: RegExpValidator {
            regExp: spin.decimals > 0 ? /-?[0-9]*([.,][0-9]*)?/ : /-?[0-9]*/
        }
        textFromValue: function(number, locale) {
            return spin.decimals > 0 ? (number / spin.factor).toFixed(spin.decimals) : String(number)
        }
        valueFromText: function(text, locale) {
            var number = Math.round(parseFloat(String(text).replace(",", ".")) * spin.factor)
            if (isNaN(number) || number < Math.min(from, to) || number > Math.max(from, to)) {
                return value
            }
            return number
        }
        onValueModified: {
            spin.valueModified(value)
            spin.realValueModified(value / spin.factor)
        }
    }
    Text {
        id: unitText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: spin.unit === "" ? 0 : implicitWidth
        text: spin.unit
        font.pixelSize: fonts.eight_pt
        color: globalColors.DARKGREY
    }
}
