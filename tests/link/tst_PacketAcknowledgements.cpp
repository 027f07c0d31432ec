// A file written in several packets is stored only where the unit acknowledges every packet: over both transports,
// each file the device writes in several packets has one packet at a time answered at once, late within its wait,
// after its wait, never, refused at once or refused late. The device reports the file written only where every
// acknowledgement came and none was 0, and a file reported written is always on the unit, as it was sent.
#include "DeviceConfigurationFixture.h"
#include "link/RequestAnswerTable.h"

namespace {

// How the unit answers the one packet of a row; the other packets are acknowledged at once.
enum Behaviour
{
    AtOnce,
    LateWithinWait,
    AfterWait,
    Never,
    RefusedAtOnce,
    RefusedLate,
};

enum Position
{
    First,
    Middle,
    Last,
};

// How the device is made to write the file.
enum Flow
{
    Password,
    UnitConfiguration,
    Wifi,
    ReportTexts,
};

// A read time-out long enough that an answer a third of it late stays inside it on a loaded machine, and one half of
// it past the wait lands well inside the silence the USB link keeps before the next packet (a read time-out), or,
// over TCP, before the read after the last packet ends.
LinkTimings rowTimings()
{
    LinkTimings timings = SimLink::fastTimings();
    timings.readTimeoutMs = 400;
    return timings;
}

// Contents long enough that each file goes in at least three packets.
QByteArray longDocument()
{
    return json({ { "cId", 0 }, { "types", QJsonArray { 66, 3, 1 } }, { "name", "Stairwell north, second floor" },
        { "note", "Smoke vents on every landing, opened by the break-glass units beside the doors" } });
}

QStringList longTimerEntries()
{
    return { "rule at 06:00 on weekdays, vent line 1", "rule at 18:30 on weekdays, vent line 1",
        "rule at 12:00 on Saturdays, vent line 2" };
}

QByteArray wifiSettings()
{
    return R"({"ssid":"Hall 3, north wing, second floor, service","pwd":"a key long enough for the access point of the hall's north wing"})";
}

QByteArray coverTexts()
{
    return R"({"customer":"Hall 3","object":"North wing, second floor, stairwells A and B","representative":"Service team east, second shift"})";
}

// The name area of a named file's write: the name, and the zero that ends a shorter one.
QByteArray nameArea(const QByteArray& name)
{
    return name.size() < 12 ? name + '\0' : name.left(12);
}

// The content of the last write of the named file that the unit received.
QByteArray sentContent(const QList<QByteArray>& requests, const QByteArray& name)
{
    for (int i = requests.size() - 1; i >= 0; --i) {
        const QByteArray& r = requests.at(i);
        if (r.startsWith(bytes({ 0x29, 0x3F })) && r.mid(7, nameArea(name).size()) == nameArea(name)) {
            const int length
                = (quint8(r.at(3)) << 24) | (quint8(r.at(4)) << 16) | (quint8(r.at(5)) << 8) | quint8(r.at(6));
            return r.mid(19, length);
        }
    }
    return QByteArray();
}

struct WriteRig : Rig
{
    explicit WriteRig(SimLink::Kind kind)
        : Rig(kind, rowTimings())
    {
    }

    bool start()
    {
        if (!open()) {
            return false;
        }
        Device* d = device.get();
        QObject::connect(d, &Device::passwordWritten, [this](bool ok) { (ok ? successes : failures) << "password"; });
        QObject::connect(d, &Device::restartSignal, [this]() { successes << "restart"; });
        QObject::connect(d, &Device::wifiSettingsSaved, [this]() { successes << "wifi"; });
        QObject::connect(d, &Device::saveReportMetaDataFinished, [this]() { successes << "report"; });
        QObject::connect(d, &Device::operationFailed,
            [this](Device::Operation, const QString& statusKey) { failures << statusKey; });
        return identify();
    }

    void startFlow(Flow flow)
    {
        switch (flow) {
        case Password:
            device->writePassword("1234", 0);
            break;
        case UnitConfiguration: {
            FakeUnit unit;
            unit.modules = { module(66, 66, 0), module(3, 65, 0), module(1, 0, 0) };
            unit.document = longDocument();
            unit.program = "int main() { return 0; }";
            unit.timerEntries = longTimerEntries();
            models->units << unit;
            device->saveConfiguration(models->handles(), 0);
            break;
        }
        case Wifi:
            device->writeWifiConfig(wifiSettings(), 0);
            break;
        case ReportTexts:
            device->saveReportMetaData(coverTexts(), 0, 0);
            break;
        }
    }

    QStringList successes;
    QStringList failures;
};

} // namespace

class tst_PacketAcknowledgements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<SimLink::Kind>();
    }
    void everyPacketAcknowledged_data();
    void everyPacketAcknowledged();
    void lateMiddleAcknowledgementBeforeTheLastOnesRefusal_data();
    void lateMiddleAcknowledgementBeforeTheLastOnesRefusal();
};

