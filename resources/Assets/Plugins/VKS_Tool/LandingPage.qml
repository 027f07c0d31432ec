import QtQuick 2.12
import "qrc:/Assets/Controls"

// The commissioning tool's first page: what the technician wants to do.
Item {
    id: page

    property var central: null
    property bool isAdded: false

    Column {
        anchors.centerIn: parent
        spacing: margin.ten

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("#What do you want to do?")
            font.pixelSize: fonts.twelve_pt
            font.bold: true
            color: globalColors.PRIMARY
        }
        TvLabelButton {
            objectName: "configureStandardButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: sizes.clickableSize * 8
            text: qsTr("#ConfigureStandardControlUnit")
            onClicked: {
                page.central.isLoadingFromFile = false
                page.central.addPage(page.central.generalInfoPage)
            }
        }
        TvLabelButton {
            objectName: "configureWithFileButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: sizes.clickableSize * 8
            text: qsTr("#ConfigureControlUnitWithFile")
            onClicked: {
                page.central.isLoadingFromFile = true
                page.central.addPage(page.central.generalInfoPage)
            }
        }
        TvLabelButton {
            objectName: "documentButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: sizes.clickableSize * 8
            text: qsTr("#DocumentControlUnit")
            onClicked: page.central.showDocumentation(true)
        }
    }
}
