#pragma once

#include <QSortFilterProxyModel>

// Lets through the vent groups of the event-group list model.
class VentProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VentProxyModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
