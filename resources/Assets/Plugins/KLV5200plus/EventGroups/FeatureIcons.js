.pragma library

// The icons of a group row's header, left to right; an entry is { "source": url } or { "text": text }.
var base = "qrc:/Images/icons/group/feature/"

function delays(icons, openDelay, closeDelay, seconds) {
    if (openDelay > 0 || closeDelay > 0) {
        icons.push({ "source": base + "delay.png" })
    }
    if (openDelay > 0) {
        icons.push({ "source": base + "up.png" })
        icons.push({ "text": openDelay + " " + seconds })
    }
    if (closeDelay > 0) {
        icons.push({ "source": base + "down.png" })
        icons.push({ "text": closeDelay + " " + seconds })
    }
    return icons
}

function shev(activate, reset, inverted, closeWindows, openDelay, closeDelay, seconds) {
    var icons = []
    if (activate) {
        icons.push({ "source": base + (inverted ? "close_red.png" : "open.png") })
    }
    if (reset) {
        icons.push({ "source": base + (closeWindows ? "close.png" : "reset.png") })
    }
    return delays(icons, openDelay, closeDelay, seconds)
}

function vent(canOpen, canClose, openDelay, closeDelay, seconds) {
    var icons = []
    if (canOpen) {
        icons.push({ "source": base + "open.png" })
    }
    if (canClose) {
        icons.push({ "source": base + "close.png" })
    }
    return delays(icons, openDelay, closeDelay, seconds)
}

function weather(inverted) {
    return [{ "source": base + (inverted ? "open.png" : "close.png") }]
}

function notification(delay, seconds) {
    if (delay <= 0) {
        return []
    }
    return [{ "source": base + "delay.png" }, { "source": base + "up.png" }, { "text": delay + " " + seconds }]
}

function knx() {
    return [{ "source": base + "open.png" }, { "source": base + "close.png" }]
}
