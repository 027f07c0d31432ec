// A unit that is there answers the probe within the probe's read time-out, but not always within the short quiet gap
// that ends a read once its answer has begun. Answered that late, the probe still finds the unit, and the flow that
// asked it ends as it ends with a prompt answer: every flow that asks the probe whether the unit is still there, over
// each transport on which it asks.
#include "DeviceConfigurationFixture.h"

namespace {

// The flows that ask the probe once a read of theirs went unanswered.
enum Flow
{
    // A lone unit without a password file: each read of the file goes unanswered.
    Identification,
    // "Read log" on a unit without "log.bin": each read of the file goes unanswered.
    EventLog,
    // A live-data request the unit leaves unanswered once; over USB HID silence on live data is an empty answer,
    // and no probe is asked.
    LiveData,
};

// The program's own quiet gap, and a probe read time-out ten times as long: an answer three gaps late lies clear of
// both, by a margin that a loaded machine does not eat up. The device's connection probe waits as long as its probe
// request, so that a unit answering late is there for both, as at the program's own timings.
LinkTimings lateProbeTimings()
{
    LinkTimings timings = SimLink::fastTimings();
    timings.answerGapMs = LinkTimings().answerGapMs;
    timings.liveDataReadTimeoutMs = 10 * timings.answerGapMs;
    timings.probeReadTimeoutMs = timings.liveDataReadTimeoutMs;
    return timings;
}

QString text(const QVariantMap& values)
{
    QStringList pairs;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        pairs << QStringLiteral("%1=%2").arg(it.key(), it.value().toString());
    }
    return pairs.join(',');
}

} // namespace

Q_DECLARE_METATYPE(Flow)

class tst_LateProbeAnswer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void unitAnsweringTheProbeLateStaysFound_data();
    void unitAnsweringTheProbeLateStaysFound();
};

void tst_LateProbeAnswer::unitAnsweringTheProbeLateStaysFound_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<Flow>("flow");
    // How the flow ends when the unit answers the probe at once.
    QTest::addColumn<QStringList>("outcome");

    for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        const QString link = kind == SimLink::Tcp ? "tcp: " : "hid: ";
        QTest::newRow(qPrintable(link + "identification of a unit without a password"))
            << kind << Identification << QStringList { "password 0 ''", "announced" };
        QTest::newRow(qPrintable(link + "event log of a unit without one"))
            << kind << EventLog << QStringList { "log ''" };
    }
    QTest::newRow("tcp: live data left unanswered once")
        << SimLink::Tcp << LiveData << QStringList { "live data 0/0 in=1" };
}

void tst_LateProbeAnswer::unitAnsweringTheProbeLateStaysFound()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(Flow, flow);
    QFETCH(QStringList, outcome);

    const LinkTimings timings = lateProbeTimings();
    const int lateMs = 3 * timings.answerGapMs;
    QVERIFY(lateMs < timings.liveDataReadTimeoutMs);
    Rig rig(kind, timings);
    SimControlUnit& sim = rig.link.unit();
    SimUnit unit = simUnit(0, cmParams(0, 0, { 1 }), document(0, { 66, 3, 1 }), 1);
    unit.modules[0].liveData = R"({"in":1})";
    sim.setUnit(unit);
    sim.setSilentOnMissingFiles(true);
    SimFault late;
    late.kind = SimFault::LateAnswer;
    late.match = bytes({ 0x07 });
    late.times = -1;
    late.delayMs = lateMs;
    sim.addFault(late);
    if (flow == LiveData) {
        // Over TCP the link sends an unanswered request again before it gives up; the device asks the probe then.
        SimFault silent;
        silent.kind = SimFault::NoAnswer;
        silent.match = bytes({ 0x29, 0x1E, 0x00, 0x00 });
        silent.times = 1 + timings.tcpMaxRequestRestarts;
        sim.addFault(silent);
    }
    QVERIFY(rig.open());

    Device* device = rig.device.get();
    QStringList ends;
    QObject::connect(device, &Device::passwordReady, [&ends](char canId, const QString& password, bool) {
        ends << QStringLiteral("password %1 '%2'").arg(int(canId)).arg(password);
    });
    QObject::connect(device, &Device::moduleInfosReady, [&ends]() { ends << "announced"; });
    QObject::connect(
        device, &Device::logReady, [&ends](const QString& log, char) { ends << QStringLiteral("log '%1'").arg(log); });
    QObject::connect(device, &Device::liveDataChanged, [&ends](char canId, char moduleId, const QVariantMap& values) {
        ends << QStringLiteral("live data %1/%2 %3").arg(int(canId)).arg(int(moduleId)).arg(text(values));
    });
    QObject::connect(device, &Device::operationFailed,
        [&ends](Device::Operation, const QString& statusKey) { ends << "failed " + statusKey; });
    QObject::connect(device, qOverload<TvEvents::HardwareEvents, QVariant>(&Device::eventHappened),
        [&ends](TvEvents::HardwareEvents event, const QVariant&) {
            if (event == TvEvents::DEVICE_REMOVED) {
                ends << "unit lost";
            }
        });
    QObject::connect(rig.link.connection(), &ITvConnection::isConnected, [&ends](bool connected) {
        if (!connected) {
            ends << "link lost";
        }
    });

    switch (flow) {
    case Identification:
        device->checkForBootloader(0, false);
        break;
    case EventLog:
        device->getLiveLog(0);
        break;
    case LiveData:
        rig.registry.addModules(0, { module(1, 0, 0) });
        device->onGetLiveData(0, 0);
        break;
    }
    const auto gaveUp = [&ends]() {
        return ends.join('|').contains("failed") || ends.contains("unit lost") || ends.contains("link lost");
    };
    QTRY_VERIFY_WITH_TIMEOUT(ends.size() >= outcome.size() || gaveUp(), 2 * chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!device->isBusy(), chainTimeoutMs);
    // Whatever else the flow would still report comes within a probe's wait.
    QTest::qWait(timings.liveDataReadTimeoutMs);

    // The unit was asked whether it is there, and answered late; the flow ended as with a prompt answer, and nothing
    // took the unit or its link for lost.
    QVERIFY(sim.receivedRequests().contains(bytes({ 0x07 })));
    QCOMPARE(ends.join(" | "), outcome.join(" | "));
}

QTEST_GUILESS_MAIN(tst_LateProbeAnswer)
#include "tst_LateProbeAnswer.moc"
