#include "model/eventgroups/KnxGroup.h"

#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/modules/StandardModuleModel.h"

#include <QtDebug>

KnxGroup::KnxGroup(QString name)
    : EventGroupModel(std::move(name))
{
    mType = KNX;
}

bool KnxGroup::isDriveModuleType(int moduleType)
{
    switch (moduleType) {
    case StandardModuleModel::DM:
    case StandardModuleModel::DMX:
    case StandardModuleModel::IDM:
    case StandardModuleModel::ACDM:
    case StandardModuleModel::ACVM:
        return true;
    default:
        return false;
    }
}

void KnxGroup::addActuator(SharedSensorActuator actuator)
{
    // A refused element switches nothing: only an output that may sit in a KNX group hands its module to KNX.
    if (actuator.isNull() || actuator->eventGroupType() != mType) {
        EventGroupModel::addActuator(actuator);
        return;
    }
    EventGroupModel::addActuator(actuator);
    if (!isDriveModuleType(actuator->moduleType()) || ModuleManager::instance() == nullptr) {
        return;
    }
    const auto controller = ModuleManager::instance()->getModuleController(actuator->canId(), actuator->moduleId());
    if (!controller.isNull()) {
        controller->onPropertyChanged(
            QVariantList { StandardModuleModel::DM_OPERATION_MODE, StandardModuleModel::KNX_MODE });
    }
}

void KnxGroup::removeActuator(SharedSensorActuator actuator)
{
    if (actuator.isNull()) {
        return;
    }
    EventGroupModel::removeActuator(actuator);
    if (!isDriveModuleType(actuator->moduleType()) || ModuleManager::instance() == nullptr) {
        return;
    }
    const auto controller = ModuleManager::instance()->getModuleController(actuator->canId(), actuator->moduleId());
    // The module stays with KNX while any KNX group, this one included, still drives any of its outputs.
    bool stillHeld = false;
    for (const SharedSensorActuator& own : qAsConst(mActuators)) {
        if (own->canId() == actuator->canId() && own->moduleId() == actuator->moduleId()) {
            stillHeld = true;
            break;
        }
    }
    if (!stillHeld && EventGroupManager::instance() != nullptr) {
        stillHeld
            = EventGroupManager::instance()->knxGroupHoldsModuleOutput(actuator->canId(), actuator->moduleId(), mUiId);
    }
    if (stillHeld) {
        qCritical() << "actuator not found in module";
        return;
    }
    if (controller.isNull() || controller->getModel().isNull()) {
        return;
    }
    const QVariant mode = controller->getModel()->getSpecificValues().value(StandardModuleModel::DM_OPERATION_MODE);
    if (mode.isValid() && mode.toInt() == StandardModuleModel::KNX_MODE) {
        controller->onPropertyChanged(
            QVariantList { StandardModuleModel::DM_OPERATION_MODE, StandardModuleModel::STANDARD });
    }
}

void KnxGroup::deserialize(QVariantMap map)
{
    EventGroupModel::deserialize(map);
}

QVariantMap KnxGroup::serialize()
{
    return EventGroupModel::serialize();
}
