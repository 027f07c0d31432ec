#pragma once

#include "plugin/DataPointListModel.h"

// The bus-detector data points (protocol BUS_DETECTOR) of one module for the module page's data-point tab.
class BusBguDataPointListModel : public DataPointListModel
{
    Q_OBJECT

public:
    enum Roles : int
    {
        NameRole = 257,
        ModeRole = 258,
        AddToShevRole = 259,
        AddToVentRole = 260,
        DescriptionRole = 261,
        UiIdRole = 262,
    };

    BusBguDataPointListModel(QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
};
