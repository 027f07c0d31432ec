/*
 * Pins the enums of three model classes as the Qt meta-object system and QML expose them. Data
 * rows name a class and an enum as text, metaObjectNamed turns the class name into a meta-object,
 * and the tests compare keys and values in both directions. Further tests cover the key text
 * helpers, the type names known to QMetaType and the enum names seen from QML. The QML types are
 * registered once, before the first test, because that registration lasts for the whole process.
 */
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/SensorActuator.h"
#include "model/modules/StandardModuleModel.h"
#include "plugin/ModelQmlTypes.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// The enums are the vocabulary of stored documents, reports and QML: every key, value and declaration order
// counts (the first key declared names a value that two keys share).
class TestModuleEnums : public QObject
{
    Q_OBJECT

private:
    // Data rows carry the class as text, and this maps it back to its meta-object. Any name other
    // than the first two falls through to EventGroupModel, so rows for a further class need a
    // branch of their own here.
    static const QMetaObject* metaObjectNamed(const QByteArray& owner)
    {
        if (owner == "StandardModuleModel") {
            return &StandardModuleModel::staticMetaObject;
        }
        if (owner == "SensorActuator") {
            return &SensorActuator::staticMetaObject;
        }
        return &EventGroupModel::staticMetaObject;
    }

private slots:
    void initTestCase() { ModelQmlTypes::registerQmlTypes(); }

