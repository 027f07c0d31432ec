import QtQuick 2.12
import "../Assets/Controls"

// The bar across the top: back button, the plug-in's navigation and control panel, the company header.
Rectangle {
    id: headerBar

    property alias backButton: backButton
    property alias navigationArea: navigationArea
    property alias controlPanelArea: controlPanelArea
    property alias companyHeader: companyHeader
    property bool backButtonShown: false

    signal backRequested()

    color: globalColors.PRIMARY
    height: sizes.clickableSize * 1.6

    TvImageButton {
        id: backButton
        objectName: "backButton"
        x: headerBar.backButtonShown ? margin.five : -width - margin.ten
        anchors.verticalCenter: parent.verticalCenter
        enabled: false
        source: "qrc:/Images/icons/header/back.png"
        hint: qsTr("#HINT_BACK_BUTTON")
        onClicked: headerBar.backRequested()
        Behavior on x {
            NumberAnimation { duration: sizes.half }
        }
    }

    Item {
        id: navigationArea
        objectName: "navigationArea"
        anchors.left: backButton.right
        anchors.leftMargin: margin.ten
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: childrenRect.width
    }

    Item {
        id: controlPanelArea
        objectName: "controlPanelArea"
        anchors.left: navigationArea.right
        anchors.leftMargin: margin.ten
        anchors.right: companyHeader.visible ? companyHeader.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    CompanyHeader {
        id: companyHeader
        objectName: "companyHeader"
        anchors.right: parent.right
        anchors.rightMargin: margin.five
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
}
