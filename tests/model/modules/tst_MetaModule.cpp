/*
 * Checks the control unit module as it is built, changed, reset and carried through its map form.
 * The tests share one piece of state, the clock source: it is fixed before each test and dropped
 * afterwards, so date and time items can be compared exactly. Most tests work on the object
 * directly or through the module factory; the last one goes through a QML engine and checks the
 * numbers behind the status names.
 */
#include "base/Clock.h"
#include "model/modules/MetaModule.h"
#include "plugin/ModelQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <QtTest>

// The control unit module: its CAN items, defaults and map form.
class TestMetaModule : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so a unit built there reads 2026-12-14
    // 09:05:07 until the test sets another source.
    void init()
    {
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)); });
    }

    // Runs after a failed test too, so a source replaced halfway through does not reach the next
    // one.
    void cleanup() { Clock::setSource({}); }

    void newControlUnit()
    {
        const auto unit = StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, 2, 3);
        QCOMPARE(unit->getType(), StandardModuleModel::MM);
        QCOMPARE(unit->getModuleId(), char(66));
        // No catalogue is loaded in tests, so the translation is the key.
        QCOMPARE(unit->getName(), QStringLiteral("#ControlUnit"));
        QCOMPARE(unit->getCanId(), char(2));
        QCOMPARE(unit->getUnitCount(), char(3));
        QCOMPARE(unit->getConfigItem(StandardModuleModel::MM_LOGFILTER), QVariant(3));
        QCOMPARE(unit->getConfigItem(StandardModuleModel::MM_CAN_ADDRESS), QVariant(2));
        QCOMPARE(unit->getConfigItem(StandardModuleModel::MM_CAN_LAST_ADDRESS), QVariant(3));
        QCOMPARE(
            unit->getConfigItem(StandardModuleModel::MM_DATE), QVariant(QDate(2026, 12, 14).toString(Qt::TextDate)));
        QCOMPARE(unit->getConfigItem(StandardModuleModel::MM_TIME), QVariant(QStringLiteral("09:05:07")));
        // Five is exactly the items read above: log filter, first and last address, date and time.
        // A new item has to raise this count.
        QCOMPARE(unit->getSpecificValues().size(), 5);
        QVERIFY(unit->getSensorsActuators().isEmpty());
        QVERIFY(unit->encodeParameterWords().isEmpty());

        MetaModule named(QStringLiteral("Halle"), 66, 0, 0);
        QCOMPARE(named.getName(), QStringLiteral("Halle"));
        QCOMPARE(named.getUnitCount(), char(0));
    }

    void setCanIdKeepsTheAddressItem()
    {
        MetaModule unit(QString(), 66, 2, 3);
        unit.setCanId(5);
        QCOMPARE(unit.getCanId(), char(5));
        QCOMPARE(unit.getConfigItem(StandardModuleModel::MM_CAN_ADDRESS), QVariant(5));
        QCOMPARE(unit.serialize().value("cId"), QVariant(5));

        // A byte above 127 is a signed byte in the item, as in the map form.
        unit.setCanId(static_cast<char>(200));
        // 200 does not fit a signed char and wraps to 200 - 256 = -56; the cast to unsigned char
        // below gets the 200 back.
        QCOMPARE(unit.getConfigItem(StandardModuleModel::MM_CAN_ADDRESS), QVariant(-56));
        QCOMPARE(static_cast<unsigned char>(unit.getCanId()), 200);
    }

    void setDefaultsRestoresOnlyTheLogAndClock()
    {
        MetaModule unit(QStringLiteral("Nord"), 66, 2, 3);
        unit.setConfigItem(StandardModuleModel::MM_LOGFILTER, 1, true);
        unit.setConfigItem(StandardModuleModel::MM_TIME, QStringLiteral("00:00:00"), true);
        // The clock moves between construction and reset, so the expected 00:00:01 can only come
        // from a new reading, not from the 09:05:07 of construction.
        Clock::setSource([] { return QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1)); });
        unit.setDefaults();
        QCOMPARE(unit.getConfigItem(StandardModuleModel::MM_LOGFILTER), QVariant(3));
        QCOMPARE(unit.getConfigItem(StandardModuleModel::MM_TIME), QVariant(QStringLiteral("00:00:01")));
        QCOMPARE(unit.getCanId(), char(2));
        QCOMPARE(unit.getUnitCount(), char(3));
        QCOMPARE(unit.getName(), QStringLiteral("Nord"));
    }

    void itemsOfOtherUnitsChangeNothing()
    {
        MetaModule unit(QString(), 66, 1, 2);
        const auto before = unit.getSpecificValues();
        unit.setConfigItem(StandardModuleModel::MM_WIFI_PASSWORD, QStringLiteral("secret"), true);
        unit.setConfigItem(StandardModuleModel::MM_STATUS, 1, true);
        unit.setConfigItem(StandardModuleModel::MM_TYPE, 1, true);
        QCOMPARE(unit.getSpecificValues(), before);
        // Reading an item the unit does not hold gives the number 0, not an invalid QVariant.
        QCOMPARE(unit.getConfigItem(StandardModuleModel::MM_WIFI_PASSWORD), QVariant(0));
    }

    void parentOnlyControlUnitReadsZero()
    {
        MetaModule unit;
        QCOMPARE(unit.getCanId(), char(0));
        QCOMPARE(unit.getUnitCount(), char(0));
        QVERIFY(unit.getSpecificValues().isEmpty());
    }

    // Reading a stored control unit takes its address from its own item; no registry is asked.
    void readBackIntoAFreshUnit()
    {
        MetaModule unit(QStringLiteral("Süd"), 66, 4, 6);
        unit.setConfigItem(StandardModuleModel::MM_LOGFILTER, 4, true);
        const QVariantMap written = unit.serialize();

        // The copy starts with address 0 and last address 0, so the 4 and 6 checked below must
        // come from the map.
        const auto copy = StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, 0, 0);
        copy->deserialize(written);
        QCOMPARE(copy->getCanId(), char(4));
        QCOMPARE(copy->getUnitCount(), char(6));
        QCOMPARE(copy->getName(), QStringLiteral("Süd"));
        QCOMPARE(copy->getConfigItem(StandardModuleModel::MM_LOGFILTER), QVariant(4));
        QCOMPARE(copy->serialize(), written);
    }

    // The plug-in controller reports progress with these values; QML compares them by name.
    void qmlSeesTheStatus()
    {
        ModelQmlTypes::registerQmlTypes();
        // Equal ids mean that the text name and the C++ enum are one and the same meta type.
        QVERIFY(QMetaType::type("ControlUnitStatus") == qMetaTypeId<MetaModule::Status>());
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.12\n"
                          "import ControlUnit 1.0\n"
                          "QtObject {\n"
                          "    property var loaded: ControlUnitStatus.LOADED\n"
                          "    property var allDone: ControlUnitStatus.ALL_FW_UPDATES_FINISHED\n"
                          "}\n",
            QUrl(QStringLiteral("qrc:/probe/StatusProbe.qml")));
        // create() hands ownership to the caller and returns null on an error. Declared last, the
        // probe is destroyed before its component and engine.
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("loaded"), QVariant(1));
        QCOMPARE(probe->property("allDone"), QVariant(15));
    }
};

QTEST_GUILESS_MAIN(TestMetaModule)
#include "tst_MetaModule.moc"
