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

    // The place beside the field; a label longer than that goes above the field, whole, instead of being cut short
    // where the user could no longer tell two fields apart.
    readonly property real besideWidth: width - box.width - unitText.width - margin.four
    readonly property bool labelAbove: label !== "" && captionMetrics.advanceWidth > besideWidth

    implicitWidth: sizes.clickableSize * 5
    implicitHeight: labelAbove ? Math.ceil(caption.implicitHeight) + margin.one + sizes.clickableSize
                               : sizes.clickableSize

    TextMetrics {
        id: captionMetrics
        font.pixelSize: fonts.eight_pt
        text: spin.label
    }
    Text {
        id: caption
        objectName: "spinBoxLabel"
        anchors.left: parent.left
        anchors.top: spin.labelAbove ? parent.top : undefined
        anchors.verticalCenter: spin.labelAbove ? undefined : box.verticalCenter
        width: spin.labelAbove ? parent.width : spin.besideWidth
        text: spin.label
        font.pixelSize: fonts.eight_pt
        color: spin.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }
    SpinBox {
        id: box
        anchors.right: unitText.left
        anchors.rightMargin: margin.two
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (sizes.clickableSize - height) / 2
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
        anchors.verticalCenter: box.verticalCenter
        width: spin.unit === "" ? 0 : implicitWidth
        text: spin.unit
        font.pixelSize: fonts.eight_pt
        color: globalColors.DARKGREY
    }
}
