/*
 * Pins what each module type consists of: the sensors and actuators with their order and ids, and
 * the set of configuration items with their defaults. Element lists are reduced to one string by
 * signature(), and the helpers beside it build the expected strings for the repeating relay
 * blocks. Table rows supply the expectations, a fresh module is made for each row, and a last test
 * looks at single relay and window elements. The battery packs are set up before the first test
 * and released after the last.
 */
#include "ModuleTestSupport.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/SimpleRelayActuator.h"
#include "model/modules/StandardModuleModel.h"

#include <QtTest>

#include <algorithm>

using M = StandardModuleModel;
using namespace ModuleTestSupport;

namespace {

// "code:kind" of every element in list order.
QString signature(const QVector<SharedSensorActuator>& elements)
{
    // A type 23 element in event group kind 1 reads "23:1". Joined into one string, a wrong,
    // lacking or misplaced element shows up in a single comparison.
    QStringList parts;
    for (const SharedSensorActuator& element : elements) {
        parts << QStringLiteral("%1:%2").arg(element->type()).arg(element->eventGroupType());
    }
    return parts.join(QLatin1Char(' '));
}

// The signature of the relay block a, for outputs 1..count, kind by kind (SHEV, WEATHER, NOTIFICATION), then
// output by output for VENT (OPEN, CLOSE, STOP), then KNX when asked for.
QString relayBlocksByKind(int count, bool knx)
{
    // For count 2 without KNX this gives 85:1 86:1 85:3 86:3 85:5 86:5, then 85:2 three times and
    // 86:2 three times, 12 entries in all. Count 3 with KNX gives 9 + 9 + 3 = 21.
    QStringList parts;
    for (int kind : { 1, 3, 5 }) {
        for (int output = 1; output <= count; ++output) {
            // RELAY_ONE is 85, so output n has the type 84 + n.
            parts << QStringLiteral("%1:%2").arg(84 + output).arg(kind);
        }
    }
    for (int output = 1; output <= count; ++output) {
        // A single arg() call replaces every %1, so all three entries get the same type.
        parts << QStringLiteral("%1:2 %1:2 %1:2").arg(84 + output);
    }
    if (knx) {
        for (int output = 1; output <= count; ++output) {
            parts << QStringLiteral("%1:7").arg(84 + output);
        }
    }
    return parts.join(QLatin1Char(' '));
}

// Here the seven elements of one output stay together: SHEV, WEATHER, NOTIFICATION, three times
// VENT, then KNX. This differs from the kind by kind order above, and the two are not
// interchangeable in the rows below.
QString oneRelayOutput(int output)
{
    return QStringLiteral("%1:1 %1:3 %1:5 %1:2 %1:2 %1:2 %1:7").arg(84 + output);
}

// Both ends are included; a first above last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> items;
    for (int item = first; item <= last; ++item) {
        items << item;
    }
    return items;
}

} // namespace

