/*
 * Exercises what the group kinds have in common: the numbering of kinds, the factory, membership
 * rules, comparison, queries by unit and type, and reading members back. Each test builds its own
 * groups and fills them with sensors and actuators made by the small helpers, so no state passes
 * between tests. Membership, lookup and removal go by value, which is why the tests can ask about
 * a member with a second, newly built object. Expected log messages are announced right before the
 * call that causes them.
 */
#include "model/eventgroups/EventGroupModel.h"
#include "model/eventgroups/ISerializable.h"
#include "model/eventgroups/KnxGroup.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Vent.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/BlockingSensor.h"
#include "model/modules/DataPointSensor.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/RainSensor.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/SmokeDetectorSensor.h"
#include "model/modules/StandardModuleModel.h"

#include <QMetaEnum>
#include <QtTest>

namespace {

// Each call makes a new object, so when two calls with the same arguments match, the comparison is
// by value and not by pointer. The same holds for the helpers below.
SharedSensorActuator smoke(char canId, char moduleId, int line = 1)
{
    return SharedSensorActuator(new SmokeDetectorSensor(canId, moduleId, StandardModuleModel::CM, line));
}

// The kind is a parameter so that a test can also build an actuator that a group must refuse.
SharedSensorActuator driveLine(char canId, char moduleId, int groupType)
{
    return SharedSensorActuator(new DriveLineActuator(canId, moduleId, StandardModuleModel::DM, groupType));
}

SharedSensorActuator relay(char canId, char moduleId, int output, int groupType)
{
    return SharedSensorActuator(new SimpleRelayActuator(
        canId, moduleId, StandardModuleModel::RM6, output, groupType, SimpleRelayActuator::OPEN));
}

SharedSensorActuator blocking(char canId, char moduleId, int number)
{
    return SharedSensorActuator(
        new BlockingSensor(canId, moduleId, StandardModuleModel::DM, EventGroupModel::VENT, number));
}

} // namespace

