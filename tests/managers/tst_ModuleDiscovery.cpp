#include "link/JsonInterpreter.h"
#include "managers/DataPointManager.h"
#include "managers/ModuleController.h"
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

    // Rows that do not start with six integers are skipped and logged; the list is cut at the number of module ids
    // a unit has. Both readers apply the same rule, so the composition check still compares like with like.
    void damagedModuleListIsCheckedBeforeUse()
    {
        QVariantList entries { row({ 1, 0, 0, 0, 0 }), QVariantList { 1, "x", 0, 0, 0, 0 }, QVariant(5),
            QVariantList { 5.5, 0, 0, 0, 0, 0 }, row({ 6, 1, 0, 7, 0, 0, 99 }) };
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("modconf entry 0 skipped"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("modconf entry 1 skipped"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("modconf entry 2 skipped"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("modconf entry 3 skipped"));
        const Modules modules = ModuleManager::createModulesFromCmParams(0, 0, { { "modconf", entries } });
        QCOMPARE(identities(modules), QList<Identity>({ { 66, 66, "ControlUnit" }, { 6, 0, "RM6" } }));

        QVariantList many;
        for (int index = 0; index < 200; ++index) {
            many.append(QVariant(row({ 1, 0, 0, 0, 0, 0 })));
        }
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("entries from 65 are ignored"));
        const Modules bounded = ModuleManager::createModulesFromCmParams(0, 0, { { "modconf", many } });
        QCOMPARE(bounded.size(), 1 + ModuleManager::maxModuleListEntries);
        QCOMPARE(int(bounded.last()->getModuleId()), 64);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("entries from 65 are ignored"));
        QCOMPARE(ModuleManager::getModuleTypesFromCmParams({ { "modconf", many } }).size(), 1 + 65);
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
