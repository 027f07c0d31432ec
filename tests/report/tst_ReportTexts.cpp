/*
 * Asks PrintManager for single printed texts and compares them with texts from an English
 * dictionary. initTestCase installs the language and builds that dictionary first, because the
 * data functions already use it for their expected columns. Most tests then create a PrintManager
 * without a file name and call one text method directly. Where a text contains a module name, an
 * Installation is filled with that module beforehand. The data point test also creates a report,
 * since names are found there through the report's units.
 */
#include "ReportTestSupport.h"
#include "base/ReportTextDictionary.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/KnxSensor.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/TvActuator.h"
#include "model/modules/TvSensor.h"
#include "model/modules/VentSwitchSensor.h"

using namespace ReportTestSupport;
using M = StandardModuleModel;
using S = SensorActuator::Type;

// The texts the module pages and the group pages print: per-type tables, configuration values, live-data labels
// and values, member lines and rule masks. Expected texts are dictionary texts of the keys the rules name.
class TestReportTexts : public QObject
{
    Q_OBJECT

    QScopedPointer<Language> english;
    // Filled in initTestCase once the language is active. t and joined dereference it without a
    // check, so they may run from that point on, which includes the data functions.
    QScopedPointer<ReportTextDictionary> dictionary;
    // One model serves all the managers in this class. They receive its address, and as locals of
    // the test functions they are gone before it is.
    MetaDataModel meta { nullptr };

    // A key the dictionary doesn't know comes back as an empty string, so a mistyped key in an
    // expected text doesn't fail here but weakens the comparison that uses it.
    QString t(const char* key) const { return dictionary->text(QString::fromLatin1(key)); }

    // "key1|key2" -> the dictionary texts joined by the separator.
    QString joined(const QString& keys, const QString& separator) const
    {
        // Each part is looked up on its own and the order is kept: Mo|Fr with a dash as separator
        // gives the two day names around that dash.
        QStringList texts;
        for (const QString& key : keys.split('|')) {
            texts << dictionary->text(key);
        }
        return texts.join(separator);
    }

private slots:
    void initTestCase()
    {
        // The language comes before the dictionary, because a dictionary keeps the texts of the
        // language it was built in.
        english.reset(new Language("en"));
        dictionary.reset(new ReportTextDictionary);
        // Stops the run early if the dictionary is empty or in another language. When initTestCase
        // fails, Qt Test runs none of the test functions, so the rows below don't fail one by one
        // for the same cause.
        QCOMPARE(t("yes"), QStringLiteral("Yes"));
    }

