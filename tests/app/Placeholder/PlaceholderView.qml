import QtQuick 2.12
import "../../Controls"

// Main view of a product whose plug-in is not part of this build yet.
BasicPluginView {
    id: view

    objectName: "placeholderView"

    // Nothing to load: the window shows its loading screen after creating the view, and it goes right away.
    Component.onCompleted: Qt.callLater(view.showSplash, false)

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - margin.ten * 2, sizes.clickableSize * 14)
        spacing: margin.ten

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/Images/logo/pelto_logo.png"
            sourceSize.height: 96
        }
        TvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: fonts.twelve_pt
            text: view.isVirtualDevice ? qsTr("#PlaceholderVirtualView") : qsTr("#PlaceholderView")
        }
    }
}
