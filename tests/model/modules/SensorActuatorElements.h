/*
 * Supplies table-driven tests with two data sets and the helpers to use them. A test's data
 * function calls addElementRows, which stores an index per row; the test looks that index up in
 * elements() and calls the row's build for a filled object or fresh for an empty one. Map input
 * goes in through serializable, as readInto does, and sortedKeys and withBase bring key lists into
 * the same order. The second set, typeClasses, is queried by code through sensorClassFor and
 * actuatorClassFor, whose answers have the same form as className's result. The unnamed namespace
 * gives each including source file its own copy, so these non-inline functions do not clash at
 * link time.
 */
#pragma once

// One element of every sensor and actuator class with the keys its map form carries, and the type codes the
// factories must map to each class: the rows the sensor and actuator tests run over.

#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/AnalogInputSensor.h"
#include "model/modules/BlockingSensor.h"
#include "model/modules/BreakingGlassUnitCloseSensor.h"
#include "model/modules/BreakingGlassUnitOpenFaultSensor.h"
#include "model/modules/BreakingGlassUnitOpenSensor.h"
#include "model/modules/BreakingGlassUnitResetFaultSensor.h"
#include "model/modules/BusBGUFailureSensor.h"
#include "model/modules/CANFailureSensor.h"
#include "model/modules/DataPointActuator.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/DriveLineFailureSensor.h"
#include "model/modules/DriveModuleActuator.h"
#include "model/modules/KantrixActuator.h"
#include "model/modules/KantrixVentSwitchCloseSensor.h"
#include "model/modules/KantrixVentSwitchOpenSensor.h"
#include "model/modules/KnxSensor.h"
#include "model/modules/MaintenanceSensor.h"
#include "model/modules/NotificationContactSensor.h"
#include "model/modules/PowerModuleActuator.h"
#include "model/modules/PowerModuleSensor.h"
#include "model/modules/RainSensor.h"
#include "model/modules/ResetSwitchSensor.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/SensorModuleActuator.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/SmokeDetectorFaultSensor.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/StandardModuleModel.h"
#include "model/modules/StrokeInputSensor.h"
#include "model/modules/TvActuator.h"
#include "model/modules/TvSensor.h"
#include "model/modules/VentSwitchSensor.h"
#include "model/modules/WeatherModuleActuator.h"
#include "model/modules/WindSensor.h"
#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QTranslator>
#include <QtTest>
#include <functional>

