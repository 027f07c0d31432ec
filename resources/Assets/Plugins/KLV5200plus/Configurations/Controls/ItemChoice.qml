import QtQuick 2.12
import QtQuick.Controls 2.12

// An item of a module form with a fixed set of values: options is a list of { text, value }. readValue, when set,
// turns a stored value into the value of an option (a battery pack's name into its type).
Item {
    id: control

    property var form: null
    property int item: -1
    property string label: ""
    property var options: []
    property var readValue: null
    readonly property var currentValue: combo.currentIndex >= 0 && combo.currentIndex < options.length
                                        ? options[combo.currentIndex].value : undefined

    // The list is as wide as its longest choice needs (texts differ much between the languages), at least its usual
    // share of the row. The label wraps beside it; where the label would be left too little room, it stands above
    // the list.
    readonly property real longestChoice: {
        // Measured again once the metrics have the list's font (bound after this property's first value).
        var measuredIn = choiceMetrics.font
        var longest = 0
        for (var i = 0; i < options.length; ++i) {
            longest = Math.max(longest, choiceMetrics.advanceWidth(options[i].text))
        }
        return longest
    }
    readonly property real choiceFrame: combo.leftPadding + combo.rightPadding
                                        + (combo.contentItem ? combo.contentItem.leftPadding
                                                               + combo.contentItem.rightPadding : 0)
    readonly property real comboWidth: Math.min(width, Math.max(sizes.clickableSize * 4.5, width * 0.55,
                                                                Math.ceil(longestChoice + choiceFrame) + margin.two))
    readonly property bool labelAbove: label !== "" && width - comboWidth - margin.four < sizes.clickableSize * 2.5

    signal userChose(var value)

    function indexOfValue(value) {
        for (var i = 0; i < options.length; ++i) {
            if (options[i].value === value) {
                return i
            }
        }
        return -1
    }
    function show(value) {
        var index = indexOfValue(readValue ? readValue(value) : Number(value))
        combo.currentIndex = index
    }
    function closeInput() {
        combo.popup.close()
    }

    objectName: "item" + item
    width: parent ? parent.width : implicitWidth
    implicitWidth: sizes.clickableSize * 8
    implicitHeight: labelAbove ? Math.ceil(caption.implicitHeight) + margin.one + sizes.clickableSize
                               : Math.max(sizes.clickableSize, Math.ceil(caption.implicitHeight) + margin.two)

    FontMetrics {
        id: choiceMetrics
        font: combo.font
    }
    Text {
        id: caption
        objectName: "choiceLabel"
        anchors.left: parent.left
        anchors.top: control.labelAbove ? parent.top : undefined
        anchors.verticalCenter: control.labelAbove ? undefined : parent.verticalCenter
        width: control.labelAbove ? control.width : control.width - control.comboWidth - margin.four
        text: control.label
        font.pixelSize: fonts.eight_pt
        color: control.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
        wrapMode: Text.Wrap
    }
    ComboBox {
        id: combo
        objectName: "combo"
        anchors.right: parent.right
        anchors.bottom: control.labelAbove ? parent.bottom : undefined
        anchors.bottomMargin: (sizes.clickableSize - height) / 2
        anchors.verticalCenter: control.labelAbove ? undefined : parent.verticalCenter
        width: control.comboWidth
        height: sizes.clickableSize * 0.8
        font.pixelSize: fonts.eight_pt
        model: control.options
        textRole: "text"
        currentIndex: -1
        delegate: ItemDelegate {
            id: choice
            objectName: "choice" + modelData.value
            width: combo.width
            text: modelData.text
            font.pixelSize: fonts.eight_pt
            highlighted: combo.highlightedIndex === index
            // The open list keeps the frame of its own entries: a choice that needs more room wraps in it.
            contentItem: Text {
                text: choice.text
                font: choice.font
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                color: choice.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
            }
        }
        onActivated: {
            var value = control.options[index].value
            if (!control.form || !control.form.write(control.item, value)) {
                control.show(control.form ? control.form.lastShown(control.item) : undefined)
                return
            }
            control.userChose(value)
        }
    }
    Component.onCompleted: {
        if (form) {
            form.register(control)
        }
    }
}
