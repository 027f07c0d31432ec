#include "model/eventgroups/KnxGroup.h"

#include "model/eventgroups/IEventGroupRegistry.h"
#include "model/modules/IModuleRegistry.h"
#include "model/modules/StandardModuleModel.h"

#include <QtDebug>

KnxGroup::KnxGroup(QString name)
    : EventGroupModel(std::move(name))
{
    mType = KNX;
}

bool KnxGroup::isDriveModuleType(int moduleType)
{
    return StandardModuleModel::isDriveModuleType(moduleType);
}

bool KnxGroup::addActuator(SharedSensorActuator actuator)
{
    // A refused element switches nothing: only an output that may sit in a KNX group hands its module to KNX.
    if (actuator.isNull() || actuator->eventGroupType() != mType) {
        return EventGroupModel::addActuator(actuator);
    }
    const bool added = EventGroupModel::addActuator(actuator);
    if (!added && !containsActuator(actuator)) {
        return false;
    }
    return handModuleToKnx(actuator, added) && added;
}

bool KnxGroup::handModuleToKnx(const SharedSensorActuator& output, bool joined)
{
    IModuleRegistry* modules = IModuleRegistry::instance();
    if (output.isNull() || !isDriveModuleType(output->moduleType()) || modules == nullptr) {
        return true;
    }
    QString refusal;
    if (modules->changeModuleProperty(output->canId(), output->moduleId(),
            QVariantList { StandardModuleModel::DM_OPERATION_MODE, StandardModuleModel::KNX_MODE }, &refusal)
        || modules->getModule(output->canId(), output->moduleId()).isNull()) {
        return true;
    }
    // The module keeps its own operation (taking its drive lines out of its vent and weather groups would bring one
    // into a full unit's document): a line written as driven by KNX while its module runs its own logic is no state
    // to reach a unit, so the line does not join either. The base's removal hands no module back.
    if (joined) {
        EventGroupModel::removeActuator(output);
    }
    qWarning().noquote() << "drive line not added to KNX group" << mName << ":" << refusal;
    mLastRefusal = refusal;
    return false;
}

void KnxGroup::removeActuator(SharedSensorActuator actuator)
{
    if (actuator.isNull()) {
        return;
    }
    EventGroupModel::removeActuator(actuator);
    // A row of the matrix takes out all of a module's outputs, those of the other kinds too: only an output that
    // may sit in a KNX group can hand its module back.
    if (actuator->eventGroupType() != mType) {
        return;
    }
    IModuleRegistry* modules = IModuleRegistry::instance();
    if (!isDriveModuleType(actuator->moduleType()) || modules == nullptr) {
        return;
    }
    // The module stays with KNX while any KNX group, this one included, still drives any of its outputs.
    bool stillHeld = false;
    for (const SharedSensorActuator& own : qAsConst(mActuators)) {
        if (own->canId() == actuator->canId() && own->moduleId() == actuator->moduleId()) {
            stillHeld = true;
            break;
        }
    }
    if (!stillHeld && IEventGroupRegistry::instance() != nullptr) {
        stillHeld = IEventGroupRegistry::instance()->knxGroupHoldsModuleOutput(
            actuator->canId(), actuator->moduleId(), mUiId);
    }
    if (stillHeld) {
        qCritical() << "actuator not found in module";
        return;
    }
    modules->leaveKnxMode(actuator->canId(), actuator->moduleId());
}

void KnxGroup::deserialize(QVariantMap map)
{
    EventGroupModel::deserialize(map);
}

QVariantMap KnxGroup::serialize()
{
    return EventGroupModel::serialize();
}
