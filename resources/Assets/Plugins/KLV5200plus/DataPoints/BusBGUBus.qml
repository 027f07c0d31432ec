import QtQuick 2.12
import "../../../Controls"

// A bus data point: a break-glass unit or a smoke detector on the bus, the former also usable as a vent switch.
DataPointBox {
    id: busPoint

    property bool isBusBgu: true
    property bool addToVent: false
    property var inputModel: null

    // Every change writes the description, the mode and the vent use.
    function writeBack() {
        if (rowModel) {
            rowModel.description = description
            rowModel.mode = isBusBgu
            rowModel.add_to_vent = addToVent
        }
    }
    function refreshPreview() {
        shortDescription = inputModel ? inputModel.getAddressPreview() : ""
    }

    objectName: "busDataPoint"
    maxAddresses: 30
    boxImage: isBusBgu ? "qrc:/Images/icons/datapoint/breakglass.png" : "qrc:/Images/icons/datapoint/smokedetector.png"
    featureImages: addToVent ? ["qrc:/Images/icons/datapoint/ventswitch.png"] : []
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
            TvHorizontalMultipleToggleButton {
                objectName: "busMode"
                onImplicitWidthChanged: busPoint.contentMinWidth = implicitWidth
                Component.onCompleted: busPoint.contentMinWidth = implicitWidth
                options: [qsTr("#BusBgu"), qsTr("#SmokeDetector")]
                selectedIndex: busPoint.isBusBgu ? 0 : 1
                onSelected: {
                    busPoint.isBusBgu = index === 0
                    if (!busPoint.isBusBgu) {
                        busPoint.addToVent = false
                    }
                    busPoint.edited()
                }
            }
            TvToggleButton {
                objectName: "busVent"
                label: qsTr("#Vent")
                visible: busPoint.isBusBgu
                checked: busPoint.addToVent
                onToggled: {
                    busPoint.addToVent = checked
                    busPoint.edited()
                }
            }
            AddressList {
                objectPrefix: "busAddress"
                title: qsTr("#Addresses")
                addressModel: busPoint.inputModel
                maxAddresses: busPoint.maxAddresses
                onChanged: busPoint.refreshPreview()
            }
        }
    }
}
