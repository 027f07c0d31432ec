#include "GeneratorFixture.h"
#include "PicoCCompiler.h"
#include "SimGoldenFile.h"
#include "model/eventgroups/Notification.h"
#include "model/eventgroups/Shev.h"
#include "model/eventgroups/Weather.h"
#include "model/modules/BlockingSensor.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace fixture;

namespace {

// Moves the unit's modules and further groups off their defaults, each setting to several of its values, so that
// every branch of the group calls, and the feedback writes its text.
void varySettings(InstallationUnit& data)
{
    const QVector<int> modes { StandardModuleModel::SELF_SUSTAIN, StandardModuleModel::SELF_SUSTAIN_WITH_STOP,
        StandardModuleModel::DEADMAN, StandardModuleModel::IMPULSE_GENERATOR };
    const QVector<int> surveillance { StandardModuleModel::OFF, StandardModuleModel::SHOW_FAILURE,
        StandardModuleModel::SHOW_FAILURE_AND_TRIGGER_SHEV,
        StandardModuleModel::SHOW_FAILURE_AND_EVALUATE_SMOKE_DETECTORS };
    int step = 0;
    for (const Module& m : qAsConst(data.modules)) {
        ++step;
        set(m, StandardModuleModel::VENT_MODE_OPEN_BUTTON, modes.at(step % modes.size()));
        set(m, StandardModuleModel::VENT_MODE_CLOSE_BUTTON, modes.at((step + 1 + step / 4) % modes.size()));
        const int type = m->getType();
        if (type == StandardModuleModel::CM || type == StandardModuleModel::SM) {
            set(m, StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE, surveillance.at(step % 4));
            set(m, StandardModuleModel::CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE, surveillance.at((step + 1) % 4));
            set(m, StandardModuleModel::CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE, surveillance.at((step + 2) % 4));
            set(m, StandardModuleModel::CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE, surveillance.at((step + 3) % 4));
            set(m, StandardModuleModel::CM_BMZ_SIGNAL_LINE_1, step % 2 == 0);
            set(m, StandardModuleModel::CM_BMZ_SIGNAL_LINE_2, true);
            set(m, StandardModuleModel::CM_EMG_CLOSE_DEADMAN, step % 2 == 1);
        }
        if (type == StandardModuleModel::CM) {
            set(m, StandardModuleModel::CM_MAINTENANCE_ENABLED, true);
            set(m, StandardModuleModel::CM_MAINTENANCE_SWITCH_NOTIFICATION_CONTACT, true);
            set(m, StandardModuleModel::CM_MAINTENANCE_BLOCK_VENTILATION, true);
        }
    }
    int g = 0;
    for (const Group& group : qAsConst(data.groups)) {
        ++g;
        if (auto* vent = dynamic_cast<Vent*>(group.data())) {
            vent->setDirectionInverted(g % 3 == 0);
            vent->setCanOpenWindow(g % 5 != 1);
            vent->setCanCloseWindow(g % 5 != 2);
        } else if (auto* weather = dynamic_cast<Weather*>(group.data())) {
            weather->setDirectionInverted(g % 2 == 0);
        } else if (auto* shev = dynamic_cast<Shev*>(group.data())) {
            shev->setCanActivateShev(g % 4 != 1);
            shev->setCanResetShev(g % 4 != 2);
        } else if (auto* notification = dynamic_cast<Notification*>(group.data())) {
            notification->setDelay(g % 2 ? 4 + g % 7 : 0);
        }
        const int kind = group->getType();
        if ((kind == EventGroupModel::VENT || kind == EventGroupModel::WEATHER) && g % 2 == 0) {
            // Blocking contacts of two drive modules, one on this unit and one on a neighbour.
            group->addSensor(SharedSensorActuator(new BlockingSensor(
                data.canId, static_cast<char>(3 + g % 8), StandardModuleModel::DM, kind, 1 + g % 2)));
            group->addSensor(SharedSensorActuator(new BlockingSensor(
                static_cast<char>(data.canId % 3 + 1), 4, StandardModuleModel::DM, kind, 2 - g % 2)));
        }
    }
}

} // namespace

// Whole "main.c" programs of several configurations, byte for byte against golden files: a bare control unit, the
// default groups of a full unit, drive modules as magnetic clamps, units of a three-unit installation with further
// groups of every kind, delays, automation rules, bus-detector and KNX inputs, and one such unit whose modules and
// groups leave their defaults: every button mode and surveillance setting, maintenance,
// fire-panel lines, inverted and one-way groups, blocking contacts and notification delays. Any change to the generated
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
    QTest::addColumn<bool>("varied");
    QTest::addColumn<QString>("file");

    // The units of an installation come from one generator in turn, so unit 3 is built after units 1 and 2.
    QTest::newRow("single unit, default groups") << 0 << 0 << 0 << false << false << "single_defaults.c";
    QTest::newRow("single unit, magnetic clamps") << 0 << 0 << 6 << true << false << "single_clamps.c";
    QTest::newRow("unit 1 of 3, further groups") << 1 << 3 << 12 << false << false << "installation_unit1.c";
    QTest::newRow("unit 3 of 3, further groups") << 3 << 3 << 12 << false << false << "installation_unit3.c";
    QTest::newRow("unit 2 of 3, settings off their defaults")
        << 2 << 3 << 40 << false << true << "installation_unit2_varied.c";
}

void tst_PicoCGoldenPrograms::programs()
{
    QFETCH(int, canId);
    QFETCH(int, unitCount);
    QFETCH(int, furtherGroups);
    QFETCH(bool, clamps);
    QFETCH(bool, varied);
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
    if (varied) {
        varySettings(data);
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
