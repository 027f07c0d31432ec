/*
 * Creates the list models that views ask for through the IViewListModelFactory interface, once
 * install has registered the one factory object.
 */
#include "plugin/ViewListModelFactory.h"

#include "plugin/AddressListModel.h"
#include "plugin/AutomationListModel.h"
#include "plugin/BusBguDataPointListModel.h"
#include "plugin/KNXDataPointListModel.h"

// The registered object is a function static, created on the first call, so whoever holds the
// pointer must not delete it.
void ViewListModelFactory::install()
{
    // Stateless, so one object for the whole run serves every registry.
    static ViewListModelFactory factory;
    ProcessSingleton<IViewListModelFactory>::setInstance(&factory);
}

// Like the other create methods, it keeps no pointer to the new model and gives it no parent here,
// so its lifetime is up to the receiver.
QObject* ViewListModelFactory::createAutomationListModel(QSharedPointer<Vent> vent) const
{
    return new AutomationListModel(vent);
}

QObject* ViewListModelFactory::createKnxDataPointListModel(
    QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId) const
{
    return new KNXDataPointListModel(containers, canId, moduleId);
}

QObject* ViewListModelFactory::createBusBguDataPointListModel(
    QVector<QSharedPointer<DataPointContainerModel>> containers, int canId, int moduleId) const
{
    return new BusBguDataPointListModel(containers, canId, moduleId);
}

QObject* ViewListModelFactory::createAddressListModel(
    QSharedPointer<DataPointContainerModel> container, bool isInput) const
{
    return new AddressListModel(container, isInput);
}
