/*
 * Holds one event group: its name, priority and delays and its input and output elements. User
 * changes pass through the add and takeOut methods, which ask the registry whether the units'
 * documents and timer numbers still allow the change, put the lists back as they were on a refusal
 * and keep the reason in mLastRefusal. The remove methods here, the setters and the reading of a
 * stored group change the lists without asking. Which units' documents a group stands in follows
 * from its kind and members, so adding or removing a member can move it.
 */
#include "model/eventgroups/EventGroupModel.h"

#include <algorithm>

#include "base/InputExcerpt.h"
#include "model/eventgroups/ConfigurationKeys.h"
#include "model/eventgroups/GroupDelay.h"
#include "model/eventgroups/GroupMemberResolver.h"
#include "model/eventgroups/IEventGroupRegistry.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/StoredConfigurationForm.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/TvActuator.h"
#include "model/modules/TvSensor.h"

#include <QMetaEnum>
#include <QtDebug>

EventGroupModel::EventGroupModel(QString name)
    : QObject(nullptr)
    , mName(std::move(name))
{
}

EventGroupModel::EventGroupModel(QObject* parent)
    : QObject(parent)
{
}

// For a number that is no enumerator valueToKey returns a null pointer, which fromLatin1 turns
// into a null string, so the caller gets an empty name and no failure.
QString EventGroupModel::typeKey(int type)
{
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type));
}

EventGroupModel::Type EventGroupModel::getType() const
{
    return mType;
}

QString EventGroupModel::getName() const
{
    return mName;
}

void EventGroupModel::setName(QString name)
{
    mName = std::move(name);
}

QString EventGroupModel::getDescription() const
{
    return mDescription;
}

void EventGroupModel::setDescription(QString description)
{
    mDescription = std::move(description);
}

int EventGroupModel::getPriority() const
{
    return mPriority;
}

void EventGroupModel::setPriority(int priority)
{
    // A priority is at least 0: -5 is kept as 0. Reading a stored group uses this setter too, so
    // the same holds for stored values.
    mPriority = priority < 0 ? 0 : priority;
}

int EventGroupModel::getOpenDelay() const
{
    return mOpenDelay;
}

void EventGroupModel::setOpenDelay(int openDelay)
{
    mOpenDelay = openDelay;
}

int EventGroupModel::getCloseDelay() const
{
    return mCloseDelay;
}

void EventGroupModel::setCloseDelay(int closeDelay)
{
    mCloseDelay = closeDelay;
}

bool EventGroupModel::isDelayed() const
{
    // One delay other than 0 is enough. addSensor relies on this to decide whether a further input
    // on a unit the group already has can change the timer numbers needed.
    return mOpenDelay != 0 || mCloseDelay != 0;
}

int EventGroupModel::getUiId() const
{
    return mUiId;
}

void EventGroupModel::setUiId(int uiId)
{
    mUiId = uiId;
}

int EventGroupModel::getIndex() const
{
    return mIndex;
}

void EventGroupModel::setIndex(int index)
{
    mIndex = index;
}

QVector<SharedSensorActuator> EventGroupModel::getSensors() const
{
    return mSensors;
}

QVector<SharedSensorActuator> EventGroupModel::getActuators() const
{
    return mActuators;
}

// Replaces the whole list without checking kind, duplicates, the stored bound or the registry.
// Other methods, such as getAllInvolvedCanIds, call through the members without testing them, so
// the list must hold no null pointer.
void EventGroupModel::setSensors(QVector<SharedSensorActuator> sensors)
{
    mSensors = std::move(sensors);
}

void EventGroupModel::setActuators(QVector<SharedSensorActuator> actuators)
{
    mActuators = std::move(actuators);
}

bool EventGroupModel::isSensorTypeSelectable(int type) const
{
    Q_UNUSED(type)
    return true;
}

