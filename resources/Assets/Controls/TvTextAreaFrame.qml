import QtQuick 2.12

// The frame of a multi-line text field inside a scroll view. The style draws a text area's frame only when the
// area stands alone; in a scroll view it would have none and look like plain text on the form. Drawn in the
// colours the style gives a single-line field, so both kinds of field look alike.
Rectangle {
    property Item field: null

    color: field ? field.palette.base : globalColors.CONTENT_BACKGROUND_COLOR
    border.width: field && field.activeFocus ? 2 : 1
    border.color: field && field.activeFocus ? field.palette.highlight : (field ? field.palette.mid : globalColors.FOLDINGBOX_BORDER)
}
