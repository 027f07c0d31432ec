import QtQuick 2.12

// The cells of one half of a matrix row; they scroll with their half of the header.
ListView {
    id: cellList

    property bool isSensor: true
    property var follow: null

    orientation: ListView.Horizontal
    interactive: false
    clip: true
    contentX: follow ? follow.contentX : 0

    delegate: MatrixCell {
        objectName: model.object_name ? model.object_name : ""
        cellModel: cellList.model
        row: index
        isSensor: cellList.isSensor
        cellEnabled: model.enabled === true
        checked: model.checked === true
        multipleCheck: model.multiple_check === true
        multiState: model.multi_state !== undefined ? model.multi_state : 5
        badge: model.badge ? model.badge : 0
        badgeColor: model.badge_color ? model.badge_color : globalColors.PRIMARY
        badgeTextColor: model.badge_text_color ? model.badge_text_color : globalColors.BUTTON_TEXT_COLOR
    }
}
