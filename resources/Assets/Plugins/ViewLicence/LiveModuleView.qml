import QtQuick 2.12
import QtQuick.Controls 2.12
import TvEvents 1.0
import StandardModuleModel 1.0
import "qrc:/Assets/Controls"

// One control unit of the view variant: its name, its clock with the synchronise button and its module tiles.
Rectangle {
    id: unitView

    property int canId: 0
    property string name: ""
    property alias tiles: tileModel
    property string clockText: ""

    signal openInfos(int canId, int modId, int modType, string name, var parentModule)
    signal updateInfos(var type, var status, int modId, int modType, int canId)

    function twoDigits(value) {
        return value < 10 ? "0" + value : String(value)
    }
    function formatClock(day, month, year, hour, minute, second) {
        return "%1.%2.%3 %4:%5:%6".arg(twoDigits(day)).arg(twoDigits(month)).arg(year)
                                  .arg(twoDigits(hour)).arg(twoDigits(minute)).arg(twoDigits(second))
    }
    function showComputerTime() {
        var now = new Date()
        clockText = formatClock(now.getDate(), now.getMonth() + 1, now.getFullYear(), now.getHours(),
                                now.getMinutes(), now.getSeconds())
    }
    // [day, month, year - 2000, hour, minute, second] as the unit reports it.
    function showUnitTime(timeList) {
        var day = Number(timeList[0]), month = Number(timeList[1]), year = 2000 + Number(timeList[2])
        var hour = Number(timeList[3]), minute = Number(timeList[4]), second = Number(timeList[5])
        var valid = timeList.length >= 6 && day !== 0 && month !== 0
        if (valid) {
            var date = new Date(year, month - 1, day, hour, minute, second)
            valid = date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day
                    && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60
        }
        if (valid) {
            clockText = formatClock(day, month, year, hour, minute, second)
        } else {
            showComputerTime()
        }
    }
    // One tile per module but the control unit, each under the module id the unit's registry gives it.
    function createTiles(modules, uiIds, moduleIds) {
        tileModel.clear()
        for (var i = 0; i < modules.length; ++i) {
            var type = Number(modules[i])
            if (type === ModuleModelType.MM || moduleIds[i] === undefined) {
                continue
            }
            tileModel.append({ "moduleType": type, "moduleId": Number(moduleIds[i]),
                               "uiId": Number(uiIds[i]), "unitCanId": unitView.canId })
        }
    }

    implicitHeight: column.implicitHeight + margin.ten * 2
    radius: radii.ten
    color: globalColors.CONTENT_BACKGROUND_COLOR
    border.color: globalColors.FOLDINGBOX_BORDER
    border.width: 1

    Component.onCompleted: {
        showComputerTime()
        if (plugin) {
            plugin.getModulesForOverview(canId)
        }
    }

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onCreateModulesInViewLicenseView(modules, uiIds, canIdToCompare, moduleIds) {
            if (canIdToCompare === unitView.canId) {
                unitView.createTiles(modules, uiIds, moduleIds)
            }
        }
        function onUpdateSystemTime(timeList, canId) {
            if (canId === unitView.canId) {
                unitView.showUnitTime(timeList)
            }
        }
    }

    ListModel {
        id: tileModel
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: margin.ten
        spacing: margin.five

        Row {
            spacing: margin.ten
            Text {
                objectName: "unitName"
                anchors.verticalCenter: parent.verticalCenter
                text: unitView.name
                textFormat: Text.PlainText
                font.pixelSize: fonts.ten_pt
                font.bold: true
                color: globalColors.TITLE_COLOR
            }
            TvLabelButton {
                objectName: "synchronizeButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("#Synchronize")
                onClicked: {
                    if (plugin) {
                        plugin.uiEventHappened(UiEvents.USER_PRESSED_SYNCH_SYSTEM_TIME, unitView.canId)
                    }
                    unitView.showComputerTime()
                }
            }
            Text {
                objectName: "clockLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: unitView.clockText
                font.pixelSize: fonts.eight_pt
                color: globalColors.DARKGREY
            }
        }

        ListView {
            id: tileList
            objectName: "tileList"
            width: parent.width
            height: sizes.verticalModuleNormalHeight * 1.1
            orientation: ListView.Horizontal
            spacing: margin.five
            clip: true
            model: tileModel
            delegate: SuperModule {
                moduleType: model.moduleType
                moduleId: model.moduleId
                uiId: model.uiId
                canId: model.unitCanId
                height: tileList.height
                onLoadInfos: unitView.openInfos(canId, moduleId, moduleType, name, tile)
                onUpdateInfos: unitView.updateInfos(type, status, moduleId, moduleType, canId)
            }
            ScrollBar.horizontal: ScrollBar {}
        }
    }
}
