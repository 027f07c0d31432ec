// Generation of the control-module programs of the largest installation: 30 control units with full module sets,
// the default groups plus further groups with delays and automation rules, 24 KNX and 30 bus-detector addresses per
// unit. Each unit goes the write chain's way: its registries and configuration document, the timer file, then
// PicoCInterpreter::createMainProgram; only the last is timed. Four sizes of further groups per unit, each the
// median of three rounds, with the time per sensor membership to show how it grows. Not a test: nothing here
// passes or fails.

#include "../picoc/GeneratorFixture.h"
#include "BenchMeasure.h"
#include "model/eventgroups/Configuration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <ctime>

using namespace fixture;

namespace {

constexpr int unitCount = 30;
constexpr int rounds = 3;

struct Run
{
    double milliseconds = 0;
    // Processor time of the same stretches: on a shared machine the wall-clock time also counts the waits for a
    // processor.
    double cpuMilliseconds = 0;
    qint64 bytes = 0;
    qint64 largest = 0;
    qint64 memberships = 0;
};

Run generateAll(int furtherGroups)
{
    QRandomGenerator random(42);
    QVector<InstallationUnit> units;
    for (int c = 1; c <= unitCount; ++c) {
        units << installationUnit(static_cast<char>(c), furtherGroups, random);
    }
    Run run;
    for (const InstallationUnit& data : qAsConst(units)) {
        for (const Group& group : data.groups) {
            run.memberships += group->getSensors().size();
        }
    }
    QElapsedTimer timer;
    for (const InstallationUnit& data : qAsConst(units)) {
        const Unit unit(
            data.canId, data.modules, data.groups, data.busPoints + data.knxPoints, static_cast<char>(unitCount));
        unit.writeTimerFile();
        timer.start();
        const std::clock_t cpuStart = std::clock();
        const QByteArray program = unit.mainProgram();
        run.milliseconds += timer.nsecsElapsed() / 1e6;
        run.cpuMilliseconds += 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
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
    for (int further : { 50, 100, 200, 400 }) {
        QVector<double> times;
        QVector<double> cpuTimes;
        Run run;
        for (int round = 0; round < rounds; ++round) {
            run = generateAll(further);
            times << run.milliseconds;
            cpuTimes << run.cpuMilliseconds;
        }
        const double median = BenchMeasure::median(times);
        const double cpuMedian = BenchMeasure::median(cpuTimes);
        out << "units " << unitCount << ", further groups per unit " << further << ", sensor memberships "
            << run.memberships << ": " << median << " ms, processor " << cpuMedian << " ms (medians of " << rounds
            << "), " << 1000.0 * cpuMedian / run.memberships << " us processor time per membership, programs "
            << run.bytes << " bytes (largest " << run.largest << "), peak memory " << BenchMeasure::peakResidentKiB()
            << " KiB\n";
        out.flush();
    }
    return 0;
}
