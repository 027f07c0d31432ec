/*
 * Builds groups, members, data-point containers and modules from plain numbers, so a test can
 * describe a control unit in a few lines. The small helpers each create one member with its module
 * type filled in, and group() combines members into a group model. Data-point members carry only
 * the CAN id, module id and UI id of their container, so the example groups and the example
 * containers have to agree on these numbers. Nothing is registered by building it: the test puts
 * modules and containers into the managers itself.
 */
#pragma once

#include "managers/DataPointManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/DataPointActuator.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/DriveLineFailureSensor.h"
#include "model/modules/KnxSensor.h"
#include "model/modules/NotificationContactSensor.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/StandardModuleModel.h"
#include "model/modules/WindSensor.h"

#include <QSharedPointer>
#include <QVector>

// Members, data-point containers and modules of the control unit with CAN id 1 that the group-definition tests
// describe: sensor module 3, drive modules 4 and 5, relay module 6, KNX module 7 and weather module 8.
namespace PicoCGroupFixture {

using Modules = QVector<QSharedPointer<StandardModuleModel>>;
using Members = QVector<SharedSensorActuator>;
using Group = QSharedPointer<EventGroupModel>;

// T is named by the caller and the argument types are deduced. Each value arrives with exactly the
// type it was written with, which is why the helpers below cast ids to char and enumerators to int
// before the call.
template <typename T, typename... Args> SharedSensorActuator member(Args... args)
{
    return SharedSensorActuator(new T(args...));
}

// Every call creates a new object. The line of drive module 5 appears in three example groups as
// three separate members that differ in their group type.
inline SharedSensorActuator driveLine(int canId, int moduleId, int groupType)
{
    return member<DriveLineActuator>(char(canId), char(moduleId), int(StandardModuleModel::DM), groupType);
}

// The function arrives as an int and is cast without a range check, so pass one of the
// RelayActuatorFunction enumerators.
inline SharedSensorActuator relay(int canId, int moduleId, int output, int groupType, int function)
{
    return member<SimpleRelayActuator>(char(canId), char(moduleId), int(StandardModuleModel::RM6), output, groupType,
        static_cast<SimpleRelayActuator::RelayActuatorFunction>(function));
}

// An actuator, so it belongs in the second member list of group(); knxInput() makes the sensor for
// the first. The uiId must be that of a container with the same CAN and module id.
inline SharedSensorActuator knxOutput(int canId, int moduleId, int groupType, uint uiId)
{
    return member<DataPointActuator>(char(canId), char(moduleId), int(StandardModuleModel::IMK), groupType,
        SensorActuator::KNX_DATA_POINT_ACTUATOR, uiId);
}

inline SharedSensorActuator knxInput(int canId, int moduleId, int groupType, uint uiId)
{
    return member<DataPointSensor>(char(canId), char(moduleId), int(StandardModuleModel::IMK), groupType,
        SensorActuator::KNX_DATA_POINT_SENSOR, uiId);
}

// Group type SHEV and module type CM are fixed, whatever moduleId is: the worked example passes 3.
inline SharedSensorActuator busInput(int canId, int moduleId, uint uiId)
{
    return member<DataPointSensor>(char(canId), char(moduleId), int(StandardModuleModel::CM),
        int(EventGroupModel::SHEV), SensorActuator::BUS_DATA_POINT, uiId);
}

inline SharedSensorActuator smokeDetector(int canId, int moduleId)
{
    return member<SmokeDetectorSensor>(char(canId), char(moduleId), int(StandardModuleModel::SM), 1);
}

inline SharedSensorActuator driveLineFailure(int canId, int moduleId)
{
    return member<DriveLineFailureSensor>(
        char(canId), char(moduleId), int(StandardModuleModel::DM), int(EventGroupModel::SHEV));
}

// The number handed to the sensor is computed from the numeric value of its type: 75 gives 1 and
// 77 gives 3. Renumbering the SensorActuator types would therefore change it unless the 74 moves
// along.
inline SharedSensorActuator knxGroupSensor(int canId, int moduleId, int type, int groupType = EventGroupModel::KNX)
{
    return member<KnxSensor>(char(canId), char(moduleId), int(StandardModuleModel::IMK), type - 74, groupType,
        static_cast<KnxSensor::Type>(type));
}

// getNewModel() picks the model class from the type, and the casts in workedExampleGroups() depend
// on that. Without a priority argument the group gets 0.
inline Group group(EventGroupModel::Type type, const Members& sensors, const Members& actuators, int priority = 0)
{
    Group result = EventGroupModel::getNewModel(type, QStringLiteral("group"));
    result->setSensors(sensors);
    result->setActuators(actuators);
    result->setPriority(priority);
    return result;
}

inline QSharedPointer<DataPointContainerModel> container(int canId, int moduleId, int protocol, uint uiId, int mode,
    const QVector<uint>& inputs, const QVector<uint>& outputs, EventGroupModel::Type flag)
{
    auto result = QSharedPointer<DataPointContainerModel>::create(
        char(canId), char(moduleId), uint(protocol), QStringLiteral("point"), uiId);
    result->setMode(mode);
    // Emptied first, so that the container holds exactly the addresses passed in, whatever it was
    // created with.
    result->clearAddresses();
    result->clearOutputAddresses();
    for (uint address : inputs) {
        result->addAddress(address);
    }
    for (uint address : outputs) {
        result->addOutputAddress(address);
    }
    // At most one of the four flags becomes true. Any other type, such as KNX, leaves them all
    // false.
    result->setIsShev(flag == EventGroupModel::SHEV);
    result->setIsVent(flag == EventGroupModel::VENT);
    result->setIsWeather(flag == EventGroupModel::WEATHER);
    result->setIsNotification(flag == EventGroupModel::NOTIFICATION);
    return result;
}

// The modules of the unit, the control unit itself first, the control module (0) and power module (65) last; sensor
// module 3 resets with flags 5.
inline Modules modules(int canId = 1)
{
    // All modules share the CAN id and the name; only type and id differ.
    auto make = [canId](StandardModuleModel::ModuleType type, int id) {
        return StandardModuleModel::createModule(type, QStringLiteral("module"), char(id), char(canId), 0);
    };
    // The position matters as well as the id: the sensor module is fetched by index 1 below, so a
    // module inserted in front of it would receive its settings instead.
    Modules result { make(StandardModuleModel::MM, 66), make(StandardModuleModel::SM, 3),
        make(StandardModuleModel::DM, 4), make(StandardModuleModel::DM, 5), make(StandardModuleModel::RM6, 6),
        make(StandardModuleModel::IMK, 7), make(StandardModuleModel::WM, 8), make(StandardModuleModel::CM, 0),
        make(StandardModuleModel::PM, 65) };
    // The reference is to a shared pointer, so the settings reach the module that is returned in
    // the list.
    const auto& sensorModule = result.at(1);
    sensorModule->setConfigItem(
        StandardModuleModel::CM_SD_LINE_RESET, StandardModuleModel::BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET, false);
    sensorModule->setConfigItem(StandardModuleModel::CM_ALARM_RESET, StandardModuleModel::BGU_CLOSE_RESET, false);
    sensorModule->setConfigItem(
        StandardModuleModel::CM_ALARM_RESET_DURATION, StandardModuleModel::SHEV_10_SEC_OVERRIDE, false);
    sensorModule->setConfigItem(
        StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, StandardModuleModel::SHOW_FAILURE, false);
    return result;
}

// canId has to be the one given to modules(), or the modules are registered under a different unit
// from the one they were created for. Both default to 1.
inline void registerModules(ModuleManager& manager, const Modules& units, int canId = 1)
{
    for (const auto& module : units) {
        manager.addModule(char(canId), QSharedPointer<ModuleController>::create(module), -1);
    }
}

// The five groups of the worked example, in list order: SHEV, VENT, WEATHER, NOTIFICATION, KNX. The containers
// 101 (KNX output, SHEV, addresses 2 and 4), 102 (bus break-glass units 2 and 5) and 103 (KNX input, VENT, addresses
// 1, 2 and 5) must be registered.
inline QList<Group> workedExampleGroups()
{
    // Priorities are 2, 1, 3, 0 and 0 in list order, so sorting by list position and sorting by
    // priority give different results. The bus input refers to container 102 and the KNX output to
    // container 101.
    Group shev = group(EventGroupModel::SHEV, { smokeDetector(1, 3), driveLineFailure(1, 4), busInput(1, 3, 102) },
        { driveLine(1, 4, EventGroupModel::SHEV), driveLine(1, 5, EventGroupModel::SHEV),
            relay(1, 6, 2, EventGroupModel::SHEV, SimpleRelayActuator::OPEN),
            knxOutput(1, 7, EventGroupModel::SHEV, 101) },
        2);
    // qSharedPointerCast is a static cast that checks nothing at run time, so the class must fit
    // the type passed to group().
    qSharedPointerCast<Shev>(shev)->setDirectionInverted(false);
    qSharedPointerCast<Shev>(shev)->setCloseWhenReset(true);

    Group vent = group(EventGroupModel::VENT, { knxInput(1, 7, EventGroupModel::VENT, 103) },
        { driveLine(1, 5, EventGroupModel::VENT) }, 1);
    // Shares ownership with vent, so the settings made through it show up in the returned group.
    auto ventGroup = qSharedPointerCast<Vent>(vent);
    ventGroup->setOpeningSpeed(100);
    ventGroup->setOpeningStreak(100);
    ventGroup->setClosingSpeed(100);
    // Closing streak 0 against opening streak 100 is the only difference between the two
    // directions.
    ventGroup->setClosingStreak(0);

    // Drive module 4 also belongs to the SHEV group, with the lower priority number 2 against 3
    // here.
    Group weather = group(EventGroupModel::WEATHER,
        { member<WindSensor>(char(1), char(8), int(StandardModuleModel::WM), SensorActuator::WIND1) },
        { driveLine(1, 4, EventGroupModel::WEATHER) }, 3);
    qSharedPointerCast<Weather>(weather)->setClosingSpeed(100);
    qSharedPointerCast<Weather>(weather)->setClosingStreak(0);

    // Uses outputs 1 and 3 of relay module 6. The SHEV group has output 2, so no output is shared
    // between groups.
    Group notification = group(EventGroupModel::NOTIFICATION,
        { member<NotificationContactSensor>(char(1), char(3), int(StandardModuleModel::SM), 1) },
        { relay(1, 6, 1, EventGroupModel::NOTIFICATION, SimpleRelayActuator::CLOSE),
            relay(1, 6, 3, EventGroupModel::NOTIFICATION, SimpleRelayActuator::STOP) });
    qSharedPointerCast<Notification>(notification)->setSwitchingDirectionInverted(true);

    // Takes groups one and three and leaves out two, so the members do not form an unbroken run.
    // Drive module 5 is shared with the SHEV and VENT groups.
    Group knx = group(EventGroupModel::KNX,
        { knxGroupSensor(1, 7, SensorActuator::KNX_GROUP_ONE), knxGroupSensor(1, 7, SensorActuator::KNX_GROUP_THREE) },
        { driveLine(1, 5, EventGroupModel::KNX) });
    return { shev, vent, weather, notification, knx };
}

inline QVector<QSharedPointer<DataPointContainerModel>> workedExampleContainers()
{
    // Each container matches its member in module id and UI id, and its flag names the group that
    // member sits in: 101 and 102 SHEV, 103 VENT. 101 has only output addresses, the other two
    // only inputs. Changing an id here means changing it in workedExampleGroups() too.
    return { container(1, 7, DataPointContainerModel::BUS_KNX, 101, DataPointContainerModel::NONE, {}, { 2, 4 },
                 EventGroupModel::SHEV),
        container(1, 3, DataPointContainerModel::BUS_DETECTOR, 102, DataPointContainerModel::BUS_BGU, { 2, 5 }, {},
            EventGroupModel::SHEV),
        container(1, 7, DataPointContainerModel::BUS_KNX, 103, DataPointContainerModel::NONE, { 1, 2, 5 }, {},
            EventGroupModel::VENT) };
}

} // namespace PicoCGroupFixture
