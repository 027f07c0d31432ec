#include "plugin/AutomationListModel.h"

#include "managers/ConfigurationCheckService.h"
#include "managers/EventGroupManager.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/StoredConfigurationForm.h"
#include "model/eventgroups/Vent.h"
#include <QtDebug>

AutomationListModel::AutomationListModel(QSharedPointer<Vent> vent)
    : QAbstractListModel(nullptr)
    , vent(std::move(vent))
{
}

int AutomationListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || vent.isNull()) {
        return 0;
    }
    return vent->getRuleCount();
}

QVariant AutomationListModel::data(const QModelIndex& index, int role) const
{
    if (vent.isNull() || !index.isValid() || index.row() < 0 || index.row() >= vent->getRuleCount()) {
        return QVariant();
    }
    const AutomationRule rule = vent->getRule(index.row());
    switch (role) {
    case CommandRole:
        return rule.getCommand();
    case MonthsRole:
        return rule.getMonths();
    case DaysRole:
        return rule.getDays();
    case HourRole:
        return rule.getHour();
    case MinuteRole:
        return rule.getMinute();
    default:
        return QVariant();
    }
}

bool AutomationListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (vent.isNull() || !index.isValid() || index.row() < 0 || index.row() >= vent->getRuleCount()) {
        return false;
    }
    // The delegate that made the edit already shows it; no change notification.
    vent->setRuleValue(index.row(), value, role);
    return true;
}

QHash<int, QByteArray> AutomationListModel::roleNames() const
{
    return { { CommandRole, "command" }, { MonthsRole, "months" }, { DaysRole, "days" }, { HourRole, "hour" },
        { MinuteRole, "minute" }, { TimerIdRole, "timerid" } };
}

void AutomationListModel::addNewRule()
{
    if (vent.isNull()) {
        return;
    }
    const int n = vent->getRuleCount();
    if (n >= StoredConfigurationForm::bound({ ConfigurationKeys::keyGroups, QStringLiteral("rules") })) {
        // A rule more would make the saved group unreadable.
        return;
    }
    // Nor may it need a timer number more than the runtime of a unit of the group carries: its write would be
    // refused. The user reads why the button added nothing.
    QString refusal;
    if (!ConfigurationCheckService::ruleFits(*vent, &refusal)) {
        if (EventGroupManager* groups = EventGroupManager::instance()) {
            groups->tellRefusal(refusal);
        }
        return;
    }
    beginInsertRows(QModelIndex(), n, n);
    vent->addRule(AutomationRule());
    endInsertRows();
}

void AutomationListModel::deleteRule(int row)
{
    if (vent.isNull() || row < 0 || row >= vent->getRuleCount()) {
        // Refused before any notification, so views never hear of a row that does not exist.
        qCritical() << "deleteRule: row out of range" << row;
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    vent->removeRule(row);
    endRemoveRows();
}
