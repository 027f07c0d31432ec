import QtQuick 2.12
import StandardModuleModel 1.0

// A module as a tile: its type and its module id.
Rectangle {
    id: tile

    property int moduleType: ModuleModelType.NO_MODULE
    property int moduleId: 0
    property int listIndex: 0
    // The text of a module type, the same in every view that lists modules.
    readonly property string typeText: {
        switch (moduleType) {
        case ModuleModelType.MM: return qsTr("#MM")
        case ModuleModelType.PM: return qsTr("#PM")
        case ModuleModelType.CM: return qsTr("#CM")
        case ModuleModelType.SM: return qsTr("#SM")
        case ModuleModelType.DM: return qsTr("#DM")
        case ModuleModelType.DMX: return qsTr("#DMX")
        case ModuleModelType.IDM: return qsTr("#IDM")
        case ModuleModelType.ACVM: return qsTr("#ACVM")
        case ModuleModelType.ACDM: return qsTr("#ACDM")
        case ModuleModelType.WM: return qsTr("#WM")
        case ModuleModelType.RM6: return qsTr("#RM6")
        case ModuleModelType.IMK: return qsTr("#IMK")
        case ModuleModelType.KXM: return qsTr("#KXM")
        default: return qsTr("#Module")
        }
    }

    signal updateId()
    signal move(int from, int to)
    signal remove(int modId, int modType)

    implicitWidth: sizes.eventGroupWidth - margin.ten * 2
    implicitHeight: sizes.optionClickableSize * 1.4
    radius: radii.ten
    color: globalColors.CONTENT_BACKGROUND_COLOR
    border.color: globalColors.SECONDARY
    border.width: Math.max(1, Math.round(margin.one / 4))

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: margin.three
        anchors.verticalCenter: parent.verticalCenter
        width: sizes.optionClickableSize * 2
        height: parent.height - margin.four
        radius: radii.ten
        color: globalColors.PRIMARY

        Text {
            objectName: "moduleTypeText"
            anchors.centerIn: parent
            width: parent.width - margin.two
            horizontalAlignment: Text.AlignHCenter
            text: tile.typeText
            textFormat: Text.PlainText
            font.pixelSize: fonts.seven_pt
            font.bold: true
            color: globalColors.BUTTON_TEXT_COLOR
            elide: Text.ElideRight
        }
    }

    Text {
        objectName: "moduleIdText"
        anchors.left: badge.right
        anchors.leftMargin: margin.five
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("#ModuleId") + " " + tile.moduleId
        textFormat: Text.PlainText
        font.pixelSize: fonts.seven_pt
        color: globalColors.TITLE_COLOR
    }
}
