/*
 * Builds configurations from fixture modules, groups and data points, has
 * PicoCInterpreter::createMainProgram turn them into program text, and checks that text in two
 * ways: by comparing it or its definition lines with expected values, and by the syntax check of
 * PicoCCompiler. The interpreter and PicoCEventGroup keep timers, delayed commands and KNX
 * registrations in static state, so init() empties the registries before each test. The two
 * managers are filled once and live until cleanupTestCase().
 */
#include "PicoCCompiler.h"
#include "PicoCGroupFixture.h"
#include "model/eventgroups/Configuration.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCInterpreter.h"

#include <QtTest>

#include <memory>

using namespace PicoCGroupFixture;

// "main.c" of whole configurations: the bare program, the numbering of the groups, what two generations in one
// process share, that user texts never reach the program, and that every fixture configuration compiles.
class tst_PicoCMainProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void bareProgram();
    void groupsNumberedByListPosition();
    void twoGenerations();
    void userTextsNeverReachTheProgram();
    void fixturesCompile_data();
    void fixturesCompile();

private:
    std::unique_ptr<ModuleManager> moduleManager;
    std::unique_ptr<DataPointManager> dataPointManager;
};

namespace {

using ConfigurationPointer = QSharedPointer<Configuration>;

ConfigurationPointer configuration(const Modules& units, const QList<Group>& groups,
    const QVector<QSharedPointer<DataPointContainerModel>>& dataPoints = {})
{
    return ConfigurationPointer::create(units, groups, dataPoints);
}

// The list holds a single MM module, so the program's own unit is the one given by canId: with 1
// the program sets lcid=1.
Modules controlUnitOnly(int canId)
{
    return { StandardModuleModel::createModule(StandardModuleModel::MM, QString(), 66, char(canId), 0) };
}

// The definition lines of a program, in order.
QStringList definitionLines(const QByteArray& program)
{
    QStringList lines;
    // The trailing space and star matter: the program's own "char lastCommand[50]" is no
    // definition and does not match.
    for (const QString& item : PicoCCompiler::topLevelItems(QString::fromLatin1(program))) {
        if (item.startsWith(QStringLiteral("char* "))) {
            lines << item;
        }
    }
    return lines;
}

} // namespace

// QFETCH and addColumn pass the pointer through QVariant, which needs the metatype. The macro
// specialises a Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ConfigurationPointer)

void tst_PicoCMainProgram::initTestCase()
{
    moduleManager = std::make_unique<ModuleManager>(nullptr);
    registerModules(*moduleManager, modules(1), 1);
    dataPointManager = std::make_unique<DataPointManager>(nullptr);
    dataPointManager->addDataPoints(workedExampleContainers());
}

void tst_PicoCMainProgram::init()
{
    PicoCInterpreter::resetRegistries();
}

void tst_PicoCMainProgram::cleanupTestCase()
{
    PicoCInterpreter::resetRegistries();
    dataPointManager.reset();
    moduleManager.reset();
}

void tst_PicoCMainProgram::bareProgram()
{
    const QByteArray program = PicoCInterpreter::createMainProgram(configuration(controlUnitOnly(1), {}));
    // With no groups the switch stays empty, yet the loop around it is complete. aktiom runs from
    // 0 up to and including ioc, and one further pass sets it back to 0: with iomcount 0, module 0
    // is visited every second pass. system_cm(0) follows the if/else and so runs in both kinds of
    // pass.
    QCOMPARE(program,
        QByteArray("int aktiom=0;int i;int ioc;int lcid=1;char lastCommand[50];ioc=iomcount;while(1){if(aktiom <= ioc)"
                   "{if(events[aktiom]){switch(iomtype[aktiom]){}}events[aktiom]=0;aktiom++;}else{aktiom=0;}"
                   "system_cm(0);}"));
    PicoCCompiler compiler;
    QVERIFY2(compiler.checkSyntax(program), qPrintable(compiler.errorText()));
}

void tst_PicoCMainProgram::groupsNumberedByListPosition()
{
    // Only C holds a sensor of unit 1; A and B still take their numbers.
    const Group a = group(EventGroupModel::SHEV, { smokeDetector(2, 3) }, { driveLine(1, 4, EventGroupModel::SHEV) });
    // A drive line of unit 1 is not enough for a definition: b has one but no sensor, and a's
    // sensor belongs to unit 2.
    const Group b = group(EventGroupModel::VENT, {}, { driveLine(1, 4, EventGroupModel::VENT) });
    const Group c
        = group(EventGroupModel::WEATHER, { driveLineFailure(1, 4) }, { driveLine(1, 5, EventGroupModel::WEATHER) });
    const Group none = EventGroupModel::getNewModel(EventGroupModel::NONE, QString());
    // A sensor of unit 1 does not give a NONE group a definition either, though the group still
    // takes number 3.
    none->setSensors({ smokeDetector(1, 3) });
    // A leftover index must be overwritten by the list position, here 7 by 0.
    a->setIndex(7);
    const QByteArray program
        = PicoCInterpreter::createMainProgram(configuration(controlUnitOnly(1), { a, b, c, none }));
    // The suffix is the list position, not a count of definitions: c is the sole group written out
    // and is still we_2.
    QCOMPARE(definitionLines(program), QStringList { R"(char* we_2="D{1(5)}R{}L{}M{}P{0,100,0}";)" });
    QCOMPARE(a->getIndex(), 0);
    QCOMPARE(b->getIndex(), 1);
    QCOMPARE(c->getIndex(), 2);
    QCOMPARE(none->getIndex(), 3);
    QVERIFY(program.startsWith("int aktiom=0;int i;int ioc;int lcid=1;char lastCommand[50];char* we_2="));
}

