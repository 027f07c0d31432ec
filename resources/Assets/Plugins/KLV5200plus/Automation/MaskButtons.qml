import QtQuick 2.12
import "../../../Controls"

// Buttons for the bits of a mask, in rows; a button is selected while its bit is set.
Column {
    id: maskButtons

    property int mask: 0
    property var names: []
    property int perRow: 7
    property string objectPrefix: ""

    signal maskToggled(int mask)

    spacing: margin.two

    Repeater {
        model: Math.ceil(maskButtons.names.length / maskButtons.perRow)
        Row {
            property int firstBit: index * maskButtons.perRow
            spacing: margin.two
            Repeater {
                model: Math.min(maskButtons.perRow, maskButtons.names.length - parent.firstBit)
                TvLabelButton {
                    property int bit: parent.firstBit + index
                    objectName: maskButtons.objectPrefix + bit
                    width: sizes.clickableSize * 1.4
                    text: maskButtons.names[bit]
                    readonly property bool isSelected: (maskButtons.mask & (1 << bit)) !== 0
                    inverted: !isSelected
                    onClicked: {
                        maskButtons.mask = maskButtons.mask ^ (1 << bit)
                        maskButtons.maskToggled(maskButtons.mask)
                    }
                }
            }
        }
    }
}
