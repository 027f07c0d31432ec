import QtQuick 2.12
import "qrc:/Assets/Controls"

// A step of the commissioning tool: its text with a turning wheel while it runs, and a mark when it is done or
// failed.
Item {
    id: spinning

    property string processingText: ""
    property string finishedText: ""
    // Where the wheel and the mark sit beside the text: "right" (default), "left", "top" or "bottom".
    property string spinningWheelLocation: "right"
    property bool isSpinning: false
    property bool isFinished: false
    property bool isFailed: false
    readonly property string text: isFinished || isFailed ? finishedText : processingText
    readonly property bool horizontal: spinningWheelLocation === "right" || spinningWheelLocation === "left"

    function startStopSpinningWheel(start) {
        isSpinning = start
    }
    function finished(done) {
        isFailed = false
        isFinished = done
        isSpinning = !done
    }
    function failed() {
        isSpinning = false
        isFinished = false
        isFailed = true
    }
    function reset() {
        isSpinning = false
        isFinished = false
        isFailed = false
    }

    implicitWidth: horizontal ? label.implicitWidth + margin.five + mark.width : Math.max(label.implicitWidth, mark.width)
    implicitHeight: horizontal ? Math.max(label.implicitHeight, mark.height) : label.implicitHeight + margin.five + mark.height

    Text {
        id: label
        objectName: "spinningText"
        x: spinning.spinningWheelLocation === "left" ? mark.width + margin.five
           : spinning.horizontal ? 0 : (spinning.width - width) / 2
        y: spinning.spinningWheelLocation === "top" ? mark.height + margin.five
           : spinning.horizontal ? (spinning.height - height) / 2 : 0
        text: spinning.text
        textFormat: Text.PlainText
        font.pixelSize: fonts.ten_pt
        color: spinning.isFailed ? globalColors.PRIMARY_SHEV_COLOR : globalColors.TITLE_COLOR
    }

    Item {
        id: mark
        width: sizes.clickableSize * 0.8
        height: width
        x: spinning.spinningWheelLocation === "right" ? label.width + margin.five
           : spinning.horizontal ? 0 : (spinning.width - width) / 2
        y: spinning.spinningWheelLocation === "bottom" ? label.height + margin.five
           : spinning.horizontal ? (spinning.height - height) / 2 : 0

        TvLoadingWheel {
            anchors.fill: parent
            running: spinning.isSpinning
            visible: spinning.isSpinning
        }
        Rectangle {
            objectName: "endMark"
            anchors.fill: parent
            radius: width / 2
            visible: spinning.isFinished || spinning.isFailed
            color: spinning.isFailed ? globalColors.PRIMARY_SHEV_COLOR : globalColors.PRIMARY_VENT_COLOR
            Text {
                anchors.centerIn: parent
                text: spinning.isFailed ? "\u2715" : "\u2713"
                font.pixelSize: fonts.ten_pt
                font.bold: true
                color: globalColors.BUTTON_TEXT_COLOR
            }
        }
    }
}
