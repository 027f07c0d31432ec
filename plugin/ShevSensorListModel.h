#pragma once

#include "plugin/SensorListModel.h"

class Shev;

// The sensor cells of a SHEV group's matrix row: break-glass units, the two smoke-detector lines, drive-line
// failure and bus data points.
class ShevSensorListModel : public SensorListModel
{
    Q_OBJECT

public:
    ShevSensorListModel(int canId, int modId, QSharedPointer<Shev> group, QVector<QVector<int>> types, QVector<int> ids,
        bool ownsGroup = false);

    QVariant data(const QModelIndex& index, int role) const override;
};
