#include "link/JsonInterpreter.h"
#include "managers/DataPointManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleListRows.h"
#include "managers/ModuleManager.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/StandardModuleModel.h"

#include <QFile>
#include <QtTest>

namespace {

using Modules = ModuleManager::ModuleVector;
using Type = StandardModuleModel::ModuleType;

QVariantList row(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values) {
        list.append(value);
    }
    return list;
}

struct Identity
{
    int type;
    int moduleId;
    QString name;
    bool operator==(const Identity& other) const
    {
        return type == other.type && moduleId == other.moduleId && name == other.name;
    }
};

QList<Identity> identities(const Modules& modules)
{
    QList<Identity> list;
    for (const auto& module : modules) {
        list.append({ module->getType(), module->getModuleId(), module->getName() });
    }
    return list;
}

QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(PELTO_TEST_DATA_DIR "/link/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Identity)

namespace QTest {
template <> char* toString(const Identity& identity)
{
    return qstrdup(QStringLiteral("%1/%2/%3").arg(identity.type).arg(identity.moduleId).arg(identity.name).toUtf8());
}
} // namespace QTest

// Building a unit's modules from its control-module parameters and back: the parameter file written from real
// modules, and the modules read from such a file.
class TestModuleDiscovery : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<BatteryPacks> mBatteryPacks;
    QScopedPointer<ModuleManager> mManager;

private slots:
    void init()
    {
        mBatteryPacks.reset(new BatteryPacks(nullptr));
        mManager.reset(new ModuleManager(nullptr));
    }

    void cleanup()
    {
        mManager.reset();
        mBatteryPacks.reset();
    }

    void modulesFromParameters()
    {
        QVariantMap params { { "pminfo", 0 },
            { "modconf",
                QVariantList { row({ 22, 0, 0, 0, 0, 0 }), row({ 1, 0, 0, 0, 0, 0 }), row({ 1, 0, 0, 0, 0, 0 }) } } };
        Modules modules = ModuleManager::createModulesFromCmParams(2, 3, params);
        QCOMPARE(identities(modules),
            QList<Identity>({ { 66, 66, "ControlUnit" }, { 22, 0, "CM+" }, { 1, 1, "DM" }, { 1, 2, "DM" } }));
        for (const auto& module : modules) {
            QCOMPARE(module->getCanId(), char(2));
        }
        QCOMPARE(modules.first()->getUnitCount(), char(3));
        // Both readers give the same list: a unit that announces no power module is not compared with one.
        QCOMPARE(ModuleManager::getModuleTypesFromCmParams(params), QVector<int>({ 66, 22, 1, 1 }));

        // The power module follows the control unit and takes its monitoring flags from "cmconf1".
        params.insert("pminfo", 1);
        params.insert("cmconf1", 2);
        modules = ModuleManager::createModulesFromCmParams(2, 3, params);
        QCOMPARE(modules.size(), 5);
        QCOMPARE(identities(modules).at(1), Identity({ 3, 65, "PM" }));
        QCOMPARE(modules.at(1)->getConfigItem(StandardModuleModel::PM_POWER_MONITORING).toBool(), false);
        QCOMPARE(modules.at(1)->getConfigItem(StandardModuleModel::PM_AKKU_MONITORING).toBool(), true);
        QCOMPARE(ModuleManager::getModuleTypesFromCmParams(params), QVector<int>({ 66, 3, 22, 1, 1 }));
        QVERIFY(ModuleManager::getModuleTypesFromCmParams({}).isEmpty());
    }

    // The control module's surveillance masks come back as items.
    void controlModuleWordsAreDecoded()
    {
        const QVariantMap params { { "modconf", QVariantList { QVariant(row({ 22, 1, 6, 0, 0, 0 })) } } };
        const Modules modules = ModuleManager::createModulesFromCmParams(0, 0, params);
        const auto controlModule = modules.at(1);
        QCOMPARE(
            controlModule->getConfigItem(StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE).toInt(), 0);
        QCOMPARE(controlModule->getConfigItem(StandardModuleModel::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE).toInt(), 1);
        QCOMPARE(controlModule->getConfigItem(StandardModuleModel::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE).toInt(), 1);
    }

    // A unit's module list is read whole or refused: a row of a type with a model may leave out trailing words,
    // read as 0, so every later module keeps its id; a row that is not a list of whole numbers, names a type
    // without a model (or the control unit or the power module, which have keys of their own), or has no module id
    // left (after 65 rows) is the list's fault, by its row and, where the row names one, its type. Both readers
    // take the same rows, so the composition check compares like with like.
    void damagedModuleListIsCheckedBeforeUse_data()
    {
        QTest::addColumn<QVariant>("modconf");
        QTest::addColumn<QList<Identity>>("modules");
        QTest::addColumn<int>("faultRow");
        QTest::addColumn<int>("faultType");

        const QVariant driveRow = row({ 1, 0, 0, 0, 0, 0 });
        const Identity controlUnit { 66, 66, "ControlUnit" };
        const int none = -1;
        // Each element a row, also where there is one: a list of one list would otherwise be copied as that list.
        auto list = [](std::initializer_list<QVariant> rows) { return QVariant(QVariantList(rows)); };
        QTest::newRow("relay row of two words")
            << list({ row({ 6, 0, 0 }), driveRow }) << QList<Identity> { controlUnit, { 6, 0, "RM6" }, { 1, 1, "DM" } }
            << none << none;
        QTest::newRow("relay row of three words")
            << list({ row({ 6, 1, 0, 7 }), driveRow })
            << QList<Identity> { controlUnit, { 6, 0, "RM6" }, { 1, 1, "DM" } } << none << none;
        QTest::newRow("CCC type alone") << list({ row({ 100 }), driveRow })
                                        << QList<Identity> { controlUnit, { 100, 0, "CCC" }, { 1, 1, "DM" } } << none
                                        << none;
        QTest::newRow("control module of four words, elements after the sixth")
            << list({ row({ 22, 1, 6, 0, 0 }), row({ 6, 1, 0, 7, 0, 0, 99 }) })
            << QList<Identity> { controlUnit, { 22, 0, "CM+" }, { 6, 1, "RM6" } } << none << none;
        QTest::newRow("no list") << QVariant() << QList<Identity> { controlUnit } << none << none;

        QTest::newRow("type as text") << list({ driveRow, QVariantList { "6", 0, 0, 0, 0, 0 }, driveRow })
                                      << QList<Identity> { controlUnit, { 1, 0, "DM" } } << 1 << none;
        QTest::newRow("word as text") << list({ QVariantList { 1, "x", 0, 0, 0, 0 }, driveRow })
                                      << QList<Identity> { controlUnit } << 0 << none;
        QTest::newRow("type a fraction") << list({ driveRow, QVariantList { 5.5, 0, 0, 0, 0, 0 } })
                                         << QList<Identity> { controlUnit, { 1, 0, "DM" } } << 1 << none;
        QTest::newRow("word beyond 32 bits")
            << list({ QVariantList { 1, 0, 1e12 } }) << QList<Identity> { controlUnit } << 0 << none;
        QTest::newRow("element after the sixth as text")
            << list({ QVariantList { 6, 1, 0, 7, 0, 0, "x" } }) << QList<Identity> { controlUnit } << 0 << none;
        QTest::newRow("row that is no list")
            << list({ driveRow, QVariant(5) }) << QList<Identity> { controlUnit, { 1, 0, "DM" } } << 1 << none;
        QTest::newRow("empty row") << list({ QVariantList(), driveRow }) << QList<Identity> { controlUnit } << 0
                                   << none;
        QTest::newRow("list that is no list") << QVariant(5) << QList<Identity> { controlUnit } << 0 << none;
        QTest::newRow("unknown type of four words") << list({ driveRow, row({ 9, 0, 0, 0, 0 }), driveRow })
                                                    << QList<Identity> { controlUnit, { 1, 0, "DM" } } << 1 << 9;
        QTest::newRow("unknown type alone") << list({ row({ 13 }) }) << QList<Identity> { controlUnit } << 0 << 13;
        QTest::newRow("no module") << list({ row({ 0, 0, 0, 0, 0, 0 }) }) << QList<Identity> { controlUnit } << 0 << 0;
        QTest::newRow("control unit row")
            << list({ row({ 66, 0, 0, 0, 0, 0 }) }) << QList<Identity> { controlUnit } << 0 << 66;
        QTest::newRow("power module row")
            << list({ driveRow, row({ 3 }) }) << QList<Identity> { controlUnit, { 1, 0, "DM" } } << 1 << 3;
        QTest::newRow("first fault counts")
            << list({ row({ 9 }), QVariantList { "x" } }) << QList<Identity> { controlUnit } << 0 << 9;

        QVariantList full;
        QList<Identity> fullModules { controlUnit };
        for (int id = 0; id < ModuleManager::maxModuleListEntries; ++id) {
            full << driveRow;
            fullModules << Identity { 1, id, "DM" };
        }
        QTest::newRow("65 rows") << QVariant(full) << fullModules << none << none;
        QTest::newRow("66 rows, no id left for the last")
            << QVariant(full + QVariantList { row({ 6 }) }) << fullModules << 65 << none;
    }

    // A row is its module's type and five parameter words: a writer of fewer words leaves the rest as 0, and the
    // elements after the sixth are read by no module. Every row read holds six words, whatever the row held.
    void rowsAreReadAsSixWords_data()
    {
        QTest::addColumn<QVariantList>("stored");
        QTest::addColumn<QVector<int>>("words");
        QTest::newRow("type alone") << row({ 6 }) << QVector<int> { 6, 0, 0, 0, 0, 0 };
        QTest::newRow("three words") << row({ 6, 1, 0, 7 }) << QVector<int> { 6, 1, 0, 7, 0, 0 };
        QTest::newRow("six words") << row({ 1, 2, 3, 4, 5, 6 }) << QVector<int> { 1, 2, 3, 4, 5, 6 };
        QTest::newRow("seven words") << row({ 6, 1, 0, 7, 0, 3, 99 }) << QVector<int> { 6, 1, 0, 7, 0, 3 };
        QTest::newRow("nine words") << row({ 22, 1, 6, 0, 0, 8, 97, 98, 99 }) << QVector<int> { 22, 1, 6, 0, 0, 8 };
    }

    void rowsAreReadAsSixWords()
    {
        QFETCH(QVariantList, stored);
        QFETCH(QVector<int>, words);
        const QVariantList modconf { QVariant(stored), QVariant(stored) };
        QVERIFY(!ModuleListRows::firstFault(modconf).isFault());
        QCOMPARE(ModuleListRows::read(modconf), (QVector<QVector<int>> { words, words }));
    }

    void damagedModuleListIsCheckedBeforeUse()
    {
        QFETCH(QVariant, modconf);
        QFETCH(QList<Identity>, modules);
        QFETCH(int, faultRow);
        QFETCH(int, faultType);
        QVariantMap params;
        if (modconf.isValid()) {
            params.insert("modconf", modconf);
        }

        const ModuleListRows::Fault fault = ModuleListRows::firstFault(params.value("modconf"));
        QCOMPARE(fault.isFault(), faultRow >= 0);
        QCOMPARE(fault.row, faultRow);
        QCOMPARE(fault.namesType, faultType >= 0);
        if (fault.namesType) {
            QCOMPARE(fault.type, faultType);
        }

        // The program builds no unit from a list with a fault (its parameters are refused when read); should
        // anything ask, the readers stop at the fault, with a log line each, so no module takes another's id.
        const QRegularExpression logLine(QStringLiteral("modconf entry %1 cannot be read").arg(faultRow));
        if (fault.isFault()) {
            QTest::ignoreMessage(QtCriticalMsg, logLine);
        }
        QCOMPARE(identities(ModuleManager::createModulesFromCmParams(0, 0, params)), modules);
        if (fault.isFault()) {
            QTest::ignoreMessage(QtCriticalMsg, logLine);
        }
        QVector<int> types;
        for (const Identity& identity : modules) {
            types << identity.type;
        }
        QCOMPARE(ModuleManager::getModuleTypesFromCmParams(params.isEmpty() ? QVariantMap { { "pminfo", 0 } } : params),
            types);
    }

    void modulesFromTypes()
    {
        mManager->createModules(1, 1, { 66, 3, 22, 4 });
        QCOMPARE(identities(mManager->getModules(1)),
            QList<Identity>({ { 66, 66, "#ControlUnit" }, { 3, 65, "PM" }, { 22, 0, "CM+" }, { 4, 1, "DMX" } }));

        mManager->createModule(1, 1, 5, Type::PM, -1);
        QCOMPARE(mManager->getModules(1).last()->getModuleId(), char(65));
        mManager->createModule(1, 1, 7, Type::WM, 1);
        QCOMPARE(identities(mManager->getModules(1)).at(1), Identity({ 5, 7, "WM" }));
    }

    // The parameter file of a small installation written from real modules: new modules' rows, the power and
    // control module's flags, the maintenance date, the weather delays and the unit's identity.
    void parameterFileOfASmallInstallation()
    {
        DataPointManager dataPoints(nullptr);
        mManager->createModules(1, 2, { Type::MM, Type::PM, Type::CM, Type::DM, Type::WM });
        const Modules modules = mManager->getModules(1);
        modules.at(0)->setConfigItem(StandardModuleModel::MM_LOGFILTER, StandardModuleModel::INFO, true);
        modules.at(1)->setConfigItem(StandardModuleModel::PM_AKKU_MONITORING, false, true);
        const auto controlModule = modules.at(2);
        controlModule->setConfigItem(StandardModuleModel::CM_MAINTENANCE_ENABLED, true, true);
        controlModule->setConfigItem(
            StandardModuleModel::CM_MAINTENANCE_DATE_TIME, QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9)), true);
        controlModule->setConfigItem(StandardModuleModel::CM_MAINTENANCE_CM_FAILURE_FLASHING, true, true);
        controlModule->setConfigItem(
            StandardModuleModel::CM_MAINTENANCE_CM_FLASHING_LED, StandardModuleModel::ALTERNATIVE, true);
        modules.at(4)->setConfigItem(StandardModuleModel::WM_SWITCH_ON_DELAY, 30, true);

        const QByteArray text = ModuleManager::buildCmParamsJson(modules, 1, 2, 1);
        QCOMPARE(text, golden("sc_small.jsn"));

        // Read back, the file gives the same module composition.
        const QVariantMap params = JsonInterpreter::toVariantMap(text);
        QCOMPARE(ModuleManager::getModuleTypesFromCmParams(params), QVector<int>({ 66, 3, 22, 1, 5 }));
        const Modules read = ModuleManager::createModulesFromCmParams(1, 2, params);
        QCOMPARE(identities(read),
            QList<Identity>(
                { { 66, 66, "ControlUnit" }, { 3, 65, "PM" }, { 22, 0, "CM+" }, { 1, 1, "DM" }, { 5, 2, "WM" } }));
        QCOMPARE(read.at(1)->getConfigItem(StandardModuleModel::PM_AKKU_MONITORING).toBool(), false);
        // The module parameter text takes the items as held, one byte each: the turn delay of 0.5 s is the
        // integer 1, the charge duration 960 its low byte 192.
        QCOMPARE(ModuleManager::buildModuleParamsJson(modules),
            QByteArray("{\"M65\":{\"TYPE\":3,\"P1011\":0,\"P1025\":220,\"P1026\":154,\"P1027\":192},"
                       "\"M1\":{\"TYPE\":1,\"P1003\":0,\"P1002\":1},"
                       "\"M2\":{\"TYPE\":5,\"P1012\":129,\"P1013\":134,\"P1011\":0,\"P437\":0,\"P443\":8,"
                       "\"P442\":6,\"P438\":2}}"));
    }

    void strokeSensorRemoval()
    {
        mManager->createModules(0, 0, { Type::MM, Type::DM, Type::IDM });
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Module not found 0 9$"));
        mManager->deleteStrokeSensor(0, 9, 1);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("module not IDM, instead is DM$"));
        mManager->deleteStrokeSensor(0, 0, 1);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("strokesensor was not found in module 7"));
        mManager->deleteStrokeSensor(0, 1, 7);
    }
};

QTEST_GUILESS_MAIN(TestModuleDiscovery)
#include "tst_ModuleDiscovery.moc"
