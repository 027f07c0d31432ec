/*
 * Keeps data points in one flat list of controllers, in the order they were added, and answers
 * queries by walking it: points by unit, module, protocol or ui id, free addresses, the bus
 * address mask. Unit, module and addresses are read from the shared models on each query, so a
 * changed model shows in the next answer. For the configuration check, duplicates go out as
 * signals, while addresses out of range are returned as a list. List models for the views come
 * from a factory and are given the matching containers.
 */
#include "managers/DataPointManager.h"

#include "base/InputExcerpt.h"
#include "base/ThreadHandBack.h"
#include "managers/EventGroupManager.h"
#include "managers/IViewListModelFactory.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/StoredConfigurationForm.h"
#include "model/modules/SensorActuatorCommon.h"

#include <QMetaObject>
#include <QThread>
#include <QtDebug>

DataPointManager::DataPointManager(QObject* parent)
    : QObject(parent)
{
}

DataPointManager::~DataPointManager() = default;

DataPointManager* DataPointManager::instance()
{
    return ProcessSingleton<DataPointManager>::instance();
}

void DataPointManager::setInstance(DataPointManager* manager)
{
    ProcessSingleton<DataPointManager>::setInstance(manager);
    // Callers that know only the IDataPointRegistry interface must reach the same object, so both
    // registrations change together.
    ProcessSingleton<IDataPointRegistry>::setInstance(manager);
}

void DataPointManager::addDataPoints(QVector<QSharedPointer<DataPointContainerModel>> newContainers)
{
    emit newStatusMessage(tr("#AddDataPoints"));
    for (const QSharedPointer<DataPointContainerModel>& container : newContainers) {
        if (!container.isNull()) {
            containers.append(
                QSharedPointer<DataPointContainerController>(new DataPointContainerController(container)));
        }
    }
}

QSharedPointer<DataPointContainerController> DataPointManager::addContainer(
    char canId, char moduleId, DataPointContainerModel::Protocol protocol, QString name)
{
    // A data point more than the unit's stored form keeps would make its saved document unreadable.
    const auto ofUnit = std::count_if(containers.cbegin(), containers.cend(), [canId](const auto& controller) {
        return !controller->getModel().isNull() && controller->getModel()->getCanId() == canId;
    });
    // The count spans all modules and protocols of the unit. Reaching the bound already refuses,
    // since one more would be added: were it 50, the 50th point would be accepted and the 51st
    // answered with a null pointer, which callers must expect.
    if (ofUnit >= StoredConfigurationForm::bound({ ConfigurationKeys::keyDataPoints })) {
        return nullptr;
    }
    QSharedPointer<DataPointContainerController> controller(
        new DataPointContainerController(canId, moduleId, protocol, std::move(name)));
    containers.append(controller);
    return controller;
}

// Rewrites the id inside the shared models, so other holders see the new unit too. Points already
// stored under newCanId cannot be told from the moved ones afterwards.
void DataPointManager::changeCanId(char oldCanId, char newCanId)
{
    for (const auto& controller : qAsConst(containers)) {
        if (!controller->getModel().isNull() && controller->getModel()->getCanId() == oldCanId) {
            controller->getModel()->setCanId(newCanId);
        }
    }
}

void DataPointManager::clear()
{
    containers.clear();
}

void DataPointManager::removeContainer(int uiId)
{
    for (int i = 0; i < containers.size(); ++i) {
        if (containers.at(i)->getUiId() == uiId) {
            // Removing shifts the later entries, so the loop ends here. Event groups are not
            // touched; removeDataPointFromGroups() does that separately.
            containers.remove(i);
            return;
        }
    }
}

QString DataPointManager::removeDataPointFromGroups(int uiId, int groupType)
{
    EventGroupManager* groups = EventGroupManager::instance();
    if (groups == nullptr) {
        return QString();
    }
    // NONE means no restriction by type here, not groups without a type.
    if (groupType == EventGroupModel::NONE) {
        return groups->removeDataPointFromAllGroups(uiId);
    }
    return groups->removeDataPointFromGroupsOfType(uiId, static_cast<EventGroupModel::Type>(groupType));
}

QVector<QSharedPointer<DataPointContainerController>> DataPointManager::getContainerControllers() const
{
    return containers;
}

QSharedPointer<DataPointContainerModel> DataPointManager::getDataPoint(uint uiId) const
{
    for (const auto& controller : containers) {
        if (controller->getUiId() == static_cast<int>(uiId)) {
            return controller->getModel();
        }
    }
    return QSharedPointer<DataPointContainerModel>();
}

