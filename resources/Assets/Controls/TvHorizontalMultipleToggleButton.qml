import QtQuick 2.12

// A row of mutually exclusive choices; selectedIndex is the chosen one.
Row {
    id: toggles

    property var options: []
    property int selectedIndex: 0

    signal selected(int index)

    spacing: 0

    Repeater {
        model: toggles.options
        Rectangle {
            objectName: "option" + index
            width: Math.max(sizes.clickableSize * 2, optionText.implicitWidth + margin.six)
            height: sizes.clickableSize * 0.8
            color: index === toggles.selectedIndex ? globalColors.PRIMARY : globalColors.CONTENT_BACKGROUND_COLOR
            border.color: toggles.enabled ? globalColors.PRIMARY : globalColors.DISABLED_COLOR
            Text {
                id: optionText
                anchors.centerIn: parent
                text: modelData
                font.pixelSize: fonts.eight_pt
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
