#pragma once

#include "plugin/SensorListModel.h"

class Weather;

// The sensor cells of a weather group's matrix row: rain, the three wind thresholds, the lock contacts and KNX
// data points.
class WeatherSensorListModel : public SensorListModel
{
    Q_OBJECT

public:
    WeatherSensorListModel(int canId, int modId, QSharedPointer<Weather> group, QVector<QVector<int>> types,
        QVector<int> ids, bool ownsGroup = false);

    QVariant data(const QModelIndex& index, int role) const override;
};
