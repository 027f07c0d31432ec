// Writing one unit's configuration over TCP to the simulated unit with the timings the control units are built
// for: the total time against the time the protocol itself mandates (its fixed pauses and waits).
#include "Device.h"
#include "DeviceModels.h"
#include "SimControlUnit.h"
#include "SimLink.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// The largest unit a control unit takes: a drive module on every module address, each with its forwarded
// parameters, and files of the sizes such a unit produces.
class LargestUnit : public DeviceModels
{
public:
    static constexpr int moduleCount = Device::maxModulesPerUnit - 2;
    static constexpr int parametersPerModule = 2;

    LargestUnit()
    {
        modules << StandardModuleModel::createModule(StandardModuleModel::MM, "ControlUnit", 66, 0, 0);
        for (int id = 0; id < moduleCount; ++id) {
            modules << StandardModuleModel::createModule(StandardModuleModel::DM, "DM", static_cast<char>(id), 0, 0);
        }
        for (int i = 0; i < 600; ++i) {
            program += QStringLiteral("if (get_event(%1) & 0x%2) { set_dm(%3, 1, 30); }\n")
                           .arg(i % 64)
                           .arg(1 << (i % 22), 0, 16)
                           .arg(i % moduleCount)
                           .toLatin1();
        }
        document = "{\"modules\":[" + QByteArray(20000, 'm') + "]}";
        timers = "[" + QByteArray(4000, 't') + "]";
    }

    char loadDocument(const QVariantMap&) override { return 0; }
    void loadEventGroups(const QList<QVariantMap>&) override {}
    char configurationCanId(const QSharedPointer<Configuration>&) const override { return 0; }
    Modules configurationModules(const QSharedPointer<Configuration>&) const override { return modules; }
    void generateTimerEntries(const QSharedPointer<Configuration>&) override {}
    QByteArray timerFile() const override { return timers; }
    void clearTimerEntries() override {}
    QByteArray mainProgram(const QSharedPointer<Configuration>&) override { return program; }
    QByteArray documentText(const QSharedPointer<Configuration>&) override { return document; }

    Modules modules;
    QByteArray program;
    QByteArray document;
    QByteArray timers;
};

} // namespace

class bench_DeviceWrite : public QObject
{
    Q_OBJECT

private slots:
    void writeLargestUnit();
};

void bench_DeviceWrite::writeLargestUnit()
{
    const LinkTimings timings; // the real numbers
    SimLink link(SimLink::Tcp, timings);
    SimUnit unit;
    for (int id = 0; id < LargestUnit::moduleCount; ++id) {
        SimModule module;
        module.moduleId = id;
        unit.modules.insert(id, module);
    }
    link.unit().setUnit(unit);
    link.unit().setRestartAwayMs(500);
    QVERIFY(link.open(10000));

    auto models = QSharedPointer<LargestUnit>::create();
    Device device(nullptr, link.connection(), timings);
    device.setModels(models);
    QSignalSpy done(&device, &Device::restartSignal);
    static char handle;
    const QVector<QSharedPointer<Configuration>> configurations{
        QSharedPointer<Configuration>(reinterpret_cast<Configuration*>(&handle), [](Configuration*) {})};

    QElapsedTimer clock;
    clock.start();
    device.saveConfiguration(configurations, 0);
    QVERIFY(done.wait(180000));
    const qint64 total = clock.elapsed();

    // What the protocol itself waits: twice the monitor interval before the write, the pauses before the four
    // files, the monitor interval before the restart request, the delay before the completion cascade, and the
    // pause after every packet of a parameter write. The unit drops the link on its restart, so no read time-out
    // is waited out there.
    const qint64 parameterWrites = qint64(LargestUnit::moduleCount) * LargestUnit::parametersPerModule;
    const qint64 mandated = 2 * timings.monitorIntervalMs + timings.firstFilePauseMs + 3 * timings.nextFilePauseMs +
                            timings.monitorIntervalMs + timings.cascadeDelayMs +
                            parameterWrites * timings.cmParamPauseMs;
    const qint64 bytes = models->program.size() + models->document.size() + models->timers.size() +
                         device.rawFiles().value(0).size();
    qInfo("files: %lld bytes, %lld parameter writes", bytes, parameterWrites);
    qInfo("total %lld ms, mandated %lld ms, ratio %.3f", total, mandated, double(total) / double(mandated));
}

QTEST_GUILESS_MAIN(bench_DeviceWrite)
#include "bench_DeviceWrite.moc"
