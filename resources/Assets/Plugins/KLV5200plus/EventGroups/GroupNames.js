.pragma library

// The name a group gets when the language changes: only a name that is exactly a default name (in any language)
// followed by a space and a number is renamed; every other name is the user's and stays.
function renamed(name, defaultNames, newDefaultName) {
    var text = String(name)
    var space = text.lastIndexOf(" ")
    if (space <= 0) {
        return text
    }
    var number = text.substring(space + 1)
    if (!/^[0-9]+$/.test(number)) {
        return text
    }
    var stem = text.substring(0, space)
    for (var i = 0; i < defaultNames.length; ++i) {
        if (stem === defaultNames[i]) {
            return newDefaultName + " " + number
        }
    }
    return text
}

// The CAN ids of a row role: the list model keeps them as elements { "canId": n } of a nested model.
function toArray(value) {
    var result = []
    if (value === undefined || value === null) {
        return result
    }
    var isModel = value.count !== undefined && typeof value.get === "function"
    var length = isModel ? value.count : (value.length !== undefined ? value.length : 0)
    for (var i = 0; i < length; ++i) {
        var entry = isModel ? value.get(i) : value[i]
        if (typeof entry === "object" && entry !== null) {
            if (entry.canId !== undefined) {
                result.push(entry.canId)
            }
        } else if (entry !== undefined) {
            result.push(entry)
        }
    }
    return result
}
