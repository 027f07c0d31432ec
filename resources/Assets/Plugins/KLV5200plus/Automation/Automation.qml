import QtQuick 2.12
import "../../../Controls"
import "AutomationText.js" as AutomationText

// One timed rule of a vent group: what it does, at which time, in which months and on which days.
TvFoldingBox {
    id: automation

    property int automationCommand: 0
    property int automationMonths: 0
    property int automationDays: 0
    property int automationHour: 0
    property int automationMinute: 0

    readonly property var monthNames: [qsTr("#Jan"), qsTr("#Feb"), qsTr("#Mar"), qsTr("#Apr"), qsTr("#May"),
        qsTr("#Jun"), qsTr("#Jul"), qsTr("#Aug"), qsTr("#Sep"), qsTr("#Oct"), qsTr("#Nov"), qsTr("#Dec")]
    readonly property var dayNames: [qsTr("#Mo"), qsTr("#Di"), qsTr("#Mi"), qsTr("#Do"), qsTr("#Fr"), qsTr("#Sa"),
        qsTr("#So")]

    // Any change of the rule; the list writes every value back.
    signal edited()
    signal deleteRequested()

    objectName: "automationRule"
    width: parent ? parent.width : implicitWidth
    name: AutomationText.maskText(automationMonths, monthNames)
    shortDescription: AutomationText.description(automationDays, dayNames, automationHour, automationMinute,
                                                 qsTr("#oclock"))
    boxImage: automationCommand === 1 ? "qrc:/Images/icons/group/automation/open.png"
            : automationCommand === 2 ? "qrc:/Images/icons/group/automation/close.png"
            : automationCommand === 3 ? "qrc:/Images/icons/group/automation/block.png"
            : "qrc:/Images/icons/group/automation/automation.png"

    Text {
        text: qsTr("#Actions")
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
    ActionRow {
        command: automation.automationCommand
        onCommandSelected: {
            automation.automationCommand = command
            automation.edited()
        }
    }
    Text {
        text: qsTr("#TimeToOpen")
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
    TvTimeSpinBox {
        objectName: "automationTime"
        hour: automation.automationHour
        minute: automation.automationMinute
        onTimeModified: {
            automation.automationHour = hour
            automation.automationMinute = minute
            automation.edited()
        }
    }
    Text {
        text: qsTr("#Month")
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
    ValueRangeMonths {
        mask: automation.automationMonths
        onMaskToggled: {
            automation.automationMonths = mask
            automation.edited()
        }
    }
    Text {
        text: qsTr("#WeekDay")
        font.pixelSize: fonts.eight_pt
        font.bold: true
        color: globalColors.TITLE_COLOR
    }
    WeekDays {
        mask: automation.automationDays
        onMaskToggled: {
            automation.automationDays = mask
            automation.edited()
        }
    }
    DeleteButton {
        objectName: "automationDeleteButton"
        onClicked: automation.deleteRequested()
    }
}
