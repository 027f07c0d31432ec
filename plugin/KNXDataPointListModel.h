#pragma once

#include "plugin/DataPointListModel.h"

// The KNX data points (protocol BUS_KNX) of one KNX module for the module page's data-point tab.
class KNXDataPointListModel : public DataPointListModel
{
    Q_OBJECT

public:
    enum Roles : int
    {
        NameRole = 257,
        AddToShevRole = 258,
        AddToWeatherRole = 259,
        AddToVentRole = 260,
        AddToNotificationRole = 261,
        VentSwitchModeRole = 262,
        PointDescriptionRole = 263,
        UiIdRole = 264,
    };

    KNXDataPointListModel(QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
};
