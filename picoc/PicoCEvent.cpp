/*
 * Gathers the sensors of one module type on one control unit and writes the statements that handle
 * their events. The constructors index the modules by id and then run collectSensors, which
 * filters the group memberships and adds sensors that depend on module settings. addSensor merges
 * sensors with the same event bit into one PicoCSensor. Later setGroupFacts hands shared facts to
 * these objects, and writeCommands or getCommands puts out their statements. The index has to
 * exist before the first sensor is added, because addSensor drops a sensor whose module it cannot
 * find.
 */
#include "picoc/PicoCEvent.h"

#include "managers/ModuleManager.h"
#include "managers/UnitComposition.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/PicoCNodeWriter.h"
#include "picoc/PicoCSensor.h"
#include "picoc/SensorTypeTables.h"

#include <QDebug>
#include <QStringBuilder>

#include <algorithm>

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

PicoCEvent::PicoCEvent(QList<QSharedPointer<EventGroupModel>> groups,
    QVector<QSharedPointer<StandardModuleModel>> modules, char canId, char canIdsCount, int moduleType)
    : moduleType(moduleType)
    , groups(std::move(groups))
    , modules(std::move(modules))
    , canId(canId)
    , canIdsCount(canIdsCount)
{
    indexModules();
    // The parameter has been moved into the member, so the member is read here. A module type
    // without memberships gives an empty list, and collectSensors still adds the sensors that
    // depend on module settings.
    collectSensors(membershipsByModuleType(this->groups, canId).value(moduleType));
}

// Takes memberships already sorted out by membershipsByModuleType, so one walk over the groups can
// serve several module types.
PicoCEvent::PicoCEvent(QList<QSharedPointer<EventGroupModel>> groups,
    QVector<QSharedPointer<StandardModuleModel>> modules, char canId, char canIdsCount, int moduleType,
    const Memberships& memberships)
    : moduleType(moduleType)
    , groups(std::move(groups))
    , modules(std::move(modules))
    , canId(canId)
    , canIdsCount(canIdsCount)
{
    indexModules();
    collectSensors(memberships);
}

// Keeps the order of the groups and, within a group, that of its sensors. A sensor that belongs to
// two groups yields two entries, one per group.
QHash<int, PicoCEvent::Memberships> PicoCEvent::membershipsByModuleType(
    const QList<QSharedPointer<EventGroupModel>>& groups, char canId)
{
    QHash<int, Memberships> result;
    for (const QSharedPointer<EventGroupModel>& group : groups) {
        if (!group) {
            continue;
        }
        const QVector<SharedSensorActuator> groupSensors = group->getSensors();
        for (const SharedSensorActuator& sensor : groupSensors) {
            if (sensor && sensor->canId() == canId) {
                result[sensor->moduleType()].append(Membership(sensor, group));
            }
        }
    }
    return result;
}

PicoCEvent::~PicoCEvent() = default;

