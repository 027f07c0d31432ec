.pragma library

// Where the module views, their LED and the ventilation-switch row live, and the one way the variant views load
// them: a component that is not (yet) in the program gives null, without a warning, so a view can show its own
// simple stand-in instead of failing.
var modulesFolder = "qrc:/Assets/Plugins/KLV5200plus/Modules/"
var ventSwitchOptionsUrl = "qrc:/Assets/Plugins/KLV5200plus/Configurations/Controls/VentSwitchOptions.qml"

var cache = {}

function component(url) {
    if (cache[url] !== undefined) {
        return cache[url]
    }
    var created = Qt.createComponent(url)
    var result = created.status === 1 /* Component.Ready */ ? created : null
    cache[url] = result
    return result
}

function led() {
    return component(modulesFolder + "LED.qml")
}

function ventSwitchOptions() {
    return component(ventSwitchOptionsUrl)
}

// The module view of a type as the KLV5200 views show it; null for a type without one.
function moduleViewUrl(type) {
    switch (type) {
    case 22: case 2: return modulesFolder + "SensorModule.qml"
    case 1: case 4: case 8: case 11: return modulesFolder + "DriveModule.qml"
    case 3: return modulesFolder + "PowerModule.qml"
    case 5: return modulesFolder + "WeatherModule.qml"
    case 6: return modulesFolder + "RelayModule.qml"
    case 7: return modulesFolder + "KnxModule.qml"
    case 10: return modulesFolder + "KantrixModule.qml"
    default: return ""
    }
}

function moduleView(type) {
    var url = moduleViewUrl(type)
    return url === "" ? null : component(url)
}

// The short name of a module type on tiles and pages.
function shortName(type) {
    switch (type) {
    case 3: return "PM"
    case 22: return "CM+"
    case 2: return "SM"
    case 1: return "DM"
    case 4: return "DMX"
    case 12: return "ACDM"
    case 11: return "ACVM"
    case 8: return "IDM"
    case 7: return "IMK"
    case 6: return "RM6"
    case 5: return "WM"
    case 10: return "KXM"
    default: return ""
    }
}
