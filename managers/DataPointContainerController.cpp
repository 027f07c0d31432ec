/*
 * Wraps one data-point container for the registry, either building a new one with a free address
 * or adopting an existing one together with its ui id.
 */
#include "managers/DataPointContainerController.h"

#include "managers/DataPointManager.h"

DataPointContainerController::DataPointContainerController(
    char canId, char moduleId, DataPointContainerModel::Protocol protocol, QString name)
    : TvController(nullptr)
{
    // The new container gets the controller's own drawn ui id, so both answer to the same number.
    model = QSharedPointer<DataPointContainerModel>(new DataPointContainerModel(
        canId, moduleId, static_cast<uint>(protocol), std::move(name), static_cast<uint>(TvController::getUiId())));
    if (protocol == DataPointContainerModel::BUS_KNX) {
        return;
    }
    const int address = DataPointManager::instance() != nullptr
        ? DataPointManager::instance()->getFreeAddress(canId, moduleId, protocol, model->getMaxAddresses())
        : 1;
    // With every address in range in use on the module the point starts without one: the next would answer no device.
    if (model->isAddressInRange(static_cast<uint>(address))) {
        model->addAddress(static_cast<uint>(address));
    }
}

DataPointContainerController::DataPointContainerController(QSharedPointer<DataPointContainerModel> model)
    : TvController(nullptr)
    , model(std::move(model))
    , mAdopted(!this->model.isNull())
{
    // The constructor argument has been moved from by now, so the member is read; a null container
    // leaves the controller unadopted, under its drawn id.
    if (mAdopted) {
        mAdoptedUiId = this->model->getUiId();
        adoptUiId(mAdoptedUiId);
    }
}

QSharedPointer<DataPointContainerModel> DataPointContainerController::getModel() const
{
    return model;
}

int DataPointContainerController::getUiId() const
{
    return mAdopted ? mAdoptedUiId : TvController::getUiId();
}
