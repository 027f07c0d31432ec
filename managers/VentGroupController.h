/*
 * Moves a vent group's settings between the model and the views, keyed by item number.
 */
#pragma once

#include "managers/EventGroupController.h"

class VentGroupController : public EventGroupController
{
    Q_OBJECT

public:
    explicit VentGroupController(QSharedPointer<EventGroupModel> model);

    void applyUiChange(int item, QVariant value) override;
    void updateUi() override;
};
