#include "plugin/DataPointListModel.h"

#include "managers/DataPointManager.h"
#include "model/modules/SensorActuatorCommon.h"

#include <QtDebug>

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
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= containers.size()) {
        return QSharedPointer<DataPointContainerModel>();
    }
    return containers.at(index.row());
}

void DataPointListModel::setGroupFlag(
    const QSharedPointer<DataPointContainerModel>& container, EventGroupModel::Type type, bool value)
{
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
    if (!value && DataPointManager::instance() != nullptr) {
        DataPointManager::instance()->removeDataPointFromGroups(container->getUiId(), type);
    }
}

void DataPointListModel::addNewDataPoint()
{
    DataPointManager* manager = DataPointManager::instance();
    if (manager == nullptr) {
        // Without the registry there is no data point to add, so no row is announced.
        return;
    }
    const QSharedPointer<DataPointContainerController> controller = manager->addContainer(
        SensorActuatorCommon::lowByte(canId), SensorActuatorCommon::lowByte(moduleId), protocol, newName);
    if (controller.isNull() || controller->getModel().isNull()) {
        return;
    }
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
    const int uiId = containers.at(row)->getUiId();
    beginRemoveRows(QModelIndex(), row, row);
    manager->removeContainer(uiId);
    manager->removeDataPointFromGroups(uiId, EventGroupModel::NONE);
    containers.remove(row);
    endRemoveRows();
}

void DataPointListModel::deleteAllDataPoints()
{
    beginResetModel();
    DataPointManager* manager = DataPointManager::instance();
    if (manager != nullptr) {
        for (const QSharedPointer<DataPointContainerModel>& container : qAsConst(containers)) {
            manager->removeContainer(container->getUiId());
            manager->removeDataPointFromGroups(container->getUiId(), EventGroupModel::NONE);
        }
    }
    containers.clear();
    endResetModel();
}
