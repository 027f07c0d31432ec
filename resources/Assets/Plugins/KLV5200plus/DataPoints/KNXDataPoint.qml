import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Controls"

// A KNX data point: its uses in SHEV, weather, vent and notification groups, the vent switch behaviour and its
// input and output group addresses.
DataPointBox {
    id: knxPoint

    property bool addToShev: false
    property bool addToWeather: false
    property bool addToVent: false
    property bool addToNotification: false
    property int ventSwitchMode: 11
    property var inputModel: null
    property var outputModel: null
    readonly property bool showsInputs: addToWeather || addToVent || addToNotification
    readonly property bool showsOutputs: addToShev || showsInputs

    // Every change writes the description, the four uses and the vent switch behaviour.
    function writeBack() {
        if (rowModel) {
            rowModel.point_description = description
            rowModel.add_to_shev = addToShev
            rowModel.add_to_weather = addToWeather
            rowModel.add_to_vent = addToVent
            rowModel.add_to_notification = addToNotification
            rowModel.vent_switch_mode = ventSwitchMode
        }
    }
    // A use switched off may hide an address list; a hidden list keeps no addresses.
    function setUse(use, on) {
        knxPoint[use] = on
        if (!showsInputs && inputModel) {
            inputModel.clear()
        }
        if (!showsOutputs && outputModel) {
            outputModel.clear()
        }
        edited()
        refreshPreview()
    }
    function refreshPreview() {
        shortDescription = qsTr("#I") + ": " + (inputModel ? inputModel.getAddressPreview() : "") + "\n"
            + qsTr("#O") + ": " + (outputModel ? outputModel.getAddressPreview() : "")
    }

    objectName: "knxDataPoint"
    // The closed box shows the input and the output addresses on two lines below the name.
    headerHeight: sizes.clickableSize * 2
    descriptionRole: "point_description"
    maxAddresses: 24
    boxImage: "qrc:/Images/icons/group/sensor/datapoint/shev/knx.png"
    // The use icons follow the addresses below the name, so the name keeps the header's width beside the wide KNX
    // picture.
    descriptionImages: {
        var icons = []
        if (addToShev) {
            icons.push("qrc:/Images/icons/datapoint/use_shev.png")
        }
        if (addToWeather) {
            icons.push("qrc:/Images/icons/datapoint/use_weather.png")
        }
        if (addToVent) {
            icons.push("qrc:/Images/icons/datapoint/use_vent.png")
        }
        if (addToNotification) {
            icons.push("qrc:/Images/icons/datapoint/use_notification.png")
        }
        return icons
    }
    onEdited: writeBack()
    onIsBoxOpenChanged: refreshPreview()
    Component.onCompleted: refreshPreview()

    kindContent: Component {
        Column {
            spacing: margin.three
            Text {
                text: qsTr("#Usage")
                font.pixelSize: fonts.eight_pt
                font.bold: true
                color: globalColors.TITLE_COLOR
            }
            Repeater {
                model: [
                    { "use": "addToShev", "text": qsTr("#Shev"), "name": "knxUseShev" },
                    { "use": "addToWeather", "text": qsTr("#Weather"), "name": "knxUseWeather" },
                    { "use": "addToVent", "text": qsTr("#Vent"), "name": "knxUseVent" },
                    { "use": "addToNotification", "text": qsTr("#Notify"), "name": "knxUseNotification" }
                ]
                TvToggleButton {
                    objectName: modelData.name
                    label: modelData.text
                    checked: knxPoint[modelData.use]
                    onToggled: {
                        knxPoint.setUse(modelData.use, checked)
                        checked = Qt.binding(function() { return knxPoint[modelData.use] })
                    }
                }
            }
            Text {
                visible: knxPoint.addToVent
                text: qsTr("#VentSwitchBehavior")
                font.pixelSize: fonts.eight_pt
                color: globalColors.TITLE_COLOR
            }
            TvHorizontalMultipleToggleButton {
                objectName: "knxVentSwitchMode"
                onImplicitWidthChanged: knxPoint.contentMinWidth = implicitWidth
                Component.onCompleted: knxPoint.contentMinWidth = implicitWidth
                visible: knxPoint.addToVent
                options: [qsTr("#ImpulseGenerator"), qsTr("#ContiniousSignal")]
                selectedIndex: knxPoint.ventSwitchMode === 12 ? 1 : 0
                ToolTip.visible: hover.hovered
                ToolTip.text: selectedIndex === 0 ? qsTr("HINT_IMPULSE_GENERATOR") : qsTr("HINT_CONTINIOUS_SIGNAL")
                onSelected: {
                    knxPoint.ventSwitchMode = index === 1 ? 12 : 11
                    knxPoint.edited()
                }
                HoverHandler {
                    id: hover
                }
            }
            AddressList {
                objectPrefix: "knxInput"
                visible: knxPoint.showsInputs
                title: qsTr("#InputAddresses")
                addressModel: knxPoint.inputModel
                maxAddresses: knxPoint.maxAddresses
                onChanged: knxPoint.refreshPreview()
            }
            AddressList {
                objectPrefix: "knxOutput"
                visible: knxPoint.showsOutputs
                title: qsTr("#OutputAddresses")
                addressModel: knxPoint.outputModel
                maxAddresses: knxPoint.maxAddresses
                onChanged: knxPoint.refreshPreview()
            }
        }
    }
}
