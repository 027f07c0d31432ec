.pragma library

// Short names of the module types as the tiles show them while a module has no name of its own.
var shortNames = {
    3: "PM",
    22: "CM+",
    2: "SM",
    1: "DM",
    4: "DMX",
    12: "ACDM",
    11: "ACVM",
    8: "IDM",
    7: "IMK",
    6: "RM6",
    5: "WM",
    10: "KXM"
}

function shortName(moduleType) {
    return shortNames.hasOwnProperty(moduleType) ? shortNames[moduleType] : ""
}

// The tile of a module type with its face: the file in this folder; "" for a type without a tile of its own.
function tileFile(moduleType) {
    switch (moduleType) {
    case 22:
    case 2:
        return "SensorModule.qml"
    case 1:
    case 4:
    case 8:
    case 11:
    case 12:
        return "DriveModule.qml"
    case 3:
        return "PowerModule.qml"
    case 5:
        return "WeatherModule.qml"
    case 6:
        return "RelayModule.qml"
    case 7:
        return "KnxModule.qml"
    case 10:
        return "KantrixModule.qml"
    default:
        return ""
    }
}

// The LEDs on the face of each module type, in the order they are shown.
function leds(moduleType) {
    switch (moduleType) {
    case 3:
        return ["op", "fail", "stat"]
    case 22:
    case 2:
    case 10:
        return ["op", "fail", "alarm"]
    case 1:
    case 4:
    case 12:
    case 11:
    case 8:
        return ["op", "fail", "alarm", "open", "closed"]
    case 7:
        return ["op", "fail", "prog"]
    case 5:
        return ["op", "fail", "wind", "rain"]
    default:
        return ["op", "fail"]
    }
}
