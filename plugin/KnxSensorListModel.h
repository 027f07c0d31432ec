#pragma once

#include "plugin/SensorListModel.h"

class KnxGroup;

// The sensor cells of a KNX group's matrix row: the six KNX lines.
class KnxSensorListModel : public SensorListModel
{
    Q_OBJECT

public:
    KnxSensorListModel(int canId, int modId, QSharedPointer<KnxGroup> group, QVector<QVector<int>> types,
        QVector<int> ids, bool ownsGroup = false);

    QVariant data(const QModelIndex& index, int role) const override;
};
