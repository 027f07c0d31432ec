import QtQuick 2.12
import QtQuick.Controls 2.12

// A box with a header (icon, name, short description, feature images, fold arrow) that folds its content away.
Rectangle {
    id: box

    property string name: ""
    property bool isNameEditable: false
    property bool isBoxOpen: false
    property bool toggleOnClick: true
    property var featureImages: []
    // Small images on the description's line, after its text (the features of a control unit).
    property var descriptionImages: []
    property string shortDescription: ""
    property url boxImage: ""
    // Width of the box image against its height: wide product pictures by default, square icons at 1.
    property real boxImageRatio: 1.5
    property url openImage: "qrc:/Images/icons/foldingbox/open/blue.png"
    property url closedImage: "qrc:/Images/icons/foldingbox/closed/blue.png"
    property real headerHeight: sizes.clickableSize * 1.5
    property alias contentModel: contentRepeater.model
    property alias headerImage: foldImage
    default property alias content: contentColumn.data
    // The property channel of the controllers: they push into mUpdateData, edits leave through mValueChanged.
    property var mUpdateData
    property var mValueChanged
    // Shown by the header while the mouse is on it.
    property string hint: ""

    signal headerClicked()
    signal nameEdited(string name)

    function valueChanged(item, value) {
        mValueChanged = [item, value]
    }
    function open() {
        isBoxOpen = true
    }
    function fold() {
        isBoxOpen = false
    }

    // The header grows when its title needs more lines than the height asked for: titles in some languages are
    // much longer than in others, and the box width is shared by all of them.
    readonly property real shownHeaderHeight: Math.ceil(Math.max(headerHeight,
                                                          titleColumn.implicitHeight + margin.four))
    // Low headers belong to boxes inside other boxes, where every pixel of the title's line counts.
    readonly property bool compactHeader: headerHeight <= sizes.clickableSize
    readonly property real headerMargin: compactHeader ? margin.two : margin.five

    implicitWidth: sizes.foldingBoxWidth
    // Whole pixels: the software renderer leaves out the bottom line of a frame whose height ends inside a pixel.
    height: Math.ceil(shownHeaderHeight + (isBoxOpen ? contentColumn.implicitHeight + margin.ten : 0))
    radius: radii.ten
    color: globalColors.CONTENT_BACKGROUND_COLOR
    border.color: box.enabled ? globalColors.SECONDARY : globalColors.DISABLED_COLOR
    border.width: Math.max(1, Math.round(margin.one / 4))
    clip: true
    opacity: enabled ? 1.0 : 0.6

    Behavior on height {
        NumberAnimation { duration: sizes.half; easing.type: Easing.InOutQuad }
    }

    Item {
        id: header
        width: parent.width
        height: box.shownHeaderHeight

        // First in the header, so it lies under the name field: a click on the name edits it, a click anywhere
        // else folds the box.
        MouseArea {
            objectName: "foldingBoxHeader"
            anchors.fill: parent
            enabled: box.enabled
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                box.headerClicked()
                if (box.toggleOnClick) {
                    box.isBoxOpen = !box.isBoxOpen
                }
            }
        }

        Image {
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: box.headerMargin
            anchors.verticalCenter: parent.verticalCenter
            height: box.headerHeight - margin.four
            width: visible ? height * box.boxImageRatio : 0
            fillMode: Image.PreserveAspectFit
            source: box.boxImage
            visible: box.boxImage.toString() !== ""
            smooth: true
        }

        Column {
            id: titleColumn
            anchors.left: icon.right
            anchors.leftMargin: icon.visible ? box.headerMargin : 0
            anchors.right: features.left
            anchors.rightMargin: margin.two
            anchors.verticalCenter: parent.verticalCenter
            spacing: margin.one

            // The title's longest word alone, at the largest size up to the title size at which it fits the line
            // (inside the field's padding, in the field's font, when the name is edited in place).
            // Lines break at blanks and after hyphens; Chinese and Japanese break between any two characters, so
            // their characters count as no word.
            Text {
                id: longestWord
                // The field's cursor takes a pixel of the line beside the text.
                width: box.isNameEditable ? parent.width - nameFieldLoader.padding - 2 : parent.width
                height: 0
                visible: false
                text: {
                    var longest = ""
                    var words = box.name.split(/[\s\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]+|-/)
                    for (var i = 0; i < words.length; ++i) {
                        if (words[i].length > longest.length)
                            longest = words[i]
                    }
                    return longest
                }
                textFormat: Text.PlainText
                font.pixelSize: fonts.ten_pt
                font.bold: !box.isNameEditable
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: fonts.eight_pt
            }
            Text {
                objectName: "foldingBoxTitle"
                width: parent.width
                text: box.name
                // Names come from files and units: never read as markup.
                textFormat: Text.PlainText
                visible: !box.isNameEditable
                // A word longer than the line makes the title smaller rather than be broken inside; only below
                // the smallest size is it broken, and only a name beyond four lines is cut.
                font.pixelSize: longestWord.text !== "" ? longestWord.fontInfo.pixelSize : fonts.ten_pt
                font.bold: true
                color: box.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
            }
            // Made only for a box whose name can be edited: most boxes show their name as text.
            Loader {
                id: nameFieldLoader
                readonly property real padding: item ? item.leftPadding + item.rightPadding : 0
                width: parent.width
                active: box.isNameEditable
                visible: active
                // A long name wraps onto further lines, as the title does, instead of running out of the field.
                sourceComponent: TextArea {
                    id: nameField
                    objectName: "foldingBoxNameField"
                    readonly property int maximumLength: 25
                    text: box.name
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    // A word longer than the field makes the name smaller rather than be broken inside, as the
                    // title does.
                    font.pixelSize: longestWord.text !== "" ? longestWord.fontInfo.pixelSize : fonts.ten_pt
                    background: Rectangle {
                        color: globalColors.CONTENT_BACKGROUND_COLOR
                        border.width: nameField.activeFocus ? 2 : 1
                        border.color: nameField.activeFocus ? globalColors.PRIMARY : globalColors.SECONDARY
                    }
                    onEditingFinished: box.nameEdited(text)
                    // A name is one line of at most maximumLength characters: Return ends the edit, pasted line
                    // breaks become blanks and what goes beyond the length is cut off.
                    Keys.onReturnPressed: nameField.focus = false
                    Keys.onEnterPressed: nameField.focus = false
                    // Edited in place, not assigned, so the field keeps following the box's name.
                    onTextChanged: {
                        var lineBreak = text.search(/[\r\n]/)
                        if (lineBreak >= 0) {
                            remove(lineBreak, lineBreak + 1)
                            insert(lineBreak, " ")
                        } else if (length > maximumLength) {
                            remove(maximumLength, length)
                        }
                    }
                }
            }
            // The icons follow the description on its line and move below it when the line is too short for both.
            Flow {
                width: parent.width
                spacing: margin.two
                visible: box.shortDescription !== "" || box.descriptionImages.length > 0
                Text {
                    objectName: "foldingBoxDescription"
                    width: Math.min(implicitWidth, parent.width)
                    text: box.shortDescription
                    textFormat: Text.PlainText
                    visible: text !== ""
                    font.pixelSize: fonts.seven_pt
                    color: globalColors.DARKGREY
                    wrapMode: Text.WordWrap
                }
                Row {
                    objectName: "foldingBoxDescriptionImages"
                    spacing: margin.one
                    visible: box.descriptionImages.length > 0
                    Repeater {
                        model: box.descriptionImages
                        Image {
                            source: modelData
                            width: sizes.optionClickableSize * 0.8
                            height: width
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }
        }

        Row {
            id: features
            anchors.right: foldImage.left
            anchors.rightMargin: box.featureImages.length > 0 ? margin.two : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: margin.one
            Repeater {
                model: box.featureImages
                Image {
                    source: modelData
                    width: sizes.optionClickableSize
                    height: width
                    fillMode: Image.PreserveAspectFit
                }
            }
        }

        Image {
            id: foldImage
            anchors.right: parent.right
            anchors.rightMargin: box.compactHeader ? margin.two : margin.four
            anchors.verticalCenter: parent.verticalCenter
            width: sizes.optionClickableSize
            height: width
            source: box.isBoxOpen ? box.openImage : box.closedImage
            fillMode: Image.PreserveAspectFit
        }

        // Last in the header, so the mouse is seen wherever it is on the header, the name field included: a hover
        // handler below it hears nothing over the parts that take hover themselves. It takes no button, so clicks
        // still reach the name field and the fold area below it.
        MouseArea {
            id: hintArea
            objectName: "foldingBoxHintArea"
            anchors.fill: parent
            enabled: box.hint !== ""
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        // Placed by the header, whose height stays, not by the box, which grows and shrinks while it folds.
        TvToolTip {
            objectName: "foldingBoxHint"
            text: box.hint
            visible: hintArea.containsMouse && box.hint !== ""
            delay: sizes.full * 3
        }
    }

    // Whole pixels here too: a box inside this one takes the column's width, and the software renderer leaves out
    // the right-hand line of a frame whose right edge ends inside a pixel or beyond this box's clip.
    Column {
        id: contentColumn
        readonly property int inset: Math.round(margin.five)
        anchors.top: header.bottom
        anchors.topMargin: inset
        x: inset
        width: Math.max(0, Math.floor(box.width) - 2 * inset)
        spacing: margin.three
        visible: box.isBoxOpen || heightAnimationRunning
        readonly property bool heightAnimationRunning: box.height > box.shownHeaderHeight

        Repeater {
            id: contentRepeater
        }
    }
}
