import QtQuick 2.12
import EventGroupModel 1.0
import "../../../Controls"
import "FeatureIcons.js" as FeatureIcons

// A weather group row: it closes the windows (opens them when inverted), with the drives' stroke and speed.
EventGroup {
    id: weather

    property bool invertedDirection: false
    property bool containsIDM: false
    property real closeSpeed: 0
    property real closeStroke: 0

    groupType: EventGroupType.WEATHER
    defaultName: qsTr("#Weathergroup")
    defaultNameKey: "#Weathergroup"
    translationContext: "Weather"
    typeIcon: "qrc:/Images/icons/group/type/weather.png"
    lineColor: globalColors.PRIMARY
    featureIcons: FeatureIcons.weather(invertedDirection)
    itemRoles: {
        var roles = {}
        roles[EventGroupType.WEATHER_IS_DIRECTION_INVERTED] = { "prop": "invertedDirection",
                                                                "role": "invertedDirection" }
        roles[EventGroupType.WEATHER_CLOSING_SPEED] = { "prop": "closeSpeed", "role": "closeSpeed" }
        roles[EventGroupType.WEATHER_CLOSING_STREAK] = { "prop": "closeStroke", "role": "closeStroke" }
        return roles
    }

    optionsContent: Component {
        Column {
            spacing: margin.four
            OptionToggle {
                objectName: "weatherInvertDirection"
                label: qsTr("#InvertDirection?")
                value: weather.invertedDirection
                onSwitched: weather.setOption(EventGroupType.WEATHER_IS_DIRECTION_INVERTED, on)
            }
            OptionsBox {
                title: qsTr("#ClosingOptions")
                visible: weather.containsIDM
                SpeedStrokeOptions {
                    objectPrefix: "weatherClosing"
                    stroke: weather.closeStroke
                    speed: weather.closeSpeed
                    onStrokeModified: weather.setOption(EventGroupType.WEATHER_CLOSING_STREAK, stroke)
                    onSpeedModified: weather.setOption(EventGroupType.WEATHER_CLOSING_SPEED, speed)
                }
            }
        }
    }
}
