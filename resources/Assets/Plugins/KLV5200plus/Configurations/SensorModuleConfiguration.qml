import QtQuick 2.12
import StandardModuleModel 1.0
import ITvSensorActuator 1.0
import "Controls"

// The control module (CM) and the sensor module (SM): ventilation switches, smoke-detector lines, break-glass
// units, how alarms are reset, the control module's maintenance and the relay output.
ConfigurationForm {
    id: root

    // The control unit's event log as the unit last sent it, for the control module of that unit.
    property string unitLog: ""

    liveKeys: [["voltage", qsTr("#ControlVoltage")], ["alarmswitch", qsTr("#VoltageEmergencyOpen")],
        ["smoke1", qsTr("#VoltageSmokeDetectorOne")], ["smoke2", qsTr("#VoltageSmokeDetectorTwo")],
        ["emgclose", qsTr("#VoltageEmergencyClose")], ["ventswitch", qsTr("#StateSwitches")]]

    readonly property var surveillanceOptions: [{ "text": qsTr("#Off"), "value": ModuleModelType.OFF },
        { "text": qsTr("#ShowFailure"), "value": ModuleModelType.SHOW_FAILURE },
        { "text": qsTr("#ShowFailureAndTriggerShev"), "value": ModuleModelType.SHOW_FAILURE_AND_TRIGGER_SHEV }]

    Connections {
        target: plugin
        ignoreUnknownSignals: true
        function onSendLog(log, canId) {
            if (root.moduleType === ModuleModelType.CM && root.canWrite() && Number(canId) === root.shownCanId) {
                root.unitLog = log
            }
        }
        function onFileDeleted(fileName, isOk) {
            if (isOk && (fileName === "log.bin" || fileName === "log.txt")) {
                root.unitLog = ""
            }
        }
    }

    FormSection {
        objectName: "unitLog"
        title: qsTr("#UnitLog")
        visible: root.unitLog !== ""
        Text {
            objectName: "unitLogText"
            width: parent.width
            text: root.unitLog
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: fonts.seven_pt
            color: globalColors.TITLE_COLOR
        }
    }

    FormSection {
        title: qsTr("#VentSwitches")
        ItemVentSwitch {
            form: root
            item: ModuleModelType.VENT_MODE_OPEN_BUTTON
            label: qsTr("#VentSwitchOpen")
        }
        ItemVentSwitch {
            form: root
            item: ModuleModelType.VENT_MODE_CLOSE_BUTTON
            label: qsTr("#VentSwitchClose")
        }
    }

    FormSection {
        title: qsTr("#SmokeDetectors")
        ItemSwitch {
            form: root
            item: ModuleModelType.CM_BMZ_SIGNAL_LINE_1
            label: qsTr("#FireAlarmPanelLineOne")
        }
        ItemSwitch {
            form: root
            item: ModuleModelType.CM_BMZ_SIGNAL_LINE_2
            label: qsTr("#FireAlarmPanelLineTwo")
        }
        ItemChoice {
            form: root
            item: ModuleModelType.CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE
            label: qsTr("#SurveillanceLineOne")
            options: root.surveillanceOptions
        }
        ItemChoice {
            form: root
            item: ModuleModelType.CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE
            label: qsTr("#SurveillanceLineTwo")
            options: root.surveillanceOptions
        }
    }

    FormSection {
        title: qsTr("#BreakGlassUnits")
        ItemChoice {
            form: root
            item: ModuleModelType.CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE
            label: qsTr("#SurveillanceEmergencyOpen")
            options: root.surveillanceOptions
        }
        ItemChoice {
            form: root
            item: ModuleModelType.CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE
            label: qsTr("#SurveillanceEmergencyClose")
            options: root.surveillanceOptions.concat([{ "text": qsTr("#ShowFailureAndEvaluateSmokeDetectors"),
                "value": ModuleModelType.SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS }])
        }
        ItemSwitch {
            form: root
            item: ModuleModelType.CM_EMG_CLOSE_DEADMAN
            label: qsTr("#EmergencyCloseDeadman")
        }
    }

    FormSection {
        title: qsTr("#AlarmReset")
        ItemChoice {
            form: root
            item: ModuleModelType.CM_ALARM_RESET
            label: qsTr("#AlarmResetBy")
            options: [{ "text": qsTr("#BreakGlassUnitClose"), "value": ModuleModelType.BGU_CLOSE_RESET },
                { "text": qsTr("#BreakGlassUnitCloseAndFrontButton"),
                    "value": ModuleModelType.BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET }]
        }
        ItemChoice {
            form: root
            item: ModuleModelType.CM_ALARM_RESET_DURATION
            label: qsTr("#AlarmResetTakesEffect")
            options: [{ "text": qsTr("#Immediately"), "value": ModuleModelType.SHEV_RESET_IMMEDIATELY },
                { "text": qsTr("#AfterTenSeconds"), "value": ModuleModelType.SHEV_10_SEC_OVERRIDE }]
        }
        ItemChoice {
            form: root
            item: ModuleModelType.CM_SD_LINE_RESET
            label: qsTr("#SmokeDetectorResetBy")
            options: [{ "text": qsTr("#FrontButton"), "value": ModuleModelType.FRONT_BTN_DOES_RESET },
                { "text": qsTr("#BreakGlassUnitCloseAndFrontButton"),
                    "value": ModuleModelType.BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET }]
        }
    }

    FormSection {
        objectName: "maintenance"
        title: qsTr("#Maintenance")
        visible: root.moduleType === ModuleModelType.CM
        ItemSwitch {
            form: root
            item: ModuleModelType.CM_MAINTENANCE_ENABLED
            label: qsTr("#MaintenanceEnabled")
        }
        ItemText {
            form: root
            item: ModuleModelType.CM_MAINTENANCE_DATE_TIME
            label: qsTr("#MaintenanceDue")
            format: function(value) {
                var date = new Date(value)
                return isNaN(date.getTime()) ? String(value) : date.toLocaleString(Qt.locale(), Locale.ShortFormat)
            }
        }
        ItemSwitch {
            form: root
            item: ModuleModelType.CM_MAINTENANCE_CM_FAILURE_FLASHING
            label: qsTr("#MaintenanceLedFlashes")
        }
        ItemChoice {
            form: root
            item: ModuleModelType.CM_MAINTENANCE_CM_FLASHING_LED
            label: qsTr("#MaintenanceLed")
            options: [{ "text": qsTr("#FailureLed"), "value": ModuleModelType.STANDARD_LED },
                { "text": qsTr("#OperationLed"), "value": ModuleModelType.ALTERNATIVE }]
        }
        ItemSwitch {
            form: root
            item: ModuleModelType.CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT
            label: qsTr("#MaintenanceSwitchesContact")
        }
        ItemSwitch {
            form: root
            item: ModuleModelType.CM_MAINTENANCE_BLOCK_VENTILATION
            label: qsTr("#MaintenanceBlocksVentilation")
        }
    }

    RelaySettings {
        form: root
        relayCount: 1
    }

    SensorTests {
        form: root
        sensors: [[SensorActuatorType.SMOKE_DETECTOR_ONE, qsTr("#SmokeDetectorLine1")],
            [SensorActuatorType.SMOKE_DETECTOR_TWO, qsTr("#SmokeDetectorLine2")],
            [SensorActuatorType.BREAKING_GLASS_UNIT_OPEN, qsTr("#BreakGlassUnitOpen")]]
    }
}