    void specificValues_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        // A bool is printed as a check box before the item is considered: the same
        // DM_OPERATION_MODE prints an option text for the number 2 and nothing for 99.
        QTest::newRow("bool true, any item") << int(M::DM_OPERATION_MODE) << QVariant(true) << "[x]";
        QTest::newRow("bool false") << int(M::R1_TIMER_DURATION) << QVariant(false) << "[ ]";
        QTest::newRow("charger 1") << int(M::PM_CHARGER_CONSTANTSTROM_1) << QVariant(150) << "1.5 Ah";
        // The two charger items scale differently. Charger 2 fits a division by 70, so 140 gives 2
        // and 100 gives 1.42857, cut to six significant digits; charger 1 turns 150 into 1.5, a
        // division by 100.
        QTest::newRow("charger 2") << int(M::PM_CHARGER_CONSTANTSTROM_2) << QVariant(140) << "2 Ah";
        QTest::newRow("charger 2 fraction") << int(M::PM_CHARGER_CONSTANTSTROM_2) << QVariant(100) << "1.42857 Ah";
        QTest::newRow("pme count") << int(M::PM_PME_COUNT) << QVariant(3) << "3";
        QTest::newRow("maintenance date") << int(M::CM_MAINTENANCE_DATE_TIME) << QVariant("01.02.2027") << "01.02.2027";
        QTest::newRow("seconds") << int(M::DM_SHEV_RUNTIME) << QVariant(90) << "90 s";
        QTest::newRow("relay 6 timer") << int(M::R6_TIMER_DURATION) << QVariant(5) << "5 s";
        QTest::newRow("weather delay") << int(M::WM_SWITCH_OFF_DELAY) << QVariant(12) << "12 s";
        QTest::newRow("volts") << int(M::IDM_HYSTERESE) << QVariant(2) << "2 V";
        QTest::newRow("wind speed") << int(M::WM_MIDDLE_THRESHOLD) << QVariant(8) << "8 m/s";
        // For a list the first element is the printed capacity and the rest is ignored: 7.2 and 2
        // give 7.2 Ah. An empty list still prints the unit with its leading space.
        QTest::newRow("battery type") << int(M::PM_BATTERY_TYPE) << QVariant(QVariantList({ 7.2, 2 })) << "7.2 Ah";
        QTest::newRow("battery type empty") << int(M::PM_BATTERY_TYPE) << QVariant(QVariantList()) << " Ah";
        // A module still on its default pack holds the pack's name as a text.
        QTest::newRow("battery type default text") << int(M::PM_BATTERY_TYPE) << QVariant("2") << "2 Ah";
        QTest::newRow("battery type text 24") << int(M::PM_BATTERY_TYPE) << QVariant("24") << "24 Ah";
        // Here the first list element is a text and not a number. It prints the same way, so 17
        // comes out as 17 Ah and the three numbers after it leave no trace.
        QTest::newRow("battery type list after a choice")
            << int(M::PM_BATTERY_TYPE) << QVariant(QVariantList({ "17", 1700, 1190, 960 })) << "17 Ah";
        QTest::newRow("stroke 40") << int(M::IDM_STROKE_TWO) << QVariant(40) << "40%";
        // Zero is a real stroke and prints 0%, while a negative value in the next row prints
        // nothing. A test for zero as unset would break this row.
        QTest::newRow("stroke 0") << int(M::IDM_STROKE_SIX) << QVariant(0) << "0%";
        QTest::newRow("stroke negative") << int(M::IDM_STROKE_TWO) << QVariant(-1) << "";
        QTest::newRow("operation KNX mode") << int(M::DM_OPERATION_MODE) << QVariant(99) << "";
        QTest::newRow("signal behaviour 1") << int(M::R1_SIGNAL_BEHAVIOUR) << QVariant(1) << "";
        QTest::newRow("hardware revision") << int(M::HARDWARE_REVISION) << QVariant("B2") << "B2";
        // The item one past WM_RAIN_SENSOR belongs to no special case, so its value is printed
        // unchanged, without unit or option text.
        QTest::newRow("above 131") << int(M::WM_RAIN_SENSOR + 1) << QVariant(17) << "17";
        // Bit 0 is N and bit 7 is NW, and the higher bit is printed first. 0x81 has both set and
        // gives NW, N.
        QTest::newRow("wind 0x81") << int(M::DM_ALLOWED_WIND_DIRECTION) << QVariant(0x81) << "NW, N";
        QTest::newRow("wind 0") << int(M::DM_ALLOWED_WIND_DIRECTION) << QVariant(0) << "";
        // 0x104 sets bits 8 and 2. Only the low byte counts as directions, so bit 8 is dropped and
        // bit 2 leaves E.
        QTest::newRow("wind low byte only") << int(M::DM_ALLOWED_WIND_DIRECTION) << QVariant(0x104) << "E";
    }

    void specificValues()
    {
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        // No file name and no report are needed, as the text depends on the value and the item
        // alone.
        PrintManager manager(QString(), &meta, true);
        QCOMPARE(manager.specificValueText(value, item), expected);
    }

    // Option values print the dictionary text of their key; a value that selects no key prints nothing.
    void optionValues_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");
        QTest::newRow("vent mode") << int(M::VENT_MODE_CLOSE_BUTTON) << 3 << "DEADMAN";
        // An empty key column means that nothing may be printed. Zero selects no vent mode here,
        // but it does select POWER_SAVING_MODE for the power failure item below, so zero can't be
        // treated as unset for all items.
        QTest::newRow("vent mode 0") << int(M::VENT_MODE_OPEN_BUTTON) << 0 << "";
        QTest::newRow("surveillance") << int(M::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE) << 6
                                      << "SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS";
        QTest::newRow("battery failure") << int(M::PM_BATTERY_FAILURE_BEHAVIOUR) << 11 << "OPEN_WINDOWS";
        QTest::newRow("surveillance 3") << int(M::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE) << 3 << "";
        QTest::newRow("power failure") << int(M::PM_POWER_FAILURE_BEHAVIOUR) << 0 << "POWER_SAVING_MODE";
        QTest::newRow("alarm reset") << int(M::CM_SD_LINE_RESET) << 4 << "SHEV_10_SEC_OVERRIDE";
        QTest::newRow("maintenance led") << int(M::CM_MAINTENANCE_CM_FLASHING_LED) << 1 << "op";
        QTest::newRow("gas pressure") << int(M::DM_OPERATION_MODE) << 2 << "GAS_PRESSURE";
        QTest::newRow("blocking") << int(M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE) << 1 << "GROUP_BLOCKING";
        QTest::newRow("timed") << int(M::R1_SIGNAL_BEHAVIOUR) << 3 << "TIMED";
        QTest::newRow("permanent relay 6") << int(M::R6_SIGNAL_BEHAVIOUR) << 4 << "PERMANENT";
        QTest::newRow("last wins") << int(M::R4_SWITCHING_BEHAVIOUR) << 2 << "LAST_WINS";
        QTest::newRow("wind sensor") << int(M::WM_WIND_SENSOR) << 130 << "WM_WIND_SENSOR_CLOSING_CONTACT";
        // Wind and rain sensors have their own value sets. 132 selects a text for the rain sensor,
        // whereas 128 in the next row selects none and prints nothing.
        QTest::newRow("rain sensor") << int(M::WM_RAIN_SENSOR) << 132 << "WM_RAIN_DEACTIVATED";
        QTest::newRow("rain sensor wrong") << int(M::WM_RAIN_SENSOR) << 128 << "";
    }

    void optionValues()
    {
        QFETCH(int, item);
        QFETCH(int, value);
        QFETCH(QString, key);
        PrintManager manager(QString(), &meta, true);
        const QString expected = key.isEmpty() ? QString() : dictionary->text(key);
        // Guards the table itself. A key unknown to the dictionary would give an empty expected
        // text, and the row would then pass when the manager prints nothing at all.
        QVERIFY(key.isEmpty() || !expected.isEmpty());
        QCOMPARE(manager.specificValueText(value, item), expected);
    }

    void liveDataLabels_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("labelKey");
        // The label depends on key, section and module type together. The key voltage, for
        // instance, becomes ControlVoltage among the inputs of a CM and VoltageBattery in the
        // battery section of a PM.
        QTest::newRow("voltage inputs") << "voltage"
                                        << "inputs" << int(M::CM) << "ControlVoltage";
        QTest::newRow("voltage battery") << "voltage"
                                         << "battery" << int(M::PM) << "VoltageBattery";
        QTest::newRow("current driveline") << "current"
                                           << "driveline" << int(M::IDM) << "CurrentDriveLineVoltage";
        QTest::newRow("current battery") << "current"
                                         << "battery" << int(M::PM) << "PowerBattery";
        QTest::newRow("status psupply") << "status"
                                        << "psupply" << int(M::PM) << "StatusPowerSupply";
        QTest::newRow("status battery") << "status"
                                        << "battery" << int(M::PM) << "StatusBattery";
        QTest::newRow("state relais") << "state"
                                      << "relais" << int(M::WM) << "StateNotificationContact";
        QTest::newRow("state driveline") << "state"
                                         << "driveline" << int(M::DM) << "StateDriveLine";
        // The same key in the same section differs by module type: a PM prints the power supply
        // label, a DM the plain text of op.
        QTest::newRow("op power module") << "op"
                                         << "leds" << int(M::PM) << "PowerSupplyLED";
        QTest::newRow("op drive module") << "op"
                                         << "leds" << int(M::DM) << "op";
        QTest::newRow("alarm control unit") << "alarm"
                                            << "meta" << int(M::MM) << "alarmState";
        QTest::newRow("alarm led") << "alarm"
                                   << "leds" << int(M::CM) << "alarm";
        QTest::newRow("rain led") << "rain"
                                  << "leds" << int(M::WM) << "rainLed";
        QTest::newRow("rain sensor") << "rain"
                                     << "sensors" << int(M::WM) << "rain";
        QTest::newRow("open led") << "open"
                                  << "leds" << int(M::DM) << "openLed";
        QTest::newRow("open extled") << "open"
                                     << "extleds" << int(M::DM) << "open";
        // Keys are compared with their case. Voltage with a capital misses the battery rule for
        // voltage and falls back to the dictionary text of the key itself.
        QTest::newRow("case matters") << "Voltage"
                                      << "battery" << int(M::PM) << "Voltage";
    }

    void liveDataLabels()
    {
        QFETCH(QString, key);
        QFETCH(QString, section);
        QFETCH(int, type);
        QFETCH(QString, labelKey);
        PrintManager manager(QString(), &meta, true);
        // The control unit gets the number 66, as in the installations further down, and other
        // module types get 3.
        const Module module = make(static_cast<M::ModuleType>(type), type == M::MM ? 66 : 3, 1);
        QCOMPARE(manager.liveDataLabel(key, section, module), dictionary->text(labelKey) + ": ");
    }

    void liveDataValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // For the unit's alarm and fault, 0 means no and other non-empty values mean yes, even one
        // like x. The expected texts come from t, which works here because initTestCase runs
        // before the data functions.
        QTest::newRow("unit alarm 0") << int(M::MM) << "alarm"
                                      << "0" << t("no");
        QTest::newRow("unit alarm 1") << int(M::MM) << "alarm"
                                      << "1" << t("yes");
        QTest::newRow("unit fault other") << int(M::MM) << "fault"
                                          << "x" << t("yes");
        // A unit that sent no live data has no state to print.
        QTest::newRow("unit alarm empty") << int(M::MM) << "alarm"
                                          << ""
                                          << "";
        QTest::newRow("unit fault empty") << int(M::MM) << "fault"
                                          << ""
                                          << "";
        QTest::newRow("module alarm known") << int(M::DM) << "alarm"
                                            << "yes" << t("yes");
        // For a module's alarm an unknown value is dropped, while the last row shows that an
        // unknown value under another key is printed as it came, such as 24.0V.
        QTest::newRow("module alarm unknown") << int(M::DM) << "alarm"
                                              << "blinking2"
                                              << "";
        QTest::newRow("other key known") << int(M::DM) << "op"
                                         << "no" << t("no");
        QTest::newRow("other key unknown") << int(M::DM) << "op"
                                           << "24.0V"
                                           << "24.0V";
    }

    void liveDataValues()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        PrintManager manager(QString(), &meta, true);
        QCOMPARE(manager.liveDataValueText(value, key, make(static_cast<M::ModuleType>(type), 3, 1)), expected);
    }

    // The per-type tables: sections and items in printed order for a few types, and the types without entries.
    void moduleTables()
    {
        PrintManager manager(QString(), &meta, true);
        const auto& sections = manager.getLiveDataSections();
        // The whole list is compared, so the order of the sections on the page is fixed along with
        // their names.
        QCOMPARE(sections.value(M::PM), QStringList({ "leds", "psupply", "battery", "sensors" }));
        QCOMPARE(sections.value(M::SM), sections.value(M::CM));
        QCOMPARE(sections.value(M::ACVM), QStringList({ "leds", "extleds", "inputs", "driveline", "cycles" }));
        QCOMPARE(manager.getLiveDataKeys().value(M::IDM).value("s12"), QStringList({ "devices", "state", "pos" }));
        // These counts, like the item counts below, pin the size of a table. A new entry needs its
        // number raised here.
        QCOMPARE(manager.getLiveDataKeys().value(M::RM6).value("relais").size(), 12);
        QCOMPARE(manager.getLiveDataKeys().value(M::WM).value("sensors"),
            QStringList({ "rain", "currwinddir", "ctrlwinddir", "windspeed" }));
        QVERIFY(!sections.contains(M::KXM));
        QVERIFY(!sections.contains(M::CCC));
        const auto& items = manager.getSpecificValueItems();
        QCOMPARE(items.value(M::DM).size(), 21);
        QCOMPARE(items.value(M::IDM).size(), 25);
        QCOMPARE(items.value(M::CM).size(), 19);
        // The first and last item pin the printed order at both ends, which the sizes above can't
        // show.
        QCOMPARE(items.value(M::PM).first(), M::PM_BATTERY_TYPE);
        QCOMPARE(items.value(M::WM).last(), M::R1_TIMER_DURATION);
        // These types have no value items at all. That is separate from the live data: SM and ACVM
        // are in this list and still have sections above.
        for (int type : { M::SM, M::DMX, M::ACVM, M::ACDM, M::MM, M::KXM, M::CCC }) {
            QVERIFY(!items.contains(type));
        }
    }

    void sensorTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        // The prefix is the module's name followed directly by its number and a space: Hall A and
        // 3 give Hall A3.
        const QString p = QStringLiteral("Hall A3 ");
        QTest::newRow("bgu open") << int(S::BREAKING_GLASS_UNIT_OPEN) << p + t("bgu");
        QTest::newRow("reset switch") << int(S::CONTROL_MODULE_RESET_SWITCH) << p + t("bgu");
        QTest::newRow("bgu open failure") << int(S::BREAKING_GLASS_UNIT_OPEN_FAILURE) << p + t("bguOpenFailure");
        QTest::newRow("bgu reset failure") << int(S::BREAKING_GLASS_UNIT_RESET_FAILURE) << p + t("bguResetFailure");
        QTest::newRow("sd2 fault") << int(S::SMOKE_DETECTOR_FAULT_TWO) << p + t("sd2Fault");
        QTest::newRow("sd1") << int(S::SMOKE_DETECTOR_ONE) << p + t("sd1");
        // A vent switch adds no word of its own, so the module name stands alone and the trailing
        // space of the prefix is left off.
        QTest::newRow("vent switch") << int(S::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN) << QStringLiteral("Hall A3");
        QTest::newRow("rain") << int(S::RAIN) << p + t("rainSensor");
        QTest::newRow("wind high") << int(S::WIND3) << p + t("windSensor") + " " + t("highThreshold");
        QTest::newRow("drive line failure") << int(S::DRIVE_LINE_FAILURE) << p + t("failure");
        QTest::newRow("bus bgu failure") << int(S::BUS_BGU_FAILURE) << p + t("busBguFailure");
        QTest::newRow("stroke 4") << int(S::STROKE_INPUT_FOUR) << p + t("stroke") + " 4";
        QTest::newRow("analog 2") << int(S::ANALOG_INPUT_TWO) << p + t("analogInput") + " 2";
        QTest::newRow("maintenance") << int(S::MAINTENANCE) << p + t("maintenance");
        QTest::newRow("contact 2") << int(S::NOTIFICATION_CONTACT_TWO) << p + t("contact") + " 2 " + t("failure");
        // A battery failure is printed without the module prefix, unlike the rows around it.
        QTest::newRow("battery failure") << int(S::BATTERY_FAILURE) << t("batteryFailure");
        QTest::newRow("knx input 3") << int(S::KNX_GROUP_THREE) << p + t("knxgroup") + " 3";
        QTest::newRow("block 2") << int(S::BLOCK_SENSOR_TWO) << p + t("blockSensor") + " 2";
        QTest::newRow("can failure") << int(S::CAN_FAILURE) << p + t("canFailure");
        // No report has been created in this test, so the data point can't be looked up by name
        // and the general word of its kind stands in. The KNX row below works the same way.
        QTest::newRow("bus data point unknown") << int(S::BUS_DATA_POINT) << p + t("busbgu");
        QTest::newRow("knx data point unknown") << int(S::KNX_DATA_POINT_SENSOR) << p + t("busknx");
        // A type without a text rule prints its key, with neither the module prefix nor a
        // dictionary text.
        QTest::newRow("temperature: its key") << int(S::TEMPERATURE) << "TEMPERATURE";
    }

    void sensorTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, expected);
        // The installation has to hold module 3 of unit 1 under the name Hall A, because the
        // prefix expected in nearly all rows is made from it.
        Installation installation;
        installation.keepIds(
            1, { StandardModuleModel::createModule(M::MM, QString(), 66, 1, 1), make(M::CM, 3, 1, "Hall A") });
        PrintManager manager(QString(), &meta, true);
        // The module's own sensor of the type where it has one, else one made for the module.
        SharedSensorActuator sensor;
        for (const auto& own : installation.modules.getModule(1, 3)->getSensorsActuators()) {
            // The check for an empty pointer keeps the first match, so later sensors of the same
            // type don't replace it.
            if (own->type() == type && !sensor) {
                sensor = own;
            }
        }
        // These two kinds are built here by their own classes and replace a sensor found above.
        // Both carry unit 1 and module 3, so the printed prefix stays Hall A3 although the KNX
        // sensor names another module type.
        if (type == S::CSM_VENT_SWITCH_EXTERNAL_BUTTON_OPEN) {
            sensor = SharedSensorActuator(
                new VentSwitchSensor(1, 3, M::CM, VentSwitchSensor::OPEN, VentSwitchSensor::EXTERNAL));
        } else if (type == S::KNX_GROUP_THREE) {
            sensor = SharedSensorActuator(
                new KnxSensor(1, 3, M::IMK, 3, EventGroupModel::KNX, KnxSensor::KNX_GROUP_THREE));
        }
        if (!sensor) {
            sensor = TvSensor::create(static_cast<S>(type), 1, 3, M::CM, EventGroupModel::SHEV, 77);
        }
        QCOMPARE(int(sensor->type()), type);
        QVERIFY(sensor);
        QCOMPARE(manager.sensorText(sensor), expected);
    }

    // One flag serves every break-glass and vent-switch kind: within a list only the first of them is named.
    void breakGlassUnitsAreNamedOncePerList()
    {
        Installation installation;
        installation.keepIds(1, { make(M::CM, 0, 1) });
        PrintManager manager(QString(), &meta, true);
        // Makes a sensor of the given kind on unit 1, module 0. The vent switch has its own class
        // with button and place; the other kinds go through TvSensor.
        auto sensor = [](S type) {
            if (type == S::VENT_SWITCH_FRONT_PANEL_STOP) {
                return SharedSensorActuator(
                    new VentSwitchSensor(1, 0, M::CM, VentSwitchSensor::STOP, VentSwitchSensor::FRONT_PANEL));
            }
            return TvSensor::create(type, 1, 0, M::CM, EventGroupModel::SHEV, 0);
        };
        // Clearing the flag starts a new list. The first break-glass kind is then named and sets
        // the flag, and the two after it print an empty text.
        manager.setBguListed(false);
        QCOMPARE(manager.sensorText(sensor(S::BREAKING_GLASS_UNIT_OPEN)), "CM0 " + t("bgu"));
        QCOMPARE(manager.sensorText(sensor(S::BREAKING_GLASS_UNIT_RESET)), QString());
        QCOMPARE(manager.sensorText(sensor(S::VENT_SWITCH_FRONT_PANEL_STOP)), QString());
        // A smoke detector is outside the flag: it is named although the flag is set, and the
        // check below shows that it leaves the flag set.
        QCOMPARE(manager.sensorText(sensor(S::SMOKE_DETECTOR_TWO)), "CM0 " + t("sd2"));
        QVERIFY(manager.isBguListed());
        manager.setBguListed(false);
        // With the flag cleared the vent switch is the first of its list and is named, by the
        // module alone. This module was given no name, so its type and number, CM0, stand in.
        QCOMPARE(manager.sensorText(sensor(S::VENT_SWITCH_FRONT_PANEL_STOP)), QStringLiteral("CM0"));
    }

    // Relay outputs are told by their kind and output number: names like "DRIVE_LINE" or "POWER" are not relay
    // names, however many letters they share with one.
    void actuatorTexts_data()
    {
        QTest::addColumn<SharedSensorActuator>("actuator");
        QTest::addColumn<QString>("expected");
        const QString p = QStringLiteral("Hall A3 ");
        using R = SimpleRelayActuator;
        // Builds a relay output on module 3 of unit 1. Output number and function are separate
        // arguments, and the expected text puts them in that order after the word for output.
        auto relay = [](int output, int kind, R::RelayActuatorFunction function) {
            return SharedSensorActuator(new R(1, 3, M::RM6, output, kind, function));
        };
        QTest::newRow("VE outp 2open") << relay(2, EventGroupModel::VENT, R::OPEN)
                                       << p + t("output") + " 2 " + t("open");
        QTest::newRow("VE outp 1stop") << relay(1, EventGroupModel::VENT, R::STOP)
                                       << p + t("output") + " 1 " + t("stop");
        // With the function NONE the text ends at the output number. The 12 in the NOTIFICATION
        // row makes sure that a two-digit output is printed whole.
        QTest::newRow("SH outp 2") << relay(2, EventGroupModel::SHEV, R::NONE) << p + t("output") + " 2";
        QTest::newRow("KN outp 6") << relay(6, EventGroupModel::KNX, R::NONE) << p + t("output") + " 6";
        QTest::newRow("NO outp 12") << relay(12, EventGroupModel::NOTIFICATION, R::NONE) << p + t("output") + " 12";
        QTest::newRow("drive line") << SharedSensorActuator(new DriveLineActuator(1, 3, M::DM, EventGroupModel::SHEV))
                                    << p + t("driveline");
        // Address 5 has no data point that could be looked up, so the prefix is followed by the
        // general KNX word.
        QTest::newRow("knx data point unknown") << TvActuator::create(S::KNX_DATA_POINT_ACTUATOR, 1, 3, M::IMK,
            EventGroupModel::VENT, 5) << p + t("busknx");
    }

    void actuatorTexts()
    {
        QFETCH(SharedSensorActuator, actuator);
        QFETCH(QString, expected);
        QVERIFY(actuator);
        Installation installation;
        // The module in the installation is an RM6, yet the drive line and KNX rows expect Hall A3
        // too. The prefix therefore has to be found by unit and module number, not by the type the
        // actuator carries.
        installation.keepIds(
            1, { StandardModuleModel::createModule(M::MM, QString(), 66, 1, 1), make(M::RM6, 3, 1, "Hall A") });
        PrintManager manager(QString(), &meta, true);
        QCOMPARE(manager.actuatorText(actuator), expected);
    }

    void dataPointNames()
    {
        // Without a unit of that CAN id in the report the kind's word stands in.
        PrintManager alone(QString(), &meta, true);
        // The last argument selects the kind: 1 and 2 give the KNX word when no name is found, 0
        // gives the word for bus break-glass units.
        QCOMPARE(alone.dataPointName(1, "5", 1), t("busknx"));
        QCOMPARE(alone.dataPointName(1, "5", 0), t("busbgu"));

        Installation installation;
        installation.addUnit(1, "Eins", { M::IMK });
        QSharedPointer<DataPointContainerModel> knx(
            new DataPointContainerModel(1, 0, DataPointContainerModel::BUS_KNX, "Treppe", 300));
        QSharedPointer<DataPointContainerModel> bus(
            new DataPointContainerModel(1, 65, DataPointContainerModel::BUS_DETECTOR, "Flur", 301));
        installation.dataPoints.addDataPoints({ knx, bus });
        // Holds the report file and deletes it at the end of the test. It is declared before the
        // manager, so it is destroyed after it.
        QTemporaryDir folder;
        PrintManager manager(folder.filePath("names.pdf"), &meta, true);
        manager.createReport({ installation.document(1) }, {});
        // The unit is known now but no data point has the address 5, which gives a text of its own
        // instead of the kind's word.
        QCOMPARE(manager.dataPointName(1, "5", 1), QStringLiteral("not defined"));
        QCOMPARE(manager.dataPointName(1, "300", 2), QStringLiteral("Treppe"));
        QCOMPARE(manager.dataPointName(1, "301", 0), QStringLiteral("Flur"));
        // Address 301 exists, but as a bus detector. Asked for as kind 2 it yields the KNX word
        // and not Flur; in the next line the address fits but unit 2 isn't in the report.
        QCOMPARE(manager.dataPointName(1, "301", 2), t("busknx"));
        QCOMPARE(manager.dataPointName(2, "300", 2), t("busknx"));
    }

    void bitmasks_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("months");
        QTest::addColumn<QString>("expected");
        // Bit 0 is the first name. Neighbouring bits are joined to a run that prints its first and
        // last name, so 0x1F, bits 0 to 4, gives Mo - Fr.
        QTest::newRow("Mo - Fr") << 0x1F << false << joined("Mo|Fr", " - ");
        // 0x55 sets bits 0, 2, 4 and 6. No two are neighbours, so each day is printed singly with
        // commas between.
        QTest::newRow("every other day") << 0x55 << false << joined("Mo|Mi|Fr|So", ", ");
        QTest::newRow("Mo - Di") << 0x03 << false << joined("Mo|Di", " - ");
        QTest::newRow("none") << 0 << false << "";
        QTest::newRow("all months") << 0xFFF << true << joined("Jan|Dec", " - ");
        // The mask is 0x67: bits 0 to 2 give Jan - Mar, bits 5 and 6 give Jun - Jul. A run of two
        // is written with a dash as well, and runs are separated by a comma.
        QTest::newRow("two runs") << (0x60 | 0x07) << true
                                  << joined("Jan|Mar", " - ") + ", " + joined("Jun|Jul", " - ");
        // 0x180 sets bits 7 and 8, but the seven weekday names end at bit 6, so nothing is left to
        // print.
        QTest::newRow("bits past the names") << 0x180 << false << "";
        // In -1 all bits are set. The list of names has to end the walk, which leaves one run from
        // Mo to So.
        QTest::newRow("negative mask") << -1 << false << joined("Mo|So", " - ");
    }

    void bitmasks()
    {
        QFETCH(int, mask);
        QFETCH(bool, months);
        QFETCH(QString, expected);
        PrintManager manager(QString(), &meta, true);
        // The mask rows rely on these sizes: the number of names decides which bits count, and the
        // last name closes the full runs.
        QCOMPARE(manager.monthNames().size(), 12);
        QCOMPARE(manager.weekdayNames().size(), 7);
        QCOMPARE(PrintManager::bitmaskText(mask, months ? manager.monthNames() : manager.weekdayNames()), expected);
    }
};

QTEST_MAIN(TestReportTexts)
#include "tst_ReportTexts.moc"
