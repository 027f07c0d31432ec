import QtQuick 2.12
import QtQuick.Controls 2.12

// An image button with a tool tip and an optional context menu (menuItemNames; executeAction(menuIndex)).
AbstractButton {
    id: button

    property url source: ""
    property string hint: ""
    property var menuItemNames: []
    property color backgroundColor: globalColors.TRANSPARENT
    // The page background, faintly over the button while the pointer rests on it.
    readonly property color hoverColor: globalColors.CONTENT_BACKGROUND_COLOR

    signal executeAction(int menuIndex)

    implicitWidth: sizes.clickableSize
    implicitHeight: sizes.clickableSize
    hoverEnabled: true
    opacity: enabled ? 1.0 : 0.4

    ToolTip.visible: hint !== "" && hovered
    ToolTip.text: hint
    ToolTip.delay: sizes.full * 3

    background: Rectangle {
        radius: radii.ten
        color: button.hovered ? Qt.rgba(hoverColor.r, hoverColor.g, hoverColor.b, 0.15) : button.backgroundColor
    }

    contentItem: Image {
        source: button.source
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 64
        sourceSize.height: 64
        smooth: true
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: button.menuItemNames.length > 0
        onClicked: {
            contextMenu.active = true
            contextMenu.item.popup()
        }
    }

    // Made at the first right click: most buttons have no menu, and a menu costs its objects up front.
    Loader {
        id: contextMenu
        active: false
        sourceComponent: Menu {
            Repeater {
                model: button.menuItemNames
                MenuItem {
                    text: modelData
                    onTriggered: button.executeAction(index)
                }
            }
        }
    }
}
