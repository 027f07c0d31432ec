/*
 * Keeps the controllers of all event groups in five lists, one per group type, and shows them to
 * views as one joined list model. Callers name a group by its ui id; the manager looks up the
 * controller and works on the model behind it, which may be null after a reset. Groups come from
 * createEventGroup or from the default loaders, which first remove what they replace. Deleting a
 * KNX group also releases the drive modules that no other KNX group holds. Nothing here locks the
 * lists: typed deletion and the usage check hand themselves over to the manager's own thread
 * instead.
 */
#include "managers/EventGroupManager.h"

#include "base/ThreadHandBack.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/IViewListModelFactory.h"
#include "managers/KnxGroupController.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "managers/NotificationGroupController.h"
#include "managers/ShevGroupController.h"
#include "managers/VentGroupController.h"
#include "managers/WeatherGroupController.h"
#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/DataPointActuator.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/SimpleRelayActuator.h"

#include <QMetaObject>
#include <QPair>
#include <QThread>
#include <QtDebug>
#include <algorithm>

namespace {

// Both roles lie above Qt::UserRole, which is 256, so they do not collide with the roles Qt
// defines itself.
constexpr int nameRole = 257;
constexpr int groupTypeRole = 258;

// The range test needs RELAY_ONE to RELAY_SIX to stay consecutive in the enumeration; any type
// inserted between them would count as a relay output.
bool isRelayOutput(SensorActuator::Type type)
{
    return type == SensorActuator::RELAY || (type >= SensorActuator::RELAY_ONE && type <= SensorActuator::RELAY_SIX);
}

} // namespace

EventGroupManager::EventGroupManager(QObject* parent)
    : QAbstractListModel(parent)
{
}

EventGroupManager::~EventGroupManager() = default;

EventGroupManager* EventGroupManager::instance()
{
    return ProcessSingleton<EventGroupManager>::instance();
}

// The class and the interface have separate singletons. Both must be set together, or code that
// asks for IEventGroupRegistry would work on another object than code that asks for the manager.
void EventGroupManager::setInstance(EventGroupManager* manager)
{
    ProcessSingleton<EventGroupManager>::setInstance(manager);
    ProcessSingleton<IEventGroupRegistry>::setInstance(manager);
}

// Goes through the const overload so that the mapping from type to list is written once. The const
// may be cast away because this overload is chosen on a manager that is not const.
QVector<QSharedPointer<EventGroupController>>* EventGroupManager::vectorOf(EventGroupModel::Type type)
{
    return const_cast<QVector<QSharedPointer<EventGroupController>>*>(
        static_cast<const EventGroupManager*>(this)->vectorOf(type));
}

const QVector<QSharedPointer<EventGroupController>>* EventGroupManager::vectorOf(EventGroupModel::Type type) const
{
    switch (type) {
    case EventGroupModel::SHEV:
        return &shevGroups;
    case EventGroupModel::VENT:
        return &ventGroups;
    case EventGroupModel::WEATHER:
        return &weatherGroups;
    case EventGroupModel::NOTIFICATION:
        return &notificationGroups;
    case EventGroupModel::KNX:
        return &knxGroups;
    default:
        // Types without a list of their own end here, so every caller has to test for null before
        // it uses the list.
        return nullptr;
    }
}

int EventGroupManager::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) {
        // A list has no children; item-model testers ask.
        return 0;
    }
    // Controllers without a model are counted too; data() answers their rows with an invalid
    // QVariant.
    return getEventGroupControllers().size();
}

