import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/Assets/Controls"
import "qrc:/Assets/Plugins/KLV5200plus/Modules/ModuleTypes.js" as ModuleTypes

// The connected unit is built differently from the file the technician chose: the modules the file expects.
Item {
    id: page

    property var central: null
    property bool isAdded: false
    property int canId: 1
    property var moduleTypes: []

    // The module view of a type as the KLV5200 views show it; "" for a type without one.
    function moduleViewUrl(type) {
        var file = ModuleTypes.tileFile(type)
        return file === "" ? "" : "qrc:/Assets/Plugins/KLV5200plus/Modules/" + file
    }

    function setModules(can, types) {
        canId = can
        var shown = []
        // The control unit has no module view: it is left out by its type, wherever the list holds it.
        for (var i = 0; i < types.length; ++i) {
            if (moduleViewUrl(Number(types[i])) !== "") {
                shown.push(Number(types[i]))
            }
        }
        moduleTypes = shown
    }

    Column {
        anchors.fill: parent
        anchors.margins: margin.ten
        spacing: margin.ten

        Text {
            objectName: "moduleTopic"
            width: parent.width
            text: page.central ? (page.central.faNumber !== "" ? page.central.faNumber + ": " : "")
                                 + qsTr("#Control unit %1 of %2").arg(page.canId).arg(page.central.canCount) : ""
            textFormat: Text.PlainText
            font.pixelSize: fonts.twelve_pt
            font.bold: true
            color: globalColors.PRIMARY
        }
        Text {
            objectName: "constructionWarning"
            width: parent.width
            text: qsTr("#Construction of control unit %1 does not correspond to the construction from the loaded file.\n Expected construction of the modules:").arg(page.canId)
            wrapMode: Text.WordWrap
            font.pixelSize: fonts.ten_pt
            color: globalColors.PRIMARY_SHEV_COLOR
        }
        ListView {
            objectName: "expectedModules"
            width: parent.width
            height: sizes.verticalModuleNormalHeight * 1.2
            orientation: ListView.Horizontal
            spacing: margin.five
            clip: true
            model: page.moduleTypes
            delegate: Loader {
                readonly property int type: modelData
                height: ListView.view.height
                width: item ? item.implicitWidth : 0
                Component.onCompleted: setSource(page.moduleViewUrl(type), { "moduleType": type })
            }
            ScrollBar.horizontal: ScrollBar {}
        }
        TvLabelButton {
            objectName: "searchAgainButton"
            text: qsTr("#Search again")
            onClicked: page.central.searchAgain()
        }
    }
}
