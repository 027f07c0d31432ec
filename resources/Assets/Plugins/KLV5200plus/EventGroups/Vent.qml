import QtQuick 2.12
import QtQuick.Controls 2.12
import EventGroupModel 1.0
import "../../../Controls"
import "FeatureIcons.js" as FeatureIcons

// A ventilation group row: opening and closing with delays, the drives' stroke and speed, and timed rules.
EventGroup {
    id: vent

    property bool canOpen: false
    property bool canClose: false
    property bool invertedDirection: false
    property bool containsIDM: false
    property int openDelay: 0
    property int closeDelay: 0
    property real openingSpeed: 0
    property int openingStroke: 0
    property real closingSpeed: 0
    property int closingStroke: 0
    property alias automationPopup: automationPopup

    // A vent group always moves its windows one way at least.
    function setCanOpen(on) {
        setOption(EventGroupType.VENT_CAN_OPEN_WINDOW, on)
        if (!on) {
            setOption(EventGroupType.VENT_CAN_CLOSE_WINDOW, true)
        }
    }
    function setCanClose(on) {
        setOption(EventGroupType.VENT_CAN_CLOSE_WINDOW, on)
        if (!on) {
            setOption(EventGroupType.VENT_CAN_OPEN_WINDOW, true)
        }
    }

    groupType: EventGroupType.VENT
    defaultName: qsTr("#Ventgroup")
    defaultNameKey: "#Ventgroup"
    translationContext: "Vent"
    typeIcon: "qrc:/Images/icons/group/type/vent.png"
    lineColor: globalColors.PRIMARY_VENT_COLOR
    hasAutomation: true
    featureIcons: FeatureIcons.vent(canOpen, canClose, openDelay, closeDelay, qsTr("#s"))
    itemRoles: {
        var roles = {}
        roles[EventGroupType.OPEN_DELAY] = { "prop": "openDelay", "role": "openDelay" }
        roles[EventGroupType.CLOSE_DELAY] = { "prop": "closeDelay", "role": "closeDelay" }
        roles[EventGroupType.VENT_IS_DIRECTION_INVERTED] = { "prop": "invertedDirection", "role": "invertedDirection" }
        roles[EventGroupType.VENT_CAN_OPEN_WINDOW] = { "prop": "canOpen", "role": "canOpen" }
        roles[EventGroupType.VENT_CAN_CLOSE_WINDOW] = { "prop": "canClose", "role": "canClose" }
        roles[EventGroupType.VENT_OPENING_SPEED] = { "prop": "openingSpeed", "role": "" }
        roles[EventGroupType.VENT_OPENING_STREAK] = { "prop": "openingStroke", "role": "" }
        roles[EventGroupType.VENT_CLOSING_SPEED] = { "prop": "closingSpeed", "role": "" }
        roles[EventGroupType.VENT_CLOSING_STREAK] = { "prop": "closingStroke", "role": "" }
        return roles
    }
    onAutomationRequested: automationPopup.open()

    optionsContent: Component {
        Column {
            spacing: margin.four
            OptionToggle {
                objectName: "ventInvertDirection"
                label: qsTr("#InvertDirection?")
                value: vent.invertedDirection
                onSwitched: vent.setOption(EventGroupType.VENT_IS_DIRECTION_INVERTED, on)
            }
            OptionsBox {
                title: qsTr("#OpeningOptions")
                OptionToggle {
                    objectName: "ventCanOpen"
                    label: qsTr("#openWindow?")
                    value: vent.canOpen
                    onSwitched: vent.setCanOpen(on)
                }
                DelaySpinBox {
                    objectName: "ventOpenDelay"
                    label: qsTr("#openDelay")
                    visible: vent.canOpen
                    value: vent.openDelay
                    hint: qsTr("#Note: With certain cross-group sensor-actuator constellations in connection with an open delay, it can happen that if close was pressed before the open command was executed, i.e. before the open delay has expired, the original command is triggered, when its delay has expired.")
                    onValueModified: vent.setOption(EventGroupType.OPEN_DELAY, value)
                }
                SpeedStrokeOptions {
                    objectPrefix: "ventOpening"
                    visible: vent.containsIDM && vent.canOpen
                    stroke: vent.openingStroke
                    speed: vent.openingSpeed
                    speedHint: qsTr("#HINT_OPEN_SPEED")
                    onStrokeModified: vent.setOption(EventGroupType.VENT_OPENING_STREAK, stroke)
                    onSpeedModified: vent.setOption(EventGroupType.VENT_OPENING_SPEED, speed)
                }
            }
            OptionsBox {
                title: qsTr("#ClosingOptions")
                OptionToggle {
                    objectName: "ventCanClose"
                    label: qsTr("#closeWindow?")
                    value: vent.canClose
                    onSwitched: vent.setCanClose(on)
                }
                DelaySpinBox {
                    objectName: "ventCloseDelay"
                    label: qsTr("#closeDelay")
                    visible: vent.canClose
                    value: vent.closeDelay
                    hint: qsTr("#Note: With certain cross-group sensor-actuator constellations in connection with an close delay, it can happen that if open was pressed before the close command was executed, i.e. before the close delay has expired, the original command is triggered, when its delay has expired.")
                    onValueModified: vent.setOption(EventGroupType.CLOSE_DELAY, value)
                }
                SpeedStrokeOptions {
                    objectPrefix: "ventClosing"
                    visible: vent.containsIDM && vent.canClose
                    stroke: vent.closingStroke
                    speed: vent.closingSpeed
                    speedHint: qsTr("#HINT_CLOSE_SPEED")
                    onStrokeModified: vent.setOption(EventGroupType.VENT_CLOSING_STREAK, stroke)
                    onSpeedModified: vent.setOption(EventGroupType.VENT_CLOSING_SPEED, speed)
                }
            }
        }
    }

    Popup {
        id: automationPopup
        objectName: "automationPopup"
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.NoAutoClose
        width: sizes.popupSize
        height: parent ? parent.height - 50 : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: 25
        background: TvDialogBackground {}

        Column {
            id: automationHeader
            width: parent.width
            spacing: margin.four
            Text {
                width: parent.width
                text: vent.groupName + " " + qsTr("#Automation")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: fonts.twelve_pt
                font.bold: true
                color: globalColors.TITLE_COLOR
            }
            Row {
                spacing: margin.four
                TvLabelButton {
                    objectName: "addAutomationButton"
                    text: qsTr("#AddAutomation")
                    enabled: automationLoader.item !== null && automationLoader.item.model !== null
                    onClicked: automationLoader.item.model.addNewRule()
                }
                TvLabelButton {
                    objectName: "automationCancelButton"
                    text: qsTr("#Cancel")
                    inverted: true
                    onClicked: automationPopup.close()
                }
            }
        }
        Loader {
            id: automationLoader
            anchors.top: automationHeader.bottom
            anchors.topMargin: margin.four
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            // A fresh rule model each time the pop-up opens.
            active: automationPopup.visible
            sourceComponent: AutomationList {
                model: plugin && plugin.eventGroupManager ? plugin.eventGroupManager.getAutomationRules(vent.uiId)
                                                          : null
            }
        }
    }
}
