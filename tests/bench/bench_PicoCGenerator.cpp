// Generation of the control-module programs of the largest installation: 30 control units with full module sets,
// the default groups plus further groups with delays and automation rules, 24 KNX and 30 bus-detector addresses per
// unit. Each unit goes the write chain's way: its registries and configuration document, the timer file, then
// PicoCInterpreter::createMainProgram; only the last two are timed. Prints the time, the peak memory and the program
// sizes, and the time again with twice the further groups. Not a test: nothing here passes or fails.

#include "../picoc/GeneratorFixture.h"
#include "model/eventgroups/Configuration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

using namespace fixture;

namespace {

constexpr int unitCount = 30;
constexpr int knxAddresses = 24;
constexpr int busAddresses = 30;

struct UnitData
{
    char canId = 0;
    Modules modules;
    Groups groups;
    DataPoints busPoints;
    DataPoints knxPoints;
};

long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

UnitData makeUnit(char canId, int furtherGroups, QRandomGenerator& random)
{
    UnitData unit;
    unit.canId = canId;
    unit.modules << module(StandardModuleModel::CM, 0, canId) << module(StandardModuleModel::SM, 1, canId)
                 << module(StandardModuleModel::SM, 2, canId);
    for (int id = 3; id <= 10; ++id) {
        unit.modules << module(StandardModuleModel::DM, id, canId);
    }
    unit.modules << module(StandardModuleModel::IDM, 11, canId) << module(StandardModuleModel::WM, 12, canId)
                 << module(StandardModuleModel::RM6, 13, canId) << module(StandardModuleModel::IMK, 14, canId)
                 << module(StandardModuleModel::PM, 65, canId);
    unit.groups = Configuration::createDefaultEventGroups(unit.modules);

    for (int i = 0; i < busAddresses; ++i) {
        DataPoint point = dataPoint(
            canId, 0, DataPointContainerModel::BUS_DETECTOR, 1000 * canId + i, { static_cast<uint>(i + 1) });
        point->setMode(i % 2 ? DataPointContainerModel::BUS_BGU : DataPointContainerModel::SMOKEDETECTOR);
        unit.busPoints << point;
    }
    for (int i = 0; i < knxAddresses; ++i) {
        DataPoint point = dataPoint(
            canId, 14, DataPointContainerModel::BUS_KNX, 1000 * canId + 500 + i, { static_cast<uint>(i + 1) });
        point->setIsVent(true);
        point->setVentSwitchMode(i % 3 ? DataPointContainerModel::IMPULSE : DataPointContainerModel::CONTINIOUS);
        unit.knxPoints << point;
    }

    const QVector<EventGroupModel::Type> kinds { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
        EventGroupModel::NOTIFICATION };
    for (int g = 0; g < furtherGroups; ++g) {
        const EventGroupModel::Type kind = kinds.at(g % kinds.size());
        Group extra = EventGroupModel::getNewModel(kind, QStringLiteral("extra"));
        extra->setOpenDelay(g % 3 ? 0 : 5 + g % 20);
        extra->setCloseDelay(g % 4 ? 0 : 3 + g % 10);
        // A handful of the unit's sensors of this kind, picked at random.
        QVector<SharedSensorActuator> candidates;
        for (const Module& m : qAsConst(unit.modules)) {
            for (const SharedSensorActuator& member : m->getSensorsActuators()) {
                if (member->eventGroupType() == kind && member->type() != SensorActuator::DRIVE_LINE) {
                    candidates << member;
                }
            }
        }
        for (int k = 0; k < 6 && !candidates.isEmpty(); ++k) {
            extra->addSensor(candidates.at(random.bounded(candidates.size())));
        }
        for (const Module& m : qAsConst(unit.modules)) {
            const SharedSensorActuator line = m->getActuator(kind, SensorActuator::DRIVE_LINE);
            if (line && random.bounded(3) == 0) {
                extra->addActuator(line);
            }
        }
        if (kind == EventGroupModel::SHEV) {
            const DataPoint point = unit.busPoints.at(g % busAddresses);
            extra->addSensor(dataPointSensor(point, StandardModuleModel::CM, kind, SensorActuator::BUS_DATA_POINT));
        }
        if (kind == EventGroupModel::VENT) {
            const DataPoint point = unit.knxPoints.at(g % knxAddresses);
            extra->addSensor(
                dataPointSensor(point, StandardModuleModel::IMK, kind, SensorActuator::KNX_DATA_POINT_SENSOR));
            auto* vent = static_cast<Vent*>(extra.data());
            vent->addRule(rule(1 + g % 3));
            vent->addRule(rule(1 + (g + 1) % 3));
        }
        unit.groups << extra;
    }
    return unit;
}

struct Run
{
    qint64 milliseconds = 0;
    qint64 bytes = 0;
    qint64 largest = 0;
    qint64 memberships = 0;
};

Run generateAll(int furtherGroups)
{
    QRandomGenerator random(42);
    QVector<UnitData> units;
    for (int c = 1; c <= unitCount; ++c) {
        units << makeUnit(static_cast<char>(c), furtherGroups, random);
    }
    Run run;
    for (const UnitData& data : qAsConst(units)) {
        for (const Group& group : data.groups) {
            run.memberships += group->getSensors().size();
        }
    }
    QElapsedTimer timer;
    for (const UnitData& data : qAsConst(units)) {
        const Unit unit(data.canId, data.modules, data.groups, data.busPoints + data.knxPoints,
            static_cast<char>(unitCount));
        timer.start();
        const QByteArray program = unit.program();
        run.milliseconds += timer.elapsed();
        run.bytes += program.size();
        run.largest = qMax<qint64>(run.largest, program.size());
    }
    PicoCInterpreter::resetRegistries();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The generator logs what it leaves out; the benchmark only wants its numbers.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTextStream out(stdout);
    for (int further : { 100, 200 }) {
        const Run run = generateAll(further);
        out << "units " << unitCount << ", further groups per unit " << further << ", sensor memberships "
            << run.memberships << ": " << run.milliseconds << " ms, programs " << run.bytes << " bytes (largest "
            << run.largest << "), peak memory " << peakMemoryKb() << " kB\n";
        out.flush();
    }
    return 0;
}
