#pragma once

#include "plugin/SensorActuatorListModel.h"

// The actuator cells of one matrix row: drive line, relay outputs and KNX output data points. A cell can only be
// ticked while the module may take part in the group kind (a drive module outside standard operation may not).
// In a ventilation group a relay output is a multi-state box: which of its open, close and stop objects the group
// holds.
class ActuatorListModel : public SensorActuatorListModel
{
    Q_OBJECT

public:
    ActuatorListModel(int canId, int modId, QSharedPointer<EventGroupModel> group, QVector<QVector<int>> types,
        QVector<int> ids, int groupType, bool ownsGroup = false);

    QVariant data(const QModelIndex& index, int role) const override;
    // "multi_state" on a multi-state cell picks the relay function the group uses (UNCHECKED takes them all out);
    // any role on another cell is a tick. True for every cell of this model; no change is announced.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    bool isEnabled(int cell) const override;

private:
    bool isMultiStateCell(int cell) const;
    QVector<SharedSensorActuator> cellActuators(int cell) const;
    void writeMultiState(int cell, int function, EventGroupModel& editedGroup) const;
};
