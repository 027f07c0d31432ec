/*
 * Changes single items of freshly made modules and checks what moves with them: dependent items,
 * the sensor list, the serialized map and the encoded words. Data-driven cases take their rows
 * from the function of the same name ending in _data and make a new module per row, so no module
 * state carries over. What the cases do share is process-wide: the battery catalogue, the clock
 * source and the event group manager. init() provides the catalogue and cleanup() clears catalogue
 * and clock around each case, while the manager is installed and cleared inside the one case that
 * uses it.
 */
#include "ModuleTestSupport.h"
#include "base/Clock.h"
#include "managers/EventGroupManager.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/StandardModuleModel.h"

#include <QtTest>

using M = StandardModuleModel;
using namespace ModuleTestSupport;

namespace {

// The ids keep the order of the module's own sensor list, so comparing the result with a literal
// list checks order and number as well as presence. A type the module does not have gives an empty
// list.
QStringList sensorIds(const StandardModuleModel& module, SensorActuator::Type type)
{
    QStringList ids;
    for (const SharedSensorActuator& sensor : module.getSensorsActuators()) {
        if (sensor->type() == type) {
            ids << sensor->uiId();
        }
    }
    return ids;
}

// A registry holding event groups, of which the weather groups listen to the given sensors.
class GroupsWithSensors : public EventGroupManager
{
public:
    // The two arguments are independent: an empty sensor list with anyGroup true means that groups
    // exist but none uses the sensor, which the encoder treats differently from having no groups
    // at all.
    GroupsWithSensors(QVector<SharedSensorActuator> weatherSensors, bool anyGroup)
        : EventGroupManager(nullptr)
        , mWeatherSensors(std::move(weatherSensors))
        , mAnyGroup(anyGroup)
    {
    }

    // Builds a new group on each call, so callers cannot compare groups by pointer between calls.
    // The group is given a name and no sensors; membership is answered by
    // isSensorUsedInGroupType() alone.
    QList<QSharedPointer<EventGroupModel>> getEventGroups() const override
    {
        if (!mAnyGroup) {
            return {};
        }
        return { QSharedPointer<EventGroupModel>(new EventGroupModel(QStringLiteral("Wetter"))) };
    }

    // Answers for weather groups only and does not look at mAnyGroup, so a caller that wants "no
    // groups" respected has to ask getEventGroups() as well.
    bool isSensorUsedInGroupType(EventGroupModel::Type type, SharedSensorActuator sensor) const override
    {
        if (type != EventGroupModel::WEATHER || sensor.isNull()) {
            return false;
        }
        // Members are compared with equals() rather than by pointer, so another object describing
        // the same sensor counts too. The list must hold no null pointers, because each member is
        // dereferenced here; only the argument is tested for null above.
        return std::any_of(mWeatherSensors.cbegin(), mWeatherSensors.cend(),
            [&sensor](const SharedSensorActuator& member) { return member->equals(sensor); });
    }

private:
    QVector<SharedSensorActuator> mWeatherSensors;
    bool mAnyGroup;
};

} // namespace

