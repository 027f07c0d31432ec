import QtQuick 2.12
import "../Assets/Controls"

// Logo, user settings, about and update check at the right of the header bar.
Row {
    id: companyHeader

    signal userSettingsRequested()
    signal aboutRequested()
    signal updateCheckRequested()

    spacing: margin.three

    TvImageButton {
        objectName: "userSettingsButton"
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/Images/icons/header/settings.png"
        hint: qsTr("#HINT_USER_SETTINGS")
        onClicked: companyHeader.userSettingsRequested()
    }
    TvImageButton {
        objectName: "updateButton"
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/Images/icons/header/update.png"
        hint: qsTr("#HINT_CHECK_FOR_UPDATES")
        onClicked: companyHeader.updateCheckRequested()
    }
    TvImageButton {
        objectName: "aboutButton"
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/Images/icons/header/about.png"
        hint: qsTr("#HINT_ABOUT")
        onClicked: companyHeader.aboutRequested()
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: logo.width + margin.ten
        height: companyHeader.height - margin.four
        radius: radii.ten
        color: globalColors.CONTENT_BACKGROUND_COLOR
        Image {
            id: logo
            objectName: "logo"
            anchors.centerIn: parent
            height: parent.height - margin.four
            width: height * 3.75
            fillMode: Image.PreserveAspectFit
            source: "qrc:/Images/logo/pelto_logo.png"
            sourceSize.height: 96
        }
    }
}
