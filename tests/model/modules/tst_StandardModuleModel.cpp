/*
 * Exercises StandardModuleModel, the base of the module types, through a small subclass and
 * through the real MetaModule control unit. ProbeModule fills the base with items of known kinds
 * and records how values reach it, so a test can tell a value that was set from one that was read
 * back. Most tests build a module, change items or elements through the public methods and compare
 * the whole item map, so unwanted side effects show up too. The map form is checked with serialize
 * and deserialize, directly and by way of JSON text or a binary stream. The one state shared
 * between tests is the BatteryPacks instance, which has to be cleared after each of them.
 */
#include "model/eventgroups/KnxGroup.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/BlockingSensor.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/MaintenanceSensor.h"
#include "model/modules/MetaModule.h"
#include "model/modules/SensorActuatorCommon.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/StandardModuleModel.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSet>
#include <QtTest>

namespace {

// A module type of the test's own: items of every value kind, a pack of battery items and a record of how the
// items arrive, so the base's rules can be watched without the real module classes.
class ProbeModule : public StandardModuleModel
{
public:
    // The base constructor takes no type and leaves MM, so the type is set in the body. The base
    // constructor cannot reach an override of this class either, as the derived part does not
    // exist yet; the probe's own defaults therefore need the explicit call here.
    explicit ProbeModule(ModuleType moduleType = DM, char moduleId = 3, char canId = 1)
        : StandardModuleModel(QStringLiteral("Probe"), moduleId, canId)
    {
        type = moduleType;
        ProbeModule::setDefaults();
    }

    void setDefaults() override
    {
        // The base comes first and supplies the common items such as the name; the probe's items
        // are then added to specificValues. An item has to be in one of these maps before it can
        // be set or read back, because the base drops items a module does not hold.
        StandardModuleModel::setDefaults();
        // The C++ type of each default matters as much as its value: this item is an int, and a
        // stored 30.0 is expected to come back as the int 30.
        specificValues.insert(DM_OFF_DELAY, 300);
        specificValues.insert(DM_TURN_DELAY, 0.5);
        specificValues.insert(DM_RETRIGGERING, true);
        specificValues.insert(CM_MAINTENANCE_DATE_TIME, QDateTime(QDate(2026, 3, 1), QTime(8, 30)));
        // Held as plain text until setConfigItem accepts a battery type; from then on the item is
        // a list of four values.
        specificValues.insert(PM_BATTERY_TYPE, QStringLiteral("2"));
        // These three numbers equal what the catalogue gives for battery type 0, so a test that
        // expects them must first move the module to another type.
        specificValues.insert(PM_CHARGER_CONSTANTSTROM_1, 220);
        specificValues.insert(PM_CHARGER_CONSTANTSTROM_2, 154);
        specificValues.insert(PM_DURATION_CHARGE_PHASE, 960);
    }

    void setConfigItem(ConfigItems item, QVariant value, bool renumber) override
    {
        // Recorded before the base decides, so refused items are listed as well. An empty list
        // after deserialize proves that reading does not go through this method.
        setCalls.append(item);
        StandardModuleModel::setConfigItem(item, value, renumber);
    }

    // Appends straight to the base's list and so skips the duplicate check and its log message
    // that addSensor and addActuator bring.
    void addProbeSensor(SharedSensorActuator sensor) { sensors.append(sensor); }
    void addProbeActuator(SharedSensorActuator actuator) { actuators.append(actuator); }

    QVector<int> setCalls;
    // One copy of the specific items for each itemsRestored call. The copies are independent
    // values, so later changes to the module do not alter them.
    QVector<QHash<ConfigItems, QVariant>> restoredSnapshots;

protected:
    // The hook deserialize calls after applying the items. Copying the items here lets a test
    // compare what the hook saw with the final state and so prove the order.
    void itemsRestored() override { restoredSnapshots.append(specificValues); }
};

// Goes through real JSON text, not just a QJsonObject, so that everything JSON cannot express is
// lost: it has a single number type and no date-time, and a nested hash comes back as a map.
QVariantMap throughJson(const QVariantMap& map)
{
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

// The counterpart to throughJson: QDataStream writes the type of each QVariant, so ints, doubles
// and dates return as they were. The inner block ends the writer before the bytes are read, and
// both streams use the same default format version.
QVariantMap throughDataStream(const QVariantMap& map)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << map;
    }
    QDataStream in(bytes);
    QVariantMap read;
    in >> read;
    return read;
}

// At file scope because a Qt message handler is a plain function pointer and cannot carry state of
// its own. A test has to clear the list before it installs the handler.
QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages.append(message);
}

} // namespace

