#include "GeneratorFixture.h"
#include "PicoCCompiler.h"
#include "SimGoldenFile.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace fixture;

// Whole "main.c" programs of several configurations, byte for byte against golden files: a bare control unit, the
// default groups of a full unit, drive modules as magnetic clamps, and units of a three-unit installation with
// further groups of every kind, delays, automation rules, bus-detector and KNX inputs. Any change to the generated
// text, however small, shows here; every golden program also compiles against the runtime header.
class tst_PicoCGoldenPrograms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void programs_data();
    void programs();
};

void tst_PicoCGoldenPrograms::initTestCase()
{
    // The blocks of the delay-timer function follow the order of a hash; a fixed seed keeps it from run to run.
    qSetGlobalQHashSeed(0);
}

void tst_PicoCGoldenPrograms::init()
{
    PicoCInterpreter::resetRegistries();
}

void tst_PicoCGoldenPrograms::cleanupTestCase()
{
    PicoCInterpreter::resetRegistries();
}

void tst_PicoCGoldenPrograms::programs_data()
{
    QTest::addColumn<int>("canId");
    QTest::addColumn<int>("unitCount");
    QTest::addColumn<int>("furtherGroups");
    QTest::addColumn<bool>("clamps");
    QTest::addColumn<QString>("file");

    // The units of an installation come from one generator in turn, so unit 3 is built after units 1 and 2.
    QTest::newRow("single unit, default groups") << 0 << 0 << 0 << false << "single_defaults.c";
    QTest::newRow("single unit, magnetic clamps") << 0 << 0 << 6 << true << "single_clamps.c";
    QTest::newRow("unit 1 of 3, further groups") << 1 << 3 << 12 << false << "installation_unit1.c";
    QTest::newRow("unit 3 of 3, further groups") << 3 << 3 << 12 << false << "installation_unit3.c";
}

void tst_PicoCGoldenPrograms::programs()
{
    QFETCH(int, canId);
    QFETCH(int, unitCount);
    QFETCH(int, furtherGroups);
    QFETCH(bool, clamps);
    QFETCH(QString, file);

    QRandomGenerator random(42);
    InstallationUnit data;
    for (int unit = qMin(1, canId); unit <= canId; ++unit) {
        data = installationUnit(static_cast<char>(unit), furtherGroups, random);
    }
    if (clamps) {
        for (const Module& m : qAsConst(data.modules)) {
            if (m->getType() == StandardModuleModel::DM && m->getModuleId() % 2 == 0) {
                set(m, StandardModuleModel::DM_OPERATION_MODE, StandardModuleModel::MAGNETIC_CLAMP);
            }
        }
        data.groups = Configuration::createDefaultEventGroups(data.modules) + data.groups.mid(data.groups.size() - 6);
    }
    const Unit unit(data.canId, data.modules, data.groups, data.busPoints + data.knxPoints, char(unitCount));
    const QByteArray program = unit.program();

    const QByteArray golden = SimGoldenFile::read(QStringLiteral(PELTO_TEST_DATA_DIR "/picoc/") + file, program);
    QVERIFY2(!golden.isEmpty(), qPrintable(file));
    QVERIFY2(program == golden, qPrintable(SimGoldenFile::firstDifference(golden, program)));
    PicoCCompiler compiler;
    QVERIFY2(compiler.checkSyntax(program), qPrintable(compiler.errorText()));
}

QTEST_GUILESS_MAIN(tst_PicoCGoldenPrograms)
#include "tst_PicoCGoldenPrograms.moc"
