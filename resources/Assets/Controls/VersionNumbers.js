.pragma library

// Firmware versions are dotted numbers, compared number by number: 1.10.0 is newer than 1.9.0. A missing segment
// counts as 0 and each segment is read from its leading digits (as the program reads the units' version texts).
function compare(first, second) {
    var a = String(first).split(".")
    var b = String(second).split(".")
    var count = Math.max(a.length, b.length)
    for (var i = 0; i < count; ++i) {
        var x = parseInt(i < a.length ? a[i] : "0", 10)
        var y = parseInt(i < b.length ? b[i] : "0", 10)
        x = isNaN(x) ? 0 : x
        y = isNaN(y) ? 0 : y
        if (x !== y) {
            return x < y ? -1 : 1
        }
    }
    return 0
}

// Whether the text names a version at all. A module the program carries no image for is left with an empty
// available version, or the 0.0.0 a module starts with: there is nothing to update it to.
function isKnown(version) {
    return version !== undefined && version !== null && String(version) !== "" && compare(version, "0") !== 0
}
