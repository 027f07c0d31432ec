import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Automation"

// The timed rules of one vent group, one box per rule.
ListView {
    id: automationList
    objectName: "automationList"

    clip: true
    spacing: margin.three
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    delegate: Automation {
        id: rule
        width: automationList.width - margin.ten
        automationCommand: model.command
        automationMonths: model.months
        automationDays: model.days
        automationHour: model.hour
        automationMinute: model.minute
        onEdited: {
            model.command = rule.automationCommand
            model.months = rule.automationMonths
            model.days = rule.automationDays
            model.hour = rule.automationHour
            model.minute = rule.automationMinute
        }
        onDeleteRequested: automationList.model.deleteRule(index)
    }
}
