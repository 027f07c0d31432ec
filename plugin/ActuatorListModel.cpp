/*
 * Shows and edits which actuators of one module row belong to the edited group. Each cell stands
 * for a list of type codes; cellActuators turns them into actuator objects, and data and setData
 * test or change the group's membership with these. Relay outputs in a vent group take their own
 * path through isMultiStateCell and writeMultiState, where a chosen function replaces the plain
 * tick. The selection is not cached here: each read asks the group again, so a write needs no
 * second copy kept in step.
 */
#include "plugin/ActuatorListModel.h"

#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/SimpleRelayActuator.h"

namespace {

// A range test with both ends included, so it relies on the six relay codes standing next to each
// other in the enum; a code inserted between them would count as a relay too.
bool isRelayOutput(int code)
{
    return code >= SensorActuator::RELAY_ONE && code <= SensorActuator::RELAY_SIX;
}

// Null for an actuator of another class as well as for an empty pointer, so callers test the
// result. The raw pointer owns nothing: something else must keep the actuator alive while it is
// used.
const SimpleRelayActuator* asRelay(const SharedSensorActuator& actuator)
{
    return dynamic_cast<const SimpleRelayActuator*>(actuator.data());
}

} // namespace

ActuatorListModel::ActuatorListModel(int canId, int modId, QSharedPointer<EventGroupModel> group,
    QVector<QVector<int>> types, QVector<int> ids, int groupType, bool ownsGroup)
    : SensorActuatorListModel(canId, modId, std::move(group), std::move(types), std::move(ids), groupType, ownsGroup)
{
}

bool ActuatorListModel::isEnabled(int cell) const
{
    ModuleManager* modules = ModuleManager::instance();
    // The drive-line rule is asked for the whole module, whatever the cell holds, so it also
    // switches off the relay and data point cells of the row. Without a module manager no cell is
    // enabled.
    return SensorActuatorListModel::isEnabled(cell) && modules != nullptr
        && modules->isDriveLineSelectable(
            groupType, SensorActuatorCommon::lowByte(canId), SensorActuatorCommon::lowByte(modId));
}

// The first code alone decides, so a cell must not mix relay outputs with other types. Callers
// check the cell index before, as types.at needs a valid one.
bool ActuatorListModel::isMultiStateCell(int cell) const
{
    const QVector<int>& codes = types.at(cell);
    return groupType == EventGroupModel::VENT && !codes.isEmpty() && isRelayOutput(codes.first());
}

QVector<SharedSensorActuator> ActuatorListModel::cellActuators(int cell) const
{
    // Data point cells are resolved by the base class and need no module lookup here, so they are
    // handled before the module is fetched.
    if (isDataPointCell(cell)) {
        return dataPointMembers(cell, true);
    }
    QVector<SharedSensorActuator> actuators;
    const QSharedPointer<StandardModuleModel> row = module();
    if (row.isNull()) {
        return actuators;
    }
    for (int code : types.at(cell)) {
        const SharedSensorActuator actuator
            = row->getActuator(static_cast<EventGroupModel::Type>(groupType), static_cast<SensorActuator::Type>(code));
        // A code the module has no actuator for is left out: a cell with two codes, one of them
        // present, yields a list of one.
        if (!actuator.isNull()) {
            actuators.append(actuator);
        }
    }
    return actuators;
}

