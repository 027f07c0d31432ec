/*
 * Tests the sensor and actuator classes through their factories, constructors and interfaces:
 * which class a code yields, how type, identifier and name are derived, and whether an element
 * survives being written to a map and read back. Most tests are table-driven: a slot ending in
 * _data fills rows, and Qt Test runs the slot of the same name once per row. The tests that go
 * through elements() fetch just an index and build their own object from that entry, so no row
 * shares an element with another. Reading back has a fixed order: first an empty object of the
 * right class is made, then deserialize() fills it.
 */
#include "SensorActuatorElements.h"
#include "model/modules/SensorActuatorCommon.h"

// The private slots are found through the meta-object, so a new test needs just a slot here, and
// its data slot must carry the same name plus "_data". The class has no fields, so tests pass no
// state to each other through it.
class TestSensorActuator : public QObject
{
    Q_OBJECT

private slots:
    // What tells a stored member from the others of its module: a relay output's identifier without the unit and the
    // module it also names, which the member's "cId" and "mId" name and a move changes; every other form as it is.
    void memberPart_data()
    {
        // The fetching slot asks for columns by these names and types, so a change here has to be
        // made in QFETCH as well.
        QTest::addColumn<QString>("uiId");
        QTest::addColumn<QString>("expected");
        // After the slash come unit 2, module 0, output 1, kind 1 and function 4. The first two
        // are dropped and the rest stays, giving 85/1;1;4.
        QTest::newRow("relay output 1 of module 0 on unit 2") << "85/2;0;1;1;4"
                                                              << "85/1;1;4";
        // Together with the row above this shows the purpose: the same output on units 2 and 0
        // gets one and the same member part.
        QTest::newRow("the same output on unit 0") << "85/0;0;1;1;4"
                                                   << "85/1;1;4";
        // Both dropped fields are negative here, so the stripping must accept a minus sign and not
        // just digits.
        QTest::newRow("unit and module as signed bytes") << "87/-56;-1;3;2;1"
                                                         << "87/3;2;1";
        // Output 9 has no relay code of its own, so the type before the slash is 26, but the five
        // fields are cut in the same way.
        QTest::newRow("an output outside 1 to 6") << "26/1;4;9;5;4"
                                                  << "26/9;5;4";
        // Three fields follow the slash instead of five. Dropping two regardless of the count
        // would leave 26/2 and lose the output and the kind.
        QTest::newRow("older form without unit and module") << "26/3;1;2"
                                                            << "26/3;1;2";
        QTest::newRow("older form without kind") << "26/3;2"
                                                 << "26/3;2";
        // Without a slash there is no unit or module in front, so the semicolons alone must not
        // trigger any stripping.
        QTest::newRow("form B") << "23;1;1"
                                << "23;1;1";
        QTest::newRow("form C") << "9;2"
                                << "9;2";
        // A data point's identifier is a bare signed number, and its minus sign belongs to the
        // value.
        QTest::newRow("data point") << "-12"
                                    << "-12";
        QTest::newRow("empty") << ""
                               << "";
    }

    void memberPart()
    {
        QFETCH(QString, uiId);
        QFETCH(QString, expected);
        QCOMPARE(SensorActuatorCommon::memberPart(uiId), expected);
    }

