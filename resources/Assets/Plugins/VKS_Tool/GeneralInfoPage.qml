import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/Assets/Controls"

// The order: the production-order number and how many units are to be configured.
Item {
    id: page

    property var central: null
    property bool isAdded: false
    // The file dialog is open; the page waits for its answer.
    property bool isWaiting: false

    function initPage() {
        faField.text = ""
        countBox.value = 0
        isWaiting = false
        if (central) {
            central.faNumber = ""
            central.canCount = 0
        }
    }

    function next() {
        if (central.isLoadingFromFile) {
            isWaiting = true
            central.openFileDialog(false, ["Q7 (*.Q7)"])
        } else {
            central.startConfiguration()
        }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - margin.ten * 2, sizes.clickableSize * 14)
        spacing: margin.ten

        Text {
            text: qsTr("#What is the FA number? (optional)")
            font.pixelSize: fonts.ten_pt
            font.bold: true
            color: globalColors.PRIMARY
        }
        TvTextField {
            id: faField
            objectName: "faNumberField"
            width: parent.width
            placeholderText: qsTr("#FaNumber")
            maximumLength: 40
            onTextChanged: {
                if (page.central) {
                    page.central.faNumber = text
                }
            }
        }
        Text {
            text: qsTr("#How many control units should be configured?")
            font.pixelSize: fonts.ten_pt
            font.bold: true
            color: globalColors.PRIMARY
        }
        SpinBox {
            id: countBox
            objectName: "canCountBox"
            from: 0
            to: 30
            editable: true
            font.pixelSize: fonts.eight_pt
            onValueChanged: {
                if (page.central) {
                    page.central.canCount = value
                }
            }
        }
        Row {
            spacing: margin.ten
            TvLabelButton {
                objectName: "generalBackButton"
                text: qsTr("#Back")
                inverted: true
                onClicked: {
                    page.initPage()
                    page.central.switchToLandingPage()
                }
            }
            TvLabelButton {
                objectName: "generalNextButton"
                text: qsTr("#Next")
                visible: countBox.value > 0
                enabled: !page.isWaiting
                onClicked: page.next()
            }
        }
    }
}