QVariant EventGroupManager::data(const QModelIndex& index, int role) const
{
    // The row is a place in the joined vector, not in the list of one type. With two KNX groups,
    // no notification group and one vent group, row 2 is the vent group.
    const QVector<QSharedPointer<EventGroupController>> all = getEventGroupControllers();
    if (!index.isValid() || index.row() < 0 || index.row() >= all.size()) {
        return QVariant();
    }
    const QSharedPointer<EventGroupModel> model = all.at(index.row())->getModel();
    if (model.isNull()) {
        return QVariant();
    }
    switch (role) {
    case nameRole:
        return model->getName();
    case groupTypeRole:
        return static_cast<int>(model->getType());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> EventGroupManager::roleNames() const
{
    // Views read the group's name under "type" and the number of its type under "groupType".
    return { { nameRole, "type" }, { groupTypeRole, "groupType" } };
}

// Returns null for a type without a list and for a group that a unit's document has no room for;
// the second case also sends the refusal as a status message. addEventGroup is called with that
// null controller as well, so it must accept one.
QSharedPointer<EventGroupController> EventGroupManager::createEventGroup(EventGroupModel::Type type)
{
    QSharedPointer<EventGroupController> controller;
    if (vectorOf(type) != nullptr) {
        // A group more than a unit's saved document keeps would make that document unreadable.
        const QSharedPointer<EventGroupModel> model = EventGroupModel::getNewModel(type, QString());
        // The model is built before the question is asked, because the refusal depends on the
        // group that would be added. A refused model is simply dropped.
        const QString refusal = model ? documentGroups().refusalToAdd(*model) : QString();
        if (refusal.isEmpty()) {
            controller = controllerFor(model);
        } else {
            emit newStatusMessage(refusal);
        }
    }
    addEventGroup(type, controller);
    return controller;
}

// Looks up the type for callers that know only the ui id. A controller without a model has no type
// to go by and is reported like an unknown id.
void EventGroupManager::deleteEventGroup(int uiId)
{
    const QSharedPointer<EventGroupController> controller = getEventGroupController(uiId);
    if (controller.isNull() || controller->getModel().isNull()) {
        emit newStatusMessage(tr("#deletion failed!") + QStringLiteral(" ") + tr("#no event group found"));
        return;
    }
    deleteEventGroup(uiId, controller->getModel()->getType());
}

void EventGroupManager::deleteEventGroup(int uiId, EventGroupModel::Type type)
{
    // Started on the pool: the change itself is made in the registry's thread.
    if (ThreadHandBack::toOwnThread(this, [this, uiId, type] { deleteEventGroup(uiId, type); })) {
        return;
    }
    auto* vector = vectorOf(type);
    if (vector == nullptr) {
        emit newStatusMessage(tr("#deletion failed!") + QStringLiteral(" ") + tr("#no event group found"));
        return;
    }
    int position = -1;
    for (int i = 0; i < vector->size(); ++i) {
        if (vector->at(i)->getUiId() == uiId) {
            position = i;
            break;
        }
    }
    // An id that is not in this list ends quietly, while a type without a list gives a status
    // message. A second deletion of the same group therefore does nothing.
    if (position < 0) {
        return;
    }
    const QSharedPointer<EventGroupModel> model = vector->at(position)->getModel();
    if (type == EventGroupModel::KNX && !model.isNull() && ModuleManager::instance() != nullptr) {
        // A module leaves KNX mode only when no other KNX group holds an output of it. The group
        // being deleted is still in the list at this point, so its uiId is passed along to leave
        // it out of that search. Two drive lines on one module make two calls of leaveKnxMode.
        for (const SharedSensorActuator& actuator : model->getActuators()) {
            if (actuator->type() != SensorActuator::DRIVE_LINE
                || knxGroupHoldsModuleOutput(actuator->canId(), actuator->moduleId(), uiId)) {
                continue;
            }
            ModuleManager::instance()->leaveKnxMode(actuator->canId(), actuator->moduleId());
        }
    }
    vector->remove(position);
}

void EventGroupManager::deleteAllEventGroupsOfType(EventGroupModel::Type type)
{
    auto* vector = vectorOf(type);
    if (vector == nullptr) {
        emit newStatusMessage(tr("#deletion failed!"));
        return;
    }
    // KNX groups go one at a time so that each deletion can release its modules; clearing the list
    // would skip that. With two groups on one module, the first deletion leaves the module in KNX
    // mode and the second one releases it. The loop walks a copy because each deletion shortens
    // the list.
    if (type == EventGroupModel::KNX) {
        const QVector<QSharedPointer<EventGroupController>> copy = *vector;
        for (const auto& controller : copy) {
            deleteEventGroup(controller->getUiId());
        }
        return;
    }
    vector->clear();
}

void EventGroupManager::deleteEventGroupsOfControlUnit(char canId)
{
    const QVector<QSharedPointer<EventGroupController>> all = getEventGroupControllers();
    for (const auto& controller : all) {
        const QSharedPointer<EventGroupModel> model = controller->getModel();
        // One sensor of the unit is enough to delete the whole group, even if its other members
        // belong to other units. A group that has only outputs on the unit stays. To take out just
        // the members of a unit, removeControlUnitFromGroups is the method.
        if (!model.isNull() && model->containsAnySensorWithCanId(canId)) {
            deleteEventGroup(controller->getUiId(), model->getType());
        }
    }
}

// Moves a group within the list of its own type, so delta counts places among groups of that type
// and not rows of the joined model.
void EventGroupManager::moveEventGroup(int uiId, int delta, EventGroupModel::Type type)
{
    auto* vector = vectorOf(type);
    if (vector == nullptr) {
        return;
    }
    int position = -1;
    for (int i = 0; i < vector->size(); ++i) {
        if (vector->at(i)->getUiId() == uiId) {
            position = i;
            break;
        }
    }
    if (position >= 0) {
        // Widened before the addition so that a large delta cannot overflow an int. In a list of
        // three, position 2 with delta 1 gives target 3, which is past the last place 2: it is
        // logged and nothing moves.
        const long long target = static_cast<long long>(position) + delta;
        if (target < 0 || target > vector->size() - 1) {
            qCritical() << "index out of limits";
        } else if (target != position) {
            vector->move(position, static_cast<int>(target));
        }
    }
    // Runs even when the group was not found or not moved.
    updatePriorities();
}

void EventGroupManager::clear()
{
    for (auto* vector : { &shevGroups, &weatherGroups, &ventGroups, &notificationGroups, &knxGroups }) {
        for (const auto& controller : qAsConst(*vector)) {
            // A controller may outlive the lists through another shared pointer, so each one is
            // made to let go of its group first. Unlike deleteEventGroup, this path does not call
            // leaveKnxMode.
            controller->reset();
        }
    }
    shevGroups.clear();
    weatherGroups.clear();
    ventGroups.clear();
    notificationGroups.clear();
    knxGroups.clear();
}

void EventGroupManager::sortByPriority(QList<QSharedPointer<EventGroupModel>>& groups)
{
    // Highest first, equal priorities in their order. Each priority is read once, beside its place, so that the
    // sort's comparisons do not reach into the groups again; a read of many groups comes mostly in order already.
    QVector<QPair<int, int>> keys;
    keys.reserve(groups.size());
    for (int i = 0; i < groups.size(); ++i) {
        // The priority is negated so that an ascending sort puts the highest first. Priorities 1,
        // 3, 3 give the keys (-1,0), (-3,1), (-3,2); sorted, their places read 1, 2, 0.
        keys.append({ -groups.at(i)->getPriority(), i });
    }
    if (std::is_sorted(keys.cbegin(), keys.cend())) {
        return;
    }
    // The place breaks ties, which keeps the sort stable.
    std::sort(keys.begin(), keys.end());
    QList<QSharedPointer<EventGroupModel>> sorted;
    sorted.reserve(groups.size());
    for (const auto& key : qAsConst(keys)) {
        sorted.append(groups.at(key.second));
    }
    groups.swap(sorted);
}

bool EventGroupManager::isEventGroupInList(
    QSharedPointer<EventGroupModel> group, const QList<QSharedPointer<EventGroupModel>>& groups)
{
    return EventGroupModel::isEventGroupInList(group, groups);
}

QSharedPointer<EventGroupController> EventGroupManager::getEventGroupController(int uiId) const
{
    for (const auto& controller : getEventGroupControllers()) {
        if (controller->getUiId() == uiId) {
            return controller;
        }
    }
    return QSharedPointer<EventGroupController>();
}

QVector<QSharedPointer<EventGroupController>> EventGroupManager::getEventGroupControllersOfType(
    EventGroupModel::Type type) const
{
    const auto* vector = vectorOf(type);
    // The caller gets a copy of the list with shared controllers: changes to the vector do not
    // reach the registry, changes to a group do.
    return vector == nullptr ? QVector<QSharedPointer<EventGroupController>>() : *vector;
}

QVector<QSharedPointer<EventGroupController>> EventGroupManager::getEventGroupControllers() const
{
    // This order is the row order of the list model, since rowCount and data both use it. The sum
    // is a new vector, so a loop over it is not disturbed when a deletion shortens one of the five
    // lists.
    return knxGroups + notificationGroups + ventGroups + weatherGroups + shevGroups;
}

QList<QSharedPointer<EventGroupModel>> EventGroupManager::getEventGroups() const
{
    QList<QSharedPointer<EventGroupModel>> result;
    for (const auto& controller : getEventGroupControllers()) {
        // Controllers without a model are left out, so callers can use each entry without a null
        // test, but an index into this list need not match one into getEventGroupControllers.
        if (!controller->getModel().isNull()) {
            result.append(controller->getModel());
        }
    }
    return result;
}

QList<QSharedPointer<EventGroupModel>> EventGroupManager::getEventGroupsOfCanId(char canId) const
{
    QList<QSharedPointer<EventGroupModel>> result;
    for (const QSharedPointer<EventGroupModel>& model : getEventGroups()) {
        if (model->isInDocumentOf(canId)) {
            result.append(model);
        }
    }
    return result;
}

QObject* EventGroupManager::getAutomationRules(int eventGroupId)
{
    const QSharedPointer<EventGroupController> controller = getEventGroupController(eventGroupId);
    QSharedPointer<Vent> vent;
    if (!controller.isNull() && !controller->getModel().isNull()
        && controller->getModel()->getType() == EventGroupModel::VENT) {
        vent = controller->getModel().dynamicCast<Vent>();
    }
    // An unknown id, a controller without a model and a group of another type all arrive here with
    // a null vent.
    if (vent.isNull()) {
        // A group of its own that belongs to no registry: the view shows no rules and edits go nowhere.
        vent = QSharedPointer<Vent>(new Vent(QString()));
    }
    const IViewListModelFactory* factory = IViewListModelFactory::required();
    return factory == nullptr ? nullptr : factory->createAutomationListModel(vent);
}

bool EventGroupManager::addAutomationRuleTo(int eventGroupId)
{
    const QSharedPointer<EventGroupController> controller = getEventGroupController(eventGroupId);
    if (controller.isNull() || controller->getModel().isNull()
        || controller->getModel()->getType() != EventGroupModel::VENT) {
        return false;
    }
    auto* vent = dynamic_cast<Vent*>(controller->getModel().data());
    // ruleFits is asked before the vent is touched, so a rule that does not fit leaves the group
    // as it was.
    if (vent == nullptr || !ConfigurationCheckService::ruleFits(*vent)) {
        return false;
    }
    return vent->addRule(AutomationRule());
}

// ---- Membership -------------------------------------------------------------------------------------------------

namespace {

// The first refusal at a bound that the user reads of one adder's members.
void keepFirstRefusal(QString* refusal, const EventGroupModel& group)
{
    // A text already in the string is kept, so one string can serve several adder calls and still
    // hold the first refusal. A caller that wants the refusal of a single call must pass it in
    // empty.
    if (refusal != nullptr && refusal->isEmpty()) {
        *refusal = group.lastRefusal();
    }
}

} // namespace

// The result runs opposite to addSensor: it turns false as soon as one call returns true. True
// therefore also comes back for an unknown group and for an empty list.
bool EventGroupManager::addSensorsToEventGroup(int uiId, QVector<SharedSensorActuator> sensors, QString* refusal)
{
    const auto controller = getEventGroupController(uiId);
    if (controller.isNull() || controller->getModel().isNull()) {
        return true;
    }
    bool result = true;
    for (const SharedSensorActuator& sensor : sensors) {
        if (controller->getModel()->addSensor(sensor)) {
            result = false;
        }
        // Read after each sensor and not once at the end: if the second and the fourth are
        // refused, the user gets the reason for the second.
        keepFirstRefusal(refusal, *controller->getModel());
    }
    return result;
}

bool EventGroupManager::addActuatorsToEventGroup(int uiId, QVector<SharedSensorActuator> actuators, QString* refusal)
{
    const auto controller = getEventGroupController(uiId);
    if (controller.isNull() || controller->getModel().isNull()) {
        return true;
    }
    const QSharedPointer<EventGroupModel> model = controller->getModel();
    bool result = true;
    for (const SharedSensorActuator& actuator : actuators) {
        if (actuator.isNull()) {
            continue;
        }
        // An actuator of another group type or one the group already holds is passed over without
        // a refusal text and without changing the result, so a list made up of duplicates returns
        // true.
        if (actuator->eventGroupType() == model->getType() && !model->containsActuator(actuator)) {
            if (model->addActuator(actuator)) {
                result = false;
            }
            keepFirstRefusal(refusal, *model);
        }
    }
    return result;
}

// Finds a relay by what it addresses and not by object: type, unit, module and output number must
// all agree. Two objects for output 3 of one module match, outputs 3 and 4 do not. The relay must
// not be null; addRelaysToEventGroup filters nulls out beforehand.
bool EventGroupManager::containsRelay(const EventGroupModel& group, const SharedSensorActuator& relay)
{
    const auto* relayOutput = dynamic_cast<const SimpleRelayActuator*>(relay.data());
    for (const SharedSensorActuator& existing : group.getActuatorsFromType({ relay->type() })) {
        const auto* existingOutput = dynamic_cast<const SimpleRelayActuator*>(existing.data());
        if (existing->canId() == relay->canId() && existing->moduleId() == relay->moduleId()
            && existingOutput != nullptr && relayOutput != nullptr
            && existingOutput->getOutputId() == relayOutput->getOutputId()) {
            return true;
        }
    }
    return false;
}

bool EventGroupManager::addRelaysToEventGroup(int uiId, QVector<SharedSensorActuator> relays, QString* refusal)
{
    const auto controller = getEventGroupController(uiId);
    if (controller.isNull() || controller->getModel().isNull()) {
        return true;
    }
    const QSharedPointer<EventGroupModel> model = controller->getModel();
    bool result = true;
    for (const SharedSensorActuator& relay : relays) {
        if (relay.isNull() || relay->eventGroupType() != model->getType()) {
            continue;
        }
        // Works like addActuatorsToEventGroup except for the duplicate test, which here compares
        // output numbers through containsRelay.
        if (!containsRelay(*model, relay)) {
            if (model->addActuator(relay)) {
                result = false;
            }
            keepFirstRefusal(refusal, *model);
        }
    }
    return result;
}

QList<int> EventGroupManager::removeControlUnitFromGroups(char canId)
{
    // A group goes only when the unit took the last of a kind of member it had: all its inputs, or all its outputs.
    // Another unit's group that has no sensors or drive lines yet, a group just created, or a group without inputs
    // that keeps an output of another unit stays the user's work in progress.
    QList<int> deleted;
    for (const QSharedPointer<EventGroupController>& controller : getEventGroupControllers()) {
        const QSharedPointer<EventGroupModel> group = controller->getModel();
        if (group.isNull()) {
            continue;
        }
        // This copy keeps the state from before the removal, which the test for an emptied group
        // needs further down.
        const QVector<SharedSensorActuator> sensors = group->getSensors();
        // Runs from the back because the indexes come from the copy: removing entry 3 leaves
        // entries 0 to 2 in place, while a forward loop would hit the wrong sensors after the
        // first removal.
        for (int i = sensors.size() - 1; i >= 0; --i) {
            if (sensors.at(i)->canId() == canId) {
                group->removeSensor(i);
            }
        }
        const QVector<SharedSensorActuator> actuators = group->getActuators();
        for (int i = actuators.size() - 1; i >= 0; --i) {
            if (actuators.at(i)->canId() == canId) {
                group->removeActuator(i);
            }
        }
        // Each half compares before with after. A group whose two sensors both sat on the unit is
        // deleted even if an output elsewhere remains; a group that never had sensors and keeps
        // one of two outputs stays.
        const bool emptied = (!sensors.isEmpty() && group->getSensors().isEmpty())
            || (!actuators.isEmpty() && group->getActuators().isEmpty());
        if (emptied) {
            deleted.append(controller->getUiId());
            deleteEventGroup(controller->getUiId(), group->getType());
        }
    }
    return deleted;
}

QList<int> EventGroupManager::deleteIncompleteEventGroups()
{
    QList<int> deleted;
    const QVector<QSharedPointer<EventGroupController>> all = getEventGroupControllers();
    for (const auto& controller : all) {
        const QSharedPointer<EventGroupModel> model = controller->getModel();
        if (model.isNull()) {
            continue;
        }
        // Stricter than removeControlUnitFromGroups: a group that never had sensors or outputs,
        // such as one just created, is deleted too.
        if (model->getSensors().isEmpty() || model->getActuators().isEmpty()) {
            deleted.append(controller->getUiId());
            deleteEventGroup(controller->getUiId(), model->getType());
        }
    }
    return deleted;
}

// ---- Queries ----------------------------------------------------------------------------------------------------

bool EventGroupManager::isSensorUsedInGroupType(EventGroupModel::Type type, SharedSensorActuator sensor) const
{
    if (sensor.isNull()) {
        return false;
    }
    for (const QSharedPointer<EventGroupModel>& group : getEventGroups()) {
        if (group->getType() == type && group->containsSensor(sensor)) {
            return true;
        }
    }
    return false;
}

bool EventGroupManager::groupContainsActuator(SharedSensorActuator actuator, EventGroupModel::Type type, int uiId) const
{
    const auto* vector = vectorOf(type);
    if (vector == nullptr || actuator.isNull()) {
        return false;
    }
    for (const auto& controller : *vector) {
        // The group uiId is passed over, so the answer is whether another group of this type holds
        // the actuator. An id that matches no group makes the search cover them all.
        if (controller->getUiId() == uiId || controller->getModel().isNull()) {
            continue;
        }
        for (const SharedSensorActuator& x : controller->getModel()->getActuators()) {
            if (actuator->equals(x)) {
                return true;
            }
        }
    }
    return false;
}

bool EventGroupManager::knxGroupHoldsModuleOutput(char canId, char moduleId, int uiId) const
{
    for (const auto& controller : knxGroups) {
        if (controller->getUiId() == uiId || controller->getModel().isNull()) {
            continue;
        }
        for (const SharedSensorActuator& x : controller->getModel()->getActuators()) {
            // Any output on the drive module counts, not a particular one, because leaveKnxMode is
            // given a module and so affects all its outputs.
            if (x->canId() == canId && x->moduleId() == moduleId
                && StandardModuleModel::isDriveModuleType(x->moduleType())) {
                return true;
            }
        }
    }
    return false;
}

bool EventGroupManager::containsMatchingMember(char canId, char moduleId, QVector<int> types,
    QVector<SharedSensorActuator> members, EventGroupModel::Type groupType)
{
    for (const SharedSensorActuator& m : members) {
        // groupType is compared with the type that the member itself states, not with the type of
        // the group it sits in.
        if (m->eventGroupType() == groupType && m->canId() == canId && m->moduleId() == moduleId
            && types.contains(static_cast<int>(m->type()))) {
            return true;
        }
    }
    return false;
}

int EventGroupManager::countGroupsUsing(
    char canId, char moduleId, QVector<int> types, EventGroupModel::Type groupType) const
{
    if (types.isEmpty()) {
        return 0;
    }
    int count = 0;
    for (const QSharedPointer<EventGroupModel>& group : getEventGroups()) {
        // A group adds one however many of its members match: three matching sensors in one group
        // count as 1.
        if (containsMatchingMember(canId, moduleId, types, group->getSensorsActuators(), groupType)) {
            ++count;
        }
    }
    return count;
}

int EventGroupManager::countGroupsUsingDataPoint(char canId, char moduleId, uint uiId, QVector<int> types) const
{
    // An empty list must return here, because types.first() below needs at least one entry.
    if (types.isEmpty() || ModuleManager::instance() == nullptr) {
        return 0;
    }
    const auto controller = ModuleManager::instance()->getModuleController(canId, moduleId);
    if (controller.isNull() || controller->getModel().isNull()) {
        return 0;
    }
    // Ui ids are ints carried in a uint; the members' text is the int's decimal form, negative ones included.
    const QString id = QString::number(static_cast<int>(uiId));
    int count = 0;
    // Fetched once before the loops, since getEventGroups builds a new list on each call.
    const QList<QSharedPointer<EventGroupModel>> groups = getEventGroups();
    for (const SharedSensorActuator& d : controller->getModel()->getSensorsActuators()) {
        // Only the first entry of types is compared. It picks the module's sensors and actuators
        // that stand for this data point; the groups are then searched for members equal to them.
        if (d->uiId() != id || static_cast<int>(d->type()) != types.first()) {
            continue;
        }
        for (const QSharedPointer<EventGroupModel>& group : groups) {
            for (const SharedSensorActuator& m : group->getSensorsActuators()) {
                if (m->equals(d)) {
                    // Adds one per matching member, where countGroupsUsing adds one per group.
                    ++count;
                }
            }
        }
    }
    return count;
}

// ---- Defaults ---------------------------------------------------------------------------------------------------

QList<QSharedPointer<EventGroupModel>> EventGroupManager::defaultGroupsOrdered(
    const QHash<char, QVector<QSharedPointer<StandardModuleModel>>>& modules)
{
    // Units in ascending CAN id, so the groups of several units always come out in the same order.
    QList<char> canIds = modules.keys();
    // QHash returns its keys in no fixed order, so without this sort the order of the default
    // groups could change from run to run.
    std::sort(canIds.begin(), canIds.end(),
        [](char a, char b) { return SensorActuatorCommon::signedByte(a) < SensorActuatorCommon::signedByte(b); });
    QList<QSharedPointer<EventGroupModel>> result;
    for (char canId : canIds) {
        result += Configuration::createDefaultEventGroups(modules.value(canId));
    }
    return result;
}

void EventGroupManager::loadEventGroupDefaults(char canId, QVector<QSharedPointer<StandardModuleModel>> modules)
{
    // Has to come before the defaults are added: afterwards it would delete every new group that
    // has a sensor on this unit.
    deleteEventGroupsOfControlUnit(canId);
    addNewEventGroups(Configuration::createDefaultEventGroups(modules));
    // Each type is announced, whether or not its groups changed, since both the deletion and the
    // defaults can touch any of them.
    for (EventGroupModel::Type type : { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
             EventGroupModel::NOTIFICATION, EventGroupModel::KNX }) {
        emit eventGroupTypeReady(type);
    }
}

void EventGroupManager::loadAllEventGroupDefaults(QHash<char, QVector<QSharedPointer<StandardModuleModel>>> modules)
{
    // Empties all five lists, including groups of units that are not in modules.
    clear();
    addNewEventGroups(defaultGroupsOrdered(modules));
    for (EventGroupModel::Type type : { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
             EventGroupModel::NOTIFICATION, EventGroupModel::KNX }) {
        emit eventGroupTypeReady(type);
    }
}

void EventGroupManager::loadEventGroupDefaultsOfType(
    EventGroupModel::Type type, QHash<char, QVector<QSharedPointer<StandardModuleModel>>> modules)
{
    deleteAllEventGroupsOfType(type);
    QList<QSharedPointer<EventGroupModel>> kept;
    // The defaults are built for all types and then filtered; groups of other types are dropped
    // unused, and the existing groups of those types stay as they are.
    for (const QSharedPointer<EventGroupModel>& group : defaultGroupsOrdered(modules)) {
        if (group->getType() == type) {
            kept.append(group);
        }
    }
    addNewEventGroups(kept);
    emit eventGroupTypeReady(type);
}

// ---- Usage check ------------------------------------------------------------------------------------------------

void EventGroupManager::onCheckSensorActuatorUsage(SharedSensorActuator sensorActuator)
{
    if (sensorActuator.isNull()) {
        return;
    }
    // The lambda holds its own shared pointer, which keeps the actuator alive until the call is
    // made in the manager's thread.
    if (ThreadHandBack::toOwnThread(this, [this, sensorActuator] { onCheckSensorActuatorUsage(sensorActuator); })) {
        return;
    }
    QString info = QStringLiteral("SensorUsage");
    QString typeText;
    QVariantList eventgroups;
    int count = 0;
    int outputId = 0;
    const auto* given = dynamic_cast<const SimpleRelayActuator*>(sensorActuator.data());
    // Stays 0 for an object that is no SimpleRelayActuator.
    const int givenOutput = given != nullptr ? given->getOutputId() : 0;
    for (const QSharedPointer<EventGroupModel>& group : getEventGroups()) {
        for (const SharedSensorActuator& a : group->getActuators()) {
            // The test looks at the actuator asked about and not at the group's member. For
            // anything but a relay output the loops find nothing, and the report goes out as
            // "SensorUsage" with count 0.
            if (!isRelayOutput(sensorActuator->type())) {
                continue;
            }
            info = QStringLiteral("RelaisUsage");
            // For output 3 this gives the number of the type followed by "/3".
            typeText = QString::number(sensorActuator->type()) + QStringLiteral("/") + QString::number(givenOutput);
            const auto* relay = dynamic_cast<const SimpleRelayActuator*>(a.data());
            // Each group that drives the output counts, whatever its name: two groups named alike, or two new
            // groups without names, drive it twice all the same. A group without a name is named as its list
            // shows it, so that the hint tells the groups apart.
            if (relay != nullptr && a->canId() == sensorActuator->canId() && a->moduleId() == sensorActuator->moduleId()
                && relay->getOutputId() == givenOutput && a->type() == sensorActuator->type()) {
                eventgroups.append(shownName(group));
                outputId = givenOutput;
                ++count;
                // Leaves only the loop over this group's actuators, so a group counts once even if
                // it lists the output twice.
                break;
            }
        }
    }
    // Sent with count 0 as well, so the receiver also learns that an output is not in use. For a
    // relay output driven by two groups it carries count 2 and both names.
    emit sensorActuatorUsageToCheckService(count, SensorActuatorCommon::signedByte(sensorActuator->canId()),
        SensorActuatorCommon::signedByte(sensorActuator->moduleId()),
        static_cast<StandardModuleModel::ModuleType>(sensorActuator->moduleType()), info, eventgroups, outputId,
        typeText);
}

void EventGroupManager::onCheckSensorActuatorUsage()
{
    // The check service runs its check on the pool; the walk and the reports happen in the registry's thread.
    if (ThreadHandBack::toOwnThread(this, [this] { onCheckSensorActuatorUsage(); })) {
        return;
    }
    for (const QSharedPointer<EventGroupModel>& group : getEventGroups()) {
        for (const SharedSensorActuator& actuator : group->getActuators()) {
            // An output that two groups drive is reported twice, each time with count 2, because
            // the walk goes by group and not by distinct output.
            onCheckSensorActuatorUsage(actuator);
        }
    }
}