// What every module type is made of: its items, and its sensors and actuators in their order.
class TestModuleInventory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { new BatteryPacks(this); }

    // Clears the shared instance, so that no pointer to this test's battery packs is left behind.
    void cleanupTestCase() { BatteryPacks::setInstance(nullptr); }

    void elements_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sensorCount");
        QTest::addColumn<int>("actuatorCount");
        QTest::addColumn<QString>("sensorOrder");
        QTest::addColumn<QString>("actuatorOrder");
        QTest::addColumn<QStringList>("sensorEnds");
        QTest::addColumn<QStringList>("actuatorEnds");

        // Each entry is type:kind. The ends columns hold the uiId of the first and last element,
        // which also tells apart elements that look alike in the signature.
        const QString driveSensors = QStringLiteral("23:1 13:2 14:2 15:2 10:2 11:2 12:2 23:5 71:5 72:5");
        const QString driveLines = QStringLiteral("24:1 24:2 24:3 24:7");
        for (int type : { M::DM, M::DMX, M::ACVM, M::ACDM }) {
            QTest::newRow(qPrintable(typeName(type)))
                << type << 10 << 4 << driveSensors << driveLines << QStringList { "23;1;1", "72;1" }
                << QStringList { "24;1;1", "24;7;1" };
        }
        // Six 43:5 entries follow the four drive lines, hence 10 actuators. The int() casts are
        // needed because a streamed value must have exactly the type of its column.
        QTest::newRow("IDM") << int(M::IDM) << 10 << 10 << driveSensors
                             << driveLines + QStringLiteral(" 43:5 43:5 43:5 43:5 43:5 43:5")
                             << QStringList { "23;1;1", "72;1" } << QStringList { "24;1;1", "43;1" };
        QTest::newRow("PM") << int(M::PM) << 8 << 0 << QStringLiteral("37:5 36:5 38:5 39:5 73:5 74:5 73:6 74:6")
                            << QString() << QStringList { "37;5;1", "74;6;1" } << QStringList();
        // Types 2, 4, 6 and 7 appear twice, once for SHEV (1) and once for NOTIFICATION (5).
        const QString sensorModuleSensors
            = QStringLiteral("1:1 5:1 0:1 2:1 4:1 2:5 4:5 46:1 8:1 6:1 6:5 9:1 7:1 7:5 16:2 17:2 18:2");
        // In a relay id such as 85/1;3;1;1;4 the parts are the type, the CAN id 1 and module id 3
        // given to make(), the output, the event group kind and the function.
        QTest::newRow("SM") << int(M::SM) << 17 << 7 << sensorModuleSensors << oneRelayOutput(1)
                            << QStringList { "1;1", "18;1" } << QStringList { "85/1;3;1;1;4", "85/1;3;1;7;4" };
        QTest::newRow("CM") << int(M::CM) << 21 << 7 << sensorModuleSensors + QStringLiteral(" 69:5 69:6 83:5 25:5")
                            << oneRelayOutput(1) << QStringList { "1;1", "25;1" }
                            << QStringList { "85/1;3;1;1;4", "85/1;3;1;7;4" };
        QTest::newRow("IMK") << int(M::IMK) << 6 << 21 << QStringLiteral("75:7 76:7 77:7 78:7 79:7 80:7")
                             << relayBlocksByKind(3, true) << QStringList { "75;7;1", "80;7;1" }
                             << QStringList { "85/1;3;1;1;4", "87/1;3;3;7;4" };
        QStringList relayOutputs;
        for (int output = 1; output <= 6; ++output) {
            relayOutputs << oneRelayOutput(output);
        }
        // Six outputs with seven elements each and one closing 26:5 element make 6 * 7 + 1 = 43.
        QTest::newRow("RM6") << int(M::RM6) << 0 << 43 << QString() << relayOutputs.join(' ') + QStringLiteral(" 26:5")
                             << QStringList() << QStringList { "85/1;3;1;1;4", "26/1;3;7;5;3" };
        QTest::newRow("WM") << int(M::WM) << 4 << 7 << QStringLiteral("19:3 20:3 21:3 22:3") << oneRelayOutput(1)
                            << QStringList { "19;1", "22;1" } << QStringList { "85/1;3;1;1;4", "85/1;3;1;7;4" };
        QStringList elements;
        for (int kind : { 2, 3 }) {
            for (int element = 1; element <= 30; ++element) {
                elements << QStringLiteral("27:%1").arg(kind);
            }
        }
        // Thirty elements for VENT and thirty for WEATHER, plus 12 relay entries for two outputs,
        // make 72.
        QTest::newRow("KXM") << int(M::KXM) << 8 << 72 << QStringLiteral("28:2 32:2 29:2 33:2 30:2 34:2 31:2 35:2")
                             << elements.join(' ') + QLatin1Char(' ') + relayBlocksByKind(2, false)
                             << QStringList { "28;1", "35;4" } << QStringList { "27;1", "86/1;3;2;2;0" };
        QTest::newRow("CCC") << int(M::CCC) << 0 << 0 << QString() << QString() << QStringList() << QStringList();
        QTest::newRow("control unit") << int(M::MM) << 0 << 0 << QString() << QString() << QStringList()
                                      << QStringList();
    }

    void elements()
    {
        QFETCH(int, type);
        QFETCH(int, sensorCount);
        QFETCH(int, actuatorCount);
        QFETCH(QString, sensorOrder);
        QFETCH(QString, actuatorOrder);
        QFETCH(QStringList, sensorEnds);
        QFETCH(QStringList, actuatorEnds);

        const auto module = make(type, 3, 1);
        const QVector<SharedSensorActuator> all = module->getSensorsActuators();
        // The module returns one list with the sensors first, so the expected count is also the
        // place where it is cut.
        QVector<SharedSensorActuator> sensors = all.mid(0, sensorCount);
        QVector<SharedSensorActuator> actuators = all.mid(sensorCount);
        QCOMPARE(all.size(), sensorCount + actuatorCount);
        QCOMPARE(signature(sensors), sensorOrder);
        QCOMPARE(signature(actuators), actuatorOrder);
        if (!sensors.isEmpty()) {
            // The inner parentheses keep the macro from reading the commas inside the braces as
            // argument separators.
            QCOMPARE((QStringList { sensors.first()->uiId(), sensors.last()->uiId() }), sensorEnds);
        }
        if (!actuators.isEmpty()) {
            QCOMPARE((QStringList { actuators.first()->uiId(), actuators.last()->uiId() }), actuatorEnds);
        }
        for (const SharedSensorActuator& element : all) {
            QCOMPARE(element->canId(), char(1));
            QCOMPARE(element->moduleId(), char(3));
            QCOMPARE(element->moduleType(), type);
        }
        // No two elements of a module are equal, or groups could not tell them apart.
        for (int i = 0; i < all.size(); ++i) {
            // Each pair is compared once. The three VENT entries of one relay output have the same
            // signature, so equals() has to tell them apart by something else.
            for (int j = i + 1; j < all.size(); ++j) {
                QVERIFY2(!all[i]->equals(all[j]), qPrintable(all[i]->uiId()));
            }
        }
    }

    void itemSets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("items");

        // 6 and 7, then 49 to 66, then 68 and 69: 22 items. 67 belongs to the sensor modules, so
        // the range cannot simply run on to 69. Expected lists must be in ascending order because
        // the test sorts what it finds.
        const QList<int> driveItems = QList<int> { M::VENT_MODE_OPEN_BUTTON, M::VENT_MODE_CLOSE_BUTTON }
            + range(M::DM_RETRIGGERING, M::DM_BUILDING_CONTROL_SYSTEM)
            + QList<int> { M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE, M::DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE };
        for (int type : { M::DM, M::DMX, M::ACVM, M::ACDM }) {
            QTest::newRow(qPrintable(typeName(type))) << type << driveItems;
        }
        // Compared with the other drive modules, 51 to 55 and 63 are absent, while 76 to 79 and 87
        // to 93 are added.
        QTest::newRow("IDM") << int(M::IDM)
                             << QList<int> { 6, 7, 49, 50, 56, 57, 58, 59, 60, 61, 62, 64, 65, 66, 68, 69, 76, 77, 78,
                                    79, 87, 88, 89, 90, 91, 92, 93 };
        QTest::newRow("PM") << int(M::PM) << range(M::PM_PME_COUNT, M::PM_POWER_FAILURE_DELAY);
        const QList<int> sensorItems = QList<int> { 6, 7 } + range(33, 47)
            + QList<int> { 67, M::R1_SIGNAL_BEHAVIOUR, M::R1_SWITCHING_BEHAVIOUR, M::R1_TIMER_DURATION };
        QTest::newRow("SM") << int(M::SM) << sensorItems;
        QTest::newRow("CM") << int(M::CM) << sensorItems;
        QTest::newRow("IMK") << int(M::IMK) << QList<int> { 95, 96, 97, 101, 102, 103, 107, 108, 109 };
        // 95 to 112 are three blocks of six: signal, switching and timer for outputs 1 to 6.
        // Modules with fewer outputs take the first numbers of each block, as IMK does with 95 to
        // 97, 101 to 103 and 107 to 109.
        QTest::newRow("RM6") << int(M::RM6) << range(M::R1_SIGNAL_BEHAVIOUR, M::R6_TIMER_DURATION);
        QTest::newRow("WM") << int(M::WM) << QList<int> { 95, 101, 107, 127, 131, 135, 137, 138, 139, 141, 142 };
        QTest::newRow("KXM") << int(M::KXM)
                             << QList<int> { 95, 96, 101, 102, 107, 108 } + range(M::KXM_EXPECTED_WINDOW_COUNT, 126);
        QTest::newRow("CCC") << int(M::CCC) << QList<int>();
    }

    // Every module has the six common items; its own items are fixed when it is built.
    void itemSets()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, items);

        const auto module = make(type);
        QList<int> specific;
        const auto values = module->getSpecificValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            specific << int(it.key());
            // An item must come with a usable default from the start, not just with a key.
            QVERIFY2(it.value().isValid(), qPrintable(QString::number(it.key())));
        }
        // Sorting makes the comparison independent of the order in which the container is walked.
        std::sort(specific.begin(), specific.end());
        QCOMPARE(specific, items);
        QCOMPARE(module->getCommonValues().size(), 6);
        QCOMPARE(module->getConfigItem(M::FIRMWARE_VERSION), QVariant(QStringLiteral("0.0.0")));
        QCOMPARE(module->getConfigItem(M::FIRMWARE_DATE), QVariant(QStringLiteral("1.01.2000")));
        // An item of another module type is never added.
        module->setConfigItem(M::DM_TIMED_RWA, 1, false);
        QCOMPARE(module->getSpecificValues().size(), items.size());
        QCOMPARE(module->getConfigItem(M::DM_TIMED_RWA), QVariant(0));
    }

    void relayActuatorDetails()
    {
        const auto knx = make(M::IMK);
        // The id asks for output 2, kind 2 (VENT) and function 2, which must turn out to be CLOSE.
        // The cast gives null for any other class, so the pointer is checked before use.
        const auto* vent = dynamic_cast<SimpleRelayActuator*>(knx->getActuator(QStringLiteral("86/1;3;2;2;2")).data());
        QVERIFY(vent);
        QCOMPARE(vent->type(), SensorActuator::RELAY_TWO);
        QCOMPARE(vent->getFunction(), SimpleRelayActuator::CLOSE);

        const auto relays = make(M::RM6);
        const auto* saving = dynamic_cast<SimpleRelayActuator*>(relays->getSensorsActuators().last().data());
        QVERIFY(saving);
        // Output 7 lies beyond the six real relay numbers, and its type is the plain RELAY instead
        // of one counted from 85.
        QCOMPARE(saving->getOutputId(), 7);
        QCOMPARE(saving->getFunction(), SimpleRelayActuator::POWER_SAVING_MODE);
        QCOMPARE(saving->type(), SensorActuator::RELAY);
        // Three, because VENT has separate OPEN, CLOSE and STOP elements for one output.
        QCOMPARE(relays->getActuatorsFromType(EventGroupModel::VENT, SensorActuator::RELAY_SIX).size(), 3);

        const auto kantrix = make(M::KXM);
        const auto weatherElements
            = kantrix->getActuatorsFromType(EventGroupModel::WEATHER, SensorActuator::KANTRIX_ELEMENT);
        QCOMPARE(weatherElements.size(), 30);
        QCOMPARE(weatherElements.first()->uiId(), QStringLiteral("27;1"));
        QCOMPARE(weatherElements.last()->uiId(), QStringLiteral("27;30"));
        // Both groups of thirty remain once the 12 relay entries are left out of the 72.
        QCOMPARE(kantrix->getActuatorsExceptRelays().size(), 60);
    }
};

QTEST_GUILESS_MAIN(TestModuleInventory)
#include "tst_ModuleInventory.moc"