// The answers as the transports hand them on, one byte per packet that got one, judged by the request's row.
void tst_PacketAcknowledgements::everyPacketAcknowledged_data()
{
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<int>("flow");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("written");

    const QList<QPair<QByteArray, Flow>> files
        = { { "passwd.txt", Password }, { "meta.txt", UnitConfiguration }, { "sc.jsn", UnitConfiguration },
              { "tmr_ev.jsn", UnitConfiguration }, { "wificfg.jsn", Wifi }, { "repMeta.txt", ReportTexts } };
    const QStringList behaviours
        = { "at once", "late within its wait", "after its wait", "never", "refused at once", "refused late" };
    const QStringList positions = { "first", "middle", "last" };
    for (const SimLink::Kind kind : { SimLink::Tcp, SimLink::Hid }) {
        for (const auto& file : files) {
            for (int position = First; position <= Last; ++position) {
                for (int behaviour = AtOnce; behaviour <= RefusedLate; ++behaviour) {
                    // What the rules of the links give. Both take an acknowledgement within its wait; over USB HID
                    // one that comes in the silence the link keeps before the next packet counts for its packet,
                    // over TCP one that comes before the read after the last packet ends. Over TCP a first or last
                    // packet without any answer sends the request again on a new link, which the unit, faulty once,
                    // then acknowledges whole.
                    bool written = behaviour == AtOnce || behaviour == LateWithinWait;
                    if (kind == SimLink::Hid) {
                        written = written || (behaviour == AfterWait && position != Last);
                    } else {
                        written = written || behaviour == AfterWait
                            || ((behaviour == Never || behaviour == RefusedLate) && position != Middle);
                    }
                    const QString row = QStringLiteral("%1, %2, %3 packet %4")
                                            .arg(kind == SimLink::Tcp ? "tcp" : "hid", QString(file.first),
                                                positions.at(position), behaviours.at(behaviour));
                    QTest::newRow(qPrintable(row))
                        << kind << int(file.second) << file.first << position << behaviour << written;
                }
            }
        }
    }
}

void tst_PacketAcknowledgements::everyPacketAcknowledged()
{
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, flow);
    QFETCH(QByteArray, name);
    QFETCH(int, position);
    QFETCH(int, behaviour);
    QFETCH(bool, written);

    WriteRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    // The unit holds none of the files before: one reported written must be the one sent.
    SimUnit unit = simUnit(0, QByteArray(), QByteArray(), 1);
    sim.setUnit(unit);
    sim.setRestartAwayMs(100);
    QVERIFY(rig.start());

    // The unit counts a request's packets from the length its first packet announces: -1 is the last.
    const int packet = position == First ? 1 : position == Middle ? 2 : -1;

    const int readTimeout = rig.link.timings().readTimeoutMs;
    const auto fault = [&](SimFault::Kind faultKind, int delayMs = 0) {
        SimFault f;
        f.kind = faultKind;
        f.match = bytes({ 0x29, 0x3F });
        f.matchAt = nameArea(name);
        f.matchOffset = 7;
        f.afterPackets = packet;
        f.delayMs = delayMs;
        sim.addFault(f);
    };
    switch (behaviour) {
    case AtOnce:
        break;
    case LateWithinWait:
        fault(SimFault::LatePacketAnswer, readTimeout / 3);
        break;
    case AfterWait:
        fault(SimFault::LatePacketAnswer, readTimeout * 3 / 2);
        break;
    case Never:
        fault(SimFault::PacketUnanswered);
        break;
    case RefusedAtOnce:
        fault(SimFault::PacketRefused);
        break;
    case RefusedLate:
        fault(SimFault::PacketRefused);
        fault(SimFault::LatePacketAnswer, readTimeout * 3 / 2);
        break;
    }

    rig.startFlow(static_cast<Flow>(flow));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.successes.isEmpty() || !rig.failures.isEmpty(), chainTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.device->isBusy(), chainTimeoutMs);
    const QByteArray content = sentContent(sim.receivedRequests(), name);
    const int packets = RequestAnswerTable::packets(DeviceProtocol::writeFileRequest(31, name, content, 0));
    QVERIFY2(packets >= 3, qPrintable(QString::number(packets)));
    if (written) {
        QCOMPARE(rig.failures, QStringList());
        QVERIFY(!rig.successes.isEmpty());
        QVERIFY2(sim.hasFile(0, name), "reported written, but the unit does not hold it");
        QCOMPARE(sim.file(0, name), content);
    } else {
        QVERIFY2(!rig.failures.isEmpty(), qPrintable(rig.successes.join(',')));
        QCOMPARE(rig.successes, QStringList());
        // Nothing after the file is taken for done: a configuration's units are not restarted.
        QVERIFY(!sim.receivedRequests().contains(bytes({ 0x23, 0x00 })));
    }
}

// A middle packet acknowledged only after its read has ended, while the last packet is refused within its own wait:
// over TCP the late acknowledgement arrives first, in the last packet's place, and the refusal behind it must still be
// read.
void tst_PacketAcknowledgements::lateMiddleAcknowledgementBeforeTheLastOnesRefusal_data()
{
    addLinkKindRows();
}

void tst_PacketAcknowledgements::lateMiddleAcknowledgementBeforeTheLastOnesRefusal()
{
    QFETCH(SimLink::Kind, kind);
    WriteRig rig(kind);
    SimControlUnit& sim = rig.link.unit();
    sim.setUnit(simUnit(0, QByteArray(), QByteArray(), 1));
    QVERIFY(rig.start());
    const int readTimeout = rig.link.timings().readTimeoutMs;
    const auto fault = [&](SimFault::Kind faultKind, int packet, int delayMs) {
        SimFault f;
        f.kind = faultKind;
        f.match = bytes({ 0x29, 0x3F });
        f.afterPackets = packet;
        f.delayMs = delayMs;
        sim.addFault(f);
    };
    // The password file goes in three packets.
    fault(SimFault::LatePacketAnswer, 2, readTimeout * 13 / 10);
    fault(SimFault::LatePacketAnswer, 3, readTimeout * 7 / 10);
    fault(SimFault::PacketRefused, 3, 0);

    rig.startFlow(Password);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.successes.isEmpty() || !rig.failures.isEmpty(), chainTimeoutMs);
    QCOMPARE(rig.successes, QStringList());
    QVERIFY(rig.failures.contains(QStringLiteral("password")));
    QVERIFY(!sim.hasFile(0, "passwd.txt"));
}

QTEST_GUILESS_MAIN(tst_PacketAcknowledgements)
#include "tst_PacketAcknowledgements.moc"
