/*
 * Overrides both directions of EventGroupController, model to view and view to model, for
 * notification groups.
 */
#pragma once

#include "managers/EventGroupController.h"

class NotificationGroupController : public EventGroupController
{
    Q_OBJECT

public:
    explicit NotificationGroupController(QSharedPointer<EventGroupModel> model);

    void applyUiChange(int item, QVariant value) override;
    void updateUi() override;
};
