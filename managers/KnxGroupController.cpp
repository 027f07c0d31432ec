#include "managers/KnxGroupController.h"

#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/modules/StandardModuleModel.h"

KnxGroupController::KnxGroupController(QSharedPointer<EventGroupModel> model)
    : EventGroupController(std::move(model))
{
}

void KnxGroupController::onPropertyChanged(QVariant propertyValue)
{
    EventGroupController::onPropertyChanged(propertyValue);
    const QVariantList packet = propertyValue.toList();
    if (packet.isEmpty() || packet.at(0).toInt() != EventGroupModel::SENSOR_ACTUATOR) {
        return;
    }
    const QVariantList selection = packet.value(1).toList();
    // The matrix names a drive line of a KNX group by its type, the group kind and ";1".
    const QString driveLineOfKnxGroup
        = QStringLiteral("%1;%2;1").arg(SensorActuator::DRIVE_LINE).arg(EventGroupModel::KNX);
    if (selection.value(2).toString() != driveLineOfKnxGroup) {
        return;
    }
    const char canId = static_cast<char>(selection.value(0).toInt());
    const char moduleId = static_cast<char>(selection.value(1).toInt());
    const bool selected = selection.value(3).toBool();
    if (ModuleManager::instance() == nullptr) {
        return;
    }
    const auto controller = ModuleManager::instance()->getModuleController(canId, moduleId);
    if (controller.isNull()) {
        return;
    }
    const QSharedPointer<StandardModuleModel> module = controller->getModel();
    if (selected) {
        // The view has put the line into the group already: where its module keeps its own operation, it leaves
        // again as a refused add does.
        auto* knx = qobject_cast<KnxGroup*>(model.data());
        if (knx != nullptr && module
            && !knx->handModuleToKnx(module->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE), true)
            && EventGroupManager::instance() != nullptr) {
            EventGroupManager::instance()->tellRefusal(knx->lastRefusal());
        }
        return;
    }
    if (module.isNull() || module->getActuator(EventGroupModel::KNX, SensorActuator::DRIVE_LINE).isNull()) {
        return;
    }
    // The module stays with KNX while another KNX group still drives any of its outputs.
    if (EventGroupManager::instance() != nullptr
        && EventGroupManager::instance()->knxGroupHoldsModuleOutput(canId, moduleId, getUiId())) {
        return;
    }
    ModuleManager::instance()->leaveKnxMode(canId, moduleId);
}
