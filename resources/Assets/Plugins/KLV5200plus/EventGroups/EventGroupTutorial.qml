import QtQuick 2.12

// What the matrix panel shows while no group is selected: how priorities and usage indicators work.
Flickable {
    id: tutorial
    objectName: "eventGroupTutorial"

    contentHeight: sections.implicitHeight + margin.ten * 2
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: sections
        x: margin.ten
        y: margin.ten
        width: tutorial.width - margin.ten * 2
        spacing: margin.ten

        Repeater {
            model: [
                { "title": qsTr("Priorisierung"), "images": ["set_priority"],
                  "text": qsTr("Verschieben Sie die Gruppen, um ihre Priorität festzulegen: Je höher eine Gruppe in der Liste steht, desto höher ist ihre Priorität.") },
                { "title": "", "images": ["fixed_priorities"],
                  "text": qsTr("Zwischen den Gruppenarten gelten feste Prioritätsstufen: Brandgruppen stehen immer an erster Stelle, Lüftungsgruppen haben immer die niedrigste Priorität.") },
                { "title": qsTr("Nutzungsindikatoren"), "images": ["badges", "messages"],
                  "text": qsTr("Die Nutzungsindikatoren zeigen, wie oft ein Sensor oder Aktor innerhalb einer Gruppenart verwendet wird. Verwendungen über Gruppenarten hinweg werden nicht angezeigt, außer bei KNX-Datenpunkten, deren Verwendung gruppenübergreifend angezeigt wird. Für Relaiskontakte steht diese Information im Meldungsfenster.") }
            ]
            Column {
                width: sections.width
                spacing: margin.four
                Text {
                    text: modelData.title
                    visible: text !== ""
                    font.pixelSize: fonts.twelve_pt
                    font.bold: true
                    color: globalColors.TITLE_COLOR
                }
                Row {
                    spacing: margin.ten
                    Repeater {
                        model: modelData.images
                        Image {
                            width: sizes.clickableSize * 4
                            height: width * 2 / 3
                            source: "qrc:/Images/icons/group/tutorial/" + modelData + ".png"
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
                Text {
                    width: parent.width
                    text: modelData.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: fonts.eight_pt
                    color: globalColors.TITLE_COLOR
                }
            }
        }
    }
}
