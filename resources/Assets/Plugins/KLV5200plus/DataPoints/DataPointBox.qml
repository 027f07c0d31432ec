import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Controls"

// What the boxes of bus and KNX data points share: the editable name, the description and the delete button with
// its question. The kinds put their use toggles and addresses in between.
TvFoldingBox {
    id: dataPointBox

    property var rowModel: null
    property var listModel: null
    property int row: -1
    property int maxAddresses: 30
    property string description: ""
    property string descriptionRole: "description"
    // The widest row of the kind's content (a row of options that cannot wrap): the box grows to show it whole.
    property real contentMinWidth: 0

    // Any change; the kind writes its roles.
    signal edited()

    isNameEditable: true
    width: Math.max(sizes.foldingBoxWidth, contentMinWidth + margin.ten * 2)
    onNameEdited: {
        dataPointBox.name = name
        if (rowModel) {
            rowModel.name = name
        }
    }

    // The kind's use toggles and address lists.
    property Component kindContent: null

    Loader {
        width: parent.width
        sourceComponent: dataPointBox.kindContent
    }
    Text {
        text: qsTr("#description")
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
    TextArea {
        objectName: "dataPointDescription"
        width: parent.width
        height: dataPointBox.description === "" ? sizes.clickableSize : sizes.textAreaHeight
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        font.pixelSize: fonts.eight_pt
        text: dataPointBox.description
        background: Rectangle {
            border.color: globalColors.SECONDARY
            radius: radii.ten / 2
        }
        onTextChanged: {
            if (text !== dataPointBox.description) {
                dataPointBox.description = text
                dataPointBox.edited()
            }
        }
    }
    DeleteButton {
        objectName: "dataPointDelete"
        hint: qsTr("#If you delete this data point, some groups may not work.")
        onClicked: deleteQuestion.open()
    }
    PopUpOkAndCancel {
        id: deleteQuestion
        objectName: "dataPointDeleteQuestion"
        parent: Overlay.overlay
        text: qsTr("#If you delete this data point, some groups may not work.")
        onAccepted: {
            close()
            if (dataPointBox.listModel) {
                dataPointBox.listModel.deleteDataPoint(dataPointBox.row)
            }
        }
        onRejected: close()
    }
}
