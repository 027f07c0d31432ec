import QtQuick 2.12

// The general information of a power module (PM): its live values turned into the texts of the power supply,
// the battery, the fuses and the temperature.
GeneralInfo {
    id: powerPage

    inputsModel: [
        { "label": qsTr("#BatteryPM"), "key": "battery" },
        { "label": qsTr("#PowerSupplyPM"), "key": "powerSupply" },
        { "label": qsTr("#VoltageBattery"), "key": "voltageBattery" },
        { "label": qsTr("#VoltagePowerSupply"), "key": "voltagePowerSupply" },
        { "label": qsTr("#PowerBattery"), "key": "powerBattery" },
        { "label": qsTr("#BatteryCharge"), "key": "charge" },
        { "label": qsTr("#BatteryShortCircuit"), "key": "shortCircuit" },
        { "label": qsTr("#Fuses"), "key": "fuses" },
        { "label": qsTr("#Temperature"), "key": "temperature" }
    ]

    function setStatus(text, shortCircuit) {
        setValue("battery", text)
        setValue("charge", text)
        setValue("powerSupply", text)
        setValue("shortCircuit", shortCircuit)
    }

    function updateContent(type, status, modId, modType, canId) {
        if (!isOwnData(modId, modType, canId)) {
            return
        }
        if (isItemKey(type)) {
            updateData(Number(type), status)
            return
        }
        var value = status === undefined || status === null ? "" : String(status)
        switch (String(type)) {
        case "voltage":
            setValue("voltageBattery", value)
            break
        case "voltageOut":
            setValue("voltagePowerSupply", value)
            break
        case "current":
            setValue("powerBattery", value)
            break
        case "status":
            if (value === "ok" || value === "OK") {
                setStatus(qsTr("#Ok"), qsTr("#No"))
            } else if (value === "shortC") {
                setStatus(qsTr("#ShortCircuit"), qsTr("#Yes"))
            } else if (value === "deepDisc") {
                setStatus(qsTr("#DeepDisc"), qsTr("#No"))
            } else if (value === "missing") {
                setStatus(qsTr("#Missing"), qsTr("#No"))
            } else if (value === "loadManDefect") {
                setStatus(qsTr("#LoadManDefect"), qsTr("#No"))
            } else if (value === "error") {
                setValue("powerSupply", qsTr("#Error"))
            }
            break
        case "temperature":
            // The unit sends the value with a three-character unit of its own.
            setValue("temperature", value === "missing" ? qsTr("#MissingOrDefect")
                                                        : value.substring(0, Math.max(0, value.length - 3)) + " °C")
            break
        case "fuses":
            var fuses = { "ok": qsTr("#Ok"), "F1 missing": qsTr("#F1 missing"), "F2 missing": qsTr("#F2 missing"),
                          "F1+F2 missing": qsTr("#F1+F2 missing") }
            if (fuses[value] !== undefined) {
                setValue("fuses", fuses[value])
            }
            break
        }
    }
}
