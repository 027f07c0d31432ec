import QtQuick 2.12
import QtQuick.Controls 2.12

// A tool tip that shows its text as it is: names come from users, files and units, and are never read as markup.
ToolTip {
    id: tip

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}
