// The matrix's row and column clicks. A click adds every enabled cell of the row or column that the group does not
// hold yet, or, when the group holds all of them already, takes them all out. The group's membership decides, never
// what the adders took: an add refused at a bound of the units' documents or programs takes nothing out, a taking
// out refused there takes out nothing at all, and the user reads the refusal.
#include "plugin/UiEventDispatcher.h"

#include "managers/EventGroupController.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "plugin/Configurator.h"

#include <algorithm>

namespace {

const QVector<SensorActuator::Type> relayTypes { SensorActuator::RELAY, SensorActuator::RELAY_ONE,
    SensorActuator::RELAY_TWO, SensorActuator::RELAY_THREE, SensorActuator::RELAY_FOUR, SensorActuator::RELAY_FIVE,
    SensorActuator::RELAY_SIX };

// The members of the enabled cells of a row or a column.
struct MatrixCells
{
    QVector<SharedSensorActuator> sensors;
    QVector<SharedSensorActuator> actuators;
    QVector<SharedSensorActuator> relays;
    // A column of data points is never taken out as a whole.
    bool neverComplete = false;

    bool allHeldBy(const EventGroupModel& group) const
    {
        const auto held = [](const QVector<SharedSensorActuator>& members, auto contains) {
            return std::all_of(members.cbegin(), members.cend(), contains);
        };
        return !neverComplete
            && held(sensors, [&group](const SharedSensorActuator& sensor) { return group.containsSensor(sensor); })
            && held(
                actuators, [&group](const SharedSensorActuator& actuator) { return group.containsActuator(actuator); })
            && held(relays,
                [&group](const SharedSensorActuator& relay) { return EventGroupManager::containsRelay(group, relay); });
    }
};

QVector<SharedSensorActuator> ofKind(const QVector<SharedSensorActuator>& members, EventGroupModel::Type kind)
{
    QVector<SharedSensorActuator> result;
    for (const SharedSensorActuator& member : members) {
        if (!member.isNull() && member->eventGroupType() == kind) {
            result.append(member);
        }
    }
    return result;
}

// Takes the members out of the group, all or none: without its last input or output a group may come into a full
// unit's document. The refusal, or empty.
QString takeOut(EventGroupModel& group, const QVector<SharedSensorActuator>& sensors,
    const QVector<SharedSensorActuator>& actuators)
{
    return group.takeOutMembers(sensors, actuators) ? QString() : group.lastRefusal();
}

} // namespace

void UiEventDispatcher::toggleMatrixRow(int canId, int moduleId, int groupUiId)
{
    EventGroupManager* groups = EventGroupManager::instance();
    ModuleManager* modules = ModuleManager::instance();
    const QSharedPointer<EventGroupController> group
        = groups ? groups->getEventGroupController(groupUiId) : QSharedPointer<EventGroupController>();
    const QSharedPointer<ModuleController> module = modules
        ? modules->getModuleController(static_cast<char>(canId), static_cast<char>(moduleId))
        : QSharedPointer<ModuleController>();
    // An unknown group has no type to choose the module's inputs and outputs by: only the matrix is refreshed.
    if (group && module) {
        const QSharedPointer<StandardModuleModel> model = module->getModel();
        const QSharedPointer<EventGroupModel> groupModel = group->getModel();
        const EventGroupModel::Type kind = groupModel->getType();
        // The row's output cells are disabled where its drive line may not join the group: the row neither adds
        // them nor waits for them to call itself complete, and leaves them as they are.
        const bool outputsSelectable
            = modules->isDriveLineSelectable(kind, static_cast<char>(canId), static_cast<char>(moduleId));
        MatrixCells cells;
        // Likewise the sensors whose cells the group's rule disables.
        for (const SharedSensorActuator& sensor : ofKind(model->getSensors(), kind)) {
            if (groupModel->isSensorTypeSelectable(sensor->type())) {
                cells.sensors.append(sensor);
            }
        }
        if (outputsSelectable) {
            cells.actuators = ofKind(model->getActuatorsExceptRelays(), kind);
            cells.relays = model->getActuatorsFromTypes(kind, relayTypes);
        }
        QString refusal;
        if (cells.allHeldBy(*groupModel)) {
            // Outputs whose cells are disabled stay; a refusal takes neither inputs nor outputs out.
            refusal = takeOut(*groupModel, cells.sensors,
                outputsSelectable ? model->getActuators() : QVector<SharedSensorActuator>());
        } else {
            groups->addSensorsToEventGroup(groupUiId, cells.sensors, &refusal);
            groups->addActuatorsToEventGroup(groupUiId, cells.actuators, &refusal);
            groups->addRelaysToEventGroup(groupUiId, cells.relays, &refusal);
        }
        if (!refusal.isEmpty()) {
            emit configurator->newStatusMessage(refusal);
        }
    }
    emit configurator->refreshMatrix();
}