// The rules by which items change other items and the module's sensors.
class TestModuleItemRules : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each case and each data row, so a case that clears the instance, as
    // powerModuleWithoutCatalogue() does, leaves the next one unaffected. Power modules have to be
    // made after this point, since without a catalogue they get no items.
    void init() { new BatteryPacks(this); }

    // Runs even when a comparison has ended the case early, which is why the shared state is put
    // back here and not at the end of the cases.
    void cleanup()
    {
        BatteryPacks::setInstance(nullptr);
        // An empty source drops the function set by maintenanceDate(). That function refers to a
        // local variable of the case, so it must not stay installed once the case has returned.
        Clock::setSource({});
    }

    void retriggeringDefaultsByDriveType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("retriggering");
        QTest::newRow("DM") << int(M::DM) << true;
        QTest::newRow("DMX") << int(M::DMX) << true;
        QTest::newRow("ACDM") << int(M::ACDM) << true;
        // The one type that starts with retriggering off. In the parameter words this shows as bit
        // 0x8000: a new ACVM encodes 0xC800 where the other plain drive types encode 0x4800.
        QTest::newRow("ACVM") << int(M::ACVM) << false;
        QTest::newRow("IDM") << int(M::IDM) << true;
    }

    void retriggeringDefaultsByDriveType()
    {
        QFETCH(int, type);
        QFETCH(bool, retriggering);
        const auto module = make(type);
        // Confirms that make() built the requested type before the default is judged; otherwise a
        // wrong type with the same default would pass unnoticed.
        QCOMPARE(int(module->getType()), type);
        QCOMPARE(module->getConfigItem(M::DM_RETRIGGERING), QVariant(retriggering));
    }

    // GROUP_BLOCKING gives a contact a VENT and a WEATHER blocking sensor; any other mode takes them away again.
    void blockingSensors_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("DM") << int(M::DM);
        QTest::newRow("ACVM") << int(M::ACVM);
        QTest::newRow("IDM") << int(M::IDM);
    }

    void blockingSensors()
    {
        QFETCH(int, type);
        const auto module = make(type);
        // Drive types bring sensors of their own, so the case works with the difference to this
        // count and not with absolute numbers.
        const int sensorsBefore = module->getSensorsActuators().size();

        module->setConfigItem(M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, M::GROUP_BLOCKING, false);
        // The two contacts differ in the first number of the id, 82 for contact 2 and 81 for
        // contact 1, while the rest, "2;1" and "3;1", is the same for both.
        QCOMPARE(sensorIds(*module, SensorActuator::BLOCK_SENSOR_TWO), (QStringList { "82;2;1", "82;3;1" }));
        QCOMPARE(module->getSensorsActuators().size(), sensorsBefore + 2);

        // Again: the equal pair is present, nothing is added.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("sensor already present"));
        // One expectation per refused sensor: ignoreMessage() swallows a single message, and the
        // case fails if an expected message does not arrive. Two calls therefore also prove that
        // both sensors of the pair were refused.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("sensor already present"));
        module->setConfigItem(M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, M::GROUP_BLOCKING, false);
        QCOMPARE(sensorIds(*module, SensorActuator::BLOCK_SENSOR_TWO).size(), 2);

        module->setConfigItem(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, M::GROUP_BLOCKING, false);
        QCOMPARE(sensorIds(*module, SensorActuator::BLOCK_SENSOR_ONE), (QStringList { "81;2;1", "81;3;1" }));

        // Removal must go by contact. Contact 2 loses its pair through a mode other than
        // GROUP_BLOCKING, and the pair of contact 1, added just before, has to survive.
        module->setConfigItem(M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, M::MODULE_BLOCKING, false);
        QVERIFY(sensorIds(*module, SensorActuator::BLOCK_SENSOR_TWO).isEmpty());
        QCOMPARE(sensorIds(*module, SensorActuator::BLOCK_SENSOR_ONE).size(), 2);
        module->setConfigItem(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, 0, false);
        // Back at the starting count, which shows that both pairs are gone and that none of the
        // module's own sensors went with them.
        QCOMPARE(module->getSensorsActuators().size(), sensorsBefore);
        // Taking away what is not there changes nothing.
        module->setConfigItem(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, 0, false);
        QCOMPARE(module->getSensorsActuators().size(), sensorsBefore);
    }

    // A clamp or gas-pressure drive resets the timings and the contacts; the blocking sensors stay until a mode
    // is set again.
    void driveOperationModeResets()
    {
        const auto module = make(M::DM);
        // The timings and contact settings start away from the values the reset writes, for
        // example an off delay of 120 against 300 and a turn delay of 2.0 against 0.5, so each
        // reset is visible afterwards.
        apply(*module,
            { { M::DM_OFF_DELAY, 120 }, { M::DM_ON_DELAY, 1.5 }, { M::DM_TURN_DELAY, 2.0 },
                { M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, M::GROUP_BLOCKING },
                { M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE, M::GROUP_BLOCKING },
                { M::DM_NOTIFICATION_CONTACT_2_INVERTED, true }, { M::DM_IGNORE_LOCK_INPUT_AFTER, 60 },
                { M::DM_SHEV_RUNTIME, 40 }, { M::DM_VENT_RUNTIME, 30 }, { M::DM_DGB_DURATION, 9 } });

        // KNX mode goes first to show that changing the operation mode alone does not trigger the
        // reset: the off delay is still 120.
        module->setConfigItem(M::DM_OPERATION_MODE, M::KNX_MODE, false);
        QCOMPARE(module->getConfigItem(M::DM_OFF_DELAY), QVariant(120));

        module->setConfigItem(M::DM_OPERATION_MODE, M::MAGNETIC_CLAMP, false);
        QCOMPARE(module->getConfigItem(M::DM_OPERATION_MODE), QVariant(int(M::MAGNETIC_CLAMP)));
        QCOMPARE(module->getConfigItem(M::DM_OFF_DELAY), QVariant(300));
        QCOMPARE(module->getConfigItem(M::DM_ON_DELAY), QVariant(0));
        QCOMPARE(module->getConfigItem(M::DM_TURN_DELAY), QVariant(0.5));
        QCOMPARE(module->getConfigItem(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE), QVariant(0));
        QCOMPARE(module->getConfigItem(M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE), QVariant(0));
        QCOMPARE(module->getConfigItem(M::DM_NOTIFICATION_CONTACT_2_INVERTED), QVariant(false));
        QCOMPARE(module->getConfigItem(M::DM_IGNORE_LOCK_INPUT_AFTER), QVariant(0));
        QCOMPARE(module->getConfigItem(M::DM_SHEV_RUNTIME), QVariant(0));
        // The vent runtime and the DGB duration are outside the reset and keep 30 and 9. With the
        // clamp set, the encoder leaves the vent runtime out of its word, so the kept value does
        // not reach the unit.
        QCOMPARE(module->getConfigItem(M::DM_VENT_RUNTIME), QVariant(30));
        QCOMPARE(module->getConfigItem(M::DM_DGB_DURATION), QVariant(9));
        // Both blocking modes now read 0 although both sensor pairs are still in the list. Code
        // that wants the current mode has to read the item and must not conclude it from the
        // sensors.
        QCOMPARE(sensorIds(*module, SensorActuator::BLOCK_SENSOR_ONE).size(), 2);
        QCOMPARE(sensorIds(*module, SensorActuator::BLOCK_SENSOR_TWO).size(), 2);

        // The intelligent drive module has no such resets.
        const auto idm = make(M::IDM);
        // Gives the lock time a value that the plain drive's reset would turn into 0, so a reset
        // wrongly applied to this type would show in the comparison below.
        idm->setConfigItem(M::DM_IGNORE_LOCK_INPUT_AFTER, 60, false);
        const auto itemsBefore = idm->getSpecificValues();
        idm->setConfigItem(M::DM_OPERATION_MODE, M::MAGNETIC_CLAMP, false);
        auto itemsAfter = idm->getSpecificValues();
        // Undoes the one intended change in the copy, so that the whole maps can be compared and a
        // change to any other item is caught. This relies on the mode having been 0 before.
        itemsAfter.insert(M::DM_OPERATION_MODE, 0);
        QCOMPARE(itemsAfter, itemsBefore);
    }

    // A stroke position of 0 or more adds its stroke sensor once; -1 takes nothing away.
    void strokeSensors()
    {
        const auto module = make(M::IDM);
        const int before = module->getSensorsActuators().size();
        // The ids follow the stroke number: 63 for stroke one, 65 for three and 68 for six, so
        // stroke n has 62 + n.
        module->setConfigItem(M::IDM_STROKE_THREE, 40, false);
        QCOMPARE(sensorIds(*module, SensorActuator::STROKE_INPUT_THREE), QStringList { "65;1" });
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("sensor already present"));
        // The second position tries to add the sensor again and is answered with a critical
        // message, but the item itself still takes the new value 60. The sensor rule must not
        // block the assignment.
        module->setConfigItem(M::IDM_STROKE_THREE, 60, false);
        QCOMPARE(module->getConfigItem(M::IDM_STROKE_THREE), QVariant(60));
        module->setConfigItem(M::IDM_STROKE_THREE, -1, false);
        QCOMPARE(sensorIds(*module, SensorActuator::STROKE_INPUT_THREE).size(), 1);
        // The lower bound: 0 is a real position and adds a sensor, while -1 for stroke two below
        // adds none. Strokes three, one and six together give the three additional sensors.
        module->setConfigItem(M::IDM_STROKE_ONE, 0, false);
        module->setConfigItem(M::IDM_STROKE_SIX, 100, false);
        module->setConfigItem(M::IDM_STROKE_TWO, -1, false);
        QCOMPARE(module->getSensorsActuators().size(), before + 3);
        QCOMPARE(sensorIds(*module, SensorActuator::STROKE_INPUT_ONE), QStringList { "63;1" });
        QCOMPARE(sensorIds(*module, SensorActuator::STROKE_INPUT_SIX), QStringList { "68;1" });
        QVERIFY(sensorIds(*module, SensorActuator::STROKE_INPUT_TWO).isEmpty());

        // Defaults again: strokes back to -1, every sensor stays.
        module->setDefaults();
        QCOMPARE(module->getConfigItem(M::IDM_STROKE_THREE), QVariant(-1));
        QCOMPARE(module->getSensorsActuators().size(), before + 3);

        // A plain drive module has no stroke items and gets no stroke sensors.
        const auto drive = make(M::DM);
        // Setting an item the type does not have must not bring in the sensor that belongs to it.
        drive->setConfigItem(M::IDM_STROKE_ONE, 10, false);
        QVERIFY(sensorIds(*drive, SensorActuator::STROKE_INPUT_ONE).isEmpty());
    }

    void powerModuleBattery_data()
    {
        // The charger column holds, in this order, the two CONSTANTSTROM values and the charge
        // duration; the case reads them by index 0, 1 and 2.
        QTest::addColumn<QVariant>("batteryType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("charger");
        // In each row the second value is 70 percent of the first, here 154 of 220. From 6 Ah to
        // 17 Ah the first is a hundred times the capacity; the 2 Ah pack does not follow this with
        // its 220.
        QTest::newRow("2 Ah") << QVariant(int(M::TWO)) << "2" << QList<int> { 220, 154, 960 };
        QTest::newRow("6 Ah") << QVariant(int(M::SIX)) << "6" << QList<int> { 600, 420, 960 };
        QTest::newRow("7 Ah") << QVariant(int(M::SEVEN)) << "7" << QList<int> { 700, 490, 960 };
        QTest::newRow("10 Ah") << QVariant(int(M::TEN)) << "10" << QList<int> { 1000, 700, 960 };
        QTest::newRow("12 Ah") << QVariant(int(M::TWELVE)) << "12" << QList<int> { 1200, 840, 960 };
        QTest::newRow("17 Ah") << QVariant(int(M::SEVENTEEN)) << "17" << QList<int> { 1700, 1190, 960 };
        // The 24 Ah and 38 Ah packs share their first two values and differ by one in the
        // duration, 1439 against 1440. Telling packs apart by their charger values therefore takes
        // all three numbers.
        QTest::newRow("24 Ah") << QVariant(int(M::TWENTYFOUR)) << "24" << QList<int> { 1800, 1260, 1439 };
        QTest::newRow("38 Ah") << QVariant(int(M::THIRTYEIGHT)) << "38" << QList<int> { 1800, 1260, 1440 };
    }

    // The battery type brings the pack's charger values, and the stored map names the pack.
    void powerModuleBattery()
    {
        QFETCH(QVariant, batteryType);
        QFETCH(QString, name);
        QFETCH(QList<int>, charger);

        const auto module = make(M::PM, 65, 0);
        module->setConfigItem(M::PM_BATTERY_TYPE, batteryType, false);
        QCOMPARE(module->getConfigItem(M::PM_CHARGER_CONSTANTSTROM_1), QVariant(charger[0]));
        QCOMPARE(module->getConfigItem(M::PM_CHARGER_CONSTANTSTROM_2), QVariant(charger[1]));
        QCOMPARE(module->getConfigItem(M::PM_DURATION_CHARGE_PHASE), QVariant(charger[2]));
        // The item does not read back as it was written: the number set above comes back as a list
        // of pack name and the three charger values.
        QCOMPARE(module->getConfigItem(M::PM_BATTERY_TYPE),
            QVariant(QVariantList { name, charger[0], charger[1], charger[2] }));

        const QVariantMap map = module->serialize();
        // The battery type is item 20. It is left out of the general item hash and written under
        // "batType" instead, so there is a single place that names the pack.
        QVERIFY(!map.value("specVal").toHash().contains("20"));
        QCOMPARE(map.value("batType").toMap(),
            (QVariantMap {
                { "cp1", charger[0] }, { "cp2", charger[1] }, { "charDur", charger[2] }, { "name", name } }));

        // Read back: the pack name decides, the stored charger values do not.
        QVariantMap stored = map;
        QVariantHash items = stored.value("specVal").toHash();
        // 1, 2 and 3 belong to no pack, so they would stand out below if the stored items won over
        // the pack name. The hash is a copy and has to be put back into the map afterwards.
        items.insert("23", 1);
        items.insert("24", 2);
        items.insert("25", 3);
        stored.insert("specVal", items);
        const auto copy = make(M::PM, 65, 0);
        copy->deserialize(stored);
        QCOMPARE(copy->getConfigItem(M::PM_CHARGER_CONSTANTSTROM_1), QVariant(charger[0]));
        QCOMPARE(copy->getConfigItem(M::PM_CHARGER_CONSTANTSTROM_2), QVariant(charger[1]));
        QCOMPARE(copy->getConfigItem(M::PM_DURATION_CHARGE_PHASE), QVariant(charger[2]));
        // Compared with the map written first and not with the altered one: the false charger
        // values have left no trace in the module.
        QCOMPARE(copy->serialize(), map);
    }

    void powerModuleDefaultsAndOddPacks()
    {
        const auto module = make(M::PM, 65, 0);
        // A new module holds the bare name "2" here, not the list that setting the type produces.
        // Serializing copes with both forms and writes the complete pack.
        QCOMPARE(module->getConfigItem(M::PM_BATTERY_TYPE), QVariant(QStringLiteral("2")));
        QCOMPARE(module->serialize().value("batType").toMap(),
            (QVariantMap { { "cp1", 220 }, { "cp2", 154 }, { "charDur", 960 }, { "name", "2" } }));

        // A type outside the catalogue is refused by its item number and leaves the charger values alone.
        module->setConfigItem(M::PM_BATTERY_TYPE, M::SEVENTEEN, false);
        // The snapshot is taken with the 17 Ah pack and not with the default, so falling back to
        // the 2 Ah pack on a refused value would be noticed.
        const auto before = module->getSpecificValues();
        for (const QVariant& odd : { QVariant(8), QVariant(-1), QVariant(QStringLiteral("viel")) }) {
            // The word boundaries keep a longer number such as 120 from matching. The expectation
            // is set inside the loop because each refused value gives one message of its own.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\b20\\b"));
            module->setConfigItem(M::PM_BATTERY_TYPE, odd, false);
            QCOMPARE(module->getSpecificValues(), before);
        }

        // A stored name outside the list selects the 2 Ah pack.
        QVariantMap stored = module->serialize();
        // The catalogue name is "17", so "17 Ah" does not match. The cp1 entry of 1700 does not
        // rescue the choice, and the module ends up with 220 and 960 from the 2 Ah pack.
        stored.insert("batType", QVariantMap { { "name", "17 Ah" }, { "cp1", 1700 } });
        const auto copy = make(M::PM, 65, 0);
        copy->deserialize(stored);
        QCOMPARE(copy->getConfigItem(M::PM_CHARGER_CONSTANTSTROM_1), QVariant(220));
        QCOMPARE(copy->getConfigItem(M::PM_DURATION_CHARGE_PHASE), QVariant(960));

        // Charger values of no pack: the module is written without a pack, and reading it back keeps them.
        const auto custom = make(M::PM, 65, 0);
        // Replaces one charger value only: 999 next to the default 154 and 960 matches no pack in
        // the catalogue.
        custom->setConfigItem(M::PM_CHARGER_CONSTANTSTROM_1, 999, false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no pack"));
        const QVariantMap written = custom->serialize();
        QVERIFY(!written.contains("batType"));
        const auto reread = make(M::PM, 65, 0);
        // Without a "batType" entry no pack overrides the stored items, so 999 and 154 are read
        // back. With the entry present the pack would decide, as in powerModuleBattery().
        reread->deserialize(written);
        QCOMPARE(reread->getConfigItem(M::PM_CHARGER_CONSTANTSTROM_1), QVariant(999));
        QCOMPARE(reread->getConfigItem(M::PM_CHARGER_CONSTANTSTROM_2), QVariant(154));
    }

    void powerModuleWithoutCatalogue()
    {
        // Has to come before make(), because a module made while the catalogue is present gets its
        // items.
        BatteryPacks::setInstance(nullptr);
        const auto module = make(M::PM, 65, 0);
        QVERIFY(module->getSpecificValues().isEmpty());
        QCOMPARE(module->getSensorsActuators().size(), 8);
        // Both monitoring items are absent and encode as unmonitored: 0x0001 for the battery plus
        // 0x0002 for the mains gives 3. With a catalogue a new module encodes 0.
        QCOMPARE(module->encodeParameterWords(), QVector<int> { 3 });
        QVERIFY(!module->serialize().contains("batType"));

        // Reading is skipped entirely; decoded words are the only items such a module gets.
        module->deserialize(QVariantMap { { "id", 9 }, { "comVal", QVariantHash { { "0", "Netz" } } } });
        // The id stays 65 as given to make() and does not become the stored 9, and the name stays
        // empty, which shows that reading stopped before the common values too.
        QCOMPARE(module->getModuleId(), char(65));
        QCOMPARE(module->getName(), QString());
        // Bit 0x0001 is set and bit 0x0002 clear, so battery monitoring is created as off and
        // mains monitoring as on.
        module->applyParameterWords({ 1 });
        QCOMPARE(module->getConfigItem(M::PM_AKKU_MONITORING), QVariant(false));
        QCOMPARE(module->getConfigItem(M::PM_POWER_MONITORING), QVariant(true));
    }

    // Stored relay identifiers of the older form "26/" output ";" [kind ";"] function name today's relay.
    void relayIdentifiers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("found");
        QTest::newRow("current form") << "87/1;4;3;2;1" << int(EventGroupModel::NONE) << "87/1;4;3;2;1";
        // Output 3, kind 2 and function 1 are carried over behind today's prefix "87/1;4", which
        // names unit 1 and module 4.
        QTest::newRow("old form with kind") << "26/3;2;1" << int(EventGroupModel::NONE) << "87/1;4;3;2;1";
        // Without a kind in the text, the kind of the asking group fills the gap: VENT gives 2,
        // and SHEV in the next row gives 1. The remaining number is the function.
        QTest::newRow("old form, kind of the group") << "26/3;1" << int(EventGroupModel::VENT) << "87/1;4;3;2;1";
        QTest::newRow("old form, other kind") << "26/3;4" << int(EventGroupModel::SHEV) << "87/1;4;3;1;4";
        // From here on nothing may be found. Texts that are too short must not end in a guessed
        // relay, and a well-formed id of unit 2 must not match the module of unit 1.
        QTest::newRow("old form without separator") << "26/3" << int(EventGroupModel::VENT) << QString();
        QTest::newRow("old form without output") << "26" << int(EventGroupModel::VENT) << QString();
        QTest::newRow("empty") << "" << int(EventGroupModel::VENT) << QString();
        QTest::newRow("other unit") << "87/2;4;3;2;1" << int(EventGroupModel::VENT) << QString();
    }

    void relayIdentifiers()
    {
        QFETCH(QString, stored);
        QFETCH(int, kind);
        QFETCH(QString, found);
        const auto module = make(M::RM6, 4, 1);
        const SharedSensorActuator actuator = module->getSpecificActuator(
            QVariantMap { { "uiId", stored } }, 1, 4, static_cast<EventGroupModel::Type>(kind));
        // An actuator that is not found is a null pointer; turning it into an empty string lets
        // hits and misses share one comparison.
        QCOMPARE(actuator.isNull() ? QString() : actuator->uiId(), found);
    }

    // Once groups exist, a wind threshold that no weather group uses is not evaluated by the unit.
    void weatherWordFollowsGroups()
    {
        const auto module = make(M::WM, 2, 0);
        const SharedSensorActuator wind2 = module->getSensor(EventGroupModel::WEATHER, SensorActuator::WIND2);
        // Installs the given manager just for one encoding and clears it again before returning,
        // so the managers on the stack below are not left registered after the case ends. Passing
        // nullptr covers the situation without a manager.
        auto firstWord = [&module](GroupsWithSensors* groups) {
            EventGroupManager::setInstance(groups);
            const int word = module->encodeParameterWords().value(0);
            EventGroupManager::setInstance(nullptr);
            return word;
        };
        GroupsWithSensors noGroups({}, false);
        GroupsWithSensors windTwoInAGroup({ wind2 }, true);
        GroupsWithSensors noWindInAGroup({}, true);
        QCOMPARE(firstWord(nullptr), 0x004F);
        QCOMPARE(firstWord(&noGroups), 0x004F);
        // The unrestricted word 0x004F has the wind bits 0x0007 and the rain bit 0x0008. With only
        // WIND2 in a group 0x0002 is what remains of the wind bits, giving 0x004A; with no wind
        // sensor in a group all three go, giving 0x0048.
        QCOMPARE(firstWord(&windTwoInAGroup), 0x004A);
        QCOMPARE(firstWord(&noWindInAGroup), 0x0048);
        // The rain bit never depends on the groups.
        module->setConfigItem(M::WM_RAIN_SENSOR, M::WM_RAIN_DEACTIVATED, false);
        // Switching rain off takes 0x0008 from 0x004A and leaves 0x0042.
        QCOMPARE(firstWord(&windTwoInAGroup), 0x0042);
    }

    void setDefaultsRestoresItems_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ItemChanges>("changes");
        QTest::newRow("WM") << int(M::WM)
                            << ItemChanges { { M::WM_HIGH_THRESHOLD, 12.5 }, { M::WM_SWITCH_OFF_DELAY, 10 },
                                   { M::R1_TIMER_DURATION, 4 }, { M::WM_USE_WIND_DIRECTION_INDICATOR, true } };
        QTest::newRow("KXM") << int(M::KXM)
                             << ItemChanges { { M::KXM_POWER_MANAGEMENT, 1 },
                                    { M::KXM_SWITCH_THREE_SELFSUSTAIN_DEADMAN_CLOSE, false },
                                    { M::R2_TIMER_DURATION, 9 } };
        QTest::newRow("DM") << int(M::DM) << ItemChanges { { M::DM_OFF_DELAY, 10 }, { M::DM_TURN_DELAY, 1.0 } };
        QTest::newRow("RM6") << int(M::RM6) << ItemChanges { { M::R5_SIGNAL_BEHAVIOUR, M::TIMED } };
        QTest::newRow("IMK") << int(M::IMK) << ItemChanges { { M::R3_TIMER_DURATION, 8 } };
        QTest::newRow("PM") << int(M::PM) << ItemChanges { { M::PM_POWER_FAILURE_DELAY, 30 } };
    }

    void setDefaultsRestoresItems()
    {
        QFETCH(int, type);
        QFETCH(ItemChanges, changes);
        const auto module = make(type);
        // Taken from the new module, so the case demands that setDefaults() leads to the same
        // items as construction does.
        const auto defaults = module->getSpecificValues();
        // Name and firmware version must survive the reset. They are not among the specific
        // values, otherwise the comparison with the snapshot below could not hold.
        module->setConfigItem(M::NAME, QStringLiteral("Dach"), false);
        module->setConfigItem(M::FIRMWARE_VERSION, QStringLiteral("2.1.0"), false);
        apply(*module, changes);
        // Guards the case itself: if the changes were refused or equal to the defaults, the
        // comparison after the reset would prove nothing.
        QVERIFY(module->getSpecificValues() != defaults);
        module->setDefaults();
        QCOMPARE(module->getSpecificValues(), defaults);
        QCOMPARE(module->getName(), QStringLiteral("Dach"));
        QCOMPARE(module->getConfigItem(M::FIRMWARE_VERSION), QVariant(QStringLiteral("2.1.0")));
    }

    // The maintenance date is a date-time value taken from the clock when the defaults are set.
    void maintenanceDate()
    {
        const QDateTime first(QDate(2026, 12, 14), QTime(17, 30, 5, 250));
        QDateTime now = first;
        // The lambda holds a reference, so assigning to now moves the clock for the modules made
        // or reset later. The variable must outlive its use as the clock source.
        Clock::setSource([&now] { return now; });

        const auto control = make(M::CM, 0, 1);
        // The stored value has no milliseconds: 17:30:05.250 becomes 17:30:05. This is why the
        // clock moves by a full second below, the smallest step certain to show.
        QCOMPARE(control->getConfigItem(M::CM_MAINTENANCE_DATE_TIME),
            QVariant(QDateTime(QDate(2026, 12, 14), QTime(17, 30, 5))));
        now = first.addSecs(1);
        const auto second = make(M::SM, 1, 1);
        QVERIFY(
            second->getConfigItem(M::CM_MAINTENANCE_DATE_TIME) != control->getConfigItem(M::CM_MAINTENANCE_DATE_TIME));
        now = first.addDays(2);
        control->setDefaults();
        QCOMPARE(control->getConfigItem(M::CM_MAINTENANCE_DATE_TIME).toDateTime().date(), QDate(2026, 12, 16));

        // Texts in either stored form become date-time values; a text that is no date is refused.
        control->setConfigItem(M::CM_MAINTENANCE_DATE_TIME, QStringLiteral("2027-03-01T08:00:00.000"), false);
        QCOMPARE(
            control->getConfigItem(M::CM_MAINTENANCE_DATE_TIME), QVariant(QDateTime(QDate(2027, 3, 1), QTime(8, 0))));
        control->setConfigItem(M::CM_MAINTENANCE_DATE_TIME, QStringLiteral("Tue Mar 2 09:30:00 2027"), false);
        QCOMPARE(
            control->getConfigItem(M::CM_MAINTENANCE_DATE_TIME), QVariant(QDateTime(QDate(2027, 3, 2), QTime(9, 30))));
        // 43 is the number of the maintenance date item, which the warning has to name. The date
        // set before stays in place when a text is refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\b43\\b"));
        control->setConfigItem(M::CM_MAINTENANCE_DATE_TIME, QStringLiteral("bald"), false);
        QCOMPARE(
            control->getConfigItem(M::CM_MAINTENANCE_DATE_TIME), QVariant(QDateTime(QDate(2027, 3, 2), QTime(9, 30))));
    }

    void sensorModuleKinds()
    {
        const auto sensor = make(M::SM);
        const auto control = make(M::CM);
        for (SensorActuator::Type type :
            { SensorActuator::MAINTENANCE, SensorActuator::CAN_FAILURE, SensorActuator::BUS_BGU_FAILURE }) {
            QVERIFY(!sensor->containsSensorOfType(type));
            QVERIFY(control->containsSensorOfType(type));
        }
        // The maintenance sensor is listed under NOTIFICATION, and asking with NONE finds it as
        // well, once in both cases.
        QCOMPARE(control->getSensorsFromType(EventGroupModel::NOTIFICATION, SensorActuator::MAINTENANCE).size(), 1);
        QCOMPARE(control->getSensorsFromType(EventGroupModel::NONE, SensorActuator::MAINTENANCE).size(), 1);
    }

    void cccModule()
    {
        const auto module = make(M::CCC, 5, 0);
        QCOMPARE(module->getType(), M::CCC);
        QVERIFY(module->getSensorsActuators().isEmpty());
        QVERIFY(module->encodeParameterWords().isEmpty());
        // The type is stored as the number 100, so existing files depend on that value staying as
        // it is.
        QCOMPARE(module->serialize().value("type"), QVariant(100));
        QCOMPARE(module->getModuleName(), QStringLiteral("CCC"));
        QCOMPARE(make(M::KXM)->getModuleName(), QStringLiteral("KXM"));
        QCOMPARE(make(M::WM)->getModuleName(), QStringLiteral("WM"));
    }
};

// Runs the cases with a core application and no GUI. The moc output is included below because the
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestModuleItemRules)
#include "tst_ModuleItemRules.moc"
