.pragma library
.import "../../Controls/UnitDates.js" as UnitDates

// Full module names of the configuration page's header, by module type.
var fullNames = {
    3: "Power Module", 22: "Control Module", 2: "Sensor Module", 1: "Drive Module", 4: "Drive Module Extended",
    12: "Alternating Current Drive Module", 11: "Alternating Current Ventilation Module",
    8: "Intelligent Drive Module", 7: "KNX-Module", 6: "Relay Module", 5: "Weather Module", 10: "Kantrix Module"
}

function fullName(type) {
    var name = fullNames[type]
    return name === undefined ? "" : name
}

// "0.0.0" is what a module without a version reports; the page shows the first released version for it.
function versionText(version) {
    var text = String(version)
    return "Version " + (text === "0.0.0" ? "5.12.6" : text)
}

// " - " and the firmware date in the date form of the UI language (the settings code "language"); an unreadable
// date gives the first release date.
function dateText(value, language) {
    var text = UnitDates.text(value, language)
    return " - " + (text !== "" ? text : UnitDates.text("1991-10-01", language))
}

// The tabs of a module type: the data-point tab of bus detectors on control modules, of KNX data points on KNX
// and Kantrix modules.
function dataPointKind(type) {
    if (type === 22) {
        return "bus"
    }
    if (type === 7 || type === 10) {
        return "knx"
    }
    return ""
}