void UiEventDispatcher::toggleMatrixColumn(const QVariantList& types, int groupUiId, bool isSensorColumn)
{
    EventGroupManager* groups = EventGroupManager::instance();
    ModuleManager* modules = ModuleManager::instance();
    const QSharedPointer<EventGroupController> group
        = groups ? groups->getEventGroupController(groupUiId) : QSharedPointer<EventGroupController>();
    if (!group || !modules) {
        emit configurator->refreshMatrix();
        return;
    }
    const QSharedPointer<EventGroupModel> groupModel = group->getModel();
    const EventGroupModel::Type kind = groupModel->getType();
    const auto units = modules->getModuleControllers();
    // A module's output cells are disabled where its drive line may not join the group: the column passes them by,
    // adding and removing alike, as a click on each of its cells would.
    const auto skipped = [&](char canId, const QSharedPointer<ModuleController>& module) {
        return !isSensorColumn && !modules->isDriveLineSelectable(kind, canId, module->getModuleId());
    };
    // A sensor column whose cells the group's rule disables is passed by as well.
    const auto skippedType
        = [&](SensorActuator::Type type) { return isSensorColumn && !groupModel->isSensorTypeSelectable(type); };
    // The column's cells, module by module, as the adders take them.
    QVector<MatrixCells> columnCells;
    MatrixCells all;
    for (const QVariant& typeValue : types) {
        const auto type = static_cast<SensorActuator::Type>(typeValue.toInt());
        if (skippedType(type)) {
            continue;
        }
        // Data points are never added or taken out by a column.
        if (type == SensorActuator::KNX_DATA_POINT_ACTUATOR || type == SensorActuator::BUS_DATA_POINT
            || type == SensorActuator::KNX_DATA_POINT_SENSOR) {
            all.neverComplete = true;
            continue;
        }
        for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
            for (const QSharedPointer<ModuleController>& module : unit.value()) {
                if (skipped(unit.key(), module)) {
                    continue;
                }
                const QSharedPointer<StandardModuleModel> model = module->getModel();
                MatrixCells cells;
                if (isSensorColumn) {
                    cells.sensors = model->getSensorsFromType(kind, type);
                } else if (relayTypes.contains(type)) {
                    cells.relays = model->getActuatorsFromType(kind, type);
                } else {
                    cells.actuators = model->getActuatorsFromType(kind, type);
                }
                all.sensors += cells.sensors;
                all.actuators += cells.actuators;
                all.relays += cells.relays;
                columnCells.append(cells);
            }
        }
    }
    QString refusal;
    if (all.allHeldBy(*groupModel)) {
        refusal = takeOut(*groupModel, all.sensors, all.actuators + all.relays);
    } else {
        for (const MatrixCells& cells : qAsConst(columnCells)) {
            if (!cells.sensors.isEmpty()) {
                groups->addSensorsToEventGroup(groupUiId, cells.sensors, &refusal);
            }
            if (!cells.relays.isEmpty()) {
                groups->addRelaysToEventGroup(groupUiId, cells.relays, &refusal);
            }
            if (!cells.actuators.isEmpty()) {
                groups->addActuatorsToEventGroup(groupUiId, cells.actuators, &refusal);
            }
        }
    }
    if (!refusal.isEmpty()) {
        emit configurator->newStatusMessage(refusal);
    }
    emit configurator->refreshMatrix();
}
