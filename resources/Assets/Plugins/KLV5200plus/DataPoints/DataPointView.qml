import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import "../../../Controls"

// The data points of one module side by side: bus detectors of a control module or KNX data points of a KNX or
// Kantrix module, with "+" while there are fewer than 30.
Item {
    id: dataPointView
    objectName: "dataPointView"

    property int canId: 0
    property int moduleId: 0
    property bool isKnx: false
    property int maxDataPointCount: 30
    property var dataPointModel: null

    // A fresh list model from the data-point registry for this module.
    function reload() {
        var manager = plugin ? (isKnx ? plugin.knxModel : plugin.busBguModel) : null
        dataPointModel = manager ? (isKnx ? manager.getKNXListModel(canId, moduleId)
                                          : manager.getBusBGUListModel(canId, moduleId)) : null
    }

    Component.onCompleted: reload()
    onCanIdChanged: reload()
    onModuleIdChanged: reload()
    onIsKnxChanged: reload()

    Rectangle {
        anchors.fill: parent
        color: globalColors.CONTENT_BACKGROUND_COLOR
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onRefreshDatapoints() {
            dataPointView.reload()
        }
    }

    Row {
        id: actions
        x: margin.ten
        y: margin.five
        spacing: margin.five
        TvLabelButton {
            objectName: "knxAssemblyInstructions"
            visible: dataPointView.isKnx
            text: qsTr("#KNXAssemblyInstructions")
            onClicked: {
                if (plugin) {
                    plugin.uiEventHappened(UiEvents.USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS, 0)
                }
            }
        }
    }

    Flickable {
        id: pointsView
        anchors.top: actions.bottom
        anchors.topMargin: margin.five
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: margin.ten
        contentWidth: points.width
        contentHeight: points.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Boxes beyond the view's edge are found only through a scroll bar that stays in sight; scrolled to the end,
        // the last box stands clear of the bar across its edge, fold arrow included.
        rightMargin: verticalBar.width
        bottomMargin: horizontalBar.height
        ScrollBar.horizontal: ScrollBar {
            id: horizontalBar
            policy: pointsView.contentWidth > pointsView.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        ScrollBar.vertical: ScrollBar {
            id: verticalBar
            policy: pointsView.contentHeight > pointsView.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        Row {
            id: points
            spacing: margin.five
            Repeater {
                id: boxes
                model: dataPointView.dataPointModel
                Loader {
                    id: boxLoader
                    property var rowModel: model
                    property int rowIndex: index
                    sourceComponent: dataPointView.isKnx ? knxBox : busBox
                }
            }
            TvImageButton {
                objectName: "addDataPoint"
                visible: dataPointView.dataPointModel !== null && boxes.count < dataPointView.maxDataPointCount
                width: sizes.clickableSize
                height: width
                source: "qrc:/Images/icons/button/add.png"
                hint: qsTr("#AddDataPoint")
                onClicked: dataPointView.dataPointModel.addNewDataPoint()
            }
        }
    }

    Component {
        id: knxBox
        KNXDataPoint {
            rowModel: parent ? parent.rowModel : null
            row: parent ? parent.rowIndex : -1
            listModel: dataPointView.dataPointModel
            name: rowModel ? rowModel.name : ""
            description: rowModel ? rowModel.point_description : ""
            addToShev: rowModel ? rowModel.add_to_shev : false
            addToWeather: rowModel ? rowModel.add_to_weather : false
            addToVent: rowModel ? rowModel.add_to_vent : false
            addToNotification: rowModel ? rowModel.add_to_notification : false
            ventSwitchMode: rowModel ? rowModel.vent_switch_mode : 11
            inputModel: rowModel && plugin ? plugin.knxModel.getInputAdressesFromDP(rowModel.ui_id) : null
            outputModel: rowModel && plugin ? plugin.knxModel.getOutputAdressesFromDP(rowModel.ui_id) : null
        }
    }
    Component {
        id: busBox
        BusBGUBus {
            rowModel: parent ? parent.rowModel : null
            row: parent ? parent.rowIndex : -1
            listModel: dataPointView.dataPointModel
            name: rowModel ? rowModel.name : ""
            description: rowModel ? rowModel.description : ""
            isBusBgu: rowModel ? rowModel.mode : true
            addToVent: rowModel ? rowModel.add_to_vent : false
            inputModel: rowModel && plugin ? plugin.busBguModel.getInputAdressesFromDP(rowModel.ui_id) : null
        }
    }
}
