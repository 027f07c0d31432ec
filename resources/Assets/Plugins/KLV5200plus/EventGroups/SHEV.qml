import QtQuick 2.12
import EventGroupModel 1.0
import "../../../Controls"
import "FeatureIcons.js" as FeatureIcons

// A SHEV group row: alarm activation and reset with their delays.
EventGroup {
    id: shev

    property bool activateShev: false
    property bool resetShev: false
    property bool invertedDirection: false
    property bool closeWindows: false
    property int openDelay: 0
    property int closeDelay: 0

    // Switching one option changes others, so the group never holds a combination the unit cannot run.
    function setActivate(on) {
        setOption(EventGroupType.SHEV_CAN_ACTIVATE_SHEV, on)
        // The group may refuse the switch and show the alarm kept; only an alarm really off needs the reset.
        if (!activateShev && !resetShev) {
            setReset(true)
        }
        if (plugin) {
            plugin.refreshMatrix()
        }
    }
    function setReset(on) {
        setOption(EventGroupType.SHEV_CAN_RESET_SHEV, on)
        if (!on) {
            if (closeWindows) {
                setOption(EventGroupType.SHEV_IS_CLOSE_WHEN_RESET, false)
            }
            if (!activateShev) {
                setActivate(true)
            }
        }
        if (plugin) {
            plugin.refreshMatrix()
        }
    }
    function setInverted(on) {
        setOption(EventGroupType.SHEV_IS_DIRECTION_INVERTED, on)
        if (on && closeWindows) {
            setOption(EventGroupType.SHEV_IS_CLOSE_WHEN_RESET, false)
        }
    }
    function setCloseWindows(on) {
        setOption(EventGroupType.SHEV_IS_CLOSE_WHEN_RESET, on)
        if (on && !resetShev) {
            setReset(true)
        }
    }

    groupType: EventGroupType.SHEV
    defaultName: qsTr("#Shevgroup")
    defaultNameKey: "#Shevgroup"
    translationContext: "SHEV"
    typeIcon: "qrc:/Images/icons/group/type/shev.png"
    lineColor: globalColors.PRIMARY_SHEV_COLOR
    featureIcons: FeatureIcons.shev(activateShev, resetShev, invertedDirection, closeWindows, openDelay, closeDelay,
                                    qsTr("#s"))
    itemRoles: {
        var roles = {}
        roles[EventGroupType.OPEN_DELAY] = { "prop": "openDelay", "role": "openDelay" }
        roles[EventGroupType.CLOSE_DELAY] = { "prop": "closeDelay", "role": "closeDelay" }
        roles[EventGroupType.SHEV_IS_DIRECTION_INVERTED] = { "prop": "invertedDirection", "role": "invertedDirection" }
        roles[EventGroupType.SHEV_CAN_ACTIVATE_SHEV] = { "prop": "activateShev", "role": "activateShev" }
        roles[EventGroupType.SHEV_CAN_RESET_SHEV] = { "prop": "resetShev", "role": "resetShev" }
        roles[EventGroupType.SHEV_IS_CLOSE_WHEN_RESET] = { "prop": "closeWindows", "role": "closeWindows" }
        return roles
    }

    optionsContent: Component {
        Column {
            spacing: margin.four
            OptionToggle {
                objectName: "shevInvertDirection"
                label: qsTr("#InvertDirection?")
                value: shev.invertedDirection
                onSwitched: shev.setInverted(on)
            }
            OptionsBox {
                title: qsTr("#shevActivateOptions")
                OptionToggle {
                    objectName: "shevCanActivate"
                    label: qsTr("#canActivateShev?")
                    value: shev.activateShev
                    onSwitched: shev.setActivate(on)
                }
                DelaySpinBox {
                    objectName: "shevOpenDelay"
                    label: qsTr("#openDelay")
                    visible: shev.activateShev
                    value: shev.openDelay
                    hint: qsTr("#Note: With certain cross-group sensor-actuator constellations in connection with an emergency open delay, it can happen that if emergency close was pressed before the emergency open command was executed, i.e. before the emergency open delay has expired, the original command is triggered, when its delay has expired.")
                    onValueModified: shev.setOption(EventGroupType.OPEN_DELAY, value)
                }
            }
            OptionsBox {
                title: qsTr("#shevOptions")
                OptionToggle {
                    objectName: "shevCanReset"
                    label: qsTr("#resetShev?")
                    value: shev.resetShev
                    onSwitched: shev.setReset(on)
                }
                OptionToggle {
                    objectName: "shevCloseWindows"
                    label: qsTr("#closeWindows?")
                    visible: shev.resetShev && !shev.invertedDirection
                    value: shev.closeWindows
                    onSwitched: shev.setCloseWindows(on)
                }
                DelaySpinBox {
                    objectName: "shevCloseDelay"
                    label: qsTr("#closeDelay")
                    visible: shev.resetShev
                    value: shev.closeDelay
                    hint: qsTr("#Note: With certain cross-group sensor-actuator constellations in connection with an emergency close delay, it can happen that if emergency open was pressed before the emergency close command was executed, i.e. before the emergency close delay has expired, the original command is triggered, when its delay has expired.")
                    onValueModified: shev.setOption(EventGroupType.CLOSE_DELAY, value)
                }
            }
        }
    }
}
