import QtQuick 2.12
import QtQuick.Controls 2.12
import "../EventGroups"
import "MatrixLayout.js" as MatrixLayout

// The matrix of the selected event group: a row per module of every control unit, a column per kind of sensor and
// actuator, and in each cell a check box that puts the module's sensors or actuators of that kind into the group.
// Without a selected group the tutorial fills the view.
Item {
    id: matrixView
    objectName: "matrixView"

    property var eventGroupReceiver: undefined
    readonly property bool hasGroup: eventGroupReceiver !== undefined && eventGroupReceiver !== null
    readonly property int groupId: hasGroup ? eventGroupReceiver.uiId : 0
    readonly property int groupType: hasGroup ? eventGroupReceiver.groupType : 0
    readonly property var factory: plugin && plugin.matrixModels ? plugin.matrixModels : null
    // Bumped to ask the factory for fresh models (the models announce no changes of their own).
    property int generation: 0
    readonly property real cellWidth: sizes.clickableSize
    readonly property var halves: MatrixLayout.split(Math.max(0, matrix.width - sizes.matrixModulesColumWidth
                                                                - margin.four * 2),
                                                       sensorHeader.count * cellWidth, actuatorHeader.count * cellWidth)

    function splitWidths(total, sensors, actuators) {
        return MatrixLayout.split(total, sensors, actuators)
    }
    function refresh() {
        matrix.indexCache = rows.contentY
        generation += 1
    }

    clip: true

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onRefreshMatrix() {
            matrixView.refresh()
        }
    }

    EventGroupTutorial {
        anchors.fill: parent
        visible: !matrixView.hasGroup
    }

    Rectangle {
        id: matrix
        objectName: "matrix"

        // A saved vertical scroll position, restored when the rows are made anew.
        property int indexCache: 0

        width: parent.width
        height: parent.height
        x: matrixView.hasGroup ? 0 : -width
        visible: matrixView.hasGroup || x > -width
        color: globalColors.CONTENT_BACKGROUND_COLOR

        Behavior on x {
            NumberAnimation { duration: sizes.half; easing.type: Easing.OutQuad }
        }

        Item {
            id: headerArea
            x: margin.four
            width: parent.width - margin.four * 2
            height: headings.height + sensorHeader.height + margin.four

            Row {
                id: headings
                x: sizes.matrixModulesColumWidth
                y: margin.two
                height: sizes.clickableSize * 0.6
                Text {
                    width: Math.max(implicitWidth, matrixView.halves[0])
                    text: qsTr("#Sensors")
                    font.pixelSize: fonts.eight_pt
                    font.bold: true
                    color: globalColors.TITLE_COLOR
                    visible: sensorHeader.count > 0
                }
                Text {
                    text: qsTr("#Actuators")
                    font.pixelSize: fonts.eight_pt
                    font.bold: true
                    color: globalColors.TITLE_COLOR
                    visible: actuatorHeader.count > 0
                }
            }
            ListView {
                id: sensorHeader
                objectName: "matrixSensorHeader"
                anchors.top: headings.bottom
                x: sizes.matrixModulesColumWidth
                width: matrixView.halves[0]
                height: sizes.clickableSize * 1.4 + margin.three
                orientation: ListView.Horizontal
                snapMode: ListView.SnapToItem
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: matrixView.hasGroup && matrixView.factory
                       ? (matrixView.generation, matrixView.factory.getSensors(0, 100, matrixView.groupId,
                                                                              matrixView.groupType)) : null
                ScrollBar.horizontal: ScrollBar {
                    policy: sensorHeader.contentWidth > sensorHeader.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                delegate: MatrixHeaderCell {
                    objectName: model.object_name ? model.object_name : ""
                    types: model.types ? model.types : []
                    symbol: model.symbol ? model.symbol : ""
                    hint: model.hint ? model.hint : ""
                    shortDpName: model.shortDpName ? model.shortDpName : ""
                    isSensor: true
                    groupId: matrixView.groupId
                    onColumnClicked: matrix.indexCache = rows.contentY
                }
            }
            ListView {
                id: actuatorHeader
                objectName: "matrixActuatorHeader"
                anchors.top: headings.bottom
                x: sensorHeader.x + sensorHeader.width
                width: matrixView.halves[1]
                height: sensorHeader.height
                orientation: ListView.Horizontal
                snapMode: ListView.SnapToItem
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: matrixView.hasGroup && matrixView.factory
                       ? (matrixView.generation, matrixView.factory.getActuators(0, 100, matrixView.groupId,
                                                                                matrixView.groupType)) : null
                ScrollBar.horizontal: ScrollBar {
                    policy: actuatorHeader.contentWidth > actuatorHeader.width ? ScrollBar.AlwaysOn
                                                                               : ScrollBar.AlwaysOff
                }
                delegate: MatrixHeaderCell {
                    objectName: model.object_name ? model.object_name : ""
                    types: model.types ? model.types : []
                    symbol: model.symbol ? model.symbol : ""
                    hint: model.hint ? model.hint : ""
                    shortDpName: model.shortDpName ? model.shortDpName : ""
                    isSensor: false
                    groupId: matrixView.groupId
                    onColumnClicked: matrix.indexCache = rows.contentY
                }
            }
        }

        ListView {
            id: rows
            objectName: "matrixRows"
            anchors.top: headerArea.bottom
            anchors.bottom: parent.bottom
            x: margin.four
            width: parent.width - margin.four * 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: matrixView.hasGroup && matrixView.factory
                   ? (matrixView.generation, matrixView.factory.getEventGroupModel(matrixView.groupId)) : null
            onModelChanged: restoreTimer.restart()

            delegate: Item {
                id: matrixRow
                // A separator row carries no module; its other roles read as nothing.
                readonly property bool isSeparator: model.is_seperator === true
                readonly property int canId: model.can_id !== undefined ? model.can_id : -1
                readonly property int modId: model.mod_id !== undefined ? model.mod_id : -1
                objectName: isSeparator ? "matrixSeparator" : "matrixRow_" + canId + "_" + modId
                width: rows.width
                height: isSeparator ? margin.four : sizes.clickableSize + margin.one

                Rectangle {
                    visible: matrixRow.isSeparator
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: Math.max(1, Math.round(margin.one / 2))
                    color: globalColors.PARTING_LINE_COLOR
                }
                MatrixRowTile {
                    visible: !matrixRow.isSeparator
                    canId: matrixRow.canId
                    modId: matrixRow.modId
                    groupId: matrixView.groupId
                    groupType: matrixView.groupType
                    moduleName: model.mod_name !== undefined ? model.mod_name : ""
                    moduleType: model.module_type !== undefined ? model.module_type : ""
                    isSm: model.is_sm === true
                    onRowClicked: matrix.indexCache = rows.contentY
                }
                Loader {
                    active: !matrixRow.isSeparator
                    x: sensorHeader.x
                    width: matrixView.halves[0]
                    height: sizes.clickableSize
                    sourceComponent: CellList {
                        objectName: "sensorCells"
                        isSensor: true
                        follow: sensorHeader
                        model: matrixView.factory ? (matrixView.generation, matrixView.factory.getSensors(
                                                         matrixRow.canId, matrixRow.modId, matrixView.groupId,
                                                         matrixView.groupType)) : null
                    }
                }
                Loader {
                    active: !matrixRow.isSeparator
                    x: actuatorHeader.x
                    width: matrixView.halves[1]
                    height: sizes.clickableSize
                    sourceComponent: CellList {
                        objectName: "actuatorCells"
                        isSensor: false
                        follow: actuatorHeader
                        model: matrixView.factory ? (matrixView.generation, matrixView.factory.getActuators(
                                                         matrixRow.canId, matrixRow.modId, matrixView.groupId,
                                                         matrixView.groupType)) : null
                    }
                }
            }
        }
        // Restores the scroll position once the new rows are laid out.
        Timer {
            id: restoreTimer
            interval: 0
            onTriggered: rows.contentY = Math.max(0, Math.min(matrix.indexCache,
                                                                rows.contentHeight - rows.height))
        }
    }
}