bool EventGroupModel::takesSensor(const SharedSensorActuator& sensor) const
{
    // The null test has to come first, as the rest of the method calls through the pointer. A
    // wrong kind is logged as an error, whereas an input the group already holds is refused below
    // without a message.
    if (sensor.isNull() || sensor->eventGroupType() != mType) {
        qCritical() << "trying to add a sensor with wrong eventGroupType";
        return false;
    }
    for (const SharedSensorActuator& existing : qAsConst(mSensors)) {
        if (existing->equals(sensor)) {
            return false;
        }
    }
    // The bound is the number of inputs the stored form keeps, so a list that has reached it takes
    // no more: with a bound of 10, the tenth input is accepted and the eleventh refused.
    if (mSensors.size()
        >= StoredConfigurationForm::bound({ ConfigurationKeys::keyGroups, QStringLiteral("sensors") })) {
        qCritical() << "the group holds as many sensors as its stored form keeps";
        return false;
    }
    return true;
}

// Applies the same checks as addSensor but does not ask the registry, and leaves mLastRefusal
// untouched, so the reason for an earlier refusal stays readable.
bool EventGroupModel::addImpliedSensor(SharedSensorActuator sensor)
{
    if (!takesSensor(sensor)) {
        return false;
    }
    mSensors.append(sensor);
    return true;
}

bool EventGroupModel::addSensor(SharedSensorActuator sensor)
{
    // Cleared first, so that an earlier reason is not taken for this attempt's. A false result
    // with an empty mLastRefusal means takesSensor turned the input down: null, wrong kind,
    // already held or list full.
    mLastRefusal.clear();
    if (!takesSensor(sensor)) {
        return false;
    }
    // An input of another unit brings the group into that unit's document, which may hold no group more, and its
    // rules and delays into that unit's program, which may need no timer number more than its runtime carries.
    IEventGroupRegistry* registry = IEventGroupRegistry::instance();
    // Has to be found out before the append; afterwards the new input itself would make its unit
    // look as if it had been there already.
    const bool newUnit = !containsAnySensorWithCanId(sensor->canId());
    // The question is left out where the group already stands in that unit's document: for a vent
    // group with any unit, for other kinds where one of its inputs is on the unit.
    if (registry != nullptr && !isInDocumentOf(sensor->canId())) {
        const QString refusal = registry->refusalToAddInput(*this, sensor->canId());
        if (!refusal.isEmpty()) {
            qWarning().noquote() << "input not added to group" << mName << ":" << refusal;
            mLastRefusal = refusal;
            return false;
        }
    }
    // Counting builds the units' documents, which add the inputs the modules' settings imply: the group goes back
    // to what it held before, those included.
    const QVector<SharedSensorActuator> before = mSensors;
    mSensors.append(sensor);
    // A vent group's rules take numbers on each unit of its inputs; a delay on each unit one of whose inputs starts
    // it, which a second input of a unit may do where its first did not.
    if (registry != nullptr && ((newUnit && mType == VENT) || isDelayed())) {
        // The registry is handed the group as it now stands, which is why the append comes first.
        // An input added to a weather group without delays never gets here, nor does a second
        // input of the same unit in a vent group without delays.
        const QString refusal = registry->timerNumberRefusal(*this);
        if (!refusal.isEmpty()) {
            qWarning().noquote() << "input not added to group" << mName << ":" << refusal;
            mSensors = before;
            mLastRefusal = refusal;
            return false;
        }
    }
    return true;
}

bool EventGroupModel::addActuator(SharedSensorActuator actuator)
{
    mLastRefusal.clear();
    if (actuator.isNull()) {
        qCritical() << "actuator given was null";
        return false;
    }
    if (actuator->eventGroupType() != mType) {
        qCritical() << "trying to add an actuator with wrong eventGroupType";
        return false;
    }
    for (const SharedSensorActuator& existing : qAsConst(mActuators)) {
        if (existing->equals(actuator)) {
            return false;
        }
    }
    if (mActuators.size()
        >= StoredConfigurationForm::bound({ ConfigurationKeys::keyGroups, QStringLiteral("actuators") })) {
        qCritical() << "the group holds as many actuators as its stored form keeps";
        return false;
    }
    // While it has no inputs, a group other than a vent group stands with its outputs' units: an output of another
    // unit brings it into that unit's document.
    IEventGroupRegistry* registry = IEventGroupRegistry::instance();
    // For an empty output list none_of is true, so a first output counts as a move as well. A
    // group without members stands with the lowest unit, say 1; its first output on unit 2 takes
    // it to unit 2.
    const bool moves = registry != nullptr && mType != VENT && mSensors.isEmpty()
        && std::none_of(mActuators.cbegin(), mActuators.cend(),
            [&actuator](const SharedSensorActuator& held) { return held->canId() == actuator->canId(); });
    // Taken before the append, because the registry works out the units from the members the group
    // holds at that moment.
    const QList<char> unitsBefore = moves ? registry->documentUnitsOf(*this) : QList<char>();
    const QVector<SharedSensorActuator> before = mActuators;
    mActuators.append(actuator);
    // Where nothing moves the output simply stays. Otherwise the registry decides, and a refusal
    // restores the outputs from the copy; the inputs are passed only because the check restores
    // both lists.
    return !moves || keepsTheDocumentsBound(unitsBefore, mSensors, before);
}

