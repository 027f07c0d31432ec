#include "managers/NotificationGroupController.h"

#include "model/eventgroups/Notification.h"

NotificationGroupController::NotificationGroupController(QSharedPointer<EventGroupModel> model)
    : EventGroupController(std::move(model))
{
}

void NotificationGroupController::updateUi()
{
    auto* notification = dynamic_cast<Notification*>(model.data());
    if (notification == nullptr) {
        return;
    }
    push(EventGroupModel::NOTIFICATION_IS_SWITCHING_DIRECTION_INVERTED, notification->isSwitchingDirectionInverted());
    push(EventGroupModel::NOTIFICATION_DELAY, notification->getDelay());
}

void NotificationGroupController::applyUiChange(int item, QVariant value)
{
    auto* notification = dynamic_cast<Notification*>(model.data());
    if (notification == nullptr) {
        return;
    }
    switch (item) {
    case EventGroupModel::NOTIFICATION_IS_SWITCHING_DIRECTION_INVERTED:
        notification->setSwitchingDirectionInverted(value.toBool());
        break;
    case EventGroupModel::NOTIFICATION_DELAY:
        notification->setDelay(value.toInt());
        break;
    default:
        break;
    }
}
