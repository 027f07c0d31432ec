.pragma library

// The value of a ventilation-switch item from the row's mode and stop toggle: a self-sustaining switch with the
// stop toggle on is SELF_SUSTAIN_WITH_STOP (2).
function combine(mode, stop) {
    return mode === 1 && stop ? 2 : mode
}

// Shows a stored value in a VentSwitchOptions row.
function show(row, value) {
    var v = Number(value)
    row.mode.selectByValue(v)
    row.stop.checked = v === 2
}