class TestEventGroupModel : public QObject
{
    Q_OBJECT

private slots:
    void kindKeys_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");
        // 0, 4 and 8 are numbers without a kind, and their key is expected to be empty.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("SHEV") << 1 << "SHEV";
        QTest::newRow("VENT") << 2 << "VENT";
        QTest::newRow("WEATHER") << 3 << "WEATHER";
        QTest::newRow("4") << 4 << "";
        QTest::newRow("NOTIFICATION") << 5 << "NOTIFICATION";
        QTest::newRow("NONE") << 6 << "NONE";
        QTest::newRow("KNX") << 7 << "KNX";
        QTest::newRow("8") << 8 << "";
    }

    void kindKeys()
    {
        QFETCH(int, value);
        QFETCH(QString, key);
        // valueToKey() returns a null pointer for an unknown number; fromLatin1() makes a null
        // QString of it, which compares equal to the empty key of the row.
        QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<EventGroupModel::Type>().valueToKey(value)), key);
        QCOMPARE(EventGroupModel::typeKey(value), key);
        // The six keys are the numbers 1, 2, 3, 5, 6 and 7; a kind added or removed has to change
        // this count and the rows above.
        QCOMPARE(QMetaEnum::fromType<EventGroupModel::Type>().keyCount(), 6);
        // Kinds are stored and passed through test columns as int, so both must have the same
        // width for the casts to lose nothing.
        QCOMPARE(sizeof(EventGroupModel::Type), sizeof(int));
    }

    void configItemsHaveNoKeyFor19And22()
    {
        const QMetaEnum items = QMetaEnum::fromType<EventGroupModel::ConfigItems>();
        // 19 and 22 are gaps in the numbering. The two names checked below lie on either side of
        // them, so an entry that shifts the later numbers is noticed.
        QCOMPARE(items.valueToKey(19), nullptr);
        QCOMPARE(items.valueToKey(22), nullptr);
        QCOMPARE(items.keyToValue("WEATHER_IS_DIRECTION_INVERTED"), 10);
        QCOMPARE(items.keyToValue("LOAD_SENSORS_ACTUATORS"), 177);
    }

    // Persistent objects answer a cast for the interface's class name and for its id.
    void answersTheSerializableCast()
    {
        EventGroupModel group(QStringLiteral("Lager 3"));
        QObject* object = &group;
        ISerializable* serializable = qobject_cast<ISerializable*>(object);
        // The interface is a second base, so its part of the object may lie at another address
        // than the QObject part. The cast has to return that adjusted address.
        QCOMPARE(serializable, static_cast<ISerializable*>(&group));
        // qt_metacast() hands back a void pointer that nobody adjusts later, so it must already
        // point at the interface part.
        QCOMPARE(object->qt_metacast("ISerializable"), static_cast<void*>(serializable));
        QCOMPARE(object->qt_metacast("ISerializable/1.0"), static_cast<void*>(serializable));
    }

    void kindIsWrittenButNeverRead()
    {
        EventGroupModel group(QStringLiteral("Lager 3"));
        const QVariantMap written = group.serialize();
        QCOMPARE(written.value("name"), QVariant(QStringLiteral("Lager 3")));
        QCOMPARE(written.value("type"), QVariant(int(EventGroupModel::NONE)));

        Vent other(QString {});
        QVariantMap map = written;
        // The map claims another kind than the object reading it. The name is taken over, but the
        // kind stays VENT: it is settled by the class that was built, so whoever reads a group
        // must choose the class from "type" beforehand.
        map.insert("type", int(EventGroupModel::SHEV));
        other.deserialize(map);
        QCOMPARE(other.getName(), QStringLiteral("Lager 3"));
        QCOMPARE(other.getType(), EventGroupModel::VENT);
    }

    void metaObjectsOfTheKinds()
    {
        QCOMPARE(QString(Shev(QString()).metaObject()->className()), QStringLiteral("Shev"));
        QCOMPARE(QString(Notification(QString()).metaObject()->className()), QStringLiteral("Notification"));
        QCOMPARE(QString(KnxGroup(QString()).metaObject()->className()), QStringLiteral("KnxGroup"));
        // Weather and Vent report the base's name because they have no meta-object of their own.
        // Code that tells kinds apart by class name or qobject_cast can't recognise these two; use
        // getType() or dynamic_cast.
        QCOMPARE(QString(Weather(QString()).metaObject()->className()), QStringLiteral("EventGroupModel"));
        QCOMPARE(QString(Vent(QString()).metaObject()->className()), QStringLiteral("EventGroupModel"));
    }

    void factory_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("SHEV") << 1 << "a"
                              << "a";
        QTest::newRow("VENT") << 2 << "b"
                              << "b";
        QTest::newRow("WEATHER") << 3 << "c"
                                 << "c";
        QTest::newRow("NOTIFICATION") << 5 << "d"
                                      << "d";
        QTest::newRow("KNX") << 7 << "e"
                             << "e";
        // NONE and numbers without a kind both drop the given name, but with different results: an
        // empty name for NONE, "default" for the others.
        QTest::newRow("NONE ignores the name") << 6 << "f"
                                               << "";
        QTest::newRow("0") << 0 << "g"
                           << "default";
        QTest::newRow("4") << 4 << "h"
                           << "default";
        QTest::newRow("negative") << -3 << "i"
                                  << "default";
        QTest::newRow("8") << 8 << "j"
                           << "default";
    }

    void factory()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, expectedName);
        const auto group = EventGroupModel::getNewModel(static_cast<EventGroupModel::Type>(type), name);
        // The factory returns an object for any number in the rows, even -3, so callers get no
        // null to signal an unknown kind.
        QVERIFY(!group.isNull());
        // The number asked for is kept as it is, also when no kind has it: -3 goes in and -3 comes
        // out.
        QCOMPARE(int(group->getType()), type);
        QCOMPARE(group->getName(), expectedName);
        QCOMPARE(group->getPriority(), 0);
        QVERIFY(group->getSensors().isEmpty());
        if (type == 2) {
            QVERIFY(dynamic_cast<Vent*>(group.data()) != nullptr);
        }
        if (type == 7) {
            QVERIFY(qobject_cast<KnxGroup*>(group.data()) != nullptr);
        }
    }

    // Refusals return false; null and wrong kind are logged with their own texts, duplicates are silent.
    void membershipRefusals()
    {
        Shev shev(QStringLiteral("S"));
        const auto detector = smoke(1, 0);
        QVERIFY(shev.addSensor(detector));
        // A different object with the same unit, module and line counts as a duplicate. No message
        // is announced because this refusal logs nothing.
        QVERIFY(!shev.addSensor(smoke(1, 0)));
        QCOMPARE(shev.getSensors().size(), 1);

        // Given as a plain string, the announced text must match the whole message, so rewording
        // the log breaks this test.
        QTest::ignoreMessage(QtCriticalMsg, "trying to add a sensor with wrong eventGroupType");
        QVERIFY(!shev.addSensor(SharedSensorActuator(new RainSensor(1, 3, StandardModuleModel::WM))));
        QTest::ignoreMessage(QtCriticalMsg, "trying to add a sensor with wrong eventGroupType");
        // A null sensor is logged with the text for a wrong kind; a null actuator has a text of
        // its own.
        QVERIFY(!shev.addSensor(SharedSensorActuator()));

        QTest::ignoreMessage(QtCriticalMsg, "actuator given was null");
        QVERIFY(!shev.addActuator(SharedSensorActuator()));
        QTest::ignoreMessage(QtCriticalMsg, "trying to add an actuator with wrong eventGroupType");
        QVERIFY(!shev.addActuator(driveLine(1, 2, EventGroupModel::VENT)));
        QVERIFY(shev.addActuator(driveLine(1, 2, EventGroupModel::SHEV)));
        QVERIFY(!shev.addActuator(driveLine(1, 2, EventGroupModel::SHEV)));
        QCOMPARE(shev.getActuators().size(), 1);

        QVERIFY(shev.containsSensor(smoke(1, 0)));
        // Asking for a null member is answered with false, without a log line.
        QVERIFY(!shev.containsSensor(SharedSensorActuator()));
        QVERIFY(!shev.containsActuator(driveLine(1, 3, EventGroupModel::SHEV)));
    }

    void indexRemovalsCheckTheirRange()
    {
        Vent vent(QStringLiteral("V"));
        vent.addActuator(driveLine(1, 0, EventGroupModel::VENT));
        // One actuator is held, so index 0 is the only valid one and 1 is the first past the end.
        // A refused removal leaves the list as it was.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("removeActuator: index out of range"));
        vent.removeActuator(1);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("removeSensor: index out of range"));
        vent.removeSensor(-1);
        QCOMPARE(vent.getActuators().size(), 1);
        vent.removeActuator(0);
        QVERIFY(vent.getActuators().isEmpty());
    }

    void priorityIsNeverNegative()
    {
        Shev shev(QString {});
        // Negative priorities become 0 both in the setter and when read from a map, as the changed
        // "prio" below shows.
        shev.setPriority(-5);
        QCOMPARE(shev.getPriority(), 0);
        QVariantMap map = shev.serialize();
        map["prio"] = -1;
        Shev read(QString {});
        read.deserialize(map);
        QCOMPARE(read.getPriority(), 0);
        Shev absent(QString {});
        // Set to 7 beforehand, so that the 0 afterwards proves that reading a map without the key
        // resets the delay instead of keeping the old value.
        absent.setOpenDelay(7);
        absent.deserialize(QVariantMap { { "name", "x" } });
        QCOMPARE(absent.getOpenDelay(), 0);
        QCOMPARE(absent.getCloseDelay(), 0);
    }

    void equalityIgnoresOrderUiIdAndIndex()
    {
        Vent a(QStringLiteral("V"));
        Vent b(QStringLiteral("V"));
        // Both groups get the same two drive lines, in opposite order.
        a.addActuator(driveLine(1, 0, EventGroupModel::VENT));
        a.addActuator(driveLine(1, 1, EventGroupModel::VENT));
        b.addActuator(driveLine(1, 1, EventGroupModel::VENT));
        b.addActuator(driveLine(1, 0, EventGroupModel::VENT));
        b.setUiId(99);
        b.setIndex(4);
        QVERIFY(a.equals(b));
        b.setDescription(QStringLiteral("d"));
        QVERIFY(!a.equals(b));
        // Put back so that from here on only the members can make the groups differ.
        b.setDescription(QString());
        b.removeActuator(driveLine(1, 0, EventGroupModel::VENT));
        // Both groups hold two drive lines again, a with modules 0 and 1, b with 1 and 2. Equal
        // counts are not enough; the members themselves must match.
        b.addActuator(driveLine(1, 2, EventGroupModel::VENT));
        QVERIFY(!a.equals(b));
    }

    void queriesByUnitAndType()
    {
        Shev shev(QString {});
        shev.addSensor(smoke(2, 0));
        shev.addSensor(smoke(1, 0));
        shev.addActuator(driveLine(3, 4, EventGroupModel::SHEV));
        // The ids come in the order the members were added, sensors before actuators: 2 and 1 from
        // the detectors, then 3 from the drive line.
        QCOMPARE(shev.getAllInvolvedCanIds(), (QVector<char> { 2, 1, 3 }));
        QCOMPARE(shev.getAllInvolvedCanIdsAsList(), (QVariantList { 2, 1, 3 }));
        QVERIFY(shev.isCan());
        QCOMPARE(shev.getCanIdSortedSensors().value(1).size(), 1);
        QVERIFY(shev.containsAnySensorWithCanId(2));
        QVERIFY(!shev.containsAnySensorWithCanId(3));
        QVERIFY(shev.getActuator(1, 5, SensorActuator::DRIVE_LINE).isNull());
        QVERIFY(!shev.getActuator(3, 4, SensorActuator::DRIVE_LINE).isNull());

        Shev single(QString {});
        single.addSensor(smoke(1, 0));
        // isCan() turns true once the members lie on more than one unit: one detector on unit 1 is
        // not enough, a drive line on unit 2 makes it so.
        QVERIFY(!single.isCan());
        single.addActuator(driveLine(2, 0, EventGroupModel::SHEV));
        QVERIFY(single.isCan());

        Notification n(QString {});
        const auto r = relay(1, 0, 1, EventGroupModel::NOTIFICATION);
        const auto d = SharedSensorActuator(new DriveLineActuator(1, 2, StandardModuleModel::DM, 5));
        n.addActuator(r);
        n.addActuator(d);
        // The result follows the order of the types asked for, not the order of adding: the relay
        // was added first, but the drive line is named first and comes first.
        const auto found = n.getActuatorsFromType({ SensorActuator::DRIVE_LINE, SensorActuator::RELAY_ONE });
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0), d);
        QCOMPARE(found.at(1), r);
        QCOMPARE(n.getSensorsActuators().size(), 2);
    }

    void removalsTakeAdjacentMatches()
    {
        Vent vent(QString {});
        // setSensors() accepts the equal pair that addSensor() would refuse. Two matches side by
        // side catch a removal loop that skips the element after the one it has just taken out.
        vent.setSensors({ blocking(1, 3, 1), blocking(1, 3, 1), blocking(1, 4, 1) });
        vent.removeAllSensorsFromType(SensorActuator::BLOCK_SENSOR_ONE, 1, 3);
        QCOMPARE(vent.getSensors().size(), 1);
        QCOMPARE(int(vent.getSensors().first()->moduleId()), 4);
        vent.setSensors({ blocking(1, 4, 1), blocking(2, 4, 1), blocking(2, 5, 1) });
        // This overload takes kind, type and module id but no unit, so module 4 is removed on
        // units 1 and 2 alike and only module 5 stays.
        vent.removeAllSensorsFromType(EventGroupModel::VENT, SensorActuator::BLOCK_SENSOR_ONE, 4);
        QCOMPARE(vent.getSensors().size(), 1);
        // Without unit and module, every sensor of the type goes.
        vent.removeAllSensorsFromType(SensorActuator::BLOCK_SENSOR_ONE);
        QVERIFY(vent.getSensors().isEmpty());
        QVERIFY(!vent.containsAnySensorOfTypes({ SensorActuator::BLOCK_SENSOR_ONE }));
    }

    void moduleIdsOfSensorsKeepDuplicates()
    {
        Shev shev(QString {});
        // Two lines of one module. The module is reported once per sensor, so the pair (1, 3)
        // appears twice; a caller that wants each module once has to fold the repeats.
        shev.setSensors({ smoke(1, 3, 1), smoke(1, 3, 2) });
        const auto pairs = shev.getSensorModIdsFromModuleType({ StandardModuleModel::CM });
        QCOMPARE(pairs.size(), 2);
        QCOMPARE(pairs.at(0), qMakePair(char(1), char(3)));
        QVERIFY(
            shev.getSensorsFromType({ SensorActuator::SMOKE_DETECTOR_ONE, SensorActuator::SMOKE_DETECTOR_ONE }).size()
            == 2);
    }

    // Members that live only in the group are read back without any module.
    void dataPointMembersReadWithoutModules()
    {
        Shev shev(QStringLiteral("DP"));
        shev.addSensor(SharedSensorActuator(new DataPointSensor(
            1, 66, StandardModuleModel::CM, EventGroupModel::SHEV, SensorActuator::BUS_DATA_POINT, 200)));
        const QVariantMap map = shev.serialize();
        Shev read(QString {});
        read.deserialize(map);
        QCOMPARE(read.getSensors().size(), 1);
        // The member read back is a new object, so it is compared by value.
        QVERIFY(read.getSensors().first()->equals(shev.getSensors().first()));

        QVariantMap wrongKind = map;
        // toList() and toMap() return copies, so the changed member goes back into the list and
        // the list back into the map; otherwise the edit would be lost.
        QVariantList sensors = wrongKind["sensors"].toList();
        QVariantMap s = sensors.first().toMap();
        s["egT"] = int(EventGroupModel::VENT);
        sensors[0] = s;
        wrongKind["sensors"] = sensors;
        Shev refused(QString {});
        QTest::ignoreMessage(QtCriticalMsg, "trying to add a sensor with wrong eventGroupType");
        // Members read from a map pass the same kind check as added ones. The mismatched sensor is
        // logged and left out, and the group ends up without sensors.
        refused.deserialize(wrongKind);
        QVERIFY(refused.getSensors().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEventGroupModel)
#include "tst_EventGroupModel.moc"
