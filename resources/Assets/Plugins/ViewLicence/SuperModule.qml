import QtQuick 2.12
import QtQuick.Controls 2.12
import PropertySpy 1.0
import TvController 1.0
import StandardModuleModel 1.0
import "qrc:/Assets/Plugins/KLV5200plus/Modules"
import "qrc:/Assets/Plugins/KLV5200plus/Modules/LedCodes.js" as LedCodes
import "qrc:/Assets/Plugins/KLV5200plus/Modules/ModuleTypes.js" as ModuleTypes

// One module tile of the view variant: its picture, its name and the LEDs of its front panel, kept up to date by
// the module's controller through the property channel. A click opens the module's general information.
Item {
    id: tile

    property int moduleType: 0
    property int moduleId: 0
    property int uiId: 0
    property int canId: 0
    // The name the module's controller sent; empty: the type's short name.
    property string moduleName: ""
    readonly property string shortName: ModuleTypes.shortName(moduleType)
    readonly property string label: moduleName !== "" ? moduleName : shortName
    property var mUpdateData
    property var mValueChanged
    property PropertySpy propertySpy: PropertySpy {}
    // LED key -> the description of its last state that has one (description, a line break, the type's hint).
    property var ledDescriptions: ({})
    readonly property string toolTipText: toolTipOf(ledDescriptions)

    readonly property bool isPowerModule: moduleType === ModuleModelType.PM
    readonly property bool isSensorModule: moduleType === ModuleModelType.CM || moduleType === ModuleModelType.SM
    readonly property bool isDriveModule: moduleType === ModuleModelType.DM || moduleType === ModuleModelType.DMX
                                          || moduleType === ModuleModelType.ACDM
                                          || moduleType === ModuleModelType.ACVM
                                          || moduleType === ModuleModelType.IDM
    readonly property bool isWide: isPowerModule || moduleType === ModuleModelType.DMX

    signal loadInfos(int canId, int moduleId, int moduleType, string name, var tile)
    signal updateInfos(var type, var status, int moduleId, int moduleType, int canId)

    // The general-information page writes configuration items through the tile's channel.
    function valueChanged(item, value) {
        mValueChanged = [item, value]
    }

    // The LED of that key on this module type's face; null when the type has none.
    function ledOf(key) {
        for (var i = 0; i < ledRepeater.count; ++i) {
            var led = ledRepeater.itemAt(i)
            if (led && led.ledType === key) {
                return led
            }
        }
        return null
    }

    // The description of an LED state for the tool tip, or "" when this state leaves the description as it was.
    function descriptionOf(key, value) {
        var type = moduleType
        var dm = isDriveModule
        var cmsm = isSensorModule
        var pm = isPowerModule
        var description = ""
        var hint = ""
        if (key === "op" && pm) {
            if (value === "off") {
                description = qsTr("#BatteryOffDescription")
                hint = qsTr("#HINT_BATTERY_OFF")
            } else if (value === "bslow") {
                description = qsTr("#bslowBatteryDescription")
            } else if (value === "bfast") {
                description = qsTr("#bfastBatteryDescription")
            }
        } else if (key === "fail") {
            var codes = ["F0", "F1", "F2", "F3", "F4", "F5", "F6"]
            var code = codes.indexOf(value)
            if (value === "on") {
                description = qsTr("#FailureOnDescription")
                hint = pm ? qsTr("#HINT_PM_FAILURE_ON") : cmsm ? qsTr("#HINT_CMSM_FAILURE_ON")
                     : dm ? qsTr("#HINT_IACDMX_FAILURE_ON") : type === ModuleModelType.RM6 ? qsTr("#HINT_RM6_FAILURE_ON")
                     : type === ModuleModelType.WM ? qsTr("#HINT_WM_FAILURE_ON")
                     : type === ModuleModelType.IMK ? qsTr("#HINT_IMK_FAILURE_ON") : ""
            } else if (value === "bslow") {
                description = qsTr("#bslowDescriptionFailure")
                hint = pm ? qsTr("#HINT_BSLOW_PM_FAILURE") : cmsm ? qsTr("#HINT_BSLOW_CMSM_FAILURE") : ""
            } else if (value === "bfast") {
                description = qsTr("#bfastDescriptionFailure")
                hint = pm ? qsTr("#HINT_BFAST_PM_FAILURE") : cmsm ? qsTr("#HINT_BFAST_CMSM_FAILURE") : ""
            } else if (code >= 0) {
                description = [qsTr("#F0Description"), qsTr("#F1Description"), qsTr("#F2Description"),
                               qsTr("#F3Description"), qsTr("#F4Description"), qsTr("#F5Description"),
                               qsTr("#F6Description")][code]
                hint = !cmsm ? "" : [qsTr("#HINT_ERROR_CODE_F0"), qsTr("#HINT_ERROR_CODE_F1"),
                                     qsTr("#HINT_ERROR_CODE_F2"), qsTr("#HINT_ERROR_CODE_F3"),
                                     qsTr("#HINT_ERROR_CODE_F4"), qsTr("#HINT_ERROR_CODE_F5"),
                                     qsTr("#HINT_ERROR_CODE_F6")][code]
            }
        } else if (key === "alarm") {
            if (value === "on") {
                description = qsTr("#AlarmOnDescription")
                hint = cmsm ? qsTr("#HINT_CMSM_ALARM_ON") : dm ? qsTr("#HINT_IACDMX_ALARM_ON") : ""
            } else if (value === "bslow") {
                description = qsTr("#bslowDescriptionAlarm")
                hint = cmsm ? qsTr("#HINT_BSLOW_CMSM_ALARM") : ""
            } else if (value === "bfast") {
                description = qsTr("#bfastDescriptionAlarm")
                hint = cmsm ? qsTr("#HINT_BFAST_CMSM_ALARM") : ""
            }
        } else if (key === "open" && value === "bfast") {
            description = qsTr("#bfastOpenDescription")
            hint = dm ? qsTr("#HINT_IACDMX_CMSM_OPEN") : ""
        } else if (key === "closed" && value === "bfast") {
            description = qsTr("#bfastCloseDescription")
            hint = dm ? qsTr("#HINT_IACDMX_CMSM_CLOSE") : ""
        } else if (key === "prog" && value === "on") {
            description = qsTr("#ProgOnDescription")
            hint = type === ModuleModelType.IMK ? qsTr("#HINT_IMK_PROG_ON") : ""
        } else if (key === "stat") {
            if (value === "off") {
                description = qsTr("#PowerSupplyOffDescription")
                hint = pm ? qsTr("#HINT_POWER_SUPPLY_OFF") : ""
            } else if (value === "bslow") {
                description = qsTr("#bslowPowerSupplyDescription")
            } else if (value === "bfast") {
                description = qsTr("#bfastPowerSupplyDescription")
                hint = pm ? qsTr("#HINT_BFAST_POWER_SUPPLY") : ""
            }
        }
        if (description === "") {
            return ""
        }
        return hint === "" ? description : description + "\n" + hint
    }

    // The LEDs whose descriptions the tool tip shows, in its order.
    function toolTipKeys() {
        if (isPowerModule) {
            return ["stat", "op", "fail"]
        }
        if (isDriveModule) {
            return ["fail", "alarm", "open", "closed"]
        }
        if (moduleType === ModuleModelType.RM6 || moduleType === ModuleModelType.WM) {
            return ["fail"]
        }
        if (moduleType === ModuleModelType.IMK) {
            return ["fail", "prog"]
        }
        return ["fail", "alarm"]
    }

    function toolTipOf(descriptions) {
        var parts = []
        var keys = toolTipKeys()
        for (var i = 0; i < keys.length; ++i) {
            var text = descriptions[keys[i]]
            if (text !== undefined && text !== "") {
                parts.push(text)
            }
        }
        return parts.join("\n\n")
    }

    function updateLed(key, value) {
        LedCodes.apply(ledOf(key), String(value))
        var description = descriptionOf(key, String(value))
        if (description !== "") {
            var descriptions = ledDescriptions
            descriptions[key] = description
            ledDescriptions = descriptions
            ledDescriptionsChanged()
        }
    }

    // A packet of the controller: [key, value, key, value, ..., canId, moduleId].
    function handleUpdate(packet) {
        if (!packet || packet.length < 4 || packet.length % 2 !== 0) {
            return
        }
        if (Number(packet[packet.length - 2]) !== canId || Number(packet[packet.length - 1]) !== moduleId) {
            return
        }
        var pairs = packet.length - 2
        if (typeof packet[0] !== "number") {
            for (var i = 0; i < pairs; i += 2) {
                updateLed(String(packet[i]), packet[i + 1])
            }
        } else if (packet[0] === ModuleModelType.NAME) {
            moduleName = packet[1] === undefined || packet[1] === null ? "" : String(packet[1])
            return
        }
        // Every value reaches the general-information page, which keeps those of its own labels.
        for (var j = 0; j < pairs; j += 2) {
            updateInfos(packet[j], packet[j + 1], moduleId, moduleType, canId)
        }
    }

    function open() {
        loadInfos(canId, moduleId, moduleType, label, tile)
        mValueChanged = [ModuleModelType.LOAD_DATA, ""]
    }

    onMUpdateDataChanged: handleUpdate(mUpdateData)

    implicitWidth: (isWide ? sizes.verticalPMNormalWidth : sizes.verticalModuleNormalWidth) * 1.4
    implicitHeight: sizes.verticalModuleNormalHeight

    Component.onCompleted: {
        if (uiId !== 0) {
            propertySpy.spy(tile, uiId, Controller.ModuleModelType)
        }
    }
    Component.onDestruction: {
        if (uiId !== 0 && propertySpy) {
            propertySpy.stopSpy(tile, uiId, Controller.ModuleModelType)
        }
    }

    // The picture of the module family: the wide housing of power and extended drive modules, the control module's
    // front for control and sensor modules, the narrow housing of every other module.
    readonly property url picture: isWide ? "qrc:/Images/images/modules/wide.png"
                                          : isSensorModule ? "qrc:/Images/images/modules/control_module.png"
                                                           : "qrc:/Images/images/modules/default.png"

    Image {
        id: body
        objectName: "tilePicture"
        anchors.fill: parent
        source: tile.picture
        fillMode: Image.Stretch
        smooth: true
        mipmap: true

        Text {
            id: nameText
            objectName: "tileLabel"
            // Below the picture's upper terminal row, on the light front.
            anchors.top: parent.top
            anchors.topMargin: parent.height * 0.15
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.84
            text: tile.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: fonts.seven_pt
            font.bold: true
            color: globalColors.TITLE_COLOR
        }

        Column {
            anchors.top: nameText.bottom
            anchors.topMargin: margin.three
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: margin.two

            Repeater {
                id: ledRepeater
                model: ModuleTypes.leds(tile.moduleType)
                LED {
                    objectName: "led_" + modelData
                    ledType: modelData
                }
            }
        }
    }

    // The hover frame.
    Rectangle {
        anchors.fill: parent
        radius: radii.ten
        color: "transparent"
        visible: mouse.containsMouse
        border.color: globalColors.PRIMARY
        border.width: Math.max(1, Math.round(margin.one / 2))
    }

    MouseArea {
        id: mouse
        objectName: "tileArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.open()
        ToolTip.visible: containsMouse && tile.toolTipText !== ""
        ToolTip.delay: 1000
        ToolTip.text: tile.toolTipText
    }
}
