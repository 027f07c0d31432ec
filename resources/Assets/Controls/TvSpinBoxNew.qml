import QtQuick 2.12
import QtQuick.Controls 2.12

// A labelled number field with a unit; 0 to 100 unless the view sets other limits.
Item {
    id: spin

    property string label: ""
    property string unit: ""
    property alias value: box.value
    property alias minimum: box.from
    property alias maximum: box.to
    property alias stepSize: box.stepSize

    signal valueModified(int value)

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
        width: sizes.clickableSize * 2.6
        height: sizes.clickableSize * 0.8
        from: 0
        to: 100
        editable: true
        font.pixelSize: fonts.eight_pt
        onValueModified: spin.valueModified(value)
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
