#pragma once

#include "model/eventgroups/Vent.h"

#include <QAbstractListModel>
#include <QSharedPointer>

// The automation rules of one vent group for the QML rule list; reads and writes go straight to the group. The
// model shares the group, so a view that outlives the group's deletion never reaches a freed object.
class AutomationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles : int
    {
        CommandRole = 257,
        MonthsRole = 258,
        DaysRole = 259,
        HourRole = 260,
        MinuteRole = 261,
        TimerIdRole = 262,
    };

    explicit AutomationListModel(QSharedPointer<Vent> vent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void addNewRule();
    Q_INVOKABLE void deleteRule(int row);

private:
    QSharedPointer<Vent> vent;
};
