.pragma library

// The list of the names of the set bits of a mask, runs of three or more joined with " - ": walking from the lowest
// bit one step past the last name, a set bit that starts a run appends its name, the second set bit of a run
// appends " - ", a clear bit after a run of two or more appends the run's last name, and after any run ", "
// follows; the last two characters are cut at the end.
function maskText(mask, names) {
    var text = ""
    var run = 0
    for (var bit = 0; bit <= names.length; ++bit) {
        var isSet = bit < names.length && (mask & (1 << bit)) !== 0
        if (isSet) {
            run += 1
            if (run === 1) {
                text += names[bit]
            } else if (run === 2) {
                text += " - "
            }
        } else if (run > 0) {
            if (run >= 2) {
                text += names[bit - 1]
            }
            text += ", "
            run = 0
        }
    }
    return text.substring(0, Math.max(0, text.length - 2))
}

function twoDigits(value) {
    return (value < 10 ? "0" : "") + value
}

// The description of a rule: its days, then " | " and the time of day.
function description(days, dayNames, hour, minute, oclock) {
    return maskText(days, dayNames) + " | " + twoDigits(hour) + ":" + twoDigits(minute) + " " + oclock
}
