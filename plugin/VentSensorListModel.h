#pragma once

#include "plugin/SensorListModel.h"

class Vent;

// The sensor cells of a ventilation group's matrix row: the vent switches, the lock contacts and bus and KNX
// data points.
class VentSensorListModel : public SensorListModel
{
    Q_OBJECT

public:
    VentSensorListModel(int canId, int modId, QSharedPointer<Vent> group, QVector<QVector<int>> types, QVector<int> ids,
        bool ownsGroup = false);

    QVariant data(const QModelIndex& index, int role) const override;
};
