import QtQuick 2.12

// A row of mutually exclusive choices; selectedIndex is the chosen one.
Grid {
    id: toggles

    property var options: []
    property int selectedIndex: 0
    // The widest the row may be, as the place it stands in allows. The choices share it; where their texts do not
    // fit side by side, the choices stand under each other, each as wide as the place, so none is drawn smaller or
    // reaches beyond the place. Only a single text wider than the place is drawn smaller.
    property real maximumWidth: Infinity
    // Each choice's width: the comfortable one while all of them fit. Otherwise each gets the room its text needs
    // and an even part of what is left, so a long text is not drawn smaller while a short one keeps room it does not
    // need.
    readonly property var arrangement: {
        var wanted = []
        var needed = []
        var wantedSum = 0
        var neededSum = 0
        for (var i = 0; i < options.length; ++i) {
            var advance = Math.ceil(optionMetrics.advanceWidth(options[i]))
            wanted.push(Math.max(sizes.clickableSize * 2, advance + margin.six))
            // The text keeps off the frame by margin.one on either side, and the frame's lines take a pixel each.
            needed.push(advance + 2 * margin.one + 2)
            wantedSum += wanted[i]
            neededSum += needed[i]
        }
        if (wantedSum <= maximumWidth) {
            return { "stacked": false, "widths": wanted }
        }
        var widths = []
        var spare = maximumWidth - neededSum
        for (var j = 0; j < needed.length; ++j) {
            widths.push(spare >= 0 ? Math.floor(needed[j] + spare / needed.length) : Math.floor(maximumWidth))
        }
        return { "stacked": spare < 0, "widths": widths }
    }

    signal selected(int index)

    columns: arrangement.stacked ? 1 : Math.max(1, options.length)
    spacing: 0

    FontMetrics {
        id: optionMetrics
        font.pixelSize: fonts.eight_pt
    }

    Repeater {
        model: toggles.options
        Rectangle {
            objectName: "option" + index
            width: toggles.arrangement.widths[index] !== undefined ? toggles.arrangement.widths[index] : 0
            height: sizes.clickableSize * 0.8
            color: index === toggles.selectedIndex ? globalColors.PRIMARY : globalColors.CONTENT_BACKGROUND_COLOR
            border.color: toggles.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR
            Text {
                objectName: "optionText"
                anchors.fill: parent
                anchors.leftMargin: margin.one
                anchors.rightMargin: margin.one
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                font.pixelSize: fonts.eight_pt
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: fonts.five_pt
                elide: Text.ElideRight
                color: index === toggles.selectedIndex ? globalColors.SELECTED_TEXT_COLOR : globalColors.PRIMARY
            }
            MouseArea {
                anchors.fill: parent
                enabled: toggles.enabled
                onClicked: {
                    toggles.selectedIndex = index
                    toggles.selected(index)
                }
            }
        }
    }
}