// Sends each membership that passes the filters to addSensor. The filters drop triggers the group
// is not set to act on, so the program gets no code for them.
void PicoCEvent::collectSensors(const Memberships& memberships)
{
    functionHead.clear();
    functionHead << QStringLiteral("void ev_") + StandardModuleModel::moduleTypeKey(moduleType)
                 << QStringLiteral("char idx");

    for (const Membership& membership : memberships) {
        const SharedSensorActuator& sensor = membership.first;
        const QSharedPointer<EventGroupModel>& group = membership.second;
        // Repeats the unit and module type checks because the list may come straight from a
        // caller.
        if (!sensor || !group || sensor->canId() != canId || sensor->moduleType() != moduleType) {
            continue;
        }
        // Stays null for a group of another type, which skips the SHEV rules below; the vent
        // pointer works the same way.
        const auto* shev
            = group->getType() == EventGroupModel::SHEV ? dynamic_cast<const Shev*>(group.data()) : nullptr;
        const auto* vent
            = group->getType() == EventGroupModel::VENT ? dynamic_cast<const Vent*>(group.data()) : nullptr;
        const int type = sensor->type();
        if (shev) {
            // A group that cannot activate loses its opening triggers but keeps its reset
            // triggers, and the next test does the reverse. A drive line failure dropped here can
            // still come in through addDriveLineFailureSensors, with a group of type NONE.
            if (!shev->canActivateShev()
                && isOneOf(type,
                    { SensorActuator::BREAKING_GLASS_UNIT_OPEN, SensorActuator::SMOKE_DETECTOR_ONE,
                        SensorActuator::SMOKE_DETECTOR_TWO, SensorActuator::DRIVE_LINE_FAILURE })) {
                continue;
            }
            if (!shev->canResetShev()
                && isOneOf(
                    type, { SensorActuator::BREAKING_GLASS_UNIT_RESET, SensorActuator::CONTROL_MODULE_RESET_SWITCH })) {
                continue;
            }
        }
        if (vent) {
            // Opening and closing are judged apart: a group that may only close loses its open
            // buttons and keeps its close buttons.
            if (!vent->canOpenWindow()
                && isOneOf(type,
                    { SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN,
                        SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_OPEN,
                        SensorActuator::VENT_SWITCH_FRONT_PANEL_OPEN })) {
                continue;
            }
            if (!vent->canCloseWindow()
                && isOneOf(type,
                    { SensorActuator::CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE,
                        SensorActuator::VENT_SWITCH_EXTERNAL_BUTTON_CLOSE,
                        SensorActuator::VENT_SWITCH_FRONT_PANEL_CLOSE })) {
                continue;
            }
        }
        // These types get no entry here whatever their group; bus data points are handled in the
        // generated checkBdDp instead.
        if (isOneOf(type,
                { SensorActuator::BUS_DATA_POINT, SensorActuator::BLOCK_SENSOR_ONE,
                    SensorActuator::BLOCK_SENSOR_TWO })) {
            continue;
        }
        addSensor(sensor, group);
    }

    // Runs even when no membership was accepted, since these sensors come from module settings or
    // from the actuators of SHEV groups.
    switch (moduleType) {
    case StandardModuleModel::CM:
        addControlModuleSensors();
        break;
    case StandardModuleModel::PM:
        addPowerModuleSensors();
        break;
    case StandardModuleModel::DM:
    case StandardModuleModel::DMX:
    case StandardModuleModel::IDM:
    case StandardModuleModel::ACVM:
    case StandardModuleModel::ACDM:
        addDriveLineFailureSensors();
        break;
    default:
        break;
    }
}

void PicoCEvent::addControlModuleSensors()
{
    // The control module wherever it stands: a CCC or a sensor module may come first.
    const QSharedPointer<StandardModuleModel> module = UnitComposition::controlModule(modules);
    if (!module || !module->getConfigItem(StandardModuleModel::CM_MAINTENANCE_ENABLED).toBool()) {
        return;
    }
    // Maintenance must be enabled and have at least one effect, the notification contact or the
    // ventilation block; otherwise its event needs no code.
    if (!module->getConfigItem(StandardModuleModel::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT).toBool()
        && !module->getConfigItem(StandardModuleModel::CM_MAINTENANCE_BLOCK_VENTILATION).toBool()) {
        return;
    }
    const SharedSensorActuator sensor = module->getSensor(EventGroupModel::NONE, SensorActuator::MAINTENANCE);
    if (sensor) {
        // No configured group stands behind this sensor, so an empty group of type NONE fills the
        // place that addSensor requires.
        addSensor(sensor, EventGroupModel::getNewModel(EventGroupModel::NONE, QString()));
    }
}

