import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Controls"

// The core tab's content: the live status, the general settings and one box per drive line.
Flow {
    id: controlFlow

    property bool isVirtualDevice: false
    readonly property bool standardMode: typeof configModel !== "undefined" && configModel
                                         ? !configModel.intelligentMode : true

    // Wide enough for the operating-mode choice and the spin boxes with their captions.
    readonly property real boxWidth: Math.min(width, sizes.foldingBoxWidth * 1.4)

    objectName: "tq5ControlFlow"
    spacing: margin.ten

    TQ5Status {
        objectName: "tq5StatusBox"
        width: controlFlow.boxWidth
        visible: !controlFlow.isVirtualDevice
    }

    TQ5Config {
        width: controlFlow.boxWidth
        isVirtualDevice: controlFlow.isVirtualDevice
    }

    Repeater {
        objectName: "drivelineRepeater"
        model: typeof controlModel !== "undefined" ? controlModel : null

        TvFoldingBox {
            id: lineBox

            // Puts the row's values into the controls; the controls write back only on the user's changes.
            function reload() {
                stopTimeSpin.value = model.drivelineStopTime
                stopTimeToggle.checked = model.drivelineStopTime > 0
                autoCloseSpin.value = model.autoCloseTime
                autoCloseToggle.checked = model.autoCloseTime > 0
                ventilationToggle.checked = model.ventilationDisabled
                startStopToggle.checked = model.startStop
                offTimeSpin.value = model.drivelineOffTime
            }

            objectName: "drivelineBox" + model.identifier
            width: controlFlow.boxWidth
            name: qsTr("#ControlItem") + " " + model.identifier
            shortDescription: qsTr("#ControlItemDescription")

            Component.onCompleted: reload()

            Connections {
                target: controlModel
                function onLoaded() { lineBox.reload() }
            }

            TvToggleButton {
                id: stopTimeToggle
                objectName: "stopTimeToggle"
                width: parent.width
                visible: controlFlow.standardMode
                label: qsTr("#UseDrivelineStopTime")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("#HINT_UseDrivelineStopTime")
                onToggled: {
                    if (!checked) {
                        model.drivelineStopTime = 0
                    } else if (model.drivelineStopTime === 0) {
                        model.drivelineStopTime = 1
                    }
                    stopTimeSpin.value = model.drivelineStopTime
                }
            }
            TvSpinBoxNew {
                id: stopTimeSpin
                objectName: "stopTimeSpin"
                width: parent.width
                visible: stopTimeToggle.checked && controlFlow.standardMode
                label: qsTr("#DrivelineStopTime")
                unit: qsTr("#sec")
                minimum: 0
                maximum: 300
                ToolTip.visible: stopTimeSpinHover.hovered
                ToolTip.text: qsTr("#HINT_DrivelineStopTime")
                HoverHandler {
                    id: stopTimeSpinHover
                }
                onValueModified: {
                    model.drivelineStopTime = value
                    stopTimeToggle.checked = value > 0
                }
            }
            TvToggleButton {
                id: autoCloseToggle
                objectName: "autoCloseToggle"
                width: parent.width
                label: qsTr("#UseAutoCloseTime")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("#HINT_UseAutoCloseTime")
                onToggled: {
                    if (!checked) {
                        model.autoCloseTime = 0
                    } else if (model.autoCloseTime === 0) {
                        model.autoCloseTime = 1
                    }
                    autoCloseSpin.value = model.autoCloseTime
                }
            }
            TvSpinBoxNew {
                id: autoCloseSpin
                objectName: "autoCloseSpin"
                width: parent.width
                visible: autoCloseToggle.checked
                label: qsTr("#AutoCloseTime")
                unit: qsTr("#min")
                minimum: 0
                maximum: 60
                ToolTip.visible: autoCloseSpinHover.hovered
                ToolTip.text: qsTr("#HINT_AutoCloseTime")
                HoverHandler {
                    id: autoCloseSpinHover
                }
                onValueModified: {
                    model.autoCloseTime = value
                    autoCloseToggle.checked = value > 0
                }
            }
            TvToggleButton {
                id: ventilationToggle
                objectName: "ventilationDisabledToggle"
                width: parent.width
                label: qsTr("#VentilationDisabled")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("#HINT_VentilationDisabled")
                onToggled: model.ventilationDisabled = checked
            }
            TvToggleButton {
                id: startStopToggle
                objectName: "startStopToggle"
                width: parent.width
                label: qsTr("#StartStop")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("#HINT_StartStop")
                onToggled: model.startStop = checked
            }
            TvSpinBoxNew {
                id: offTimeSpin
                objectName: "offTimeSpin"
                width: parent.width
                visible: controlFlow.standardMode
                label: qsTr("#DrivelineOffTime")
                unit: qsTr("#sec.")
                minimum: 0
                maximum: 300
                ToolTip.visible: offTimeSpinHover.hovered
                ToolTip.text: qsTr("#HINT_DrivelineOffTime")
                HoverHandler {
                    id: offTimeSpinHover
                }
                onValueModified: model.drivelineOffTime = value
            }
        }
    }
}
