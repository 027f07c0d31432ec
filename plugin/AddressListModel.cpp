#include "plugin/AddressListModel.h"

#include "managers/DataPointManager.h"

AddressListModel::AddressListModel(QSharedPointer<DataPointContainerModel> container, bool isInput)
    : QAbstractListModel(nullptr)
    , container(std::move(container))
    , isInput(isInput)
{
}

QVector<uint> AddressListModel::addresses() const
{
    if (container.isNull()) {
        return {};
    }
    return isInput ? container->getAddresses() : container->getOutputAddresses();
}

bool AddressListModel::isValidRow(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < rowCount();
}

int AddressListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : addresses().size();
}

QVariant AddressListModel::data(const QModelIndex& index, int role) const
{
    if (role != AddressRole || !isValidRow(index)) {
        return QVariant();
    }
    return static_cast<int>(addresses().at(index.row()));
}

bool AddressListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isValidRow(index)) {
        return false;
    }
    if (role == AddressRole) {
        // Only what the address field accepts: 0 or a number past the maximum would answer another device.
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (!isNumber || number < 1 || !container->isAddressInRange(static_cast<uint>(number))) {
            return false;
        }
        // The delegate that made the edit already shows it; no change notification.
        const uint address = static_cast<uint>(number);
        if (isInput) {
            container->setAddress(index.row(), address);
        } else {
            container->setOutputAddress(index.row(), address);
        }
    }
    return true;
}

QHash<int, QByteArray> AddressListModel::roleNames() const
{
    return { { AddressRole, "address" } };
}

void AddressListModel::addAddress()
{
    if (container.isNull()) {
        return;
    }
    int address = 1;
    if (DataPointManager* manager = DataPointManager::instance()) {
        const auto protocol = static_cast<DataPointContainerModel::Protocol>(container->getProtocol());
        const int max = container->getMaxAddresses();
        address = isInput
            ? manager->getFreeAddress(container->getCanId(), container->getModuleId(), protocol, max)
            : manager->getFreeOutputAddress(container->getCanId(), container->getModuleId(), protocol, max);
    }
    const int count = rowCount();
    // A full list takes no further address; nor does a module whose data points use every address in range, since
    // the next would answer no device.
    if (count >= container->getMaxAddresses() || !container->isAddressInRange(static_cast<uint>(address))) {
        return;
    }
    beginInsertRows(QModelIndex(), count, count);
    if (isInput) {
        container->addAddress(static_cast<uint>(address));
    } else {
        container->addOutputAddress(static_cast<uint>(address));
    }
    endInsertRows();
}

void AddressListModel::removeAddress(int row)
{
    if (container.isNull()) {
        return;
    }
    const bool valid = row >= 0 && row < rowCount();
    // A row outside the list is announced to nobody; the container refuses it and says so in the log.
    if (valid) {
        beginRemoveRows(QModelIndex(), row, row);
    }
    if (isInput) {
        container->removeAddress(row);
    } else {
        container->removeOutputAddress(row);
    }
    if (valid) {
        endRemoveRows();
    }
}

void AddressListModel::clear()
{
    if (container.isNull()) {
        return;
    }
    beginResetModel();
    if (isInput) {
        container->clearAddresses();
    } else {
        container->clearOutputAddresses();
    }
    endResetModel();
}

QString AddressListModel::getAddressPreview()
{
    if (container.isNull()) {
        return QString();
    }
    return isInput ? container->getAddressesAsString() : container->getOutputAddressesAsString();
}
