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

const int SHEV = EventGroupModel::SHEV;
const int VENT = EventGroupModel::VENT;
const int WEATHER = EventGroupModel::WEATHER;
const int NOTIFICATION = EventGroupModel::NOTIFICATION;
const int KNX = EventGroupModel::KNX;

const QStringList baseKeys = { "cId", "egT", "mId", "modT", "saT", "st8", "uiId" };

template <typename T, typename... Args> SharedSensorActuator make(Args... args)
{
    return SharedSensorActuator(new T(args...));
}

QObject* asObject(const SharedSensorActuator& element)
{
    return dynamic_cast<QObject*>(element.data());
}

// Through the Qt interface cast, as readers and writers reach it.
ISerializable* serializable(const SharedSensorActuator& element)
{
    return qobject_cast<ISerializable*>(asObject(element));
}

SharedSensorActuator readInto(SharedSensorActuator element, const QVariantMap& map)
{
    serializable(element)->deserialize(map);
    return element;
}

QString className(const SharedSensorActuator& element)
{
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
    return QString::fromLatin1(asObject(element)->metaObject()->className());
}

QStringList sortedKeys(const QVariantMap& map)
{
    QStringList keys = map.keys();
    keys.sort();
    return keys;
}

QStringList withBase(QStringList own)
{
    own += baseKeys;
    own.sort();
    return own;
}

// One element of every class as the modules and containers build it, with the empty object a reader fills.
struct Element
{
    const char* label;
    Make build;
    Make fresh;
    int type;
    int kind;
    int state;
    QString uiId;
    QString name;
    QStringList keys;
};

const QVector<Element>& elements()
{
    using SA = SensorActuator::Type;
    const int none = SensorActuator::none;
    const int dual = SensorActuator::dual;
    const int multiple = SensorActuator::multiple;
    const int CM = StandardModuleModel::CM;
    const int DM = StandardModuleModel::DM;
    const int WM = StandardModuleModel::WM;
    const int PM = StandardModuleModel::PM;
    const int IDM = StandardModuleModel::IDM;
    const int IMK = StandardModuleModel::IMK;
    const int KXM = StandardModuleModel::KXM;
    const int RM6 = StandardModuleModel::RM6;
    const char big = static_cast<char>(200);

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
                return make<VentSwitchSensor>(
                    char(1), char(0), CM, VentSwitchSensor::OPEN, VentSwitchSensor::FRONT_PANEL);
            },
            [] { return make<VentSwitchSensor>(); }, 16, VENT, none, "16;1", "CM0", baseKeys },
        { "vent switch of a drive module",
            [=] {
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
                return make<DriveModuleActuator>(char(1), char(2), IDM, DriveModuleActuator::DRIVE_LINE,
                    SensorActuator::multiple, DriveModuleActuator::OPEN);
            },
            [] { return make<DriveModuleActuator>(); }, 43, NOTIFICATION, multiple, "43;1", "IDM2 DRIVE_LINE OPEN",
            withBase({ "type", "dmFunc" }) },
        { "drive-module front-panel LEDs",
            [=] {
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
                return readInto(TvActuator::createEmpty(SA::POWER_SUPPLY),
                    { { "st8", 2 }, { "cId", 1 }, { "mId", 65 }, { "modT", PM }, { "type", 1 }, { "egT", 3 } });
            },
            [] { return make<PowerModuleActuator>(); }, 36, NOTIFICATION, none, "", "PM65 POWER_SAVING_MODE",
            withBase({ "type" }) },
        { "sensor-module output",
            [=] {
                return readInto(TvActuator::createEmpty(SA::CONTROL_MODULE),
                    { { "st8", 2 }, { "cId", 1 }, { "mId", 0 }, { "modT", CM }, { "type", 2 }, { "egT", SHEV } });
            },
            [] { return make<SensorModuleActuator>(); }, 40, SHEV, none, "40;1", "CM0 SHEV_LEDS",
            withBase({ "type" }) },
        { "weather-module output",
            [=] {
                return readInto(TvActuator::createEmpty(SA::WEATHER_MODULE),
                    { { "st8", 2 }, { "cId", 1 }, { "mId", 2 }, { "modT", WM }, { "type", 1 }, { "egT", WEATHER } });
            },
            [] { return make<WeatherModuleActuator>(); }, 44, WEATHER, none, "", "WM2 SENSOR_SUPPLY",
            withBase({ "type" }) },
    };
    return list;
}

void addElementRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < elements().size(); ++i) {
        QTest::newRow(elements().at(i).label) << i;
    }
}

// The type codes and the class that carries each, as the interface of sensors and actuators lists them (code 25 has
// a sensor class and an actuator class). The factories are checked against this list, not against their own switch.
struct TypeClass
{
    QVector<int> codes;
    const char* className;
    bool sensor;
};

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

QString classFor(int code, bool sensor)
{
    for (const TypeClass& row : typeClasses) {
        if (row.sensor == sensor && row.codes.contains(code)) {
            return QString::fromLatin1(row.className);
        }
    }
    return QString();
}

QString sensorClassFor(int code)
{
    return sensorsMadeOnlyByModules.contains(code) ? QString() : classFor(code, true);
}

QString actuatorClassFor(int code)
{
    return classFor(code, false);
}

} // namespace

class TestSensorActuator : public QObject
{
    Q_OBJECT

private slots:
    // Every code through all four factories: which class comes back, and whether it carries the identity asked for.
    void factories_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sensorClass");
        QTest::addColumn<int>("createdSensorType");
        QTest::addColumn<bool>("sensorHasIdentity");
        QTest::addColumn<QString>("actuatorClass");
        QTest::addColumn<int>("emptyActuatorType");

        QVector<int> codes;
        for (int code = -1; code <= 100; ++code) {
            codes << code;
        }
        codes << 127 << 128 << 255 << 256 << -128;
        for (int code : codes) {
            const QString sensorClass = sensorClassFor(code);
            int createdType = code;
            bool identity = !sensorClass.isEmpty();
            // These come back default-built from create(), with the class's own default code.
            if (code >= 10 && code <= 18) {
                createdType = 10;
                identity = false;
            } else if (code >= 28 && code <= 31) {
                createdType = 28;
                identity = false;
            } else if (code >= 32 && code <= 35) {
                createdType = 32;
                identity = false;
            } else if (code >= 75 && code <= 80) {
                createdType = 75;
                identity = false;
            }
            const QString actuatorClass = actuatorClassFor(code);
            const int emptyActuatorType = (code >= 85 && code <= 90) ? 26 : code;
            QTest::addRow("code %d", code)
                << code << sensorClass << createdType << identity << actuatorClass << emptyActuatorType;
        }
    }

    void factories()
    {
        QFETCH(int, code);
        QFETCH(QString, sensorClass);
        QFETCH(int, createdSensorType);
        QFETCH(bool, sensorHasIdentity);
        QFETCH(QString, actuatorClass);
        QFETCH(int, emptyActuatorType);
        const auto type = static_cast<SensorActuator::Type>(code);

        const SharedSensorActuator emptySensor = TvSensor::createEmpty(type);
        QCOMPARE(className(emptySensor), sensorClass);
        const SharedSensorActuator createdSensor = TvSensor::create(type, 1, 3, StandardModuleModel::CM, SHEV, 7);
        QCOMPARE(className(createdSensor), sensorClass);
        if (createdSensor) {
            QCOMPARE(emptySensor->state(), SensorActuator::none);
            QCOMPARE(createdSensor->state(), SensorActuator::none);
            QCOMPARE(static_cast<int>(createdSensor->type()), createdSensorType);
            QCOMPARE(createdSensor->canId() == 1 && createdSensor->moduleId() == 3
                    && createdSensor->moduleType() == StandardModuleModel::CM,
                sensorHasIdentity);
        }

        const SharedSensorActuator emptyActuator = TvActuator::createEmpty(type);
        QCOMPARE(className(emptyActuator), actuatorClass);
        if (emptyActuator) {
            QCOMPARE(static_cast<int>(emptyActuator->type()), emptyActuatorType);
            QCOMPARE(emptyActuator->state(), SensorActuator::none);
        }
        const SharedSensorActuator createdActuator = TvActuator::create(type, 1, 3, StandardModuleModel::IMK, KNX, 7);
        if (code == SensorActuator::KNX_DATA_POINT_ACTUATOR) {
            QCOMPARE(className(createdActuator), QStringLiteral("DataPointActuator"));
            QCOMPARE(createdActuator->state(), SensorActuator::dual);
            QCOMPARE(createdActuator->eventGroupType(), KNX);
            QCOMPARE(createdActuator->uiId(), QStringLiteral("7"));
            QCOMPARE(createdActuator->name(), QString());
        } else {
            QVERIFY(createdActuator.isNull());
        }
    }

    void elementClasses_data() { addElementRows(); }

    // Constructor arguments to type, group kind, state, identifier, name and the keys the writer writes.
    void elementClasses()
    {
        QFETCH(int, index);
        const Element& expected = elements().at(index);
        const SharedSensorActuator element = expected.build();
        QVERIFY(element);
        QCOMPARE(static_cast<int>(element->type()), expected.type);
        QCOMPARE(element->eventGroupType(), expected.kind);
        QCOMPARE(static_cast<int>(element->state()), expected.state);
        QCOMPARE(element->uiId(), expected.uiId);
        QCOMPARE(element->name(), expected.name);
        const QVariantMap map = serializable(element)->serialize();
        QCOMPARE(sortedKeys(map), expected.keys);
        QCOMPARE(map.value("saT"), QVariant(expected.type));
        QCOMPARE(map.value("egT"), QVariant(expected.kind));
        QCOMPARE(map.value("uiId"), QVariant(expected.uiId));
        // Ids travel as ints: a char in a QVariant would be written as a one-character string.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const int t = it.value().userType();
            QVERIFY2(t == QMetaType::Int || t == QMetaType::QString, qPrintable(it.key()));
        }
        QCOMPARE(map.value("cId").toInt(), SensorActuatorCommon::signedByte(element->canId()));
        QCOMPARE(map.value("mId").toInt(), SensorActuatorCommon::signedByte(element->moduleId()));
    }

    void jsonRoundTrip_data() { addElementRows(); }

    void jsonRoundTrip()
    {
        QFETCH(int, index);
        const Element& row = elements().at(index);
        const SharedSensorActuator original = row.build();
        const QVariantMap written = serializable(original)->serialize();
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(written)).toJson(QJsonDocument::Compact);

        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const SharedSensorActuator copy = row.fresh();
        serializable(copy)->deserialize(parsed.object().toVariantMap());

        QCOMPARE(className(copy), className(original));
        QVERIFY2(copy->equals(original), json.constData());
        QVERIFY(original->equals(copy));
        QCOMPARE(serializable(copy)->serialize(), written);
    }

    void dataStreamRoundTrip_data() { addElementRows(); }

    void dataStreamRoundTrip()
    {
        QFETCH(int, index);
        const Element& row = elements().at(index);
        const SharedSensorActuator original = row.build();
        const QVariantMap written = serializable(original)->serialize();

        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << written;
        }
        QVariantMap read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);

        const SharedSensorActuator copy = row.fresh();
        serializable(copy)->deserialize(read);
        QVERIFY(copy->equals(original));
        QCOMPARE(serializable(copy)->serialize(), written);
    }

    void equality_data()
    {
        QTest::addColumn<SharedSensorActuator>("a");
        QTest::addColumn<SharedSensorActuator>("b");
        QTest::addColumn<bool>("equal");

        const int RM6 = StandardModuleModel::RM6;
        const auto relay = [RM6](char canId, int output, int kind, SimpleRelayActuator::RelayActuatorFunction f) {
            return make<SimpleRelayActuator>(canId, char(4), RM6, output, kind, f);
        };
        const SharedSensorActuator same = relay(1, 3, VENT, SimpleRelayActuator::OPEN);
        QTest::newRow("the same object") << same << same << true;
        QTest::newRow("twins") << relay(1, 3, VENT, SimpleRelayActuator::OPEN)
                               << relay(1, 3, VENT, SimpleRelayActuator::OPEN) << true;
        QTest::newRow("null") << same << SharedSensorActuator() << false;
        QTest::newRow("other function") << relay(1, 3, VENT, SimpleRelayActuator::OPEN)
                                        << relay(1, 3, VENT, SimpleRelayActuator::CLOSE) << false;
        QTest::newRow("other kind") << relay(1, 3, VENT, SimpleRelayActuator::NONE)
                                    << relay(1, 3, WEATHER, SimpleRelayActuator::NONE) << false;
        QTest::newRow("other CAN id") << relay(1, 3, VENT, SimpleRelayActuator::OPEN)
                                      << relay(2, 3, VENT, SimpleRelayActuator::OPEN) << false;

        const auto output = [](DriveModuleActuator::Type type, SensorActuator::State state) {
            return make<DriveModuleActuator>(
                char(1), char(2), int(StandardModuleModel::IDM), type, state, DriveModuleActuator::NONE);
        };
        QTest::newRow("state only") << output(DriveModuleActuator::SWITCH_LEDS, SensorActuator::dual)
                                    << output(DriveModuleActuator::SWITCH_LEDS, SensorActuator::multiple) << false;
        QTest::newRow("same identifier, other name")
            << output(DriveModuleActuator::SWITCH_LEDS, SensorActuator::dual)
            << output(DriveModuleActuator::POWER_SAVING_MODE, SensorActuator::dual) << false;

        const int KXM = StandardModuleModel::KXM;
        QTest::newRow("Kantrix element vent and weather")
            << make<KantrixActuator>(char(1), char(3), KXM, 2, VENT)
            << make<KantrixActuator>(char(1), char(3), KXM, 2, WEATHER) << false;

        const auto moduleOutput = [](SensorActuator::Type code, int type) {
            return readInto(TvActuator::createEmpty(code),
                { { "st8", 2 }, { "cId", 1 }, { "mId", 65 }, { "modT", StandardModuleModel::PM }, { "type", type },
                    { "egT", NOTIFICATION } });
        };
        const SharedSensorActuator power = moduleOutput(SensorActuator::POWER_SUPPLY, 0);
        const SharedSensorActuator weather = moduleOutput(SensorActuator::WEATHER_MODULE, 0);
        QVERIFY(power->uiId().isEmpty() && weather->uiId().isEmpty());
        QTest::newRow("both without identifier") << power << weather << false;

        const int CM = StandardModuleModel::CM;
        QTest::newRow("sensor state none against actuator state dual")
            << make<BusBGUFailureSensor>(char(1), char(3), CM)
            << TvActuator::create(SensorActuator::KNX_DATA_POINT_ACTUATOR, 1, 3, CM, NOTIFICATION, 25) << false;
        QTest::newRow("data points of one container")
            << TvSensor::create(SensorActuator::BUS_DATA_POINT, 0, 0, CM, SHEV, 9)
            << TvSensor::create(SensorActuator::BUS_DATA_POINT, 0, 0, CM, SHEV, 9) << true;
        QTest::newRow("data points of two containers")
            << TvSensor::create(SensorActuator::BUS_DATA_POINT, 0, 0, CM, SHEV, 9)
            << TvSensor::create(SensorActuator::BUS_DATA_POINT, 0, 0, CM, SHEV, 10) << false;
    }

    void equality()
    {
        QFETCH(SharedSensorActuator, a);
        QFETCH(SharedSensorActuator, b);
        QFETCH(bool, equal);
        QCOMPARE(a->equals(b), equal);
        if (b) {
            QCOMPARE(b->equals(a), equal);
        }
    }

    // Moving a unit to another CAN id changes the relay identifiers, and with them equality.
    void canIdChange()
    {
        const int RM6 = StandardModuleModel::RM6;
        const SharedSensorActuator moved
            = make<SimpleRelayActuator>(char(1), char(4), RM6, 3, VENT, SimpleRelayActuator::OPEN);
        const SharedSensorActuator stayed
            = make<SimpleRelayActuator>(char(1), char(4), RM6, 3, VENT, SimpleRelayActuator::OPEN);
        QVERIFY(moved->equals(stayed));

        moved->setCanId(static_cast<char>(200));
        QCOMPARE(moved->uiId(), QStringLiteral("87/-56;4;3;2;1"));
        QCOMPARE(static_cast<unsigned char>(moved->canId()), 200);
        QVERIFY(!moved->equals(stayed));
        QCOMPARE(moved->name(), stayed->name());

        moved->setCanId(1);
        QVERIFY(moved->equals(stayed));

        const SharedSensorActuator sensor
            = make<SmokeDetectorSensor>(char(1), char(3), int(StandardModuleModel::CM), 2);
        sensor->setCanId(5);
        QCOMPARE(sensor->canId(), char(5));
        QCOMPARE(sensor->uiId(), QStringLiteral("9;2"));
    }

    // Ids are single signed bytes: 200 is written as -56 and reads back as the byte 200, from either spelling.
    void idsAreSignedBytes()
    {
        const SharedSensorActuator sensor = make<BreakingGlassUnitOpenSensor>(
            static_cast<char>(200), static_cast<char>(200), int(StandardModuleModel::CM));
        const QVariantMap map = serializable(sensor)->serialize();
        QCOMPARE(map.value("mId"), QVariant(-56));
        QCOMPARE(map.value("cId"), QVariant(-56));
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
        QVERIFY2(json.contains("\"mId\":-56") && json.contains("\"cId\":-56"), json.constData());

        for (int written : { -56, 200 }) {
            const SharedSensorActuator read = readInto(TvSensor::createEmpty(SensorActuator::BREAKING_GLASS_UNIT_OPEN),
                { { "mId", written }, { "cId", written } });
            QCOMPARE(static_cast<unsigned char>(read->moduleId()), 200);
            QCOMPARE(static_cast<unsigned char>(read->canId()), 200);
        }
    }

    // Absent keys read as 0: a missing "st8" gives dual, every id and the module type 0.
    void emptyMapReadsZero_data()
    {
        QTest::addColumn<bool>("isSensor");
        QTest::addColumn<int>("code");
        for (int code = 0; code <= 90; ++code) {
            if (!sensorClassFor(code).isEmpty()) {
                QTest::addRow("sensor %d", code) << true << code;
            }
            if (!actuatorClassFor(code).isEmpty()) {
                QTest::addRow("actuator %d", code) << false << code;
            }
        }
    }

    void emptyMapReadsZero()
    {
        QFETCH(bool, isSensor);
        QFETCH(int, code);
        const auto type = static_cast<SensorActuator::Type>(code);
        const SharedSensorActuator element = isSensor ? TvSensor::createEmpty(type) : TvActuator::createEmpty(type);
        QVERIFY(element);
        serializable(element)->deserialize(QVariantMap());
        QCOMPARE(element->state(), SensorActuator::dual);
        QCOMPARE(element->canId(), char(0));
        QCOMPARE(element->moduleId(), char(0));
        QCOMPARE(element->moduleType(), 0);
    }

    // A data point's identifier is a 32-bit number shown signed; both spellings and a JSON number read back.
    void dataPointIdentifier_data()
    {
        QTest::addColumn<uint>("uiId");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0u << "0";
        QTest::newRow("2^31 - 1") << 2147483647u << "2147483647";
        QTest::newRow("2^31") << 2147483648u << "-2147483648";
        QTest::newRow("3e9") << 3000000000u << "-1294967296";
        QTest::newRow("2^32 - 1") << 4294967295u << "-1";
    }

    void dataPointIdentifier()
    {
        QFETCH(uint, uiId);
        QFETCH(QString, text);
        const int CM = StandardModuleModel::CM;
        const int IMK = StandardModuleModel::IMK;
        const QVector<SharedSensorActuator> built = {
            TvSensor::create(SensorActuator::BUS_DATA_POINT, 0, 0, CM, SHEV, uiId),
            TvSensor::create(SensorActuator::KNX_DATA_POINT_SENSOR, 0, 1, IMK, KNX, uiId),
            TvActuator::create(SensorActuator::KNX_DATA_POINT_ACTUATOR, 0, 1, IMK, KNX, uiId),
        };
        for (const SharedSensorActuator& element : built) {
            QCOMPARE(element->uiId(), text);
            QVariantMap map = serializable(element)->serialize();
            const auto reread = [&element](const QVariantMap& m) {
                const SharedSensorActuator copy = className(element) == QLatin1String("DataPointActuator")
                    ? TvActuator::createEmpty(element->type())
                    : TvSensor::createEmpty(element->type());
                serializable(copy)->deserialize(m);
                return copy;
            };
            QVERIFY(reread(map)->equals(element));
            map.insert("uiId", QString::number(uiId));
            QCOMPARE(reread(map)->uiId(), text);
            map.insert("uiId", static_cast<double>(uiId));
            QCOMPARE(reread(map)->uiId(), text);
        }
    }

    // A control character in a name would reach reports and views; ids show as printable characters instead.
    void idCharacters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QChar>("character");
        QTest::newRow("0") << 0 << QChar(0x2400);
        QTest::newRow("3") << 3 << QChar(0x2403);
        QTest::newRow("31") << 31 << QChar(0x241F);
        QTest::newRow("blank") << 32 << QChar(' ');
        QTest::newRow("A (power module)") << 65 << QChar('A');
        QTest::newRow("B (control unit)") << 66 << QChar('B');
        QTest::newRow("DEL") << 127 << QChar(0x2421);
        QTest::newRow("C1") << 0x85 << QChar(QChar::ReplacementCharacter);
        QTest::newRow("200") << 200 << QChar(0xC8);
        QTest::newRow("-56 as signed byte") << -56 << QChar(0xC8);
    }

    void idCharacters()
    {
        QFETCH(int, code);
        QFETCH(QChar, character);
        QCOMPARE(SensorActuatorCommon::idCharacter(code), character);
    }

    void namesCarryNoControlCharacters()
    {
        const int CM = StandardModuleModel::CM;
        for (int id = 0; id < 256; ++id) {
            const char c = static_cast<char>(id);
            const QVector<SharedSensorActuator> named = {
                make<BreakingGlassUnitOpenSensor>(char(0), c, CM),
                make<SmokeDetectorFaultSensor>(char(0), c, CM, id, SHEV),
                make<SmokeDetectorSensor>(char(0), c, CM, id),
                make<NotificationContactSensor>(char(0), c, int(StandardModuleModel::DM), id),
                make<BlockingSensor>(char(0), c, int(StandardModuleModel::DM), VENT, id),
                make<CANFailureSensor>(char(0), c, CM),
            };
            for (const SharedSensorActuator& element : named) {
                const QString name = element->name();
                for (const QChar ch : name) {
                    QVERIFY2(ch.category() != QChar::Other_Control, qPrintable(QString::number(id)));
                }
            }
        }
    }

    void ventSwitchTypes_data()
    {
        QTest::addColumn<int>("moduleType");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("type");
        const int open = VentSwitchSensor::OPEN;
        const int close = VentSwitchSensor::CLOSE;
        const int stop = VentSwitchSensor::STOP;
        const int front = VentSwitchSensor::FRONT_PANEL;
        const int external = VentSwitchSensor::EXTERNAL;
        for (int moduleType : { int(StandardModuleModel::SM), int(StandardModuleModel::CM) }) {
            for (int button : { front, external }) {
                QTest::addRow("%d/%d open", moduleType, button) << moduleType << open << button << 16;
                QTest::addRow("%d/%d close", moduleType, button) << moduleType << close << button << 17;
                QTest::addRow("%d/%d stop", moduleType, button) << moduleType << stop << button << 18;
            }
        }
        for (int moduleType : { int(StandardModuleModel::DM), int(StandardModuleModel::IDM) }) {
            QTest::addRow("%d front open", moduleType) << moduleType << open << front << 10;
            QTest::addRow("%d front close", moduleType) << moduleType << close << front << 11;
            QTest::addRow("%d front stop", moduleType) << moduleType << stop << front << 12;
            QTest::addRow("%d external open", moduleType) << moduleType << open << external << 13;
            QTest::addRow("%d external close", moduleType) << moduleType << close << external << 14;
            QTest::addRow("%d external stop", moduleType) << moduleType << stop << external << 15;
        }
    }

    void ventSwitchTypes()
    {
        QFETCH(int, moduleType);
        QFETCH(int, function);
        QFETCH(int, button);
        QFETCH(int, type);
        const VentSwitchSensor sensor(1, 0, moduleType, static_cast<VentSwitchSensor::Function>(function),
            static_cast<VentSwitchSensor::ButtonType>(button));
        QCOMPARE(static_cast<int>(sensor.type()), type);
    }

    // Numbers outside their range fall back to a fixed code.
    void numberFallbacks_data()
    {
        QTest::addColumn<SharedSensorActuator>("element");
        QTest::addColumn<int>("type");
        const int KXM = StandardModuleModel::KXM;
        const int DM = StandardModuleModel::DM;
        const int CM = StandardModuleModel::CM;
        const int RM6 = StandardModuleModel::RM6;
        QTest::newRow("Kantrix open switch 5") << make<KantrixVentSwitchOpenSensor>(char(0), char(0), KXM, 5) << 28;
        QTest::newRow("Kantrix close switch 0") << make<KantrixVentSwitchCloseSensor>(char(0), char(0), KXM, 0) << 32;
        QTest::newRow("contact 0") << make<NotificationContactSensor>(char(0), char(0), DM, 0) << 72;
        QTest::newRow("smoke line 3") << make<SmokeDetectorSensor>(char(0), char(0), CM, 3) << 9;
        QTest::newRow("smoke fault line 3") << make<SmokeDetectorFaultSensor>(char(0), char(0), CM, 3, SHEV) << 7;
        QTest::newRow("blocking 0") << make<BlockingSensor>(char(0), char(0), DM, VENT, 0) << 81;
        QTest::newRow("relay 0") << make<SimpleRelayActuator>(char(0), char(0), RM6, 0, VENT, SimpleRelayActuator::OPEN)
                                 << 26;
        QTest::newRow("relay 7") << make<SimpleRelayActuator>(char(0), char(0), RM6, 7, VENT, SimpleRelayActuator::OPEN)
                                 << 26;
        QTest::newRow("relay 6") << make<SimpleRelayActuator>(char(0), char(0), RM6, 6, VENT, SimpleRelayActuator::OPEN)
                                 << 90;
        QTest::newRow("default-built relay") << TvActuator::createEmpty(SensorActuator::RELAY_THREE) << 26;
    }

    void numberFallbacks()
    {
        QFETCH(SharedSensorActuator, element);
        QFETCH(int, type);
        QCOMPARE(static_cast<int>(element->type()), type);
    }

    void readerDetails()
    {
        // The blocking sensor's kind comes from "type", whatever "egT" holds.
        const SharedSensorActuator blocking = readInto(TvSensor::createEmpty(SensorActuator::BLOCK_SENSOR_ONE),
            { { "egT", NOTIFICATION }, { "type", VENT }, { "id", 2 } });
        QCOMPARE(blocking->eventGroupType(), VENT);
        QCOMPARE(blocking->type(), SensorActuator::BLOCK_SENSOR_TWO);

        // The power-module output reads no "egT".
        const SharedSensorActuator power
            = readInto(TvActuator::createEmpty(SensorActuator::POWER_SUPPLY), { { "egT", SHEV }, { "type", 1 } });
        QCOMPARE(power->eventGroupType(), NOTIFICATION);

        // A relay read back takes its type from the output number it stores.
        const SharedSensorActuator relay = readInto(TvActuator::createEmpty(SensorActuator::RELAY),
            { { "oId", 4 }, { "egT", VENT }, { "func", 2 }, { "cId", 1 }, { "mId", 4 } });
        QCOMPARE(relay->type(), SensorActuator::RELAY_FOUR);
        QCOMPARE(relay->uiId(), QStringLiteral("88/1;4;4;2;2"));
        QCOMPARE(qSharedPointerDynamicCast<SimpleRelayActuator>(relay)->getFunction(), SimpleRelayActuator::CLOSE);
        QCOMPARE(qSharedPointerDynamicCast<SimpleRelayActuator>(relay)->getOutputId(), 4);

        // A KNX group object writes its type twice.
        const SharedSensorActuator knx
            = make<KnxSensor>(char(0), char(1), int(StandardModuleModel::IMK), 3, KNX, KnxSensor::KNX_GROUP_THREE);
        const QVariantMap knxMap = serializable(knx)->serialize();
        QCOMPARE(knxMap.value("saT"), QVariant(77));
        QCOMPARE(knxMap.value("type"), QVariant(77));

        // A maintenance sensor restores its identity like every other class.
        const SharedSensorActuator maintenance = readInto(TvSensor::createEmpty(SensorActuator::MAINTENANCE),
            { { "st8", 2 }, { "cId", 4 }, { "mId", 0 }, { "modT", StandardModuleModel::CM }, { "egT", SHEV } });
        QCOMPARE(maintenance->canId(), char(4));
        QCOMPARE(maintenance->moduleType(), int(StandardModuleModel::CM));
        QCOMPARE(maintenance->eventGroupType(), SHEV);

        const SharedSensorActuator contact
            = make<NotificationContactSensor>(char(0), char(3), int(StandardModuleModel::DM), 2);
        QCOMPARE(qSharedPointerDynamicCast<NotificationContactSensor>(contact)->getId(), 2);

        QCOMPARE(
            TvSensor::create(SensorActuator::KNX_DATA_POINT_SENSOR, 0, 1, StandardModuleModel::IMK, KNX, 5)->name(),
            QString());
        QCOMPARE(
            TvSensor::create(SensorActuator::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY, 0, 0, 22, SHEV, 0)->type(),
            SensorActuator::BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY);
        QCOMPARE(TvSensor::create(SensorActuator::BREAKING_GLASS_UNIT_RESET, 0, 0, 22, SHEV, 0)->type(),
            SensorActuator::BREAKING_GLASS_UNIT_RESET);
    }

    // Names are translated in each class's own context.
    void translatedNames()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/Assets/Translations/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        const int CM = StandardModuleModel::CM;
        QCOMPARE(make<SmokeDetectorFaultSensor>(char(0), char(3), CM, 1, SHEV)->name(),
            QStringLiteral("SMOKE_DETECTOR_FAULT_ONE\u2403 RML\u2401 St\u00f6rung"));
        QCOMPARE(make<KantrixVentSwitchCloseSensor>(char(0), char(3), int(StandardModuleModel::KXM), 2)->name(),
            QStringLiteral("Schalter 2"));
        QCOMPARE(make<KantrixActuator>(char(0), char(3), int(StandardModuleModel::KXM), 2, VENT)->name(),
            QStringLiteral("Element 2"));
        QCOMPARE(make<CANFailureSensor>(char(0), char(66), CM)->name(), QStringLiteral("CAN_FAILUREB CAN-Fehler"));
        // The KNX notification relay keeps the untranslated key.
        QCOMPARE(make<KnxSensor>(
                     char(0), char(1), int(StandardModuleModel::IMK), 4, NOTIFICATION, KnxSensor::NOTIFICATION_RELAY)
                     ->name(),
            QStringLiteral("IMK1 #switch 4"));
        QCoreApplication::removeTranslator(&german);
    }

    // Every element answers both interface casts and is destroyed as what it is when its last owner lets go.
    void interfacesAndOwnership_data() { addElementRows(); }

    void interfacesAndOwnership()
    {
        QFETCH(int, index);
        SharedSensorActuator element = elements().at(index).build();
        QObject* object = asObject(element);
        QVERIFY(object);
        QCOMPARE(qobject_cast<ITvSensorActuator*>(object), element.data());
        QVERIFY(qobject_cast<ISerializable*>(object));
        QVERIFY(object->qt_metacast("ISerializable"));
        QVERIFY(object->qt_metacast("ISerializable/1.0"));
        QVERIFY(object->qt_metacast("HardwareLayer.ITvSensorActuator/1.0"));
        QVERIFY(!object->parent());

        {
            const QVariant asVariant = QVariant::fromValue(element);
            QCOMPARE(asVariant.value<SharedSensorActuator>(), element);
        }

        QPointer<QObject> watch(object);
        element.reset();
        QVERIFY(watch.isNull());
    }
};

QTEST_GUILESS_MAIN(TestSensorActuator)
#include "tst_SensorActuator.moc"