QVector<QSharedPointer<DataPointContainerModel>> DataPointManager::getDataPointsOfCanId(char canId) const
{
    QVector<QSharedPointer<DataPointContainerModel>> result;
    for (const auto& controller : containers) {
        if (!controller->getModel().isNull() && controller->getModel()->getCanId() == canId) {
            result.append(controller->getModel());
        }
    }
    return result;
}

QVector<QSharedPointer<DataPointContainerController>> DataPointManager::getContainerControllersOfModule(
    int canId, int moduleId, DataPointContainerModel::Protocol protocol) const
{
    QVector<QSharedPointer<DataPointContainerController>> result;
    for (const auto& controller : containers) {
        const auto model = controller->getModel();
        // Whether a plain char is signed depends on the platform, so both ids go through
        // signedByte() before they are compared with ints. Callers must pass ids in that form,
        // which is also the one the check reports carry.
        if (!model.isNull() && SensorActuatorCommon::signedByte(model->getCanId()) == canId
            && SensorActuatorCommon::signedByte(model->getModuleId()) == moduleId && model->getProtocol() == protocol) {
            result.append(controller);
        }
    }
    return result;
}

QVector<QSharedPointer<DataPointContainerModel>> DataPointManager::getDataPoints() const
{
    QVector<QSharedPointer<DataPointContainerModel>> result;
    for (const auto& controller : containers) {
        if (!controller->getModel().isNull()) {
            result.append(controller->getModel());
        }
    }
    return result;
}

// Addresses are collected per unit, module and protocol, with inputs and outputs apart, so a
// number used on another module stays free here. One used twice appears twice, which does not
// disturb the search.
QVector<int> DataPointManager::usedAddresses(
    char canId, char moduleId, DataPointContainerModel::Protocol protocol, bool output) const
{
    QVector<int> used;
    for (const auto& container : getDataPointsOfCanId(canId)) {
        if (container->getProtocol() != protocol || container->getModuleId() != moduleId) {
            continue;
        }
        for (uint address : output ? container->getOutputAddresses() : container->getAddresses()) {
            used.append(static_cast<int>(address));
        }
    }
    return used;
}

// Gaps are filled before higher numbers: with 1, 2 and 4 used and a maximum of 8 the result is 3.
// With 1 to 8 all used, or a maximum below 1, it is 0, which callers must read as no free address.
int DataPointManager::firstFreeAddress(const QVector<int>& used, int maxAddress)
{
    for (int k = 1; k <= maxAddress; ++k) {
        if (!used.contains(k)) {
            return k;
        }
    }
    return 0;
}

int DataPointManager::getFreeAddress(
    char canId, char moduleId, DataPointContainerModel::Protocol protocol, int maxAddress) const
{
    return firstFreeAddress(usedAddresses(canId, moduleId, protocol, false), maxAddress);
}

int DataPointManager::getFreeOutputAddress(
    char canId, char moduleId, DataPointContainerModel::Protocol protocol, int maxAddress) const
{
    return firstFreeAddress(usedAddresses(canId, moduleId, protocol, true), maxAddress);
}

qint64 DataPointManager::busAddressMask(char canId, char moduleId, int mode) const
{
    quint32 mask = 0;
    for (const auto& container : getDataPointsOfCanId(canId)) {
        if (container->getModuleId() != moduleId || container->getMode() != mode) {
            continue;
        }
        for (uint address : container->getAddresses()) {
            if (address < 1 || address > 32) {
                // The bus has 32 addresses; anything else would land on another address's bit.
                qWarning() << "bus address" << address << "of data point" << InputExcerpt::ofText(container->getName())
                           << "is outside 1 to 32 and left out of the address mask";
                continue;
            }
            // Address 1 sets bit 0 and address 32 bit 31, so addresses 1 and 3 give 5. The
            // unsigned shift keeps bit 31 well defined, and the qint64 result keeps the mask
            // positive: address 32 alone gives 2147483648.
            mask |= quint32(1) << (address - 1);
        }
    }
    return mask;
}

