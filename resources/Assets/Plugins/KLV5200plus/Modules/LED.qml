import QtQuick 2.12

// One front-panel LED of a module. state "on" or "off" lights it; a flashing code lights it for onMs, then keeps
// it dark, code times in a row (onMs dark between the flashes of a series), and after the series offMs dark
// before the series starts again.
Rectangle {
    id: led

    // Which LED of the module face: "op", "fail", "alarm", "open", "closed", "prog", "stat", "wind" or "rain".
    property string ledType: "op"
    property color onColor: {
        switch (ledType) {
        case "fail":
            return globalColors.BGU_ORANGE
        case "alarm":
            return globalColors.PRIMARY_SHEV_COLOR
        case "op":
        case "stat":
            return globalColors.PRIMARY_VENT_COLOR
        default:
            return globalColors.PRIMARY_NOTIFICATION_COLOR
        }
    }
    readonly property bool isLit: state === "on"
    readonly property bool isFlashing: flashTimer.running

    property int flashCount: 1
    property int flashOnMs: 500
    property int flashOffMs: 500
    property int flashStep: 0

    function startFlashingCode(code, onMs, offMs) {
        flashTimer.stop()
        flashCount = Math.max(1, code)
        flashOnMs = Math.max(1, onMs)
        flashOffMs = Math.max(1, offMs)
        flashStep = 0
        state = "on"
        flashTimer.interval = flashOnMs
        flashTimer.start()
    }
    function stopFlashingCode() {
        flashTimer.stop()
        flashStep = 0
    }

    width: sizes.ledWidth
    height: sizes.ledHeight
    radius: height / 2
    border.color: globalColors.DARKGREY
    border.width: Math.max(1, Math.round(margin.one / 4))
    state: "off"

    states: [
        State {
            name: "on"
            PropertyChanges { target: led; color: led.onColor }
        },
        State {
            name: "off"
            PropertyChanges { target: led; color: globalColors.LIGHTGREY }
        }
    ]

    // Steps through one series: even steps end a lit phase, odd steps a dark one; the last dark phase of a
    // series is the long pause.
    Timer {
        id: flashTimer
        objectName: "flashTimer"
        repeat: false
        onTriggered: {
            var lastStep = led.flashCount * 2 - 1
            if (led.flashStep % 2 === 0) {
                led.state = "off"
                interval = led.flashStep === lastStep - 1 ? led.flashOffMs : led.flashOnMs
            } else {
                led.state = "on"
                interval = led.flashOnMs
            }
            led.flashStep = led.flashStep >= lastStep ? 0 : led.flashStep + 1
            start()
        }
    }
}