QVariant ActuatorListModel::data(const QModelIndex& index, int role) const
{
    const int cell = cellOf(index);
    if (cell < 0) {
        return QVariant();
    }
    const QVector<int>& codes = types.at(cell);
    const QSharedPointer<EventGroupModel> editedGroup = currentGroup();
    switch (role) {
    case CheckedRole: {
        // A disabled cell reads as unticked even when the group still holds one of its actuators.
        if (editedGroup.isNull() || !isEnabled(cell)) {
            return false;
        }
        // One member is enough: if the group holds one of a cell's two actuators, the cell shows
        // ticked.
        for (const SharedSensorActuator& actuator : cellActuators(cell)) {
            if (editedGroup->containsActuator(actuator)) {
                return true;
            }
        }
        return false;
    }
    case MultipleCheckRole:
        return isMultiStateCell(cell);
    case MultiStateRole: {
        if (codes.isEmpty() || editedGroup.isNull()) {
            return int(SimpleRelayActuator::UNCHECKED);
        }
        // Looked up in the group, not in the module: the state shown is the function of the relay
        // object the group holds, and UNCHECKED when it holds none.
        const SimpleRelayActuator* relay
            = asRelay(editedGroup->getActuator(canId, modId, static_cast<SensorActuator::Type>(codes.first())));
        return relay == nullptr ? int(SimpleRelayActuator::UNCHECKED) : int(relay->getFunction());
    }
    // These roles leave the switch for the table below; the roles not named here go to the base
    // class.
    case SymbolRole:
    case HintRole:
    case ObjectNameRole:
        break;
    default:
        return SensorActuatorListModel::data(index, role);
    }

    const char* dataPointSymbol = "";
    switch (groupType) {
    case EventGroupModel::SHEV:
        dataPointSymbol = "qrc:/Images/icons/group/sensor/datapoint/shev/knx.png";
        break;
    case EventGroupModel::VENT:
        dataPointSymbol = "qrc:/Images/icons/group/sensor/datapoint/vent/knx.png";
        break;
    case EventGroupModel::WEATHER:
        dataPointSymbol = "qrc:/Images/icons/group/sensor/datapoint/weather/knx.png";
        break;
    case EventGroupModel::NOTIFICATION:
        dataPointSymbol = "qrc:/Images/icons/group/sensor/datapoint/event/knx.png";
        break;
    default:
        break;
    }
    // Has to agree with isMultiStateCell: the relay boxes of a vent group get the names of
    // multi-state boxes. Code 85 is "relayOneMultipleCheckBox" there and "relayOneCheckBox" in
    // other groups.
    const bool vent = groupType == EventGroupModel::VENT;
    // Built anew on each call, since the data point icon and the relay names depend on the group
    // kind. QT_TR_NOOP only marks a hint for translation; the tr handed to lookData is there to
    // translate it.
    const QVector<CellLook> looks = {
        { { 24 }, "qrc:/Images/icons/group/actuator/drive_line.png", HintKind::Text,
            QT_TR_NOOP("#HINT_DRIVELINE_ACTUATOR"), NameKind::Fixed, "driveLineCheckBox", "driveLineHeader" },
        { { 25 }, dataPointSymbol, HintKind::DataPoint, nullptr, NameKind::DataPoint, nullptr, nullptr },
        { { 26 }, "qrc:/Images/icons/group/actuator/rm/1.png", HintKind::Text, QT_TR_NOOP("#HINT_RELAY_1_ACTUATOR"),
            NameKind::Fixed, "", "" },
        { { 85 }, "qrc:/Images/icons/group/actuator/rm/1.png", HintKind::Text, QT_TR_NOOP("#HINT_RELAY_1_ACTUATOR"),
            NameKind::Fixed, vent ? "relayOneMultipleCheckBox" : "relayOneCheckBox", "relayOneHeader" },
        { { 86 }, "qrc:/Images/icons/group/actuator/rm/2.png", HintKind::Text, QT_TR_NOOP("#HINT_RELAY_2_ACTUATOR"),
            NameKind::Fixed, vent ? "relayTwoMultipleCheckBox" : "relayTwoCheckBox", "relayTwoHeader" },
        { { 87 }, "qrc:/Images/icons/group/actuator/rm/3.png", HintKind::Text, QT_TR_NOOP("#HINT_RELAY_3_ACTUATOR"),
            NameKind::Fixed, vent ? "relayThreeMultipleCheckBox" : "relayThreeCheckBox", "relayThreeHeader" },
        { { 88 }, "qrc:/Images/icons/group/actuator/rm/4.png", HintKind::Text, QT_TR_NOOP("#HINT_RELAY_4_ACTUATOR"),
            NameKind::Fixed, vent ? "relayFourMultipleCheckBox" : "relayFourCheckBox", "relayFourHeader" },
        { { 89 }, "qrc:/Images/icons/group/actuator/rm/5.png", HintKind::Text, QT_TR_NOOP("#HINT_RELAY_5_ACTUATOR"),
            NameKind::Fixed, vent ? "relayFiveMultipleCheckBox" : "relayFiveCheckBox", "relayFiveHeader" },
        { { 90 }, "qrc:/Images/icons/group/actuator/rm/6.png", HintKind::Text, QT_TR_NOOP("#HINT_RELAY_6_ACTUATOR"),
            NameKind::Fixed, vent ? "relaySixMultipleCheckBox" : "relaySixCheckBox", "relaySixHeader" },
    };
    return lookData(cell, role, looks, &ActuatorListModel::tr);
}

