#include "managers/ShevGroupController.h"

#include "model/eventgroups/Shev.h"

ShevGroupController::ShevGroupController(QSharedPointer<EventGroupModel> model)
    : EventGroupController(std::move(model))
{
}

void ShevGroupController::updateUi()
{
    auto* shev = dynamic_cast<Shev*>(model.data());
    if (shev == nullptr) {
        return;
    }
    push(EventGroupModel::SHEV_IS_DIRECTION_INVERTED, shev->isDirectionInverted());
    push(EventGroupModel::SHEV_IS_CLOSE_WHEN_RESET, shev->isCloseWhenReset());
    push(EventGroupModel::SHEV_CAN_RESET_SHEV, shev->canResetShev());
    push(EventGroupModel::SHEV_CAN_ACTIVATE_SHEV, shev->canActivateShev());
}

void ShevGroupController::applyUiChange(int item, QVariant value)
{
    auto* shev = dynamic_cast<Shev*>(model.data());
    if (shev == nullptr) {
        return;
    }
    switch (item) {
    case EventGroupModel::SHEV_IS_DIRECTION_INVERTED:
        shev->setDirectionInverted(value.toBool());
        break;
    case EventGroupModel::SHEV_IS_CLOSE_WHEN_RESET:
        shev->setCloseWhenReset(value.toBool());
        break;
    case EventGroupModel::SHEV_CAN_RESET_SHEV: {
        const bool before = shev->canResetShev();
        shev->setCanResetShev(value.toBool());
        // The group then hears the reset inputs it ignored, which start its delay. When the other option is off, this
        // one is all the group can still do (the views switch the two as a pair): it is taken, and the unit's write
        // refuses it.
        if (!before && value.toBool() && shev->canActivateShev()) {
            takenBackPastTimerNumbers(item, before, [shev] { shev->setCanResetShev(false); });
        }
        break;
    }
    case EventGroupModel::SHEV_CAN_ACTIVATE_SHEV: {
        const bool before = shev->canActivateShev();
        // A group that may not raise the alarm has no use for the alarm's detectors. Where they were its only inputs,
        // the group goes to its outputs' units' documents: when one of them keeps no group more, the setting is
        // refused with the detectors, and the view is shown the setting kept.
        if (!value.toBool() && !shev->takeOutSensorsOfTypes(Shev::alarmOnlySensorTypes())) {
            push(item, before);
            emit editRefused(shev->lastRefusal());
            break;
        }
        shev->setCanActivateShev(value.toBool());
        // The group then hears the alarm inputs it ignored, which start its delay. When the other option is off, this
        // one is all the group can still do (the views switch the two as a pair): it is taken, and the unit's write
        // refuses it.
        if (!before && value.toBool() && shev->canResetShev()) {
            takenBackPastTimerNumbers(item, before, [shev] { shev->setCanActivateShev(false); });
        }
        break;
    }
    default:
        break;
    }
}
