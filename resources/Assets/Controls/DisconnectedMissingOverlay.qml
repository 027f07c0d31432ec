import QtQuick 2.12

// Lies over a control unit or module that is disconnected (state "disconnect") or missing (state "missing").
Rectangle {
    id: overlay

    // The page background, partly see-through.
    readonly property color veilColor: globalColors.CONTENT_BACKGROUND_COLOR

    color: Qt.rgba(veilColor.r, veilColor.g, veilColor.b, 0.8)
    visible: state !== ""
    radius: radii.ten

    states: [
        State { name: "disconnect" },
        State { name: "missing" }
    ]

    MouseArea {
        anchors.fill: parent
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - margin.ten
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: overlay.state === "missing" ? qsTr("#Missing") : qsTr("#Disconnected")
        font.pixelSize: fonts.ten_pt
        font.bold: true
        color: globalColors.PRIMARY_SHEV_COLOR
    }
}
