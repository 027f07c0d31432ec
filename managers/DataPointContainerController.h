#pragma once

#include "managers/TvController.h"
#include "model/eventgroups/DataPointContainerModel.h"

#include <QSharedPointer>

// Holds one data-point container for the data-point registry; the views work through the data-point list models.
class DataPointContainerController : public TvController
{
    Q_OBJECT

public:
    DataPointContainerController(char canId, char moduleId, DataPointContainerModel::Protocol protocol, QString name);
    explicit DataPointContainerController(QSharedPointer<DataPointContainerModel> model);

    QSharedPointer<DataPointContainerModel> getModel() const;
    // The container's ui id once adopted, the drawn one otherwise.
    int getUiId() const;

private:
    QSharedPointer<DataPointContainerModel> model;
    int mAdoptedUiId = 0;
    bool mAdopted = false;
};
