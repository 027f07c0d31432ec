import QtQuick 2.12

// A text button that stays marked while it is the selected one of a group.
TvLabelButton {
    property bool isSelected: false

    checkable: true
    checked: isSelected
    inverted: !isSelected
    onClicked: isSelected = true
}
