/*
 * Moves a weather group's settings between the model and the views, keyed by item number.
 */
#pragma once

#include "managers/EventGroupController.h"

class WeatherGroupController : public EventGroupController
{
    Q_OBJECT

public:
    explicit WeatherGroupController(QSharedPointer<EventGroupModel> model);

    void applyUiChange(int item, QVariant value) override;
    void updateUi() override;
};
