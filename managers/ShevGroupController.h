/*
 * Overrides both directions of EventGroupController, model to view and view to model, for Shev
 * groups.
 */
#pragma once

#include "managers/EventGroupController.h"

class ShevGroupController : public EventGroupController
{
    Q_OBJECT

public:
    explicit ShevGroupController(QSharedPointer<EventGroupModel> model);

    void applyUiChange(int item, QVariant value) override;
    void updateUi() override;
};
