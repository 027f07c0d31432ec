#include "plugin/SensorListModel.h"

#include "managers/EventGroupManager.h"

SensorListModel::SensorListModel(int canId, int modId, QSharedPointer<EventGroupModel> group,
    QVector<QVector<int>> types, QVector<int> ids, int groupType, bool ownsGroup)
    : SensorActuatorListModel(canId, modId, std::move(group), std::move(types), std::move(ids), groupType, ownsGroup)
{
}

QVector<SharedSensorActuator> SensorListModel::cellSensors(int cell) const
{
    QVector<SharedSensorActuator> sensors;
    const QSharedPointer<StandardModuleModel> row = module();
    if (row.isNull()) {
        return sensors;
    }
    for (int code : types.at(cell)) {
        const SharedSensorActuator sensor
            = row->getSensor(static_cast<EventGroupModel::Type>(groupType), static_cast<SensorActuator::Type>(code));
        if (!sensor.isNull()) {
            sensors.append(sensor);
        }
    }
    return sensors;
}

QVariant SensorListModel::data(const QModelIndex& index, int role) const
{
    const int cell = cellOf(index);
    if (cell < 0 || role != CheckedRole) {
        return SensorActuatorListModel::data(index, role);
    }
    const QSharedPointer<EventGroupModel> editedGroup = currentGroup();
    if (editedGroup.isNull() || isHeaderRow()) {
        return false;
    }
    const QVector<SharedSensorActuator> sensors
        = isDataPointCell(cell) ? dataPointMembers(cell, false) : cellSensors(cell);
    for (const SharedSensorActuator& sensor : sensors) {
        if (editedGroup->containsSensor(sensor)) {
            return true;
        }
    }
    return false;
}

bool SensorListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(role)
    const int cell = cellOf(index);
    const QSharedPointer<EventGroupModel> editedGroup = currentGroup();
    // The view offers a disabled cell no click; a write that reaches it anyway changes nothing, as a row or column
    // click passes it by.
    if (cell < 0 || editedGroup.isNull() || !isEnabled(cell)) {
        return false;
    }
    const bool add = value.toBool();
    // The group refuses sensors of another kind and duplicates, so of a data point's sensors only the one made for
    // this kind goes in.
    const QVector<SharedSensorActuator> sensors
        = isDataPointCell(cell) ? dataPointMembers(cell, false) : cellSensors(cell);
    // An add refused at a bound, or a taking out refused where the group would come into a full unit's document,
    // is told the user as a row click tells it; the write itself still reports success, as the view expects.
    QString refusal;
    if (add) {
        for (const SharedSensorActuator& sensor : sensors) {
            if (!editedGroup->addSensor(sensor) && refusal.isEmpty()) {
                refusal = editedGroup->lastRefusal();
            }
        }
    } else if (!editedGroup->takeOutMembers(sensors, {})) {
        refusal = editedGroup->lastRefusal();
    }
    if (EventGroupManager* groups = EventGroupManager::instance()) {
        groups->tellRefusal(refusal);
    }
    refreshControlUnitUsage();
    return true;
}
