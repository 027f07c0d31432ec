/*
 * Pushes a weather group's direction flag, closing speed and closing streak towards the views, and
 * writes edited values back into the model. Both directions share the same item numbers, so a
 * setting added to one needs its counterpart in the other.
 */
#include "managers/WeatherGroupController.h"

#include "model/eventgroups/Weather.h"

WeatherGroupController::WeatherGroupController(QSharedPointer<EventGroupModel> model)
    : EventGroupController(std::move(model))
{
}

void WeatherGroupController::updateUi()
{
    auto* weather = dynamic_cast<Weather*>(model.data());
    // The cast gives null for an empty pointer and for a group of another kind; nothing is pushed
    // then.
    if (weather == nullptr) {
        return;
    }
    push(EventGroupModel::WEATHER_IS_DIRECTION_INVERTED, weather->isDirectionInverted());
    push(EventGroupModel::WEATHER_CLOSING_SPEED, weather->getClosingSpeed());
    push(EventGroupModel::WEATHER_CLOSING_STREAK, weather->getClosingStreak());
}

void WeatherGroupController::applyUiChange(int item, QVariant value)
{
    auto* weather = dynamic_cast<Weather*>(model.data());
    if (weather == nullptr) {
        return;
    }
    switch (item) {
    case EventGroupModel::WEATHER_IS_DIRECTION_INVERTED:
        weather->setDirectionInverted(value.toBool());
        break;
    case EventGroupModel::WEATHER_CLOSING_SPEED:
        weather->setClosingSpeed(value.toInt());
        break;
    case EventGroupModel::WEATHER_CLOSING_STREAK:
        weather->setClosingStreak(value.toInt());
        break;
    // An unknown item leaves the group unchanged.
    default:
        break;
    }
}
