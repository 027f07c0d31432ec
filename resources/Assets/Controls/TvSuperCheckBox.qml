import QtQuick 2.12

// A check box with a badge (a small coloured mark, e.g. a group's colour); with isMultiState it cycles through
// stateCount states instead of on and off.
Item {
    id: superCheck

    property string text: ""
    property color badgeColor: globalColors.PRIMARY
    property string badgeText: ""
    property bool isMultiState: false
    property int stateCount: 3
    property int checkState: 0
    readonly property bool checked: checkState > 0

    signal toggled(int checkState)

    implicitWidth: sizes.clickableSize * 4
    implicitHeight: sizes.optionClickableSize * 1.4
    opacity: enabled ? 1.0 : 0.5

    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: sizes.optionClickableSize
        height: width
        radius: radii.ten / 2
        color: globalColors.CONTENT_BACKGROUND_COLOR
        border.color: globalColors.PRIMARY
        border.width: Math.max(1, Math.round(margin.one / 2))
        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.width * 0.25
            radius: Math.max(1, Math.round(margin.one / 2))
            color: globalColors.PRIMARY
            opacity: superCheck.isMultiState ? superCheck.checkState / Math.max(1, superCheck.stateCount - 1) : 1
            visible: superCheck.checked
        }
    }
    Rectangle {
        id: badge
        anchors.left: box.right
        anchors.leftMargin: margin.two
        anchors.verticalCenter: parent.verticalCenter
        height: sizes.optionClickableSize * 0.8
        width: Math.max(height, badgeLabel.implicitWidth + margin.two)
        radius: height / 2
        color: superCheck.badgeColor
        Text {
            id: badgeLabel
            anchors.centerIn: parent
            text: superCheck.badgeText
            font.pixelSize: fonts.six_pt
            color: globalColors.BUTTON_TEXT_COLOR
        }
    }
    Text {
        anchors.left: badge.right
        anchors.leftMargin: margin.two
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: superCheck.text
        font.pixelSize: fonts.eight_pt
        color: globalColors.TITLE_COLOR
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            superCheck.checkState = superCheck.isMultiState ? (superCheck.checkState + 1) % superCheck.stateCount
                                                            : (superCheck.checked ? 0 : 1)
            superCheck.toggled(superCheck.checkState)
        }
    }
}