// Battery and supply failure are decided independently. Each needs its monitoring switched on and
// a behaviour from its own list, so monitoring with another behaviour adds no sensor.
void PicoCEvent::addPowerModuleSensors()
{
    const QSharedPointer<StandardModuleModel> module = getModule(65);
    if (!module) {
        return;
    }
    const int batteryBehaviour = module->getConfigItem(StandardModuleModel::PM_BATTERY_FAILURE_BEHAVIOUR).toInt();
    if (module->getConfigItem(StandardModuleModel::PM_AKKU_MONITORING).toBool()
        && (batteryBehaviour == StandardModuleModel::CLOSE_WINDOWS
            || batteryBehaviour == StandardModuleModel::OPEN_WINDOWS)) {
        const SharedSensorActuator sensor = module->getSensor(EventGroupModel::NONE, SensorActuator::BATTERY_FAILURE);
        if (sensor) {
            addSensor(sensor, EventGroupModel::getNewModel(EventGroupModel::NONE, QString()));
        }
    }
    const int powerBehaviour = module->getConfigItem(StandardModuleModel::PM_POWER_FAILURE_BEHAVIOUR).toInt();
    if (module->getConfigItem(StandardModuleModel::PM_POWER_MONITORING).toBool()
        && isOneOf(powerBehaviour,
            { StandardModuleModel::POWER_SAVING_MODE, StandardModuleModel::CLOSE_ALL_WINDOWS,
                StandardModuleModel::OPEN_ALL_WINDOWS, StandardModuleModel::CLOSE_VENTILATION,
                StandardModuleModel::OPEN_VENTILATION })) {
        const SharedSensorActuator sensor
            = module->getSensor(EventGroupModel::NONE, SensorActuator::POWER_SUPPLY_FAILURE);
        if (sensor) {
            addSensor(sensor, EventGroupModel::getNewModel(EventGroupModel::NONE, QString()));
        }
    }
}

// Walks from the actuators of the SHEV groups to their modules, and from there to each module's
// drive line failure sensor. The sensor need not be a member of the group itself.
void PicoCEvent::addDriveLineFailureSensors()
{
    ModuleManager* manager = ModuleManager::instance();
    for (const QSharedPointer<EventGroupModel>& group : qAsConst(groups)) {
        if (!group || group->getType() != EventGroupModel::SHEV) {
            continue;
        }
        // A copy of type NONE: the failure of a drive line in a SHEV group is shown, not sent to the group. Made
        // when the group has a drive line of this module type.
        QSharedPointer<EventGroupModel> copy;
        const QVector<SharedSensorActuator> lineActuators = group->getActuators();
        for (const SharedSensorActuator& actuator : lineActuators) {
            // Without a manager each actuator is skipped and no sensor is added.
            if (!manager || !actuator) {
                continue;
            }
            const QSharedPointer<StandardModuleModel> module
                = manager->getModule(actuator->canId(), actuator->moduleId());
            if (!module) {
                qCritical() << "module was null" << static_cast<int>(actuator->canId());
                continue;
            }
            // A group can hold actuators of other control units or module types; those do not
            // belong in this event function.
            if (module->getCanId() != canId || module->getType() != moduleType) {
                continue;
            }
            const SharedSensorActuator sensor
                = module->getSensor(EventGroupModel::SHEV, SensorActuator::DRIVE_LINE_FAILURE);
            if (!sensor) {
                continue;
            }
            if (!copy) {
                copy = EventGroupModel::getNewModel(EventGroupModel::NONE, QString());
                copy->setSensors(group->getSensors());
                copy->setActuators(lineActuators);
            }
            // Runs once per matching actuator, so two lines on one module pass the same module and
            // copy on twice. Lines of the same group share one copy.
            addSensor(sensor, copy);
        }
    }
}

