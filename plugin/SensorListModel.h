#pragma once

#include "plugin/SensorActuatorListModel.h"

// The sensor cells of one matrix row: the tick tells whether the group holds the module's sensors of the cell, and
// writing it adds them to the group or takes them out.
class SensorListModel : public SensorActuatorListModel
{
public:
    SensorListModel(int canId, int modId, QSharedPointer<EventGroupModel> group, QVector<QVector<int>> types,
        QVector<int> ids, int groupType, bool ownsGroup = false);

    QVariant data(const QModelIndex& index, int role) const override;
    // Any role; the value is taken as a tick. True for every cell of this model, also when the module lacks a
    // sensor of the cell or the group refuses it; no change is announced, the view reads the badge again.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    // The module's first sensor of the group kind for each code of a fixed cell, in the cell's order.
    QVector<SharedSensorActuator> cellSensors(int cell) const;
};
