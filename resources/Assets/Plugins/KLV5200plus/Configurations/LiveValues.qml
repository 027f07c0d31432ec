import QtQuick 2.12
import "../../../Controls"

// The live values of a module, each starting as "-". Names the list does not know are added as they come, under
// their own name; values are shown as plain text.
TvFoldingBox {
    id: box

    property var keys: []

    function rowOf(key) {
        for (var i = 0; i < values.count; ++i) {
            if (values.get(i).key === key) {
                return i
            }
        }
        return -1
    }
    function update(key, value) {
        var row = rowOf(key)
        if (row < 0) {
            values.append({ "key": key, "caption": key, "value": String(value) })
        } else {
            values.setProperty(row, "value", String(value))
        }
    }
    function valueOf(key) {
        var row = rowOf(key)
        return row < 0 ? "" : values.get(row).value
    }
    function reset() {
        values.clear()
        for (var i = 0; i < keys.length; ++i) {
            values.append({ "key": keys[i][0], "caption": keys[i][1], "value": "-" })
        }
    }

    name: qsTr("#LiveData")
    isBoxOpen: true
    visible: values.count > 0
    onKeysChanged: reset()
    Component.onCompleted: reset()

    ListModel {
        id: values
    }

    Repeater {
        model: values
        TvLiveLabel {
            objectName: "live_" + model.key
            label: model.caption + ":"
            value: model.value
        }
    }
}