void PicoCEvent::addSensor(SharedSensorActuator sensor, QSharedPointer<EventGroupModel> group)
{
    // The cast fixes the sign of the id, as plain char is unsigned on some platforms. indexModules
    // casts the same way, so the byte 0xFF is looked up and stored as -1 alike.
    const QSharedPointer<StandardModuleModel> module = getModule(static_cast<signed char>(sensor->moduleId()));
    if (!module) {
        // Without its module the sensor's statements could not read the module's settings.
        qWarning() << "sensor of type" << sensor->type() << "names module" << static_cast<int>(sensor->moduleId())
                   << "which the control unit does not have; left out of the program";
        return;
    }
    const int bit = SENSOR_TYPE_EVENT_BIT.value(sensor->type());
    PicoCSensor* target = nullptr;
    // Sensors that raise the same event bit share one PicoCSensor, which keeps the type of the
    // first one added. Later ones only contribute their module and group.
    for (PicoCSensor* existing : qAsConst(sensors)) {
        if (existing->getEventBit() == bit) {
            target = existing;
            break;
        }
    }
    if (!target) {
        target = new PicoCSensor(this, sensor->type());
        sensors << target;
    }
    target->addModuleGroup(module, group);
}

void PicoCEvent::indexModules()
{
    modulesById.reserve(modules.size());
    for (const QSharedPointer<StandardModuleModel>& module : qAsConst(modules)) {
        if (!module) {
            continue;
        }
        const int id = static_cast<signed char>(module->getModuleId());
        // When two modules have the same id, the first in the list is kept.
        if (!modulesById.contains(id)) {
            modulesById.insert(id, module);
        }
    }
}

QSharedPointer<StandardModuleModel> PicoCEvent::getModule(int moduleId) const
{
    // An unknown id gives a null pointer, which the callers test for.
    return modulesById.value(moduleId);
}

// The constructors have already gathered the sensors, so one call after construction reaches them
// all.
void PicoCEvent::setGroupFacts(const QSharedPointer<PicoCGroupFacts>& facts)
{
    for (PicoCSensor* sensor : qAsConst(sensors)) {
        sensor->setGroupFacts(facts);
    }
}

// Runs writeCommands into a node writer, so the nodes and directly written text come from the same
// steps.
QVector<PicoCCommand*> PicoCEvent::getCommands()
{
    PicoCNodeWriter writer(this);
    writeCommands(writer);
    return writer.nodes();
}

void PicoCEvent::writeCommands(PicoCCodeWriter& out)
{
    // Puts the highest event bit first. addSensor leaves no two entries with the same bit, so the
    // order is fully determined although std::sort is not stable.
    std::sort(sensors.begin(), sensors.end(),
        [](PicoCSensor* a, PicoCSensor* b) { return a->getEventBit() > b->getEventBit(); });
    const bool isWeatherModule = moduleType == StandardModuleModel::WM;
    auto isWind = [](PicoCSensor* sensor) {
        return isOneOf(sensor->getType(), { SensorActuator::WIND1, SensorActuator::WIND2, SensorActuator::WIND3 });
    };
    // In a weather module the wind blocks come ahead of the other sensors, whatever their bits;
    // among themselves they keep the sorted order.
    if (isWeatherModule) {
        for (PicoCSensor* sensor : qAsConst(sensors)) {
            if (!isWind(sensor)) {
                continue;
            }
            // Wind sensors test their event here; their own statements carry only the state test.
            out.open(PicoCCommand::IF, QStringLiteral("if"),
                QString(QStringLiteral("get_event(idx,2,")
                    % PicoCInterpreter::number(SENSOR_TYPE_EVENT_BIT.value(sensor->getType())) % QLatin1Char(')')));
            // Has to stand between open and close, so that the state test lands inside the event
            // condition.
            sensor->writeStatements(out, false, canIdsCount);
            out.close();
        }
    }
    for (PicoCSensor* sensor : qAsConst(sensors)) {
        // Skips the wind sensors already written above. For other module types nothing has been
        // written yet, so all sensors pass.
        if (!isWeatherModule || !isWind(sensor)) {
            sensor->writeStatements(out, false, canIdsCount);
        }
    }
}