namespace {

using Make = std::function<SharedSensorActuator()>;

// Held as plain int so that the same names serve as constructor arguments, as Element::kind and as
// QVariant values in the maps.
const int SHEV = EventGroupModel::SHEV;
const int VENT = EventGroupModel::VENT;
const int WEATHER = EventGroupModel::WEATHER;
const int NOTIFICATION = EventGroupModel::NOTIFICATION;
const int KNX = EventGroupModel::KNX;

// Keep this list in ascending, case-sensitive order: many rows use it directly as their key list,
// without the sort that withBase does. Upper case sorts before lower case, which is why mId stands
// before modT.
const QStringList baseKeys = { "cId", "egT", "mId", "modT", "saT", "st8", "uiId" };

// Arguments are deduced and passed by value, so they reach the constructor with the type written
// in the row: char(1) arrives as a char, a bare 1 would arrive as an int. T cannot be deduced and
// must be named.
template <typename T, typename... Args> SharedSensorActuator make(Args... args)
{
    // With no arguments this calls the default constructor, which is how nearly all fresh lambdas
    // get their empty object; CANFailureSensor is given three zeros instead.
    return SharedSensorActuator(new T(args...));
}

// Casts at run time from the sensor/actuator interface to the QObject side of the same object. The
// result is null for a null element or for an object that is no QObject, and it does not keep the
// element alive.
QObject* asObject(const SharedSensorActuator& element)
{
    return dynamic_cast<QObject*>(element.data());
}

// Through the Qt interface cast, as readers and writers reach it.
ISerializable* serializable(const SharedSensorActuator& element)
{
    // qobject_cast finds an interface through the meta-object, so a class must list it in
    // Q_INTERFACES or inherit that entry; merely deriving from ISerializable gives null here.
    return qobject_cast<ISerializable*>(asObject(element));
}

// Fills the given object in place and returns the same one, so a row can create, read and return
// in one expression. The element must be non-null and offer ISerializable, because the cast result
// is used directly.
SharedSensorActuator readInto(SharedSensorActuator element, const QVariantMap& map)
{
    serializable(element)->deserialize(map);
    return element;
}

// Gives the run-time class in the spelling typeClasses uses, so the two can be compared as
// strings.
QString className(const SharedSensorActuator& element)
{
    // A null element gives an empty string, the same answer classFor gives for a code without a
    // class. The check also has to come first because the last line dereferences the object.
    if (element.isNull()) {
        return QString();
    }
    // These two share the base's meta-object.
    if (dynamic_cast<AnalogInputSensor*>(element.data())) {
        return QStringLiteral("AnalogInputSensor");
    }
    if (dynamic_cast<StrokeInputSensor*>(element.data())) {
        return QStringLiteral("StrokeInputSensor");
    }
    // Reached only after the two casts above, since for those classes the meta-object would report
    // the name of their base.
    return QString::fromLatin1(asObject(element)->metaObject()->className());
}

// Sorts with QStringList::sort, as withBase does, so that a map's keys and a row's expected keys
// can be compared element by element.
QStringList sortedKeys(const QVariantMap& map)
{
    QStringList keys = map.keys();
    keys.sort();
    return keys;
}

// Merges a class's extra keys with the common ones. For example, func and oId give cId, egT, func,
// mId, modT, oId, saT, st8, uiId.
QStringList withBase(QStringList own)
{
    own += baseKeys;
    own.sort();
    return own;
}

// One element of every class as the modules and containers build it, with the empty object a reader fills.
struct Element
{
    // Becomes the data row's name in the test output.
    const char* label;
    // Makes a new, filled object at each call, so one test cannot change the object another test
    // gets.
    Make build;
    Make fresh;
    // Expected type code. It does not identify a class by itself: 25 stands both in the bus
    // break-glass failure row and in the KNX data-point output row.
    int type;
    // Expected event group, one of the constants at the top.
    int kind;
    // Expected state: none, dual or multiple. The sensor rows all have none; among the actuators
    // it varies.
    int state;
    // Expected id text, whose layout differs by class. Data points show their unsigned 32-bit
    // number as a signed one: 3000000000 becomes 3000000000 - 4294967296 = -1294967296, and
    // 2147483648 becomes -2147483648.
    QString uiId;
    QString name;
    // Expected map keys, already sorted, for comparison with sortedKeys.
    QStringList keys;
};

// The list is built at the first call and shared by later ones, so an index stays valid for the
// whole run. Rows hold functions instead of objects; nothing is constructed until a test calls
// build or fresh.
const QVector<Element>& elements()
{
    using SA = SensorActuator::Type;
    const int none = SensorActuator::none;
    const int dual = SensorActuator::dual;
    const int multiple = SensorActuator::multiple;
    // Plain ints again, so make deduces int for the module type and the maps store it as an int.
    const int CM = StandardModuleModel::CM;
    const int DM = StandardModuleModel::DM;
    const int WM = StandardModuleModel::WM;
    const int PM = StandardModuleModel::PM;
    const int IDM = StandardModuleModel::IDM;
    const int IMK = StandardModuleModel::IMK;
    const int KXM = StandardModuleModel::KXM;
    const int RM6 = StandardModuleModel::RM6;
    // 200 does not fit a signed char and becomes 200 - 256 = -56 there. The rows using it pin down
    // both readings of that byte: the relay's uiId shows -56, while the sensor's name holds
    // U+00C8, which is 200.
    const char big = static_cast<char>(200);

    // The lambdas outlive this call because the list is static, so they capture the local
    // constants by copy; capturing by reference would leave them pointing at locals that are gone.
    static const QVector<Element> list = {
        { "break-glass open", [=] { return make<BreakingGlassUnitOpenSensor>(char(1), char(3), CM); },
            [] { return make<BreakingGlassUnitOpenSensor>(); }, 0, SHEV, none, "0;1",
            QStringLiteral("BREAKING_GLASS_UNIT_OPEN\u2403 #breakglassunit"), baseKeys },
        { "break-glass reset", [=] { return make<BreakingGlassUnitCloseSensor>(char(1), char(3), CM, false); },
            [] { return make<BreakingGlassUnitCloseSensor>(); }, 1, SHEV, none, "1;1",
            QStringLiteral("BREAKING_GLASS_UNIT_RESET\u2403 #breakglassunit"), baseKeys },
        { "break-glass reset delayed", [=] { return make<BreakingGlassUnitCloseSensor>(char(1), char(3), CM, true); },
            [] { return make<BreakingGlassUnitCloseSensor>(); }, 5, SHEV, none, "5;1",
            QStringLiteral("BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY\u2403 #breakglassunit"), baseKeys },
        { "break-glass open fault",
            [=] { return make<BreakingGlassUnitOpenFaultSensor>(char(1), char(3), CM, NOTIFICATION); },
            [] { return make<BreakingGlassUnitOpenFaultSensor>(); }, 2, NOTIFICATION, none, "2;5;1",
            QStringLiteral("BREAKING_GLASS_UNIT_OPEN_FAILURE\u2403 #breakglassunit"), baseKeys },
        { "break-glass reset fault",
            [=] { return make<BreakingGlassUnitResetFaultSensor>(char(1), char(3), CM, SHEV); },
            [] { return make<BreakingGlassUnitResetFaultSensor>(); }, 4, SHEV, none, "4;1;1",
            QStringLiteral("BREAKING_GLASS_UNIT_RESET_FAILURE\u2403 #breakglassunit"), baseKeys },
        { "smoke detector fault line 2",
            [=] { return make<SmokeDetectorFaultSensor>(char(1), char(3), CM, 2, NOTIFICATION); },
            [] { return make<SmokeDetectorFaultSensor>(); }, 7, NOTIFICATION, none, "7;5;2",
            QStringLiteral("SMOKE_DETECTOR_FAULT_TWO\u2403 #sdl\u2402 #fault"), withBase({ "lineId" }) },
        { "smoke detector line 1", [=] { return make<SmokeDetectorSensor>(char(1), char(3), CM, 1); },
            [] { return make<SmokeDetectorSensor>(); }, 8, SHEV, none, "8;1",
            QStringLiteral("SMOKE_DETECTOR_ONE\u2403 #sdl\u2401"), withBase({ "lineId" }) },
        { "vent switch of a control module",
            [=] {
                // No type code is passed in: the class has to derive it from the action and the
                // place of the switch. OPEN on the FRONT_PANEL must give 16, and STOP with
                // EXTERNAL in the next row 15.
                return make<VentSwitchSensor>(
                    char(1), char(0), CM, VentSwitchSensor::OPEN, VentSwitchSensor::FRONT_PANEL);
            },
            [] { return make<VentSwitchSensor>(); }, 16, VENT, none, "16;1", "CM0", baseKeys },
        { "vent switch of a drive module",
            [=] {
                // The name comes from the module's type and id, so DM with module id 3 gives DM3.
                return make<VentSwitchSensor>(char(1), char(3), DM, VentSwitchSensor::STOP, VentSwitchSensor::EXTERNAL);
            },
            [] { return make<VentSwitchSensor>(); }, 15, VENT, none, "15;1", "DM3", baseKeys },
        { "rain", [=] { return make<RainSensor>(char(1), char(2), WM); }, [] { return make<RainSensor>(); }, 19,
            WEATHER, none, "19;1", "WM2", baseKeys },
        { "wind 2", [=] { return make<WindSensor>(char(1), char(2), WM, SA::WIND2); },
            [] { return make<WindSensor>(); }, 21, WEATHER, none, "21;1", "WM2", baseKeys },
        { "drive-line failure", [=] { return make<DriveLineFailureSensor>(char(1), char(3), DM, SHEV); },
            [] { return make<DriveLineFailureSensor>(); }, 23, SHEV, none, "23;1;1", "DM3", baseKeys },
        { "bus break-glass failure", [=] { return make<BusBGUFailureSensor>(char(1), char(3), CM); },
            [] { return make<BusBGUFailureSensor>(); }, 25, NOTIFICATION, none, "25;1",
            QStringLiteral("KNX_DATA_POINT_ACTUATOR\u2403 #busBguFailure"), baseKeys },
        { "Kantrix open switch 3", [=] { return make<KantrixVentSwitchOpenSensor>(char(1), char(3), KXM, 3); },
            [] { return make<KantrixVentSwitchOpenSensor>(); }, 30, VENT, none, "30;3", "#switch 3",
            withBase({ "switchId" }) },
        { "Kantrix close switch 4", [=] { return make<KantrixVentSwitchCloseSensor>(char(1), char(3), KXM, 4); },
            [] { return make<KantrixVentSwitchCloseSensor>(); }, 35, VENT, none, "35;4", "#switch 4",
            withBase({ "switchId" }) },
        { "power module battery pack",
            [=] { return make<PowerModuleSensor>(char(1), char(65), PM, SA::BATTERY_PACK, NOTIFICATION); },
            [] { return make<PowerModuleSensor>(); }, 37, NOTIFICATION, none, "37;5;1", "PM65 BATTERY_PACK", baseKeys },
        { "reset switch", [=] { return make<ResetSwitchSensor>(char(1), char(3), CM); },
            [] { return make<ResetSwitchSensor>(); }, 46, SHEV, none, "46;1",
            QStringLiteral("CONTROL_MODULE_RESET_SWITCH\u2403 #resetSwitch"), baseKeys },
        { "bus data point above 2^31",
            [=] { return TvSensor::create(SA::BUS_DATA_POINT, 1, 0, CM, SHEV, 3000000000u); },
            [] { return make<DataPointSensor>(); }, 47, SHEV, none, "-1294967296", "", withBase({ "name" }) },
        { "named KNX data point",
            [=] {
                // Filled from a map, so this row also covers reading. The uiId arrives as the text
                // 4294967295, which is 2^32 - 1, and is expected back as -1; the non-ASCII name
                // has to survive unchanged.
                return readInto(TvSensor::createEmpty(SA::KNX_DATA_POINT_SENSOR),
                    { { "st8", 2 }, { "saT", 48 }, { "egT", KNX }, { "cId", 2 }, { "mId", 1 }, { "modT", IMK },
                        { "uiId", "4294967295" }, { "name", QString::fromUtf8("Lüftung Süd") } });
            },
            [] { return make<DataPointSensor>(); }, 48, KNX, none, "-1", QString::fromUtf8("Lüftung Süd"),
            withBase({ "name" }) },
        { "analog input 2", [=] { return make<AnalogInputSensor>(char(1), char(3), IDM, SA::ANALOG_INPUT_TWO); },
            [] { return make<AnalogInputSensor>(); }, 62, VENT, none, "62;1", "IDM3", baseKeys },
        { "stroke input 6", [=] { return make<StrokeInputSensor>(char(1), char(3), IDM, SA::STROKE_INPUT_SIX); },
            [] { return make<StrokeInputSensor>(); }, 68, NOTIFICATION, none, "68;1", "IDM3", baseKeys },
        { "maintenance", [=] { return make<MaintenanceSensor>(char(1), char(0), CM, NOTIFICATION); },
            [] { return make<MaintenanceSensor>(); }, 69, NOTIFICATION, none, "69;1", "CM0", baseKeys },
        { "notification contact 2", [=] { return make<NotificationContactSensor>(char(1), char(3), DM, 2); },
            [] { return make<NotificationContactSensor>(); }, 72, NOTIFICATION, none, "72;1",
            QStringLiteral("NOTIFICATION_CONTACT_TWO\u2403 #nfc\u2402"), withBase({ "id" }) },
        { "KNX group object 1",
            [=] { return make<KnxSensor>(char(1), char(1), IMK, 1, KNX, KnxSensor::KNX_GROUP_ONE); },
            [] { return make<KnxSensor>(); }, 75, KNX, none, "75;7;1", "IMK1 KNX_GROUP_ONE",
            withBase({ "type", "switchId" }) },
        { "KNX notification relay",
            [=] { return make<KnxSensor>(char(1), char(1), IMK, 2, NOTIFICATION, KnxSensor::NOTIFICATION_RELAY); },
            [] { return make<KnxSensor>(); }, 0, NOTIFICATION, none, "0;5;1", "IMK1 #switch 2",
            withBase({ "type", "switchId" }) },
        { "blocking sensor 2", [=] { return make<BlockingSensor>(char(1), char(3), DM, VENT, 2); },
            [] { return make<BlockingSensor>(); }, 82, VENT, none, "82;2;1",
            QStringLiteral("BLOCK_SENSOR_TWO\u2403 #blockc\u2402"), withBase({ "id", "type" }) },
        { "CAN failure", [=] { return make<CANFailureSensor>(char(1), char(3), CM); },
            [] { return make<CANFailureSensor>(char(0), char(0), 0); }, 83, NOTIFICATION, none, "83;1",
            QStringLiteral("CAN_FAILURE\u2403 #canFailure"), baseKeys },
        { "sensor with module id 200", [=] { return make<BreakingGlassUnitOpenSensor>(big, big, CM); },
            [] { return make<BreakingGlassUnitOpenSensor>(); }, 0, SHEV, none, "0;1",
            QStringLiteral("BREAKING_GLASS_UNIT_OPEN\u00c8 #breakglassunit"), baseKeys },

        { "relay 3 vent open",
            [=] { return make<SimpleRelayActuator>(char(1), char(4), RM6, 3, VENT, SimpleRelayActuator::OPEN); },
            [] { return make<SimpleRelayActuator>(); }, 87, VENT, dual, "87/1;4;3;2;1", "VE outp 3open",
            withBase({ "func", "oId" }) },
        { "relay 1 shev",
            [=] { return make<SimpleRelayActuator>(char(1), char(4), RM6, 1, SHEV, SimpleRelayActuator::NONE); },
            [] { return make<SimpleRelayActuator>(); }, 85, SHEV, dual, "85/1;4;1;1;4", "SH outp 1",
            withBase({ "func", "oId" }) },
        { "relay power saving",
            [=] {
                // The output number sets the type, 84 + 6 = 90. The uiId 90/1;4;6;5;3 then lists
                // type, CAN id 1, module id 4, output 6, event group 5 and function 3; the other
                // relay rows follow the same pattern.
                return make<SimpleRelayActuator>(
                    char(1), char(4), RM6, 6, NOTIFICATION, SimpleRelayActuator::POWER_SAVING_MODE);
            },
            [] { return make<SimpleRelayActuator>(); }, 90, NOTIFICATION, dual, "90/1;4;6;5;3", "NO4 POWER_SAVING_MODE",
            withBase({ "func", "oId" }) },
        { "relay unchecked",
            [=] { return make<SimpleRelayActuator>(char(0), char(2), RM6, 2, KNX, SimpleRelayActuator::UNCHECKED); },
            [] { return make<SimpleRelayActuator>(); }, 86, KNX, dual, "86/0;2;2;7;5", "",
            withBase({ "func", "oId" }) },
        { "relay on CAN id 200",
            [=] { return make<SimpleRelayActuator>(big, big, RM6, 2, WEATHER, SimpleRelayActuator::NONE); },
            [] { return make<SimpleRelayActuator>(); }, 86, WEATHER, dual, "86/-56;-56;2;3;4", "WE outp 2",
            withBase({ "func", "oId" }) },
        { "drive line weather", [=] { return make<DriveLineActuator>(char(1), char(3), DM, WEATHER); },
            [] { return make<DriveLineActuator>(); }, 24, WEATHER, dual, "24;3;1", "DM3", baseKeys },
        { "drive-module output open",
            [=] {
                // The state is a constructor argument here and must come back as given. This row
                // and the next share type 43 and uiId 43;1, so a uiId alone does not tell these
                // two outputs apart.
                return make<DriveModuleActuator>(char(1), char(2), IDM, DriveModuleActuator::DRIVE_LINE,
                    SensorActuator::multiple, DriveModuleActuator::OPEN);
            },
            [] { return make<DriveModuleActuator>(); }, 43, NOTIFICATION, multiple, "43;1", "IDM2 DRIVE_LINE OPEN",
            withBase({ "type", "dmFunc" }) },
        { "drive-module front-panel LEDs",
            [=] {
                // With function NONE the name ends after the output type, whereas the row above
                // adds OPEN.
                return make<DriveModuleActuator>(char(1), char(2), IDM, DriveModuleActuator::FRONT_PANEL_LEDS,
                    SensorActuator::dual, DriveModuleActuator::NONE);
            },
            [] { return make<DriveModuleActuator>(); }, 43, NOTIFICATION, dual, "43;1", "IDM2 FRONT_PANEL_LEDS",
            withBase({ "type", "dmFunc" }) },
        { "Kantrix element 5", [=] { return make<KantrixActuator>(char(1), char(3), KXM, 5, VENT); },
            [] { return make<KantrixActuator>(); }, 27, VENT, dual, "27;5", "#element 5", withBase({ "eleId" }) },
        { "KNX data-point output",
            [=] { return TvActuator::create(SA::KNX_DATA_POINT_ACTUATOR, 1, 1, IMK, KNX, 2147483648u); },
            [] { return make<DataPointActuator>(); }, 25, KNX, dual, "-2147483648", "", withBase({ "name" }) },
        { "power-module output",
            [=] {
                // The map has no saT, so type 36 must come from the created object. Its egT is 3,
                // yet the row expects NOTIFICATION, which the relay uiIds write as 5: the group is
                // not simply taken over from the map.
                return readInto(TvActuator::createEmpty(SA::POWER_SUPPLY),
                    { { "st8", 2 }, { "cId", 1 }, { "mId", 65 }, { "modT", PM }, { "type", 1 }, { "egT", 3 } });
            },
            [] { return make<PowerModuleActuator>(); }, 36, NOTIFICATION, none, "", "PM65 POWER_SAVING_MODE",
            withBase({ "type" }) },
        { "sensor-module output",
            [=] {
                // Here the egT of the map is kept. The map has no uiId, so the expected 40;1 must
                // be worked out by the object.
                return readInto(TvActuator::createEmpty(SA::CONTROL_MODULE),
                    { { "st8", 2 }, { "cId", 1 }, { "mId", 0 }, { "modT", CM }, { "type", 2 }, { "egT", SHEV } });
            },
            [] { return make<SensorModuleActuator>(); }, 40, SHEV, none, "40;1", "CM0 SHEV_LEDS",
            withBase({ "type" }) },
        { "weather-module output",
            [=] {
                // The number under type has a meaning per class: 1 is SENSOR_SUPPLY here but
                // POWER_SAVING_MODE for the power module above.
                return readInto(TvActuator::createEmpty(SA::WEATHER_MODULE),
                    { { "st8", 2 }, { "cId", 1 }, { "mId", 2 }, { "modT", WM }, { "type", 1 }, { "egT", WEATHER } });
            },
            [] { return make<WeatherModuleActuator>(); }, 44, WEATHER, none, "", "WM2 SENSOR_SUPPLY",
            withBase({ "type" }) },
    };
    return list;
}

// Call this from a test's _data function; the test then fetches index and reads
// elements().at(index). Passing an int avoids registering Element, with its std::function members,
// as a meta-type.
void addElementRows()
{
    // The column has to exist before the first newRow, and its type must match the int streamed in
    // below.
    QTest::addColumn<int>("index");
    for (int i = 0; i < elements().size(); ++i) {
        QTest::newRow(elements().at(i).label) << i;
    }
}

// The type codes and the class that carries each, as the interface of sensors and actuators lists them (code 25 has
// a sensor class and an actuator class). The factories are checked against this list, not against their own switch.
struct TypeClass
{
    // Codes that share this class. Within one side, sensors or actuators, a code may stand in one
    // row only, since classFor stops at the first match.
    QVector<int> codes;
    // Must be spelled exactly as className returns it.
    const char* className;
    // Picks the side of the lookup. It is needed for 36 as well as 25, as both codes have a sensor
    // row and an actuator row.
    bool sensor;
};

// Row order does not matter, because no code occurs twice on the same side. Numbers left out, such
// as 3, 61 and 70, have no class on either side.
const QVector<TypeClass> typeClasses = {
    { { 0 }, "BreakingGlassUnitOpenSensor", true },
    { { 1, 5 }, "BreakingGlassUnitCloseSensor", true },
    { { 2 }, "BreakingGlassUnitOpenFaultSensor", true },
    { { 4 }, "BreakingGlassUnitResetFaultSensor", true },
    { { 6, 7 }, "SmokeDetectorFaultSensor", true },
    { { 8, 9 }, "SmokeDetectorSensor", true },
    { { 10, 11, 12, 13, 14, 15, 16, 17, 18 }, "VentSwitchSensor", true },
    { { 19 }, "RainSensor", true },
    { { 20, 21, 22 }, "WindSensor", true },
    { { 23 }, "DriveLineFailureSensor", true },
    { { 24 }, "DriveLineActuator", false },
    { { 25 }, "BusBGUFailureSensor", true },
    { { 25 }, "DataPointActuator", false },
    { { 26, 85, 86, 87, 88, 89, 90 }, "SimpleRelayActuator", false },
    { { 27 }, "KantrixActuator", false },
    { { 28, 29, 30, 31 }, "KantrixVentSwitchOpenSensor", true },
    { { 32, 33, 34, 35 }, "KantrixVentSwitchCloseSensor", true },
    { { 36, 37, 38, 39, 73, 74 }, "PowerModuleSensor", true },
    { { 36 }, "PowerModuleActuator", false },
    { { 40 }, "SensorModuleActuator", false },
    { { 43 }, "DriveModuleActuator", false },
    { { 44 }, "WeatherModuleActuator", false },
    { { 46 }, "ResetSwitchSensor", true },
    { { 47, 48, 49 }, "DataPointSensor", true },
    { { 60, 62 }, "AnalogInputSensor", true },
    { { 63, 64, 65, 66, 67, 68 }, "StrokeInputSensor", true },
    { { 69 }, "MaintenanceSensor", true },
    { { 71, 72 }, "NotificationContactSensor", true },
    { { 75, 76, 77, 78, 79, 80 }, "KnxSensor", true },
    { { 81, 82 }, "BlockingSensor", true },
    { { 83 }, "CANFailureSensor", true },
};

// Only their modules make these: the power module's supply-failure sensor and the sensor module's CAN-failure
// sensor never come out of the sensor factory.
const QSet<int> sensorsMadeOnlyByModules = { 74, 83 };

// Looks for the first row that matches both side and code: 25 gives BusBGUFailureSensor for
// sensors and DataPointActuator for actuators.
QString classFor(int code, bool sensor)
{
    for (const TypeClass& row : typeClasses) {
        if (row.sensor == sensor && row.codes.contains(code)) {
            return QString::fromLatin1(row.className);
        }
    }
    // A code without a row yields an empty string, which equals className of a null element, so a
    // test can compare the two without a special case.
    return QString();
}

// The class the sensor factory is expected to produce. Codes 74 and 83 give an empty string here
// although classFor still knows them as PowerModuleSensor and CANFailureSensor.
QString sensorClassFor(int code)
{
    return sensorsMadeOnlyByModules.contains(code) ? QString() : classFor(code, true);
}

// The actuator side has no exceptions, so each actuator row of typeClasses counts as something the
// factory must make.
QString actuatorClassFor(int code)
{
    return classFor(code, false);
}

} // namespace
