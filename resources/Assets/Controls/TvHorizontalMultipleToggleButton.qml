import QtQuick 2.12

// A row of mutually exclusive choices; selectedIndex is the chosen one.
Row {
    id: toggles

    property var options: []
    property int selectedIndex: 0
    // The widest the row may be, as the place it stands in allows. The choices share it; a text longer than its
    // share is drawn smaller, so no choice reaches beyond the place and none is cut off.
    property real maximumWidth: Infinity

    signal selected(int index)

    spacing: 0

    Repeater {
        model: toggles.options
        Rectangle {
            objectName: "option" + index
            width: Math.min(Math.max(sizes.clickableSize * 2, naturalText.advanceWidth + margin.six),
                            Math.floor(toggles.maximumWidth / Math.max(1, toggles.options.length)))
            height: sizes.clickableSize * 0.8
            color: index === toggles.selectedIndex ? globalColors.PRIMARY : globalColors.CONTENT_BACKGROUND_COLOR
            border.color: toggles.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR
            TextMetrics {
                id: naturalText
                font.pixelSize: fonts.eight_pt
                text: modelData
            }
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
