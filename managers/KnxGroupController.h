#pragma once

#include "managers/EventGroupController.h"

// Besides the common values it turns the drive module of a drive line that the matrix selects or clears to KNX or
// back to standard operation.
class KnxGroupController : public EventGroupController
{
    Q_OBJECT

public:
    explicit KnxGroupController(QSharedPointer<EventGroupModel> model);

public slots:
    void onPropertyChanged(QVariant propertyValue) override;
};
