#pragma once

#include "plugin/SensorListModel.h"

class Notification;

// The sensor cells of a notification group's matrix row: the failure and notification inputs of the modules,
// the stroke inputs of intelligent drive modules and KNX data points.
class NotificationSensorListModel : public SensorListModel
{
    Q_OBJECT

public:
    NotificationSensorListModel(int canId, int modId, QSharedPointer<Notification> group, QVector<QVector<int>> types,
        QVector<int> ids, bool ownsGroup = false);

    QVariant data(const QModelIndex& index, int role) const override;
};
