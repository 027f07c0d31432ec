import QtQuick 2.12
import "../../Controls"

// The two tabs of the TQ5 view in the window header: general settings and, in intelligent mode, switch inputs.
Item {
    id: navigation

    property var parentView: null
    readonly property bool intelligentMode: typeof configModel !== "undefined" && configModel
                                            ? configModel.intelligentMode : false

    function addParent(view) {
        parentView = view
    }

    // The switch-input tab goes with intelligent mode; a view left on it would have no way back.
    onIntelligentModeChanged: {
        if (!intelligentMode && state === "switcher") {
            if (parentView) {
                parentView.toggleView(true)
            }
            state = "main"
        }
    }

    objectName: "tq5Navigation"
    width: sizes.clickableSize * 2 + margin.five * 3
    height: sizes.clickableSize * 1.5
    clip: true
    state: "main"

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onShowMain() { navigation.state = "main" }
    }

    TvImageButton {
        id: configurationTab
        objectName: "configurationTab"
        x: margin.five
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/Images/icons/header/settings.png"
        hint: qsTr("#HINT_TQ5_CONFIGURATION")
        onClicked: {
            if (navigation.parentView) {
                navigation.parentView.toggleView(true)
            }
            navigation.state = "main"
        }
    }

    TvImageButton {
        id: switcherTab
        objectName: "switcherTab"
        x: configurationTab.x + configurationTab.width + margin.five
        y: navigation.intelligentMode ? (navigation.height - height) / 2 : navigation.height
        visible: navigation.intelligentMode || y < navigation.height
        source: "qrc:/Images/icons/group/sensor/vent/switch.png"
        hint: qsTr("#HINT_VENT_CONFIGURATION")
        onClicked: {
            if (navigation.parentView) {
                navigation.parentView.toggleView(false)
            }
            navigation.state = "switcher"
        }

        Behavior on y {
            NumberAnimation { duration: sizes.full; easing.type: Easing.InOutQuad }
        }
    }

    Rectangle {
        id: tabSlider
        objectName: "tabSlider"
        anchors.bottom: parent.bottom
        height: margin.two
        width: sizes.clickableSize
        radius: height / 2
        x: configurationTab.x
        color: globalColors.PRIMARY

        Behavior on x {
            NumberAnimation { duration: sizes.full; easing.type: Easing.InOutQuad }
        }
    }

    states: [
        State {
            name: "main"
            PropertyChanges { target: tabSlider; x: configurationTab.x; color: globalColors.PRIMARY }
        },
        State {
            name: "switcher"
            PropertyChanges { target: tabSlider; x: switcherTab.x; color: globalColors.PRIMARY_VENT_COLOR }
        }
    ]
}