void tst_PicoCMainProgram::twoGenerations()
{
    const ConfigurationPointer example = configuration(modules(1), workedExampleGroups(), workedExampleContainers());

    // The timer file draws its numbers before the generation; the generation numbers its delay timers from 0.
    QCOMPARE(PicoCInterpreter::nextTimerIndex(), 0);
    QCOMPARE(PicoCInterpreter::nextTimerIndex(), 1);
    const int ledArray = PicoCInterpreter::nextLedArrayIndex();
    // Registers a delay timer, so that the later check for an empty delayTimers has something to
    // clear.
    PicoCInterpreter::getDelayTimerIndex(1, 4);
    // Created with no parent and handed to the registry, which the generation must empty.
    auto* parked = new PicoCCommand(nullptr, QStringLiteral("set_del(0,0)"));
    PicoCInterpreter::delayedCommands.insert(0, { parked });

    const QByteArray first = PicoCInterpreter::createMainProgram(example);
    QCOMPARE(PicoCInterpreter::timerCounter, 0);
    QVERIFY(PicoCInterpreter::delayTimers.isEmpty());
    QVERIFY(PicoCInterpreter::delayedCommands.isEmpty());
    // Neither the registered timer nor the parked command may leave a handler in the new program.
    QVERIFY(!first.contains("ch_deltmr"));

    // A second unit without KNX groups: nothing of the first unit's registries is left in it.
    const QByteArray second = PicoCInterpreter::createMainProgram(configuration(controlUnitOnly(1), {}));
    QVERIFY(PicoCEventGroup::knxGroupRegistry.isEmpty());
    QVERIFY(PicoCEventGroup::ventDataPointRegistry.isEmpty());
    QVERIFY(!second.contains("char* "));

    // The same configuration again gives the same program; only the LED array numbers go on.
    QCOMPARE(PicoCInterpreter::createMainProgram(example), first);
    // The number follows ledArray directly, so the three generations neither reset the counter nor
    // drew from it.
    QCOMPARE(PicoCInterpreter::nextLedArrayIndex(), ledArray + 1);
    QCOMPARE(PicoCInterpreter::nextTimerIndex(), 0);
}

void tst_PicoCMainProgram::userTextsNeverReachTheProgram()
{
    const QList<Group> groups = workedExampleGroups();
    const auto containers = workedExampleContainers();
    // Must be generated before the renaming, which changes the shared group models in place.
    const QByteArray plain = PicoCInterpreter::createMainProgram(configuration(modules(1), groups));

    // Unescaped inside a literal, this text would end the string, add a call and a further
    // definition, and leave brackets and a backslash open.
    const QString hostile = QStringLiteral("\"};set_all_dms(1,1);char* x=\"{[(\\");
    for (const Group& groupModel : groups) {
        groupModel->setName(hostile);
        groupModel->setDescription(hostile + QStringLiteral("\n*/ //"));
    }
    for (const auto& point : dataPointManager->getDataPoints()) {
        point->setName(hostile);
        point->setDescription(hostile);
    }
    Modules named = modules(1);
    for (const auto& module : named) {
        module->setConfigItem(StandardModuleModel::NAME, hostile, false);
    }
    const QByteArray program = PicoCInterpreter::createMainProgram(configuration(named, groups));
    QCOMPARE(program, plain);
    QVERIFY(!program.contains("set_all_dms"));
    PicoCCompiler compiler;
    QVERIFY2(compiler.checkSyntax(program), qPrintable(compiler.errorText()));
}

void tst_PicoCMainProgram::fixturesCompile_data()
{
    QTest::addColumn<ConfigurationPointer>("configuration");
    // The expected number of definition lines; -1 asks for at least one without fixing the number.
    QTest::addColumn<int>("definitions");

    QTest::newRow("bare unit") << configuration(controlUnitOnly(1), {}) << 0;
    QTest::newRow("worked example") << configuration(modules(1), workedExampleGroups(), workedExampleContainers()) << 5;
    const Modules units = modules(1);
    // The groups are derived from the same modules that go into the configuration, so their
    // sensors refer to modules of this unit.
    QTest::newRow("default groups") << configuration(units, Configuration::createDefaultEventGroups(units)) << -1;
    Modules clamps = modules(1);
    // The operation mode of these two modules must not change the number of definitions, which
    // stays at 5.
    clamps.at(2)->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, StandardModuleModel::MAGNETIC_CLAMP, false);
    clamps.at(3)->setConfigItem(StandardModuleModel::DM_OPERATION_MODE, StandardModuleModel::MAGNETIC_CLAMP, false);
    QTest::newRow("magnetic clamps and groups")
        << configuration(clamps, workedExampleGroups(), workedExampleContainers()) << 5;
    // The groups that give five definitions for unit 1 give none here, because the program is that
    // of unit 2.
    QTest::newRow("unit 2 of a two-unit installation")
        << configuration(controlUnitOnly(2), workedExampleGroups(), workedExampleContainers()) << 0;
}

void tst_PicoCMainProgram::fixturesCompile()
{
    QFETCH(ConfigurationPointer, configuration);
    QFETCH(int, definitions);
    const QByteArray program = PicoCInterpreter::createMainProgram(configuration);
    if (definitions >= 0) {
        QCOMPARE(definitionLines(program).size(), definitions);
    } else {
        QVERIFY(!definitionLines(program).isEmpty());
    }
    PicoCCompiler compiler;
    QVERIFY2(compiler.checkSyntax(program), qPrintable(compiler.errorText()));
}

QTEST_GUILESS_MAIN(tst_PicoCMainProgram)
#include "tst_PicoCMainProgram.moc"
