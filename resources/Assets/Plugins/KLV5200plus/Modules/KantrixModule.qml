import QtQuick 2.12

// The tile of a module of this family with its front-panel LEDs; the LEDs follow the module's live data.
AbstractModule {
    id: module

    property int moduleType: 10

    affiliatedModuleType: moduleType

    onConfigurationValueChangedInBackend: {
        if (typeof updateData[0] === "string") {
            face.showLivePacket(updateData)
        }
    }

    ModuleFace {
        id: face
        objectName: "moduleFace"
        moduleType: module.moduleType
    }
}
