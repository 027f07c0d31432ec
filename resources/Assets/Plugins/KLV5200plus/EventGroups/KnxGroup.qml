import QtQuick 2.12
import EventGroupModel 1.0
import "FeatureIcons.js" as FeatureIcons

// A KNX group row: KNX lines drive the windows open and shut.
EventGroup {
    id: knxGroup

    groupType: EventGroupType.KNX
    defaultName: qsTr("#Knxgroup")
    defaultNameKey: "#Knxgroup"
    translationContext: "KnxGroup"
    typeIcon: "qrc:/Images/icons/group/type/knx.png"
    lineColor: globalColors.PRIMARY
    featureIcons: FeatureIcons.knx()
}
