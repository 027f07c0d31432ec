#include "managers/VentGroupController.h"

#include "model/eventgroups/Vent.h"

VentGroupController::VentGroupController(QSharedPointer<EventGroupModel> model)
    : EventGroupController(std::move(model))
{
}

void VentGroupController::updateUi()
{
    auto* vent = dynamic_cast<Vent*>(model.data());
    if (vent == nullptr) {
        return;
    }
    push(EventGroupModel::VENT_IS_DIRECTION_INVERTED, vent->isDirectionInverted());
    push(EventGroupModel::VENT_CLOSING_SPEED, vent->getClosingSpeed());
    push(EventGroupModel::VENT_CLOSING_STREAK, vent->getClosingStreak());
    push(EventGroupModel::VENT_IS_KANTRIX_SILENT_MODE, vent->isKantrixSilentMode());
    push(EventGroupModel::VENT_OPENING_SPEED, vent->getOpeningSpeed());
    push(EventGroupModel::VENT_OPENING_STREAK, vent->getOpeningStreak());
    push(EventGroupModel::VENT_KANTRIX_STREAK, vent->getKantrixStreak());
    push(EventGroupModel::VENT_CAN_OPEN_WINDOW, vent->canOpenWindow());
    push(EventGroupModel::VENT_CAN_CLOSE_WINDOW, vent->canCloseWindow());
}

void VentGroupController::applyUiChange(int item, QVariant value)
{
    auto* vent = dynamic_cast<Vent*>(model.data());
    if (vent == nullptr) {
        return;
    }
    switch (item) {
    case EventGroupModel::VENT_IS_DIRECTION_INVERTED:
        vent->setDirectionInverted(value.toBool());
        break;
    case EventGroupModel::VENT_CLOSING_SPEED:
        vent->setClosingSpeed(value.toInt());
        break;
    case EventGroupModel::VENT_CLOSING_STREAK:
        vent->setClosingStreak(value.toInt());
        break;
    case EventGroupModel::VENT_IS_KANTRIX_SILENT_MODE:
        vent->setKantrixSilentMode(value.toBool());
        break;
    case EventGroupModel::VENT_OPENING_SPEED:
        vent->setOpeningSpeed(value.toInt());
        break;
    case EventGroupModel::VENT_OPENING_STREAK:
        vent->setOpeningStreak(value.toInt());
        break;
    case EventGroupModel::VENT_KANTRIX_STREAK:
        vent->setKantrixStreak(value.toInt());
        break;
    case EventGroupModel::VENT_CAN_OPEN_WINDOW: {
        const bool before = vent->canOpenWindow();
        vent->setCanOpenWindow(value.toBool());
        // The group then hears the opening buttons it ignored, which start its delay. When the other option is off,
        // this one is all the group can still do (the views switch the two as a pair): it is taken, and the unit's
        // write refuses it.
        if (!before && value.toBool() && vent->canCloseWindow()) {
            takenBackPastTimerNumbers(item, before, [vent] { vent->setCanOpenWindow(false); });
        }
        if (!value.toBool()) {
            vent->removeAllSensorsFromType(SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN);
            vent->removeAllSensorsFromType(SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN);
            vent->removeAllSensorsFromType(SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN);
        }
        break;
    }
    case EventGroupModel::VENT_CAN_CLOSE_WINDOW: {
        const bool before = vent->canCloseWindow();
        vent->setCanCloseWindow(value.toBool());
        // The group then hears the closing buttons it ignored, which start its delay. When the other option is off,
        // this one is all the group can still do (the views switch the two as a pair): it is taken, and the unit's
        // write refuses it.
        if (!before && value.toBool() && vent->canOpenWindow()) {
            takenBackPastTimerNumbers(item, before, [vent] { vent->setCanCloseWindow(false); });
        }
        if (!value.toBool()) {
            vent->removeAllSensorsFromType(SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE);
            vent->removeAllSensorsFromType(SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_CLOSE);
            vent->removeAllSensorsFromType(SensorActuator::VENT_SWITCH_FRONT_PANEL_CLOSE);
        }
        break;
    }
    default:
        break;
    }
}
