import QtQuick 2.12
import StandardModuleModel 1.0

// The configuration form of the selected module: setContent loads the form of the module's type, which the page
// then gives its tile (parentModule) and the unit's kind (isVirtualUnit) and feeds with the module's values.
Item {
    id: view

    readonly property var selectedItem: loader.item
    property int moduleType: 0

    function formFor(type) {
        switch (type) {
        case ModuleModelType.PM:
            return "PowerModuleConfiguration.qml"
        case ModuleModelType.CM:
        case ModuleModelType.SM:
            return "SensorModuleConfiguration.qml"
        case ModuleModelType.DM:
        case ModuleModelType.DMX:
        case ModuleModelType.ACDM:
        case ModuleModelType.ACVM:
            return "DriveModuleConfiguration.qml"
        case ModuleModelType.IDM:
            return "IntelligentDriveModuleConfiguration.qml"
        case ModuleModelType.IMK:
            return "KnxModuleConfiguration.qml"
        case ModuleModelType.RM6:
            return "RelayModuleConfiguration.qml"
        case ModuleModelType.WM:
            return "WeatherModuleConfiguration.qml"
        case ModuleModelType.KXM:
            return "KantrixModuleConfiguration.qml"
        default:
            return ""
        }
    }
    function setContent(type) {
        moduleType = type
        loader.setSource(formFor(type), { "moduleType": type })
    }
    function close() {
        loader.source = ""
    }
    function resetLiveLables() {
        if (selectedItem) {
            selectedItem.resetLiveLables()
        }
    }
    function closeInputs() {
        if (selectedItem) {
            selectedItem.closeInputs()
        }
    }

    implicitWidth: sizes.moduleConfigurationWidth
    implicitHeight: sizes.clickableSize * 12

    Rectangle {
        anchors.fill: parent
        color: globalColors.CONTENT_BACKGROUND_COLOR
    }

    Loader {
        id: loader
        objectName: "formLoader"
        anchors.fill: parent
    }
}