    // Qt Test calls this first and then runs keysInDeclarationOrder once per row. The third column
    // is a small format of its own: KEY=value pairs joined by a comma and one space, which the
    // test splits again.
    void keysInDeclarationOrder_data()
    {
        QTest::addColumn<QByteArray>("owner");
        QTest::addColumn<QByteArray>("enumName");
        QTest::addColumn<QString>("keys");

        // The order is that of the declaration, not of the numbers: MM=66 comes first, KXM=10
        // follows CCC=100 and NO_MODULE=0 ends the list. Sorting the text by value would make the
        // row fail.
        QTest::newRow("StandardModuleModel::ModuleType")
            << QByteArray("StandardModuleModel") << QByteArray("ModuleType")
            << QStringLiteral("MM=66, CM=22, DM=1, SM=2, PM=3, DMX=4, WM=5, RM6=6, IMK=7, IDM=8, ACVM=11, ACDM=12, "
                              "CCC=100, KXM=10, "
                              "NO_MODULE=0");
        // Adjacent literals are joined without a separator, so each piece but the last must end in
        // a comma and a space, or two pairs would fuse into one. Numbers jump where later values
        // sit among older ones, such as MM_WIFI_PASSWORD=179 between 16 and 19, or
        // CM_EMG_CLOSE_DEADMAN=67 before 48. The value 177 appears twice, as IDM_CALIBRATION and
        // as LOAD_SENSORS_ACTUATORS. Names are compared letter by letter, so their spelling here
        // must be that of the enum.
        QTest::newRow("StandardModuleModel::ConfigItems")
            << QByteArray("StandardModuleModel") << QByteArray("ConfigItems")
            << QStringLiteral(
                   "NAME=0, FIRMWARE_VERSION=1, FIRMWARE_DATE=2, AVAILABLE_FIRMWARE_VERSION=3, "
                   "AVAILABE_FIRMWARE_DATE=4, "
                   "HARDWARE_REVISION=5, VENT_MODE_OPEN_BUTTON=6, VENT_MODE_CLOSE_BUTTON=7, MM_STATUS=8, "
                   "MM_LOGFILTER=9, "
                   "MM_CAN_ADDRESS=10, MM_CAN_LAST_ADDRESS=11, MM_TIME=12, MM_DATE=13, MM_TYPE=16, "
                   "MM_WIFI_PASSWORD=179, "
                   "PM_PME_COUNT=19, PM_BATTERY_TYPE=20, PM_AKKU_MONITORING=21, PM_POWER_MONITORING=22, "
                   "PM_CHARGER_CONSTANTSTROM_1=23, PM_CHARGER_CONSTANTSTROM_2=24, PM_DURATION_CHARGE_PHASE=25, "
                   "PM_BATTERY_FAILURE_BEHAVIOUR=26, PM_POWER_FAILURE_BEHAVIOUR=27, PM_POWER_FAILURE_DELAY=28, "
                   "CM_BMZ_SIGNAL_LINE_1=33, CM_BMZ_SIGNAL_LINE_2=34, CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE=35, "
                   "CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE=36, CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE=37, "
                   "CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE=38, CM_ALARM_RESET=39, CM_ALARM_RESET_DURATION=40, "
                   "CM_SD_LINE_RESET=41, CM_MAINTENANCE_ENABLED=42, CM_MAINTENANCE_DATE_TIME=43, "
                   "CM_MAINTENANCE_CM_FAILURE_FLASHING=44, CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT=45, "
                   "CM_MAINTENANCE_BLOCK_VENTILATION=46, CM_MAINTENANCE_CM_FLASHING_LED=47, CM_EMG_CLOSE_DEADMAN=67, "
                   "DM_KANTRIX_MODULE_ID=48, DM_RETRIGGERING=49, DM_RESTORE_LOWER_PRIORITIES=50, DM_VENT_RUNTIME=51, "
                   "DM_SHEV_RUNTIME=52, DM_ON_DELAY=53, DM_TURN_DELAY=54, DM_OFF_DELAY=55, "
                   "DM_NOTIFICATION_CONTACT_1_OPEN=56, DM_NOTIFICATION_CONTACT_1_CLOSE=57, "
                   "DM_NOTIFICATION_CONTACT_1_INVERTED=58, DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE=68, "
                   "DM_NOTIFICATION_CONTACT_2_OPEN=59, DM_NOTIFICATION_CONTACT_2_CLOSE=60, "
                   "DM_NOTIFICATION_CONTACT_2_INVERTED=61, DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE=69, "
                   "DM_OPERATION_MODE=62, DM_DGB_DURATION=63, DM_ALLOWED_WIND_DIRECTION=64, "
                   "DM_IGNORE_LOCK_INPUT_AFTER=65, DM_BUILDING_CONTROL_SYSTEM=66, DM_TIMED_RWA=178, "
                   "IDM_USE_ANALOG_INPUT=76, IDM_LOWER=77, IDM_HIGHER=78, IDM_HYSTERESE=79, "
                   "IDM_USE_STROKE_EVALUATION=87, IDM_STROKE_ONE=88, IDM_STROKE_TWO=89, IDM_STROKE_THREE=90, "
                   "IDM_STROKE_FOUR=91, IDM_STROKE_FIVE=92, IDM_STROKE_SIX=93, IDM_CALIBRATION=177, STATE_RESET=94, "
                   "R1_SIGNAL_BEHAVIOUR=95, R2_SIGNAL_BEHAVIOUR=96, R3_SIGNAL_BEHAVIOUR=97, R4_SIGNAL_BEHAVIOUR=98, "
                   "R5_SIGNAL_BEHAVIOUR=99, R6_SIGNAL_BEHAVIOUR=100, R1_SWITCHING_BEHAVIOUR=101, "
                   "R2_SWITCHING_BEHAVIOUR=102, R3_SWITCHING_BEHAVIOUR=103, R4_SWITCHING_BEHAVIOUR=104, "
                   "R5_SWITCHING_BEHAVIOUR=105, R6_SWITCHING_BEHAVIOUR=106, R1_TIMER_DURATION=107, "
                   "R2_TIMER_DURATION=108, R3_TIMER_DURATION=109, R4_TIMER_DURATION=110, R5_TIMER_DURATION=111, "
                   "R6_TIMER_DURATION=112, KXM_EXPECTED_WINDOW_COUNT=113, KXM_POWER_MANAGEMENT=114, "
                   "KXM_VENTILATION_SWITCHE_ONE_BEHAVIOR=115, KXM_SWITCH_ONE_SELFSUSTAIN_DEADMAN_OPEN=116, "
                   "KXM_SWITCH_ONE_SELFSUSTAIN_DEADMAN_CLOSE=117, KXM_VENTILATION_SWITCHE_TWO_BEHAVIOR=118, "
                   "KXM_SWITCH_TWO_SELFSUSTAIN_DEADMAN_OPEN=119, KXM_SWITCH_TWO_SELFSUSTAIN_DEADMAN_CLOSE=120, "
                   "KXM_VENTILATION_SWITCHE_THREE_BEHAVIOR=121, KXM_SWITCH_THREE_SELFSUSTAIN_DEADMAN_OPEN=122, "
                   "KXM_SWITCH_THREE_SELFSUSTAIN_DEADMAN_CLOSE=123, KXM_VENTILATION_SWITCHE_FOUR_BEHAVIOR=124, "
                   "KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_OPEN=125, KXM_SWITCH_FOUR_SELFSUSTAIN_DEADMAN_CLOSE=126, "
                   "WM_WIND_SENSOR=127, WM_WIND_DEACTIVATED=128, WM_WIND_TEVARIN_SENSOR=129, "
                   "WM_WIND_SENSOR_CLOSING_CONTACT=130, WM_RAIN_SENSOR=131, WM_RAIN_DEACTIVATED=132, "
                   "WM_RAIN_CLOSING_CONTACT=133, WM_RAIN_TEVARIN_SENSOR=134, WM_USE_WIND_DIRECTION_INDICATOR=135, "
                   "WM_THRESHOLD=136, WM_HIGH_THRESHOLD=137, WM_MIDDLE_THRESHOLD=138, WM_LOWER_THRESHOLD=139, "
                   "WM_WIND_SPEED_SELECTED=140, WM_SWITCH_ON_DELAY=141, WM_SWITCH_OFF_DELAY=142, LOAD_DATA=176, "
                   "LOAD_SENSORS_ACTUATORS=177");
        // The values 3 and 4 have no key, so a position in this list cannot stand in for the
        // value.
        QTest::newRow("StandardModuleModel::Actions")
            << QByteArray("StandardModuleModel") << QByteArray("Actions")
            << QStringLiteral(
                   "TRIGGER_ACTUATOR=1, TRIGGER_SENSOR=2, TEACH_DRIVE_LINE=5, DELETE_CONTROL_UNIT=6, RESET_RELAIS=7");
        // The values run 0, 1, 2, then 6, then 9 to 11; the gaps are part of what is pinned.
        QTest::newRow("StandardModuleModel::Surveillance")
            << QByteArray("StandardModuleModel") << QByteArray("Surveillance")
            << QStringLiteral("OFF=0, SHOW_FAILURE=1, SHOW_FAILURE_AND_TRIGGER_SHEV=2, "
                              "SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS=6, "
                              "NO_CHANGES=9, CLOSE_WINDOWS=10, OPEN_WINDOWS=11");
        QTest::newRow("StandardModuleModel::RelayOptions")
            << QByteArray("StandardModuleModel") << QByteArray("RelayOptions")
            << QStringLiteral("NONE=0, COLLECTED=1, LAST_WINS=2, TIMED=3, PERMANENT=4");
        // Counting starts at 1, so a value of 0 matches no key of this enum.
        QTest::newRow("StandardModuleModel::VentMode")
            << QByteArray("StandardModuleModel") << QByteArray("VentMode")
            << QStringLiteral("SELF_SUSTAIN=1, SELF_SUSTAIN_WITH_STOP=2, DEADMAN=3, IMPULSE_GENERATOR=4");
        QTest::newRow("StandardModuleModel::Reset")
            << QByteArray("StandardModuleModel") << QByteArray("Reset")
            << QStringLiteral("BGU_CLOSE_RESET=0, FRONT_BTN_DOES_RESET=1, BGU_CLOSE_RESET_AND_FRONT_BTN_DOES_RESET=2, "
                              "SHEV_RESET_IMMEDIATELY=3, SHEV_10_SEC_OVERRIDE=4");
        QTest::newRow("StandardModuleModel::OperationMode")
            << QByteArray("StandardModuleModel") << QByteArray("OperationMode")
            << QStringLiteral("STANDARD=0, MAGNETIC_CLAMP=1, GAS_PRESSURE=2, KNX_MODE=99");
        // The value is the position in the list and not the number in the name: TWO is 0 and
        // SEVENTEEN is 5.
        QTest::newRow("StandardModuleModel::BatteryType")
            << QByteArray("StandardModuleModel") << QByteArray("BatteryType")
            << QStringLiteral("TWO=0, SIX=1, SEVEN=2, TEN=3, TWELVE=4, SEVENTEEN=5, TWENTYFOUR=6, THIRTYEIGHT=7");
        QTest::newRow("StandardModuleModel::Blackout")
            << QByteArray("StandardModuleModel") << QByteArray("Blackout")
            << QStringLiteral("POWER_SAVING_MODE=0, CLOSE_ALL_WINDOWS=1, OPEN_ALL_WINDOWS=2, ALLOW_VENTILATION=3, "
                              "CLOSE_VENTILATION=4, OPEN_VENTILATION=5");
        QTest::newRow("StandardModuleModel::MaintenanceLED")
            << QByteArray("StandardModuleModel") << QByteArray("MaintenanceLED")
            << QStringLiteral("STANDARD_LED=0, ALTERNATIVE=1");
        QTest::newRow("StandardModuleModel::Logfilter") << QByteArray("StandardModuleModel") << QByteArray("Logfilter")
                                                        << QStringLiteral("FINE=1, INFO=2, ALARM=3, FAULT=4");
        QTest::newRow("StandardModuleModel::BlockingMode")
            << QByteArray("StandardModuleModel") << QByteArray("BlockingMode")
            << QStringLiteral("MODULE_BLOCKING=0, GROUP_BLOCKING=1");
        // The comparison is case sensitive, so the mixed case of Fail matters beside its two upper
        // case neighbours.
        QTest::newRow("StandardModuleModel::LedType") << QByteArray("StandardModuleModel") << QByteArray("LedType")
                                                      << QStringLiteral("Fail=0, OPERATION=1, ALERT=2");
        // Value 25 has two keys: KNX_DATA_POINT_ACTUATOR, declared between 48 and 49, and
        // BUS_BGU_FAILURE at the very end. Moving the latter ahead of the former would change the
        // text that 25 turns into. No key has the values 50 to 59, 61 or 70. The six numbered
        // relays run from RELAY_ONE=85 to RELAY_SIX=90, while the plain RELAY is 26.
        QTest::newRow("SensorActuator::Type")
            << QByteArray("SensorActuator") << QByteArray("Type")
            << QStringLiteral(
                   "BREAKING_GLASS_UNIT_OPEN=0, BREAKING_GLASS_UNIT_RESET=1, BREAKING_GLASS_UNIT_OPEN_FAILURE=2, "
                   "BREAKING_GLASS_UNIT_RESET_RELEASE=3, BREAKING_GLASS_UNIT_RESET_FAILURE=4, "
                   "BREAKING_GLASS_UNIT_RESET_10_SECONDS_DELAY=5, SMOKE_DETECTOR_FAULT_ONE=6, "
                   "SMOKE_DETECTOR_FAULT_TWO=7, SMOKE_DETECTOR_ONE=8, SMOKE_DETECTOR_TWO=9, "
                   "VENT_SWITCH_FRONT_PANEL_OPEN=10, VENT_SWITCH_FRONT_PANEL_CLOSE=11, "
                   "VENT_SWITCH_FRONT_PANEL_STOP=12, "
                   "VENT_SWITCH_EXTERNAL_BUTTON_OPEN=13, VENT_SWITCH_EXTERNAL_BUTTON_CLOSE=14, "
                   "VENT_SWITCH_EXTERNAL_BUTTON_STOP=15, CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN=16, "
                   "CSM_VENT_SWITCH_EXTERNAL_BUTTON_CLOSE=17, CSM_VENT_SWITCH_EXTERNAL_BUTTON_STOP=18, RAIN=19, "
                   "WIND1=20, WIND2=21, WIND3=22, DRIVE_LINE_FAILURE=23, DRIVE_LINE=24, RELAY=26, KANTRIX_ELEMENT=27, "
                   "KANTRIX_SWITCH_ONE_OPEN=28, KANTRIX_SWITCH_TWO_OPEN=29, KANTRIX_SWITCH_THREE_OPEN=30, "
                   "KANTRIX_SWITCH_FOUR_OPEN=31, KANTRIX_SWITCH_ONE_CLOSE=32, KANTRIX_SWITCH_TWO_CLOSE=33, "
                   "KANTRIX_SWITCH_THREE_CLOSE=34, KANTRIX_SWITCH_FOUR_CLOSE=35, POWER_SUPPLY=36, BATTERY_PACK=37, "
                   "SYSTEM_VOLTAGE=38, TEMPERATURE=39, CONTROL_MODULE=40, CONTROL_MODULE_LINE_BREAK=41, "
                   "CONTROL_MODULE_SHORT_CIRCUIT=42, DRIVE_MODULE=43, WEATHER_MODULE=44, NONE=45, "
                   "CONTROL_MODULE_RESET_SWITCH=46, BUS_DATA_POINT=47, KNX_DATA_POINT_SENSOR=48, "
                   "KNX_DATA_POINT_ACTUATOR=25, CAN_DATA_POINT=49, ANALOG_INPUT_ONE=60, ANALOG_INPUT_TWO=62, "
                   "STROKE_INPUT_ONE=63, STROKE_INPUT_TWO=64, STROKE_INPUT_THREE=65, STROKE_INPUT_FOUR=66, "
                   "STROKE_INPUT_FIVE=67, STROKE_INPUT_SIX=68, MAINTENANCE=69, NOTIFICATION_CONTACT_ONE=71, "
                   "NOTIFICATION_CONTACT_TWO=72, BATTERY_FAILURE=73, POWER_SUPPLY_FAILURE=74, KNX_GROUP_ONE=75, "
                   "KNX_GROUP_TWO=76, KNX_GROUP_THREE=77, KNX_GROUP_FOUR=78, KNX_GROUP_FIVE=79, KNX_GROUP_SIX=80, "
                   "BLOCK_SENSOR_ONE=81, BLOCK_SENSOR_TWO=82, CAN_FAILURE=83, DRIVE_LINE_FAILURE_RELEASE=84, "
                   "RELAY_ONE=85, RELAY_TWO=86, RELAY_THREE=87, RELAY_FOUR=88, RELAY_FIVE=89, RELAY_SIX=90, "
                   "BUS_BGU_FAILURE=25");
        QTest::newRow("SensorActuator::State")
            << QByteArray("SensorActuator") << QByteArray("State") << QStringLiteral("dual=0, multiple=1, none=2");
        // There is no kind 4: NOTIFICATION is 5, directly after WEATHER=3. Nor is there a 0, since
        // SHEV starts at 1.
        QTest::newRow("EventGroupModel::Type")
            << QByteArray("EventGroupModel") << QByteArray("Type")
            << QStringLiteral("SHEV=1, VENT=2, WEATHER=3, NOTIFICATION=5, NONE=6, KNX=7");
    }