    // Every code through all four factories: which class comes back, and whether it carries the identity asked for.
    void factories_data()
    {
        // The streamed values in each row must follow the order of these columns.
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
        // Values at the edges of a byte. If a code were cut down to eight bits, 256 would turn
        // into 0 and 255 into -1, and a wrong class could come back.
        codes << 127 << 128 << 255 << 256 << -128;
        for (int code : codes) {
            // An empty class name means that the code belongs to no sensor, in which case neither
            // factory may return an object and no identity is expected.
            const QString sensorClass = sensorClassFor(code);
            int createdType = code;
            bool identity = !sensorClass.isEmpty();
            // These come back default-built from create(), with the class's own default code.
            if (code >= 10 && code <= 18) {
                // Code 14, for example, is expected to come back as type 10 without identity,
                // although ventSwitchTypes() gets 14 from a sensor constructed directly.
                createdType = 10;
                identity = false;
            } else if (code >= 28 && code <= 31) {
                createdType = 28;
                identity = false;
            } else if (code >= 32 && code <= 35) {
                createdType = 32;
                identity = false;
            } else if (code >= 75 && code <= 80) {
                // Code 77 therefore comes back as 75, while a KnxSensor constructed for group
                // three reports 77, as readerDetails() checks.
                createdType = 75;
                identity = false;
            }
            const QString actuatorClass = actuatorClassFor(code);
            // A relay's type follows from its output number, which an empty relay does not have
            // yet. All six codes 85 to 90 thus report 26 until an output number is read in.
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
        // Unit 1, module 3 and module type CM are the values looked for below. A default-built
        // object fails to match at least one of them.
        const SharedSensorActuator createdSensor = TvSensor::create(type, 1, 3, StandardModuleModel::CM, SHEV, 7);
        QCOMPARE(className(createdSensor), sensorClass);
        // Both pointers have just matched the same class name, so when this one is set emptySensor
        // is set too and can be dereferenced. For codes without a sensor there is nothing more to
        // compare.
        if (createdSensor) {
            QCOMPARE(emptySensor->state(), SensorActuator::none);
            QCOMPARE(createdSensor->state(), SensorActuator::none);
            QCOMPARE(static_cast<int>(createdSensor->type()), createdSensorType);
            // The three comparisons are folded into one bool because some rows expect the identity
            // to be missing, which separate comparisons could not express.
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
        // Unlike createEmpty(), create() builds an actuator for one code only, the KNX data point.
        // Any other code tried here gives null, even where createEmpty() knows a class.
        const SharedSensorActuator createdActuator = TvActuator::create(type, 1, 3, StandardModuleModel::IMK, KNX, 7);
        if (code == SensorActuator::KNX_DATA_POINT_ACTUATOR) {
            QCOMPARE(className(createdActuator), QStringLiteral("DataPointActuator"));
            QCOMPARE(createdActuator->state(), SensorActuator::dual);
            QCOMPARE(createdActuator->eventGroupType(), KNX);
            // The last argument of create() becomes the identifier as plain text, while the name
            // stays empty.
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
        // The row holds an index instead of the element, and build() is called inside the test, so
        // a test that changes or destroys its element cannot affect another.
        const Element& expected = elements().at(index);
        const SharedSensorActuator element = expected.build();
        QVERIFY(element);
        QCOMPARE(static_cast<int>(element->type()), expected.type);
        QCOMPARE(element->eventGroupType(), expected.kind);
        QCOMPARE(static_cast<int>(element->state()), expected.state);
        QCOMPARE(element->uiId(), expected.uiId);
        QCOMPARE(element->name(), expected.name);
        const QVariantMap map = serializable(element)->serialize();
        // The whole key list is compared, so an additional key fails just as a missing one does. A
        // new key in a writer has to be added to the expected entry too.
        QCOMPARE(sortedKeys(map), expected.keys);
        QCOMPARE(map.value("saT"), QVariant(expected.type));
        QCOMPARE(map.value("egT"), QVariant(expected.kind));
        QCOMPARE(map.value("uiId"), QVariant(expected.uiId));
        // Ids travel as ints: a char in a QVariant would be written as a one-character string.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const int t = it.value().userType();
            QVERIFY2(t == QMetaType::Int || t == QMetaType::QString, qPrintable(it.key()));
        }
        // Whether plain char is signed depends on the platform. Passing the id through
        // signedByte() makes the expectation the same everywhere, for example -56 for the byte
        // 200.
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
        // The map goes through real JSON text, not just a QJsonObject, so number formatting and
        // string escaping are part of the round trip.
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(written)).toJson(QJsonDocument::Compact);

        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The map does not choose the class; fresh() has to supply an object of the matching one
        // before anything is read into it.
        const SharedSensorActuator copy = row.fresh();
        // JSON knows just one kind of number, so values may return in another QVariant type than
        // the int written. The reader has to convert them instead of insisting on int.
        serializable(copy)->deserialize(parsed.object().toVariantMap());

        QCOMPARE(className(copy), className(original));
        QVERIFY2(copy->equals(original), json.constData());
        // Equality is checked from both sides, because equals() is a method of one operand and
        // could be lopsided.
        QVERIFY(original->equals(copy));
        // Writing the copy again also catches a field that was lost in reading but plays no part
        // in equals().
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
            // The inner block ends the writing stream before the reading stream is opened on the
            // same bytes.
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << written;
        }
        QVariantMap read;
        QDataStream in(bytes);
        in >> read;
        // A value that cannot be decoded sets the stream's status without throwing, so it is
        // checked before the map is used.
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

        // Module 4 and type RM6 are fixed, so that two relays differ only in the arguments a row
        // changes.
        const auto relay = [](char canId, int output, int kind, SimpleRelayActuator::RelayActuatorFunction f) {
            return make<SimpleRelayActuator>(canId, char(4), int(StandardModuleModel::RM6), output, kind, f);
        };
        // This one pointer is used on both sides of the first row, whereas the twins below are
        // separate objects with equal content.
        const SharedSensorActuator same = relay(1, 3, VENT, SimpleRelayActuator::OPEN);
        QTest::newRow("the same object") << same << same << true;
        QTest::newRow("twins") << relay(1, 3, VENT, SimpleRelayActuator::OPEN)
                               << relay(1, 3, VENT, SimpleRelayActuator::OPEN) << true;
        // Comparing with null must give false and not crash. Here the null can be the argument
        // only, so equality() skips the reverse call.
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
        // Type, unit and module agree and just the state differs, which must be enough to make the
        // two unequal.
        QTest::newRow("state only") << output(DriveModuleActuator::SWITCH_LEDS, SensorActuator::dual)
                                    << output(DriveModuleActuator::SWITCH_LEDS, SensorActuator::multiple) << false;
        // A matching identifier does not make two elements equal, so equals() cannot be reduced to
        // comparing uiId().
        QTest::newRow("same identifier, other name")
            << output(DriveModuleActuator::SWITCH_LEDS, SensorActuator::dual)
            << output(DriveModuleActuator::POWER_SAVING_MODE, SensorActuator::dual) << false;

        const int KXM = StandardModuleModel::KXM;
        QTest::newRow("Kantrix element vent and weather")
            << make<KantrixActuator>(char(1), char(3), KXM, 2, VENT)
            << make<KantrixActuator>(char(1), char(3), KXM, 2, WEATHER) << false;

        // Fills an empty module output from a map, with everything equal except the code and the
        // "type" number passed in.
        const auto moduleOutput = [](SensorActuator::Type code, int type) {
            return readInto(TvActuator::createEmpty(code),
                { { "st8", 2 }, { "cId", 1 }, { "mId", 65 }, { "modT", StandardModuleModel::PM }, { "type", type },
                    { "egT", NOTIFICATION } });
        };
        const SharedSensorActuator power = moduleOutput(SensorActuator::POWER_SUPPLY, 0);
        const SharedSensorActuator weather = moduleOutput(SensorActuator::WEATHER_MODULE, 0);
        // Precondition for the next row: neither element has an identifier. Two empty identifiers
        // match as strings, so a comparison by identifier alone would wrongly call the outputs
        // equal.
        QVERIFY(power->uiId().isEmpty() && weather->uiId().isEmpty());
        QTest::newRow("both without identifier") << power << weather << false;

        const int CM = StandardModuleModel::CM;
        // A sensor and an actuator on the same unit and module must stay different.
        QTest::newRow("sensor state none against actuator state dual")
            << make<BusBGUFailureSensor>(char(1), char(3), CM)
            << TvActuator::create(SensorActuator::KNX_DATA_POINT_ACTUATOR, 1, 3, CM, NOTIFICATION, 25) << false;
        QTest::newRow("data points of one container")
            << TvSensor::create(SensorActuator::BUS_DATA_POINT, 0, 0, CM, SHEV, 9)
            << TvSensor::create(SensorActuator::BUS_DATA_POINT, 0, 0, CM, SHEV, 9) << true;
        // The container number, 9 against 10, is the only difference between the two, so it has to
        // count in the comparison.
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
        // Equality must be symmetric, so the call is repeated with the sides swapped wherever b is
        // an object.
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

        // The byte 200 is -56 when read as signed, since 200 - 256 = -56. The identifier below has
        // to show the signed form.
        moved->setCanId(static_cast<char>(200));
        // The parts are type 87 for output 3, unit -56, module 4, output 3, kind 2 for VENT and
        // function 1 for OPEN. Only the unit has changed, so the identifier must follow setCanId()
        // and not stay as it was at construction.
        QCOMPARE(moved->uiId(), QStringLiteral("87/-56;4;3;2;1"));
        // Without this cast a platform with signed char would compare -56 with 200 and fail.
        QCOMPARE(static_cast<unsigned char>(moved->canId()), 200);
        QVERIFY(!moved->equals(stayed));
        QCOMPARE(moved->name(), stayed->name());

        // Moving back must restore equality completely, so a move may leave no trace in the
        // element.
        moved->setCanId(1);
        QVERIFY(moved->equals(stayed));

        const SharedSensorActuator sensor
            = make<SmokeDetectorSensor>(char(1), char(3), int(StandardModuleModel::CM), 2);
        // The counterpart to the relay: this identifier contains no unit, so the move changes the
        // CAN id but leaves 9;2 as it is.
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
        // The compact format puts no blank after the colon, which this text search relies on. It
        // also shows that the ids are written as bare numbers, not as quoted strings.
        QVERIFY2(json.contains("\"mId\":-56") && json.contains("\"cId\":-56"), json.constData());

        // Both spellings narrow to the same byte, so a file holding 200 and one holding -56
        // describe the same unit.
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
        // A code known to both factories gets two rows, one as a sensor and one as an actuator.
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
        // A new empty element starts with state none, as factories() checks. Finding dual here
        // proves that the absent key was read as 0 and did not leave the old state in place.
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
        // From 2^31 upwards the text is the number minus 2^32: 3000000000 - 4294967296 =
        // -1294967296.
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
            // Sensors and actuators have separate factories, so the class name decides which one
            // makes the empty copy. The lambda refers to the loop's element and must not outlive
            // the iteration.
            const auto reread = [&element](const QVariantMap& m) {
                const SharedSensorActuator copy = className(element) == QLatin1String("DataPointActuator")
                    ? TvActuator::createEmpty(element->type())
                    : TvSensor::createEmpty(element->type());
                serializable(copy)->deserialize(m);
                return copy;
            };
            QVERIFY(reread(map)->equals(element));
            // Now the unsigned spelling: "3000000000" must be accepted and shown again as
            // "-1294967296". A plain conversion to int would reject it as out of range.
            map.insert("uiId", QString::number(uiId));
            QCOMPARE(reread(map)->uiId(), text);
            // A number from JSON may arrive as a double. It holds any 32-bit value exactly, so no
            // digit may be lost on the way to the identifier.
            map.insert("uiId", static_cast<double>(uiId));
            QCOMPARE(reread(map)->uiId(), text);
        }
    }

    // A control character in a name would reach reports and views; ids show as printable characters instead.
    void idCharacters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QChar>("character");
        // Codes 0 to 31 map to the Unicode control pictures by adding 0x2400, so 3 gives 0x2403
        // and 31 gives 0x241F. The blank, 32, is the first to stay itself.
        QTest::newRow("0") << 0 << QChar(0x2400);
        QTest::newRow("3") << 3 << QChar(0x2403);
        QTest::newRow("31") << 31 << QChar(0x241F);
        QTest::newRow("blank") << 32 << QChar(' ');
        QTest::newRow("A (power module)") << 65 << QChar('A');
        QTest::newRow("B (control unit)") << 66 << QChar('B');
        // DEL has a picture of its own that does not follow the sum: 0x2400 + 127 would be 0x247F,
        // not 0x2421.
        QTest::newRow("DEL") << 127 << QChar(0x2421);
        // The control characters from 0x80 to 0x9F have no pictures, so the replacement character
        // stands in for them.
        QTest::newRow("C1") << 0x85 << QChar(QChar::ReplacementCharacter);
        QTest::newRow("200") << 200 << QChar(0xC8);
        // Both spellings of the byte must show the same character, hence the code has to be
        // reduced to an unsigned byte first: -56 + 256 = 200 = 0xC8.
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
        // Runs through all byte values as module id. The same number also serves as line, contact
        // or blocking number, so names built from numbers outside their range are covered as well.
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
                    // This category takes in the codes below 32, DEL and the range from 0x80 to
                    // 0x9F. The message names the id, as the loop has no data row to identify it.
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
            // For these two module types the button makes no difference: front panel and external
            // give the same three codes 16 to 18.
            for (int button : { front, external }) {
                QTest::addRow("%d/%d open", moduleType, button) << moduleType << open << button << 16;
                QTest::addRow("%d/%d close", moduleType, button) << moduleType << close << button << 17;
                QTest::addRow("%d/%d stop", moduleType, button) << moduleType << stop << button << 18;
            }
        }
        // Here the code is 10, plus 3 for an external button, plus 0, 1 or 2 for open, close or
        // stop. An external stop is thus 10 + 3 + 2 = 15.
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
        // Switch 5 lies past the end, and the result is 28, the lowest of the codes 28 to 31. The
        // close switch below tests the other end with 0 and gets 32.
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
        // Within 1 to 6 the code is 84 plus the output, so 6 still gives 90. The neighbours 0 and
        // 7 on either side fall back to 26.
        QTest::newRow("relay 6") << make<SimpleRelayActuator>(char(0), char(0), RM6, 6, VENT, SimpleRelayActuator::OPEN)
                                 << 90;
        // Asking for RELAY_THREE does not set an output number, so the type stays at the fallback.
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
        // The object was created for BLOCK_SENSOR_ONE, but the stored "id" of 2 overrules the code
        // it was created with.
        QCOMPARE(blocking->type(), SensorActuator::BLOCK_SENSOR_TWO);

        // The power-module output reads no "egT".
        const SharedSensorActuator power
            = readInto(TvActuator::createEmpty(SensorActuator::POWER_SUPPLY), { { "egT", SHEV }, { "type", 1 } });
        QCOMPARE(power->eventGroupType(), NOTIFICATION);

        // A relay read back takes its type from the output number it stores.
        const SharedSensorActuator relay = readInto(TvActuator::createEmpty(SensorActuator::RELAY),
            { { "oId", 4 }, { "egT", VENT }, { "func", 2 }, { "cId", 1 }, { "mId", 4 } });
        QCOMPARE(relay->type(), SensorActuator::RELAY_FOUR);
        // Each field comes from the map: unit 1, module 4, output 4, kind 2 and function 2. The
        // leading 88 is not stored there but derived from the output, 84 + 4.
        QCOMPARE(relay->uiId(), QStringLiteral("88/1;4;4;2;2"));
        // The dynamic cast yields another shared pointer to the same relay, giving access to
        // getters that the common interface lacks.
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
        // There are two reset codes, with and without the delay, and create() must keep the one it
        // was asked for.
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
        // Loading is checked first, so that an absent translation resource is reported here and
        // not as a series of wrong names. The elements are built after the installation, so their
        // names can pick up German whenever they are put together.
        QVERIFY(german.load(QStringLiteral(":/Assets/Translations/de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        const int CM = StandardModuleModel::CM;
        QCOMPARE(make<SmokeDetectorFaultSensor>(char(0), char(3), CM, 1, SHEV)->name(),
            QStringLiteral("SMOKE_DETECTOR_FAULT_ONE\u2403 RML\u2401 St\u00f6rung"));
        QCOMPARE(make<KantrixVentSwitchCloseSensor>(char(0), char(3), int(StandardModuleModel::KXM), 2)->name(),
            QStringLiteral("Schalter 2"));
        QCOMPARE(make<KantrixActuator>(char(0), char(3), int(StandardModuleModel::KXM), 2, VENT)->name(),
            QStringLiteral("Element 2"));
        // Module id 66 is printable and shows as the letter B, directly behind the key.
        QCOMPARE(make<CANFailureSensor>(char(0), char(66), CM)->name(), QStringLiteral("CAN_FAILUREB CAN-Fehler"));
        // The KNX notification relay keeps the untranslated key.
        QCOMPARE(make<KnxSensor>(
                     char(0), char(1), int(StandardModuleModel::IMK), 4, NOTIFICATION, KnxSensor::NOTIFICATION_RELAY)
                     ->name(),
            QStringLiteral("IMK1 #switch 4"));
        // Later tests must see untranslated names again. Should a comparison above fail and return
        // early, the destructor of QTranslator removes it as well.
        QCoreApplication::removeTranslator(&german);
    }

    // Every element answers both interface casts and is destroyed as what it is when its last owner lets go.
    void interfacesAndOwnership_data() { addElementRows(); }

    void interfacesAndOwnership()
    {
        QFETCH(int, index);
        // Not const, because the test gives up its ownership with reset() further down.
        SharedSensorActuator element = elements().at(index).build();
        QObject* object = asObject(element);
        QVERIFY(object);
        // The cast must lead back to the very interface pointer that the shared pointer holds, not
        // just to some non-null address.
        QCOMPARE(qobject_cast<ITvSensorActuator*>(object), element.data());
        QVERIFY(qobject_cast<ISerializable*>(object));
        QVERIFY(object->qt_metacast("ISerializable"));
        // qobject_cast to an interface looks it up by its identifier string, so changing such a
        // string would make the casts return null.
        QVERIFY(object->qt_metacast("ISerializable/1.0"));
        QVERIFY(object->qt_metacast("HardwareLayer.ITvSensorActuator/1.0"));
        // A QObject parent would delete its children itself, and the shared pointer would then
        // delete the same object a second time.
        QVERIFY(!object->parent());

        {
            // The QVariant holds a strong reference of its own. The block ends its life here, as
            // otherwise the reset below would not release the last owner.
            const QVariant asVariant = QVariant::fromValue(element);
            QCOMPARE(asVariant.value<SharedSensorActuator>(), element);
        }

        // QPointer becomes null when the object is destroyed but does not keep it alive, so it can
        // observe the deletion without preventing it.
        QPointer<QObject> watch(object);
        element.reset();
        QVERIFY(watch.isNull());
    }
};

// The guiless main creates a QCoreApplication, which the translator test needs, but no window
// system. The moc file is included after it because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestSensorActuator)
#include "tst_SensorActuator.moc"
