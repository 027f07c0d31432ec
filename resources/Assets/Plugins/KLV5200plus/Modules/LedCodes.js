.pragma library

// What a module reports for one LED ("on", "off", "bslow", "bfast" and, for the failure LED, "F0" to "F6") and how
// the LED shows it. Every new value first ends the flashing of the one before.
var errorCodes = {
    "F0": [1, 60, 2000],
    "F1": [1, 500, 2200],
    "F2": [5, 520, 3100],
    "F3": [3, 520, 3100],
    "F4": [4, 520, 3100],
    "F5": [1, 520, 3100],
    "F6": [2, 520, 3100]
}

function apply(led, value) {
    if (!led) {
        return false
    }
    led.stopFlashingCode()
    if (value === "on" || value === "off") {
        led.state = value
        return true
    }
    if (value === "bslow") {
        led.startFlashingCode(1, 500, 500)
        return true
    }
    if (value === "bfast") {
        led.startFlashingCode(1, 50, 50)
        return true
    }
    if (led.ledType === "fail" && errorCodes.hasOwnProperty(value)) {
        var code = errorCodes[value]
        led.startFlashingCode(code[0], code[1], code[2])
        return true
    }
    return false
}
