import QtQuick 2.12
import PropertySpy 1.0
import TvController 1.0
import StandardModuleModel 1.0
import "ModuleTypes.js" as ModuleTypes

// The tile of one module. It spies its module's controller: the name it shows (the type's short name while the
// module has none), the firmware versions it hands to the plug-in, and every other packet it passes on to whoever
// shows the module's configuration. Packets of another unit or module are not its own and are dropped.
Rectangle {
    id: tile

    property int affiliatedUiId: 0
    property int affiliatedModuleId: 0
    property int affiliatedModuleType: 0
    property int controlUnitCanId: 0
    property bool isChecked: false
    property var mUpdateData
    property var mValueChanged
    property PropertySpy propertySpy: PropertySpy {}

    property string moduleName: ""
    readonly property string label: moduleName !== "" ? moduleName : ModuleTypes.shortName(affiliatedModuleType)
    default property alias content: face.data

    signal configurationValueChangedInBackend(var updateData)
    signal clicked()

    function loadData() {
        mValueChanged = [ModuleModelType.LOAD_DATA, ""]
    }
    // Edits of the module's forms leave through the tile's channel.
    function valueChanged(item, value) {
        mValueChanged = [item, value]
    }
    function isOwnPacket(packet) {
        return packet !== undefined && packet !== null && packet.length >= 4
                && Number(packet[packet.length - 2]) === controlUnitCanId
                && Number(packet[packet.length - 1]) === affiliatedModuleId
    }

    implicitWidth: sizes.verticalModuleNormalWidth * 2
    implicitHeight: sizes.verticalModuleNormalHeight
    radius: radii.ten
    color: globalColors.CONTENT_BACKGROUND_COLOR
    border.color: isChecked ? globalColors.PRIMARY : globalColors.SECONDARY
    border.width: isChecked ? margin.one : Math.max(1, Math.round(margin.one / 4))

    onMUpdateDataChanged: {
        var packet = mUpdateData
        if (!isOwnPacket(packet)) {
            return
        }
        if (typeof packet[0] === "number") {
            switch (packet[0]) {
            case ModuleModelType.NAME:
                moduleName = packet[1] === undefined || packet[1] === null ? "" : String(packet[1])
                return
            case ModuleModelType.FIRMWARE_VERSION:
            case ModuleModelType.AVAILABLE_FIRMWARE_VERSION:
                if (plugin) {
                    plugin.updateFirmware(controlUnitCanId, affiliatedModuleId)
                }
                return
            }
        }
        configurationValueChangedInBackend(packet)
    }

    Component.onCompleted: propertySpy.spy(tile, affiliatedUiId, Controller.ModuleModelType)
    Component.onDestruction: {
        if (propertySpy) {
            propertySpy.stopSpy(tile, affiliatedUiId, Controller.ModuleModelType)
        }
    }

    Text {
        id: nameText
        objectName: "moduleName"
        anchors.top: parent.top
        anchors.topMargin: margin.three
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - margin.four
        horizontalAlignment: Text.AlignHCenter
        text: tile.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: fonts.seven_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }

    Item {
        id: face
        anchors.top: nameText.bottom
        anchors.topMargin: margin.three
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    MouseArea {
        objectName: "moduleTileArea"
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
