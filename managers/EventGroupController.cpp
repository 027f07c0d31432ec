/*
 * Carries the values of one event group between its model and its view, as packets of an item
 * number and a value. Edits enter through onPropertyChanged, which writes the items common to all
 * kinds into the model and hands the rest to applyUiChange; loadData goes the other way and pushes
 * the stored values. After reset the model is null, so both return early then. A delay edit may be
 * undone at once, and the view is then sent the former value.
 */
#include "managers/EventGroupController.h"

#include "managers/ConfigurationCheckService.h"
#include "model/modules/SensorActuatorCommon.h"

#include <QtDebug>

namespace {
// Every event-group packet names the "any unit" CAN id and the group pseudo-module.
constexpr char groupCanId = 31;
constexpr char groupModuleId = 67;
} // namespace

EventGroupController::EventGroupController(QSharedPointer<EventGroupModel> model)
    : TvController(nullptr)
    , model(std::move(model))
{
    // Model and controller carry the same ui id from here on.
    if (!this->model.isNull()) {
        this->model->setUiId(getUiId());
    }
}

QSharedPointer<EventGroupModel> EventGroupController::getModel() const
{
    return model;
}

void EventGroupController::reset()
{
    // Drops this controller's reference only; the group lives on while another shared pointer
    // holds it.
    model.reset();
}

void EventGroupController::push(int item, const QVariant& value)
{
    emit changeProperty(QStringLiteral("mUpdateData"), createUpdatePacket(item, value, groupModuleId, groupCanId));
}

void EventGroupController::loadData()
{
    if (model.isNull()) {
        return;
    }
    push(EventGroupModel::PRIORITY, model->getPriority());
    push(EventGroupModel::TITLE, model->getName());
    push(EventGroupModel::DESCRIPTION, model->getDescription());
    push(EventGroupModel::OPEN_DELAY, model->getOpenDelay());
    push(EventGroupModel::CLOSE_DELAY, model->getCloseDelay());
    updateUi();
}

void EventGroupController::onPropertyChanged(QVariant propertyValue)
{
    const QVariantList packet = propertyValue.toList();
    // A value that is no list converts to an empty one and is ignored here.
    if (packet.isEmpty() || model.isNull()) {
        return;
    }
    const int item = packet.at(0).toInt();
    // A packet without a second entry gives an invalid QVariant, which reads as false, 0 or an
    // empty string below.
    const QVariant value = packet.value(1);
    switch (item) {
    case EventGroupModel::OPEN:
        isOpen = value.toBool();
        break;
    case EventGroupModel::DESCRIPTION:
        model->setDescription(value.toString());
        break;
    case EventGroupModel::TITLE:
        model->setName(value.toString());
        break;
    case EventGroupModel::PRIORITY:
        model->setPriority(value.toInt());
        break;
    case EventGroupModel::OPEN_DELAY:
    case EventGroupModel::CLOSE_DELAY:
        setDelay(item, value.toInt());
        break;
    case EventGroupModel::LOAD_DATA:
        loadData();
        break;
    default:
        applyUiChange(item, value);
        break;
    }
}

void EventGroupController::setDelay(int item, int delay)
{
    const bool open = item == EventGroupModel::OPEN_DELAY;
    const int before = open ? model->getOpenDelay() : model->getCloseDelay();
    open ? model->setOpenDelay(delay) : model->setCloseDelay(delay);
    // A delay takes timer numbers on the units of the group.
    if (before == 0 && delay != 0) {
        takenBackPastTimerNumbers(
            item, before, [this, open, before] { open ? model->setOpenDelay(before) : model->setCloseDelay(before); });
    }
}

bool EventGroupController::takenBackPastTimerNumbers(
    int item, const QVariant& kept, const std::function<void()>& takeBack)
{
    // The check reads the model, so the caller must have written the edit before calling.
    const QString refusal = ConfigurationCheckService::timerNumberRefusal(*model);
    if (refusal.isEmpty()) {
        return false;
    }
    qWarning().noquote() << "group edit not kept:" << refusal;
    takeBack();
    push(item, kept);
    return true;
}

void EventGroupController::applyUiChange(int item, QVariant value)
{
    Q_UNUSED(item)
    Q_UNUSED(value)
}

void EventGroupController::updateUi() { }

void EventGroupController::checkControlUnitUsage(char canId)
{
    bool isEmpty = true;
    if (!model.isNull()) {
        // A unit missing from both maps yields empty defaults and so counts as empty.
        isEmpty = model->getCanIdSortedSensors().value(canId).isEmpty()
            && model->getCanIdSortedActuators().value(canId).isEmpty();
    }
    emit controlUnitUsage(SensorActuatorCommon::signedByte(canId), isEmpty, getUiId());
}
