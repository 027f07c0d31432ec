import QtQuick 2.12
import QtQuick.Controls 2.12
import "../"

// Test buttons for a module's inputs: each sends the unit a short event of one input (sensors: [type, caption]).
// A virtual unit has no device to test.
FormSection {
    id: tests

    property var form: null
    property var sensors: []

    objectName: "sensorTests"
    title: qsTr("#TestInputs")
    visible: form !== null && !form.isVirtualUnit && sensors.length > 0

    Text {
        width: parent.width
        text: qsTr("#TestInputsHint")
        wrapMode: Text.WordWrap
        font.pixelSize: fonts.seven_pt
        color: globalColors.DARKGREY
    }
    Flow {
        width: parent.width
        spacing: margin.three
        Repeater {
            model: tests.sensors
            Button {
                objectName: "triggerSensor_" + modelData[0]
                text: modelData[1]
                font.pixelSize: fonts.eight_pt
                enabled: plugin !== null && tests.form !== null && tests.form.canWrite()
                onClicked: tests.form.triggerSensor(modelData[0])
            }
        }
    }
}
