import QtQuick 2.12
import QtQuick.Controls 2.12

// Hour (0 to 23) and minute (0 to 59) of a time of day.
Row {
    id: time

    property alias hour: hourBox.value
    property alias minute: minuteBox.value

    signal timeModified(int hour, int minute)

    spacing: margin.two

    SpinBox {
        id: hourBox
        objectName: "hourBox"
        from: 0
        to: 23
        editable: true
        width: sizes.clickableSize * 2.4
        font.pixelSize: fonts.eight_pt
        textFromValue: function(value) { return (value < 10 ? "0" : "") + value }
        onValueModified: time.timeModified(hourBox.value, minuteBox.value)
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        font.pixelSize: fonts.ten_pt
    }
    SpinBox {
        id: minuteBox
        objectName: "minuteBox"
        from: 0
        to: 59
        editable: true
        width: sizes.clickableSize * 2.4
        font.pixelSize: fonts.eight_pt
        textFromValue: function(value) { return (value < 10 ? "0" : "") + value }
        onValueModified: time.timeModified(hourBox.value, minuteBox.value)
    }
}
