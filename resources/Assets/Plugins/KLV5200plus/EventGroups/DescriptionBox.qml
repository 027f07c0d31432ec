import QtQuick 2.12
import QtQuick.Controls 2.12
import EventGroupModel 1.0

// The description of a group in its options pop-up; every change is sent at once.
Column {
    id: descriptionBox

    property var group: null

    spacing: margin.two

    Row {
        spacing: margin.two
        Image {
            width: sizes.optionClickableSize
            height: width
            source: "qrc:/Images/icons/foldingbox/open/blue.png"
            sourceSize.width: width
            // Greyed while there is no text.
            opacity: descriptionArea.text === "" ? 0.3 : 1.0
        }
        Text {
            text: qsTr("#description")
            font.pixelSize: fonts.ten_pt
            font.bold: true
            color: globalColors.TITLE_COLOR
        }
    }
    TextArea {
        id: descriptionArea
        objectName: "groupDescriptionArea"
        width: parent.width
        height: sizes.textAreaHeight
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        font.pixelSize: fonts.eight_pt
        text: descriptionBox.group ? descriptionBox.group.descriptionText : ""
        background: Rectangle {
            border.color: globalColors.SECONDARY
            radius: radii.ten / 2
        }
        onTextChanged: {
            var group = descriptionBox.group
            if (group && text !== group.descriptionText) {
                group.descriptionText = text
                group.writeRole("description", text)
                group.send(EventGroupType.DESCRIPTION, text)
            }
        }
    }
}
