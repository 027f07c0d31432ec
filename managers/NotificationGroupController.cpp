/*
 * Carries two notification settings between the view and the Notification model: updateUi pushes
 * the model's values out, and applyUiChange writes one edited value back. Both cast the shared
 * model first and do nothing when it is no Notification.
 */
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
    case EventGroupModel::NOTIFICATION_DELAY: {
        // Read before the setter runs, because only a step from 0 to another value is checked for
        // timer numbers: 0 to 5 is, 5 to 10 is not.
        const int before = notification->getDelay();
        notification->setDelay(value.toInt());
        // A delay takes a timer number on each unit of the group's inputs.
        if (before == 0 && value.toInt() != 0) {
            takenBackPastTimerNumbers(item, before, [notification] { notification->setDelay(0); });
        }
        break;
    }
    default:
        break;
    }
}
