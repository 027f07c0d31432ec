#include "ModuleTestSupport.h"

#include "model/modules/BatteryPacks.h"

#include <QtTest>

using M = StandardModuleModel;

// A value outside its item's range is refused by the module: the item keeps its value, so the parameter words
// never carry a value clamped to the nearest limit that nobody entered.
class TestConfigItemRange : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<BatteryPacks> packs;

private slots:
    void initTestCase() { packs.reset(new BatteryPacks(nullptr)); }
    void cleanupTestCase()
    {
        packs.reset();
        BatteryPacks::setInstance(nullptr);
    }

    void valuesOutsideTheirRangeAreRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ItemChanges>("before");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");

        const ItemChanges none;
        // Fixed ranges of the module Parts, each limit and one past it.
        QTest::newRow("shev runtime 255") << int(M::DM) << none << int(M::DM_SHEV_RUNTIME) << QVariant(255) << true;
        QTest::newRow("shev runtime 256") << int(M::DM) << none << int(M::DM_SHEV_RUNTIME) << QVariant(256) << false;
        QTest::newRow("shev runtime -1") << int(M::DM) << none << int(M::DM_SHEV_RUNTIME) << QVariant(-1) << false;
        QTest::newRow("off delay 500") << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant(500) << true;
        QTest::newRow("off delay 501") << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant(501) << false;
        QTest::newRow("on delay 2.5") << int(M::DMX) << none << int(M::DM_ON_DELAY) << QVariant(2.5) << true;
        QTest::newRow("on delay 2.6") << int(M::DMX) << none << int(M::DM_ON_DELAY) << QVariant(2.6) << false;
        QTest::newRow("turn delay 2.1") << int(M::ACVM) << none << int(M::DM_TURN_DELAY) << QVariant(2.1) << false;
        QTest::newRow("gas pulse 100") << int(M::ACDM) << none << int(M::DM_DGB_DURATION) << QVariant(100) << false;
        QTest::newRow("lock input 121") << int(M::IDM) << none << int(M::DM_IGNORE_LOCK_INPUT_AFTER) << QVariant(121)
                                        << false;
        QTest::newRow("wind directions 256")
            << int(M::DM) << none << int(M::DM_ALLOWED_WIND_DIRECTION) << QVariant(256) << false;
        QTest::newRow("operation mode 3") << int(M::DM) << none << int(M::DM_OPERATION_MODE) << QVariant(3) << false;
        QTest::newRow("operation mode knx") << int(M::DM) << none << int(M::DM_OPERATION_MODE) << QVariant(99) << true;
        QTest::newRow("blocking mode 2") << int(M::DM) << none << int(M::DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE)
                                         << QVariant(2) << false;
        QTest::newRow("vent mode 0") << int(M::SM) << none << int(M::VENT_MODE_OPEN_BUTTON) << QVariant(0) << false;
        QTest::newRow("vent mode with stop")
            << int(M::IDM) << none << int(M::VENT_MODE_CLOSE_BUTTON) << QVariant(2) << true;
        QTest::newRow("lower threshold 5.1 V") << int(M::IDM) << none << int(M::IDM_LOWER) << QVariant(5.1) << false;
        QTest::newRow("hysteresis 10 V") << int(M::IDM) << none << int(M::IDM_HYSTERESE) << QVariant(10.0) << true;
        QTest::newRow("stroke -1") << int(M::IDM) << none << int(M::IDM_STROKE_TWO) << QVariant(-1) << true;
        QTest::newRow("stroke -2") << int(M::IDM) << none << int(M::IDM_STROKE_TWO) << QVariant(-2) << false;
        QTest::newRow("stroke 101") << int(M::IDM) << none << int(M::IDM_STROKE_SIX) << QVariant(101) << false;
        QTest::newRow("pme count 3") << int(M::PM) << none << int(M::PM_PME_COUNT) << QVariant(3) << false;
        QTest::newRow("power failure delay 101")
            << int(M::PM) << none << int(M::PM_POWER_FAILURE_DELAY) << QVariant(101) << false;
        QTest::newRow("battery failure 8")
            << int(M::PM) << none << int(M::PM_BATTERY_FAILURE_BEHAVIOUR) << QVariant(8) << false;
        QTest::newRow("blackout 6") << int(M::PM) << none << int(M::PM_POWER_FAILURE_BEHAVIOUR) << QVariant(6) << false;
        QTest::newRow("surveillance 6 on line 1")
            << int(M::CM) << none << int(M::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE) << QVariant(6) << false;
        QTest::newRow("surveillance 6 on emergency close")
            << int(M::CM) << none << int(M::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE) << QVariant(6) << true;
        QTest::newRow("alarm reset by front button only")
            << int(M::CM) << none << int(M::CM_ALARM_RESET) << QVariant(int(M::FRONT_BTN_DOES_RESET)) << false;
        QTest::newRow("relay timer 256") << int(M::RM6) << none << int(M::R4_TIMER_DURATION) << QVariant(256) << false;
        QTest::newRow("relay switching 3")
            << int(M::IMK) << none << int(M::R2_SWITCHING_BEHAVIOUR) << QVariant(3) << false;
        QTest::newRow("relay signal 1") << int(M::WM) << none << int(M::R1_SIGNAL_BEHAVIOUR) << QVariant(1) << false;
        QTest::newRow("high wind 20.0") << int(M::WM) << none << int(M::WM_HIGH_THRESHOLD) << QVariant(20.0) << true;
        QTest::newRow("middle wind 20.0")
            << int(M::WM) << none << int(M::WM_MIDDLE_THRESHOLD) << QVariant(20.0) << false;
        QTest::newRow("switch-off delay 5001")
            << int(M::WM) << none << int(M::WM_SWITCH_OFF_DELAY) << QVariant(5001) << false;
        QTest::newRow("wind sensor 131") << int(M::WM) << none << int(M::WM_WIND_SENSOR) << QVariant(131) << false;
        QTest::newRow("can address 30") << int(M::MM) << none << int(M::MM_CAN_ADDRESS) << QVariant(30) << true;
        QTest::newRow("can address 31") << int(M::MM) << none << int(M::MM_CAN_ADDRESS) << QVariant(31) << false;
        QTest::newRow("can address 200") << int(M::MM) << none << int(M::MM_CAN_ADDRESS) << QVariant(200) << false;
        QTest::newRow("can address -1") << int(M::MM) << none << int(M::MM_CAN_ADDRESS) << QVariant(-1) << false;
        QTest::newRow("flag 2") << int(M::DM) << none << int(M::DM_RETRIGGERING) << QVariant(2) << false;
        QTest::newRow("number as text") << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant("120") << true;
        QTest::newRow("not a number") << int(M::DM) << none << int(M::DM_OFF_DELAY) << QVariant("lang") << false;

        // Limits that follow from the module's other items.
        QTest::newRow("vent runtime above the switch-off time")
            << int(M::DM) << ItemChanges { { M::DM_OFF_DELAY, 100 } } << int(M::DM_VENT_RUNTIME) << QVariant(101)
            << false;
        QTest::newRow("shev runtime at the switch-off time") << int(M::DM) << ItemChanges { { M::DM_OFF_DELAY, 100 } }
                                                             << int(M::DM_SHEV_RUNTIME) << QVariant(100) << true;
        QTest::newRow("switch-off time below the vent runtime")
            << int(M::DM) << ItemChanges { { M::DM_VENT_RUNTIME, 200 } } << int(M::DM_OFF_DELAY) << QVariant(150)
            << false;
        QTest::newRow("timed relay for 0 s") << int(M::RM6) << ItemChanges { { M::R3_SIGNAL_BEHAVIOUR, 3 } }
                                             << int(M::R3_TIMER_DURATION) << QVariant(0) << false;
        QTest::newRow("permanent relay for 0 s") << int(M::RM6) << ItemChanges { { M::R2_SIGNAL_BEHAVIOUR, 3 } }
                                                 << int(M::R3_TIMER_DURATION) << QVariant(0) << true;
    }

    void valuesOutsideTheirRangeAreRefused()
    {
        QFETCH(int, type);
        QFETCH(ItemChanges, before);
        QFETCH(int, item);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);

        const auto module = ModuleTestSupport::make(type);
        ModuleTestSupport::apply(*module, before);
        const auto configItem = static_cast<M::ConfigItems>(item);
        const QVariant old = module->getConfigItem(configItem);
        const QVector<int> oldWords = module->encodeParameterWords();
        if (!accepted) {
            QTest::ignoreMessage(QtWarningMsg,
                qPrintable(QStringLiteral("Configuration item %1 refused: value outside its range").arg(item)));
        }
        module->setConfigItem(configItem, value, true);
        if (accepted) {
            QCOMPARE(module->getConfigItem(configItem), value);
        } else {
            QCOMPARE(module->getConfigItem(configItem), old);
            QCOMPARE(module->encodeParameterWords(), oldWords);
        }
    }

    // A refused operation mode resets nothing: the clamp and gas-pressure resets follow only a mode that is taken.
    void refusedModeHasNoEffects()
    {
        const auto module = ModuleTestSupport::make(M::DM);
        module->setConfigItem(M::DM_OFF_DELAY, 120, true);
        QTest::ignoreMessage(QtWarningMsg, "Configuration item 62 refused: value outside its range");
        module->setConfigItem(M::DM_OPERATION_MODE, 5, true);
        QCOMPARE(module->getConfigItem(M::DM_OFF_DELAY).toInt(), 120);
        QCOMPARE(module->getConfigItem(M::DM_OPERATION_MODE).toInt(), 0);

        const auto idm = ModuleTestSupport::make(M::IDM);
        const int sensors = idm->getSensors().size();
        QTest::ignoreMessage(QtWarningMsg, "Configuration item 89 refused: value outside its range");
        idm->setConfigItem(M::IDM_STROKE_TWO, 150, true);
        QCOMPARE(idm->getSensors().size(), sensors);
    }

    // A stored document with a value outside its range keeps the module's value for that item and reads the rest.
    void storedValueOutsideItsRangeIsNotRead()
    {
        const auto stored = ModuleTestSupport::make(M::DM);
        stored->setConfigItem(M::DM_OFF_DELAY, 400, true);
        QVariantMap map = stored->serialize();
        QVariantHash specific = map.value("specVal").toHash();
        specific.insert(QString::number(M::DM_SHEV_RUNTIME), 300);
        map.insert("specVal", specific);

        const auto module = ModuleTestSupport::make(M::DM);
        QTest::ignoreMessage(QtWarningMsg, "Stored configuration item 52 is outside its range; the current one stays");
        module->deserialize(map);
        QCOMPARE(module->getConfigItem(M::DM_SHEV_RUNTIME).toInt(), 0);
        QCOMPARE(module->getConfigItem(M::DM_OFF_DELAY).toInt(), 400);
        QCOMPARE(module->encodeParameterWords().value(2), 0);
    }

    // A stored CAN address outside 0..30 is not read: it would become another unit's address (200 as -56), which the
    // next write would send to the unit.
    void storedCanAddressOutsideItsRangeIsNotRead_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("200") << QVariant(200) << 1;
        QTest::newRow("-56") << QVariant(-56) << 1;
        QTest::newRow("31") << QVariant(31) << 1;
        QTest::newRow("30") << QVariant(30) << 30;
        QTest::newRow("0") << QVariant(0) << 0;
    }

    void storedCanAddressOutsideItsRangeIsNotRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        const auto unit = ModuleTestSupport::make(M::MM, 66, 1);
        QVariantMap map = unit->serialize();
        QVariantHash specific = map.value("specVal").toHash();
        specific.insert(QString::number(M::MM_CAN_ADDRESS), stored);
        map.insert("specVal", specific);
        if (read != stored.toInt()) {
            QTest::ignoreMessage(
                QtWarningMsg, "Stored configuration item 10 is outside its range; the current one stays");
        }
        unit->deserialize(map);
        QCOMPARE(unit->getConfigItem(M::MM_CAN_ADDRESS).toInt(), read);
        QCOMPARE(int(unit->getCanId()), read);
    }
};

QTEST_GUILESS_MAIN(TestConfigItemRange)
#include "tst_ConfigItemRange.moc"
