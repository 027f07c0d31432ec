import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Controls"

// The addresses of one data point: a number field each with its delete button, and "#Add" while there is room.
Column {
    id: addressList

    property var addressModel: null
    property int maxAddresses: 30
    property string title: ""
    property string objectPrefix: "address"

    signal changed()

    width: parent ? parent.width : implicitWidth
    spacing: margin.two

    Text {
        text: addressList.title
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
    Repeater {
        id: addresses
        model: addressList.addressModel
        Row {
            spacing: margin.two
            TvTextField {
                id: field
                objectName: addressList.objectPrefix + "Field_" + index
                width: sizes.clickableSize * 2
                text: String(model.address)
                maxValue: addressList.maxAddresses
                validator: IntValidator { bottom: 1 }
                // An address from 1 to the maximum is written, an entry above the maximum as the maximum; an
                // emptied field or 0 writes nothing, as no device answers there.
                onTextEdited: {
                    clampToMaximum()
                    if (acceptableInput) {
                        model.address = parseInt(text)
                        addressList.changed()
                    }
                }
            }
            DeleteButton {
                objectName: addressList.objectPrefix + "Delete_" + index
                anchors.verticalCenter: parent.verticalCenter
                onClicked: {
                    addressList.addressModel.removeAddress(index)
                    addressList.changed()
                }
            }
        }
    }
    TvLabelButton {
        objectName: addressList.objectPrefix + "Add"
        text: qsTr("#Add")
        inverted: true
        visible: addressList.addressModel !== null && addresses.count < addressList.maxAddresses
        onClicked: {
            addressList.addressModel.addAddress()
            addressList.changed()
        }
    }
}