// Expects the lists to be changed already and gets their former contents, which it puts back on a
// refusal. A registry must exist, as it is used without a test; addActuator calls this only after
// finding one.
bool EventGroupModel::keepsTheDocumentsBound(const QList<char>& unitsBefore,
    const QVector<SharedSensorActuator>& sensors, const QVector<SharedSensorActuator>& actuators)
{
    const QString refusal = IEventGroupRegistry::instance()->refusalToMove(*this, unitsBefore);
    if (refusal.isEmpty()) {
        return true;
    }
    qWarning().noquote() << "members of group" << mName << "not changed:" << refusal;
    mSensors = sensors;
    mActuators = actuators;
    mLastRefusal = refusal;
    return false;
}

namespace {

// Takes out every element equal to the given one, not just the first, since a group read from a
// document can hold a member twice. A null element removes nothing.
void removeEqual(QVector<SharedSensorActuator>& members, const SharedSensorActuator& element)
{
    if (element.isNull()) {
        return;
    }
    for (int i = 0; i < members.size();) {
        if (members.at(i)->equals(element)) {
            members.remove(i);
        } else {
            ++i;
        }
    }
}

bool containsEqual(const QVector<SharedSensorActuator>& members, const SharedSensorActuator& element)
{
    if (element.isNull()) {
        return false;
    }
    for (const SharedSensorActuator& member : members) {
        if (member->equals(element)) {
            return true;
        }
    }
    return false;
}

// Every element of `own` finds a partner in `other`; order does not matter.
bool allHavePartners(const QVector<SharedSensorActuator>& own, const QVector<SharedSensorActuator>& other)
{
    // True for an empty `own`, whatever `other` holds, so the caller has to compare the sizes
    // itself first.
    for (const SharedSensorActuator& member : own) {
        if (!containsEqual(other, member)) {
            return false;
        }
    }
    return true;
}

// Each element of `own` pairs with its own element of `other` and none is left over: the two hold the same members
// as often each, in any order. A group that holds a member twice is not the same as one that holds it and another
// member.
bool sameMembers(const QVector<SharedSensorActuator>& own, const QVector<SharedSensorActuator>& other)
{
    if (own.size() != other.size()) {
        return false;
    }
    // Marks the places of `other` that are used up. For A, A against A, B the first A takes place
    // 0; the second finds it taken and B unequal, so the result is false.
    QVector<bool> paired(other.size(), false);
    for (const SharedSensorActuator& member : own) {
        if (member.isNull()) {
            return false;
        }
        bool found = false;
        for (int i = 0; i < other.size() && !found; ++i) {
            if (!paired.at(i) && member->equals(other.at(i))) {
                paired[i] = true;
                found = true;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

template <typename Match> void removeMatching(QVector<SharedSensorActuator>& members, Match match)
{
    // A removal moves the next element into the same place, which is looked at again.
    for (int i = 0; i < members.size();) {
        if (match(members.at(i))) {
            members.remove(i);
        } else {
            ++i;
        }
    }
}

// Groups the members by unit and does not order the units, as a QHash has no defined order. Within
// one unit the members keep their order from the list; a unit without members has no entry.
QHash<char, QVector<SharedSensorActuator>> sortedByCanId(const QVector<SharedSensorActuator>& members)
{
    QHash<char, QVector<SharedSensorActuator>> result;
    for (const SharedSensorActuator& member : members) {
        result[member->canId()].append(member);
    }
    return result;
}

// The order follows `types` first and the member list second: asked for types T2 and T1, it
// returns all T2 members ahead of the T1 members. A type named twice returns its members twice.
QVector<SharedSensorActuator> ofTypes(
    const QVector<SharedSensorActuator>& members, const QVector<SensorActuator::Type>& types)
{
    QVector<SharedSensorActuator> result;
    for (SensorActuator::Type type : types) {
        for (const SharedSensorActuator& member : members) {
            if (member->type() == type) {
                result.append(member);
            }
        }
    }
    return result;
}

} // namespace

bool EventGroupModel::takeOutSensor(SharedSensorActuator sensor)
{
    return takeOutMembers({ sensor }, {});
}

bool EventGroupModel::takeOutActuator(SharedSensorActuator actuator)
{
    return takeOutMembers({}, { actuator });
}

// The matching inputs are collected into a list of their own first, so removing them from the
// group does not disturb the loop over them. If the registry refuses, all of them stay.
bool EventGroupModel::takeOutSensorsOfTypes(const QVector<SensorActuator::Type>& types)
{
    return takeOutMembers(getSensorsFromType(types), {});
}

void EventGroupModel::dropFromLists(
    const QVector<SharedSensorActuator>& sensors, const QVector<SharedSensorActuator>& actuators)
{
    for (const SharedSensorActuator& sensor : sensors) {
        removeEqual(mSensors, sensor);
    }
    for (const SharedSensorActuator& actuator : actuators) {
        removeEqual(mActuators, actuator);
    }
}

QString EventGroupModel::refusalToTakeOut(const QVector<SharedSensorActuator>& sensors,
    const QVector<SharedSensorActuator>& actuators, const QList<char>& unitsBefore)
{
    IEventGroupRegistry* registry = IEventGroupRegistry::instance();
    // A vent group stands in every unit's document, whatever it holds.
    if (registry == nullptr || mType == VENT) {
        return QString();
    }
    // The removal is tried on the real lists, because the registry judges the group object it is
    // given. Both lists are put back before returning, so the method leaves the group unchanged
    // whatever the answer.
    const QVector<SharedSensorActuator> heldSensors = mSensors;
    const QVector<SharedSensorActuator> heldActuators = mActuators;
    dropFromLists(sensors, actuators);
    // Only a document the group comes into can be pushed over its bound; counting them all is left to such a move.
    const QList<char> unitsAfter = registry->documentUnitsOf(*this);
    const bool moves = std::any_of(
        unitsAfter.cbegin(), unitsAfter.cend(), [&unitsBefore](char unit) { return !unitsBefore.contains(unit); });
    // Must be asked while the members are still out of the lists; after they are restored the
    // registry would judge the group as it was before.
    const QString refusal = moves ? registry->refusalToMove(*this, unitsBefore) : QString();
    mSensors = heldSensors;
    mActuators = heldActuators;
    return refusal;
}

bool EventGroupModel::takeOutMembers(
    const QVector<SharedSensorActuator>& sensors, const QVector<SharedSensorActuator>& actuators)
{
    mLastRefusal.clear();
    IEventGroupRegistry* registry = IEventGroupRegistry::instance();
    const QString refusal
        = registry == nullptr ? QString() : refusalToTakeOut(sensors, actuators, registry->documentUnitsOf(*this));
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "members of group" << mName << "not changed:" << refusal;
        mLastRefusal = refusal;
        return false;
    }
    // Reached only when the whole set may go, so the group never loses just some of the members
    // because of a refusal.
    for (const SharedSensorActuator& sensor : sensors) {
        removeSensor(sensor);
    }
    // The kind's own form: a KNX group hands a drive module back to its own operation mode.
    for (const SharedSensorActuator& actuator : actuators) {
        removeActuator(actuator);
    }
    return true;
}

void EventGroupModel::removeSensor(SharedSensorActuator sensor)
{
    removeEqual(mSensors, sensor);
}

// Removes just the element at this place, while the form that takes an element removes all equal
// ones. An index outside the list is logged and changes nothing, because QVector::remove needs a
// valid one.
void EventGroupModel::removeSensor(int index)
{
    if (index < 0 || index >= mSensors.size()) {
        qCritical() << "removeSensor: index out of range" << index << "of" << mSensors.size();
        return;
    }
    mSensors.remove(index);
}

void EventGroupModel::removeActuator(SharedSensorActuator actuator)
{
    removeEqual(mActuators, actuator);
}

void EventGroupModel::removeActuator(int index)
{
    if (index < 0 || index >= mActuators.size()) {
        qCritical() << "removeActuator: index out of range" << index << "of" << mActuators.size();
        return;
    }
    mActuators.remove(index);
}

bool EventGroupModel::containsSensor(SharedSensorActuator sensor) const
{
    return containsEqual(mSensors, sensor);
}

bool EventGroupModel::containsActuator(SharedSensorActuator actuator) const
{
    return containsEqual(mActuators, actuator);
}

// Compares values and members but not the UI id or the index, so two separate groups set up alike
// can be equal here. isSameGroup is the one that tells whether two objects are copies of one
// group.
bool EventGroupModel::equals(const EventGroupModel& other) const
{
    if (mType != other.mType || mName != other.mName || mPriority != other.mPriority || mOpenDelay != other.mOpenDelay
        || mCloseDelay != other.mCloseDelay || mDescription != other.mDescription) {
        return false;
    }
    if (mSensors.size() != other.mSensors.size() || mActuators.size() != other.mActuators.size()) {
        return false;
    }
    return allHavePartners(mSensors, other.mSensors) && allHavePartners(mActuators, other.mActuators);
}

bool EventGroupModel::isSameGroup(const EventGroupModel& other) const
{
    // The priority is no part of it: the registry numbers every vent, weather and SHEV group again whenever a group
    // is added or moved, so the copies of one group in two units' documents differ there after a write to one unit.
    // The numbers first: most groups differ there, before any name is compared.
    if (getUiId() != other.getUiId() || getType() != other.getType() || mSensors.size() != other.mSensors.size()
        || mActuators.size() != other.mActuators.size() || getName() != other.getName()
        || !sameMembers(mSensors, other.mSensors) || !sameMembers(mActuators, other.mActuators)) {
        return false;
    }
    // Only copies of one group are one group: two groups alike in all the above but apart in a value the user set (a
    // delay, a flag, a speed or a rule) are two groups (notification and KNX groups all have priority 0, and the views
    // name new groups by their count, so equal names come about on their own).
    QVariantMap own = const_cast<EventGroupModel*>(this)->serialize();
    QVariantMap others = const_cast<EventGroupModel&>(other).serialize();
    // The member lists were already compared without regard to order; as lists in the map they
    // would have to match in order too, and copies holding the same members in another order would
    // seem different.
    for (const QString& derived : { QStringLiteral("sensors"), QStringLiteral("actuators"), QStringLiteral("prio") }) {
        own.remove(derived);
        others.remove(derived);
    }
    return own == others;
}

bool EventGroupModel::isEventGroupInList(
    QSharedPointer<EventGroupModel> group, const QList<QSharedPointer<EventGroupModel>>& groups)
{
    // A null group is in no list, and null entries of the list are passed over, so isSameGroup is
    // only called on real groups.
    if (group.isNull()) {
        return false;
    }
    for (const QSharedPointer<EventGroupModel>& candidate : groups) {
        if (!candidate.isNull() && candidate->isSameGroup(*group)) {
            return true;
        }
    }
    return false;
}

// Picks the class that belongs to the kind, which matters when reading a document: deserialize
// does not take the kind from the stored data, so it has to be right from here on.
QSharedPointer<EventGroupModel> EventGroupModel::getNewModel(EventGroupModel::Type type, QString name)
{
    switch (type) {
    case SHEV:
        return QSharedPointer<EventGroupModel>(new Shev(name));
    case VENT:
        return QSharedPointer<EventGroupModel>(new Vent(name));
    case WEATHER:
        return QSharedPointer<EventGroupModel>(new Weather(name));
    case NOTIFICATION:
        return QSharedPointer<EventGroupModel>(new Notification(name));
    case KNX:
        return QSharedPointer<EventGroupModel>(new KnxGroup(name));
    // A group of this kind is a plain EventGroupModel with an empty name; the name passed in is
    // not used.
    case NONE: {
        QSharedPointer<EventGroupModel> group(new EventGroupModel(QString()));
        group->mType = NONE;
        return group;
    }
    }
    // Reached for a value without a case above, such as a number cast to the enum. The group keeps
    // that value as its kind and is named "default" instead of by the given name.
    QSharedPointer<EventGroupModel> group(new EventGroupModel(QStringLiteral("default")));
    group->mType = type;
    return group;
}

bool EventGroupModel::containsAnySensorOfTypes(QVector<SensorActuator::Type> types) const
{
    for (const SharedSensorActuator& sensor : mSensors) {
        if (types.contains(sensor->type())) {
            return true;
        }
    }
    return false;
}

QHash<char, QVector<SharedSensorActuator>> EventGroupModel::getCanIdSortedSensors() const
{
    return sortedByCanId(mSensors);
}

QHash<char, QVector<SharedSensorActuator>> EventGroupModel::getCanIdSortedActuators() const
{
    return sortedByCanId(mActuators);
}

// Lists each unit once, in order of first appearance with the inputs ahead of the outputs: inputs
// on units 2, 1 and 2 and an output on 3 give 2, 1, 3.
QVector<char> EventGroupModel::getAllInvolvedCanIds() const
{
    QVector<char> result;
    for (const SharedSensorActuator& member : getSensorsActuators()) {
        if (!result.contains(member->canId())) {
            result.append(member->canId());
        }
    }
    return result;
}

QVariantList EventGroupModel::getAllInvolvedCanIdsAsList() const
{
    QVariantList result;
    for (char canId : getAllInvolvedCanIds()) {
        // Whether a plain char is signed depends on the platform, so the byte is turned into a
        // number by the shared helper and not by an implicit conversion. getActuator compares its
        // ids the same way.
        result.append(SensorActuatorCommon::signedByte(canId));
    }
    return result;
}

// Inputs and outputs both count. An input on unit 1 with an output on unit 2 gives true; all
// members on one unit, or no members at all, give false.
bool EventGroupModel::isCan() const
{
    return getAllInvolvedCanIds().size() > 1;
}

// Outputs play no part in this answer. The case of a group that has outputs but no inputs is
// settled in documentUnits, which needs the list of units for it.
bool EventGroupModel::isInDocumentOf(char canId) const
{
    return mType == VENT || containsAnySensorWithCanId(canId);
}

// Chooses from `units` those whose documents carry the group, in the order given. Inputs decide;
// without inputs the outputs do; without a match there the lowest unit takes it, so that the group
// is not lost from the documents.
QList<char> EventGroupModel::documentUnits(const QList<char>& units) const
{
    QList<char> result;
    for (char unit : units) {
        if (isInDocumentOf(unit)) {
            result.append(unit);
        }
    }
    // With inputs the answer is final, even if it is empty because none of their units is in the
    // list. The test for no units also protects the fallback below, where min_element would have
    // nothing to point to.
    if (mType == VENT || !mSensors.isEmpty() || units.isEmpty()) {
        return result;
    }
    for (char unit : units) {
        const bool holdsAnOutput = std::any_of(mActuators.cbegin(), mActuators.cend(),
            [unit](const SharedSensorActuator& actuator) { return actuator->canId() == unit; });
        if (holdsAnOutput) {
            result.append(unit);
        }
    }
    // With units 2, 1 and 4 and a group that has no members, or outputs only on units outside the
    // list, the result is unit 1. The choice does not depend on the order of the list.
    if (result.isEmpty()) {
        result.append(*std::min_element(units.cbegin(), units.cend()));
    }
    return result;
}

bool EventGroupModel::containsAnySensorWithCanId(char canId) const
{
    for (const SharedSensorActuator& sensor : mSensors) {
        if (sensor->canId() == canId) {
            return true;
        }
    }
    return false;
}

// Returns the first output that matches in type, unit and module, and a null pointer if there is
// none, so the result has to be tested before use.
SharedSensorActuator EventGroupModel::getActuator(int canId, int moduleId, SensorActuator::Type type) const
{
    for (const SharedSensorActuator& actuator : mActuators) {
        if (actuator->type() == type && SensorActuatorCommon::signedByte(actuator->canId()) == canId
            && SensorActuatorCommon::signedByte(actuator->moduleId()) == moduleId) {
            return actuator;
        }
    }
    return SharedSensorActuator();
}

QVector<SharedSensorActuator> EventGroupModel::getSensorsFromType(QVector<SensorActuator::Type> types) const
{
    return ofTypes(mSensors, types);
}

QVector<SharedSensorActuator> EventGroupModel::getActuatorsFromType(QVector<SensorActuator::Type> types) const
{
    return ofTypes(mActuators, types);
}

// A new list with the inputs first and the outputs after them; getAllInvolvedCanIds takes its
// order from this. Changing the returned list does not change the group.
QVector<SharedSensorActuator> EventGroupModel::getSensorsActuators() const
{
    return mSensors + mActuators;
}

// Gives one pair of unit and module per input, not per module: a module with three inputs in the
// group appears three times. The pairs are ordered by `types` first.
QList<QPair<char, char>> EventGroupModel::getSensorModIdsFromModuleType(QVector<int> types) const
{
    QList<QPair<char, char>> result;
    for (int moduleType : types) {
        for (const SharedSensorActuator& sensor : mSensors) {
            if (sensor->moduleType() == moduleType) {
                result.append(qMakePair(sensor->canId(), sensor->moduleId()));
            }
        }
    }
    return result;
}

// Works directly on the list and does not ask the registry, although losing the last input can
// change which units' documents hold the group. takeOutSensorsOfTypes is the form that asks first.
void EventGroupModel::removeAllSensorsFromType(SensorActuator::Type type)
{
    removeMatching(mSensors, [type](const SharedSensorActuator& m) { return m->type() == type; });
}

void EventGroupModel::removeAllSensorsFromType(SensorActuator::Type type, char canId, int moduleId)
{
    removeMatching(mSensors, [=](const SharedSensorActuator& m) {
        return m->type() == type && m->canId() == canId && SensorActuatorCommon::signedByte(m->moduleId()) == moduleId;
    });
}

// The unit is not compared here: for module 3 it removes the matching inputs of module 3 on every
// unit. The overload with a CAN id keeps to one unit.
void EventGroupModel::removeAllSensorsFromType(
    EventGroupModel::Type eventGroupType, SensorActuator::Type type, int moduleId)
{
    removeMatching(mSensors, [=](const SharedSensorActuator& m) {
        return m->eventGroupType() == eventGroupType && m->type() == type
            && SensorActuatorCommon::signedByte(m->moduleId()) == moduleId;
    });
}

// Takes the outputs straight from the list without calling removeActuator, so whatever a kind does
// in its own removeActuator does not happen on this way.
void EventGroupModel::removeAllActuatorsFromType(SensorActuator::Type type)
{
    removeMatching(mActuators, [type](const SharedSensorActuator& m) { return m->type() == type; });
}

void EventGroupModel::removeAllActuatorsFromType(SensorActuator::Type type, char canId, int moduleId)
{
    removeMatching(mActuators, [=](const SharedSensorActuator& m) {
        return m->type() == type && m->canId() == canId && SensorActuatorCommon::signedByte(m->moduleId()) == moduleId;
    });
}

// The UI id and the index are not among the values written here. The kind is written although
// deserialize ignores it, so a reader can choose the class from it before the group exists.
QVariantMap EventGroupModel::serialize()
{
    QVariantMap map;
    map.insert(QStringLiteral("desc"), mDescription);
    map.insert(QStringLiteral("name"), mName);
    map.insert(QStringLiteral("prio"), mPriority);
    map.insert(QStringLiteral("oDel"), mOpenDelay);
    map.insert(QStringLiteral("cDel"), mCloseDelay);
    map.insert(QStringLiteral("type"), static_cast<int>(mType));
    QVariantList sensors;
    for (const SharedSensorActuator& member : qAsConst(mSensors)) {
        // The lists hold the common element type, and serializing is done through TvSensor here
        // and TvActuator below. A member of another class is left out of the stored list without a
        // message.
        if (auto* sensor = dynamic_cast<TvSensor*>(member.data())) {
            sensors.append(sensor->serialize());
        }
    }
    QVariantList actuators;
    for (const SharedSensorActuator& member : qAsConst(mActuators)) {
        if (auto* actuator = dynamic_cast<TvActuator*>(member.data())) {
            actuators.append(actuator->serialize());
        }
    }
    map.insert(QStringLiteral("sensors"), sensors);
    map.insert(QStringLiteral("actuators"), actuators);
    return map;
}

void EventGroupModel::deserialize(QVariantMap map)
{
    // The kind is never read back: it belongs to the class the reader chose.
    mDescription = map[QStringLiteral("desc")].toString();
    // The name comes ahead of the delays and members because GroupDelay::read is given it and the
    // messages about dropped members print it.
    mName = map[QStringLiteral("name")].toString();
    setPriority(map[QStringLiteral("prio")].toInt());
    GroupDelay::read(map, QStringLiteral("oDel"), mName, mOpenDelay);
    GroupDelay::read(map, QStringLiteral("cDel"), mName, mCloseDelay);
    // The members are appended to what the group already holds, as neither list is cleared, so
    // this is meant for a newly made group; reading twice into one group would double its members.
    readSensors(map[QStringLiteral("sensors")].toList());
    QVariantList actuators = map[QStringLiteral("actuators")].toList();
    if (actuators.isEmpty()) {
        // Older documents named the list "actors".
        actuators = map[QStringLiteral("actors")].toList();
    }
    readActuators(actuators);
}

void EventGroupModel::logUnresolvedMember(const char* kind, const QVariantMap& stored) const
{
    // The group is kept without it, also when no member is left: its name, settings and rules stay the user's.
    qWarning().noquote() << "group" << InputExcerpt::ofText(mName) << ": stored" << kind
                         << InputExcerpt::ofValue(stored.value(QStringLiteral("saT"))) << "of unit"
                         << InputExcerpt::ofValue(stored.value(QStringLiteral("cId"))) << "module"
                         << InputExcerpt::ofValue(stored.value(QStringLiteral("mId")))
                         << "names nothing; it is dropped";
}

// Turns the stored inputs back into live elements in their stored order. Unlike addSensor it
// checks neither for duplicates nor the bound and does not ask the registry; an entry that cannot
// be used is skipped and the rest are still read.
void EventGroupModel::readSensors(const QVariantList& list)
{
    for (const QVariant& element : list) {
        const QVariantMap stored = element.toMap();
        const SharedSensorActuator sensor = GroupMemberResolver::resolveSensor(stored, mType);
        if (sensor.isNull()) {
            logUnresolvedMember("sensor", stored);
            continue;
        }
        // The resolver is told the kind, but its result is still checked, which keeps the rule
        // takesSensor enforces: a group's inputs are of the group's own kind.
        if (sensor->eventGroupType() != mType) {
            qCritical() << "trying to add a sensor with wrong eventGroupType";
            continue;
        }
        mSensors.append(sensor);
    }
}

// Handles outputs as readSensors does inputs. They go straight into the list and not through
// addActuator, so loading a group cannot be refused and leaves mLastRefusal alone.
void EventGroupModel::readActuators(const QVariantList& list)
{
    for (const QVariant& element : list) {
        const QVariantMap stored = element.toMap();
        const SharedSensorActuator actuator = GroupMemberResolver::resolveActuator(stored, mType);
        if (actuator.isNull()) {
            logUnresolvedMember("actuator", stored);
            continue;
        }
        if (actuator->eventGroupType() != mType) {
            qCritical() << "trying to add a actuator with wrong eventGroupType";
            continue;
        }
        mActuators.append(actuator);
    }
}
