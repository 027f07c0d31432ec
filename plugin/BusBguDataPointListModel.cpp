/*
 * Translates the roles of a bus detector row into reads and writes on its data point container.
 * Both data and setData find the container through the inherited containerAt and give up when it
 * is null. Names, description and mode are written directly, while the two group flags go through
 * the inherited setGroupFlag.
 */
#include "plugin/BusBguDataPointListModel.h"

BusBguDataPointListModel::BusBguDataPointListModel(
    QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId)
    : DataPointListModel(
        std::move(containers), canId, moduleId, DataPointContainerModel::BUS_DETECTOR, QStringLiteral("HSE"))
{
}

QVariant BusBguDataPointListModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<DataPointContainerModel> container = containerAt(index);
    if (container.isNull()) {
        return QVariant();
    }
    switch (role) {
    case NameRole:
        return container->getName();
    case ModeRole:
        // The mode is shown as a yes/no value: any mode other than BUS_BGU reads as false.
        return container->getMode() == DataPointContainerModel::BUS_BGU;
    case AddToShevRole:
        return container->isShev();
    case AddToVentRole:
        return container->isVent();
    case DescriptionRole:
        return container->getDescription();
    case UiIdRole:
        return container->getUiId();
    default:
        return QVariant();
    }
}

bool BusBguDataPointListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QSharedPointer<DataPointContainerModel> container = containerAt(index);
    if (container.isNull()) {
        return false;
    }
    // The delegate that made the edit already shows it; no change notification.
    switch (role) {
    case NameRole:
        container->setName(value.toString());
        break;
    case ModeRole:
        // Writing false stores SMOKEDETECTOR, whatever other mode was set before.
        container->setMode(value.toBool() ? DataPointContainerModel::BUS_BGU : DataPointContainerModel::SMOKEDETECTOR);
        break;
    case AddToShevRole:
        setGroupFlag(index, role, container, EventGroupModel::SHEV, value.toBool());
        break;
    case AddToVentRole:
        setGroupFlag(index, role, container, EventGroupModel::VENT, value.toBool());
        break;
    case DescriptionRole:
        container->setDescription(value.toString());
        break;
    // UiIdRole ends here as well: it can be read but not changed, and the write still reports
    // success.
    default:
        break;
    }
    return true;
}

QHash<int, QByteArray> BusBguDataPointListModel::roleNames() const
{
    // Replaces Qt's default role names instead of adding to them, so QML reaches a value by name
    // only if its role is listed here.
    return { { NameRole, "name" }, { ModeRole, "mode" }, { AddToShevRole, "add_to_shev" },
        { AddToVentRole, "add_to_vent" }, { DescriptionRole, "description" }, { UiIdRole, "ui_id" } };
}
