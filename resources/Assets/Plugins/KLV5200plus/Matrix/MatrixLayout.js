.pragma library

// The width one half of the matrix header takes of the total width: its content width when that fits into half of
// the total or both contents fit together; all but the other's content when the other is narrower than half and this
// one wider; half the total otherwise.
function halfWidth(total, mine, other) {
    if (mine <= total / 2 || mine + other <= total) {
        return mine
    }
    if (other < total / 2 && mine > total / 2) {
        return total - other
    }
    return total / 2
}

// [sensor half, actuator half]
function split(total, sensors, actuators) {
    return [halfWidth(total, sensors, actuators), halfWidth(total, actuators, sensors)]
}
