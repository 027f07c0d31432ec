import QtQuick 2.12
import QtQuick.Controls 2.12

// The program's text button: filled with the button colour, or outlined when inverted.
AbstractButton {
    id: button

    property bool inverted: false
    property string hint: ""

    // The widest of the text's pieces at the button's font, lines or words. A narrow button breaks its text between
    // words, and a word wider than the button makes the font smaller rather than break inside the word. Measured
    // apart from the label, whose size follows the button's width, in whole pixels as the font is drawn: scaled
    // from the theme's fractional size, a word came out a pixel or two too wide and broke all the same.
    function widest(pieces) {
        var found = 0
        for (var i = 0; i < pieces.length; ++i) {
            found = Math.max(found, labelMetrics.advanceWidth(pieces[i]))
        }
        return found
    }
    readonly property real widestWord: widest(text.split(/\s+/))
    // The width of the text on one line (its widest line) at the button's font.
    readonly property real textWidth: Math.ceil(widest(text.split("\n")))

    implicitWidth: Math.max(sizes.clickableSize * 2.5, textWidth + margin.ten)
    // A text longer than a narrow button takes a second line instead of being cut.
    implicitHeight: Math.max(sizes.clickableSize * 0.9, label.implicitHeight + margin.four)
    // The text keeps off the frame also when it fills the button's width.
    horizontalPadding: Math.round(margin.two)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    ToolTip.visible: hint !== "" && hovered
    ToolTip.text: hint
    ToolTip.delay: sizes.full * 3

    background: Rectangle {
        radius: radii.ten
        color: !button.enabled ? globalColors.DISABLED_COLOR
              : button.inverted ? globalColors.CONTENT_BACKGROUND_COLOR
              : button.down ? Qt.darker(globalColors.BUTTON_COLOR, 1.2)
              : button.hovered ? Qt.lighter(globalColors.BUTTON_COLOR, 1.15) : globalColors.BUTTON_COLOR
        border.color: button.enabled ? globalColors.BUTTON_COLOR : globalColors.DISABLED_COLOR
        border.width: Math.max(1, Math.round(margin.one / 2))
    }

    FontMetrics {
        id: labelMetrics
        font.pixelSize: fonts.eight_pt
        font.bold: true
    }

    contentItem: Text {
        id: label
        text: button.text
        font.pixelSize: button.widestWord > button.availableWidth && button.availableWidth > 0
                        ? Math.max(fonts.five_pt, Math.floor(labelMetrics.font.pixelSize * button.availableWidth
                                                             / button.widestWord))
                        : fonts.eight_pt
        font.bold: true
        color: button.inverted && button.enabled ? globalColors.BUTTON_COLOR : globalColors.BUTTON_TEXT_COLOR
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
