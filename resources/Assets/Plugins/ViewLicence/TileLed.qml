import QtQuick 2.12
import "qrc:/Assets/Controls/ModuleComponents.js" as ModuleComponents

// One front-panel LED of a module tile. It takes the unit's LED values ("on", "off", "bslow", "bfast" and the
// failure codes "F0" to "F6") and plays them as the unit's LED does; the module views' LED draws it where the
// program has one, a plain lamp otherwise.
Item {
    id: led

    property string ledKey: ""
    // Whether the module type has this LED (kept apart from visible, which also follows the tile's window).
    property bool shown: true
    property color litColor: globalColors.PRIMARY
    // What the LED shows right now, and how it is flashing: on and off times, flashes per series (0: no series)
    // and the pause after a series.
    property bool lit: false
    readonly property bool flashing: timer.running
    property int onMs: 0
    property int offMs: 0
    property int seriesCount: 0
    property int seriesPauseMs: 0
    property int flashesLeft: 0

    function stop() {
        timer.stop()
        flashesLeft = 0
    }

    function flash(on, off, count, pause) {
        onMs = on
        offMs = off
        seriesCount = count
        seriesPauseMs = pause
        flashesLeft = count
        lit = true
        timer.interval = on
        timer.start()
    }

    // False for a value this LED does not know; it then stays as it was.
    function setValue(value) {
        var codes = { "F2": 5, "F3": 3, "F4": 4, "F5": 1, "F6": 2 }
        switch (value) {
        case "on":
            stop()
            lit = true
            return true
        case "off":
            stop()
            lit = false
            return true
        case "bslow":
            stop()
            flash(500, 500, 0, 0)
            return true
        case "bfast":
            stop()
            flash(50, 50, 0, 0)
            return true
        }
        if (ledKey !== "fail") {
            return false
        }
        if (value === "F0") {
            stop()
            flash(60, 2000, 0, 0)
            return true
        }
        if (value === "F1") {
            stop()
            flash(500, 2200, 0, 0)
            return true
        }
        if (codes[value] !== undefined) {
            stop()
            flash(520, 520, codes[value], 3100)
            return true
        }
        return false
    }

    function step() {
        if (lit) {
            lit = false
            if (seriesCount > 0) {
                flashesLeft -= 1
                if (flashesLeft <= 0) {
                    flashesLeft = seriesCount
                    timer.interval = seriesPauseMs
                } else {
                    timer.interval = offMs
                }
            } else {
                timer.interval = offMs
            }
        } else {
            lit = true
            timer.interval = onMs
        }
        timer.start()
    }

    visible: shown
    implicitWidth: sizes.ledWidth
    implicitHeight: sizes.ledHeight

    Timer {
        id: timer
        repeat: false
        onTriggered: led.step()
    }

    Loader {
        id: moduleLed
        anchors.fill: parent
        sourceComponent: ModuleComponents.led()
        onLoaded: {
            if ("ledType" in item) {
                item.ledType = Qt.binding(function() { return led.ledKey })
            }
            item.state = Qt.binding(function() { return led.lit ? "on" : "off" })
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: moduleLed.status !== Loader.Ready
        radius: height / 2
        color: led.lit ? led.litColor : globalColors.LIGHTGREY
        border.color: globalColors.DARKGREY
        border.width: 1
    }
}