void DataPointManager::checkAddressDuplicates()
{
    // The check service runs its check on the pool; the registry is walked in its own thread.
    if (ThreadHandBack::toOwnThread(this, [this] { checkAddressDuplicates(); })) {
        return;
    }
    // An address is checked once for each place it occurs, so two points sharing address 5 on a
    // module cause two reports, both with count 2 and the same names. Single uses are reported
    // too, with count 1; the check service keeps one report per key and shows only counts above
    // one.
    for (const auto& container : getDataPoints()) {
        for (uint address : container->getAddresses()) {
            checkAddress(address, container, false);
        }
        if (container->getProtocol() == DataPointContainerModel::BUS_KNX) {
            for (uint address : container->getOutputAddresses()) {
                checkAddress(address, container, true);
            }
        }
    }
}

QVector<DataPointManager::AddressOutOfRange> DataPointManager::addressesOutOfRange() const
{
    QVector<AddressOutOfRange> found;
    for (const auto& container : getDataPoints()) {
        const bool isKnx = container->getProtocol() == DataPointContainerModel::BUS_KNX;
        const auto report = [&](const QVector<uint>& addresses, const QString& kind) {
            for (uint address : addresses) {
                if (!container->isAddressInRange(address)) {
                    found.append({ kind, SensorActuatorCommon::signedByte(container->getCanId()),
                        SensorActuatorCommon::signedByte(container->getModuleId()), static_cast<int>(address),
                        container->getMaxAddresses(), container->getName() });
                }
            }
        };
        // The check service passes this kind on to the views unchanged, so another text here
        // changes what they receive.
        report(container->getAddresses(), isKnx ? QStringLiteral("RangeKNXIn") : QStringLiteral("RangeHSE"));
        if (isKnx) {
            report(container->getOutputAddresses(), QStringLiteral("RangeKNXOut"));
        }
    }
    return found;
}

// The container d is itself among those walked, so the count is at least 1. A point listing the
// address twice counts twice and conflicts with itself.
void DataPointManager::checkAddress(uint address, const QSharedPointer<DataPointContainerModel>& d, bool output)
{
    int count = 0;
    QVariantList names;
    for (const auto& e : getDataPoints()) {
        if (e->getProtocol() != d->getProtocol()) {
            continue;
        }
        for (uint b : output ? e->getOutputAddresses() : e->getAddresses()) {
            if (b == address && e->getCanId() == d->getCanId() && e->getModuleId() == d->getModuleId()) {
                ++count;
                names.append(e->getName());
            }
        }
    }
    // Output addresses are checked for KNX points alone, so output implies the KNX flag. The check
    // service derives the kind of duplicate from these two flags.
    emit sendAddressDuplicatesToCheckService(count, static_cast<int>(address),
        SensorActuatorCommon::signedByte(d->getCanId()), SensorActuatorCommon::signedByte(d->getModuleId()), names,
        output || d->getProtocol() == DataPointContainerModel::BUS_KNX, output);
}

QVector<QSharedPointer<DataPointContainerModel>> DataPointManager::containersOfModule(
    int canId, int moduleId, DataPointContainerModel::Protocol protocol) const
{
    QVector<QSharedPointer<DataPointContainerModel>> result;
    for (const auto& controller : getContainerControllersOfModule(canId, moduleId, protocol)) {
        result.append(controller->getModel());
    }
    return result;
}

// The two ids go along with the containers, so the list model knows its module even when that has
// no points yet.
QObject* DataPointManager::getKNXListModel(int canId, int moduleId)
{
    const IViewListModelFactory* factory = IViewListModelFactory::required();
    return factory == nullptr
        ? nullptr
        : factory->createKnxDataPointListModel(
            containersOfModule(canId, moduleId, DataPointContainerModel::BUS_KNX), canId, moduleId);
}

QObject* DataPointManager::getBusBGUListModel(int canId, int moduleId)
{
    const IViewListModelFactory* factory = IViewListModelFactory::required();
    return factory == nullptr
        ? nullptr
        : factory->createBusBguDataPointListModel(
            containersOfModule(canId, moduleId, DataPointContainerModel::BUS_DETECTOR), canId, moduleId);
}

QObject* DataPointManager::getInputAdressesFromDP(uint uiId)
{
    // An unknown ui id gives an empty list that refuses every edit.
    const IViewListModelFactory* factory = IViewListModelFactory::required();
    return factory == nullptr ? nullptr : factory->createAddressListModel(getDataPoint(uiId), true);
}

// Differs from getInputAdressesFromDP() only in the flag, which is false for output addresses.
QObject* DataPointManager::getOutputAdressesFromDP(uint uiId)
{
    const IViewListModelFactory* factory = IViewListModelFactory::required();
    return factory == nullptr ? nullptr : factory->createAddressListModel(getDataPoint(uiId), false);
}