// The base of every module type: identity, items and their rules, the encoding helpers, the element look-ups and
// the map form.
class TestStandardModuleModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when one fails. Tests
    // that need the catalogue create a BatteryPacks on the stack, so the shared pointer must not
    // outlive them or leak the battery rule into the next test.
    void cleanup() { BatteryPacks::setInstance(nullptr); }

    // The drive modules are DM 1, DMX 4, IDM 8, ACVM 11 and ACDM 12; every other module type, and a value that is no
    // type, is none. The KNX group asks the same question under its own name.
    void driveModuleTypes()
    {
        // Written as numbers and not as enum names, so that a renumbered enum fails here.
        const QSet<int> drives = { 1, 4, 8, 11, 12 };
        const QMetaEnum types = QMetaEnum::fromType<StandardModuleModel::ModuleType>();
        // Guards the loop against passing without checking anything: an enum not registered with
        // the meta-object system has no keys, and at least one key beyond the five drives is
        // needed to test the answer "no".
        QVERIFY(types.keyCount() > drives.size());
        for (int i = 0; i < types.keyCount(); ++i) {
            const int type = types.value(i);
            QVERIFY2(StandardModuleModel::isDriveModuleType(type) == drives.contains(type), types.key(i));
            QVERIFY2(KnxGroup::isDriveModuleType(type) == drives.contains(type), types.key(i));
        }
        // 9 and 13 lie directly beside the drive types 8 and 12, so an implementation that
        // compares ranges instead of single values would be caught.
        for (int other : { -1, 0, 2, 9, 13, 99, 255 }) {
            QVERIFY(!StandardModuleModel::isDriveModuleType(other));
        }
    }

    void newModuleHasTheCommonItems()
    {
        StandardModuleModel module(QStringLiteral("Zentrale"), 2, 0);
        QCOMPARE(module.getType(), StandardModuleModel::MM);
        QCOMPARE(module.getName(), QStringLiteral("Zentrale"));
        // The name plus the five firmware and hardware items checked below make up the six.
        QCOMPARE(module.getCommonValues().size(), 6);
        QVERIFY(module.getSpecificValues().isEmpty());
        QCOMPARE(module.getConfigItem(StandardModuleModel::FIRMWARE_VERSION), QVariant(QStringLiteral("0.0.0")));
        QCOMPARE(module.getConfigItem(StandardModuleModel::FIRMWARE_DATE), QVariant(QStringLiteral("1.01.2000")));
        QCOMPARE(
            module.getConfigItem(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION), QVariant(QStringLiteral("0.0.0")));
        QCOMPARE(
            module.getConfigItem(StandardModuleModel::AVAILABE_FIRMWARE_DATE), QVariant(QStringLiteral("1.01.2000")));
        QCOMPARE(module.getConfigItem(StandardModuleModel::HARDWARE_REVISION), QVariant(QStringLiteral("0")));
        QCOMPARE(module.getUnitCount(), char(1));
        QVERIFY(module.encodeParameterWords().isEmpty());

        // An item the module does not have reads as the integer 0 and is never added.
        const QVariant absent = module.getConfigItem(StandardModuleModel::WM_HIGH_THRESHOLD);
        // Validity is checked on its own because an invalid QVariant also yields 0 from toInt(),
        // which would hide the difference from a caller.
        QVERIFY(absent.isValid());
        QCOMPARE(absent, QVariant(0));
        // The write is dropped without an error to the caller: the item still reads 0, not 5, and
        // the specific items stay empty.
        module.setConfigItem(StandardModuleModel::WM_HIGH_THRESHOLD, 5, false);
        QCOMPARE(module.getConfigItem(StandardModuleModel::WM_HIGH_THRESHOLD), QVariant(0));
        QVERIFY(module.getSpecificValues().isEmpty());

        // The name is an ordinary common item, so getName has to follow a change made through
        // setConfigItem.
        module.setConfigItem(StandardModuleModel::NAME, QStringLiteral("Halle"), false);
        QCOMPARE(module.getName(), QStringLiteral("Halle"));
    }

    void parentOnlyModuleIsEmpty()
    {
        // Without a name and ids the constructor adds no items at all. getName must then give an
        // empty text and not "0", although an absent item otherwise reads as the integer 0.
        StandardModuleModel module;
        QCOMPARE(module.getType(), StandardModuleModel::MM);
        QVERIFY(module.getCommonValues().isEmpty());
        QVERIFY(module.getSensorsActuators().isEmpty());
        QCOMPARE(module.getName(), QString());
        QCOMPARE(module.getModuleName(), QString());
    }

    void createModuleMakesTheControlUnitOrAPlainModel()
    {
        // The arguments after the type are name, module id, CAN id and unit count; 2 and 3 differ
        // here so that swapping the last two would be noticed.
        const auto unit = StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, 2, 3);
        QVERIFY(qobject_cast<MetaModule*>(unit.data()));
        QCOMPARE(unit->getCanId(), char(2));
        QCOMPARE(unit->getUnitCount(), char(3));

        // A type without a model (the ways in refuse it before) never becomes a second control unit: a plain model
        // of its own type, id and unit.
        for (int type : { 0, 9, 13 }) {
            const auto unknown
                = StandardModuleModel::createModule(static_cast<StandardModuleModel::ModuleType>(type), "X", 4, 1, 0);
            QVERIFY(!StandardModuleModel::hasModel(type));
            // Comparing the meta-object address demands exactly the base class. A qobject_cast to
            // StandardModuleModel would also accept a MetaModule, which is the very thing to rule
            // out.
            QCOMPARE(unknown->metaObject(), &StandardModuleModel::staticMetaObject);
            QCOMPARE(int(unknown->getType()), type);
            QCOMPARE(unknown->getModuleId(), char(4));
            QCOMPARE(unknown->getCanId(), char(1));
            QCOMPARE(unknown->getModuleName(), QStringLiteral("X"));
        }
        // Together with the refused numbers above this pins the set of types that have a model; a
        // new module type belongs in this list.
        for (int type : { 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 22, 66, 100 }) {
            QVERIFY2(StandardModuleModel::hasModel(type), qPrintable(QString::number(type)));
        }
    }

    void moduleNameFallsBackToTheTypeKey_data()
    {
        QTest::addColumn<int>("moduleType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("DM") << 1 << "DM";
        QTest::newRow("WM") << 5 << "WM";
        QTest::newRow("KXM") << 10 << "KXM";
        // 9 is no enumerator, so the enum has no key for it and the name stays empty instead of
        // showing a number.
        QTest::newRow("no key") << 9 << "";
    }

    void moduleNameFallsBackToTheTypeKey()
    {
        QFETCH(int, moduleType);
        QFETCH(QString, expected);
        ProbeModule module(static_cast<StandardModuleModel::ModuleType>(moduleType));
        // A name that is set wins over the type key; only after it is emptied below does the
        // fallback apply.
        QCOMPARE(module.getModuleName(), QStringLiteral("Probe"));
        module.setConfigItem(StandardModuleModel::NAME, QString(), false);
        QCOMPARE(module.getModuleName(), expected);
    }

    void controlUnitWithoutNameShowsItsCanId()
    {
        // The control unit has a fallback of its own: instead of the type key it builds a
        // translatable text that ends in a number, which tells several units apart.
        MetaModule unit(QStringLiteral("Nord"), 66, 3, 3);
        unit.setConfigItem(StandardModuleModel::NAME, QString(), false);
        // Tests run without a loaded catalogue, so the key itself is the text.
        QCOMPARE(unit.getModuleName(), QStringLiteral("#ControlUnit 3"));
    }

    void encodingHelpers()
    {
        // The second argument is a mask and not a bit position, so one call can change several
        // bits.
        QCOMPARE(StandardModuleModel::setBit(0, 0x0800, true), 0x0800);
        // 0x8001 covers the highest and the lowest bit of the word; clearing both turns 0xFFFF
        // into 0x7FFE.
        QCOMPARE(StandardModuleModel::setBit(0xFFFF, 0x8001, false), 0x7FFE);
        // Bits above the sixteenth are left alone; the helper does not cut its input down to a
        // word.
        QCOMPARE(StandardModuleModel::setBit(0x10000, 0x0001, true), 0x10001);

        // Byte-packed values are clamped to their byte before they are combined.
        QCOMPARE(StandardModuleModel::packBytes(10, 5), 0x050A);
        // 300 becomes 255. Without the clamp its ninth bit would spill into the neighbour: 5 * 256
        // + 300 is 0x062C, which changes the high byte from 5 to 6.
        QCOMPARE(StandardModuleModel::packBytes(300, 5), 0x05FF);
        // Both ends at once: -1 becomes 0 in the low byte and 256 becomes 255 in the high byte.
        QCOMPARE(StandardModuleModel::packBytes(-1, 256), 0xFF00);

        // Decoding a short word list reads missing words as clear.
        const QVector<int> words = { 0x0003, 0x0800 };
        QVERIFY(StandardModuleModel::wordHasBits(words, 0, 0x0001));
        QVERIFY(!StandardModuleModel::wordHasBits(words, 0, 0x0004));
        QVERIFY(StandardModuleModel::wordHasBits(words, 1, 0x0800));
        // Index 2 is one past the two words. This, the empty list and the negative index must all
        // answer false without touching memory outside the list.
        QVERIFY(!StandardModuleModel::wordHasBits(words, 2, 0xFFFF));
        QVERIFY(!StandardModuleModel::wordHasBits({}, 0, 0xFFFF));
        QVERIFY(!StandardModuleModel::wordHasBits(words, -1, 0xFFFF));
    }

    void deviceUnitsAreRounded_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("expected");
        // 2.3 has no exact binary form, and 2.3 * 100 comes out just below 230. A plain cast to
        // int would cut it to 229, hence the rounding.
        QTest::newRow("2.3 s") << 2.3 << 100.0 << 230;
        QTest::newRow("0.5 s") << 0.5 << 100.0 << 50;
        QTest::newRow("1.1 s") << 1.1 << 100.0 << 110;
        QTest::newRow("0.3 V") << 0.3 << 1000.0 << 300;
        QTest::newRow("2.3 V") << 2.3 << 1000.0 << 2300;
        QTest::newRow("4.1 V") << 4.1 << 1000.0 << 4100;
        QTest::newRow("zero") << 0.0 << 100.0 << 0;
        // Converting NaN to an int is undefined in C++, so the helper has to settle on 0 itself.
        QTest::newRow("not a number") << std::nan("") << 100.0 << 0;
    }

    void deviceUnitsAreRounded()
    {
        QFETCH(double, value);
        QFETCH(double, factor);
        QFETCH(int, expected);
        QCOMPARE(StandardModuleModel::toDeviceUnits(value, factor), expected);
    }

    // Items not held are dropped; a refusal names the item's number, never its value (the Wi-Fi password travels
    // on the same channel).
    void refusedItemIsLoggedByNumberOnly()
    {
        MetaModule unit(QStringLiteral("Nord"), 66, 0, 0);
        // A copy of the whole item map, so the later comparison also reveals an item that was
        // added or changed by mistake.
        const auto before = unit.getSpecificValues();
        capturedMessages.clear();
        // The handler is in place only around the two calls. No check may stand between the two
        // installs: a failing QCOMPARE or QVERIFY returns from the function at once and would
        // leave captureMessage installed for the tests that follow.
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        // This unit does not hold the password item, so the value is dropped; the address below is
        // an item it does hold, refused because the text is no number. Both values contain the
        // same word, so a single search finds either of them in the log.
        unit.setConfigItem(StandardModuleModel::MM_WIFI_PASSWORD, QStringLiteral("geheim-4711"), true);
        unit.setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, QStringLiteral("geheim-4712"), true);
        qInstallMessageHandler(previous);
        QCOMPARE(unit.getSpecificValues(), before);
        QCOMPARE(unit.getConfigItem(StandardModuleModel::MM_WIFI_PASSWORD), QVariant(0));
        for (const QString& message : qAsConst(capturedMessages)) {
            QVERIFY2(!message.contains(QStringLiteral("geheim")), qPrintable(message));
        }
        // Proves that something was logged at all; with an empty list the loop above would pass
        // without checking anything.
        QVERIFY(capturedMessages.join('\n').contains(QStringLiteral("179")));
    }

    // Only the control unit's own address item moves a unit: the item arriving for another module changes nothing.
    void canAddressOnlyMovesTheControlUnit()
    {
        ProbeModule module;
        // 5 is a valid address for a control unit, as shown below, so it is the kind of module and
        // not the value that makes this call do nothing.
        module.setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, 5, true);
        QCOMPARE(module.getCanId(), char(1));
        QVERIFY(!module.getSpecificValues().contains(StandardModuleModel::MM_CAN_ADDRESS));

        MetaModule unit(QString(), 66, 2, 3);
        unit.setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, 5, true);
        // The address lives in two places, the module's CAN id and its item, and the map form
        // writes it as cId. All three have to move together.
        QCOMPARE(unit.getCanId(), char(5));
        QCOMPARE(unit.getConfigItem(StandardModuleModel::MM_CAN_ADDRESS), QVariant(5));
        QCOMPARE(unit.serialize().value("cId"), QVariant(5));

        // Outside the network's addresses: refused, the unit stays.
        for (const QVariant& bad : { QVariant(31), QVariant(-1), QVariant(286), QVariant(QStringLiteral("x")) }) {
            // 286 is the tricky one: cut to a byte it becomes 30, so the range must be checked
            // before the value is narrowed to a char. The text "x" converts to 0, so the success
            // of the conversion needs checking as well.
            unit.setConfigItem(StandardModuleModel::MM_CAN_ADDRESS, bad, true);
            QCOMPARE(unit.getCanId(), char(5));
            QCOMPARE(unit.getConfigItem(StandardModuleModel::MM_CAN_ADDRESS), QVariant(5));
        }
    }

    void batteryTypeBringsTheChargerValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariantList>("expected");
        // The value is the position in the catalogue, while the first entry of the result is the
        // pack's own text: position 0 gives "2", position 5 gives "17". The other three entries
        // are the values expected in the two charger items and the phase duration.
        QTest::newRow("TWO") << QVariant(0) << QVariantList({ "2", 220, 154, 960 });
        QTest::newRow("SEVENTEEN") << QVariant(5) << QVariantList({ "17", 1700, 1190, 960 });
        QTest::newRow("TWENTYFOUR") << QVariant(6) << QVariantList({ "24", 1800, 1260, 1439 });
        QTest::newRow("THIRTYEIGHT") << QVariant(7) << QVariantList({ "38", 1800, 1260, 1440 });
        // The text "3" is taken as position 3 and so leads to pack "10", not to a pack named "3".
        QTest::newRow("text number") << QVariant(QStringLiteral("3")) << QVariantList({ "10", 1000, 700, 960 });
        // A QVariant without a value counts as position 0 and is accepted, unlike text that is no
        // number.
        QTest::newRow("no value") << QVariant() << QVariantList({ "2", 220, 154, 960 });
    }

    void batteryTypeBringsTheChargerValues()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariantList, expected);
        // Constructing the catalogue is enough to make it available to the module; nothing else is
        // passed on. It must stay alive while items are set.
        BatteryPacks packs(nullptr);
        ProbeModule module(StandardModuleModel::PM, 65, 0);
        // Moves the module to position 5 first, giving 1700, 1190 and 960. Without this step the
        // rows that expect 220, 154 and 960 would pass on the defaults alone.
        module.setConfigItem(StandardModuleModel::PM_BATTERY_TYPE, QVariant(5), true);
        module.setConfigItem(StandardModuleModel::PM_BATTERY_TYPE, value, true);
        // After an accepted change the item holds the whole list of four and not the number that
        // was passed in.
        QCOMPARE(module.getConfigItem(StandardModuleModel::PM_BATTERY_TYPE).toList(), expected);
        QCOMPARE(module.getConfigItem(StandardModuleModel::PM_CHARGER_CONSTANTSTROM_1), expected.at(1));
        QCOMPARE(module.getConfigItem(StandardModuleModel::PM_CHARGER_CONSTANTSTROM_2), expected.at(2));
        QCOMPARE(module.getConfigItem(StandardModuleModel::PM_DURATION_CHARGE_PHASE), expected.at(3));
    }

    // A battery type outside the catalogue is refused: no charger values from an empty pack.
    void unknownBatteryTypeIsRefused()
    {
        BatteryPacks packs(nullptr);
        ProbeModule module(StandardModuleModel::PM, 65, 0);
        module.setConfigItem(StandardModuleModel::PM_BATTERY_TYPE, 6, true);
        const auto before = module.getSpecificValues();
        // 8 is one past position 7, the highest used above. "24 Ah" begins like a pack's text but
        // is no number; if the failed conversion to 0 went unnoticed, the module would be switched
        // to the smallest pack.
        for (const QVariant& bad : { QVariant(8), QVariant(-1), QVariant(QStringLiteral("24 Ah")) }) {
            module.setConfigItem(StandardModuleModel::PM_BATTERY_TYPE, bad, true);
            QCOMPARE(module.getSpecificValues(), before);
        }

        // Without a catalogue the battery rule is skipped: the value is kept as given.
        BatteryPacks::setInstance(nullptr);
        module.setConfigItem(StandardModuleModel::PM_BATTERY_TYPE, 1, true);
        // The item is now the bare number 1 and not a list, and the charger value below is still
        // the 1800 that position 6 brought.
        QCOMPARE(module.getConfigItem(StandardModuleModel::PM_BATTERY_TYPE), QVariant(1));
        QCOMPARE(module.getConfigItem(StandardModuleModel::PM_CHARGER_CONSTANTSTROM_1), QVariant(1800));
    }

    void sensorsAndActuatorsAreKeptWithoutDuplicates()
    {
        ProbeModule module(StandardModuleModel::DM, 3, 1);
        const SharedSensorActuator blockVent(
            new BlockingSensor(1, 3, StandardModuleModel::DM, EventGroupModel::VENT, 1));
        // A second object with the same content as blockVent. It shows that duplicates are
        // recognised by their content and not by their address.
        const SharedSensorActuator twin(new BlockingSensor(1, 3, StandardModuleModel::DM, EventGroupModel::VENT, 1));
        const SharedSensorActuator blockWeather(
            new BlockingSensor(1, 3, StandardModuleModel::DM, EventGroupModel::WEATHER, 1));

        module.addSensor(blockVent);
        // ignoreMessage has to come before the call that logs. It covers one message and fails the
        // test if that message never arrives, so it doubles as a check that the duplicate was
        // reported.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^A: sensor already present"));
        module.addSensor(blockVent);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^A: sensor already present"));
        module.addSensor(twin);
        module.addSensor(blockWeather);
        // Elements keep the order in which they were added, and neither refused call left a trace.
        QCOMPARE(module.getSensorsActuators(), QVector<SharedSensorActuator>({ blockVent, blockWeather }));
        QVERIFY(module.containsSensorOfType(SensorActuator::BLOCK_SENSOR_ONE));
        QVERIFY(!module.containsSensorOfType(SensorActuator::BLOCK_SENSOR_TWO));
        QCOMPARE(module.getSensor(EventGroupModel::WEATHER, SensorActuator::BLOCK_SENSOR_ONE), blockWeather);
        QCOMPARE(module.getSensorsFromType(EventGroupModel::VENT, SensorActuator::BLOCK_SENSOR_ONE).size(), 1);
        QVERIFY(module.getSensor(EventGroupModel::SHEV, SensorActuator::BLOCK_SENSOR_ONE).isNull());

        // Deleting finds an equal object; deleting what is not there changes nothing.
        module.deleteSensor(twin);
        QCOMPARE(module.getSensorsActuators(), QVector<SharedSensorActuator>({ blockWeather }));
        QTest::ignoreMessage(QtCriticalMsg, "sensor for deletion not present");
        // The first deletion already took the only equal element, so this one finds nothing, logs
        // the message and leaves the list as it is.
        module.deleteSensor(twin);
        // removeSensor takes an absent element too. Only the following call removes something, and
        // the list ends up empty.
        module.removeSensor(twin);
        module.removeSensor(blockWeather);
        QVERIFY(module.getSensorsActuators().isEmpty());

        const SharedSensorActuator line(new DriveLineActuator(1, 3, StandardModuleModel::DM, EventGroupModel::VENT));
        module.addActuator(line);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^actuator already present"));
        // Actuators follow the same rule as sensors: a new object equal to one already held is
        // reported and not stored, so the look-up below finds one entry.
        module.addActuator(
            SharedSensorActuator(new DriveLineActuator(1, 3, StandardModuleModel::DM, EventGroupModel::VENT)));
        QCOMPARE(module.getActuatorsFromType(EventGroupModel::VENT, SensorActuator::DRIVE_LINE).size(), 1);
        QVERIFY(module.containsActuatorOfType(SensorActuator::DRIVE_LINE));
        module.removeActuator(line);
        QVERIFY(!module.containsActuatorOfType(SensorActuator::DRIVE_LINE));
    }

    void relayLookUps()
    {
        ProbeModule module(StandardModuleModel::RM6, 4, 1);
        using Relay = SimpleRelayActuator;
        const SharedSensorActuator relay1Vent(
            new Relay(1, 4, StandardModuleModel::RM6, 1, EventGroupModel::VENT, Relay::OPEN));
        const SharedSensorActuator relay2Vent(
            new Relay(1, 4, StandardModuleModel::RM6, 2, EventGroupModel::VENT, Relay::OPEN));
        const SharedSensorActuator relay3Vent(
            new Relay(1, 4, StandardModuleModel::RM6, 3, EventGroupModel::VENT, Relay::OPEN));
        // Another kind of use of the same relay class, in another event group; it has to count as
        // a relay when relays are filtered out.
        const SharedSensorActuator saving(
            new Relay(1, 4, StandardModuleModel::RM6, 7, EventGroupModel::NOTIFICATION, Relay::POWER_SAVING_MODE));
        const SharedSensorActuator line(new DriveLineActuator(1, 4, StandardModuleModel::RM6, EventGroupModel::VENT));
        for (const auto& actuator : { relay1Vent, relay2Vent, relay3Vent, saving, line }) {
            module.addProbeActuator(actuator);
        }
        // Pins the form of the identifier that the look-ups below rely on: after the slash come
        // CAN id 1, module id 4 and output 3, followed by two more numbers.
        QCOMPARE(relay3Vent->uiId(), QStringLiteral("87/1;4;3;2;1"));

        // The result follows the order of the requested types and not the order of storage:
        // RELAY_TWO is asked for first, so relay2Vent leads although relay1Vent was added before
        // it.
        QCOMPARE(module.getActuatorsFromTypes(
                     EventGroupModel::VENT, { SensorActuator::RELAY_TWO, SensorActuator::RELAY_ONE }),
            QVector<SharedSensorActuator>({ relay2Vent, relay1Vent }));
        QCOMPARE(module.getActuatorsExceptRelays(), QVector<SharedSensorActuator>({ line }));
        QCOMPARE(module.getActuator(QStringLiteral("87/1;4;3;2;1")), relay3Vent);
        // Only the last number differs from relay3Vent's identifier; an almost matching identifier
        // must yield null and not the nearest relay.
        QVERIFY(module.getActuator(QStringLiteral("87/1;4;3;2;9")).isNull());

        // Builds the smallest stored map, the identifier alone, so the result depends only on the
        // text and on the ids and event group handed over by the reader.
        auto find = [&module](const QString& uiId, char canId, char moduleId, EventGroupModel::Type kind) {
            return module.getSpecificActuator({ { QStringLiteral("uiId"), uiId } }, canId, moduleId, kind);
        };
        // The full form names unit and module itself, so the ids 0 and 0 passed in do not get in
        // the way.
        QCOMPARE(find("87/1;4;3;2;1", 0, 0, EventGroupModel::NONE), relay3Vent);
        // The older relay forms name the output only; the unit and module come from the reader.
        QCOMPARE(find("26/3;2;1", 1, 4, EventGroupModel::NONE), relay3Vent);
        // This form lacks the middle number of "26/3;2;1", so the event group passed by the caller
        // has to fill the gap: VENT finds the relay, SHEV finds none.
        QCOMPARE(find("26/3;1", 1, 4, EventGroupModel::VENT), relay3Vent);
        QVERIFY(find("26/3;1", 1, 4, EventGroupModel::SHEV).isNull());
        // Too few parts to identify a relay. The look-up must give null here and not read past the
        // parts that are there.
        QVERIFY(find("26/3", 1, 4, EventGroupModel::VENT).isNull());
        QVERIFY(find("26", 1, 4, EventGroupModel::VENT).isNull());
        // An identifier that belongs to no relay is matched as it stands, through the same method.
        QCOMPARE(find(line->uiId(), 1, 4, EventGroupModel::VENT), line);

        // setSensorsActuatorsCanId reaches every element.
        module.setSensorsActuatorsCanId(7);
        for (const auto& element : module.getSensorsActuators()) {
            QCOMPARE(element->canId(), char(7));
        }
    }

    // Elements of one module that share an identifier (the two maintenance inputs) are told apart by the stored
    // kind and type.
    void sharedIdentifierResolvesByKind()
    {
        ProbeModule module(StandardModuleModel::CM, 1, 1);
        const SharedSensorActuator shev(new MaintenanceSensor(1, 1, StandardModuleModel::CM, EventGroupModel::SHEV));
        const SharedSensorActuator notification(
            new MaintenanceSensor(1, 1, StandardModuleModel::CM, EventGroupModel::NOTIFICATION));
        // The order matters for the end of the test: the look-up by identifier alone is expected
        // to return the element added first.
        module.addProbeSensor(shev);
        module.addProbeSensor(notification);
        // The premise of the test: if the identifiers differed, the look-ups below would succeed
        // without using kind and type.
        QCOMPARE(shev->uiId(), notification->uiId());

        // The base map carries the identifier together with egT and saT, the two entries that tell
        // the twins apart and that are removed further down.
        QVariantMap stored = SensorActuatorCommon::baseMap(*notification);
        QCOMPARE(module.getSpecificSensor(stored), notification);
        QCOMPARE(module.getSpecificSensor(SensorActuatorCommon::baseMap(*shev)), shev);
        // A map with the identifier alone finds the first.
        stored.remove(QStringLiteral("egT"));
        stored.remove(QStringLiteral("saT"));
        QCOMPARE(module.getSpecificSensor(stored), shev);
        QVERIFY(module.getSpecificSensor({ { QStringLiteral("uiId"), QStringLiteral("nothing") } }).isNull());
    }

    void liveDataIsKeptByName()
    {
        StandardModuleModel module(QStringLiteral("M"), 1, 0);
        module.storeLiveData(QStringLiteral("voltage"), 24);
        // A second value under the same name replaces the first, so only the latest reading is
        // kept.
        module.storeLiveData(QStringLiteral("voltage"), 23);
        QCOMPARE(module.getStoredLiveData(), QVariantMap({ { QStringLiteral("voltage"), 23 } }));
    }

    // Ids are signed bytes in the map form: 200 is written as -56 and reads back as the byte 200.
    void serializeWritesSignedIdsAndNoBatteryItem()
    {
        // 200 does not fit a signed byte and wraps to 200 - 256 = -56; both ids use it, so neither
        // can be written unsigned unnoticed.
        ProbeModule module(StandardModuleModel::PM, static_cast<char>(200), static_cast<char>(200));
        const QVariantMap written = module.serialize();
        QCOMPARE(written.value("id"), QVariant(-56));
        QCOMPARE(written.value("cId"), QVariant(-56));
        QCOMPARE(written.value("type"), QVariant(3));
        QStringList common = written.value("comVal").toHash().keys();
        // The keys come from a hash, whose order is arbitrary, so they are sorted before the
        // comparison.
        common.sort();
        QCOMPARE(common, QStringList({ "0", "1", "2", "3", "4", "5" }));
        // 20 is the number of the battery type item, which is left out of the stored form, while
        // the item with number 23 is still written.
        QVERIFY(!written.value("specVal").toHash().contains(QStringLiteral("20")));
        QVERIFY(written.value("specVal").toHash().contains(QStringLiteral("23")));

        // Looks at the text itself, since a reader that accepts both 200 and -56 would hide a
        // change in what is written.
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(written)).toJson(QJsonDocument::Compact);
        QVERIFY2(json.contains("\"cId\":-56") && json.contains("\"id\":-56"), json.constData());
    }

    void roundTripLosesNothing_data()
    {
        QTest::addColumn<bool>("json");
        QTest::newRow("compact JSON") << true;
        QTest::newRow("data stream") << false;
    }

    // Ints stay ints, doubles doubles, flags flags and the maintenance date a date-time, also through a JSON text.
    void roundTripLosesNothing()
    {
        QFETCH(bool, json);
        ProbeModule module(StandardModuleModel::DM, static_cast<char>(200), 2);
        module.setConfigItem(StandardModuleModel::NAME, QStringLiteral("Süd"), false);
        // Each value set here differs from the probe's default, 120 against 300 for instance, so
        // an item lost on the way would show up as the default in the copy.
        module.setConfigItem(StandardModuleModel::DM_OFF_DELAY, 120, false);
        module.setConfigItem(StandardModuleModel::DM_TURN_DELAY, 2.3, false);
        module.setConfigItem(StandardModuleModel::DM_RETRIGGERING, false, false);
        // The 120 milliseconds are there on purpose: a text form that stops at seconds would lose
        // them and fail the comparison.
        const QDateTime due(QDate(2027, 5, 31), QTime(23, 59, 58, 120));
        module.setConfigItem(StandardModuleModel::CM_MAINTENANCE_DATE_TIME, due, false);
        const QVariantMap written = module.serialize();
        const QVariantMap read = json ? throughJson(written) : throughDataStream(written);

        // Starts with ids 0 and 0, so both must come from the map. It is a ProbeModule again
        // because reading applies only items the module already holds.
        ProbeModule copy(StandardModuleModel::DM, 0, 0);
        copy.deserialize(read);
        QCOMPARE(static_cast<unsigned char>(copy.getModuleId()), 200);
        QCOMPARE(copy.getCanId(), char(2));
        QCOMPARE(copy.getCommonValues(), module.getCommonValues());
        QCOMPARE(copy.getSpecificValues(), module.getSpecificValues());
        const auto items = copy.getSpecificValues();
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            // Types are compared separately because QVariant treats numbers of different types as
            // equal: 120 and 120.0 would pass the comparison above.
            QCOMPARE(it.value().userType(), module.getSpecificValues().value(it.key()).userType());
        }
        QCOMPARE(copy.getConfigItem(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDateTime(), due);
        // Writing the copy again must give the same map, so repeated saving and loading cannot
        // drift.
        QCOMPARE(copy.serialize(), written);
    }

    // Reading applies the items without their effects, skips keys that are not numbers and items the module does
    // not hold, and only then lets the module derive what depends on the final values.
    void readingAppliesItemsWithoutEffects()
    {
        // The catalogue is present on purpose: if reading ran the battery rule, position 5 would
        // bring its values and replace the stored 1440 with 960.
        BatteryPacks packs(nullptr);
        ProbeModule module(StandardModuleModel::PM, 65, 0);
        QVariantHash specific;
        specific.insert(QStringLiteral("25"), 1440);
        specific.insert(QStringLiteral("20"), 5);
        specific.insert(QStringLiteral("10"), 9);
        // "abc" converts to 0 when the failure is ignored, which is a valid item number, so the
        // reader has to check the conversion.
        specific.insert(QStringLiteral("abc"), 77);
        specific.insert(QStringLiteral("137"), 4);
        // A double for an item that holds an int, as JSON may deliver it; it is expected back as
        // 30.
        specific.insert(QStringLiteral("55"), 30.0);
        QVariantHash common;
        common.insert(QStringLiteral("0"), QStringLiteral("Netz"));
        common.insert(QStringLiteral(""), QStringLiteral("kein Name"));
        QVariantMap map;
        map.insert(QStringLiteral("type"), 3);
        map.insert(QStringLiteral("id"), 65);
        map.insert(QStringLiteral("cId"), 4);
        map.insert(QStringLiteral("comVal"), common);
        map.insert(QStringLiteral("specVal"), specific);

        module.deserialize(map);
        // No setConfigItem call at all, so none of the effects tied to setting an item can have
        // run.
        QVERIFY(module.setCalls.isEmpty());
        // The hook ran exactly once, and its snapshot equals the final items: nothing was changed
        // after it.
        QCOMPARE(module.restoredSnapshots.size(), 1);
        QCOMPARE(module.restoredSnapshots.first(), module.getSpecificValues());
        QCOMPARE(module.getName(), QStringLiteral("Netz"));
        QCOMPARE(module.getCanId(), char(4));
        QCOMPARE(module.getConfigItem(StandardModuleModel::PM_DURATION_CHARGE_PHASE), QVariant(1440));
        QCOMPARE(module.getConfigItem(StandardModuleModel::DM_OFF_DELAY), QVariant(30));
        // The battery type is not an item of the stored form, and items the module lacks are not added.
        QCOMPARE(module.getConfigItem(StandardModuleModel::PM_BATTERY_TYPE), QVariant(QStringLiteral("2")));
        QVERIFY(!module.getSpecificValues().contains(StandardModuleModel::MM_CAN_ADDRESS));
        QVERIFY(!module.getSpecificValues().contains(StandardModuleModel::WM_HIGH_THRESHOLD));
    }

    // The same document gives the same module however its hashes are ordered.
    void readingDoesNotDependOnKeyOrder()
    {
        // A QVariantMap walks its keys in sorted order and a QVariantHash in an arbitrary one, so
        // the same entries reach the reader in different sequences. It also shows that both
        // containers are accepted for specVal.
        QVariantMap asMap;
        QVariantHash asHash;
        for (int item : { 55, 49, 54, 43 }) {
            const QVariant value = item == 43 ? QVariant(QStringLiteral("2026-12-01T10:00:00.000"))
                : item == 49                  ? QVariant(false)
                : item == 54                  ? QVariant(1.5)
                                              : QVariant(200.0);
            asMap.insert(QString::number(item), value);
            asHash.insert(QString::number(item), value);
        }
        ProbeModule fromMap;
        fromMap.deserialize({ { "type", 1 }, { "id", 3 }, { "cId", 1 }, { "specVal", asMap } });
        ProbeModule fromHash;
        fromHash.deserialize({ { "type", 1 }, { "id", 3 }, { "cId", 1 }, { "specVal", asHash } });
        QCOMPARE(fromMap.getSpecificValues(), fromHash.getSpecificValues());
        QCOMPARE(fromMap.getConfigItem(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDateTime(),
            QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
        // 200.0 went in as a double; the item keeps the int type of its default.
        QCOMPARE(fromMap.getConfigItem(StandardModuleModel::DM_OFF_DELAY).userType(), int(QMetaType::Int));

        // A date in the older text form still reads; an unreadable one leaves the date alone.
        ProbeModule older;
        // The text is produced at run time, so the test follows whatever Qt writes for this format
        // instead of fixing its spelling.
        const QString text = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)).toString(Qt::TextDate);
        // The map has neither type nor ids, which shows that specVal can be read on its own.
        older.deserialize({ { "specVal", QVariantMap({ { "43", text } }) } });
        QCOMPARE(older.getConfigItem(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDateTime(),
            QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        // Read into the same module again: the date that must survive is the one from the previous
        // reading, not the probe's default of March 2026.
        older.deserialize({ { "specVal", QVariantMap({ { "43", QStringLiteral("bald") } }) } });
        QCOMPARE(older.getConfigItem(StandardModuleModel::CM_MAINTENANCE_DATE_TIME).toDateTime(),
            QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    }
};

// Runs with a QCoreApplication only, so no display is needed. The moc include below it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestStandardModuleModel)
#include "tst_StandardModuleModel.moc"
