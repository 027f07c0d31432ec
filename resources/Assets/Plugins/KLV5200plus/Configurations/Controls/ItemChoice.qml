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
    implicitHeight: sizes.clickableSize

    Text {
        anchors.left: parent.left
        anchors.right: combo.left
        anchors.rightMargin: margin.four
        anchors.verticalCenter: parent.verticalCenter
        text: control.label
        font.pixelSize: fonts.eight_pt
        color: control.enabled ? globalColors.TITLE_COLOR : globalColors.DISABLED_COLOR
        elide: Text.ElideRight
    }
    ComboBox {
        id: combo
        objectName: "combo"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(sizes.clickableSize * 4.5, parent.width * 0.55)
        height: sizes.clickableSize * 0.8
        font.pixelSize: fonts.eight_pt
        model: control.options
        textRole: "text"
        currentIndex: -1
        delegate: ItemDelegate {
            objectName: "choice" + modelData.value
            width: combo.width
            text: modelData.text
            font.pixelSize: fonts.eight_pt
            highlighted: combo.highlightedIndex === index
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
