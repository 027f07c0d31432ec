/*
 * Presents data point containers as a flat list and keeps its rows in step with the registry,
 * DataPointManager, and the event groups. Adding goes through the registry first and then
 * announces the row. Removal, and clearing a group flag, asks the groups first; they answer with a
 * text, where empty means agreed and anything else is a refusal that leaves the data point as it
 * was and is passed on to the user.
 */
#include "plugin/DataPointListModel.h"

#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "model/modules/SensorActuatorCommon.h"

#include <QtDebug>

// The parameter has the member's name and is already moved from in the body, so this-> is needed
// there to reach the filled list.
DataPointListModel::DataPointListModel(QVector<QSharedPointer<DataPointContainerModel>> containers, int canId,
    int moduleId, DataPointContainerModel::Protocol protocol, QString newName)
    : QAbstractListModel(nullptr)
    , canId(canId)
    , moduleId(moduleId)
    , containers(std::move(containers))
    , protocol(protocol)
    , newName(std::move(newName))
{
    // A null entry would be a row without a data point; the registry never hands one out.
    this->containers.removeAll(QSharedPointer<DataPointContainerModel>());
}

int DataPointListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : containers.size();
}

QSharedPointer<DataPointContainerModel> DataPointListModel::containerAt(const QModelIndex& index) const
{
    // An index from another model or one whose row has since gone yields a null pointer, so
    // callers have to test the result.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= containers.size()) {
        return QSharedPointer<DataPointContainerModel>();
    }
    return containers.at(index.row());
}

void DataPointListModel::setGroupFlag(const QModelIndex& index, int role,
    const QSharedPointer<DataPointContainerModel>& container, EventGroupModel::Type type, bool value)
{
    // Only clearing a flag can be refused, because groups of that type may still use the data
    // point; setting one goes straight to the switch.
    if (!value && DataPointManager::instance() != nullptr) {
        const QString refusal = DataPointManager::instance()->removeDataPointFromGroups(container->getUiId(), type);
        if (!refusal.isEmpty()) {
            tellRefusal(refusal);
            // The flag did not change, but the view may already show the user's input; this makes
            // it read the old value again.
            emit dataChanged(index, index, { role });
            return;
        }
    }
    switch (type) {
    case EventGroupModel::SHEV:
        container->setIsShev(value);
        break;
    case EventGroupModel::VENT:
        container->setIsVent(value);
        break;
    case EventGroupModel::WEATHER:
        container->setIsWeather(value);
        break;
    case EventGroupModel::NOTIFICATION:
        container->setIsNotification(value);
        break;
    default:
        return;
    }
}

void DataPointListModel::addNewDataPoint()
{
    DataPointManager* manager = DataPointManager::instance();
    if (manager == nullptr) {
        // Without the registry there is no data point to add, so no row is announced.
        return;
    }
    // The registry creates the data point before any row is announced, because a failure after
    // beginInsertRows could no longer be taken back.
    const QSharedPointer<DataPointContainerController> controller = manager->addContainer(
        SensorActuatorCommon::lowByte(canId), SensorActuatorCommon::lowByte(moduleId), protocol, newName);
    if (controller.isNull() || controller->getModel().isNull()) {
        return;
    }
    // The new row goes at the end: with three rows present it becomes row 3.
    const int row = containers.size();
    beginInsertRows(QModelIndex(), row, row);
    containers.append(controller->getModel());
    endInsertRows();
}

void DataPointListModel::deleteDataPoint(int row)
{
    if (row < 0 || row >= containers.size()) {
        // Refused before any notification, so views never hear of a row that does not exist.
        qCritical() << "deleteDataPoint: row out of range" << row;
        return;
    }
    DataPointManager* manager = DataPointManager::instance();
    if (manager == nullptr) {
        return;
    }
    // Taken now, since the id is still needed for the registry after the groups have answered.
    const int uiId = containers.at(row)->getUiId();
    // The groups first: where they keep the data point, so does the registry, and the row stays.
    const QString refusal = manager->removeDataPointFromGroups(uiId, EventGroupModel::NONE);
    if (!refusal.isEmpty()) {
        tellRefusal(refusal);
        return;
    }
    // Views must hear of the removal before the list shrinks and of its end afterwards, so
    // registry and list both change between the two calls.
    beginRemoveRows(QModelIndex(), row, row);
    manager->removeContainer(uiId);
    containers.remove(row);
    endRemoveRows();
}

void DataPointListModel::deleteAllDataPoints()
{
    // A reset replaces single row removals because the rows that stay can be scattered: if the
    // groups keep only the second of three data points, it ends up as row 0.
    beginResetModel();
    DataPointManager* manager = DataPointManager::instance();
    // A data point the groups keep stays, with its row; the user reads why.
    QVector<QSharedPointer<DataPointContainerModel>> kept;
    QString refusal;
    if (manager != nullptr) {
        for (const QSharedPointer<DataPointContainerModel>& container : qAsConst(containers)) {
            const QString groupsRefusal
                = manager->removeDataPointFromGroups(container->getUiId(), EventGroupModel::NONE);
            if (!groupsRefusal.isEmpty()) {
                kept.append(container);
                // The first refusal is the one reported, so the user gets one message however many
                // data points stay.
                refusal = refusal.isEmpty() ? groupsRefusal : refusal;
                continue;
            }
            manager->removeContainer(container->getUiId());
        }
    }
    containers = kept;
    endResetModel();
    // Told after the reset has ended, when the model is consistent again for whatever reacts to
    // the message.
    tellRefusal(refusal);
}

void DataPointListModel::tellRefusal(const QString& refusal)
{
    // Without an event group manager the refusal is dropped silently.
    if (EventGroupManager* groups = EventGroupManager::instance()) {
        groups->tellRefusal(refusal);
    }
}
