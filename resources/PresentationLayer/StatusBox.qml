import QtQuick 2.12
import QtQuick.Controls 2.12

// The status messages at the bottom of the window. It slides in when a message arrives and out 5000 ms after the
// last one while in automatic mode; its button toggles it by hand and leaves automatic mode.
Item {
    id: statusBox

    property bool isShown: false
    property bool automaticMode: true
    // The commissioning tool can switch the box off.
    property bool isSwitchedOn: true
    property alias lines: lineModel
    readonly property real boxHeight: sizes.clickableSize * 3.5
    // How far the shown panel reaches up from the window's bottom edge, also while it slides: the start page keeps
    // that much more room to scroll, so that its last lines can be brought out from under the panel.
    readonly property real coveredHeight: Math.max(0, height - panel.y)

    function addMessage(message) {
        var text = String(message)
        if (text.charAt(0) === "@") {
            if (lineModel.count > 0) {
                var last = lineModel.get(lineModel.count - 1).line
                lineModel.setProperty(lineModel.count - 1, "line", last + text.substring(1))
            } else {
                lineModel.append({ "line": text.substring(1) })
            }
        } else {
            // Dates are written the way the UI language writes them.
            var stamp = typeof translator !== "undefined" && translator ? translator.timeStamp()
                                                                          : new Date().toLocaleString(Qt.locale(), Locale.ShortFormat)
            lineModel.append({ "line": stamp + " " + text })
        }
        // The list is made with the first message: the start page has none.
        listLoader.active = true
        listLoader.item.positionViewAtEnd()
        if (!isSwitchedOn) {
            return
        }
        if (automaticMode) {
            isShown = true
            hideTimer.restart()
        }
    }

    height: boxHeight + toggle.height
    clip: false

    Timer {
        id: hideTimer
        interval: 5000
        onTriggered: {
            if (statusBox.automaticMode) {
                statusBox.isShown = false
            }
        }
    }

    Rectangle {
        id: toggle
        objectName: "statusBoxButton"
        anchors.right: parent.right
        anchors.rightMargin: margin.ten
        y: panel.y - height
        width: sizes.clickableSize * 1.5
        height: sizes.clickableSize * 0.6
        radius: radii.ten
        color: globalColors.SIDEBAR_COLOR

        Image {
            anchors.centerIn: parent
            height: parent.height
            width: height
            source: statusBox.isShown ? "qrc:/Images/icons/statusbox/down.png" : "qrc:/Images/icons/statusbox/up.png"
            sourceSize.width: 64
            sourceSize.height: 64
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                statusBox.automaticMode = false
                statusBox.isShown = !statusBox.isShown
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "statusBoxPanel"
        width: parent.width
        height: statusBox.boxHeight
        y: statusBox.isShown ? toggle.height : statusBox.height
        color: globalColors.SIDEBAR_COLOR
        opacity: 0.95

        Behavior on y {
            NumberAnimation { duration: sizes.slow; easing.type: Easing.InOutQuad }
        }

        ListModel { id: lineModel }

        Loader {
            id: listLoader
            anchors.fill: parent
            anchors.margins: margin.five
            active: false
            sourceComponent: ListView {
                id: list
                objectName: "statusBoxList"
                clip: true
                model: lineModel
                delegate: Text {
                    width: list.width
                    text: line
                    textFormat: Text.PlainText
                    font.pixelSize: fonts.seven_pt
                    color: globalColors.BUTTON_TEXT_COLOR
                    wrapMode: Text.WordWrap
                }
                ScrollBar.vertical: ScrollBar {}
            }
        }
    }
}
