import QtQuick 2.12
import "LedCodes.js" as LedCodes
import "ModuleTypes.js" as ModuleTypes

// The front panel of a module: its LEDs by type, all dark at first. LED packets of the live data ("op", "fail",
// ...) light or flash them.
Column {
    id: panel

    property int moduleType: 0
    readonly property var ledTypes: ModuleTypes.leds(moduleType)

    // The LED of that kind on this face; null when the type has none.
    function led(ledType) {
        for (var i = 0; i < ledRepeater.count; ++i) {
            var item = ledRepeater.itemAt(i)
            if (item && item.ledType === ledType) {
                return item
            }
        }
        return null
    }
    // A live-data packet: name, value pairs, then CAN id and module id.
    function showLivePacket(packet) {
        for (var i = 0; i + 3 < packet.length; i += 2) {
            LedCodes.apply(led(String(packet[i])), String(packet[i + 1]))
        }
    }

    spacing: margin.led
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    Repeater {
        id: ledRepeater
        model: panel.ledTypes
        LED {
            objectName: "led_" + modelData
            ledType: modelData
        }
    }
}
