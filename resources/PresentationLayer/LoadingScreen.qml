import QtQuick 2.12

// Covers the window while a plug-in loads; it also swallows the clicks meant for what lies below.
Rectangle {
    id: screen

    // The page background, partly see-through.
    readonly property color veilColor: globalColors.CONTENT_BACKGROUND_COLOR

    color: Qt.rgba(veilColor.r, veilColor.g, veilColor.b, 0.75)
    visible: false
    onVisibleChanged: {
        if (visible) {
            content.active = true
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    // The spinner and its text are made the first time the screen shows: the start page does not show it.
    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            Image {
                id: spinner
                anchors.centerIn: parent
                width: sizes.clickableSize * 2
                height: width
                source: "qrc:/Images/uielements/loading.png"
                sourceSize.width: 128
                sourceSize.height: 128
                RotationAnimation on rotation {
                    running: screen.visible
                    from: 0
                    to: 360
                    duration: sizes.slow * 4
                    loops: Animation.Infinite
                }
            }

            Text {
                anchors.top: spinner.bottom
                anchors.topMargin: margin.ten
                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "loadingScreenText"
                text: qsTr("#PleaseWait")
                font.pixelSize: fonts.ten_pt
                color: globalColors.PRIMARY
            }
        }
    }
}