// Goes through the module's vent actuators of the cell's code, since an object to be added is not
// yet in the group. Choosing close, for example, adds the relay object with that function and
// takes out those for open and stop, so one choice replaces the previous one.
void ActuatorListModel::writeMultiState(int cell, int function, EventGroupModel& editedGroup) const
{
    const QSharedPointer<StandardModuleModel> row = module();
    if (row.isNull()) {
        return;
    }
    // first() needs a code in the list; isMultiStateCell has made sure of that before setData
    // calls this.
    const auto code = static_cast<SensorActuator::Type>(types.at(cell).first());
    for (const SharedSensorActuator& actuator : row->getActuatorsFromType(EventGroupModel::VENT, code)) {
        const SimpleRelayActuator* relay = asRelay(actuator);
        if (relay == nullptr) {
            continue;
        }
        if (int(relay->getFunction()) == function) {
            editedGroup.addActuator(actuator);
        } else {
            // A vent group stands in every unit's document: this is never refused.
            editedGroup.takeOutActuator(actuator);
        }
    }
}

bool ActuatorListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int cell = cellOf(index);
    const QSharedPointer<EventGroupModel> editedGroup = currentGroup();
    // A disabled cell offers no click; a write that reaches it anyway takes nothing in or out, as the matrix's rows
    // and columns leave such a cell alone.
    if (cell < 0 || editedGroup.isNull() || !isEnabled(cell)) {
        return false;
    }
    if (isMultiStateCell(cell)) {
        // A plain tick on a multi-state cell is accepted but changes nothing, so it cannot
        // overwrite the chosen function.
        if (role != MultiStateRole) {
            return true;
        }
        writeMultiState(cell, value.toInt(), *editedGroup);
        // The group may have gained or lost its last member of a unit, as with a tick.
        refreshControlUnitUsage();
        return true;
    }
    const bool add = value.toBool();
    const QVector<SharedSensorActuator> actuators = cellActuators(cell);
    // A KNX group hands a drive module over to KNX operation and back on its own. An add refused at a bound, or a
    // taking out refused where the group would come into a full unit's document, changes nothing and is told the
    // user as a row click tells it; the write itself still reports success, as the view expects.
    QString refusal;
    if (add) {
        for (const SharedSensorActuator& actuator : actuators) {
            // addActuator stands left of && on purpose: it runs for each actuator even after a
            // refusal. With the operands swapped, the first refusal would keep the remaining
            // actuators out. The first reason is the one kept.
            if (!editedGroup->addActuator(actuator) && refusal.isEmpty()) {
                refusal = editedGroup->lastRefusal();
            }
        }
    } else if (!editedGroup->takeOutMembers({}, actuators)) {
        refusal = editedGroup->lastRefusal();
    }
    if (EventGroupManager* groups = EventGroupManager::instance()) {
        groups->tellRefusal(refusal);
    }
    // Needed after a refusal too, since other actuators of the same cell may have been added.
    refreshControlUnitUsage();
    return true;
}
