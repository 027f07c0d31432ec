/*
 * Shows KNX data points to QML, one row per container and one role per property. Reads and writes
 * go straight to the shared container that containerAt finds for the index, so an edit needs no
 * separate save step to reach the object the registry holds. The base class keeps the rows and
 * carries out the group flag changes.
 */
#include "plugin/KNXDataPointListModel.h"

KNXDataPointListModel::KNXDataPointListModel(
    QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId)
    : DataPointListModel(
        std::move(containers), canId, moduleId, DataPointContainerModel::BUS_KNX, QStringLiteral("KNX"))
{
}

QVariant KNXDataPointListModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<DataPointContainerModel> container = containerAt(index);
    // An index that is no row of this model gives an invalid QVariant, which QML sees as
    // undefined.
    if (container.isNull()) {
        return QVariant();
    }
    switch (role) {
    case NameRole:
        return container->getName();
    case AddToShevRole:
        return container->isShev();
    case AddToWeatherRole:
        return container->isWeather();
    case AddToVentRole:
        return container->isVent();
    case AddToNotificationRole:
        return container->isNotification();
    case VentSwitchModeRole:
        return container->getVentSwitchMode();
    case PointDescriptionRole:
        return container->getDescription();
    case UiIdRole:
        return container->getUiId();
    default:
        return QVariant();
    }
}

// True means that the row exists, not that a value changed: setGroupFlag may refuse to clear a
// flag, and a role without a case, such as UiIdRole, leaves the container as it is.
bool KNXDataPointListModel::setData(const QModelIndex& index, const QVariant& value, int role)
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
    case AddToShevRole:
        setGroupFlag(index, role, container, EventGroupModel::SHEV, value.toBool());
        break;
    case AddToWeatherRole:
        setGroupFlag(index, role, container, EventGroupModel::WEATHER, value.toBool());
        break;
    case AddToVentRole:
        setGroupFlag(index, role, container, EventGroupModel::VENT, value.toBool());
        break;
    case AddToNotificationRole:
        setGroupFlag(index, role, container, EventGroupModel::NOTIFICATION, value.toBool());
        break;
    case VentSwitchModeRole:
        container->setVentSwitchMode(value.toInt());
        break;
    case PointDescriptionRole:
        container->setDescription(value.toString());
        break;
    default:
        break;
    }
    return true;
}

// The delegates bind to these strings, so a renamed one has to be renamed there too.
QHash<int, QByteArray> KNXDataPointListModel::roleNames() const
{
    return { { NameRole, "name" }, { AddToShevRole, "add_to_shev" }, { AddToWeatherRole, "add_to_weather" },
        { AddToVentRole, "add_to_vent" }, { AddToNotificationRole, "add_to_notification" },
        { VentSwitchModeRole, "vent_switch_mode" }, { PointDescriptionRole, "point_description" },
        { UiIdRole, "ui_id" } };
}
