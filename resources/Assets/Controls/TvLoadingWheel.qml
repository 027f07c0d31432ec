import QtQuick 2.12

// A turning wheel while something runs: it turns by 20 degrees on every tick of the theme's full animation time.
Item {
    id: wheel

    property bool running: false
    property color color: globalColors.PRIMARY

    implicitWidth: sizes.clickableSize * 0.8
    implicitHeight: implicitWidth

    Item {
        id: spokes
        anchors.fill: parent

        Repeater {
            model: 8
            Rectangle {
                readonly property real angle: index * Math.PI / 4
                width: wheel.width / 5
                height: width
                radius: width / 2
                x: wheel.width / 2 - width / 2 + Math.cos(angle) * (wheel.width / 2 - width / 2)
                y: wheel.height / 2 - height / 2 + Math.sin(angle) * (wheel.height / 2 - height / 2)
                color: wheel.color
                opacity: 0.25 + index * 0.1
            }
        }
    }

    Timer {
        interval: sizes.full
        repeat: true
        running: wheel.running && wheel.visible
        onTriggered: spokes.rotation = (spokes.rotation + 20) % 360
    }
}