    void keysInDeclarationOrder()
    {
        QFETCH(QByteArray, owner);
        QFETCH(QByteArray, enumName);
        QFETCH(QString, keys);

        const QMetaObject* metaObject = metaObjectNamed(owner);
        // The lookup gives -1 when the enum is not known to the meta-object, for example when its
        // Q_ENUM is gone. Checking this first reports the enum's name instead of a puzzling key
        // count of 0.
        const int index = metaObject->indexOfEnumerator(enumName.constData());
        QVERIFY2(index >= 0, enumName.constData());
        const QMetaEnum metaEnum = metaObject->enumerator(index);

        const QStringList expected = keys.split(QStringLiteral(", "));
        // Compared before the loop, since QCOMPARE leaves the function on a mismatch: a key added
        // to the enum is noticed, and the loop index stays valid for both lists. keyCount() counts
        // keys and not distinct values, so the two keys with value 177 count as two.
        QCOMPARE(metaEnum.keyCount(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // For example "MM=66" becomes "MM" and "66"; key(i) and value(i) of the same position
            // must then give the same name and number.
            const QStringList pair = expected.at(i).split(QLatin1Char('='));
            QCOMPARE(QString::fromLatin1(metaEnum.key(i)), pair.at(0));
            QCOMPARE(metaEnum.value(i), pair.at(1).toInt());
        }
    }

    // Rows for the way from a number to its key. An empty expected text means that no key has that
    // value.
    void keyTextOfValue_data()
    {
        QTest::addColumn<QByteArray>("owner");
        QTest::addColumn<QByteArray>("enumName");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");

        // The last column is a QString, and Qt Test turns a streamed plain literal into one, so
        // these texts need no wrapping.
        QTest::newRow("module type 10") << QByteArray("StandardModuleModel") << QByteArray("ModuleType") << 10 << "KXM";
        QTest::newRow("module type 22") << QByteArray("StandardModuleModel") << QByteArray("ModuleType") << 22 << "CM";
        QTest::newRow("module type 9") << QByteArray("StandardModuleModel") << QByteArray("ModuleType") << 9 << "";
        // LOAD_SENSORS_ACTUATORS has the value 177 too, but is declared later and is never the
        // answer.
        QTest::newRow("item 177 shared") << QByteArray("StandardModuleModel") << QByteArray("ConfigItems") << 177
                                         << "IDM_CALIBRATION";
        // These are the holes in the ConfigItems numbering below 33. Giving one of them to a new
        // item breaks its row, so reusing a number does not go unnoticed.
        for (int value : { 14, 15, 17, 18, 29, 30, 31, 32 }) {
            QTest::addRow("item %d", value)
                << QByteArray("StandardModuleModel") << QByteArray("ConfigItems") << value << "";
        }
        QTest::newRow("type 25 shared") << QByteArray("SensorActuator") << QByteArray("Type") << 25
                                        << "KNX_DATA_POINT_ACTUATOR";
        // The values 50 and 59 are the two ends of one gap, 61 and 70 are single holes, and 91 is
        // one past RELAY_SIX, the highest value.
        for (int value : { 50, 59, 61, 70, 91 }) {
            QTest::addRow("type %d", value) << QByteArray("SensorActuator") << QByteArray("Type") << value << "";
        }
        QTest::newRow("group kind 4") << QByteArray("EventGroupModel") << QByteArray("Type") << 4 << "";
    }

    void keyTextOfValue()
    {
        QFETCH(QByteArray, owner);
        QFETCH(QByteArray, enumName);
        QFETCH(int, value);
        QFETCH(QString, key);

        const QMetaObject* metaObject = metaObjectNamed(owner);
        // Each enum named in these rows also has a row in keysInDeclarationOrder, where its index
        // is checked.
        const QMetaEnum metaEnum = metaObject->enumerator(metaObject->indexOfEnumerator(enumName.constData()));
        // valueToKey() returns a null pointer for a value without a key. fromLatin1() makes a null
        // QString of it, which compares equal to the empty text of the row.
        QCOMPARE(QString::fromLatin1(metaEnum.valueToKey(value)), key);
    }

    void helpersGiveKeyTexts()
    {
        QCOMPARE(StandardModuleModel::moduleTypeKey(StandardModuleModel::KXM), QStringLiteral("KXM"));
        // 9 lies in a gap of ModuleType and 0 lies before the first event group type, so both
        // helpers must answer with an empty string.
        QCOMPARE(StandardModuleModel::moduleTypeKey(9), QString());
        QCOMPARE(EventGroupModel::typeKey(EventGroupModel::NOTIFICATION), QStringLiteral("NOTIFICATION"));
        QCOMPARE(EventGroupModel::typeKey(0), QString());
    }

    void typeNamesForQueuedCalls()
    {
        // A queued call stores copies of its arguments and finds their types by name, as written
        // in the signal or slot signature. Two spellings of one type are therefore two names,
        // which is why SensorActuatorType and SensorActuator::Type both stand in this list.
        for (const char* name : { "EventGroupType", "ModuleModelType", "ConfigItems", "SensorActuatorType",
                 "SensorActuator::Type", "SharedSensorActuator", "QVector<SharedSensorActuator>" }) {
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
        }
        // It is not enough that a name is known: it must lead to the same id as the C++ type, or
        // arguments sent under the name would count as another type.
        QCOMPARE(QMetaType::type("ModuleModelType"), qMetaTypeId<StandardModuleModel::ModuleType>());
        QCOMPARE(QMetaType::type("SharedSensorActuator"), qMetaTypeId<SharedSensorActuator>());
    }

    // The views write ModuleModelType.R1_TIMER_DURATION, SensorActuatorType.VENT_SWITCH_EXTERNAL_BUTTON_OPEN and
    // EventGroupType.KNX; an unresolved enum would silently read as undefined.
    void qmlSeesTheEnums()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // One QML name, ModuleModelType, reaches the keys of several enums of the class: LAST_WINS
        // belongs to RelayOptions, R1_TIMER_DURATION to ConfigItems and KXM to ModuleType. Their
        // keys therefore share one set of names in QML. The properties are of type var, so a name
        // that does not resolve would leave undefined in them and fail the comparisons below.
        component.setData("import QtQml 2.12\n"
                          "import StandardModuleModel 1.0\n"
                          "import ITvSensorActuator 1.0\n"
                          "import EventGroupModel 1.0\n"
                          "QtObject {\n"
                          "    property var lastWins: ModuleModelType.LAST_WINS\n"
                          "    property var rainTevarin: ModuleModelType.WM_RAIN_TEVARIN_SENSOR\n"
                          "    property var timer: ModuleModelType.R1_TIMER_DURATION\n"
                          "    property var kxm: ModuleModelType.KXM\n"
                          "    property var ventOpen: SensorActuatorType.VENT_SWITCH_EXTERNAL_BUTTON_OPEN\n"
                          "    property var busBgu: SensorActuatorType.BUS_BGU_FAILURE\n"
                          "    property var knx: EventGroupType.KNX\n"
                          "}\n",
            QUrl(QStringLiteral("qrc:/probe/EnumProbe.qml")));
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("lastWins"), QVariant(2));
        QCOMPARE(probe->property("rainTevarin"), QVariant(134));
        QCOMPARE(probe->property("timer"), QVariant(107));
        QCOMPARE(probe->property("kxm"), QVariant(10));
        QCOMPARE(probe->property("ventOpen"), QVariant(13));
        // From name to number both keys of a shared value work: BUS_BGU_FAILURE gives 25, although
        // 25 turns back into KNX_DATA_POINT_ACTUATOR.
        QCOMPARE(probe->property("busBgu"), QVariant(25));
        QCOMPARE(probe->property("knx"), QVariant(7));

        // The second component shows that the type serves only for its enums. Trying to
        // instantiate it already fails when the text is compiled, so isError() is true without a
        // call to create(), and the error text must contain the reason checked below.
        QQmlComponent creation(&engine);
        creation.setData("import ITvSensorActuator 1.0\nSensorActuatorType {}\n",
            QUrl(QStringLiteral("qrc:/probe/CreateProbe.qml")));
        QVERIFY(creation.isError());
        QVERIFY2(
            creation.errorString().contains(QStringLiteral("Error: only enums")), qPrintable(creation.errorString()));
    }
};

// The moc output is included below the class because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestModuleEnums)
#include "tst_ModuleEnums.moc"
